#!/usr/bin/env python3
"""Lists every #include that reaches from a floor up to a higher one (tools/floors.txt),
or across to another library of the same floor (folders joined by '+' are one library), and fails when there is any that the
allow-list (tools/floors-allowed.txt, "file: included header" per line) does not name.
The allow-list may only shrink: a line that no longer matches an include fails too.
Usage: tools/check-floors.py [root]"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.inc', '.rc')


def read_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding='utf-8') as f:
        return [line.strip() for line in f if line.strip() and not line.lstrip().startswith('#')]


def load_floors(root):
    """Folder -> (floor number, lowest floor 0; its library: folders joined by '+' share one)."""
    floors = {}
    for number, line in enumerate(read_lines(os.path.join(root, 'tools', 'floors.txt'))):
        for library in line.split():
            for folder in library.split('+'):
                floors[folder] = (number, library)
    return floors


def folder_of(path, floors):
    """The longest floor folder that holds the path, or None."""
    best = None
    for folder in floors:
        if (path == folder or path.startswith(folder + '/')) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def upward_includes(root, floors):
    found = []
    tops = sorted({folder.split('/')[0] for folder in floors})
    for top in tops:
        for directory, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, '/')
                own = folder_of(path, floors)
                with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = folder_of(match.group(1), floors)
                        if target is None or floors[target][1] == floors[own][1]:
                            continue
                        if floors[target][0] >= floors[own][0]:
                            found.append((path, number, match.group(1), own, target))
    return found


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
    floors = load_floors(root)
    if not floors:
        print('check-floors: tools/floors.txt names no floors', file=sys.stderr)
        return 2
    allowed = set(read_lines(os.path.join(root, 'tools', 'floors-allowed.txt')))
    used = set()
    failed = False
    for path, number, header, own, target in upward_includes(root, floors):
        key = f'{path}: {header}'
        if key in allowed:
            used.add(key)
            continue
        way = 'across' if floors[target][0] == floors[own][0] else 'up'
        print(f'{path}:{number}: includes {header} ({own} -> {target}, {way})')
        failed = True
    for stale in sorted(allowed - used):
        print(f'tools/floors-allowed.txt: "{stale}" no longer happens: remove the line')
        failed = True
    if failed:
        print('check-floors: includes cross the floors of tools/floors.txt', file=sys.stderr)
        return 1
    print(f'check-floors: no include reaches upward ({len(floors)} floor folders)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
