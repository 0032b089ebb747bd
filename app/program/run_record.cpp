/*
 * Keeps a small record of the program's runs under one registry key of the current user: whether
 * the last run ended properly, which edition it was and whether this is the first run. Each access
 * opens the key, reads or writes one value and closes it again. MarkRunUnended overwrites the
 * previous run's mark and edition, so both have to be read before it is called.
 */
#include "app/program/run_record.h"

#include <string>
#include <windows.h>

namespace {

constexpr char kRunRecordKey[] = "Software\\Classes\\cxffile1";
constexpr char kShutdownValue[] = "ShutdownProperly";
constexpr char kFirstRunValue[] = "FirstRun";
constexpr char kRunEditionValue[] = "RunEdition";

std::string& KeyPath() {
    static std::string path = kRunRecordKey;
    return path;
}

// Creates the key when it is missing, so even a read can make it. The caller closes the handle;
// null means failure.
HKEY OpenRecord() {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, KeyPath().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

// True unless the value is a DWORD other than 1.
bool ReadFlag(const char* name) {
    HKEY key = OpenRecord();
    if (key == nullptr) return true;
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    const LONG result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    // A missing or unreadable value counts as true, so a fresh machine appears properly shut down
    // and on its first run. A stored 0 or 2 gives false.
    if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return true;
    return value == 1;
}

void WriteFlag(const char* name, bool flag) {
    HKEY key = OpenRecord();
    if (key == nullptr) return;
    const DWORD value = flag ? 1 : 0;
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

}  // namespace

bool DidShutDownProperly() { return ReadFlag(kShutdownValue); }
void SetShutDownProperly(bool properly) { WriteFlag(kShutdownValue, properly); }

// The edition goes first: the unclean mark never stands beside an earlier run's edition.
void MarkRunUnended(char editionLetter) {
    if (HKEY key = OpenRecord()) {
        const char text[2] = {editionLetter, 0};
        // The size of 2 includes the closing zero, which a REG_SZ value should carry.
        RegSetValueExA(key, kRunEditionValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
        RegCloseKey(key);
    }
    SetShutDownProperly(false);
}

char RecordedRunEdition() {
    HKEY key = OpenRecord();
    if (key == nullptr) return 0;
    DWORD type = 0;
    // Room for one letter and its zero. A longer text does not fit, the query fails and the result
    // is 0.
    char text[2] = {0, 0};
    DWORD size = sizeof text;
    const LONG result = RegQueryValueExA(key, kRunEditionValue, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ || size == 0) return 0;
    return text[0];
}

// Reading uses the flag up: a second call returns false once the write has succeeded.
bool IsFirstRun() {
    const bool first = ReadFlag(kFirstRunValue);
    WriteFlag(kFirstRunValue, false);
    return first;
}

void SetFirstRunFlag(bool firstRun) { WriteFlag(kFirstRunValue, firstRun); }

// Null brings back the usual key.
void SetRunRecordKeyForTesting(const char* subKey) { KeyPath() = subKey != nullptr ? subKey : kRunRecordKey; }
