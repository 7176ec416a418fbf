#!/usr/bin/env python3
"""Prints the include cycles among the sources under a directory (the layer: vcl/). Each pair
x.h/x.cpp is one unit, and unit A depends on unit B when a file of A includes B's header.
Usage: bench/include_cycles.py vcl"""
import pathlib, re, sys

root = pathlib.Path(sys.argv[1])
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
units = {}
for path in root.rglob('*'):
    if path.suffix in ('.h', '.cpp'):
        units.setdefault(str(path.relative_to(root).with_suffix('')), []).append(path)
by_header = {}
for unit, files in units.items():
    for f in files:
        if f.suffix == '.h':
            by_header[f.name] = unit
edges = {u: set() for u in units}
for unit, files in units.items():
    for f in files:
        for name in include.findall(f.read_text()):
            target = by_header.get(pathlib.Path(name).name)
            if target and target != unit:
                edges[unit].add(target)
# Tarjan's strongly connected components.
index, low, stack, on, sccs, counter = {}, {}, [], set(), [], [0]
def visit(v):
    index[v] = low[v] = counter[0]; counter[0] += 1; stack.append(v); on.add(v)
    for w in edges[v]:
        if w not in index:
            visit(w); low[v] = min(low[v], low[w])
        elif w in on:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        comp = []
        while True:
            w = stack.pop(); on.discard(w); comp.append(w)
            if w == v: break
        if len(comp) > 1: sccs.append(sorted(comp))
sys.setrecursionlimit(10000)
for v in sorted(units):
    if v not in index: visit(v)
for comp in sccs:
    print(f'cycle of {len(comp)}: {" ".join(comp)}')
if not sccs:
    print('no include cycle')
sys.exit(1 if sccs else 0)
