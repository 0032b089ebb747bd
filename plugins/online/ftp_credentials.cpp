#include "plugins/online/ftp_credentials.h"
#include <algorithm>

#include "foundation/io/file_utilities.h"
#include "plugins/online/transfers.h"

namespace {

bool IsPort(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The user-information part of an address: from after "://" to the "@" before the host.
bool FindUserPart(const std::string& url, size_t& start, size_t& end) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    start = scheme + 3;
    const size_t slash = url.find('/', start);
    end = url.rfind('@', slash == std::string::npos ? std::string::npos : slash);
    if (end != std::string::npos && end >= start && (slash == std::string::npos || end < slash)) return true;
    // A password typed with a '/' in it ("user:pa/ss@host/x"): a colon before that slash
    // that starts no port, and an '@' after it. The host is what follows the last '@' before
    // the next slash.
    const size_t colon = url.find(':', start);
    if (slash == std::string::npos || colon == std::string::npos || colon > slash) return false;
    if (IsPort(url.substr(colon + 1, slash - colon - 1))) return false;
    const size_t at = url.find('@', slash);
    if (at == std::string::npos) return false;
    end = url.rfind('@', url.find('/', at));
    return true;
}

}  // namespace

std::string WithoutPassword(const std::string& url) {
    size_t start = 0, end = 0;
    if (!FindUserPart(url, start, end)) return url;
    const size_t colon = url.find(':', start);
    if (colon == std::string::npos || colon > end) return url;
    return url.substr(0, colon) + url.substr(end);
}

std::string CredentialTarget(const std::string& url) {
    if (url.rfind("ftp://", 0) != 0) return {};
    size_t start = 0, end = 0;
    if (!FindUserPart(url, start, end)) return {};
    const std::string user = url.substr(start, std::min(url.find(':', start), end) - start);
    const size_t slash = url.find('/', end);
    const std::string host = url.substr(end + 1, slash == std::string::npos ? std::string::npos : slash - end - 1);
    if (user.empty() || host.empty()) return {};
    return "Caelix FTP " + user + "@" + host;
}

bool TStoredPasswordUploader::Upload(const char* url, const FSSpec& file) {
    if (url == nullptr) return false;
    const std::string address = WithoutPassword(url);
    const std::string target = CredentialTarget(address);
    if (target.empty()) return false;
    std::string password;
    if (ReadStoredPassword(target, password)) return FtpUploadFile(address, NativePathOfSpec(file), password);
    const auto asked = mAsked.find(target);
    if (asked == mAsked.end()) return false;
    password = asked->second;
    // A mistyped password is not kept: it is asked for again when the output is set again.
    mAsked.erase(asked);
    if (!FtpUploadFile(address, NativePathOfSpec(file), password)) return false;
    StorePassword(target, password);
    return true;
}

void TStoredPasswordUploader::PrepareUpload(const char* url) {
    if (url == nullptr || mAsker == nullptr) return;
    const std::string target = CredentialTarget(WithoutPassword(url));
    if (target.empty() || mDeclined.contains(target) || mAsked.contains(target)) return;
    std::string password;
    if (ReadStoredPassword(target, password)) return;
    if (mAsker(target, password)) mAsked[target] = password;
    else mDeclined.insert(target);
}
