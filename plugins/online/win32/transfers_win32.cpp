#include "plugins/online/transfers.h"

#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "foundation/io/file_replace.h"
#include "plugins/online/update_list.h"

namespace {

constexpr DWORD kPieceMilliseconds = 15000;

HINTERNET Session() {
    static HINTERNET session = [] {
        HINTERNET opened = InternetOpenA("Caelix", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
        if (opened != nullptr) {
            DWORD piece = kPieceMilliseconds;
            for (DWORD option :
                 {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
                InternetSetOptionA(opened, option, &piece, sizeof piece);
        }
        return opened;
    }();
    return session;
}

struct THandle {
    HINTERNET handle;
    ~THandle() {
        if (handle != nullptr) InternetCloseHandle(handle);
    }
};

bool AnsweredSuccess(HINTERNET url) {
    DWORD status = 0, length = sizeof status;
    if (!HttpQueryInfoA(url, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &length, nullptr))
        return GetLastError() == ERROR_INTERNET_INCORRECT_HANDLE_TYPE;
    return status >= 200 && status < 300;
}

// The length the answer announces, or none.
std::optional<uint64_t> AnnouncedLength(HINTERNET url) {
    char text[32] = {0};
    DWORD length = sizeof text - 1;
    if (!HttpQueryInfoA(url, HTTP_QUERY_CONTENT_LENGTH, text, &length, nullptr)) return std::nullopt;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (end == text) return std::nullopt;
    return uint64_t(value);
}

// The bytes in a new file beside the path; its name, or empty.
std::string WriteBeside(const std::string& path, const std::string& bytes) {
    std::string temporary;
    if (caelix_io::MakeUniqueFileNear(path, temporary) != 0) return {};
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    bool ok = out != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (out != nullptr && std::fclose(out) != 0) ok = false;
    if (!ok) {
        DeleteFileA(temporary.c_str());
        return {};
    }
    return temporary;
}

// Splits an FTP address into its parts; false for anything else.
struct TFtpAddress {
    char host[INTERNET_MAX_HOST_NAME_LENGTH + 1] = {};
    char user[INTERNET_MAX_USER_NAME_LENGTH + 1] = {};
    char password[INTERNET_MAX_PASSWORD_LENGTH + 1] = {};
    char path[INTERNET_MAX_PATH_LENGTH + 1] = {};
    INTERNET_PORT port = 0;
};

bool CrackFtpAddress(const std::string& url, TFtpAddress& out) {
    URL_COMPONENTSA parts{};
    parts.dwStructSize = sizeof parts;
    parts.lpszHostName = out.host;
    parts.dwHostNameLength = sizeof out.host;
    parts.lpszUserName = out.user;
    parts.dwUserNameLength = sizeof out.user;
    parts.lpszPassword = out.password;
    parts.dwPasswordLength = sizeof out.password;
    parts.lpszUrlPath = out.path;
    parts.dwUrlPathLength = sizeof out.path;
    if (!InternetCrackUrlA(url.c_str(), 0, ICU_DECODE, &parts)) return false;
    out.port = parts.nPort;
    return parts.nScheme == INTERNET_SCHEME_FTP && out.host[0] != 0 && out.path[0] != 0;
}

}  // namespace

bool IsOnlineSessionOpen() { return Session() != nullptr; }

bool DownloadToMemory(const std::string& url, std::string& bytes, const TTransferPass& pass, uint32_t readSize,
                      uint64_t mostBytes) {
    bytes.clear();
    if (Session() == nullptr) return false;
    THandle request{InternetOpenUrlA(Session(), url.c_str(), nullptr, 0,
                                     INTERNET_FLAG_RELOAD | INTERNET_FLAG_EXISTING_CONNECT |
                                         INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI,
                                     0)};
    if (request.handle == nullptr || !AnsweredSuccess(request.handle)) return false;
    const std::optional<uint64_t> announced = AnnouncedLength(request.handle);
    if (announced && *announced > mostBytes) return false;
    std::string buffer(std::max<uint32_t>(readSize, 1), '\0');
    while (true) {
        if (pass && !pass(bytes.size())) return false;
        DWORD ready = 0, got = 0;
        if (!InternetQueryDataAvailable(request.handle, &ready, 0, 0)) return false;
        // Never more than one byte past the bound: that byte tells the answer is too long.
        const uint64_t left = mostBytes - std::min<uint64_t>(bytes.size(), mostBytes);
        const uint64_t room = left == kAnyLength ? left : left + 1;
        const DWORD want = DWORD(std::min<uint64_t>({std::max<DWORD>(ready, 1), buffer.size(), room}));
        if (!InternetReadFile(request.handle, buffer.data(), want, &got)) return false;
        if (got == 0) return true;
        bytes.append(buffer.data(), got);
        if (bytes.size() > mostBytes) return false;
    }
}

bool DownloadIntoFile(const std::string& url, const std::string& path, const TTransferPass& pass) {
    std::string bytes;
    if (!DownloadToMemory(url, bytes, pass)) return false;
    const std::string temporary = WriteBeside(path, bytes);
    if (temporary.empty()) return false;
    if (caelix_io::ReplaceWithFile(path.c_str(), temporary.c_str()) == 0) return true;
    DeleteFileA(temporary.c_str());
    return false;
}

bool DownloadReplacingFile(const std::string& url, const std::string& path, const TDownloadChecks& checks,
                           const std::string& backupEnding, const TTransferPass& pass) {
    std::string bytes;
    const uint64_t mostBytes = checks.size > 0 ? uint64_t(checks.size) : kAnyLength;
    if (path.empty() || !DownloadToMemory(url, bytes, pass, 100000, mostBytes)) return false;
    if (checks.size > 0 && int64_t(bytes.size()) != checks.size) return false;
    if (!checks.sha256.empty()) {
        std::string wanted = checks.sha256;
        for (char& c : wanted) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (Sha256Hex(bytes) != wanted) return false;
    }
    const std::string temporary = WriteBeside(path, bytes);
    if (temporary.empty()) return false;
    const std::string backup = path + backupEnding;
    bool ok;
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        ok = MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    } else {
        // The earlier backup goes only now that a whole, checked file is at hand.
        DeleteFileA(backup.c_str());
        ok = ReplaceFileA(path.c_str(), temporary.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                          nullptr) != 0;
    }
    if (!ok) DeleteFileA(temporary.c_str());
    return ok;
}

bool FtpUploadFile(const std::string& url, const std::string& localPath, const std::string& password) {
    TFtpAddress address;
    if (Session() == nullptr || localPath.empty() || !CrackFtpAddress(url, address)) return false;
    // A password written into the address is not used: it belongs in the credential store.
    THandle connection{InternetConnectA(Session(), address.host, address.port, address.user[0] ? address.user : nullptr,
                                       address.user[0] ? password.c_str() : nullptr, INTERNET_SERVICE_FTP,
                                       INTERNET_FLAG_PASSIVE, 0)};
    SecureZeroMemory(address.password, sizeof address.password);
    if (connection.handle == nullptr) return false;
    const std::string target = address.path;
    const std::string part = target + ".part";
    if (!FtpPutFileA(connection.handle, localPath.c_str(), part.c_str(), FTP_TRANSFER_TYPE_BINARY, 0)) return false;
    FtpDeleteFileA(connection.handle, target.c_str());   // a missing file is no obstacle
    if (FtpRenameFileA(connection.handle, part.c_str(), target.c_str())) return true;
    FtpDeleteFileA(connection.handle, part.c_str());
    return false;
}

std::optional<double> LastWriteJulianDay(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    const uint64_t ticks = uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32 | data.ftLastWriteTime.dwLowDateTime;
    return 2305813.5 + double(ticks) / 864000000000.0;   // 100 ns since 1601 January 1
}
