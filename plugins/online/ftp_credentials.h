#pragma once
// FTP passwords live in the system's credential store, never in addresses, documents or
// preferences. An address with a password in it is stripped of it before it is kept.
#include <map>
#include <set>
#include <string>

#include "plugins/online/netscape.h"

// The address without its password ("ftp://user:secret@host/x" gives "ftp://user@host/x").
std::string WithoutPassword(const std::string& url);
// The user and host of an FTP address, as the store keys them; empty when it is none.
std::string CredentialTarget(const std::string& url);

bool ReadStoredPassword(const std::string& target, std::string& password);
bool StorePassword(const std::string& target, const std::string& password);
void ForgetStoredPassword(const std::string& target);

// Asks the user for the password of the target; false when the user declined.
using TPasswordAsker = bool (*)(const std::string& target, std::string& password);
// The program's asker: a modal question with a hidden-text field.
bool AskFtpPassword(const std::string& target, std::string& password);

// The program's uploader: the password comes from the store, or is asked of the user once
// when the output is set up (through the asker), kept in memory and stored once the server
// took an upload with it. A declined question is not asked again in this run; uploads
// without a password send nothing.
class TStoredPasswordUploader : public TFileUploader {
public:
    explicit TStoredPasswordUploader(TPasswordAsker asker) : mAsker(asker) {}
    bool Upload(const char* url, const FSSpec& file) override;
    void PrepareUpload(const char* url) override;

private:
    TPasswordAsker mAsker;
    std::map<std::string, std::string> mAsked;   // by target, until the server takes one
    std::set<std::string> mDeclined;
};
