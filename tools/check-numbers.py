#!/usr/bin/env python3
"""Lists the message and command numbers (names msg_... and cmd_...) of the floor folders
(tools/floors.txt) that carry two names, and the names declared twice, and fails when there is
any. Messages and commands are two spaces: a button's message may be the command it stands for.
Numbers that two private menus or broadcasters use apart are named in the allow-list
(tools/numbers-allowed.txt, "msg 10010: msg_A msg_B" per line); it may only shrink: a line
that no longer matches fails too.
Usage: tools/check-numbers.py [root] | --self-test"""
import os
import re
import sys
import tempfile

SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.inc')
# A name given a value that is a literal: decimal or hex, a character code ('Spac') or
# FourCC("Spac"), possibly cast.
DECLARATION = re.compile(
    r'\b((?:msg|cmd)_\w+)\s*=(?!=)\s*(?:\w+\s*\(\s*)?'
    r'(-?0[xX][0-9A-Fa-f]+|-?\d+|\'[^\'\\]{1,4}\'|FourCC\s*\(\s*"[^"]{4}"\s*\))')

def read_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding='utf-8') as f:
        return [line.strip() for line in f if line.strip() and not line.lstrip().startswith('#')]

def value_of(text):
    if text.startswith('FourCC'):
        text = "'" + re.search(r'"(.{4})"', text).group(1) + "'"
    if text.startswith("'"):
        number = 0
        for char in text[1:-1]:
            number = (number << 8) | ord(char)
        return number
    return int(text, 0)

def shown(number):
    """A number as the code writes it: a character code in hex."""
    return f'0x{number:08X}' if number >= 0x1000000 else str(number)

def floor_tops(root):
    tops = set()
    for line in read_lines(os.path.join(root, 'tools', 'floors.txt')):
        for library in line.split():
            for folder in library.split('+'):
                tops.add(folder.split('/')[0])
    return sorted(tops)

def declarations(root):
    """(kind, name, number, place) of every declared message and command."""
    found = []
    for top in floor_tops(root):
        for directory, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, '/')
                with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        for match in DECLARATION.finditer(line.split('//')[0]):
                            found.append((match.group(1)[:3], match.group(1), value_of(match.group(2)),
                                          f'{path}:{number}'))
    return found

def problems(found, allowed):
    """The complaints, and the allow-list lines that matched."""
    complaints, used = [], set()
    names, numbers = {}, {}
    for kind, name, number, place in found:
        names.setdefault(name, []).append((number, place))
        numbers.setdefault((kind, number), {}).setdefault(name, place)
    for name, places in sorted(names.items()):
        if len(places) > 1:
            values = sorted({number for number, _ in places})
            what = 'two numbers ' + ', '.join(map(shown, values)) if len(values) > 1 else 'twice'
            complaints.append(f'{name} is declared {what}: ' + ', '.join(place for _, place in places))
    for (kind, number), named in sorted(numbers.items()):
        if len(named) < 2:
            continue
        key = f'{kind} {shown(number)}: ' + ' '.join(sorted(named))
        if key in allowed:
            used.add(key)
            continue
        complaints.append(f'{kind} {shown(number)} has {len(named)} names: ' +
                          ', '.join(f'{name} ({place})' for name, place in sorted(named.items())))
    return complaints, used

def check(root):
    allowed = set(read_lines(os.path.join(root, 'tools', 'numbers-allowed.txt')))
    found = declarations(root)
    complaints, used = problems(found, allowed)
    complaints += [f'tools/numbers-allowed.txt: "{stale}" no longer happens: remove the line'
                   for stale in sorted(allowed - used)]
    return found, complaints

def self_test():
    """Two tiny trees: one clean, one with each fault."""
    faults = {
        'a/one.h': 'enum : int32_t { msg_Fine = 5, msg_Twin = 7 };\nconstexpr int32_t cmd_Go = 7;\n',
        'a/two.cpp': "constexpr int32_t msg_Other = 7;   // msg_Comment = 7\nint f() { return msg_Fine == 5; }\n"
                     "constexpr int32_t msg_Space = 'Spac', msg_Hex = 0x53706163;\n"
                     'constexpr int32_t msg_Again = 1;\nconstexpr int32_t msg_Again = 2;\n',
    }
    expected = ['msg_Again is declared two numbers 1, 2', 'msg 7 has 2 names: msg_Other', 'msg 0x53706163 has 2 names']
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, 'tools'))
        with open(os.path.join(root, 'tools', 'floors.txt'), 'w') as f:
            f.write('a\n')
        for path, text in faults.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), 'w') as f:
                f.write(text)
        _, complaints = check(root)
        missing = [e for e in expected if not any(c.startswith(e) for c in complaints)]
        if missing or len(complaints) != len(expected):
            print('check-numbers self-test: expected', expected, 'got', complaints, file=sys.stderr)
            return 1
        with open(os.path.join(root, 'tools', 'numbers-allowed.txt'), 'w') as f:
            f.write('msg 7: msg_Other msg_Twin\nmsg 0x53706163: msg_Hex msg_Space\nmsg 9: msg_Gone\n')
        with open(os.path.join(root, 'a', 'two.cpp'), 'w') as f:
            f.write("constexpr int32_t msg_Other = 7;\nconstexpr int32_t msg_Space = 'Spac', msg_Hex = 0x53706163;\n")
        _, complaints = check(root)
        if complaints != ['tools/numbers-allowed.txt: "msg 9: msg_Gone" no longer happens: remove the line']:
            print('check-numbers self-test: the allow-list was not applied:', complaints, file=sys.stderr)
            return 1
    print('check-numbers self-test: passed')
    return 0

def main():
    if sys.argv[1:] == ['--self-test']:
        return self_test()
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
    if not floor_tops(root):
        print('check-numbers: tools/floors.txt names no floors', file=sys.stderr)
        return 2
    found, complaints = check(root)
    for complaint in complaints:
        print(complaint)
    if complaints:
        print('check-numbers: a message or command number has two names, or a name two declarations',
              file=sys.stderr)
        return 1
    print(f'check-numbers: each of {len(found)} message and command numbers is named once')
    return 0

if __name__ == '__main__':
    sys.exit(main())
