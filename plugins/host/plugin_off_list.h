#pragma once
// The plug-in modules the program turned off after one of them failed (a fault or an
// exception caught at a call), kept in the user's folder so that the next start does not
// load them again. A module is known by its file name and by its file's size and time: a
// new version of the file is loaded again without asking.
#include <cstdint>
#include <string>
#include <vector>

struct TModuleIdentity {
    uint64_t size = 0;
    uint64_t writeTime = 0;
    bool operator==(const TModuleIdentity&) const = default;
};

// The identity of the file at path; all zero when it cannot be read.
TModuleIdentity ModuleIdentityOf(const std::wstring& path);

class TPluginOffList {
public:
    // Reads the list file at path (a missing file is an empty list).
    explicit TPluginOffList(std::wstring path);

    enum class TState { kOn, kOff, kChanged };
    // kChanged: listed under an older file, which the list forgets.
    TState StateOf(const std::wstring& name, const TModuleIdentity& identity);
    void TurnOff(const std::wstring& name, const TModuleIdentity& identity);
    void TurnOn(const std::wstring& name);
    bool IsEmpty() const { return mEntries.empty(); }

private:
    struct Entry {
        std::wstring name;
        TModuleIdentity identity;
    };
    void Save() const;

    std::wstring mPath;
    std::vector<Entry> mEntries;
};

// The list file in the user's folder, or empty when the folder is unknown.
std::wstring DefaultPluginOffListPath();
