/*
 * Carries out the program's start as one sequence in StartProgram, where each later step relies on
 * the earlier ones: the folder path and toolbox come before the resource file, and the window
 * classes before the frame window. What has been started is noted in a local StartedParts, whose
 * destructor takes it down on every return. Messages shown before the resource file is open come
 * from the program's string table through LoadProgramString; the version message comes from a
 * string list through ListText.
 */
#include "framework/app/program_entry.h"
#include "framework/app/fpu_control.h"
#include "framework/app/startup_alert.h"
#include "foundation/os/frame_window.h"
#include "foundation/os/program_folder.h"
#include "framework/app/single_instance.h"
#include "framework/framework_string_lists.h"
#include "framework/winproc/window_procs.h"
#include "toolbox/data_files.h"
#include "toolbox/file_spec.h"
#include "toolbox/resource_files.h"
#include "toolbox/toolbox_start.h"
#include "toolbox/win32/system_events.h"
#include <commctrl.h>
#include <memory>
#include <ole2.h>

HINSTANCE gProgramInstance = nullptr;
std::string gProgramCommandLine;

namespace {

bool gQuickTimeReady = false;
std::string gProgramPathOverride;
bool gHasProgramPathOverride = false;

struct HandleCloser {
    void operator()(HANDLE handle) const {
        if (handle != nullptr) CloseHandle(handle);
    }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

std::string ProgramPath() {
    if (gHasProgramPathOverride) return gProgramPathOverride;
    char buffer[MAX_PATH + 1] = {0};
    const DWORD length = GetModuleFileNameA(nullptr, buffer, DWORD(sizeof buffer));
    // A cut path would name some other file.
    if (length == 0 || length >= sizeof buffer) return {};
    return std::string(buffer, length);
}

// The buffer holds the longest length-prefixed text, one length byte and 255 characters, and
// starts zeroed so that it reads as empty if nothing is written to it.
std::string ListText(int16_t index) {
    unsigned char text[256] = {0};
    GetStringListItem(text, kProgramMessagesListID, index);
    return FromPascal(text);
}

// Undoes, in reverse, what the start did so far, whichever way the start ends.
struct StartedParts {
    bool ole = false;
    bool toolbox = false;
    bool wasRunning = false;
    // Any value from 0 up counts as an open file to be closed; -1 stands for none.
    int16_t resourceFile = -1;
    int16_t previousResourceFile = -1;
    HWND frame = nullptr;

    ~StartedParts() {
        // The frame goes first, while the toolbox and the resource file are still there for
        // whatever its window procedure does during DestroyWindow. The global keeps the handle
        // until then, and is cleared only if it still names this window.
        if (frame != nullptr) {
            DestroyWindow(frame);
            if (gFrameWindow == frame) gFrameWindow = nullptr;
        }
        if (resourceFile >= 0) {
            CloseResourceFile(resourceFile);
            SetProgramResourceFile(previousResourceFile);
        }
        if (toolbox) {
            TerminateToolbox();
            gQuickTimeRunning = wasRunning;
        }
        if (ole) OleUninitialize();
    }
};

}  // namespace

// The flag is kept apart from the text because an empty path is an override too: with "",
// ProgramPath answers empty and OpenProgramResourceFile goes straight to the separate data file.
void SetProgramPathForTesting(const char* path) {
    gHasProgramPathOverride = path != nullptr;
    gProgramPathOverride = path != nullptr ? path : "";
}

// LoadStringA cuts a longer string to the 255 characters that fit beside the closing zero, and
// returns 0 for a missing one.
std::string LoadProgramString(UINT id) {
    char buffer[256] = {0};
    const int length = LoadStringA(gProgramInstance, id, buffer, int(sizeof buffer));
    return length > 0 ? std::string(buffer, size_t(length)) : std::string();
}

// The top byte is read as two decimal digits, so 0x06500000 gives 6 and 0x12000000 gives 10 +
// (0x12 - 0x10) = 12. Top bytes 0x0A to 0x0F all give 9, and 0x13 or more gives 13.
int QuickTimeMajorVersion() {
    int32_t value = 0;
    if (GetSystemAttribute(FourCC("qtim"), &value) != noErr) return 0;
    // Compared unsigned, a value with its top bit set counts as very new; signed, it would be
    // negative and fall below the minimum.
    const uint32_t v = uint32_t(value);
    if (v < 0x04038000u) return 0;
    if (v >= 0x13000000u) return 13;
    if (v >= 0x10000000u) return 10 + int((v >> 24) - 0x10u);
    if (v >= 0x09000000u) return 9;
    return int(v >> 24);
}

// A failed query counts as version 0, so it also brings up the alert. With version 5 found, the
// first text gets "6" for its placeholder and the second gets "5".
bool CheckQuickTimeVersion() {
    const int major = QuickTimeMajorVersion();
    if (major >= 6) return true;
    const std::string first = ReplaceFirstPlaceholder(ListText(62), "6");
    const std::string second = ReplaceFirstPlaceholder(ListText(63), std::to_string(major));
    ShowStopAlert(first + " " + second, ListText(64));
    return false;
}

void StartQuickTimeMovies() {
    int32_t value = 0;
    // The query is made here before the version check so that a system without the media layer is
    // left not ready with no alert; only a version that is present but too old shows one. The
    // movie toolbox is started last, once both have passed.
    gQuickTimeReady = GetSystemAttribute(FourCC("qtim"), &value) == noErr && CheckQuickTimeVersion() &&
                      StartMovieToolbox() == noErr;
}

bool IsQuickTimeReady() { return gQuickTimeReady; }

void RegisterFrameworkWindowClasses(HINSTANCE instance) {
    struct ClassRow {
        const char* name;
        UINT style;
        WNDPROC procedure;
        HBRUSH background;
    };
    // The window and dialog classes share one procedure and differ only in background. A null
    // brush means the system erases nothing, which leaves the background to the window procedure;
    // a system colour given as a brush must be its index plus one.
    const ClassRow rows[] = {
        {kFrameClassName, CS_VREDRAW | CS_HREDRAW | CS_OWNDC, MainFrameWindowProc, nullptr},
        {"LWindowClass", CS_OWNDC, LWindowClassProc, nullptr},
        {"LViewClass", CS_OWNDC, LViewClassProc, nullptr},
        {"LDialogClass", CS_OWNDC, LWindowClassProc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)},
    };
    for (const ClassRow& row : rows) {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = row.style;
        windowClass.lpfnWndProc = row.procedure;
        windowClass.hInstance = instance;
        windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(128));
        windowClass.hIconSm = LoadIconA(instance, MAKEINTRESOURCEA(150));
        windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.hbrBackground = row.background;
        windowClass.lpszClassName = row.name;
        RegisterClassExA(&windowClass);   // a failure leaves the start going on
    }
}

// The class must be registered by now. HandOverToRunningInstance finds this window by the same
// class name and title, so a change made only here would cut off second starts.
HWND CreateFrameWindow(HINSTANCE instance) {
    return CreateWindowExA(WS_EX_APPWINDOW, kFrameClassName, kFrameTitle,
                           WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
}

int16_t OpenProgramResourceFile() {
    int16_t reference = -1;
    const std::string programPath = ProgramPath();
    FSSpec spec;
    // The program file may carry the resources itself.
    if (!programPath.empty() && MakeFileSpecFromPath(programPath.c_str(), &spec) == noErr)
        reference = OpenResourceFile(spec, kReadPermission);
    if (reference == -1) {
        std::string name = LoadProgramString(6);
        if (name.empty()) name = "Win32Data.qtr";
        // The name is appended with no separator, so the folder path has to end in one.
        const std::string path = std::string(ApplicationFolderPath) + name;
        if (MakeFileSpecFromPath(path.c_str(), &spec) == noErr) reference = OpenResourceFile(spec, kReadPermission);
    }
    return reference < 0 ? -1 : reference;
}

int StartProgram(HINSTANCE instance, std::string_view commandLine, RunProgramProc runProgram) {
    gWakeupMessage = RegisterWindowMessageA(kWakeupMessageName);
    // GetLastError must be read before any other system call can replace the code CreateMutexA
    // left. The mutex is declared before the started parts and so is released after them: a start
    // made during the shutdown still counts as a second one.
    UniqueHandle mutex(CreateMutexA(nullptr, TRUE, kInstanceMutexName));
    if (GetLastError() == ERROR_ALREADY_EXISTS) return HandOverToRunningInstance(commandLine);

    SetApplicationFolderFromProgramPath(ProgramPath().c_str());
    StartedParts started;
    // SUCCEEDED also accepts S_FALSE, the answer when OLE was already initialized on this thread,
    // and that call too has to be matched by OleUninitialize. A failure does not stop the start.
    started.ole = SUCCEEDED(OleInitialize(nullptr));
    InitCommonControls();
    SaveFPUControlWord();

    // Set before the first step that can fail, since LoadProgramString takes the alert texts from
    // this instance.
    gProgramInstance = instance;
    // VkKeyScanA gives the virtual key in the low byte and the shift state in the high byte, or -1
    // when the keyboard layout has no such character. Holding that key during the start passes 2
    // instead of 0 to the toolbox.
    const SHORT dKey = VkKeyScanA('d');
    const int32_t flags = (dKey != -1 && IsKeyHeldDown(dKey & 0xFF)) ? 2 : 0;
    if (InitializeToolbox(flags) != noErr) {
        ShowStopAlert(LoadProgramString(2), "");
        return 0;
    }
    started.toolbox = true;
    // The old value is saved before it is overwritten, so that the destructor can put it back.
    started.wasRunning = gQuickTimeRunning;
    gQuickTimeRunning = true;
    gProgramCommandLine = std::string(commandLine);

    started.previousResourceFile = ProgramResourceFile();
    started.resourceFile = OpenProgramResourceFile();
    if (started.resourceFile < 0) {
        ShowStopAlert(LoadProgramString(4), "");
        return 0;
    }
    SetProgramResourceFile(started.resourceFile);
    if (!CheckQuickTimeVersion()) return 0;

    RegisterFrameworkWindowClasses(instance);
    started.frame = CreateFrameWindow(instance);
    gFrameWindow = started.frame;
    gServerMessage = RegisterWindowMessageA(kServerMessageName);

    if (runProgram != nullptr) runProgram();
    return 0;
}
