#include <windows.h>

#include <wincred.h>

#include "plugins/online/ftp_credentials.h"

bool ReadStoredPassword(const std::string& target, std::string& password) {
    PCREDENTIALA credential = nullptr;
    if (!CredReadA(target.c_str(), CRED_TYPE_GENERIC, 0, &credential)) return false;
    password.assign(reinterpret_cast<const char*>(credential->CredentialBlob), credential->CredentialBlobSize);
    CredFree(credential);
    return true;
}

bool StorePassword(const std::string& target, const std::string& password) {
    CREDENTIALA credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = const_cast<char*>(target.c_str());
    credential.CredentialBlobSize = DWORD(password.size());
    credential.CredentialBlob = reinterpret_cast<LPBYTE>(const_cast<char*>(password.data()));
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    return CredWriteA(&credential, 0) != 0;
}

void ForgetStoredPassword(const std::string& target) { CredDeleteA(target.c_str(), CRED_TYPE_GENERIC, 0); }
