// Loading the modules of the plug-ins folder: only files named as plug-ins, at most 50
// numbers, each module's own folder searched for what it needs (never the current folder),
// and a module built for another machine named and left alone.
#include "plugins/host/plugin_manager.h"

#include "foundation/core/lstring.h"
#include "foundation/io/program_folders.h"
#include "foundation/io/find_data_file.h"
#include "framework/windows/alert.h"
#include "plugins/bridge/module_image.h"
#include <algorithm>
#include <cwctype>
#include <fstream>
#include <vector>

namespace {
constexpr int16_t kFolderNamesID = 5001;
constexpr int16_t kPluginFolderItem = 4;
constexpr int16_t kMessagesID = 10030;
constexpr int16_t kRenamedItem = 53, kRenamedMoreItem = 54, kNotLoadedItem = 55;
constexpr int16_t kRefusedItem = 57, kOtherMachineItem = 59;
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

TModuleMachine MachineOf(const std::wstring& path) {
    std::vector<uint8_t> head(4096);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return TModuleMachine::kUnreadable;
    DWORD read = 0;
    ReadFile(file, head.data(), DWORD(head.size()), &read, nullptr);
    CloseHandle(file);
    head.resize(read);
    return ReadModuleMachine(head);
}

LStr255 Narrow(const std::wstring& text) {
    std::string bytes(text.size(), '?');
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] < 0x80) bytes[i] = char(text[i]);
    LStr255 out;
    out.AssignRaw(bytes.data(), std::min<size_t>(bytes.size(), 255));
    return out;
}

// An alert whose message (an item with "@1") names the module.
void AlertNaming(int16_t item, const std::wstring& name) {
    LStr255 message(kMessagesID, item);
    const LStr255 named = Narrow(name);
    if (const uint8_t at = message.FindBytes("@1", 2, 1)) message.ReplaceRange(at, 2, named.TextPtr(), named.Length());
    ShowAlertDialog(0, kMessagesID, message, LStr255(), kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}
}  // namespace

std::wstring DefaultPluginFolder() {
    std::string path;
    if (!ResolveNamedFolder(kProgramFolderKind, kFolderNamesID, kPluginFolderItem, false, path)) return {};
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

void UPlugins::LoadModule(const std::wstring& folder, const std::wstring& name) {
    const std::wstring path = folder + name;
    bool warned = false;
    if (ProgramIsRenamed()) {
        ShowAlertDialog(0, kMessagesID, LStr255(kMessagesID, kRenamedItem), LStr255(kMessagesID, kRenamedMoreItem),
                        kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
        warned = true;
    }
    if (MachineOf(path) == TModuleMachine::kI386) {
        AlertNaming(kOtherMachineItem, name);
        return;
    }
    HMODULE module =
        LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) {
        if (!warned) AlertNaming(kNotLoadedItem, name);
        return;
    }
    AddPlugin(std::make_unique<TExternalPlugin>(module, path), name);
}

bool UPlugins::AddPlugin(std::unique_ptr<TPlugin> plugin, const std::wstring& name) {
    const int16_t number = mNextNumber++;
    try {
        plugin->Open(number);
    } catch (...) {
        // Refused (its own answer, a second telescope, or any failure while opening): what
        // Open made is undone and the plug-in told to unload before its module goes.
        plugin->UndoOpen();
        plugin.reset();
        AlertNaming(kRefusedItem, name);
        return false;
    }
    mPlugins.push_back(std::move(plugin));
    return true;
}
