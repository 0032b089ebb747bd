#pragma once
// The update list: the newest program version and the data files to refresh. The list
// comes from outside, so what it may name is narrow: only the data files of the program's
// own allow-list, in the data folder, from https addresses, each with its size and SHA-256
// digest. An entry that asks for anything else is refused, and so is a list over 1 MB.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr size_t kUpdateListLimit = 1024 * 1024;
constexpr int32_t kProgramVersion = 405;

struct TUpdateOffer {
    int32_t version = 0;
    std::string title, explanation;        // empty: the program's own texts
    std::string acceptAddress, otherAddress;
};

struct TUpdateFile {
    std::string name;
    std::optional<double> date;            // Julian day of the server's version
    std::string address;
    int64_t size = -1;
    std::string sha256;
    std::string refusal;                   // why the entry may not be used; empty when it may
};

struct TUpdateList {
    std::optional<TUpdateOffer> offer;     // only a version newer than the program's
    std::vector<TUpdateFile> files;        // up to the first entry without a name
};

// What the list may name: the allowed file names, and whether plain http to 127.0.0.1 is
// taken too (a test setting).
struct TUpdatePolicy {
    std::vector<std::string> allowedNames;
    bool loopbackHttp = false;
};

// Whether the list, or a file it names, may come from the address: https, or under the
// policy plain http to 127.0.0.1. The list supplies the digests of its files, so it needs
// the same secure address as they do.
bool IsUpdateAddress(const std::string& address, const TUpdatePolicy& policy);

// Fetches the list from its address and reads it: false for an address that may not serve
// it, a failed transfer, an answer past the list's limit (the transfer ends there) or a
// text that is not a list.
bool FetchUpdateList(const std::string& address, const std::string& productCode, const TUpdatePolicy& policy,
                     TUpdateList& out);

// Reads the list's text; false when it is too long or not a list. productCode keys the
// version entries.
bool ReadUpdateList(const std::string& text, const std::string& productCode, const TUpdatePolicy& policy,
                    TUpdateList& out);

// Whether a local file last written at the given day (universal Julian day) needs the
// server's version of the given day: older by more than one day.
bool NeedsRefresh(double localDay, double serverDay);

// Refreshes the listed files in the data folder one by one, each with the replacing
// download; the first refused or failed entry ends the run (files refreshed before it
// stay). A missing local file is fetched even without a date.
struct TRefreshResult {
    int refreshed = 0;
    bool complete = false;   // the end of the list was reached
};
TRefreshResult RefreshDataFiles(const TUpdateList& list, const std::string& dataFolder, const std::string& backupEnding);

// The file's last write as a universal Julian day; none when it does not exist.
std::optional<double> LastWriteJulianDay(const std::string& path);
