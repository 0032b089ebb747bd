// A plug-in's way to the custom catalogue converter: a text catalogue made into a data file
// without a dialog, or the interactive command when a name is missing.
#include "plugins/exports/export_context.h"

#include "app/program/run_program.h"
#include "foundation/io/file_stream.h"
#include "framework/windows/window_layering.h"
#include "stars/converters/win32/converter_command.h"
#include "toolbox/file_spec.h"

using namespace PluginExports;

namespace {
bool Named(const unsigned char* name) { return name != nullptr && name[0] != 0; }
}  // namespace

extern "C" {

CX_EXPORT int32_t cx_BuildDataFile(int16_t sourceVolume, int32_t sourceDirectory, const unsigned char* sourceName,
                                   int16_t destinationVolume, int32_t destinationDirectory,
                                   const unsigned char* destinationName) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        if (!Named(sourceName) || !Named(destinationName)) {
            if (gApplication != nullptr) gApplication->DispatchCommand(cmd_BuildDataFile, nullptr);
            return kCxOK;
        }
        try {
            FSSpec source, destination;
            MakeFileSpec(sourceVolume, sourceDirectory, sourceName, &source);
            MakeFileSpec(destinationVolume, destinationDirectory, destinationName, &destination);
            LFileStream stream(source);
            stream.OpenData(1);
            UConverter::RunCustomConverter(stream, &destination);
            stream.CloseData();
            return kCxOK;
        } catch (...) {
            // The conversion's progress window may have left the others disabled.
            ResumeWindowsAfterModal();
            return kCxFailed;
        }
    });
}

}  // extern "C"
