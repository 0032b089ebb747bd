// The update check: fetches the update list, offers a newer version and refreshes the data
// files the list may name, ending with one alert.
#include "app/program/online_setup.h"

#include <string>

#include "app/product/product.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "framework/windows/alert.h"
#include "framework/windows/not_opened_alert.h"
#include "plugins/online/netscape.h"
#include "plugins/online/online_string_lists.h"
#include "plugins/online/transfers.h"
#include "plugins/online/update_list.h"
#include "plugins/online/url_placeholders.h"
#include "scene/scene_string_lists.h"

namespace {

constexpr int16_t kListItem = 7, kAlternateListItem = 8;
constexpr int16_t kFirstAllowedItem = 61, kLastAllowedItem = 63;
constexpr char kBackupEnding[] = ".old";

// Expands a copy, so the caller's text stays as it was; without an edition the macros remain
// unexpanded.
LStr255 Expanded(const LString& text) {
    LStr255 out(text);
    if (TProduct* edition = TProduct::Get(false)) edition->ExpandTextMacros(out);
    return out;
}

uint32_t Alert(int16_t message, int16_t explanation, int16_t ok = kAlertKeepTitle, int16_t cancel = kAlertHideButton,
               int16_t other = kAlertHideButton) {
    return ShowAlertDialog(0, kUpdateAlertsListID, Expanded(LStr255(kUpdateAlertsListID, message)),
                           Expanded(LStr255(kUpdateAlertsListID, explanation)), ok, cancel, other);
}

// Each part the offer leaves empty falls back to an item of the alerts list: 1 for the title, 2
// for the explanation, 10 and 11 for the two addresses.
void OfferNewVersion(const TUpdateOffer& offer) {
    const LStr255 title = offer.title.empty() ? LStr255(kUpdateAlertsListID, 1) : LStr255(offer.title.c_str());
    const LStr255 explanation =
        offer.explanation.empty() ? LStr255(kUpdateAlertsListID, 2) : LStr255(offer.explanation.c_str());
    const uint32_t answer = ShowAlertDialog(0, kUpdateAlertsListID, Expanded(title), Expanded(explanation), 3, 4, 5);
    std::string address;
    if (answer == kAlertAnswerOK)
        address = offer.acceptAddress.empty() ? ToStdString(LStr255(kUpdateAlertsListID, 10)) : offer.acceptAddress;
    else if (answer == kAlertAnswerCancel)
        address = offer.otherAddress.empty() ? ToStdString(LStr255(kUpdateAlertsListID, 11)) : offer.otherAddress;
    // The third button sets no address, so nothing is opened for it.
    if (address.empty()) return;
    // Expansion comes after the fallback, so addresses from the offer and from the string list are
    // treated alike.
    ExpandProgramURLPlaceholders(address);
    if (!UNetscape::OpenURL(address)) TellNotOpened(NotOpenedKind::kWebPage, address);
}

}  // namespace

// Answers true only when at least one data file was refreshed. A closed session or a failed fetch
// returns before RecordUpdateCheck, so neither counts as a check made.
bool CheckForUpdates() {
    TUpdateSettings& settings = UNetscape::Settings();
    if (settings.askBeforeChecking && Alert(12, 13, 14, kAlertKeepTitle) != kAlertAnswerOK) {
        // A declined question is recorded like a finished check.
        UNetscape::RecordUpdateCheck();
        return false;
    }
    if (!IsOnlineSessionOpen()) {
        Alert(17, 18);
        return false;
    }
    std::string address =
        ToStdString(LStr255(kWebSearchListID, settings.useAlternateList ? kAlternateListItem : kListItem));
    ExpandProgramURLPlaceholders(address);
    TUpdateList list;
    TUpdatePolicy policy;
    // The bounds are inclusive: items 61, 62 and 63 give the policy three allowed names.
    for (int16_t item = kFirstAllowedItem; item <= kLastAllowedItem; ++item)
        policy.allowedNames.push_back(ToStdString(LStr255(kLinkTextsListID, item)));
    LStr255 code;
    if (TProduct* edition = TProduct::Get(false)) edition->GetProductCode(code, true);
    // No address is set up while no update service exists: that is said as for a list that
    // cannot be fetched.
    if (address.empty() || !FetchUpdateList(address, ToStdString(code), policy, list)) {
        Alert(19, 20);
        return false;
    }
    // The offer does not end the check: whatever the user answers, the data files are refreshed
    // next.
    if (list.offer) OfferNewVersion(*list.offer);
    std::string data;
    int16_t status = 0;
    GetFolderLocation(kDataFolderKind, data, status);
    const TRefreshResult result = RefreshDataFiles(list, data, kBackupEnding);
    // Two files refreshed in a complete run show 21 and 22, none shows 15 and 16. An incomplete
    // run shows 23 and 24 even if some files were refreshed, and the function then still answers
    // true.
    if (result.complete && result.refreshed > 0) Alert(21, 22);
    else if (result.complete) Alert(15, 16);
    else Alert(23, 24);
    UNetscape::RecordUpdateCheck();
    return result.refreshed > 0;
}

bool HandleUpdateCommand() {
    // Without a session the command counts as handled and does nothing, so the alert of items 17
    // and 18 can come up from here only if the session closes while the question is open.
    if (!IsOnlineSessionOpen()) return true;
    if (CheckForUpdates()) ShowListNoteAlert(kDocumentQuestionsListID, 18, 19);
    return true;
}

// Unlike the menu command, the start drops the result, so refreshed files bring up no further note
// after the closing alert.
void RunStartupUpdateCheck() {
    if (IsOnlineSessionOpen() && UNetscape::HasTimedOut()) CheckForUpdates();
}
