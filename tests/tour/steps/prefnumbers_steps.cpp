// Preferences' number fields as a newcomer types into them: a number typed and left with Tab is
// kept when the window closes by its close command (in the file it writes) and when the program
// ends with the window open; letters typed one by one are told once, and an emptied field left
// with Tab shows its number again with a word.
#include "tour/steps/saved_preferences.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <string>

namespace {

using saved_preferences::SavedPreferences;

// The text saved under the key ("" when there is none).
std::string SavedValue(const std::string& saved, const std::string& key) {
    const std::string mark = "\"" + key + "\" value=\"";
    const size_t at = saved.find(mark);
    if (at == std::string::npos) return {};
    const size_t from = at + mark.size();
    return saved.substr(from, saved.find('"', from) - from);
}

HWND OpenPreferences(tour::Driver& tour, HWND sky) {
    tour.Activate(sky);
    tour.Key(VK_OEM_1, tour::kControl);
    HWND window = tour.WaitForWindow("Preferences");
    tour.Settle();
    return window;
}

HWND FieldShowing(tour::Driver& tour, HWND window, const std::string& text) {
    for (HWND field : typed_fields::EditFields(tour, window))
        if (IsWindowVisible(field) && tour.Text(field) == text) return field;
    return nullptr;
}

// Every alert that comes while `typing` runs and just after, each dismissed; how many came.
template <typename Typing>
int AlertsWhile(tour::Driver& tour, Typing typing) {
    typing();
    int alerts = 0;
    for (HWND alert = typed_fields::WaitForAlert(tour, 5000); alert != nullptr && alerts < 5;
         alert = typed_fields::WaitForAlert(tour, 2500)) {
        ++alerts;
        tour.Screenshot("alert" + std::to_string(alerts));
        typed_fields::Dismiss(tour, alert);
    }
    return alerts;
}

// A person's typing: each key after the one before has been dealt with, an alert it brought
// dismissed; how many alerts came.
int AlertsKeyByKey(tour::Driver& tour, HWND field, const std::string& text) {
    int alerts = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 0) typed_fields::Retype(tour, field, text.substr(0, 1));
        else tour.Type(text.substr(i, 1)), tour.Settle();
        if (HWND alert = typed_fields::WaitForAlert(tour, 2500)) {
            ++alerts;
            tour.Screenshot("key" + std::to_string(i));
            typed_fields::Dismiss(tour, alert);
            tour.Settle();
        }
    }
    return alerts;
}

}  // namespace

TOUR_STEP("PR1", "prefnumbers_undo_levels_typed_and_left_with_tab_are_kept") {
    using namespace typed_fields;
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    HWND preferences = OpenPreferences(tour, sky);
    HWND undo = FieldShowing(tour, preferences, "50");
    TOUR_CHECK(undo != nullptr, "no field showing the 50 undo levels in Preferences");

    // 7 typed, Tab, the close command (Alt+F4): kept in the file the closing writes, and shown when it opens again.
    Retype(tour, undo, "7");
    tour.Key(VK_TAB);
    tour.Settle();
    tour.Activate(preferences);
    tour.Key(VK_F4, tour::kAlt);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(preferences) || !IsWindowVisible(preferences); }, 8000),
               "Alt+F4 left the Preferences window open");
    TOUR_CHECK(WaitForAlert(tour, 2000) == nullptr, "an alert came as the window closed");
    const std::string saved = SavedValue(SavedPreferences(tour), "Pref_UndoLevels");
    TOUR_CHECK(saved == "7", "the preferences file holds undo levels \"" + saved + "\" after 7 was typed");
    preferences = OpenPreferences(tour, sky);
    tour.Screenshot("reopened");
    undo = FieldShowing(tour, preferences, "7");
    TOUR_CHECK(undo != nullptr, "the reopened Preferences do not show the 7 undo levels");

    // Three letters in a row: one message, not one for each.
    const int told = AlertsKeyByKey(tour, undo, "abc");
    TOUR_CHECK(told == 1, std::to_string(told) + " alerts for \"abc\" typed into the undo levels");

    // An emptied field left with Tab is not taken without a word, and shows a number again.
    const int emptied = AlertsWhile(tour, [&] {
        Retype(tour, undo, "");
        tour.Key(VK_TAB);
        tour.Settle();
    });
    tour.Screenshot("emptied");
    TOUR_CHECK(emptied == 1, std::to_string(emptied) + " alerts for the emptied undo levels left with Tab");
    TOUR_CHECK(tour.Text(undo) == "7", "the emptied undo levels field reads \"" + tour.Text(undo) + "\"");

    // 9 typed and left with Tab, and the program ended with the window open: 9 is kept.
    Retype(tour, undo, "9");
    tour.Key(VK_TAB);
    tour.Settle();
    tour.AskToEnd();
    TOUR_CHECK(tour.WaitForEnd(30000) != STILL_ACTIVE, "the program did not end");
    const std::string atEnd = SavedValue(SavedPreferences(tour), "Pref_UndoLevels");
    TOUR_CHECK(atEnd == "9", "the preferences file holds undo levels \"" + atEnd + "\" at the end after 9 was typed");

    tour.Restart();
}
