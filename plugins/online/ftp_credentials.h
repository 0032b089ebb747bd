#pragma once
// FTP passwords live in the system's credential store, never in addresses, documents or
// preferences. An address with a password in it is stripped of it before it is kept.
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

// The program's uploader: the password comes from the store, asked of the user once
// (through the asker) and stored once the server took an upload with it.
class TStoredPasswordUploader : public TFileUploader {
public:
    explicit TStoredPasswordUploader(TPasswordAsker asker) : mAsker(asker) {}
    bool Upload(const char* url, const FSSpec& file) override;

private:
    TPasswordAsker mAsker;
};
