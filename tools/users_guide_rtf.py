#!/usr/bin/env python3
"""Writes the user's guide that ships beside the program (Help > User's Guide) from the feature
list by task, as rich text: the system opens that with its own word processor, where a plain
text file may have no viewer set up (wine associates none).

Usage: users_guide_rtf.py features.md "User's Guide.rtf"

It reads the few forms the list uses: "#" and "##" headings, "- " items with indented
continuation lines, paragraphs, `code` and [text](link) (the text is kept)."""
import re
import sys


def escaped(text):
    text = re.sub(r'\[([^\]]*)\]\([^)]*\)', r'\1', text)   # a link keeps its text
    text = text.replace('`', '')
    out = []
    for c in text:
        if c in '\\{}':
            out.append('\\' + c)
        elif ord(c) > 127:
            code = ord(c)
            out.append('\\u%d?' % (code - 65536 if code > 32767 else code))
        else:
            out.append(c)
    return ''.join(out)


def blocks(lines):
    """(kind, text) for each heading, item and paragraph; continuation lines join with a space."""
    current = None
    for line in lines:
        stripped = line.strip()
        if not stripped:
            if current:
                yield current
            current = None
        elif stripped.startswith('#'):
            if current:
                yield current
            level = len(stripped) - len(stripped.lstrip('#'))
            yield ('h%d' % min(level, 2), stripped.lstrip('#').strip())
            current = None
        elif stripped.startswith('- '):
            if current:
                yield current
            current = ['item', stripped[2:]]
        elif current:
            current[1] += ' ' + stripped
        else:
            current = ['para', stripped]
    if current:
        yield current


def main(source, target):
    with open(source, encoding='utf-8') as f:
        lines = f.read().splitlines()
    out = [r'{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}\f0\fs20']
    for kind, text in blocks(lines):
        body = escaped(text)
        if kind == 'h1':
            out.append(r'\pard\sb120\sa120{\b\fs32 %s}\par' % body)
        elif kind == 'h2':
            out.append(r'\pard\sb200\sa80{\b\fs24 %s}\par' % body)
        elif kind == 'item':
            out.append(r'\pard\li360\fi-240\sa60\bullet\tab %s\par' % body)
        else:
            out.append(r'\pard\sa120 %s\par' % body)
    out.append('}')
    with open(target, 'w', encoding='ascii', newline='\r\n') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
