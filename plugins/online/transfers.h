#pragma once
// Transfers in the foreground, on the user-interface thread: into memory, into a file that
// is replaced only once the whole answer arrived, the replacing download of a data file
// with its checks and backup, and the FTP upload. A transfer that fails for any reason
// answers false and leaves every file as it was.
#include <cstdint>
#include <functional>
#include <string>

// Called between reads with the bytes so far; false cancels the transfer.
using TTransferPass = std::function<bool(uint64_t total)>;

struct TDownloadChecks {
    int64_t size = -1;        // > 0: the exact length required
    std::string sha256;       // hex; empty: none required
};

// No bound on an answer's length.
inline constexpr uint64_t kAnyLength = UINT64_MAX;

// The whole answer of a successful (2xx) request; reads of at most readSize bytes. An
// answer that announces or brings more than mostBytes ends the transfer there, failed.
bool DownloadToMemory(const std::string& url, std::string& bytes, const TTransferPass& pass = nullptr,
                      uint32_t readSize = 100000, uint64_t mostBytes = kAnyLength);
// The answer put in the file's place in one step, through a temporary file beside it.
bool DownloadIntoFile(const std::string& url, const std::string& path, const TTransferPass& pass = nullptr);
// As DownloadIntoFile, after the checks (a transfer that passes the required size ends
// there); the file it replaces stays beside it under its name with the backup ending (an
// older backup goes).
bool DownloadReplacingFile(const std::string& url, const std::string& path, const TDownloadChecks& checks,
                           const std::string& backupEnding, const TTransferPass& pass = nullptr);
// Puts the local file on the server at the address's path: first under "<name>.part",
// renamed over the name once whole. The address carries the user, never the password.
bool FtpUploadFile(const std::string& url, const std::string& localPath, const std::string& password);

// Whether the system is reachable for transfers.
bool IsOnlineSessionOpen();

// The SHA-256 digest of the bytes, in lower-case hex.
std::string Sha256Hex(const std::string& bytes);
