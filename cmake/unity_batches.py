#!/usr/bin/env python3
"""Lists the source files that must not share a unity batch.

A unity batch compiles several .cpp files as one, so a name one file declares in its anonymous
namespace, brings in with a file-scope `using`, or defines as a macro is seen by the files after
it. Batches shift whenever a file is added, so a file is kept alone when any of its names could
meet a different entity of the same name in any other file of the target or in any header:
  - names declared in its anonymous namespaces (one that a header declares globally keeps the
    file apart only from the files that read that header, directly or through others),
  - names a file-scope `using namespace X;` / `using X::y;` brings in (X's names come from the
    headers that declare namespace X),
  - any file-scope #define.
A name a using-declaration brings stands for the entity it names, wherever it is brought from, so
files that share a helper through `using ns::name;` may share a batch.
Files that include <windows.h> (through any header of the tree) batch only with each other.
Names are found by a light scan (comments and literals removed, declarations split at `;` and
bodies); it errs towards keeping a file alone.

With --libraries=<folder,folder,...> a batch takes files of one library only (a file belongs to
the longest of these folders that holds it), so a file added to one library moves no other
library's batches (and their cached objects stay valid).

Usage: unity_batches.py [--windows] [--libraries=<folders>] <source root> <batch size> <source files...>
Prints "<batch> <file>" for each file that joins a batch (the others compile alone), then
"windows <file>" for each file that includes <windows.h> (with --windows).
"""
import os
import re
import sys
from collections import defaultdict
from functools import cache

KEYWORDS = {
    "const", "constexpr", "static", "inline", "volatile", "unsigned", "signed", "int", "double",
    "float", "char", "bool", "void", "long", "short", "auto", "struct", "class", "union", "enum",
    "typename", "template", "using", "namespace", "return", "operator", "extern", "thread_local",
    "mutable", "explicit", "virtual", "friend", "typedef", "noexcept", "override", "final",
    "decltype", "sizeof", "alignas", "consteval", "constinit", "static_assert", "true", "false",
    "nullptr", "this", "std",
}
IDENT = re.compile(r"[A-Za-z_]\w*")
# The characters strip() looks at; the text between them is kept as it stands.
SPECIAL = re.compile(r"[/R\"'#]")
# The characters scan() looks at.
BRACKETS = re.compile(r"[();{}]")
# A name defined through its class or namespace, at the end of a declarator (`X::f`, `X::~X`).
QUALIFIED_END = re.compile(r"::\s*~?\s*(\w+)\s*$")


def strip(text):
    """Removes comments, string and character literals and preprocessor lines (keeping #define)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(")" + (m.group(1) if m else "") + '"', i)
            i = n if end < 0 else end + len(m.group(1) if m else "") + 2
            out.append('""')
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            out.append('""' if c == '"' else "0")
        elif c == "#" and (not out or "".join(out[-1:]).endswith("\n") or text[:i].rstrip(" \t").endswith("\n") or i == 0):
            j = i
            while True:   # a preprocessor line with its continuations
                k = text.find("\n", j)
                if k < 0:
                    k = n
                    break
                if text[k - 1] != "\\":
                    break
                j = k + 1
            line = text[i:k]
            m = re.match(r"#\s*define\s+(\w+)", line)
            if m:
                out.append(f"\n@define {m.group(1)};\n")
            i = k
        elif c in "/R#":
            out.append(c)
            i += 1
        else:
            m = SPECIAL.search(text, i)
            j = n if m is None else m.start()
            out.append(text[i:j])
            i = j
    return "".join(out)


def declared_name(chunk):
    """The name a namespace-scope declaration declares, or None."""
    chunk = chunk.strip()
    if not chunk or re.match(r"[A-Z][A-Z0-9_]*\s*\(", chunk):
        return None   # nothing, or a macro's use (TEST, INSTANTIATE_...)
    chunk = re.sub(r"^template\s*<.*?>\s*", "", chunk, flags=re.S) if chunk.startswith("template") else chunk
    m = re.match(r"(?:struct|class|union|enum(?:\s+(?:class|struct))?|namespace)\s+(?:\[\[.*?\]\]\s*)?(\w+)", chunk)
    if m:
        return m.group(1)
    m = re.search(r"\boperator\s*([^\s(]+|\(\))\s*\(", chunk)
    if m:
        return "operator" + m.group(1)
    m = re.match(r"using\s+(\w+)\s*=", chunk)
    if m:
        return m.group(1)
    depth = 0
    cut = len(chunk)
    for i, c in enumerate(chunk):   # the declarator ends at the first = ( { [ , outside <>
        if c == "<":
            depth += 1
        elif c == ">" and depth:
            depth -= 1
        elif depth == 0 and c in "=({[;:," and not chunk.startswith("::", i) and not chunk.startswith("::", i - 1):
            cut = i
            break
    names = [w for w in IDENT.findall(chunk[:cut]) if w not in KEYWORDS]
    qualified = QUALIFIED_END.search(chunk[:cut].rstrip(" *&")) if names else None
    if qualified and qualified.group(1) == names[-1]:
        return None   # `T X::f(...)`, `int X::k = 1`: defines what X declares, names nothing new
    return names[-1] if names else None


def more_declarators(chunk):
    """The names after the first in `T a = 1, b = 2;` (commas outside brackets)."""
    flat = chunk
    for _ in range(4):
        flat = re.sub(r"\([^()]*\)|\[[^\[\]]*\]|<[^<>]*>", "", flat)
    return [m.group(1) for m in re.finditer(r",\s*\**&*\s*(\w+)\s*(?:=|\{|\[|$)", flat)]


def scan(text, on_decl, on_using):
    """Walks namespace scopes: on_decl(scope, name) for each declaration, where scope is a tuple of
    namespace names ('' for an anonymous one); on_using(scope, chunk) for each using-directive."""
    scopes = []            # one entry per open brace: a namespace name or None for any other brace
    chunk_start = 0
    i, n = 0, len(text)
    paren = 0

    def ns_path():
        return tuple(s for s in scopes if s is not None)

    def at_namespace_scope():
        return all(s is not None for s in scopes)

    def flush(end):
        chunk = text[chunk_start:end]
        if chunk.strip().startswith("@define"):
            on_decl(ns_path(), "#" + chunk.split()[1])
            return
        if re.match(r"\s*using\s+namespace\b|\s*using\s+[\w:]+::\w+\s*$", chunk):
            on_using(ns_path(), chunk.strip())
            return
        name = declared_name(chunk)
        if name and not re.match(r"\s*(extern\s+\"\"\s*)?$", chunk):
            on_decl(ns_path(), name)
            if "(" not in chunk.split("=")[0] and not re.match(r"\s*(template|struct|class|enum|union|using)\b", chunk):
                for other in more_declarators(chunk):
                    on_decl(ns_path(), other)

    while i < n:
        m = BRACKETS.search(text, i)   # nothing else moves a scope or ends a declaration
        if m is None:
            break
        i = m.start()
        c = text[i]
        if c == "(":
            paren += 1
        elif c == ")":
            paren = max(0, paren - 1)
        elif paren == 0 and c == ";" and at_namespace_scope():
            flush(i)
            chunk_start = i + 1
        elif paren == 0 and c == "{":
            if at_namespace_scope():
                head = text[chunk_start:i]
                m = re.match(r"\s*(?:inline\s+)?namespace\s*([\w:]*)\s*$", head)
                extern_c = re.match(r"\s*extern\s*\"\"\s*$", head)
                if m:
                    scopes.append(m.group(1))
                    chunk_start = i + 1
                    i += 1
                    continue
                if extern_c:
                    scopes.append(None)   # its declarations are not looked into
                    chunk_start = i + 1
                    i += 1
                    continue
                flush(i)
                if re.match(r"\s*(typedef\s+)?enum(?!\s+(class|struct)\b)[\s\w:]*$", text[chunk_start:i]):
                    close = text.find("}", i)
                    for entry in text[i + 1:close].split(","):
                        m = IDENT.match(entry.strip())
                        if m:
                            on_decl(ns_path(), m.group(0))
            scopes.append(None)
        elif paren == 0 and c == "}":
            if scopes:
                scopes.pop()
                if at_namespace_scope():
                    chunk_start = i + 1
        i += 1


@cache   # every source is scanned twice
def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return strip(f.read())


def main():
    args = sys.argv[1:]
    windows = "--windows" in args
    libraries = [a.split("=", 1)[1].split(",") for a in args if a.startswith("--libraries=")]
    libraries = libraries[0] if libraries else None
    args = [a for a in args if a != "--windows" and not a.startswith("--libraries=")]
    root = args[0]
    batch_size = int(args[1])
    sources = [os.path.abspath(s) for s in args[2:]]
    # Names every namespace declares in the headers, and the names every header declares globally.
    ns_names = defaultdict(set)
    ns_uses = defaultdict(set)   # namespace -> the namespaces a using-directive inside it brings
    declared_in = {}   # (namespace, name) -> the namespace a using-declaration there takes it from
    global_names = set()
    header_globals = defaultdict(set)   # header -> the names it declares globally

    def note_using(scope, chunk):
        m = re.match(r"using\s+namespace\s+([\w:]+)", chunk)
        if m and any(scope):
            ns_uses["::".join(s for s in scope if s)].add(m.group(1).lstrip(":"))
        # A using-declaration makes the name one of the namespace it stands in.
        m = re.match(r"using\s+([\w:]+)::(\w+)\s*$", chunk)
        if m and any(scope):
            space = "::".join(s for s in scope if s)
            ns_names[space].add(m.group(2))
            declared_in[(space, m.group(2))] = m.group(1).lstrip(":")

    def origin_of(space, name):
        """The namespace that declares the entity `space::name` stands for."""
        seen = set()
        while (space, name) in declared_in and space not in seen:
            seen.add(space)
            space = declared_in[(space, name)]
        return space

    def names_in(space, seen=None):
        """name -> the namespace that declares it, for the names `using namespace space` brings."""
        seen = set() if seen is None else seen
        if space in seen:
            return {}
        seen.add(space)
        found = {}
        for used in ns_uses.get(space, ()):
            found.update(names_in(used, seen))
        found.update({name: origin_of(space, name) for name in ns_names.get(space, ())})
        return found
    for base, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(".") and not d.startswith("build")]
        for f in files:
            if not f.endswith((".h", ".hpp", ".inc")):
                continue

            header = os.path.normpath(os.path.join(base, f))

            def on_decl(scope, name, header=header):
                if scope:
                    ns_names["::".join(scope)].add(name)
                else:
                    global_names.add(name)
                    header_globals[header].add(name)
            scan(read(header), on_decl, note_using)

    header_ns_names = {space: set(names) for space, names in ns_names.items()}
    for src in sources:
        def on_source_decl(scope, name):
            if scope and "" not in scope:
                ns_names["::".join(scope)].add(name)
        scan(read(src), on_source_decl, note_using)

    origins = defaultdict(lambda: defaultdict(set))   # name -> origin -> the files it reaches
    names_of = defaultdict(set)
    alone = set()
    hidden = defaultdict(set)   # file -> its file-local names that some header declares globally
    for src in sources:
        found = []

        def on_decl(scope, name, src=src, found=found):
            if name.startswith("#"):
                alone.add(src)   # a macro reaches every file after it
            elif "" in scope:
                found.append((name, src))
                if name in global_names:
                    hidden[src].add(name)   # meets the header's name only where that header is read
            elif not scope:
                if name not in global_names:   # else it defines what a header declares
                    found.append((name, src))
            elif name in header_ns_names.get("::".join(scope), ()):
                found.append((name, "ns:" + "::".join(scope)))   # defines what a header declares
            else:
                found.append((name, src))

        def on_using(scope, chunk, src=src, found=found):
            if any(scope):
                return   # inside a named namespace: it stays there
            m = re.match(r"using\s+namespace\s+([\w:]+)", chunk)
            if m:
                space = m.group(1).lstrip(":")
                for name, origin in names_in(space).items():
                    found.append((name, "ns:" + origin))
                    if name in global_names:
                        alone.add(src)
                if space not in ns_names and not space.startswith("std"):
                    alone.add(src)   # a namespace this scan cannot see: keep the file alone
            else:
                m = re.match(r"using\s+([\w:]+)::(\w+)", chunk)
                if m:
                    found.append((m.group(2), "ns:" + origin_of(m.group(1).lstrip(":"), m.group(2))))
                    if m.group(2) in global_names:
                        alone.add(src)
        text = read(src)
        scan(text, on_decl, on_using)
        # A using inside a function body reaches only that body, but the scan above sees
        # namespace scope only: count every one as file-wide, which can only split batches.
        # `using Base::Base;` inherits constructors: it stands in a class and brings no name.
        for m in re.finditer(r"\busing\s+(namespace\s+[\w:]+|[\w:]+::\w+)\s*;", text):
            if re.search(r"(?:^|::)(\w+)::\1$", m.group(1)):
                continue
            on_using((), "using " + m.group(1))
        for name, origin in found:
            origins[name][origin].add(src)
            names_of[src].add(name)

    include_cache = {}
    windows_headers = ("windows.h", "windef.h", "minwindef.h")

    def includes_of(path):
        """(the project files `path` includes directly, whether it includes <windows.h> itself)"""
        if path not in include_cache:
            found, windows_h = [], False
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    raw = f.read()
            except OSError:
                raw = ""
            for m in re.finditer(r'^\s*#\s*include\s*([<"])([^">]+)[">]', raw, re.M):
                if m.group(1) == "<":
                    windows_h = windows_h or m.group(2).lower() in windows_headers
                    continue
                for base in (os.path.dirname(path), root, os.path.join(root, "tests")):
                    candidate = os.path.normpath(os.path.join(base, m.group(2)))
                    if os.path.isfile(candidate):
                        found.append(candidate)
                        break
            include_cache[path] = (found, windows_h)
        return include_cache[path]

    reach_cache = {}

    def headers_read_by(src):
        """Every project header the file reads, directly or through others."""
        if src not in reach_cache:
            seen, stack = set(), [src]
            while stack:
                for header in includes_of(stack.pop())[0]:
                    if header not in seen:
                        seen.add(header)
                        stack.append(header)
            reach_cache[src] = seen
        return reach_cache[src]

    globals_read = {}

    def globals_read_by(src):
        """The global names of every project header the file reads."""
        if src not in globals_read:
            globals_read[src] = set().union(*(header_globals.get(h, set()) for h in headers_read_by(src)))
        return globals_read[src]

    def clashes(a, b):
        if hidden[a] & globals_read_by(b) or hidden[b] & globals_read_by(a):
            return True
        for name in names_of[a] & names_of[b]:
            seen_a = {o for o, files in origins[name].items() if a in files}
            seen_b = {o for o, files in origins[name].items() if b in files}
            if seen_a != seen_b:
                return True
        return False

    # Greedy batches in file order: each file joins the first batch with room and no clash.
    # A file that includes <windows.h>, itself or through the project's headers, brings macros
    # (near, far, the A/W names) that would reach the files after it: such files batch only with
    # each other.
    # Asked for each file against every batch it tries: each answer is worked out once.
    @cache
    def kind(src):
        return windows and ("/win32/" in src or any(includes_of(f)[1] for f in {src} | headers_read_by(src)))

    @cache
    def library_of(src):
        if libraries is None:
            return ""
        rel = os.path.relpath(src, root) + "/"
        return max((f for f in libraries if rel.startswith(f + "/")), key=len, default="")

    batches = []
    for src in sources:
        if src in alone:
            continue
        for batch in batches:
            if (len(batch) < batch_size and kind(batch[0]) == kind(src)
                    and library_of(batch[0]) == library_of(src)
                    and not any(clashes(src, other) for other in batch)):
                batch.append(src)
                break
        else:
            batches.append([src])
    for number, batch in enumerate(batches):
        for src in batch:
            print(f"{number} {src}")
    for src in sources:
        if kind(src):
            print(f"windows {src}")


if __name__ == "__main__":
    main()
