/*
 * Turns the system error of a failed module load into a text for the user. Known codes pick a
 * fixed message; for others the file error's reason is used, and if that is empty, a general
 * message with the number in it.
 */
#include "plugins/host/plugin_load_failure.h"
#include "framework/files/file_error_alerts.h"
#include "framework/framework_string_lists.h"
#include "toolbox/system/native_file.h"

namespace {
constexpr int16_t kNotModuleItem = 81, kStartFailedItem = 82, kMissingFunctionItem = 83, kSystemRefusedItem = 84;
}  // namespace

LStr255 ModuleLoadFailureReason(DWORD error) {
    switch (error) {
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_BAD_FORMAT:
    case ERROR_INVALID_EXE_SIGNATURE:
    case ERROR_EXE_MARKED_INVALID: return LStr255(kProgramMessagesListID, kNotModuleItem);
    case ERROR_DLL_INIT_FAILED:
    case ERROR_NOACCESS: return LStr255(kProgramMessagesListID, kStartFailedItem);   // the loader caught its crash
    case ERROR_PROC_NOT_FOUND: return LStr255(kProgramMessagesListID, kMissingFunctionItem);
    default: break;
    }
    // Sets the thread's last error again, since other calls may have changed it since the load
    // failed.
    SetLastError(error);
    const LStr255 reason = FileErrorReason(toolbox_system::LastNativeFileError());
    if (reason.Length() > 0) return reason;
    LStr255 text(kProgramMessagesListID, kSystemRefusedItem);
    LStr255 number;
    number.AppendLong(int32_t(error));
    // A position of 0 means the text has no "@1" and it stays as it is; otherwise error 126 puts
    // "126" there.
    if (const uint8_t at = text.FindBytes("@1", 2, 1)) text.ReplaceRange(at, 2, number.TextPtr(), number.Length());
    return text;
}
