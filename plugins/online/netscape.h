#pragma once
// The online services: the browser connector, the way every web address reaches it, files
// handed to the system, the uploader of snapshots and the update settings.
#include <cstdint>
#include <string>

#include "foundation/core/lstring.h"
#include "plugins/online/url_text.h"

struct FSSpec;
class TValueList;

// A connection to the user's web browser. Only opening is required of a connector.
class TInternetConnector {
public:
    virtual void Activate() {}
    // True when the browser took the address.
    virtual bool OpenURL(const char* url) = 0;
    // Address and title of the browser's front window.
    virtual bool GetWindowInfo(std::string& address, std::string& title) {
        address.clear();
        title.clear();
        return false;
    }
    virtual void NoteURL(const std::string&) {}
    virtual bool IsBrowserOpen() {
        std::string address, title;
        return GetWindowInfo(address, title);
    }
    virtual void RetitleWindow(bool) {}
    virtual bool QueryReserved(int32_t, int32_t, int32_t) { return false; }
    virtual ~TInternetConnector() = default;

    // Whether the connection to the browser was set up.
    bool IsReady() const { return mReady; }

protected:
    bool mReady = false;
};

// Puts files on FTP servers.
class TFileUploader {
public:
    virtual ~TFileUploader() = default;
    // True when the server took the file. Never asks the user anything: uploads run from
    // the scenes' timers.
    virtual bool Upload(const char* url, const FSSpec& file) = 0;
    // Asks now what uploads to the address will need (a password), while the user sets
    // the output up.
    virtual void PrepareUpload(const char*) {}
};

// How the browser is reached: 1 and 4 an automated browser, 3 one reached over DDE, 2 and
// anything else none.
using TConnectorMaker = TInternetConnector* (*)(int32_t browserMode);

// The settings of the update check, kept in the preferences.
struct TUpdateSettings {
    double lastCheck = 0.0;          // local Julian day, 0: never
    bool checkAutomatically = false;
    bool askBeforeChecking = true;
    bool useAlternateList = false;
    int32_t checkInterval = 14;      // days
    int32_t browserMode = 1;
};

class UNetscape {
public:
    // The program-wide uploader (the online record's); null while there is none.
    static TFileUploader* GetUploader();
    // Hands the file to the uploader: false without one, or without an address.
    static bool FtpUpload(const char* url, const FSSpec& file);
    // Lets the uploader ask what uploads to the address need; nothing without one.
    static void PrepareFtpUpload(const char* url);

    // The program-wide connector. One installed with SetConnector is used as it is (the
    // caller keeps it); otherwise the online record's maker makes one on first use, for the
    // browser mode then in force, and a new one once the record holds another maker. Null
    // while there is none.
    static TInternetConnector* GetConnector();
    static void SetConnector(TInternetConnector* connector);
    // Deletes a connector the maker made, so that the next use makes a new one.
    static void ForgetConnector();
    // The browser behind the made connector went away: the connector is replaced on the
    // first GetConnector outside every connector call (never under its own event).
    static void RenewConnectorOnNextUse();
    // While one lives, GetConnector keeps the connector it has.
    struct StConnectorUse {
        StConnectorUse();
        ~StConnectorUse();
        StConnectorUse(const StConnectorUse&) = delete;
        StConnectorUse& operator=(const StConnectorUse&) = delete;
    };

    // Trims the address, escapes the characters that may not stand in an address and
    // continues as OpenURLCString.
    static bool OpenURL(const std::string& address);
    static bool OpenURL(const LString& address);
    static bool OpenURLText(const LString& address);
    // Hands the address as it is to the connector, when it is an address that may be
    // opened (IsOpenableURL). False without a connector.
    static bool OpenURLCString(const char* address);
    // Opens one of the program's own data files with the program that owns its type: only
    // files whose names were registered with SetOpenableFileNames, and that exist.
    static bool OpenFile(const std::string& path);
    static void SetOpenableFileNames(const std::string& first, const std::string& second);
    // Whether the text looks like an address; when it does the connector is told.
    static bool LooksLikeURL(const std::string& text);
    // An address on the clipboard (plain text under 255 bytes that looks like one).
    static bool GetClipboardURL(std::string& address, std::string& title);
    static void ActivateBrowser();
    static bool IsBrowserOpen();

    // The update settings.
    static TUpdateSettings& Settings();
    static void SetDefaults();
    static void ReadUpdatePreferences(const TValueList* list);
    static void WriteUpdatePreferences(TValueList* list);
    // Whether an automatic check is due at the given local Julian day (now without one).
    static bool HasTimedOut(double nowLocalJulianDay);
    static bool HasTimedOut();
    static void RecordUpdateCheck(bool = true);
};

// Opens a file or address with the program the system associates with it; true when the
// system took it. Only UNetscape calls it, after its own checks.
bool ShellOpen(const char* pathOrAddress);
// The plain text on the clipboard, when there is a block of under 255 bytes.
bool ReadClipboardText(std::string& text);

// The local wall-clock time as a Julian day (the update check counts in local days).
double LocalJulianDayNow();
