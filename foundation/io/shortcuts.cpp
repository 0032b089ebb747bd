#include "foundation/io/shortcuts.h"
#include "foundation/io/file_stream.h"
#include <cstring>

bool ResolveShortcutSpec(FSSpec& spec) {
    if (!NameHasSuffix(spec.name, ".lnk")) return true;
    char link[256];
    std::memcpy(link, spec.name + 1, spec.name[0]);
    link[spec.name[0]] = '\0';
    char target[260];
    if (ResolveShortcut(nullptr, link, target, sizeof target) != 0) return false;
    FSSpec resolved;
    if (PathToFileSpec(target, resolved) != noErr) return false;
    spec = resolved;
    return true;
}
