/*
 * Keeps a small text list of plug-in modules that are not to be loaded, one entry per module name.
 * The constructor reads the list into memory, StateOf compares a module's present file with its
 * entry, and TurnOff and TurnOn edit the entries. Each edit that changes something rewrites the
 * file at once through Save, so disk and memory stay in step. With an empty path the list works in
 * memory only.
 */
#include "plugins/host/plugin_off_list.h"

#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include <algorithm>
#include <cwctype>
#include <fstream>
#include <sstream>
#include <windows.h>

namespace {
constexpr char kListName[] = "Plug-ins Turned Off.txt";

// Compares one UTF-16 unit at a time without regard to case, so "Stars.dll" and "STARS.DLL" are
// the same module.
bool SameName(const std::wstring& a, const std::wstring& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return std::towupper(x) == std::towupper(y); });
}

// The first call only measures, the second fills the buffer. The length is passed explicitly, so
// no terminating null is counted or written, and a result of 0 gives an empty string.
std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(std::max(size, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::wstring Wide(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(size_t(std::max(size, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size);
    return out;
}
}  // namespace

TModuleIdentity ModuleIdentityOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return {};
    TModuleIdentity identity;
    // Windows splits both values into 32-bit halves. The cast must come before the shift: high 1
    // and low 5 give 4294967301.
    identity.size = (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    identity.writeTime = (uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    return identity;
}

// One module a line: its name, its size and its write time, separated by tabs.
TPluginOffList::TPluginOffList(std::wstring path) : mPath(std::move(path)) {
    if (mPath.empty()) return;
    std::ifstream in(mPath.c_str(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find('\t');
        const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        // Skips a line with fewer than two tabs or with nothing before the first one; the
        // remaining lines are still read.
        if (second == std::string::npos || first == 0) continue;
        Entry entry;
        entry.name = Wide(line.substr(0, first));
        // Extraction skips the tab between the numbers as white space. An entry is added only when
        // both numbers parse.
        std::istringstream numbers(line.substr(first + 1));
        if (!(numbers >> entry.identity.size >> entry.identity.writeTime)) continue;
        mEntries.push_back(std::move(entry));
    }
}

TPluginOffList::TState TPluginOffList::StateOf(const std::wstring& name, const TModuleIdentity& identity) {
    const auto found =
        std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& entry) { return SameName(entry.name, name); });
    if (found == mEntries.end()) return TState::kOn;
    // Any difference in size or time counts as changed. The entry is then erased, so kChanged is
    // answered once and the next question gets kOn.
    if (found->identity == identity) return TState::kOff;
    mEntries.erase(found);
    Save();
    return TState::kChanged;
}

void TPluginOffList::TurnOff(const std::wstring& name, const TModuleIdentity& identity) {
    // Removing the old entry first keeps one entry per name, whatever its case.
    TurnOn(name);
    mEntries.push_back({name, identity});
    Save();
}

void TPluginOffList::TurnOn(const std::wstring& name) {
    const auto end = std::remove_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return SameName(e.name, name); });
    if (end == mEntries.end()) return;
    mEntries.erase(end, mEntries.end());
    Save();
}

void TPluginOffList::Save() const {
    if (mPath.empty()) return;
    // An empty list is stored as no file at all, which the constructor reads back as empty.
    if (mEntries.empty()) {
        DeleteFileW(mPath.c_str());
        return;
    }
    std::ofstream out(mPath.c_str(), std::ios::binary | std::ios::trunc);
    for (const Entry& entry : mEntries)
        out << Utf8(entry.name) << '\t' << entry.identity.size << '\t' << entry.identity.writeTime << "\r\n";
}

std::wstring DefaultPluginOffListPath() {
    std::string folder;
    int16_t status = 0;
    GetFolderLocation(kPreferencesFolderKind, folder, status);
    if (status != 0 || folder.empty()) return {};
    // No separator is added here, so the folder must already end with one.
    return Wide(folder + kListName);
}
