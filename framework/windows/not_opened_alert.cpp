/*
 * Turns the kind of a refused page or file into two texts of one string list, puts the address or
 * path into the explanation, and shows both in an alert with two of its buttons hidden.
 */
#include "framework/windows/not_opened_alert.h"

#include "framework/app/startup_alert.h"
#include "framework/framework_string_lists.h"
#include "framework/windows/alert.h"

namespace {

constexpr int16_t kHelpPageItem = 103, kWebPageItem = 104, kFileItem = 105;
constexpr int16_t kPageExplanationItem = 106, kFileExplanationItem = 107;

}  // namespace

void TellNotOpened(NotOpenedKind kind, const std::string& addressOrPath) {
    const bool file = kind == NotOpenedKind::kFile;
    const int16_t messageItem = file ? kFileItem : kind == NotOpenedKind::kHelpPage ? kHelpPageItem : kWebPageItem;
    // Both page kinds share explanation 106, although their messages differ (103 and 104); a file
    // takes 105 with 107.
    const LStr255 explanation(kProgramMessagesListID, file ? kFileExplanationItem : kPageExplanationItem);
    const std::string text = ReplaceFirstPlaceholder(ToStdString(explanation), addressOrPath);
    ShowAlertDialog(0, kAlertGivenTexts, LStr255(kProgramMessagesListID, messageItem), LStr255(text.c_str()),
                    kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}
