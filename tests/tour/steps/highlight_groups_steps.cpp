// Nembra's Highlight panel by groups: the groups are listed in the order of their numbers,
// and a double click on a group takes the view to it, where its name shows in the
// highlight colour.
#include "tour/steps/side_strip.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The panel's list stands under its Names box: the panel's layout puts the list's frame
// 26 pixels below the box's top, 270 wide and 204 high.
constexpr int kListBelowNames = 26, kListWidth = 270, kListHeight = 204;
constexpr int kNameLeft = 22;    // the name follows the row's on/off icon
constexpr int kScrollBar = 18;   // the list's scroll bar along its right edge

RECT ScreenRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

struct HighlightPanel {
    HWND sky = nullptr;
    RECT list{};   // screen
};

// Nembra afresh with its Highlight panel showing groups; false (with what was seen) when the
// panel or its popup did not come.
bool OpenGroups(tour::Driver& tour, HighlightPanel& panel, std::string& seen) {
    tour.RestartWithSwitch("/edition:nembra", "Nembra - ");
    panel.sky = tour.SkyWindow();
    tour.Activate(panel.sky);
    tour.ParkPointer();
    tour.Settle();
    side_strip::OpenTab(tour, panel.sky, 4);
    HWND names = tour.FindChild(panel.sky, "Names");
    if (names == nullptr) {
        seen = "the Highlight panel shows no Names box";
        return false;
    }
    // The "By:" popup, a combo box showing one of the kinds.
    const auto byPopup = [&]() -> HWND {
        for (HWND child : tour.Children(panel.sky)) {
            if (tour.ClassName(child) != "ComboBox") continue;
            const std::string text = tour.Text(child);
            for (const char* kind : {"Filaments", "Named filaments", "Filament families", "Groups", "Types"})
                if (text == kind) return child;
        }
        return nullptr;
    };
    if (!typed_fields::ChooseByDownArrow(tour, byPopup, "Groups", 5, seen)) {
        seen = "the By: popup did not come to \"Groups\":" + seen;
        return false;
    }
    tour.ParkPointer();
    tour.Settle();
    const RECT n = ScreenRect(names);
    panel.list = RECT{n.left, n.top + kListBelowNames, n.left + kListWidth, n.top + kListBelowNames + kListHeight};
    return true;
}

int Distance(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

// The rows of a list grabbed from the screen, top to bottom (picture rows, bottom exclusive):
// every row ends in a white line of a pixel.
std::vector<std::pair<int, int>> Rows(const tour::Picture& p) {
    std::vector<std::pair<int, int>> rows;
    int top = 0;
    for (int y = 0; y < p.height; ++y) {
        int white = 0;
        for (int x = kNameLeft; x < p.width - kScrollBar; ++x)
            if (Distance(p.At(x, y), RGB(255, 255, 255)) < 30) ++white;
        if (white < (p.width - kScrollBar - kNameLeft) * 9 / 10) continue;
        if (y - top >= 12) rows.emplace_back(top, y);
        top = y + 1;
    }
    return rows;
}

// The ink of a row's name, column by column (a string per column of '#' and '.').
std::vector<std::string> NameColumns(const tour::Picture& p, std::pair<int, int> row) {
    const COLORREF back = p.At(p.width - kScrollBar - 6, row.first + 3);
    const tour::InkTest ink = [back](COLORREF c) { return Distance(c, back) > 150; };
    // Clear of the list's frame above the first row.
    const RECT area{kNameLeft, row.first + 2, p.width - kScrollBar - 4, row.second};
    const std::vector<RECT> groups = tour::FindInk(p, area, ink, 4);
    std::vector<std::string> columns;
    if (groups.empty()) return columns;
    RECT label = groups.front();
    for (const RECT& g : groups) UnionRect(&label, &label, &g);
    for (int x = label.left; x < label.right; ++x) {
        std::string column;
        for (int y = label.top; y < label.bottom; ++y) column += ink(p.At(x, y)) ? '#' : '.';
        columns.push_back(column);
    }
    return columns;
}

}  // namespace

// The first rows of the group list are groups 1 to 5: names of one width, alike but for their
// last digit (H001, H002, ...). They were in the order of their texts: H1, H10, H100, H11.
TOUR_STEP("NH1", "highlight_groups_listed_in_number_order") {
    HighlightPanel panel;
    std::string seen;
    TOUR_CHECK(OpenGroups(tour, panel, seen), seen);
    const tour::Picture p = tour.GrabScreen(panel.list);
    tour.SavePicture(p, "list");
    const auto rows = Rows(p);
    TOUR_CHECK(rows.size() >= 5, std::to_string(rows.size()) + " rows in the group list");
    std::vector<std::vector<std::string>> names;
    std::string widths;
    for (size_t i = 0; i < 5; ++i) {
        names.push_back(NameColumns(p, rows[i]));
        widths += " " + std::to_string(names.back().size());
    }
    tour.Note("widths of the group list's first names:" + widths);
    for (const auto& name : names)
        TOUR_CHECK(name.size() + 2 >= names[0].size() && name.size() <= names[0].size() + 2 && name.size() >= 16,
                   "the first rows' names are" + widths + " pixels wide, not one width");
    // "H0" and some of the next "0" take the first two thirds of the name.
    const size_t head = names[0].size() * 2 / 3;
    for (size_t i = 1; i < names.size(); ++i) {
        TOUR_CHECK(std::equal(names[i].begin(), names[i].begin() + head, names[0].begin()),
                   "row " + std::to_string(i + 1) + "'s name begins otherwise than row 1's");
        TOUR_CHECK(!std::equal(names[i].begin() + head, names[i].end(), names[i - 1].begin() + head),
                   "rows " + std::to_string(i) + " and " + std::to_string(i + 1) + " end alike");
    }
}

namespace {

// The highlight colour's yellow of the groups' names.
bool IsHighlightYellow(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) < 90; }

// Yellow pixels in a box about the middle of the sky (right of the side strip, below the
// time controls), where the view's target stands.
int YellowNearMiddle(tour::Driver& tour, HWND sky, int skyLeft) {
    const tour::Picture p = tour.Grab(sky);
    const int cx = (skyLeft + p.width) / 2, cy = (side_strip::kToolbarHeight + p.height) / 2;
    int count = 0;
    for (int y = std::max(0, cy - 50); y < std::min(p.height, cy + 50); ++y)
        for (int x = std::max(skyLeft, cx - 150); x < std::min(p.width, cx + 150); ++x)
            if (IsHighlightYellow(p.At(x, y))) ++count;
    return count;
}

// Out in space 100,000 light years from the Sun, where no ground hides what the view turns to.
bool GoOutToSpace(tour::Driver& tour, HWND sky, std::string& seen) {
    using namespace typed_fields;
    HWND dialog = OpenFromPlaceDisplay(tour, sky);
    if (dialog == nullptr) {
        seen = "no Viewing Location dialog opened";
        return false;
    }
    if (!ChooseByDownArrow(tour, [&] { return KindPopup(tour, dialog); }, "In Space", 8, seen)) {
        seen = "the Place popup did not come to \"In Space\":" + seen;
        return false;
    }
    tour.Settle();
    HWND distance = FieldAt(tour, dialog, POINT{125, 125});
    if (distance == nullptr) {
        seen = "no Distance field in space";
        return false;
    }
    Retype(tour, distance, "100000 ly");
    tour.PressButton(dialog, "OK");
    tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000);
    tour.Settle();
    seen = "the place dialog stayed";
    return !IsWindow(dialog) || !IsWindowVisible(dialog);
}

}  // namespace

// A double click on a group (Names ticked) turns it on and takes the view to it: its name
// shows in yellow in the middle of the sky. The double click did nothing, and the name stood
// wherever the group was, most often out of view.
TOUR_STEP("NH2", "highlight_double_clicked_group_shows_its_name_in_the_middle") {
    HighlightPanel panel;
    std::string seen;
    TOUR_CHECK(OpenGroups(tour, panel, seen), seen);
    TOUR_CHECK(GoOutToSpace(tour, panel.sky, seen), seen);
    HWND names = tour.FindChild(panel.sky, "Names");
    TOUR_CHECK(names != nullptr && tour.IsChecked(names), "the Highlight panel's Names box is not ticked");
    const side_strip::Strip strip = side_strip::ReadStrip(tour, panel.sky);
    TOUR_CHECK(strip.sash >= 0, "no side strip in Nembra's window");
    const int skyLeft = strip.Column() + 24;   // past the tabs
    const int before = YellowNearMiddle(tour, panel.sky, skyLeft);
    const tour::Picture p = tour.GrabScreen(panel.list);
    const auto rows = Rows(p);
    TOUR_CHECK(rows.size() >= 3, std::to_string(rows.size()) + " rows in the group list");
    const RECT client = tour.ClientRectOnScreen(panel.sky);
    const POINT row = {panel.list.left + 80 - client.left, panel.list.top + (rows[2].first + rows[2].second) / 2 - client.top};
    tour.DoubleClick(panel.sky, row);
    tour.ParkPointer();
    // The view turns to the group in a few frames.
    tour.WaitUntil([&] { return YellowNearMiddle(tour, panel.sky, skyLeft) >= 20; }, 15000);
    tour.Settle();
    const int after = YellowNearMiddle(tour, panel.sky, skyLeft);
    tour.Note("yellow pixels in the middle of the sky: " + std::to_string(before) + " before the double click, " +
              std::to_string(after) + " after");
    TOUR_CHECK(after >= 20 && after > before, "the double-clicked group's name does not show in the middle of the sky (" +
                                                  std::to_string(after) + " yellow pixels there, " +
                                                  std::to_string(before) + " before)");
}
