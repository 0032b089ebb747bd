#!/usr/bin/env python3
"""Checks the libraries' declarations against their includes and against the floors.

Each library declares itself and the libraries it uses in the CMakeLists.txt of its folder
(`caelix_library(<name> [FOLDERS ...] [PUBLIC ...] [PRIVATE ...])`; the first of several folders
holds it). A library uses another when one of its files includes one of the other's headers:
through one of its public headers (those another library includes, and what they include of
their own library) the use is PUBLIC, else PRIVATE. The check fails
  - when a library includes one it does not declare (or declares PRIVATE what its headers include),
  - when the declarations form a cycle,
  - when a library declares one on its own floor or a higher one of tools/floors.txt, which
    lists the libraries lowest floor first, a line per floor,
  - when a library stands higher than one floor above the highest it uses.
A declaration with no include behind it is allowed (a call through a hook links, and includes
nothing). tools/floors-allowed.txt may list includes ("file: included header") that the check lets
through; it may only shrink. tools/folder-fences.txt names folders that keep out of others even
within their library ("folder: kept-out folders"); the check fails on an include across one.
Usage: tools/check-floors.py [--write] [--list] [root] | --self-test
  --write  rewrites every declaration from the includes (the libraries' link-only uses kept)
  --list   prints each library's uses as the includes give them"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
HEADER_SUFFIXES = ('.h', '.hpp', '.inc')
SOURCE_SUFFIXES = HEADER_SUFFIXES + ('.cpp', '.rc')
DECLARATION = re.compile(r'caelix_library\(([^)]*)\)', re.S)
KEYWORDS = ('FOLDERS', 'PUBLIC', 'PRIVATE', 'LINKS')


def read_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding='utf-8') as f:
        return [line.strip() for line in f if line.strip() and not line.lstrip().startswith('#')]


def target_name(library):
    return 'caelix_' + re.sub(r'[/+]', '_', library)


class Library:
    def __init__(self, entry, floor):
        self.entry = entry                  # as tools/floors.txt names it
        self.name = target_name(entry)
        self.folders = entry.split('+')
        self.floor = floor
        self.public = set()                 # declared
        self.private = set()
        self.links = set()                  # declared link-only uses (calls through hooks)
        self.declared = False

    def declaration_path(self, root):
        return os.path.join(root, self.folders[0], 'CMakeLists.txt')


def load_libraries(root):
    libraries = []
    for number, line in enumerate(read_lines(os.path.join(root, 'tools', 'floors.txt'))):
        libraries.extend(Library(entry, number) for entry in line.split())
    return libraries


def folder_of(path, by_folder):
    """The longest library folder that holds the path, or None."""
    best = None
    for folder in by_folder:
        if path.startswith(folder + '/') and (best is None or len(folder) > len(best)):
            best = folder
    return best


def owner(path, by_folder):
    """The library whose folder holds the path, or None."""
    folder = folder_of(path, by_folder)
    return by_folder[folder] if folder else None


def files_of(root, library, by_folder):
    for folder in library.folders:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, '/')
                    if owner(path, by_folder) is library:
                        yield path


def includes_of(root, libraries, by_folder):
    """File -> [(line, included header)] for every file of every library."""
    found = {}
    for library in libraries:
        for path in files_of(root, library, by_folder):
            with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                found[path] = [(number, match.group(1)) for number, match in
                               ((n, INCLUDE.match(line)) for n, line in enumerate(f, 1)) if match]
    return found


def public_headers(includes, by_folder):
    """The headers another library reaches: those it includes, and those their library's other
    public headers include. A header its own library's sources alone read is private to it."""
    public = set()
    for path, found in includes.items():
        public.update(header for _, header in found if header in includes and
                      owner(header, by_folder) is not owner(path, by_folder))
    waiting = list(public)
    while waiting:
        for _, header in includes[waiting.pop()]:
            if header in includes and header not in public:
                public.add(header)
                waiting.append(header)
    return public


def used_libraries(root, libraries, by_folder):
    """Library -> {used library: [(file, line, header, through a public header)]}, and the
    includes that reach across or upward: [(file, line, header, how)]."""
    uses = {library: {} for library in libraries}
    upward = []
    includes = includes_of(root, libraries, by_folder)
    public = public_headers(includes, by_folder)
    for path, found in includes.items():
        library = owner(path, by_folder)
        for number, header in found:
            target = owner(header, by_folder)
            if target is None or target is library:
                continue
            uses[library].setdefault(target, []).append((path, number, header, path in public))
            if target.floor >= library.floor:
                way = 'across' if target.floor == library.floor else 'up'
                upward.append((path, number, header, f'{folder_of(path, by_folder)} -> '
                               f'{folder_of(header, by_folder)}, {way}'))
    return uses, upward


def read_declarations(root, libraries):
    by_name = {library.name: library for library in libraries}
    problems = []
    for library in libraries:
        path = library.declaration_path(root)
        if not os.path.exists(path):
            continue
        with open(path, encoding='utf-8') as f:
            text = re.sub(r'#.*', '', f.read())
        for match in DECLARATION.finditer(text):
            words = match.group(1).split()
            if not words or words[0] != library.name:
                continue
            library.declared = True
            part = None
            for word in words[1:]:
                if word in KEYWORDS:
                    part = word
                elif part == 'FOLDERS':
                    continue
                elif word not in by_name:
                    problems.append(f'{os.path.relpath(path, root)}: {library.name} declares {word}, no library')
                elif part in ('PUBLIC', 'PRIVATE', 'LINKS'):
                    getattr(library, part.lower()).add(by_name[word])
    return problems


def cycle(libraries):
    """One cycle of the declared uses as a list of names, or None."""
    state = {}

    def visit(library, trail):
        state[library] = 'open'
        for used in sorted(library.public | library.private | library.links, key=lambda l: l.name):
            if state.get(used) == 'open':
                return trail[trail.index(used):] + [used]
            if used not in state:
                found = visit(used, trail + [used])
                if found:
                    return found
        state[library] = 'done'
        return None

    for library in libraries:
        if library not in state:
            found = visit(library, [library])
            if found:
                return [l.name for l in found]
    return None


def check(root, libraries, uses, upward, problems):
    allowed = set(read_lines(os.path.join(root, 'tools', 'floors-allowed.txt')))
    seen = set()
    for path, number, header, how in upward:
        key = f'{path}: {header}'
        if key in allowed:
            seen.add(key)
        else:
            problems.append(f'{path}:{number}: includes {header} ({how})')
    # A tree whose libraries declare nothing yet is checked on its includes alone (CMake fails
    # on a library of tools/floors.txt that no folder declares).
    for library in (library for library in libraries if library.declared):
        for used, where in sorted(uses[library].items(), key=lambda item: item[0].name):
            if used.floor >= library.floor:
                continue
            for path, number, header, public in where:
                key = f'{path}: {header}'
                if key in allowed:
                    seen.add(key)
                elif public and used not in library.public:
                    problems.append(f'{path}:{number}: includes {header}: {library.name} must declare '
                                    f'{used.name} PUBLIC (its header includes it)')
                elif used not in library.public | library.private:
                    problems.append(f'{path}:{number}: includes {header}: {library.name} does not declare '
                                    f'{used.name}')
        declared = library.public | library.private | library.links
        for used in sorted(declared, key=lambda l: l.name):
            if used.floor >= library.floor:
                way = 'across' if used.floor == library.floor else 'up'
                problems.append(f'{library.name} uses {used.name} ({way} tools/floors.txt)')
        # A floor that only one library needs above the others is a floor too many.
        lowest = 1 + max((used.floor for used in declared), default=-1)
        if lowest < library.floor:
            problems.append(f'{library.name} could stand on floor {lowest + 1} of tools/floors.txt, '
                            f'just above what it uses')
    for stale in sorted(allowed - seen):
        problems.append(f'tools/floors-allowed.txt: "{stale}" no longer happens: remove the line')
    found = cycle(libraries)
    if found:
        problems.append('the declared uses form a cycle: ' + ' -> '.join(found))
    return problems


def declaration_text(library, uses):
    public = sorted(used.name for used, where in uses.items() if any(w[3] for w in where))
    private = sorted(used.name for used in uses if used.name not in public)
    links = sorted(used.name for used in library.links if used not in uses)
    lines = [f'caelix_library({library.name}']
    if len(library.folders) > 1:
        lines.append('  FOLDERS ' + ' '.join(library.folders))
    for word, names in (('PUBLIC', public), ('PRIVATE', private), ('LINKS', links)):
        if names:
            lines.append(f'  {word} ' + ' '.join(names))
    return '\n'.join(lines) + ')\n'


def write(root, libraries, uses, say=print):
    for library in libraries:
        path = library.declaration_path(root)
        text = declaration_text(library, uses[library])
        old = ''
        if os.path.exists(path):
            with open(path, encoding='utf-8') as f:
                old = f.read()
        if DECLARATION.search(old):
            new = DECLARATION.sub(lambda m: text.rstrip('\n'), old, count=1)
        else:
            new = (old + '\n' if old else '') + text
        if new != old:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(new)
            say(f'check-floors: wrote {os.path.relpath(path, root)}')


def fence_problems(root, libraries, by_folder):
    """The includes that cross a fence of tools/folder-fences.txt ("folder: kept-out folders")."""
    fences = []
    for line in read_lines(os.path.join(root, 'tools', 'folder-fences.txt')):
        folder, _, kept_out = line.partition(':')
        fences.append((folder.strip(), kept_out.split()))
    problems = []
    for folder, kept_out in fences:
        if not os.path.isdir(os.path.join(root, folder)):
            problems.append(f'tools/folder-fences.txt: there is no folder {folder}')
    includes = includes_of(root, libraries, by_folder) if fences else {}
    for path, found in sorted(includes.items()):
        for folder, kept_out in fences:
            if not path.startswith(folder + '/'):
                continue
            for number, header in found:
                crossed = next((out for out in kept_out if header.startswith(out + '/')), None)
                if crossed:
                    problems.append(f'{path}:{number}: includes {header} ({folder} keeps out of {crossed}, '
                                    f'tools/folder-fences.txt)')
    return problems


def problems_of(root):
    libraries = load_libraries(root)
    by_folder = {folder: library for library in libraries for folder in library.folders}
    problems = read_declarations(root, libraries) + fence_problems(root, libraries, by_folder)
    return check(root, libraries, *used_libraries(root, libraries, by_folder), problems)


def make_tree(root, files):
    for path, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
        with open(os.path.join(root, path), 'w', encoding='utf-8') as f:
            f.write(text)


def self_test():
    """A tiny tree of three floors (b nested in a, c above both), clean and then with each fault."""
    clean = {
        'tools/floors.txt': 'a\na/b\nc\n',
        'a/CMakeLists.txt': 'caelix_library(caelix_a)\nadd_subdirectory(b)\n',
        'a/one.h': '#include <vector>\n',
        'a/b/CMakeLists.txt': 'caelix_library(caelix_a_b\n  PUBLIC caelix_a)\n',
        'a/b/two.h': '#include "a/one.h"\n',
        'c/CMakeLists.txt': 'caelix_library(caelix_c\n  PUBLIC caelix_a_b PRIVATE caelix_a)  # a/one.h\n',
        'c/three.h': '#include "a/b/two.h"\n',
        'c/three.cpp': '#include "c/three.h"\n#include "a/one.h"\n',
    }
    faults = {
        'a/one.cpp': '#include "a/b/two.h"\n',                                   # not declared, upward
        'a/b/CMakeLists.txt': 'caelix_library(caelix_a_b\n  PRIVATE caelix_a LINKS caelix_c)\n',
        'c/CMakeLists.txt': 'caelix_library(caelix_c\n  PUBLIC caelix_a_b caelix_d)\n',
        'tools/floors.txt': 'a\na/b\nc\ne\n',                                   # e could share b's floor
        'e/CMakeLists.txt': 'caelix_library(caelix_e\n  PRIVATE caelix_a)\n',
        'e/five.cpp': '#include "a/one.h"\n',
        # a/b/fenced keeps out of a/b/other, within its library, and of c's headers
        'tools/folder-fences.txt': 'a/b/fenced: a/b/other c\nmissing: a\n',
        'a/b/fenced/six.cpp': '#include "a/b/fenced/six.h"\n#include "a/b/other/seven.h"\n#include "a/one.h"\n',
        'a/b/fenced/six.h': '#include "a/b/two.h"\n',
        'a/b/other/seven.h': '#include "a/b/two.h"\n',
    }
    expected = ['a/b/two.h:1: includes a/one.h: caelix_a_b must declare caelix_a PUBLIC',
                'a/one.cpp:1: includes a/b/two.h (a -> a/b, up)',
                'c/three.cpp:2: includes a/one.h: caelix_c does not declare caelix_a',
                'caelix_a_b uses caelix_c (up tools/floors.txt)',
                'c/CMakeLists.txt: caelix_c declares caelix_d, no library',
                'caelix_e could stand on floor 2 of tools/floors.txt',
                'the declared uses form a cycle: caelix_a_b -> caelix_c -> caelix_a_b',
                'a/b/fenced/six.cpp:2: includes a/b/other/seven.h (a/b/fenced keeps out of a/b/other',
                'tools/folder-fences.txt: there is no folder missing']
    with tempfile.TemporaryDirectory() as root:
        make_tree(root, clean)
        complaints = problems_of(root)
        if complaints:
            print('check-floors self-test: the clean tree gave', complaints, file=sys.stderr)
            return 1
        make_tree(root, faults)
        complaints = problems_of(root)
        missing = [e for e in expected if not any(c.startswith(e) for c in complaints)]
        if missing or len(complaints) != len(expected):
            print('check-floors self-test: expected', expected, 'got', complaints, file=sys.stderr)
            return 1
        # --write puts back what the includes give and keeps the link-only use (still upward).
        libraries = load_libraries(root)
        by_folder = {folder: library for library in libraries for folder in library.folders}
        read_declarations(root, libraries)
        write(root, libraries, used_libraries(root, libraries, by_folder)[0], say=lambda _: None)
        complaints = problems_of(root)
        if sorted(complaints) != ['a/b/fenced/six.cpp:2: includes a/b/other/seven.h (a/b/fenced keeps out of '
                                  'a/b/other, tools/folder-fences.txt)',
                                  'a/one.cpp:1: includes a/b/two.h (a -> a/b, up)',
                                  'caelix_a uses caelix_a_b (up tools/floors.txt)',
                                  'caelix_a_b uses caelix_c (up tools/floors.txt)',
                                  'caelix_e could stand on floor 2 of tools/floors.txt, just above what it uses',
                                  'the declared uses form a cycle: caelix_a -> caelix_a_b -> caelix_a',
                                  'tools/folder-fences.txt: there is no folder missing']:
            print('check-floors self-test: after --write got', complaints, file=sys.stderr)
            return 1
    print('check-floors self-test: passed')
    return 0


def main():
    if '--self-test' in sys.argv:
        return self_test()
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), '..'))
    libraries = load_libraries(root)
    if not libraries:
        print('check-floors: tools/floors.txt names no libraries', file=sys.stderr)
        return 2
    by_folder = {folder: library for library in libraries for folder in library.folders}
    problems = read_declarations(root, libraries)
    uses, upward = used_libraries(root, libraries, by_folder)
    if '--list' in sys.argv:
        for library in libraries:
            print(declaration_text(library, uses[library]), end='')
        return 0
    if '--write' in sys.argv:
        write(root, libraries, uses)
        return 0
    problems += fence_problems(root, libraries, by_folder)
    check(root, libraries, uses, upward, problems)
    for problem in problems:
        print(problem)
    if problems:
        print('check-floors: the libraries\' declarations do not match their includes or the floors',
              file=sys.stderr)
        return 1
    print(f'check-floors: {len(libraries)} libraries declare what they include, with no cycle and '
          f'nothing upward')
    return 0


if __name__ == '__main__':
    sys.exit(main())
