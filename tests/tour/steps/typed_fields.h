#pragma once
// What the tour types into the program's fields and how it reads what they answer: the
// program's alert, a field retyped as a person does, the toolbar row's place and the date's
// three parts.
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tour/steps/document_windows.h"
#include "tour/steps/shown_popup.h"
#include "tour/tour_driver.h"

namespace typed_fields {

// The ship switch's place in the toolbar layout, which gives the row's shift (a button bar
// may stand above it).
constexpr int kShipLeft = 836, kShipTop = 6;

inline POINT RowShift(tour::Driver& tour, HWND sky) {
    HWND ship = tour.FindChild(sky, "Ship");
    TOUR_CHECK(ship != nullptr, "no ship switch in the toolbar");
    RECT r{};
    GetWindowRect(ship, &r);
    const RECT client = tour.ClientRectOnScreen(sky);
    return POINT{int(r.left - client.left) - kShipLeft, int(r.top - client.top) - kShipTop};
}

// The centre of the time step's count: the first word of the step field (x 504-694 of the bar).
inline POINT StepCount(tour::Driver& tour, HWND sky) {
    const POINT shift = RowShift(tour, sky);
    const tour::Picture bar = tour.Grab(sky);
    const std::vector<RECT> words =
        tour::FindInk(bar, RECT{504 + shift.x, 6 + shift.y, 640 + shift.x, 26 + shift.y},
                      [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 150; }, 3);
    TOUR_CHECK(!words.empty(), "the time step shows no count");
    const RECT count = *std::min_element(words.begin(), words.end(),
                                         [](const RECT& a, const RECT& b) { return a.left < b.left; });
    return POINT{(count.left + count.right) / 2, 15 + shift.y};
}

// The first start's home place question, the OpenGL question before it answered; null when
// none came within a minute.
inline HWND WaitForHomeQuestion(tour::Driver& tour) {
    HWND home = nullptr;
    tour.WaitUntil([&] {
        for (HWND window : tour.TopWindows()) {
            if (tour.Text(window) == "Home Location") home = window;
            if (tour.FindChild(window, "Use OpenGL") != nullptr) tour.PressButton(window, "Use OpenGL");
        }
        return home != nullptr && IsWindowVisible(home);
    }, 60000);
    return home;
}

using document_windows::WaitForAlert;

// The program's alert over the first start's question: no sky stands yet to settle.
inline HWND WaitForAlertInQuestion(tour::Driver& tour) {
    HWND found = nullptr;
    tour.WaitUntil([&] {
        for (HWND window : tour.TopWindows())
            if (tour.Text(window) == "Caelix") found = window;
        return found != nullptr;
    }, 10000);
    return found;
}

// The first word of an alert's message, its top line's first group of dark ink (empty when no
// line shows), in the alert's picture. A mark smaller than a letter (a quote, a dot, a line of
// the frame) is passed over.
inline RECT MessageFirstWord(tour::Driver& tour, HWND alert, tour::Picture& picture) {
    picture = tour.Grab(alert);
    auto ink = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 200; };
    const std::vector<RECT> groups =
        tour::FindInk(picture, RECT{0, 0, picture.width, picture.height / 2}, ink, 1);
    const RECT* first = nullptr;
    for (const RECT& group : groups) {
        if (group.bottom - group.top < 5) continue;
        if (first == nullptr || group.top < first->top - 3 || (group.top <= first->top + 3 && group.left < first->left))
            first = &group;
    }
    return first != nullptr ? *first : RECT{0, 0, 0, 0};
}

// The first letter of an alert's message, read as one of the candidates (0 when none shows).
inline char MessageInitial(tour::Driver& tour, HWND alert, const std::string& candidates) {
    tour::Picture picture;
    const RECT word = MessageFirstWord(tour, alert, picture);
    if (word.right <= word.left) return 0;
    auto ink = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 200; };
    const std::vector<RECT> letters = tour::SplitLetters(picture, word, ink);
    return letters.empty() ? 0 : tour::ReadLetter(picture, letters.front(), ink, candidates);
}

inline void Dismiss(tour::Driver& tour, HWND alert) {
    tour.Activate(alert);
    tour.Key(VK_RETURN);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(alert) || !IsWindowVisible(alert); }, 8000), "the alert stayed open");
}

// The program's refusal, told and dismissed; the field then shows what it showed before.
// `what` says what was typed, for the failure.
inline void ExpectToldAndPutBack(tour::Driver& tour, HWND field, const std::string& before, const std::string& what) {
    HWND alert = WaitForAlert(tour, 8000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, what + " was taken without a word; the field reads \"" + tour.Text(field) + "\"");
    Dismiss(tour, alert);
    tour.Settle();
    TOUR_CHECK(tour.Text(field) == before, "the field reads \"" + tour.Text(field) + "\", not \"" + before + "\"");
}

// The button pressed where a refusal is due: the alert it raises is waited for, pictured and
// dismissed, and the dialog must still stand; `typed` says what was typed, for the failure.
inline void PressForRefusal(tour::Driver& tour, HWND dialog, const std::string& button, const std::string& typed) {
    tour.PressButton(dialog, button);
    HWND alert = WaitForAlert(tour, 8000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, button + " took " + typed + " without a word; the dialog is " +
                                     std::string(IsWindow(dialog) && IsWindowVisible(dialog) ? "open" : "closed"));
    Dismiss(tour, alert);
    TOUR_CHECK(IsWindow(dialog) && IsWindowVisible(dialog), "the dialog closed after the refusal");
}

// A click drops a popup's list and Escape closes it again: the keyboard is on the popup.
inline void GiveKeysToPopup(tour::Driver& tour, HWND popup) {
    RECT box{};
    GetClientRect(popup, &box);
    tour.Click(popup, POINT{box.right / 2, box.bottom / 2});
    tour.Settle(2000);
    tour.Key(VK_ESCAPE);
    tour.Settle(2000);
}

// A dialog's popup chosen with the keys, as a person does: a click opens its list, Escape
// closes it with the keyboard left on the popup, and each down arrow takes the next item. The
// popup is found anew before each press (the dialog may make its panes again for the item
// chosen); what it read after each press is gathered in `seen`. True when it shows `wanted`.
template <class FindPopup>
bool ChooseByDownArrow(tour::Driver& tour, const FindPopup& find, const std::string& wanted, int presses,
                       std::string& seen) {
    for (int press = 0; press < presses; ++press) {
        HWND popup = find();
        if (popup == nullptr || tour.Text(popup) == wanted) break;
        const std::string was = tour.Text(popup);
        GiveKeysToPopup(tour, popup);
        tour.Key(VK_DOWN);
        tour.WaitUntil([&] { return tour.Text(popup) != was; }, 2000);
        tour.Settle(2000);
        seen += " \"" + tour.Text(popup) + "\"";
    }
    HWND popup = find();
    return popup != nullptr && tour.Text(popup) == wanted;
}

// The edit fields of a window, top to bottom.
inline std::vector<HWND> EditFields(tour::Driver& tour, HWND window) {
    std::vector<std::pair<LONG, HWND>> found;
    for (HWND child : tour.Children(window)) {
        RECT r{};
        GetWindowRect(child, &r);
        if (tour.ClassName(child) == "Edit") found.emplace_back(r.top * 10000 + r.left, child);
    }
    std::sort(found.begin(), found.end());
    std::vector<HWND> fields;
    for (const auto& [at, field] : found) fields.push_back(field);
    return fields;
}

// A start that asks its questions, up to the home place question: the question and its edit
// fields, at least `count` of them.
inline std::vector<HWND> StartAtHomeQuestion(tour::Driver& tour, HWND& home, size_t count) {
    tour.StartWithQuestions();
    home = WaitForHomeQuestion(tour);
    TOUR_CHECK(home != nullptr, "the first start asked for no home place");
    std::vector<HWND> fields = EditFields(tour, home);
    TOUR_CHECK(fields.size() >= count, "the question shows " + std::to_string(fields.size()) + " fields");
    return fields;
}

// The edit field of the dialog under a point of its client area, or null.
inline HWND FieldAt(tour::Driver& tour, HWND dialog, POINT client) {
    const POINT at = tour.ClientToScreenPoint(dialog, client);
    HWND under = nullptr;
    for (HWND field : EditFields(tour, dialog)) {
        RECT r{};
        GetWindowRect(field, &r);
        if (PtInRect(&r, at)) under = field;
    }
    return under;
}

// The window a menu item of the sky window opens, once it shows (null when none does).
inline HWND OpenFromMenu(tour::Driver& tour, const std::vector<std::string>& path, const std::string& title) {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, path);
    HWND window = tour.WaitForWindow(title);
    tour.Settle();
    return window;
}

// The shown edit field of the window that reads the text, or null.
inline HWND VisibleFieldShowing(tour::Driver& tour, HWND window, const std::string& text) {
    for (HWND field : EditFields(tour, window))
        if (IsWindowVisible(field) && tour.Text(field) == text) return field;
    return nullptr;
}

// A click in the field's middle, then the wait until the field has the keyboard.
inline void ClickUntilFocused(tour::Driver& tour, HWND field) {
    RECT r{};
    GetClientRect(field, &r);
    tour.Click(field, POINT{r.right / 2, r.bottom / 2});
    tour.WaitUntil([&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(field, nullptr), &info);
        return info.hwndFocus == field && (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0;
    }, 5000);
}

// In the first start's question: the field's text replaced and left by Tab; the alert that
// tells a refusal, or null when none came.
inline HWND RetypeAndTabInQuestion(tour::Driver& tour, HWND field, const std::string& text) {
    ClickUntilFocused(tour, field);
    SendMessageA(field, EM_SETSEL, 0, -1);
    tour.Type(text);
    tour.Key(VK_TAB);
    return WaitForAlertInQuestion(tour);
}

// Replaces a field's text as a person does: a click, Ctrl+A, then the typed text (or Delete).
// The keys wait for the field to have the keyboard: on a loaded machine they went on to the
// window's other panes (the place table takes typed keys).
inline void Retype(tour::Driver& tour, HWND field, const std::string& text) {
    ClickUntilFocused(tour, field);
    tour.Settle();
    SendMessageA(field, EM_SETSEL, 0, -1);
    if (text.empty()) tour.Key(VK_DELETE);
    else tour.Type(text);
    tour.Settle();
}

// The window that has the keyboard in the program's thread.
inline HWND KeyboardOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

// A new body's elements window, opened by the File menu's item for it.
inline HWND OpenNewBody(tour::Driver& tour, const char* item) { return OpenFromMenu(tour, {"File", item}, "New Body"); }

// A click in the middle of a control: the field typed in before is left, as a person moves on.
inline void ClickInto(tour::Driver& tour, HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    tour.Click(control, POINT{r.right / 2, r.bottom / 2});
    tour.Settle();
}

// The date and time field's year in the toolbar, client coordinates a little inside its left
// end: the widest group of black ink of the date (its four digits; the month's and the day's
// two, the separators grey).
constexpr int kDateTimeLeft = 230 + 22, kDateTimeRight = 500;

// The groups of ink of the date and time, left to right: the date's three parts, the era,
// then the hour, the minute, the second and the half of the day.
inline std::vector<RECT> DateTimeParts(tour::Driver& tour, HWND sky) {
    const POINT shift = RowShift(tour, sky);
    const tour::Picture p = tour.Grab(sky);
    std::vector<RECT> groups =
        tour::FindInk(p, RECT{kDateTimeLeft + shift.x, 2 + shift.y, kDateTimeRight + shift.x, 28 + shift.y},
                      [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 150; }, 3);
    std::sort(groups.begin(), groups.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
    return groups;
}

// The groups of ink of the date's three parts, left to right.
inline std::vector<RECT> DateParts(tour::Driver& tour, HWND sky) {
    std::vector<RECT> groups = DateTimeParts(tour, sky);
    TOUR_CHECK(groups.size() >= 3, "the date shows " + std::to_string(groups.size()) + " groups of ink");
    groups.resize(3);
    return groups;
}

// The groups of ink of the time, left to right: those well right of the year (the era stands
// close to it). The hour begins the first; the time's digits may run into one group with
// their separators; the half of the day is the last.
inline std::vector<RECT> TimeParts(tour::Driver& tour, HWND sky) {
    const std::vector<RECT> date = DateParts(tour, sky);
    const RECT year = *std::max_element(date.begin(), date.end(), [](const RECT& a, const RECT& b) {
        return a.right - a.left < b.right - b.left;
    });
    // The menu's arrow at the field's right end is dark too, and much taller than a letter.
    std::vector<RECT> time;
    for (const RECT& group : DateTimeParts(tour, sky))
        if (group.left >= year.right + 12 && group.bottom - group.top <= (year.bottom - year.top) * 3 / 2)
            time.push_back(group);
    TOUR_CHECK(!time.empty(), "the date and time show no hour right of the year");
    return time;
}

inline RECT HourPart(tour::Driver& tour, HWND sky) { return TimeParts(tour, sky).front(); }

// The hour 3 became 10: the time, standing against its right end, reaches a digit further left.
inline void CheckHourBecameTen(const std::vector<RECT>& before, const std::vector<RECT>& after) {
    TOUR_CHECK(after.front().left <= before.front().left - 3,
               "the time's left end stayed at " + std::to_string(after.front().left) + " (was " +
                   std::to_string(before.front().left) + "): the hour 3 did not become 10");
}

// "10" and Return typed into the part that has the keyboard make the hour 3 (the time shown
// before, its groups of ink) 10.
inline void TypeTenAndCheckTheHour(tour::Driver& tour, HWND sky, const std::vector<RECT>& before) {
    tour.Type("10");
    tour.Key(VK_RETURN);
    tour.Settle();
    const std::vector<RECT> after = TimeParts(tour, sky);
    tour.Screenshot("typed");
    CheckHourBecameTen(before, after);
}

// The sky window to the front with the pointer out of the way, before its date is read.
inline void Ready(tour::Driver& tour, HWND sky) {
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
}

// The first letter of a group of the date and time (shown without the highlight), read as one
// of the candidates; '?' when none reads.
inline char PartInitial(tour::Driver& tour, HWND sky, const RECT& group, const std::string& candidates) {
    auto ink = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 150; };
    const tour::Picture picture = tour.Grab(sky);
    const std::vector<RECT> letters = tour::SplitLetters(picture, group, ink);
    const char letter = letters.empty() ? 0 : tour::ReadLetter(picture, letters.front(), ink, candidates);
    return letter != 0 ? letter : '?';
}

// A click in the middle of one of the date's parts (a box of DateParts).
inline void ClickPart(tour::Driver& tour, HWND sky, const RECT& part) {
    tour.Click(sky, POINT{(part.left + part.right) / 2, (part.top + part.bottom) / 2});
}

// A click on the date's first part, Ctrl+A, the keys and Return; a message, if one came, is
// dismissed. Whether one came.
inline bool TypeWholeDate(tour::Driver& tour, HWND sky, const std::string& keys) {
    ClickPart(tour, sky, DateParts(tour, sky)[0]);
    tour.ParkPointer();
    tour.Key('A', tour::kControl);
    tour.Type(keys);
    tour.Key(VK_RETURN);
    HWND alert = WaitForAlert(tour, 5000);
    tour.Screenshot("typed");
    if (alert != nullptr) Dismiss(tour, alert);
    tour.Settle();
    return alert != nullptr;
}

// A point inside the date's year (the widest of its three parts), sky window client
// coordinates.
inline POINT YearField(tour::Driver& tour, HWND sky) {
    const std::vector<RECT> groups = DateParts(tour, sky);
    const RECT year = *std::max_element(groups.begin(), groups.end(), [](const RECT& a, const RECT& b) {
        return a.right - a.left < b.right - b.left;
    });
    return POINT{year.left + 6, (year.top + year.bottom) / 2};
}

// The arrow of the date and time field's menu, at its right end.
constexpr int kDateTimeMenuArrow = 230 + 270 - 3 - 9;

// The location dialog's kind popup ("Place:"), found by the kind it shows.
inline HWND KindPopup(tour::Driver& tour, HWND dialog) {
    for (HWND child : tour.Children(dialog)) {
        if (tour.ClassName(child) != "ComboBox") continue;
        const std::string text = tour.Text(child);
        for (const char* kind : {"On the Surface", "At the Centre", "Above, Fixed in Space", "Above, in the Orbit Frame",
                                 "In Space", "Spaceship"})
            if (text == kind) return child;
    }
    return nullptr;
}

// The place display of the toolbar layout, whose click opens the location menu.
constexpr int kPlaceDisplayLeft = 980, kPlaceDisplayTop = 4;

inline std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The Nembra edition has no View menu: its location dialog opens from the toolbar's place
// display, whose menu ends with "Location...".
inline HWND OpenFromPlaceDisplay(tour::Driver& tour, HWND sky) {
    tour.Activate(sky);
    tour.Settle();   // a menu opened while the start still works takes the arrows too soon
    const POINT shift = RowShift(tour, sky);
    tour.Click(sky, POINT{kPlaceDisplayLeft + 40 + shift.x, kPlaceDisplayTop + 11 + shift.y});
    std::string listed;
    const bool chosen =
        shown_popup::Choose(tour, sky, [](const std::string& item) { return Trimmed(item) == "Location..."; }, listed);
    tour.Note("the place display's menu:" + listed);
    TOUR_CHECK(chosen, "the place display's menu holds no \"Location...\":" + listed);
    // The first opening reads the places of the Earth for its list.
    HWND dialog = tour.WaitForWindow("Viewing Location", 30000);
    tour.Settle();
    return dialog;
}

inline HWND OpenViewingLocation(tour::Driver& tour) {
    return OpenFromMenu(tour, {"View", "Viewing Location..."}, "Viewing Location");
}

// The place dialog, opened by Ctrl+L, and its elevation field (its third).
inline HWND OpenPlaceDialog(tour::Driver& tour, HWND sky, HWND& elevation) {
    tour.Activate(sky);
    tour.Key('L', tour::kControl);
    HWND place = tour.WaitForWindow("Viewing Location");
    tour.Settle();
    const std::vector<HWND> fields = EditFields(tour, place);
    TOUR_CHECK(fields.size() >= 3, "the place dialog shows " + std::to_string(fields.size()) + " fields");
    elevation = fields[2];
    return place;
}

// The Centre dialog (Edit > Centre On, the Zentor edition's) on its "Equatorial" tab.
inline HWND OpenCentreDialog(tour::Driver& tour) {
    HWND dialog = OpenFromMenu(tour, {"Edit", "Centre On..."}, "Centre");
    TOUR_CHECK(dialog != nullptr, "Edit > Centre On opened no Centre dialog");
    tour.Click(dialog, POINT{50, 20});   // the "Equatorial" tab
    tour.Settle();
    return dialog;
}

// The Centre dialog in a new start of an edition, opened by its key (Ctrl+U).
inline HWND OpenCentreByKey(tour::Driver& tour, const std::string& edition, const std::string& title) {
    tour.RestartWithSwitch(edition, title);
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Key('U', tour::kControl);
    HWND dialog = tour.WaitForWindow("Centre");
    TOUR_CHECK(dialog != nullptr, "Ctrl+U opened no Centre dialog");
    tour.Settle();
    return dialog;
}

// The Julian Date dialog, from the time field's menu (the Zentor edition's).
inline HWND OpenJulianDate(tour::Driver& tour) {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const POINT shift = RowShift(tour, sky);
    tour.Click(sky, POINT{kDateTimeMenuArrow + shift.x, 12 + shift.y});   // the time field's menu
    std::string listed;
    const bool found =
        shown_popup::Choose(tour, sky, [](const std::string& item) { return item.rfind("Julian", 0) == 0; }, listed);
    TOUR_CHECK(found, "the time field's menu has no Julian item:" + listed);
    HWND dialog = tour.WaitForWindow("Julian Date");
    tour.Settle();
    return dialog;
}

// In the Zentor edition, the day typed into the Julian Date dialog and Return pressed: the
// alert that tells of it (null when none came), screenshot taken; the program is started
// again afresh after it.
inline HWND TypeJulianDayAndWaitForAlert(tour::Driver& tour, const std::string& day) {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");   // the edition with the dialog
    HWND dialog = OpenJulianDate(tour);
    Retype(tour, EditFields(tour, dialog).front(), day);
    tour.Key(VK_RETURN);
    HWND alert = WaitForAlert(tour, 8000);
    tour.Screenshot("told");
    if (alert != nullptr) Dismiss(tour, alert);
    tour.CloseDialogs();
    tour.Restart();
    return alert;
}

}  // namespace typed_fields
