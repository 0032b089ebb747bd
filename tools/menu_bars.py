#!/usr/bin/env python3
"""Makes the editions' menu bars and accelerator tables (Win32 MENU and ACCELERATORS resources)
from one table keyed by command names (app/main/menu_bars.txt), with the numbers the libraries'
*_commands.h give those names (their cmd_ constants). tools/check-numbers.py reads the
table through this module too.
A row starts with the editions that have it, one letter each in the order of the table's `bars`
line ("." for an edition without), then one of
    menu "Title"             a submenu, up to its `end`
    item cmd_Name "Title" K  an item; its key K (optional) is shown after a tab and is the
                             edition's accelerator of the command; "(K)" only shows it
    ---                      a separator
    key cmd_Name K           an accelerator that no item shows
A key is modifiers (Ctrl+, Shift+, Alt+) and a letter, a digit, F1 to F24, Home or ";".
Each title marks its access key with one "&". Within one menu of one edition (the bar's own
titles are a menu too) no two items share one, unless the titles have too few letters to give
each item its own (then the system steps through the items of a shared key).
Usage: tools/menu_bars.py root table output.rc"""
import importlib.util
import os
import re
import shlex
import sys

MODIFIERS = {'Ctrl': 'CONTROL', 'Shift': 'SHIFT', 'Alt': 'ALT'}
NAMED_KEYS = {';': 'VK_OEM_1', 'Home': 'VK_HOME'}


class TableError(Exception):
    pass


def accelerator(key):
    """The ACCELERATORS row of a key ("Ctrl+Shift+Z") for a number, or a TableError."""
    *mods, base = key.split('+') if key != '+' else ['+']
    if any(m not in MODIFIERS for m in mods) or len(set(mods)) != len(mods):
        raise TableError(f'unknown modifiers in the key {key}')
    if re.fullmatch(r'[A-Z0-9]', base):
        code = f'"{base}"'
    elif re.fullmatch(r'F([1-9]|1[0-9]|2[0-4])', base):
        code = f'VK_{base}'
    elif base in NAMED_KEYS:
        code = NAMED_KEYS[base]
    else:
        raise TableError(f'unknown key {key}')
    flags = ['VIRTKEY'] + [MODIFIERS[m] for m in ('Ctrl', 'Shift', 'Alt') if m in mods]
    return code, ', '.join(flags)


def parse(text, where='table'):
    """The editions {letter: bar id} and the rows as a tree of dicts (editions, kind, place,
    children; name, title, key and shows_only as the kind has them), or a TableError."""
    editions, root, stack = {}, [], []
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith('#'):
            continue
        place = f'{where}:{number}'
        try:
            words = shlex.split(line, posix=False)
        except ValueError as error:
            raise TableError(f'{place}: {error}') from None
        if words[0] == 'bars':
            pairs = words[1:]
            if len(pairs) % 2 or not all(p.isdigit() for p in pairs[1::2]):
                raise TableError(f'{place}: the bars line pairs each edition letter with a menu bar id')
            editions = dict(zip(pairs[0::2], map(int, pairs[1::2])))
            continue
        if words == ['end']:
            if not stack:
                raise TableError(f'{place}: an end without its menu')
            stack.pop()
            continue
        if not editions:
            raise TableError(f'{place}: a row before the bars line')
        letters = list(editions)
        mask, kind, rest = words[0], words[1] if len(words) > 1 else '', words[2:]
        if len(mask) != len(letters) or any(c not in (l, '.') for c, l in zip(mask, letters)):
            raise TableError(f'{place}: "{mask}" is not a mask of the editions {"".join(letters)}')
        shown = {l for c, l in zip(mask, letters) if c != '.'}
        row = {'editions': shown, 'kind': kind, 'place': place, 'children': []}
        if kind == 'menu' and len(rest) == 1 and rest[0].startswith('"'):
            row['title'] = rest[0][1:-1]
        elif kind == 'item' and len(rest) in (2, 3) and rest[1].startswith('"'):
            row['name'], row['title'] = rest[0], rest[1][1:-1]
            key = rest[2] if len(rest) == 3 else None
            row['shows_only'] = bool(key and key.startswith('('))
            row['key'] = key.strip('()') if key else None
        elif kind == '---' and not rest:
            pass
        elif kind == 'key' and len(rest) == 2:
            row['name'], row['key'] = rest
        else:
            raise TableError(f'{place}: cannot read "{line}"')
        if row.get('key'):
            try:
                accelerator(row['key'])
            except TableError as error:
                raise TableError(f'{place}: {error}') from None
        (stack[-1]['children'] if stack else root).append(row)
        if kind == 'menu':
            stack.append(row)
    if stack:
        raise TableError(f'{stack[-1]["place"]}: the menu "{stack[-1]["title"]}" has no end')
    return editions, root


def edition_rows(rows, letter):
    """The rows of one edition, its submenus' rows within them."""
    return [dict(row, children=edition_rows(row['children'], letter)) for row in rows if letter in row['editions']]


def walk(rows):
    for row in rows:
        yield row
        yield from walk(row['children'])


def keys_of(rows):
    """(key, name, place) of an edition's accelerators: the items' keys, then the key rows."""
    return [(row['key'], row['name'], row['place']) for row in walk(rows)
            if row.get('key') and not row.get('shows_only')]


def access_key(title):
    """The access key of a title, lower case: the character after its one "&" ("&&" is a
    shown "&"); None without one, or with more than one."""
    marks = re.findall(r'&(.)', title.replace('&&', ''))
    return marks[0].lower() if len(marks) == 1 and marks[0].isalnum() else None


def own_keys_possible(titles):
    """Whether every title can have an access key of its own, a letter or digit of its text
    (a matching of titles to characters, grown by augmenting paths)."""
    owner = {}

    def place(i, seen):
        for c in {c.lower() for c in titles[i].replace('&', '') if c.isalnum()}:
            if c in seen:
                continue
            seen.add(c)
            if c not in owner or place(owner[c], seen):
                owner[c] = i
                return True
        return False

    return all(place(i, set()) for i in range(len(titles)))


def access_key_faults(editions, rows):
    """One text per menu of an edition that has an item without an access key, or two items
    sharing one where the titles could give each its own."""
    faults = []

    def check(letter, where, children):
        titled = [row for row in children if row['kind'] in ('menu', 'item')]
        keys = [access_key(row['title']) for row in titled]
        for row, key in zip(titled, keys):
            if key is None:
                faults.append(f'{row["place"]}: "{row["title"]}" has no access key (edition {letter})')
        shared = sorted({k for k in keys if k is not None and keys.count(k) > 1})
        if shared and own_keys_possible([row['title'] for row in titled]):
            faults.append(f'{where}: the access keys {", ".join(shared)} are shared in edition {letter}, '
                          'where the titles can give each item its own')
        for row in titled:
            if row['kind'] == 'menu':
                check(letter, f'{row["place"]} (menu "{row["title"]}")', row['children'])

    for letter in editions:
        check(letter, 'the menu bar', edition_rows(rows, letter))
    return faults


def header_commands(found):
    """{name: number} of the commands named in the libraries' *_commands.h, of check-numbers'
    declarations (kind, name, number, place)."""
    return {name: number for kind, name, number, place in found
            if kind == 'cmd' and place.split(':')[0].endswith('_commands.h')}


def command_numbers(root):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check-numbers.py')
    spec = importlib.util.spec_from_file_location('check_numbers', path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return header_commands(module.declarations(root))


def rc_text(editions, rows, numbers, source):
    out = [f'// Made by tools/menu_bars.py from {source}: change the table, not this file.', '#include <windows.h>']

    def items(level, children):
        pad = '    ' * level
        out.append(pad[4:] + 'BEGIN')
        for row in children:
            if row['kind'] == 'menu':
                out.append(f'{pad}POPUP "{row["title"]}"')
                items(level + 1, row['children'])
            elif row['kind'] == '---':
                out.append(f'{pad}MENUITEM SEPARATOR')
            elif row['kind'] == 'item':
                title = row['title'] + (f'\\t{row["key"]}' if row['key'] else '')
                out.append(f'{pad}MENUITEM "{title}", {numbers[row["name"]]}')
        out.append(pad[4:] + 'END')

    for letter, bar in editions.items():
        mine = edition_rows(rows, letter)
        out += ['', f'{bar} MENU']
        items(1, [row for row in mine if row['kind'] != 'key'])
        out += ['', f'{bar} ACCELERATORS', 'BEGIN']
        for key, name, _ in keys_of(mine):
            code, flags = accelerator(key)
            out.append(f'    {code}, {numbers[name]}, {flags}')
        out.append('END')
    return '\n'.join(out) + '\n'


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    root, table, output = argv
    with open(table, encoding='utf-8') as f:
        editions, rows = parse(f.read(), os.path.relpath(table, root))
    faults = access_key_faults(editions, rows)
    if faults:
        print('\n'.join(f'menu_bars: {fault}' for fault in faults), file=sys.stderr)
        return 1
    numbers = command_numbers(root)
    unnamed = sorted({row['name'] for row in walk(rows) if 'name' in row} - set(numbers))
    if unnamed:
        print(f'menu_bars: no *_commands.h names {", ".join(unnamed)}', file=sys.stderr)
        return 1
    text = rc_text(editions, rows, numbers, os.path.relpath(table, root).replace(os.sep, '/'))
    old = open(output, encoding='utf-8').read() if os.path.exists(output) else None
    if text != old:
        with open(output, 'w', encoding='utf-8') as f:
            f.write(text)
    return 0


if __name__ == '__main__':
    try:
        sys.exit(main(sys.argv[1:]))
    except TableError as error:
        print(f'menu_bars: {error}', file=sys.stderr)
        sys.exit(1)
