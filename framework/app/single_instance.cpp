#include "framework/app/single_instance.h"
#include "framework/app/application.h"
#include "framework/app/main_loop_work.h"
#include "framework/app/startup_alert.h"
#include "foundation/os/file_types.h"
#include "framework/framework_string_lists.h"
#include "toolbox/file_spec.h"
#include "toolbox/resource_files.h"

namespace {

// The string list of the program's start and hand-over messages.
constexpr int16_t kCannotOpenHandedOverFile = 77;
constexpr int16_t kVersionCaption = 64;

void ReportUnusablePath(const std::string& path) {
    unsigned char text[256] = {0};
    unsigned char caption[256] = {0};
    GetStringListItem(text, kProgramMessagesListID, kCannotOpenHandedOverFile);
    GetStringListItem(caption, kProgramMessagesListID, kVersionCaption);
    ShowStopAlert(ReplaceFirstPlaceholder(FromPascal(text), path), FromPascal(caption));
}

bool ApplicationRuns() { return gApplication != nullptr && gApplication->IsRunning(); }

// The path in this process's current folder; empty when the system cannot make it full.
std::string FullPath(const std::string& path) {
    const DWORD needed = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return {};
    std::string full(needed, '\0');
    const DWORD written = GetFullPathNameA(path.c_str(), needed, full.data(), nullptr);
    if (written == 0 || written >= needed) return {};
    full.resize(written);
    return full;
}

}  // namespace

bool IsPeerDocumentFile(const FSSpec& spec) {
    const OSType type = GetFileTypeFromName(spec, nullptr);
    return type == FourCC("xDOC") || type == FourCC("TEXT");
}

std::string HandOverCommandLine(std::string_view commandLine) {
    const ProgramArguments arguments = ParseProgramCommandLine(commandLine);
    if (arguments.path.empty()) return {};
    // A path the system cannot make full goes as it stands: the first instance refuses it
    // unless it is absolute already.
    std::string path = FullPath(arguments.path);
    if (path.empty()) path = arguments.path;
    return (arguments.print ? "/p \"" : "\"") + path + "\"";
}

int HandOverToRunningInstance(std::string_view commandLine) {
    // 0 once the running instance has the line, as a started program that did its work ends;
    // 1 when nothing reached it (no frame window yet, a line too long, a refusal or a hang).
    HWND frame = FindWindowA(kFrameClassName, kFrameTitle);
    if (frame == nullptr) return 1;
    const UINT wakeup = RegisterWindowMessageA(kWakeupMessageName);
    const std::string line = HandOverCommandLine(commandLine);
    if (line.empty()) return PostMessageA(frame, wakeup, 0, 0) ? 0 : 1;
    if (line.size() > kMaxHandOverBytes) return 1;
    COPYDATASTRUCT data{};
    data.dwData = kHandOverTag;
    data.cbData = DWORD(line.size());
    data.lpData = const_cast<char*>(line.data());
    // A running instance that hangs must not hang this one.
    DWORD_PTR answer = 0;
    const LRESULT sent = SendMessageTimeoutA(frame, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                                             SMTO_ABORTIFHUNG | SMTO_BLOCK, 10000, &answer);
    return sent != 0 && answer == TRUE ? 0 : 1;
}

namespace {

// What a second start asks for waits for the main loop: a modal question up now (a save
// question of the quit, a dialog) is answered first, so that no window comes in front of it;
// a quit that the answer carries out ends the loop, and the work with it.
void OpenHandedOverLater(ProgramArguments arguments) {
    PostMainLoopWork([arguments = std::move(arguments)] {
        if (!ApplicationRuns()) return;
        if (arguments.path.empty()) gApplication->HandleCommand(cmd_New, nullptr);
        else OpenHandedOverArguments(arguments);
    });
}

}  // namespace

void ReceiveWakeupArguments(HWND frame, WPARAM parameter) {
    if (!ApplicationRuns() || parameter != 0) return;
    SetFocus(frame);
    OpenHandedOverLater({});
}

bool ReceiveHandedOverCommandLine(HWND frame, const COPYDATASTRUCT* data) {
    if (data == nullptr || data->dwData != kHandOverTag || data->cbData > kMaxHandOverBytes) return false;
    if (data->cbData > 0 && data->lpData == nullptr) return false;
    if (!ApplicationRuns()) return false;
    // The data lives only during this call: copy it before anything else runs.
    const std::string line(static_cast<const char*>(data->lpData), data->cbData);
    SetFocus(frame);
    // The second start waits for this answer: what the file asks or tells must not keep
    // the sender waiting.
    OpenHandedOverLater(ParseProgramCommandLine(line));
    return true;
}

void OpenHandedOverArguments(const ProgramArguments& arguments) {
    FSSpec spec;
    // A relative path would name a file of this instance's folder, not the sender's.
    const OSErr err =
        IsAbsoluteWindowsPath(arguments.path) ? MakeFileSpecFromPath(arguments.path.c_str(), &spec) : OSErr(bdNamErr);
    // A missing file still makes a specification: the open reports it.
    if ((err != noErr && err != fnfErr) || (arguments.print && !IsPeerDocumentFile(spec))) {
        ReportUnusablePath(arguments.path);
        return;
    }
    if (gApplication != nullptr) gApplication->OpenFileByType(spec, arguments.print);
}
