#include "plugins/online/transfers.h"

// The host builds transfer nothing.
bool IsOnlineSessionOpen() { return false; }
bool DownloadToMemory(const std::string&, std::string&, const TTransferPass&, uint32_t, uint64_t) { return false; }
bool DownloadIntoFile(const std::string&, const std::string&, const TTransferPass&) { return false; }
bool DownloadReplacingFile(const std::string&, const std::string&, const TDownloadChecks&, const std::string&,
                           const TTransferPass&) {
    return false;
}
bool FtpUploadFile(const std::string&, const std::string&, const std::string&) { return false; }

#include <sys/stat.h>

#include "plugins/online/update_list.h"

std::optional<double> LastWriteJulianDay(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return std::nullopt;
    return 2440587.5 + double(info.st_mtime) / 86400.0;
}

#include "plugins/online/ftp_credentials.h"

// No store on the host builds: nothing is kept.
bool ReadStoredPassword(const std::string&, std::string&) { return false; }
bool StorePassword(const std::string&, const std::string&) { return false; }
void ForgetStoredPassword(const std::string&) {}
bool AskFtpPassword(const std::string&, std::string&) { return false; }
