#include "plugins/online/netscape.h"

#include <cctype>
#include <cstdio>
#include <memory>

#include "foundation/foundation_string_lists.h"
#include "foundation/time/calendar.h"
#include "foundation/values/value_list.h"
#include "plugins/online/plugins_online_services.h"

namespace {

TInternetConnector* gInstalled = nullptr;          // the caller's
std::unique_ptr<TInternetConnector> gMade;         // the maker's
TConnectorMaker gMadeBy = nullptr;                 // the maker of gMade
bool gMadeOnce = false;
bool gRenewPending = false;
int gConnectorUses = 0;
TUpdateSettings gSettings;
std::string gOpenableNames[2];

constexpr int16_t kLastCheckKey = 25, kAutomaticKey = 26, kAskKey = 38, kAlternateKey = 39, kIntervalKey = 40,
                  kBrowserModeKey = 46;

std::string Trimmed(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && text[first] == ' ') ++first;
    while (last > first && text[last - 1] == ' ') --last;
    return text.substr(first, last - first);
}

bool FileExists(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

std::string Lowered(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TFileUploader* UNetscape::GetUploader() { return PluginsOnlineServices().uploader; }

bool UNetscape::FtpUpload(const char* url, const FSSpec& file) {
    TFileUploader* uploader = GetUploader();
    if (uploader == nullptr || url == nullptr || *url == 0) return false;
    return uploader->Upload(url, file);
}

void UNetscape::PrepareFtpUpload(const char* url) {
    TFileUploader* uploader = GetUploader();
    if (uploader != nullptr && url != nullptr && *url != 0) uploader->PrepareUpload(url);
}

TInternetConnector* UNetscape::GetConnector() {
    if (gInstalled != nullptr) return gInstalled;
    const TConnectorMaker maker = PluginsOnlineServices().connectorMaker;
    // Another maker makes its own connector: the old maker's may belong to what is gone.
    if ((gRenewPending || (gMadeOnce && gMadeBy != maker)) && gConnectorUses == 0) {
        gRenewPending = false;
        ForgetConnector();
    }
    // Made on first use, so that the browser mode read from the preferences counts.
    if (!gMadeOnce && maker != nullptr) {
        gMadeOnce = true;
        gMadeBy = maker;
        gMade.reset(maker(gSettings.browserMode));
    }
    return gMade.get();
}

void UNetscape::SetConnector(TInternetConnector* connector) { gInstalled = connector; }

void UNetscape::ForgetConnector() {
    gMade.reset();
    gMadeOnce = false;
}

void UNetscape::RenewConnectorOnNextUse() { gRenewPending = true; }

UNetscape::StConnectorUse::StConnectorUse() { ++gConnectorUses; }
UNetscape::StConnectorUse::~StConnectorUse() { --gConnectorUses; }

bool UNetscape::OpenURL(const std::string& address) {
    return OpenURLCString(EscapeAddress(Trimmed(address)).c_str());
}

bool UNetscape::OpenURL(const LString& address) {
    return OpenURL(std::string(reinterpret_cast<const char*>(address.TextPtr()), address.Length()));
}

bool UNetscape::OpenURLText(const LString& address) {
    return OpenURLCString(std::string(reinterpret_cast<const char*>(address.TextPtr()), address.Length()).c_str());
}

bool UNetscape::OpenURLCString(const char* address) {
    if (address == nullptr || !IsOpenableURL(address)) return false;
    TInternetConnector* connector = GetConnector();
    StConnectorUse use;
    return connector != nullptr && connector->OpenURL(address);
}

void UNetscape::SetOpenableFileNames(const std::string& first, const std::string& second) {
    gOpenableNames[0] = Lowered(first);
    gOpenableNames[1] = Lowered(second);
}

bool UNetscape::OpenFile(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    const std::string name = Lowered(slash == std::string::npos ? path : path.substr(slash + 1));
    if (name.empty() || (name != gOpenableNames[0] && name != gOpenableNames[1])) return false;
    if (!FileExists(path)) return false;
    return ShellOpen(path.c_str());
}

bool UNetscape::LooksLikeURL(const std::string& text) {
    if (!LooksLikeURLText(text)) return false;
    if (TInternetConnector* connector = GetConnector()) {
        StConnectorUse use;
        connector->NoteURL(text);
    }
    return true;
}

bool UNetscape::GetClipboardURL(std::string& address, std::string& title) {
    title.clear();
    address.clear();
    if (!ReadClipboardText(address)) return false;
    if (LooksLikeURL(address)) return true;
    address.clear();
    return false;
}

void UNetscape::ActivateBrowser() {
    if (TInternetConnector* connector = GetConnector()) {
        StConnectorUse use;
        connector->Activate();
    }
}

bool UNetscape::IsBrowserOpen() {
    TInternetConnector* connector = GetConnector();
    StConnectorUse use;
    return connector != nullptr && connector->IsBrowserOpen();
}

TUpdateSettings& UNetscape::Settings() { return gSettings; }

void UNetscape::SetDefaults() {
    const int32_t mode = gSettings.browserMode;
    gSettings = TUpdateSettings{};
    gSettings.browserMode = mode;   // not a setting the user changes
}

void UNetscape::ReadUpdatePreferences(const TValueList* list) {
    gSettings.lastCheck = 0.0;
    if (list == nullptr) return;
    list->GetDouble(kMorePreferenceKeysListID, kLastCheckKey, gSettings.lastCheck);
    list->GetBoolean(kMorePreferenceKeysListID, kAutomaticKey, gSettings.checkAutomatically);
    list->GetBoolean(kMorePreferenceKeysListID, kAskKey, gSettings.askBeforeChecking);
    list->GetBoolean(kMorePreferenceKeysListID, kAlternateKey, gSettings.useAlternateList);
    list->GetLong(kMorePreferenceKeysListID, kIntervalKey, gSettings.checkInterval);
    int32_t mode = gSettings.browserMode;
    if (list->GetLong(kMorePreferenceKeysListID, kBrowserModeKey, mode) && mode != gSettings.browserMode) {
        gSettings.browserMode = mode;
        if (gMade) ForgetConnector();
    }
}

void UNetscape::WriteUpdatePreferences(TValueList* list) {
    if (list == nullptr) return;
    list->SetDouble(kMorePreferenceKeysListID, kLastCheckKey, gSettings.lastCheck, 'f', 18, false);
    list->SetBoolean(kMorePreferenceKeysListID, kAutomaticKey, gSettings.checkAutomatically, false);
    list->SetBoolean(kMorePreferenceKeysListID, kAskKey, gSettings.askBeforeChecking, false);
    list->SetBoolean(kMorePreferenceKeysListID, kAlternateKey, gSettings.useAlternateList, false);
    list->SetLong(kMorePreferenceKeysListID, kIntervalKey, gSettings.checkInterval, false);
}

bool UNetscape::HasTimedOut(double now) {
    return gSettings.checkAutomatically && now - gSettings.checkInterval > gSettings.lastCheck;
}

bool UNetscape::HasTimedOut() { return HasTimedOut(LocalJulianDayNow()); }

void UNetscape::RecordUpdateCheck(bool) { gSettings.lastCheck = LocalJulianDayNow(); }

double LocalJulianDayNow() {
    DateTimeRecord now{};
    GetNowDateTime(&now);
    return DateToJulianDay(now);
}
