#include "framework/app/single_instance.h"
#include "framework/app/application.h"
#include "framework/app/main_loop_work.h"
#include "framework/app/startup_alert.h"
#include "foundation/os/file_types.h"
#include "toolbox/file_spec.h"
#include "toolbox/resource_files.h"
#include <cctype>
#include <vector>

namespace {

struct Token {
    std::string_view text;
    bool quoted = false;
    size_t start = 0;   // of the token in the line, quotes excluded
    size_t end = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::vector<Token> SplitTokens(std::string_view line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) break;
        Token token;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            token.quoted = true;
            token.start = i + 1;
            token.end = close == std::string_view::npos ? line.size() : close;
            i = close == std::string_view::npos ? line.size() : close + 1;
        } else {
            token.start = i;
            while (i < line.size() && !IsBlank(line[i])) ++i;
            token.end = i;
        }
        token.text = line.substr(token.start, token.end - token.start);
        tokens.push_back(token);
    }
    return tokens;
}

bool IsPrintOption(const Token& token) {
    return !token.quoted && token.text.size() == 2 && token.text[0] == '/' &&
           std::tolower(static_cast<unsigned char>(token.text[1])) == 'p';
}

// The string list of the program's start and hand-over messages.
constexpr int16_t kProgramMessages = 10030;
constexpr int16_t kCannotOpenHandedOverFile = 65;
constexpr int16_t kVersionCaption = 64;

void ReportUnusablePath(const std::string& path) {
    unsigned char text[256] = {0};
    unsigned char caption[256] = {0};
    GetStringListItem(text, kProgramMessages, kCannotOpenHandedOverFile);
    GetStringListItem(caption, kProgramMessages, kVersionCaption);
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

ProgramArguments ParseProgramCommandLine(std::string_view commandLine) {
    ProgramArguments arguments;
    const std::vector<Token> tokens = SplitTokens(commandLine);
    for (const Token& token : tokens)
        if (IsPrintOption(token)) arguments.print = true;
    for (const Token& token : tokens) {
        if (token.quoted && !token.text.empty()) {
            arguments.path = std::string(token.text);
            return arguments;
        }
    }
    // No quotes: the first run of plain words is the path, blanks inside it kept.
    size_t first = tokens.size();
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!IsPrintOption(tokens[i]) && !tokens[i].quoted) {
            first = i;
            break;
        }
    }
    if (first == tokens.size()) return arguments;
    size_t last = first;
    while (last + 1 < tokens.size() && !IsPrintOption(tokens[last + 1]) && !tokens[last + 1].quoted) ++last;
    arguments.path = std::string(commandLine.substr(tokens[first].start, tokens[last].end - tokens[first].start));
    return arguments;
}

bool IsAbsoluteWindowsPath(std::string_view path) {
    const bool drive = path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
                       (path[2] == '\\' || path[2] == '/');
    const bool share = path.size() >= 3 && path[0] == '\\' && path[1] == '\\' && path[2] != '\\';
    return drive || share;
}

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
    HWND frame = FindWindowA(kFrameClassName, kFrameTitle);
    if (frame == nullptr) return 1;
    const UINT wakeup = RegisterWindowMessageA(kWakeupMessageName);
    const std::string line = HandOverCommandLine(commandLine);
    if (line.empty()) {
        PostMessageA(frame, wakeup, 0, 0);
        return 1;
    }
    if (line.size() > kMaxHandOverBytes) return 1;
    COPYDATASTRUCT data{};
    data.dwData = kHandOverTag;
    data.cbData = DWORD(line.size());
    data.lpData = const_cast<char*>(line.data());
    // A running instance that hangs must not hang this one.
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(frame, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG | SMTO_BLOCK,
                        10000, &answer);
    return 1;
}

void ReceiveWakeupArguments(HWND frame, WPARAM parameter) {
    if (!ApplicationRuns() || parameter != 0) return;
    SetFocus(frame);
    gApplication->HandleCommand(cmd_New, nullptr);
}

bool ReceiveHandedOverCommandLine(HWND frame, const COPYDATASTRUCT* data) {
    if (data == nullptr || data->dwData != kHandOverTag || data->cbData > kMaxHandOverBytes) return false;
    if (data->cbData > 0 && data->lpData == nullptr) return false;
    if (!ApplicationRuns()) return false;
    // The data lives only during this call: copy it before anything else runs.
    const std::string line(static_cast<const char*>(data->lpData), data->cbData);
    SetFocus(frame);
    // The second start waits for this answer: the file is opened from the main loop, where
    // what it asks or tells does not keep the sender waiting.
    PostMainLoopWork([arguments = ParseProgramCommandLine(line)] {
        if (!ApplicationRuns()) return;
        if (arguments.path.empty()) gApplication->HandleCommand(cmd_New, nullptr);
        else OpenHandedOverArguments(arguments);
    });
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
