#!/usr/bin/env python3
"""Lists the message and command numbers (names msg_... and cmd_...) of the floor folders
(tools/floors.txt) that carry two names, and the names declared twice, and fails when there is
any. Messages and commands are two spaces: a button's message may be the command it stands for.
Numbers that two private menus or broadcasters use apart are named in the allow-list
(tools/numbers-allowed.txt, "msg 10010: msg_A msg_B" per line); it may only shrink: a line
that no longer matches fails too.
It fails as well on a second name of a named message however it is spelt: a constant (constexpr,
const, enum or #define) whose value is a msg_ number and that is used as a message (a case of a
switch on a message number, compared with one, or the number of a TMessage or a broadcast), or
such a literal number used so. And it fails on a string-list id (an int16_t constant that names a
list of resources/strings) declared in more than one place: each lives in its library's header.
The menu bars' table (app/main/menu_bars.txt, made into resources by tools/menu_bars.py) may name
only commands of the libraries' *_commands.h, one name per number; it fails on a key bound twice in an edition
and on an item that shows a key whose accelerator is not its own ("shown edition key: command"
in the allow-list keeps one).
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

# A constant other than msg_ and cmd_ names given a literal value, and #define'd ones.
CONSTANT = re.compile(
    r'\b(?!msg_|cmd_)([A-Za-z]\w*)\s*=(?!=)\s*(?:\w+\s*\(\s*)?'
    r'(-?0[xX][0-9A-Fa-f]+|-?\d+|\'[^\'\\]{1,4}\'|FourCC\s*\(\s*"[^"]{4}"\s*\))(?![\w.])')
DEFINE = re.compile(r'^\s*#\s*define\s+(\w+)\s+\(?\s*(-?0[xX][0-9A-Fa-f]+|-?\d+|\'[^\'\\]{1,4}\')\s*\)?\s*$')
LITERAL = r'(?:-?0[xX][0-9A-Fa-f]+|-?\d+|\'[^\'\\]{1,4}\'|FourCC\s*\(\s*"[^"]{4}"\s*\))'
# What holds a message number: a message's GetNumber(), and the names code gives it.
HOLDER = r'(?:\w+(?:->|\.)(?:GetNumber|GetLastMessage|RunOnce)\(\)|\b(?:number|message|inMessage|answer|what|msg)\b)'
SWITCH = re.compile(r'\bswitch\s*\((.*)\)\s*\{?')
# A string-list id: an int16_t constant whose name says it names a list of texts.
LIST_NAME = re.compile(r'(List|Texts?|Names|Words|Titles|Keys|Messages|Addresses|Alerts|Questions|Suffix(es)?|'
                       r'Templates|Prompts|Limits|Warnings|Refusals|Keywords|Labels|Prefs|Classes|Columns|Notice|'
                       r'Commands|Units|Folders)(ID|Id)?$')
LIST_DECLARATION = re.compile(r'\b(k[A-Z]\w*)\s*=(?!=)\s*(\d+)\b(?![\w.])')

def message_uses(token):
    """The patterns of a token (a name or a literal) used as a message number."""
    return [re.compile(rf'{HOLDER}\s*(?:[!=<>]=|<|>)\s*{token}(?![\w(])'),
            re.compile(rf'(?<![\w.]){token}\s*(?:[!=<>]=|<|>)\s*{HOLDER}'),
            re.compile(rf'\bTMessage\s*\w*\s*[({{]\s*{token}\s*[,)}}]'),
            re.compile(rf'\b(?:BroadcastMessage|SetValueMessage)\s*\(\s*{token}\s*[,)]')]

def source_files(root):
    for top in floor_tops(root):
        for directory, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, '/')
                    with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                        yield path, [line.split('//')[0] for line in f]

def message_cases(lines):
    """(line index, case label) of the cases of switches on a message number."""
    subject = None
    for index, line in enumerate(lines):
        switch = SWITCH.search(line)
        if switch:
            subject = switch.group(1)
        for label in re.findall(r'\bcase\s+([^:]+?)\s*:(?!:)', line):
            if subject is not None and re.search(HOLDER, subject):
                yield index, label.strip()

def second_names(root, found):
    """Complaints about the constants and literals that stand for a named message."""
    named = {}
    for kind, name, number, _ in found:
        if kind == 'msg':
            named.setdefault(number, name)
    files = dict(source_files(root))
    constants = []
    for path, lines in files.items():
        for index, line in enumerate(lines):
            for match in list(CONSTANT.finditer(line)) + list(filter(None, [DEFINE.match(line)])):
                number = value_of(match.group(2))
                if number in named:
                    constants.append((match.group(1), number, path, index + 1))
    words = {path: set(re.findall(r'\w+', ''.join(lines))) for path, lines in files.items()}
    cases = {}
    complaints = []
    for name, number, path, line in constants:
        # A header's constant may be used wherever the header reaches.
        where = sorted(other for other in (files if path.endswith(('.h', '.hpp', '.inc')) else [path])
                       if name in words[other])
        patterns = message_uses(re.escape(name))
        used = next((f'{other}:{index + 1}' for other in where for index, text in enumerate(files[other])
                     if name in text and any(p.search(text) for p in patterns)), None)
        for other in where if not used else []:
            if other not in cases:
                cases[other] = list(message_cases(files[other]))
            used = next((f'{other}:{index + 1}' for index, label in cases[other] if label == name), None)
            if used:
                break
        if used:
            complaints.append(f'{name} ({path}:{line}) is a second name of {named[number]} '
                              f'({shown(number)}), used as a message at {used}')
    patterns = message_uses(f'({LITERAL})')
    for path, lines in sorted(files.items()):
        for index, text in enumerate(lines):
            for literal in (m.group(1) for p in patterns for m in p.finditer(text)):
                number = value_of(literal.strip())
                if number in named:
                    complaints.append(f'{path}:{index + 1}: the number {literal.strip()} stands for {named[number]}')
        for index, label in message_cases(lines):
            if re.fullmatch(LITERAL, label) and value_of(label) in named:
                complaints.append(f'{path}:{index + 1}: the number {label} stands for {named[value_of(label)]}')
    return complaints

def string_list_ids(root):
    ids = set()
    folder = os.path.join(root, 'resources', 'strings')
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        with open(os.path.join(folder, name), encoding='utf-8', errors='replace') as f:
            ids.update(int(m.group(1)) for m in (re.match(r'STR#\s+(\d+)', line) for line in f) if m)
    return ids

def twice_declared_lists(root):
    """Complaints about the string-list ids declared in more than one place."""
    ids = string_list_ids(root)
    places = {}
    for path, lines in source_files(root):
        in_enum = False   # within the lines of an enum of int16_t
        for index, line in enumerate(lines):
            opens = re.search(r'\benum\b[^{;]*\bint16_t\b[^{;]*\{', line)
            in_enum, within = (in_enum or bool(opens)) and '}' not in line, in_enum or bool(opens)
            if 'int16_t' not in line and not within:
                continue
            for match in LIST_DECLARATION.finditer(line):
                if int(match.group(2)) in ids and LIST_NAME.search(match.group(1)):
                    places.setdefault(int(match.group(2)), []).append(f'{match.group(1)} ({path}:{index + 1})')
    return [f'string list {number} is declared {len(where)} times: ' + ', '.join(where)
            for number, where in sorted(places.items()) if len(where) > 1]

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

MENU_TABLE = os.path.join('app', 'main', 'menu_bars.txt')

def menu_problems(root, found, allowed):
    """Complaints about the menu table: a command the code does not name, an item showing a key
    that is not its accelerator, a key bound twice in an edition, a number under two names."""
    path = os.path.join(root, MENU_TABLE)
    if not os.path.exists(path):
        return [], set()
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import menu_bars
    try:
        with open(path, encoding='utf-8') as f:
            editions, rows = menu_bars.parse(f.read(), MENU_TABLE.replace(os.sep, '/'))
    except menu_bars.TableError as error:
        return [str(error)], set()
    numbers = menu_bars.header_commands(found)
    complaints, used = [], set()
    named = [row for row in menu_bars.walk(rows) if 'name' in row]
    complaints += [f'{row["place"]}: {row["name"]} is named in no *_commands.h'
                   for row in named if row['name'] not in numbers]
    by_number = {}
    for row in named:
        if row['name'] in numbers:
            by_number.setdefault(numbers[row['name']], {}).setdefault(row['name'], row['place'])
    complaints += [f'command {number} is in the menus under {len(names)} names: ' +
                   ', '.join(f'{name} ({place})' for name, place in sorted(names.items()))
                   for number, names in sorted(by_number.items()) if len(names) > 1]
    if len(set(editions.values())) != len(editions):
        complaints.append(f'{MENU_TABLE}: two editions share a menu bar id')
    for letter in editions:
        mine = menu_bars.edition_rows(rows, letter)
        bound = {}
        for key, name, place in menu_bars.keys_of(mine):
            if key in bound:
                complaints.append(f'{place}: {key} is bound twice in edition {letter}: to {bound[key][0]} '
                                  f'({bound[key][1]}) and {name}')
            else:
                bound[key] = (name, place)
        for row in menu_bars.walk(mine):
            if not row.get('shows_only'):
                continue
            allowance = f'shown {letter} {row["key"]}: {row["name"]}'
            if bound.get(row['key'], ('',))[0] == row['name']:
                continue
            if allowance in allowed:
                used.add(allowance)
                continue
            sends = f'sends {bound[row["key"]][0]}' if row['key'] in bound else 'sends nothing'
            complaints.append(f'{row["place"]}: {row["name"]} shows {row["key"]} in edition {letter}, '
                              f'which {sends} there')
    return complaints, used

def check(root):
    allowed = set(read_lines(os.path.join(root, 'tools', 'numbers-allowed.txt')))
    found = declarations(root)
    complaints, used = problems(found, allowed)
    menu_complaints, menu_used = menu_problems(root, found, allowed)
    complaints += menu_complaints
    used |= menu_used
    complaints += [f'tools/numbers-allowed.txt: "{stale}" no longer happens: remove the line'
                   for stale in sorted(allowed - used)]
    complaints += second_names(root, found) + twice_declared_lists(root)
    return found, complaints

def write_tree(root, files):
    for path, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
        with open(os.path.join(root, path), 'w') as f:
            f.write(text)

def gives(root, expected):
    """Whether the check of the tree gives just the expected complaints (each a prefix)."""
    _, complaints = check(root)
    missing = [e for e in expected if not any(c.startswith(e) for c in complaints)]
    if missing or len(complaints) != len(expected):
        print('check-numbers self-test: expected', expected, 'got', complaints, file=sys.stderr)
        return False
    return True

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
        write_tree(root, dict(faults, **{'tools/floors.txt': 'a\n'}))
        if not gives(root, expected):
            return 1
        with open(os.path.join(root, 'tools', 'numbers-allowed.txt'), 'w') as f:
            f.write('msg 7: msg_Other msg_Twin\nmsg 0x53706163: msg_Hex msg_Space\nmsg 9: msg_Gone\n')
        with open(os.path.join(root, 'a', 'two.cpp'), 'w') as f:
            f.write("constexpr int32_t msg_Other = 7;\nconstexpr int32_t msg_Space = 'Spac', msg_Hex = 0x53706163;\n")
        _, complaints = check(root)
        if complaints != ['tools/numbers-allowed.txt: "msg 9: msg_Gone" no longer happens: remove the line']:
            print('check-numbers self-test: the allow-list was not applied:', complaints, file=sys.stderr)
            return 1
# Second names however spelt, and a string list named in two places.
    spelt = {
        'a/messages.h': 'inline constexpr int32_t msg_TimeChanged = 9700;\ninline constexpr int32_t msg_OK = 900;\n',
        'a/shared.h': 'constexpr int32_t kSharedTime = 9700;\n',
        'a/listener.cpp': (
            'enum : int32_t { kTimeChanged = 9700 };\nconstexpr int32_t kOK = 900;\n#define TIME_MESSAGE 9700\n'
            'constexpr int32_t kWidth = 9700, kPart = 900;\n'
            'void Receive(TMessage* message) {\n  switch (message->GetNumber()) {\n  case kTimeChanged: break;\n'
            '  case 900: break;\n  }\n  const int32_t number = message->GetNumber();\n  if (number == kOK) return;\n'
            '  TMessage again(TIME_MESSAGE, 0, 0);\n  TMessage once(9700);\n  int w = kWidth * 2;\n'
            '  switch (part) { case kPart: break; case 900: break; }\n  if (count == 9700) return;\n}\n'),
        'a/other.cpp': 'void Hear(int32_t number) {\n  switch (number) { case kSharedTime: break; }\n}\n',
        'a/folders.cpp': 'constexpr int16_t kFolderNamesID = 5001, kFolderItem = 5001;\nconstexpr int16_t kLooseList = 7000;\n',
        'a/places.cpp': 'constexpr int16_t kFolders = 5001;\nconstexpr int16_t kOnceList = 5002;\n'
                        'enum : int16_t {\n    kFolderTexts = 5001,\n};\nconstexpr int32_t kFolderCount = 5001;\n',
        'resources/strings/5001-folders.txt': '# Folders.\nSTR# 5001\n1 Data\n',
        'resources/strings/5002-once.txt': '# Once.\nSTR# 5002\n1 One\n',
    }
    expected = ['kTimeChanged (a/listener.cpp:1) is a second name of msg_TimeChanged',
                'kOK (a/listener.cpp:2) is a second name of msg_OK',
                'TIME_MESSAGE (a/listener.cpp:3) is a second name of msg_TimeChanged',
                'kSharedTime (a/shared.h:1) is a second name of msg_TimeChanged (9700), used as a message at a/other.cpp:2',
                'a/listener.cpp:13: the number 9700 stands for msg_TimeChanged',
                'a/listener.cpp:8: the number 900 stands for msg_OK',
                'string list 5001 is declared 3 times: kFolderNamesID (a/folders.cpp:1), kFolders (a/places.cpp:1), '
                'kFolderTexts (a/places.cpp:4)']
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, dict(spelt, **{'tools/floors.txt': 'a\n'}))
        if not gives(root, expected):
            return 1
    return menu_self_test()

def menu_self_test():
    """A menu table with each fault, and one that cannot be read."""
    table = ('bars A 1 B 2\n'
             'AB menu "&File"\n'
             'AB   item cmd_One "One" Ctrl+O\n'
             'A.   item cmd_Two "Two" (Ctrl+T)\n'
             '.B   item cmd_Two "Two" (Ctrl+O)\n'
             '.B   item cmd_Two "Two again" (Ctrl+Q)\n'
             'AB   item 4003 "Bare"\n'
             'A.   item cmd_TwinA "Twin"\n'
             'A.   item cmd_TwinB "Twin"\n'
             'AB   ---\n'
             '     end\n'
             'A.  key cmd_Two Ctrl+O\n'
             '.B  key cmd_Two Ctrl+T\n')
    expected = ['app/main/menu_bars.txt:7: 4003 is named in no *_commands.h',
                'command 3 is in the menus under 2 names: cmd_TwinA (app/main/menu_bars.txt:8), cmd_TwinB',
                'app/main/menu_bars.txt:12: Ctrl+O is bound twice in edition A: to cmd_One',
                'app/main/menu_bars.txt:4: cmd_Two shows Ctrl+T in edition A, which sends nothing there',
                'app/main/menu_bars.txt:5: cmd_Two shows Ctrl+O in edition B, which sends cmd_One there']
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, {'tools/floors.txt': 'a\n',
                          'tools/numbers-allowed.txt': 'cmd 3: cmd_TwinA cmd_TwinB\nshown B Ctrl+Q: cmd_Two\n',
                          'a/a_commands.h': 'constexpr int32_t cmd_One = 1, cmd_Two = 2, cmd_TwinA = 3, cmd_TwinB = 3;\n',
                          MENU_TABLE: table})
        if not gives(root, expected):
            return 1
        with open(os.path.join(root, MENU_TABLE), 'w') as f:
            f.write('bars A 1\nA menu "&File"\nA   item cmd_One "One" Ctrl+Win\n')
        _, complaints = check(root)
        if not any(c == 'app/main/menu_bars.txt:3: unknown key Ctrl+Win' for c in complaints):
            print('check-numbers self-test: a table it cannot read passed:', complaints, file=sys.stderr)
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
        print('check-numbers: a message or command number has two names, a name two declarations, a string '
              'list two, or the menu table a fault', file=sys.stderr)
        return 1
    print(f'check-numbers: each of {len(found)} message and command numbers is named once, and each string list')
    return 0

if __name__ == '__main__':
    sys.exit(main())
