// Menu labels and their shortcuts stay apart on the screen: the window system's own popup
// layout starts the shortcut column where the widest label ends, and that label ran into its
// shortcut ("Viewing Location...Ctrl+L", "Undo SelectCtrl+Z").
#include "tour/tour_driver.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// The least gap, in pixels, a reader needs between a label and its shortcut.
constexpr int kLeastGap = 4;

// One drawn text line of a popup: its rows and its ink's first and last columns.
struct InkLine {
    int top = 0, bottom = 0, first = 0, last = 0;
};

bool IsInk(COLORREF c, COLORREF background) {
    const int d = std::abs(GetRValue(c) - GetRValue(background)) + std::abs(GetGValue(c) - GetGValue(background)) +
                  std::abs(GetBValue(c) - GetBValue(background));
    return d > 120;
}

// A row's commonest colour: its background, the highlight's in the highlighted row.
COLORREF RowBackground(const tour::Picture& p, int y) {
    std::map<COLORREF, int> counts;
    for (int x = 0; x < p.width; ++x) ++counts[p.At(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// The text lines of a grabbed popup, top down; separators (ink across most of the width) and
// specks are left out.
std::vector<InkLine> TextLines(const tour::Picture& p) {
    std::vector<InkLine> lines;
    bool open = false;
    for (int y = 0; y <= p.height; ++y) {
        int first = -1, last = -1, count = 0;
        if (y < p.height) {
            const COLORREF background = RowBackground(p, y);
            // Inside the highlight's ends, which stop short of the popup's edges.
            for (int x = 4; x < p.width - 4; ++x)
                if (IsInk(p.At(x, y), background)) {
                    if (first < 0) first = x;
                    last = x;
                    ++count;
                }
        }
        const bool text = count > 0 && count < (p.width * 6) / 10;
        if (text && !open) lines.push_back({y, y + 1, first, last}), open = true;
        else if (text) {
            lines.back().bottom = y + 1;
            lines.back().first = std::min(lines.back().first, first);
            lines.back().last = std::max(lines.back().last, last);
        } else {
            open = false;
        }
    }
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const InkLine& l) { return l.bottom - l.top < 4; }),
                lines.end());
    return lines;
}

int TextWidth(HDC dc, const std::string& text) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
    return size.cx;
}

HWND ShownPopup(tour::Driver& tour) {
    for (HWND w : tour.TopWindows())
        if (tour.ClassName(w) == "#32768" && IsWindowVisible(w)) return w;
    return nullptr;
}

// Opens the menu with Alt and its letter and measures, on the screen, the gap between each
// label and its shortcut: the labels start in one column (the commonest first ink), each line
// with a shortcut ends with it, and the menu font gives both texts' widths.
void CheckMenuGaps(tour::Driver& tour, const std::string& title, char letter) {
    HWND sky = tour.SkyWindow();
    std::vector<tour::MenuItemState> items;
    for (const std::string& text : tour.MenuItems(sky, {title}))
        if (text != "-") items.push_back(tour.MenuItem(sky, {title, text}));
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Key(WORD(letter), tour::kAlt);
    HWND popup = nullptr;
    tour.WaitUntil([&] { return (popup = ShownPopup(tour)) != nullptr; }, 5000);
    TOUR_CHECK(popup != nullptr, "Alt+" + std::string(1, letter) + " opened no " + title + " menu");
    tour.Settle();
    const tour::Picture picture = tour.Grab(popup);
    tour.Screenshot(title);
    tour.Key(VK_ESCAPE);
    tour.Key(VK_ESCAPE);
    tour.WaitUntil([&] { return ShownPopup(tour) == nullptr; }, 3000);

    const std::vector<InkLine> lines = TextLines(picture);
    TOUR_CHECK(lines.size() == items.size(), title + ": " + std::to_string(lines.size()) + " drawn lines for " +
                                                 std::to_string(items.size()) + " items");
    std::map<int, int> starts;
    for (const InkLine& line : lines) ++starts[line.first];
    const int labelLeft =
        std::max_element(starts.begin(), starts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;

    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectA(&metrics.lfMenuFont);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    std::string narrowest;
    int least = 1 << 20;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].shortcut.empty()) continue;
        const int labelEnd = labelLeft + TextWidth(dc, items[i].text);
        const int keyStart = lines[i].last + 1 - TextWidth(dc, items[i].shortcut);
        const int gap = keyStart - labelEnd;
        tour.Note(title + " > " + items[i].text + " / " + items[i].shortcut + ": gap " + std::to_string(gap) + " px");
        if (gap < least) least = gap, narrowest = items[i].text + " " + items[i].shortcut;
    }
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    TOUR_CHECK(narrowest.empty() || least >= kLeastGap, title + " > \"" + narrowest + "\": the label runs into its shortcut (" +
                                                            std::to_string(least) + " px apart)");
}

}  // namespace

TOUR_STEP("HM3", "menu_labels_keep_apart_from_their_shortcuts") {
    for (const auto& [title, letter] : {std::pair<const char*, char>{"File", 'F'}, {"Edit", 'E'}, {"View", 'V'}})
        CheckMenuGaps(tour, title, letter);
    // Tavisk's View menu, where it showed first.
    tour.RestartWithSwitch("/edition:tavisk", "Caelix Tavisk - ");
    CheckMenuGaps(tour, "View", 'V');
    tour.Restart();
}
