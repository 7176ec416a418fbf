"""Reads sway's tree of windows as JSON on stdin and prints "x y width height focused app_id"
of the window whose title is the argument; exits with 1 when there is none."""
import json
import sys


def windows(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from windows(child)


def main():
    title = sys.argv[1]
    for node in windows(json.load(sys.stdin)):
        if node.get("name") == title and node.get("pid"):
            rect = node["rect"]
            focused = "true" if node.get("focused") else "false"
            print(rect["x"], rect["y"], rect["width"], rect["height"], focused, node.get("app_id"))
            return 0
    return 1


sys.exit(main())
