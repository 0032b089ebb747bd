#!/usr/bin/env python3
"""The README and docs/ name only what exists: every link between them resolves, and every
path, script, CMake target and CAELIX_ variable they write in backticks is in the tree.

A backticked word counts as a path when its first part is a folder or file at the top of the
tree (or .ci); paths below build/ are outputs of a build and are checked by the target names
instead; a path with * must match a file. A word caelix_... is a target or library: some CMake
file of the tree must name it. A word CAELIX_... is a setting: some script, CMake file or source
must read it. Exits 1 with one line per fault.
Usage: tools/check-docs.py [root] | --self-test"""
import os
import re
import subprocess
import sys
import tempfile
import glob

LINK = re.compile(r'\[[^\]]*\]\(([^)\s]+)\)')
CODE = re.compile(r'`([^`\n]+)`')
WORD = re.compile(r'[^\s\'"(),;]+')
# Written in backticks but made at run time or by the build, not kept in the tree.
OUTPUT_ROOTS = ('build/',)


def documents(root):
    paths = [os.path.join(root, 'README.md')]
    paths += sorted(glob.glob(os.path.join(root, 'docs', '*.md')))
    return [p for p in paths if os.path.exists(p)]


def tree_files(root):
    try:
        listed = subprocess.run(['git', '-C', root, 'ls-files', '--cached', '--others', '--exclude-standard'], capture_output=True, text=True, check=True)
        files = listed.stdout.split('\n')
    except (OSError, subprocess.CalledProcessError):
        files = []
        for folder, dirs, names in os.walk(root):
            dirs[:] = [d for d in dirs if d not in ('.git', 'build')]
            files += [os.path.relpath(os.path.join(folder, n), root) for n in names]
    return [f for f in files if f]


def searchable_text(root, files):
    """The text where targets and settings must appear: CMake files, scripts and sources."""
    parts = []
    for f in files:
        if f.endswith(('CMakeLists.txt', '.cmake', '.sh', '.py', '.cpp', '.h', '.c', '.txt')) or f.startswith('.ci/'):
            if f.startswith('docs/') or f == 'README.md':
                continue
            try:
                with open(os.path.join(root, f), encoding='utf-8', errors='replace') as handle:
                    parts.append(handle.read())
            except OSError:
                pass
    return '\n'.join(parts)


def check(root):
    files = tree_files(root)
    present = set(files)
    folders = {os.path.dirname(f) for f in files}
    for f in list(folders):
        while f:
            f = os.path.dirname(f)
            folders.add(f)
    tops = {f.split('/')[0] for f in files} | {'.ci'}
    cmake_text = '\n'.join(open(os.path.join(root, f), encoding='utf-8', errors='replace').read()
                           for f in files if f.endswith(('CMakeLists.txt', '.cmake')))
    code_text = searchable_text(root, files)
    complaints = []

    def exists(path):
        path = path.rstrip('/')
        if '*' in path:
            return any(glob.fnmatch.fnmatch(f, path) for f in files)
        return path in present or path in folders

    for doc in documents(root):
        name = os.path.relpath(doc, root)
        with open(doc, encoding='utf-8') as handle:
            lines = handle.read().split('\n')
        for number, line in enumerate(lines, 1):
            where = f'{name}:{number}'
            for target in LINK.findall(line):
                if re.match(r'[a-z]+:', target) or target.startswith('#'):
                    continue
                path = os.path.normpath(os.path.join(os.path.dirname(name), target.split('#')[0]))
                if not exists(path):
                    complaints.append(f'{where}: the link {target} leads nowhere')
            for code in CODE.findall(line):
                for word in WORD.findall(code):
                    word = word.rstrip('.:')
                    if word.startswith('$') or '<' in word:
                        continue
                    if re.fullmatch(r'CAELIX_[A-Z0-9_]+', word):
                        if word not in code_text:
                            complaints.append(f'{where}: no script, CMake file or source reads {word}')
                    elif re.fullmatch(r'caelix_[a-z0-9_]+', word):
                        if not re.search(r'\b' + word + r'\b', cmake_text):
                            complaints.append(f'{where}: no CMake file names the target {word}')
                    elif '/' in word and word.split('/')[0] in tops and not word.startswith(OUTPUT_ROOTS):
                        if not exists(word):
                            complaints.append(f'{where}: {word} is not in the tree')
    return complaints


def self_test():
    """A tiny tree whose docs name a missing path, target and setting and a broken link."""
    fixture = {
        'README.md': 'See [the guide](docs/guide.md), [gone](docs/gone.md) and [web](https://example.org).\n'
                     'Run `bash tools/run.sh` or `tools/missing.sh`; `build/win/app` is made.\n',
        'docs/guide.md': 'Back to [README](../README.md#top). Target `caelix_tool`, `caelix_nothing`.\n'
                         'Set `CAELIX_JOBS`; `CAELIX_NEVER` is read nowhere. Files `data/*.tsv`, `data/*.png`.\n',
        'tools/run.sh': 'jobs=${CAELIX_JOBS:-1}\n',
        'CMakeLists.txt': 'add_executable(caelix_tool main.cpp)\n',
        'data/table.tsv': 'x\n',
    }
    expected = [
        'README.md:1: the link docs/gone.md leads nowhere',
        'README.md:2: tools/missing.sh is not in the tree',
        'docs/guide.md:1: no CMake file names the target caelix_nothing',
        'docs/guide.md:2: no script, CMake file or source reads CAELIX_NEVER',
        'docs/guide.md:2: data/*.png is not in the tree',
    ]
    with tempfile.TemporaryDirectory() as root:
        for path, text in fixture.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)) or root, exist_ok=True)
            with open(os.path.join(root, path), 'w') as handle:
                handle.write(text)
        complaints = check(root)
    if complaints != expected:
        print('check-docs self-test: expected', expected, 'got', complaints, file=sys.stderr)
        return 1
    return 0


def main():
    if sys.argv[1:] == ['--self-test']:
        return self_test()
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    complaints = check(root)
    for line in complaints:
        print('check-docs:', line, file=sys.stderr)
    if complaints:
        return 1
    print(f'check-docs: every link, path, target and setting the README and {len(documents(root)) - 1} docs name exists')
    return 0


if __name__ == '__main__':
    sys.exit(main())
