"""Reads a Wayland client's protocol log (WAYLAND_DEBUG=client) and prints what the compositor
told the client about its windows, for compositors that tell no one else.
  wayland_log.py windows LOG
      one line a shown toplevel, tab-separated: title, focused|unfocused, WIDTHxHEIGHT, app_id,
      the parent's title or "-"
  wayland_log.py pointer LOG OFFSET
      "sx sy title" of the last pointer event at or after byte OFFSET on a toplevel's surface
  wayland_log.py presses LOG OFFSET
      the number of button presses the client was sent at or after byte OFFSET
Object ids are reused once deleted, so the log is read in order."""
import re
import sys

LINE = re.compile(r"^\[[0-9. ]+\]\s+(->\s+)?([a-z_0-9]+)@([0-9]+)\.([a-z_0-9]+)\((.*)\)$")
NEW_ID = re.compile(r"new id (?:[a-z_0-9]+|\[unknown\])@([0-9]+)")
OBJECT = re.compile(r"([a-z_0-9]+)@([0-9]+)")
STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')


def first_object(arguments):
    """The id of the first object among the arguments; None when it is nil (destroyed)."""
    objects = OBJECT.findall(arguments)
    return objects[0][1] if objects else None


class Log:
    def __init__(self):
        self.surface_of_xdg = {}   # xdg_surface id -> wl_surface id
        self.toplevels = {}        # xdg_toplevel id -> its facts
        self.focus = None          # wl_surface id with the keyboard focus
        self.pointer_surface = {}  # wl_pointer id -> wl_surface id under it
        self.pointer_at = None     # (wl_surface id, sx, sy) of the last pointer event
        self.presses = 0

    def toplevel_of_surface(self, surface):
        for toplevel in self.toplevels.values():
            if toplevel["surface"] == surface:
                return toplevel
        return None

    def take(self, request, interface, number, message, arguments):
        if request:
            self.take_request(interface, number, message, arguments)
        else:
            self.take_event(interface, number, message, arguments)

    def take_request(self, interface, number, message, arguments):
        if interface == "xdg_wm_base" and message == "get_xdg_surface":
            self.surface_of_xdg[NEW_ID.search(arguments).group(1)] = OBJECT.findall(arguments)[-1][1]
        elif interface == "xdg_surface" and message == "get_toplevel":
            self.toplevels[NEW_ID.search(arguments).group(1)] = {
                "surface": self.surface_of_xdg.get(number), "xdg_surface": number, "title": "",
                "app_id": "", "parent": None, "size": "0x0", "configured": False}
        elif interface == "xdg_surface" and message == "set_window_geometry":
            width, height = [part.strip() for part in arguments.split(",")][2:4]
            for toplevel in self.toplevels.values():
                if toplevel["xdg_surface"] == number:
                    toplevel["size"] = f"{width}x{height}"
        elif interface == "xdg_toplevel" and number in self.toplevels:
            toplevel = self.toplevels[number]
            if message == "set_title":
                toplevel["title"] = STRING.search(arguments).group(1)
            elif message == "set_app_id":
                toplevel["app_id"] = STRING.search(arguments).group(1)
            elif message == "set_parent":
                parents = OBJECT.findall(arguments)
                toplevel["parent"] = parents[0][1] if parents else None
            elif message == "destroy":
                del self.toplevels[number]

    def take_event(self, interface, number, message, arguments):
        if interface == "xdg_toplevel" and message == "configure" and number in self.toplevels:
            self.toplevels[number]["configured"] = True
        elif interface == "wl_keyboard" and message == "enter":
            self.focus = first_object(arguments)
        elif interface == "wl_keyboard" and message == "leave":
            if first_object(arguments) in (self.focus, None):
                self.focus = None
        elif interface == "wl_pointer" and message == "enter":
            surface = first_object(arguments)
            self.pointer_surface[number] = surface
            sx, sy = [float(part) for part in arguments.split(",")[2:4]]
            self.pointer_at = (surface, sx, sy)
        elif interface == "wl_pointer" and message == "leave":
            self.pointer_surface.pop(number, None)
        elif interface == "wl_pointer" and message == "motion" and number in self.pointer_surface:
            sx, sy = [float(part) for part in arguments.split(",")[1:3]]
            self.pointer_at = (self.pointer_surface[number], sx, sy)
        elif interface == "wl_pointer" and message == "button":
            if arguments.split(",")[3].strip() == "1":
                self.presses += 1


def read(path, offset=0):
    """The whole log tells which object is which; pointer events and presses count only from
    the offset on."""
    log = Log()
    position = 0
    with open(path, "rb") as file:
        for raw in file:
            match = LINE.match(raw.decode("utf-8", "replace").rstrip("\n"))
            if match:
                counted = position >= offset
                presses, pointer_at = log.presses, log.pointer_at
                log.take(bool(match.group(1)), *match.group(2, 3, 4, 5))
                if not counted:
                    log.presses, log.pointer_at = presses, pointer_at
            position += len(raw)
    return log


def main():
    command, path = sys.argv[1], sys.argv[2]
    offset = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    log = read(path, offset)
    if command == "windows":
        for toplevel in log.toplevels.values():
            if not toplevel["configured"]:
                continue
            parent = log.toplevels.get(toplevel["parent"]) if toplevel["parent"] else None
            focused = "focused" if toplevel["surface"] == log.focus else "unfocused"
            print(toplevel["title"], focused, toplevel["size"], toplevel["app_id"] or "-",
                  parent["title"] if parent else "-", sep="\t")
    elif command == "pointer":
        if log.pointer_at is None:
            return 1
        toplevel = log.toplevel_of_surface(log.pointer_at[0])
        if toplevel is None:
            return 1
        print(int(log.pointer_at[1]), int(log.pointer_at[2]), toplevel["title"])
    elif command == "presses":
        print(log.presses)
    return 0


sys.exit(main())
