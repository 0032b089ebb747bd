#pragma once
// What the rest of the program needs of the online services before they exist: the
// program-wide web-browser connector (none until one is installed), the way every web
// address reaches it, the program's address placeholders and the object-links position.
#include <string>

#include "foundation/core/lstring.h"

struct FSSpec;

// A connection to the user's web browser.
class TInternetConnector {
public:
    virtual ~TInternetConnector() = default;
    // True when the browser took the address.
    virtual bool OpenURL(const char* url) = 0;
};

// Puts files on FTP servers.
class TFileUploader {
public:
    virtual ~TFileUploader() = default;
    // True when the server took the file.
    virtual bool Upload(const char* url, const FSSpec& file) = 0;
};

class UNetscape {
public:
    // The program-wide uploader; null while there is none. The caller keeps it.
    static TFileUploader* GetUploader();
    static void SetUploader(TFileUploader* uploader);
    // Hands the file to the uploader: false without one, or without an address.
    static bool FtpUpload(const char* url, const FSSpec& file);

    // The program-wide connector; null while there is none. The caller keeps it.
    static TInternetConnector* GetConnector();
    static void SetConnector(TInternetConnector* connector);

    // Trims the address, escapes the characters that may not stand in an address (blank,
    // < > # { } | \ ^ ~ [ ] and the grave accent; "%" stays) and hands it to the
    // connector. Only http and https addresses pass. False without a connector.
    static bool OpenURL(const std::string& address);
    static bool OpenURL(const LString& address);
};

// The address with every byte but letters, digits and "-._" written as "%" and two hex
// digits: safe as one value inside an address.
std::string EscapeURLValue(const unsigned char* bytes, size_t length);

// Whether the address starts with "http://" or "https://", in any letter case.
bool IsWebAddress(const std::string& address);

// Replaces the program's own placeholders of an address in place; the program has none
// yet, so the address stays as it is.
void ExpandProgramURLPlaceholders(std::string& address);

// The object-links code's decoded position; the find panel clears it before each search.
struct TLinksPosition {
    double values[3] = {0.0, 0.0, 0.0};
};
TLinksPosition& LinksPositionRecord();
