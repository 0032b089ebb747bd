// The sky window's button bar follows the history as the Edit menu does: a drag of the sky
// after an Undo enables Undo and greys Redo at once, without a menu opened first. On a narrow
// window the date and time field paged in by the toolbar's chevron shows its date and takes
// a typed date.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tour/steps/panels_bar.h"
#include "tour/steps/time_bar.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

// The button bar's Undo and Redo buttons (their command numbers).
constexpr WPARAM kUndoButton = 111, kRedoButton = 128;
constexpr int kSettleMs = 1500;

HWND ButtonBar(tour::Driver& tour, HWND sky) {
    for (HWND child : tour.Children(sky))
        if (tour.ClassName(child) == TOOLBARCLASSNAMEA && IsWindowVisible(child)) return child;
    return nullptr;
}

bool ButtonEnabled(HWND bar, WPARAM command) { return SendMessageA(bar, TB_ISBUTTONENABLED, command, 0) != 0; }

// What the screen shows of the bar's first two buttons (Undo, Redo): a button drawn enabled has black in its arrow, a greyed one none.
bool DrawnEnabled(tour::Driver& tour, HWND bar, int index) {
    const tour::Picture p = tour.Grab(bar);
    const int side = LOWORD(SendMessageA(bar, TB_GETBUTTONSIZE, 0, 0));
    int dark = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = index * side; x < (index + 1) * side && x < p.width; ++x) {
            const COLORREF c = p.At(x, y);
            dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 150 ? 1 : 0;
        }
    return dark >= 6;
}

std::string Buttons(tour::Driver& tour, HWND bar) {
    auto state = [](bool enabled) { return enabled ? "enabled" : "greyed"; };
    return std::string("Undo ") + state(ButtonEnabled(bar, kUndoButton)) + " (drawn " + state(DrawnEnabled(tour, bar, 0)) +
           "), Redo " + state(ButtonEnabled(bar, kRedoButton)) + " (drawn " + state(DrawnEnabled(tour, bar, 1)) + ")";
}

// The date and time field's menu arrow in the toolbar's row left of `end` (sky client
// coordinates): the first run of columns dark for 12 rows or more over 5 or more pixels.
RECT MenuArrow(const tour::Picture& p, int end) {
    auto dark = [](COLORREF c) { return GetRValue(c) <= 0x40 && GetGValue(c) <= 0x40 && GetBValue(c) <= 0x40; };
    int runStart = -1;
    for (int x = 0; x <= end && x < p.width; ++x) {
        int rows = 0;
        for (int y = 0; y < 30 && y < p.height; ++y) rows += dark(p.At(x, y)) ? 1 : 0;
        if (rows >= 12 && x < end) {
            if (runStart < 0) runStart = x;
        } else if (runStart >= 0) {
            if (x - runStart >= 5) return RECT{runStart, 0, x, 30};
            runStart = -1;
        }
    }
    return RECT{0, 0, 0, 0};
}

// The groups of ink of the date and time, their left and right from the menu arrow's left.
std::vector<std::pair<int, int>> ClockInk(tour::Driver& tour, HWND sky, int end, RECT& arrow) {
    const tour::Picture p = tour.Grab(sky);
    arrow = MenuArrow(p, end);
    if (arrow.right <= arrow.left) return {};
    std::vector<RECT> groups =
        tour::FindInk(p, RECT{std::max<LONG>(0, arrow.left - 230), 2, arrow.left - 1, 28},
                      [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 150; }, 3);
    std::vector<std::pair<int, int>> out;
    for (const RECT& g : groups) out.emplace_back(int(g.left - arrow.left), int(g.right - arrow.left));
    std::sort(out.begin(), out.end());
    return out;
}

std::string Describe(const std::vector<std::pair<int, int>>& ink) {
    std::string out = std::to_string(ink.size()) + " groups:";
    for (const auto& [left, right] : ink) out += " " + std::to_string(left) + ".." + std::to_string(right);
    return out;
}

}  // namespace

// Orlin's sky at 800 x 600: a drag, Ctrl+Z, a drag again. The buttons stayed as the Undo left
// them (Undo greyed, Redo enabled) until the Edit menu was opened.
TOUR_STEP("TB1", "toolbar14_buttons_follow_a_drag_after_an_undo") {
    HWND controls = panels_bar::ActiveOrlinControls(tour);
    // The clock running in real time (the controls' forward button), as a presenter keeps it.
    tour.Click(controls, time_bar::kRunForwards);
    tour.ParkPointer();
    tour.Settle(kSettleMs);
    HWND sky = tour.SkyWindow();
    HWND bar = ButtonBar(tour, sky);
    TOUR_CHECK(bar != nullptr, "the Orlin sky window shows no button bar");
    const RECT client = tour.ClientRectOnScreen(sky);
    const POINT from{(client.right - client.left) / 2, (client.bottom - client.top) * 2 / 3};
    tour.Drag(sky, from, POINT{from.x + 30, from.y + 10});
    tour.Settle(kSettleMs);
    tour.Note("after a drag: " + Buttons(tour, bar));
    TOUR_CHECK(ButtonEnabled(bar, kUndoButton), "after a drag the button bar shows " + Buttons(tour, bar));
    tour.Key('Z', tour::kControl);
    tour.Settle(kSettleMs);
    tour.Activate(controls);
    tour.Settle(kSettleMs);
    tour.Note("after Ctrl+Z: " + Buttons(tour, bar));
    TOUR_CHECK(ButtonEnabled(bar, kRedoButton), "after Ctrl+Z the button bar shows " + Buttons(tour, bar));
    tour.Drag(sky, from, POINT{from.x - 30, from.y + 10});
    tour.ParkPointer();
    tour.Settle(kSettleMs);
    tour.Screenshot("dragged");
    tour.Note("after a second drag: " + Buttons(tour, bar));
    TOUR_CHECK(ButtonEnabled(bar, kUndoButton) && !ButtonEnabled(bar, kRedoButton) && DrawnEnabled(tour, bar, 0) &&
                   !DrawnEnabled(tour, bar, 1),
               "after a drag that followed an Undo the button bar shows " + Buttons(tour, bar));
    tour.Restart();
}

// Ferrow's sky at 480 x 360: the chevron pages in the date and time field, which showed its
// separators alone ("  /  /  ") and took no typed date; at full width it read right.
TOUR_STEP("TB2", "toolbar14_date_paged_in_by_the_chevron_shows_and_takes_a_date") {
    tour.Restart();   // the plain edition
    HWND sky = tour.SkyWindow();
    typed_fields::Ready(tour, sky);
    RECT arrow{};
    const RECT wide = tour.ClientRectOnScreen(sky);
    const auto full = ClockInk(tour, sky, int(wide.right - wide.left), arrow);
    tour.Note("the date and time at full width: " + Describe(full));
    TOUR_CHECK(full.size() >= 4, "at full width the date and time show " + Describe(full));
    time_bar::SizeWindow(tour, sky, 480, 360);
    std::vector<std::pair<int, int>> paged;
    for (int page = 0; page < 4; ++page) {
        HWND chevron = tour.FindChild(sky, time_bar::kChevron);
        TOUR_CHECK(chevron != nullptr, "no chevron on the toolbar at 480 pixels (page " + std::to_string(page) + ")");
        time_bar::Press(tour, chevron);
        tour.ParkPointer();
        tour.Settle();
        RECT at{};
        GetWindowRect(chevron, &at);
        const RECT client = tour.ClientRectOnScreen(sky);
        paged = ClockInk(tour, sky, int(at.left - client.left), arrow);
        if (arrow.right > arrow.left) break;
    }
    tour.Screenshot("paged");
    tour.Note("the date and time paged in: " + Describe(paged));
    TOUR_CHECK(arrow.right > arrow.left, "no page of the toolbar shows the date and time field's arrow");
    TOUR_CHECK(paged == full, "paged in, the date and time show " + Describe(paged) + "; at full width " + Describe(full));

    // The date typed whole into its first part after Ctrl+A.
    const POINT first{arrow.left + (paged[0].first + paged[0].second) / 2, 15};
    tour.Click(sky, first);
    tour.ParkPointer();
    tour.Key('A', tour::kControl);
    tour.Type("3/15/2027");
    tour.Key(VK_RETURN);
    HWND alert = typed_fields::WaitForAlert(tour, 3000);
    if (alert != nullptr) typed_fields::Dismiss(tour, alert);
    tour.Settle();
    tour.Screenshot("typed");
    const auto typed = ClockInk(tour, sky, int(arrow.right + 1), arrow);
    tour.Note("after 3/15/2027: " + Describe(typed));
    TOUR_CHECK(alert == nullptr, "3/15/2027 typed into the paged-in date brought a message");
    TOUR_CHECK(typed.size() == paged.size() && typed != paged, "3/15/2027 typed into the paged-in date left " + Describe(typed));
    // "3" and "15" are narrower than "12" and "18".
    TOUR_CHECK(typed[0].second - typed[0].first < paged[0].second - paged[0].first,
               "the month after 3/15/2027 is as wide as before: " + Describe(typed));
    tour.Restart();
}
