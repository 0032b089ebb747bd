#include "plugins/online/update_list.h"

#include <cctype>
#include <memory>

#include "foundation/io/memory_streams.h"
#include "foundation/time/calendar.h"
#include "foundation/time/date_stamps.h"
#include "foundation/values/value_list_text.h"
#include "plugins/online/online_string_lists.h"
#include "plugins/online/transfers.h"

namespace {

constexpr int16_t kNameStem = 43, kDateStem = 44, kAddressStem = 45, kSubFolderStem = 52, kFolderStem = 53,
                  kDataFolderWord = 55, kSizeStem = 57, kAlternativeStem = 59, kDigestStem = 60;
constexpr int16_t kTitleSuffix = 6, kExplanationSuffix = 7, kAcceptSuffix = 8, kOtherSuffix = 9;

LStr255 Key(int16_t stem, int index) {
    LStr255 key(kLinkTextsListID, stem);
    key.AppendLong(index);
    return key;
}

bool Get(const TValueList& list, const LString& key, std::string& value) {
    LStr255 found;
    if (!list.GetString(key, found)) return false;
    value = ToStdString(found);
    return true;
}

bool IsHexDigest(const std::string& digest) {
    if (digest.size() != 64) return false;
    for (const char c : digest)
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0) return false;
    return true;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string Refusal(const TValueList& list, int i, const TUpdateFile& file, const TUpdatePolicy& policy) {
    bool allowed = false;
    for (const std::string& name : policy.allowedNames) allowed |= name == file.name;
    if (!allowed) return "not a data file of the program";
    std::string value;
    if (Get(list, Key(kSubFolderStem, i), value) && !value.empty()) return "a sub-folder";
    if (Get(list, Key(kFolderStem, i), value) && value != ToStdString(LStr255(kLinkTextsListID, kDataFolderWord)))
        return "another folder";
    if (Get(list, Key(kAlternativeStem, i), value) && !value.empty()) return "an alternative name";
    if (!IsUpdateAddress(file.address, policy)) return "not an https address";
    if (!IsHexDigest(file.sha256)) return "no digest";
    if (file.size <= 0) return "no size";
    return {};
}

}  // namespace

namespace {

// This machine's loopback address with a port and nothing else before the path: a user
// part ("http://127.0.0.1:80@other.host/") would name another host.
bool IsLoopbackHttp(const std::string& address) {
    const std::string prefix = "http://127.0.0.1:";
    if (!StartsWith(address, prefix.c_str())) return false;
    size_t end = prefix.size();
    while (end < address.size() && address[end] >= '0' && address[end] <= '9') ++end;
    const size_t digits = end - prefix.size();
    return digits >= 1 && digits <= 5 && (end == address.size() || address[end] == '/');
}

}  // namespace

bool IsUpdateAddress(const std::string& address, const TUpdatePolicy& policy) {
    return StartsWith(address, "https://") || (policy.loopbackHttp && IsLoopbackHttp(address));
}

bool FetchUpdateList(const std::string& address, const std::string& productCode, const TUpdatePolicy& policy,
                     TUpdateList& out) {
    out = {};
    std::string text;
    if (!IsUpdateAddress(address, policy) || !DownloadToMemory(address, text, nullptr, 100000, kUpdateListLimit))
        return false;
    return ReadUpdateList(text, productCode, policy, out);
}

bool ReadUpdateList(const std::string& text, const std::string& productCode, const TUpdatePolicy& policy,
                    TUpdateList& out) {
    out = {};
    if (text.size() > kUpdateListLimit) return false;
    LDataStream stream(const_cast<char*>(text.data()), int32_t(text.size()));
    std::unique_ptr<TValueList> list;
    try {
        list = TValueListText::NewFromStream(&stream, false, nullptr, false);
    } catch (...) {
        return false;
    }
    if (!list) return false;

    LStr255 code;
    code.AssignRaw(productCode.data(), productCode.size());
    int32_t version = 0;
    if (!productCode.empty() && list->GetLong(code, version) && version > kProgramVersion) {
        TUpdateOffer offer;
        offer.version = version;
        auto suffixed = [&](int16_t item, std::string& value) {
            LStr255 key(code);
            key.Append(LStr255(kUpdateAlertsListID, item));
            Get(*list, key, value);
        };
        suffixed(kTitleSuffix, offer.title);
        suffixed(kExplanationSuffix, offer.explanation);
        suffixed(kAcceptSuffix, offer.acceptAddress);
        suffixed(kOtherSuffix, offer.otherAddress);
        out.offer = offer;
    }

    for (int i = 1;; ++i) {
        TUpdateFile file;
        if (!Get(*list, Key(kNameStem, i), file.name)) break;
        std::string value;
        if (Get(*list, Key(kDateStem, i), value)) {
            LStr255 stamp;
            stamp.AssignRaw(value.data(), value.size());
            DateTimeRecord date{};
            ParseDateText(stamp, &date);
            if (date.year != 0) file.date = DateToJulianDay(date);
        }
        Get(*list, Key(kAddressStem, i), file.address);
        int32_t size = -1;
        if (list->GetLong(Key(kSizeStem, i), size)) file.size = size;
        Get(*list, Key(kDigestStem, i), file.sha256);
        file.refusal = Refusal(*list, i, file, policy);
        out.files.push_back(file);
    }
    return true;
}

bool NeedsRefresh(double localDay, double serverDay) { return localDay + 1.0 < serverDay; }

TRefreshResult RefreshDataFiles(const TUpdateList& list, const std::string& dataFolder,
                                const std::string& backupEnding) {
    TRefreshResult result;
    for (const TUpdateFile& file : list.files) {
        if (!file.refusal.empty()) return result;
        const std::string path = dataFolder + file.name;
        if (const std::optional<double> local = LastWriteJulianDay(path)) {
            if (!file.date) return result;   // the list is not complete
            if (!NeedsRefresh(*local, *file.date)) continue;
        }
        TDownloadChecks checks;
        checks.size = file.size;
        checks.sha256 = file.sha256;
        if (!DownloadReplacingFile(file.address, path, checks, backupEnding)) return result;
        ++result.refreshed;
    }
    result.complete = true;
    return result;
}
