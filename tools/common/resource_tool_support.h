#pragma once
// Build-time tools that read the program's resource file: opening it as the program's own.
#include <cstdio>
#include <string>

#include "foundation/os/program_folder.h"
#include "toolbox/file_spec.h"
#include "toolbox/resource_files.h"

namespace tool_support {

// Opens the resource file and makes it the program's; the file's number, or -1 after saying
// on stderr why it could not be opened.
inline ResFileRefNum OpenProgramResources(const std::string& path) {
    gQuickTimeRunning = true;
    FSSpec resources;
    if (MakeFileSpecFromPath(path.c_str(), &resources) != noErr) {
        std::fprintf(stderr, "%s: not a usable path\n", path.c_str());
        return -1;
    }
    const ResFileRefNum refNum = OpenResourceFile(resources, kReadPermission);
    if (refNum < 0) {
        std::fprintf(stderr, "%s: cannot open (%d)\n", path.c_str(), int(LastResourceError()));
        return -1;
    }
    SetProgramResourceFile(refNum);
    return refNum;
}

}  // namespace tool_support
