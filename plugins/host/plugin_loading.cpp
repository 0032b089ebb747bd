// Loading the modules of the plug-ins folder: only files named as plug-ins, at most 50
// numbers, each module's own folder searched for what it needs (never the current folder),
// and a module built for another machine named and left alone.
#include "plugins/host/plugin_manager.h"

#include "foundation/core/lstring.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/program_folders.h"
#include "foundation/io/find_data_file.h"
#include "framework/framework_string_lists.h"
#include "framework/windows/alert.h"
#include "plugins/bridge/module_image.h"
#include "plugins/host/plugin_guard.h"
#include "plugins/host/plugin_load_failure.h"
#include "plugins/host/plugin_off_list.h"
#include <algorithm>
#include <cwctype>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <vector>

namespace {
constexpr int16_t kPluginFolderItem = 4;
constexpr int16_t kRenamedItem = 53, kRenamedMoreItem = 54, kNotLoadedItem = 55;
constexpr int16_t kRefusedItem = 57, kOtherMachineItem = 59;
constexpr int16_t kFailedItem = 90, kFailedMoreItem = 91, kTurnedOffItem = 92, kTurnedOffMoreItem = 93;
constexpr int16_t kKeepOffButton = 94, kTurnOnButton = 95, kVersionItem = 96, kVersionMoreItem = 97;
constexpr int16_t kMissingModuleItem = 98, kNoEntryItem = 99;
constexpr int16_t kLastModuleNumber = 50;

std::wstring Upper(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return wchar_t(std::towupper(c)); });
    return text;
}

bool EndsWith(const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsPluginName(const std::wstring& name) {
    const std::wstring upper = Upper(name);
    return EndsWith(upper, L".PLUG") || EndsWith(upper, L"PLUG-IN");
}

// The running program is expected under its own name, which the modules import from.
bool ProgramIsRenamed() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= 250) return false;
    return Upper(path).find(L"CAELIX.EXE") == std::wstring::npos;
}

// The file's first bytes (at most limit).
std::vector<uint8_t> ReadHead(const std::wstring& path, DWORD limit) {
    std::vector<uint8_t> head(limit);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    DWORD read = 0;
    ReadFile(file, head.data(), DWORD(head.size()), &read, nullptr);
    CloseHandle(file);
    head.resize(read);
    return head;
}

TModuleMachine MachineOf(const std::wstring& path) { return ReadModuleMachine(ReadHead(path, 4096)); }

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The first module the file imports that is neither loaded, beside it, nor in the system
// folder; empty when all are found.
std::wstring MissingImport(const std::wstring& folder, const std::wstring& path) {
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    for (const std::string& import : ReadModuleImports(ReadHead(path, 16u << 20))) {
        const std::wstring name(import.begin(), import.end());
        if (GetModuleHandleW(name.c_str()) != nullptr || Exists(folder + name) ||
            Exists(std::wstring(system) + L"\\" + name))
            continue;
        return name;
    }
    return {};
}

// The path to load: the loader adds ".dll" to a name without a dot, unless it ends in one.
std::wstring LoadablePath(const std::wstring& path, const std::wstring& name) {
    return name.find(L'.') == std::wstring::npos ? path + L"." : path;
}

LStr255 Narrow(const std::wstring& text) {
    std::string bytes(text.size(), '?');
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] < 0x80) bytes[i] = char(text[i]);
    LStr255 out;
    out.AssignRaw(bytes.data(), std::min<size_t>(bytes.size(), 255));
    return out;
}

// A text of the messages list with "@1", "@2" ... replaced by the given words. A word too
// long for the text to keep its end (a long file name) is cut in its middle, with room left
// for the program's name that the alert puts in.
LStr255 Filled(int16_t item, std::initializer_list<LStr255> words) {
    constexpr size_t kRoomForProgramName = 16;
    LStr255 text(kProgramMessagesListID, item);
    char mark[3] = {'@', '1', 0};
    for (const LStr255& word : words) {
        if (const uint8_t at = text.FindBytes(mark, 2, 1)) {
            const size_t used = size_t(text.Length()) - 2;
            const size_t room = used + kRoomForProgramName < 255 ? 255 - kRoomForProgramName - used : 0;
            std::string shown(reinterpret_cast<const char*>(word.TextPtr()), word.Length());
            if (shown.size() > room && room > 5) {
                const size_t keep = room - 3;
                shown = shown.substr(0, keep - keep / 2) + "..." + shown.substr(shown.size() - keep / 2);
            }
            text.ReplaceRange(at, 2, shown.data(), uint8_t(std::min<size_t>(shown.size(), 255)));
        }
        ++mark[1];
    }
    return text;
}

LStr255 Number(int32_t value) {
    LStr255 text;
    text.AppendLong(value);
    return text;
}

LStr255 Hex(uint32_t value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08X", unsigned(value));
    return LStr255(digits);
}

// An alert whose message (an item with "@1") names the module.
void AlertNaming(int16_t item, const std::wstring& name) {
    ShowAlertDialog(0, kProgramMessagesListID, Filled(item, {Narrow(name)}), LStr255(), kAlertKeepTitle,
                    kAlertHideButton, kAlertHideButton);
}

std::wstring FileNameOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::wstring DefaultPluginFolder() {
    std::string path;
    if (!ResolveNamedFolder(kProgramFolderKind, kFolderNamesListID, kPluginFolderItem, false, path)) return {};
    return std::wstring(path.begin(), path.end());
}

void UPlugins::LoadExternalPlugins(const std::wstring& folder) {
    if (folder.empty()) return;
    std::wstring base = folder;
    if (base.back() != L'\\' && base.back() != L'/') base += L'\\';
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW((base + L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !IsPluginName(entry.cFileName)) continue;
        LoadModule(base, entry.cFileName);
    } while (mNextNumber <= kLastModuleNumber && FindNextFileW(search, &entry));
    FindClose(search);
}

// A module turned off after a failure is loaded only when the user turns it on again, or when
// its file changed.
bool UPlugins::MayLoad(const std::wstring& path, const std::wstring& name) {
    if (mOffList == nullptr) return true;
    if (mOffList->StateOf(name, ModuleIdentityOf(path)) != TPluginOffList::TState::kOff) return true;
    const uint32_t answer = ShowAlertDialog(0, kProgramMessagesListID, Filled(kTurnedOffItem, {Narrow(name)}),
                                            Filled(kTurnedOffMoreItem, {}), kKeepOffButton, kTurnOnButton,
                                            kAlertHideButton);
    if (answer != kAlertAnswerCancel) return false;
    mOffList->TurnOn(name);
    return true;
}

void UPlugins::PluginFailed(TExternalPlugin& plugin) {
    const std::wstring name = FileNameOf(plugin.GetPath());
    for (size_t i = 0; i < mPlugins.size(); ++i)
        if (mPlugins[i].get() == &plugin) mHooks.DropHooksOf(int32_t(i));
    if (mOffList != nullptr) mOffList->TurnOff(name, ModuleIdentityOf(plugin.GetPath()));
    mFailures.push_back({name, plugin.GetFailedSelector(), LastPluginFaultCode()});
    mFailureReporter.JoinIdlers();
}

// Told from the main loop, never inside the drawing or the call that failed.
void UPlugins::ReportFailures() {
    mFailureReporter.LeaveIdlers();
    const std::vector<TFailure> failures = std::move(mFailures);
    mFailures.clear();
    for (const TFailure& failure : failures) {
        const LStr255 what = failure.code != 0 ? Hex(failure.code) : LStr255("exception");
        ShowAlertDialog(0, kProgramMessagesListID, Filled(kFailedItem, {Narrow(failure.name)}),
                        Filled(kFailedMoreItem, {Number(failure.selector), what}), kAlertKeepTitle, kAlertHideButton,
                        kAlertHideButton);
    }
}

void UPlugins::TFailureReporter::Tick(ToolboxEventRecord*) {
    if (UPlugins* manager = UPlugins::Get()) manager->ReportFailures();
}

void UPlugins::LoadModule(const std::wstring& folder, const std::wstring& name) {
    const std::wstring path = folder + name;
    if (!MayLoad(path, name)) return;
    bool warned = false;
    if (ProgramIsRenamed()) {
        ShowAlertDialog(0, kProgramMessagesListID, LStr255(kProgramMessagesListID, kRenamedItem),
                        LStr255(kProgramMessagesListID, kRenamedMoreItem), kAlertKeepTitle, kAlertHideButton,
                        kAlertHideButton);
        warned = true;
    }
    if (MachineOf(path) == TModuleMachine::kI386) {
        AlertNaming(kOtherMachineItem, name);
        return;
    }
    HMODULE module = LoadLibraryExW(LoadablePath(path, name).c_str(), nullptr,
                                    LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) {
        const DWORD error = GetLastError();
        const std::wstring missing = error == ERROR_MOD_NOT_FOUND ? MissingImport(folder, path) : std::wstring();
        if (!missing.empty())
            ShowAlertDialog(0, kProgramMessagesListID, Filled(kMissingModuleItem, {Narrow(name), Narrow(missing)}),
                            LStr255(), kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
        else if (!warned)
            ShowAlertDialog(0, kProgramMessagesListID, Filled(kNotLoadedItem, {Narrow(name)}),
                            ModuleLoadFailureReason(error), kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
        return;
    }
    auto plugin = std::make_unique<TExternalPlugin>(module, path);
    // Kept, as it may still be meant to be there; but it can do nothing, and the user is told.
    if (!plugin->HasEntryPoint()) AlertNaming(kNoEntryItem, name);
    AddPlugin(std::move(plugin), name);
}

bool UPlugins::AddPlugin(std::unique_ptr<TPlugin> plugin, const std::wstring& name) {
    const int16_t number = mNextNumber++;
    int32_t error = 0;
    try {
        plugin->Open(number);
    } catch (const LException& e) {
        error = e.GetErrorCode() != 0 ? e.GetErrorCode() : -1;
    } catch (...) {
        error = -1;
    }
    if (error != 0) {
        // Refused (its own answer, its version, a second telescope, or any failure while
        // opening): what Open made is undone and the plug-in told to unload before its
        // module goes. A failed one was named when it failed.
        const bool failed = plugin->HasFailed();
        const int32_t version = plugin->GetInterfaceVersion();
        plugin->UndoOpen();
        plugin.reset();
        if (error == kUnknownInterfaceVersionError)
            ShowAlertDialog(0, kProgramMessagesListID, Filled(kVersionItem, {Narrow(name), Number(version)}),
                            Filled(kVersionMoreItem, {Number(CX_PLUGIN_INTERFACE_VERSION)}), kAlertKeepTitle,
                            kAlertHideButton, kAlertHideButton);
        else if (!failed)
            AlertNaming(kRefusedItem, name);
        return false;
    }
    mPlugins.push_back(std::move(plugin));
    return true;
}
