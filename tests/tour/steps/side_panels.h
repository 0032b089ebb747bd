#pragma once
// The side panels as the tour finds them: a panel's tab chosen, its native controls, the find
// field, and the lines of text in a band of a list.
#include "tour/tour_driver.h"
#include "tour/steps/side_strip.h"

#include <string>
#include <vector>

namespace side_panels {

using namespace side_strip;

enum Panel { kFind, kOptions, kPlanner, kInfo, kIndicators, kPanelCount };
const char* const kTitles[kPanelCount] = {"Find", "Options", "Planner", "Info", "Indicators"};

// The visible native controls of the window that stand in the strip, left of its sash.
inline std::vector<HWND> ControlsInStrip(tour::Driver& tour, HWND sky, const Strip& strip) {
    std::vector<HWND> found;
    for (HWND child : tour.Children(sky)) {
        if (GetParent(child) != sky) continue;
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, sky, reinterpret_cast<POINT*>(&r), 2);
        if (r.left < strip.sash) found.push_back(child);
    }
    return found;
}

inline RECT ClientRect(HWND child, HWND sky) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, sky, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The band of the find list's rows between `left` and `right`: below the field, the search-set
// line and the list's header, and above the bar that scrolls the list's columns sideways.
inline RECT FindRowsBand(tour::Driver& tour, HWND sky, HWND field, LONG left, LONG right) {
    const RECT box = ClientRect(field, sky);
    RECT client{};
    GetClientRect(sky, &client);
    RECT band{left, box.bottom + 70, right, client.bottom - 60};
    for (HWND child : tour.Children(sky)) {
        const RECT r = ClientRect(child, sky);
        if (tour.ClassName(child) == "ScrollBar" && r.right - r.left > r.bottom - r.top && r.left < right &&
            r.top > band.top && r.top < band.bottom)
            band.bottom = r.top;
    }
    return band;
}

// Clicks the tab of a panel and waits for the program to finish with it.
inline Strip ChooseTab(tour::Driver& tour, HWND sky, Panel panel) {
    Strip strip;
    // The strip may still be painting after the window came to the front.
    tour.WaitUntil([&] {
        strip = ReadStrip(tour, sky);
        return strip.tabs.size() == kPanelCount;
    });
    TOUR_CHECK(strip.sash >= 0, "no sash of the side strip below the toolbar");
    std::string spans;
    for (const auto& tab : strip.tabs) spans += " " + std::to_string(tab.first) + "-" + std::to_string(tab.second);
    TOUR_CHECK(strip.tabs.size() == kPanelCount, std::to_string(strip.tabs.size()) + " tabs in the strip's column at x " +
                                                     std::to_string(strip.Column()) + ":" + spans);
    const auto& tab = strip.tabs[size_t(panel)];
    tour.Click(sky, POINT{strip.Column() + 9, (tab.first + tab.second) / 2});
    tour.ParkPointer();
    tour.Settle();
    return ReadStrip(tour, sky);
}

// Text of the lists and fields: dark or greyed letters on a light ground.
inline bool Ink(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 0xB0; }

// The lines of text in a band of the window: rows holding ink, grouped where they follow one
// another.
inline int TextLines(const tour::Picture& p, const RECT& band) {
    int lines = 0;
    bool inLine = false;
    for (int y = band.top; y < band.bottom && y < p.height; ++y) {
        bool ink = false;
        for (int x = band.left; x < band.right && x < p.width && !ink; ++x) ink = Ink(p.At(x, y));
        if (ink && !inLine) ++lines;
        inLine = ink;
    }
    return lines;
}

// The find panel's field: the visible edit control in the strip.
inline HWND FindField(tour::Driver& tour, HWND sky, const Strip& strip) {
    for (HWND child : ControlsInStrip(tour, sky, strip))
        if (tour.ClassName(child) == "Edit" || tour.ClassName(child) == "EDIT") return child;
    return nullptr;
}

// The find panel brought forward by its tab: its field, the band of its list's names and the
// strip's sash (the list's right edge).
struct FindList {
    HWND field = nullptr;
    RECT names{};
    int sash = -1;
};

inline FindList OpenFindList(tour::Driver& tour, HWND sky) {
    tour.Activate(sky);
    const Strip strip = ChooseTab(tour, sky, kFind);
    FindList list;
    list.sash = strip.sash;
    list.field = FindField(tour, sky, strip);
    TOUR_CHECK(list.field != nullptr, "no find field in the strip");
    // The list's name column, below the field, the search-set line and the list's header.
    list.names = FindRowsBand(tour, sky, list.field, 30, 130);
    return list;
}

// The name typed into the find field, and a wait (8 s at most) until one to three lines are
// listed; the lines listed then.
inline int TypeUntilListed(tour::Driver& tour, HWND sky, const FindList& list, const std::string& name) {
    tour.Click(list.field, POINT{20, 5});
    tour.Type(name);
    int lines = 0;
    tour.WaitUntil([&] {
        lines = TextLines(tour.Grab(sky), list.names);
        return lines > 0 && lines <= 3;
    }, 8000);
    return lines;
}

// With the find panel shown, the name typed and Return: the view turns to the object and
// selects it. Without settle it returns at once, for what the moment of the key shows.
inline void FindInShownPanel(tour::Driver& tour, HWND window, const Strip& strip, const std::string& name,
                             bool settle = true) {
    HWND field = FindField(tour, window, strip);
    TOUR_CHECK(field != nullptr, "no find field in the strip");
    tour.Click(field, POINT{20, 5});
    tour.Type(name);
    tour.Key(VK_RETURN);
    tour.ParkPointer();
    if (settle) tour.Settle(15000);
}

// Find, the name typed and Return: the view turns to the object and selects it.
inline void FindAndCentre(tour::Driver& tour, HWND window, const std::string& name, bool settle = true) {
    FindInShownPanel(tour, window, ChooseTab(tour, window, kFind), name, settle);
}

// The indicators panel's Add...: its New Finder Indicator dialog, once it shows.
inline HWND OpenAddIndicator(tour::Driver& tour) {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    ChooseTab(tour, sky, kIndicators);
    tour.Settle();
    TOUR_CHECK(tour.FindChild(sky, "Add...") != nullptr, "no Add... button in the indicators panel");
    tour.PressButton(sky, "Add...");
    HWND add = tour.WaitForWindow("New Finder Indicator");
    TOUR_CHECK(add != nullptr, "Add... opened no New Finder Indicator dialog");
    return add;
}

}  // namespace side_panels
