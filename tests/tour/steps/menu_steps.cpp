// The menus: every item of every menu of the sky window's menu bar, with the tour's document
// open, either does what its name says (checked by what changes: a window that appears, the
// item's own look (its check mark or its text) that turns, the Undo item that turns, the
// clipboard) or is greyed for a reason listed here. An enabled item without a check, or a
// greyed item without a reason, fails the step.
//
// The menus are read as a person reads them, on the screen: each menu is opened by a click
// on its title and its rows are told apart by their ink (greyed rows have no black ink; a
// checked row has ink in the check column). The rows' names and commands come from the
// program file's menu resource, which the edition's bar is loaded from; rows the program
// adds while it runs (the Go views, the listed windows, the figure sets) are chosen by a
// click on them. Another process's menus cannot be read through the window system under
// wine, which is why the screen is read.
#include "tour/steps/viewer_windows.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Path = std::vector<std::string>;
using tour::Driver;

std::string Joined(const Path& path) {
    std::string text;
    for (const std::string& part : path) text += (text.empty() ? "" : " > ") + part;
    return text;
}

// Items greyed with the tour's document open, and why. Some are greyed only in some states
// (Undo with nothing done); an item is looked up here only when it is greyed.
const std::map<std::string, std::string>& GreyedReasons() {
    static const std::map<std::string, std::string> reasons = {
        {"File > Revert", "the document is unchanged since it was opened or saved"},
        {"Edit > Undo", "nothing has been done that can be undone"},
        {"Edit > Redo", "nothing has been undone"},
        {"Edit > Cut", "only a text field with the keyboard cuts; the sky view has nothing to cut"},
        {"Edit > Paste", "only a text field with the keyboard pastes; the sky view takes nothing pasted"},
        {"Edit > Select None", "nothing is selected"},
        {"View > Pause Automatic Snapshots", "no open document writes automatic snapshots"},
        {"View > Horizon", "in this edition the horizon switch only shows a hidden horizon, and it shows"},
        {"Orbicast > Stop Downloads", "no download is waiting"},
    };
    return reasons;
}

// ---- the menu resource: names and commands ----

struct ResourceItem {
    std::string text;             // as shown, without '&' and the shortcut
    UINT command = 0;
    bool separator = false;
    std::vector<ResourceItem> items;   // a submenu's
    bool submenu = false;
};

std::vector<ResourceItem> ReadResourceMenu(HMENU menu, bool bar) {
    std::vector<ResourceItem> items;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char raw[256] = {0};
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STRING;
        info.dwTypeData = raw;
        info.cch = sizeof raw - 1;
        if (!GetMenuItemInfoA(menu, UINT(i), TRUE, &info)) continue;
        ResourceItem item;
        item.separator = (info.fType & MFT_SEPARATOR) != 0;
        for (const char* c = raw; *c != 0 && *c != '\t'; ++c)
            if (*c != '&') item.text += *c;
        item.command = info.wID;
        if (info.hSubMenu != nullptr) {
            item.submenu = true;
            item.items = ReadResourceMenu(info.hSubMenu, false);
            // A submenu the program fills while it runs holds only a placeholder: it is no
            // row of its own until filled, and the rows it gets are read from the screen.
            const bool placeholder = std::all_of(item.items.begin(), item.items.end(),
                                                 [](const ResourceItem& i) { return i.separator; });
            if (placeholder && !bar) continue;
            // The Window menu lists the windows in place of its placeholder.
            if (bar && item.text == "Window") item.items.clear();
        }
        items.push_back(item);
    }
    return items;
}

// The bar of the edition that runs: the resource bar whose menus' titles are as many as the
// titles on the screen (the editions' bars differ in their menus' count).
std::vector<ResourceItem> ProgramMenuBar(Driver& tour, size_t titlesShown) {
    char path[MAX_PATH] = {0};
    DWORD size = MAX_PATH;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, tour.ProcessId());
    if (process != nullptr) {
        QueryFullProcessImageNameA(process, 0, path, &size);
        CloseHandle(process);
    }
    HMODULE program = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (program == nullptr) tour::Fail(std::string("the program file could not be read: ") + path);
    std::vector<ResourceItem> bar;
    // The Ferrow edition's bar first: it is the one a plain start runs.
    for (int id : {128, 130, 131, 133}) {
        HMENU menu = LoadMenuA(program, MAKEINTRESOURCEA(id));
        if (menu == nullptr) continue;
        std::vector<ResourceItem> candidate = ReadResourceMenu(menu, true);
        DestroyMenu(menu);
        if (candidate.size() == titlesShown) {
            bar = candidate;
            break;
        }
    }
    FreeLibrary(program);
    return bar;
}

// ---- the menus on the screen ----

struct Row {
    int top = 0, bottom = 0;       // in the popup's picture
    bool greyed = false;
    bool checked = false;
    std::vector<COLORREF> look;    // the row's pixels, to see a change of text or mark
};

constexpr int kLookWidth = 140;

bool IsDark(COLORREF c) { return GetRValue(c) < 70 && GetGValue(c) < 70 && GetBValue(c) < 70; }
int Distance(COLORREF a, COLORREF b) {
    return std::abs(int(GetRValue(a)) - GetRValue(b)) + std::abs(int(GetGValue(a)) - GetGValue(b)) +
           std::abs(int(GetBValue(a)) - GetBValue(b));
}

// The rows of an open popup menu, top down; separators are left out.
std::vector<Row> ReadRows(const tour::Picture& p) {
    std::vector<Row> rows;
    if (p.width < 30 || p.height < 10) return rows;
    const COLORREF ground = p.At(p.width - 4, 4);
    const int textLeft = 18, markLeft = 2, markRight = 16, right = p.width - 4;
    auto inkAt = [&](int x, int y) { return Distance(p.At(x, y), ground) > 90; };
    // Rows are told by the start of their text: a submenu's arrow or a shortcut at the right
    // may reach the next row.
    const int textRight = std::min(right, textLeft + 110);
    auto lineHasText = [&](int y) {
        int ink = 0, across = 0;
        for (int x = textLeft; x < textRight; ++x) ink += inkAt(x, y) ? 1 : 0;
        for (int x = textLeft; x < right; ++x) across += inkAt(x, y) ? 1 : 0;
        // A separator's line runs across the whole width.
        return ink > 0 && across < (right - textLeft) * 7 / 10;
    };
    for (int y = 2; y < p.height - 2;) {
        if (!lineHasText(y)) {
            ++y;
            continue;
        }
        Row row;
        row.top = y;
        while (y < p.height - 2 && lineHasText(y)) ++y;
        row.bottom = y;
        bool dark = false, mark = false;
        for (int yy = row.top; yy < row.bottom; ++yy) {
            for (int x = textLeft; x < right; ++x) dark = dark || IsDark(p.At(x, yy));
            for (int x = markLeft; x < markRight; ++x) mark = mark || inkAt(x, yy);
            // The check column and the start of the text: the shortcut column moves when
            // the menu's width changes with another item's text.
            for (int x = 0; x < std::min(p.width, kLookWidth); ++x) row.look.push_back(p.At(x, yy));
        }
        row.greyed = !dark;
        row.checked = mark;
        if (row.bottom - row.top >= 4) rows.push_back(row);
    }
    return rows;
}

class MenuWalk {
public:
    explicit MenuWalk(Driver& tour) : tour(tour), sky(tour.SkyWindow()) {}
    // Lists every menu and checks the items `wanted` takes (each step of the walk takes a part,
    // so that no step runs for long).
    void Run(const std::function<bool(const Path&)>& wanted);
    std::vector<std::string> problems;

private:
    struct Entry {
        Path path;
        UINT command = 0;      // 0: a row the program added; chosen by a click
        std::vector<int> rowPath;   // the row in each menu on the way (title index first)
    };
    using Check = std::function<void(const Entry&)>;

    void Problem(const Path& path, const std::string& what) { problems.push_back(Joined(path) + ": " + what); }

    // ---- the screen ----
    std::vector<POINT> Titles(HWND window);
    HWND NewPopup(const std::vector<HWND>& before, int milliseconds = 3000);
    std::vector<HWND> Popups();
    void CloseMenus();
    void Dismiss(const std::vector<HWND>& before);
    std::vector<Row> MenuRows(const std::vector<int>& menuRowPath);
    void TurnTogether(const std::vector<Entry>& group);
    // Opens the menus along rowPath (all but its last row) and returns the last popup with
    // its rows; null when a menu did not open.
    HWND OpenTo(HWND window, const std::vector<int>& rowPath, std::vector<Row>& rows);
    bool ReadRow(const Entry& entry, Row& row);
    void ClickRow(HWND window, const Entry& entry);
    void Choose(const Entry& entry);

    // ---- what the walk visits ----
    void List(const Path& path, const std::vector<ResourceItem>* items, std::vector<int> rowPath, HWND popup,
              std::vector<Row> rows);
    void Visit(const Entry& entry, const Row& row);
    Check CheckFor(const Entry& entry);
    Check SpecialCheck(const Entry& entry);
    const Entry* Find(const std::string& name) const;

    // ---- the checks ----
    void OpensWindow(const Entry& entry);
    void TurnsItsLook(const Entry& entry);
    void MarksItself(const Entry& entry);
    void TurnsTheUndoItem(const Entry& entry);
    void HandsToTheSystem(const Entry& entry);
    void NewAndClose(const Entry& entry);
    void SavesTheChange(const Entry& entry);
    void RevertsTheChange(const Entry& entry);
    void UndoesTheChange(const Entry& entry);
    void CopiesTheView(const Entry& entry);
    void ShowsTheFindField(const Entry& entry);
    void HidesAll(const Entry& entry, const std::string& oneOfThem);
    void MarksTheWindow(const Entry& entry);
    void AsksBeforeQuitting(const Entry& entry);
    // The daylight switch: a change of the document that checks can make and take back.
    void SwitchDaylight();

    Driver& tour;
    HWND sky;
    std::vector<ResourceItem> bar;
    std::vector<POINT> titles;   // the menu titles' centres, client coordinates of the window
    std::vector<Entry> entries;
    std::vector<std::pair<Entry, Row>> listed;
    std::set<std::string> checkedElsewhere;
    std::map<std::vector<int>, std::vector<Entry>> switches;   // by their menu
    Entry exitEntry;
    const DWORD started = GetTickCount();
    bool IsSwitch(const Entry& entry);
};

std::vector<HWND> MenuWalk::Popups() {
    std::vector<HWND> popups;
    for (HWND w : tour.TopWindows())
        if (tour.ClassName(w) == "#32768") popups.push_back(w);
    return popups;
}

HWND MenuWalk::NewPopup(const std::vector<HWND>& before, int milliseconds) {
    HWND found = nullptr;
    tour.WaitUntil([&] {
        for (HWND w : Popups())
            if (std::find(before.begin(), before.end(), w) == before.end()) found = w;
        return found != nullptr;
    }, milliseconds);
    if (found != nullptr) Sleep(80);   // drawn
    return found;
}

void MenuWalk::CloseMenus() {
    if (Popups().empty()) return;
    for (int i = 0; i < 4 && !Popups().empty(); ++i) {
        tour.Key(VK_ESCAPE);
        tour.WaitUntil([&] { return Popups().empty(); }, 300);
    }
    tour.Key(VK_ESCAPE);   // out of the bar's menu mode too
}

// Closes the windows a check opened: a question about changes is answered so that nothing
// is kept, a dialog is cancelled.
void MenuWalk::Dismiss(const std::vector<HWND>& before) {
    for (int round = 0; round < 4; ++round) {
        std::vector<HWND> opened;
        for (HWND w : tour.TopWindows())
            if (std::find(before.begin(), before.end(), w) == before.end() && tour.ClassName(w) != "#32768")
                opened.push_back(w);
        if (opened.empty()) return;
        for (HWND w : opened) {
            bool pressed = false;
            for (const char* button : {"Undo Changes", "Don't Save", "Cancel"})
                if (!pressed && tour.FindChild(w, button) != nullptr) {
                    tour.PressButton(w, button);
                    pressed = true;
                }
            if (!pressed) {
                tour.Activate(w);
                tour.Key(VK_ESCAPE);
                if (!tour.WaitUntil([&] { return !IsWindow(w) || !IsWindowVisible(w); }, 500))
                    PostMessageA(w, WM_CLOSE, 0, 0);
            }
        }
        Sleep(150);
    }
}

// The titles on the menu bar: groups of ink in the strip above the client area.
std::vector<POINT> MenuWalk::Titles(HWND window) {
    const RECT client = tour.ClientRectOnScreen(window);
    const int height = GetSystemMetrics(SM_CYMENU);
    const tour::Picture strip = tour.GrabScreen(RECT{client.left, client.top - height, client.right, client.top});
    const COLORREF ground = strip.At(strip.width - 2, strip.height / 2);
    std::vector<POINT> centres;
    for (const RECT& box : tour::FindInk(strip, RECT{0, 1, strip.width, strip.height - 1},
                                         [&](COLORREF c) { return Distance(c, ground) > 150; }, 5))
        centres.push_back(POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2 - height});
    return centres;
}

HWND MenuWalk::OpenTo(HWND window, const std::vector<int>& rowPath, std::vector<Row>& rows) {
    CloseMenus();
    std::vector<POINT> own = window == sky ? titles : Titles(window);
    if (rowPath.empty() || rowPath[0] >= int(own.size())) return nullptr;
    std::vector<HWND> before = Popups();
    tour.Click(window, own[size_t(rowPath[0])]);
    HWND popup = NewPopup(before);
    if (popup == nullptr) return nullptr;
    rows = ReadRows(tour.Grab(popup));
    for (size_t level = 1; level + 1 < rowPath.size(); ++level) {
        const int index = rowPath[level];
        if (index >= int(rows.size())) return nullptr;
        const tour::Picture p = tour.Grab(popup);
        before = Popups();
        // Resting on the row opens its submenu; a click opens it too.
        const POINT row{p.width / 3, (rows[size_t(index)].top + rows[size_t(index)].bottom) / 2};
        tour.MoveTo(popup, row);
        tour.Click(popup, row);
        HWND sub = NewPopup(before, 1500);
        if (sub == nullptr) {
            tour.Click(popup, row);
            sub = NewPopup(before, 1500);
        }
        if (sub == nullptr) return nullptr;
        popup = sub;
        // Off its rows to the right (away from the menu that opened it): none is lit.
        tour.MoveTo(popup, POINT{tour.Grab(popup).width + 40, 4});
        Sleep(60);
        rows = ReadRows(tour.Grab(popup));
    }
    return popup;
}

bool MenuWalk::ReadRow(const Entry& entry, Row& row) {
    std::vector<Row> rows;
    HWND popup = OpenTo(sky, entry.rowPath, rows);
    if (popup == nullptr) popup = OpenTo(sky, entry.rowPath, rows);   // a click the bar missed
    const int index = entry.rowPath.back();
    const bool found = popup != nullptr && index < int(rows.size());
    if (found) row = rows[size_t(index)];
    CloseMenus();
    return found;
}

void MenuWalk::ClickRow(HWND window, const Entry& entry) {
    std::vector<Row> rows;
    const HWND popup = OpenTo(window, entry.rowPath, rows);
    const int index = entry.rowPath.back();
    if (popup == nullptr || index >= int(rows.size())) {
        CloseMenus();
        return Problem(entry.path, "its menu did not open to it");
    }
    const tour::Picture p = tour.Grab(popup);
    tour.Click(popup, POINT{p.width / 2, (rows[size_t(index)].top + rows[size_t(index)].bottom) / 2});
}

// As the menu sends it: the command of the resource item, or a click on an added row.
void MenuWalk::Choose(const Entry& entry) {
    // The menu's window in front, as a click on its menu makes it: a command goes to the
    // front window's keyboard target.
    if (GetForegroundWindow() != sky) tour.Activate(sky);
    if (entry.command == 0) return ClickRow(sky, entry);
    CloseMenus();
    PostMessageA(sky, WM_COMMAND, MAKEWPARAM(entry.command, 0), 0);
    Sleep(50);
}

const MenuWalk::Entry* MenuWalk::Find(const std::string& name) const {
    for (const Entry& entry : entries)
        if (Joined(entry.path) == name) return &entry;
    return nullptr;
}

void MenuWalk::Run(const std::function<bool(const Path&)>& wanted) {
    tour.Activate(sky);
    CloseMenus();
    titles = Titles(sky);
    bar = ProgramMenuBar(tour, titles.size());
    if (bar.empty())
        return Problem({}, "the menu bar shows " + std::to_string(titles.size()) +
                               " titles, as no bar of the program file has");
    for (size_t i = 0; i < bar.size(); ++i) {
        std::vector<Row> rows;
        HWND popup = OpenTo(sky, {int(i), 0}, rows);
        if (popup == nullptr) {
            Problem({bar[i].text}, "the menu did not open");
            continue;
        }
        List({bar[i].text}, &bar[i].items, {int(i)}, popup, rows);
        CloseMenus();
    }
    for (const auto& [entry, row] : listed)
        if (wanted(entry.path)) Visit(entry, row);
    for (const auto& [menu, group] : switches)
        if (!group.empty() && wanted(group.front().path)) TurnTogether(group);
    if (!exitEntry.path.empty() && wanted(exitEntry.path)) {
        tour.Note("checking " + Joined(exitEntry.path));
        AsksBeforeQuitting(exitEntry);
    }
}

// Pairs the rows of an open popup with the resource's items, in order; rows past them are
// rows the program added.
void MenuWalk::List(const Path& path, const std::vector<ResourceItem>* items, std::vector<int> rowPath, HWND popup,
                    std::vector<Row> rows) {
    std::vector<const ResourceItem*> named;
    if (items != nullptr)
        for (const ResourceItem& item : *items)
            if (!item.separator) named.push_back(&item);
    if (rows.size() < named.size())
        Problem(path, std::to_string(rows.size()) + " rows shown for " + std::to_string(named.size()) + " items (" +
                          tour.Screenshot("rows") + ")");
    for (size_t r = 0; r < rows.size(); ++r) {
        Entry entry;
        entry.path = path;
        entry.rowPath = rowPath;
        entry.rowPath.push_back(int(r));
        const ResourceItem* item = r < named.size() ? named[r] : nullptr;
        entry.path.push_back(item != nullptr ? item->text : "(row " + std::to_string(r + 1) + ")");
        if (item != nullptr && item->submenu) {
            std::vector<Row> subRows;
            std::vector<int> open = entry.rowPath;
            open.push_back(0);
            HWND sub = OpenTo(sky, open, subRows);
            if (sub == nullptr) sub = OpenTo(sky, open, subRows);
            if (sub == nullptr) {
                std::string bands;
                for (const Row& row : rows) bands += " " + std::to_string(row.top) + "-" + std::to_string(row.bottom);
                Problem(entry.path, "the submenu did not open; rows" + bands + " (" + tour.Screenshot("submenu") + ")");
            }
            else List(entry.path, &item->items, entry.rowPath, sub, subRows);
            continue;
        }
        entry.command = item != nullptr ? item->command : 0;
        entries.push_back(entry);
        listed.emplace_back(entry, rows[r]);
    }
    (void)popup;
}

// Greyed rows as the menus were first read; enabled ones checked, the switches of one menu
// together (each a redraw of the sky), and Exit last.
void MenuWalk::Visit(const Entry& entry, const Row& row) {
    const std::string name = Joined(entry.path);
    if (row.greyed) {
        const auto reason = GreyedReasons().find(name);
        if (reason == GreyedReasons().end()) Problem(entry.path, "greyed, and no reason is known for it");
        else tour.Note("greyed: " + name + " (" + reason->second + ")");
        return;
    }
    if (checkedElsewhere.count(name) != 0) return;
    if (IsSwitch(entry)) {
        std::vector<int> menu(entry.rowPath.begin(), entry.rowPath.end() - 1);
        switches[menu].push_back(entry);
        return;
    }
    if (name == "File > Exit") {
        exitEntry = entry;
        return;
    }
    Check check = CheckFor(entry);
    if (!check) return Problem(entry.path, "enabled, and the step does not know what it should do");
    tour.Note("checking " + name + " (at " + std::to_string((GetTickCount() - started) / 1000) + " s)");
    const std::vector<HWND> before = tour.TopWindows();
    check(entry);
    CloseMenus();
    Dismiss(before);
}

std::vector<Row> MenuWalk::MenuRows(const std::vector<int>& menuRowPath) {
    std::vector<int> open = menuRowPath;
    open.push_back(0);
    std::vector<Row> rows;
    if (OpenTo(sky, open, rows) == nullptr) rows.clear();
    CloseMenus();
    return rows;
}

// The switches of one menu: all chosen, the menu read once, all chosen again.
void MenuWalk::TurnTogether(const std::vector<Entry>& group) {
    std::vector<int> menu(group[0].rowPath.begin(), group[0].rowPath.end() - 1);
    const std::vector<Row> before = MenuRows(menu);
    auto look = [](const std::vector<Row>& rows, const Entry& e) {
        const size_t i = size_t(e.rowPath.back());
        return i < rows.size() ? rows[i].look : std::vector<COLORREF>{};
    };
    for (const Entry& e : group) {
        tour.Note("checking " + Joined(e.path));
        Choose(e);
    }
    std::vector<Row> after;
    tour.WaitUntil([&] {
        after = MenuRows(menu);
        return std::all_of(group.begin(), group.end(), [&](const Entry& e) { return look(after, e) != look(before, e); });
    }, 8000);
    for (const Entry& e : group)
        if (look(after, e) == look(before, e)) Problem(e.path, "choosing it turned neither its check mark nor its text");
    for (const Entry& e : group) Choose(e);
    tour.WaitUntil([&] {
        after = MenuRows(menu);
        return std::all_of(group.begin(), group.end(), [&](const Entry& e) { return look(after, e) == look(before, e); });
    }, 8000);
    for (const Entry& e : group)
        if (look(after, e) != look(before, e)) Problem(e.path, "choosing it again did not turn it back");
}

// ---- the checks ----

void MenuWalk::OpensWindow(const Entry& entry) {
    std::vector<HWND> before = tour.TopWindows();
    Choose(entry);
    HWND opened = nullptr;
    tour.WaitUntil([&] {
        for (HWND w : tour.TopWindows())
            if (std::find(before.begin(), before.end(), w) == before.end() && tour.ClassName(w) != "#32768")
                opened = w;
        return opened != nullptr;
    }, 10000);
    if (opened == nullptr) return Problem(entry.path, "no window or dialog appeared");
    tour.Note("  opened \"" + tour.Text(opened) + "\"");
    Dismiss(before);
    if (!tour.WaitUntil([&] { return !IsWindow(opened) || !IsWindowVisible(opened); }, 5000))
        Problem(entry.path, "its window \"" + tour.Text(opened) + "\" did not close");
}

// A row the program added (a figure set): choosing it marks it; choosing it again is not
// looked at, as the row is read through its submenu each time.
void MenuWalk::MarksItself(const Entry& entry) {
    Row row;
    Choose(entry);
    if (!tour.WaitUntil([&] { return ReadRow(entry, row) && row.checked; }, 6000))
        Problem(entry.path, "choosing it did not mark it");
    Choose(entry);
}

void MenuWalk::TurnsItsLook(const Entry& entry) {
    Row before;
    if (!ReadRow(entry, before)) return;
    Choose(entry);
    Row after;
    if (!tour.WaitUntil([&] { return ReadRow(entry, after) && after.look != before.look; }, 6000))
        return Problem(entry.path, "choosing it turned neither its check mark nor its text");
    tour.Note(std::string("  turned") + (after.checked != before.checked ? " its check mark" : " its text"));
    Choose(entry);
    if (!tour.WaitUntil([&] { return ReadRow(entry, after) && after.look == before.look; }, 6000))
        Problem(entry.path, "choosing it again did not turn it back");
}

void MenuWalk::TurnsTheUndoItem(const Entry& entry) {
    const Entry* undo = Find("Edit > Undo");
    Row before, row;
    if (undo == nullptr || !ReadRow(*undo, before)) return Problem(entry.path, "no Edit > Undo to watch");
    Choose(entry);
    if (!tour.WaitUntil([&] { return ReadRow(*undo, row) && !row.greyed && row.look != before.look; }, 10000))
        return Problem(entry.path, "the Undo item did not turn to offer to undo it");
    Choose(*undo);
    Sleep(300);
}

void MenuWalk::HandsToTheSystem(const Entry& entry) {
    // A web page or a file handed to the system's browser or viewer: nothing of the program
    // changes, and no alert says that it failed.
    const std::vector<HWND> before = tour.TopWindows();
    Choose(entry);
    tour.WaitUntil([&] { return tour.TopWindows().size() > before.size(); }, 700);
    for (HWND w : tour.TopWindows())
        if (std::find(before.begin(), before.end(), w) == before.end() && tour.ClassName(w) != "#32768")
            Problem(entry.path, "a window \"" + tour.Text(w) + "\" appeared");
    // A file shown in the system's viewer goes again, so that the walk keeps the front.
    viewer_windows::CloseViewerTitled(tour, entry.path.back(), 3000);
}

void MenuWalk::NewAndClose(const Entry& entry) {
    const std::vector<HWND> before = tour.TopWindows();
    Choose(entry);
    HWND opened = nullptr;
    tour.WaitUntil([&] {
        for (HWND w : tour.TopWindows())
            if (std::find(before.begin(), before.end(), w) == before.end() && tour.Text(w).rfind("Caelix - ", 0) == 0)
                opened = w;
        return opened != nullptr;
    }, 20000);
    if (opened == nullptr) return Problem(entry.path, "no new sky window appeared");
    tour.Note("  opened \"" + tour.Text(opened) + "\"");
    // Its own File > Close closes it, and only it.
    checkedElsewhere.insert("File > Close");
    const Entry* close = Find("File > Close");
    if (close == nullptr) return Problem(entry.path, "no File > Close");
    tour.WaitUntil([&] { return Titles(opened).size() == titles.size(); }, 5000);
    ClickRow(opened, *close);
    if (!tour.WaitUntil([&] { return !IsWindow(opened) || !IsWindowVisible(opened); }, 10000))
        Problem(close->path, "the new window did not close");
    if (!IsWindow(sky)) Problem(close->path, "the tour's window closed too");
    tour.Activate(sky);
}

void MenuWalk::SwitchDaylight() {
    if (const Entry* daylight = Find("View > Daylight")) Choose(*daylight);
}

void MenuWalk::SavesTheChange(const Entry& entry) {
    const Entry* revert = Find("File > Revert");
    Row row;
    if (revert == nullptr) return Problem(entry.path, "no File > Revert to watch");
    SwitchDaylight();
    if (!tour.WaitUntil([&] { return ReadRow(*revert, row) && !row.greyed; }, 8000))
        return Problem(entry.path, "File > Revert stayed greyed after a change (it is what shows the change)");
    Choose(entry);
    if (!tour.WaitUntil([&] { return ReadRow(*revert, row) && row.greyed; }, 8000))
        Problem(entry.path, "after saving, File > Revert still offers to throw a change away");
    SwitchDaylight();   // back, and saved again
    tour.WaitUntil([&] { return ReadRow(*revert, row) && !row.greyed; }, 8000);
    Choose(entry);
    tour.WaitUntil([&] { return ReadRow(*revert, row) && row.greyed; }, 8000);
}

void MenuWalk::RevertsTheChange(const Entry& entry) {
    const Entry* daylight = Find("View > Daylight");
    Row shown, row;
    if (daylight == nullptr || !ReadRow(*daylight, shown)) return Problem(entry.path, "no View > Daylight");
    SwitchDaylight();
    if (!tour.WaitUntil([&] { return ReadRow(entry, row) && !row.greyed; }, 8000))
        return Problem(entry.path, "a change did not offer Revert");
    Choose(entry);
    if (!tour.WaitUntil([&] { return ReadRow(*daylight, row) && row.look == shown.look; }, 10000))
        Problem(entry.path, "reverting did not bring back the saved daylight");
}

void MenuWalk::UndoesTheChange(const Entry& entry) {
    const Entry* daylight = Find("View > Daylight");
    const Entry* undo = Find("Edit > Undo");
    const Entry* redo = Find("Edit > Redo");
    Row shown, changed, row;
    if (daylight == nullptr || undo == nullptr || redo == nullptr || !ReadRow(*daylight, shown))
        return Problem(entry.path, "no View > Daylight, Edit > Undo or Edit > Redo");
    SwitchDaylight();
    tour.WaitUntil([&] { return ReadRow(*daylight, changed) && changed.look != shown.look; }, 8000);
    Choose(*undo);
    if (!tour.WaitUntil([&] { return ReadRow(*daylight, row) && row.look == shown.look; }, 8000))
        return Problem(undo->path, "Undo did not bring the daylight back");
    checkedElsewhere.insert("Edit > Redo");
    if (!tour.WaitUntil([&] { return ReadRow(*redo, row) && !row.greyed; }, 8000))
        return Problem(redo->path, "Redo stayed greyed after an undo");
    Choose(*redo);
    if (!tour.WaitUntil([&] { return ReadRow(*daylight, row) && row.look == changed.look; }, 8000))
        Problem(redo->path, "Redo did not change the daylight again");
    SwitchDaylight();
    tour.WaitUntil([&] { return ReadRow(*daylight, row) && row.look == shown.look; }, 8000);
}

void MenuWalk::CopiesTheView(const Entry& entry) {
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    Choose(entry);
    if (!tour.WaitUntil([] { return IsClipboardFormatAvailable(CF_BITMAP) != FALSE; }, 10000))
        Problem(entry.path, "no picture came onto the clipboard");
}

void MenuWalk::ShowsTheFindField(const Entry& entry) {
    auto focusedField = [&]() -> HWND {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(sky, nullptr), &info) || info.hwndFocus == nullptr)
            return nullptr;
        const std::string kind = tour.ClassName(info.hwndFocus);
        return (kind == "Edit" || kind == "EDIT") && IsWindowVisible(info.hwndFocus) ? info.hwndFocus : nullptr;
    };
    Choose(entry);
    HWND field = nullptr;
    if (!tour.WaitUntil([&] { return (field = focusedField()) != nullptr; }, 8000))
        return Problem(entry.path, "no text field took the keyboard");
    Choose(entry);
    if (!tour.WaitUntil([&] { return !IsWindowVisible(field); }, 8000)) Problem(entry.path, "choosing it again left the field");
}

void MenuWalk::HidesAll(const Entry& entry, const std::string& oneOfThem) {
    Path guidePath = entry.path;
    guidePath.back() = oneOfThem;
    const Entry* guide = Find(Joined(guidePath));
    Row row;
    if (guide == nullptr) return Problem(entry.path, "no " + Joined(guidePath));
    Choose(*guide);
    if (!tour.WaitUntil([&] { return ReadRow(*guide, row) && row.checked; }, 8000))
        return Problem(guide->path, "choosing it did not check it");
    Choose(entry);
    if (!tour.WaitUntil([&] { return ReadRow(*guide, row) && !row.checked; }, 8000))
        Problem(entry.path, Joined(guide->path) + " stayed checked");
}

void MenuWalk::MarksTheWindow(const Entry& entry) {
    Choose(entry);
    Row row;
    if (!tour.WaitUntil([&] { return ReadRow(entry, row) && row.checked; }, 8000))
        Problem(entry.path, "the window's row is not marked as the window in front");
}

void MenuWalk::AsksBeforeQuitting(const Entry& entry) {
    // With a change unsaved the program asks first; the question is cancelled.
    SwitchDaylight();
    Sleep(500);
    const std::vector<HWND> before = tour.TopWindows();
    Choose(entry);
    HWND question = nullptr;
    tour.WaitUntil([&] {
        for (HWND w : tour.TopWindows())
            if (std::find(before.begin(), before.end(), w) == before.end() && tour.ClassName(w) != "#32768")
                question = w;
        return question != nullptr || !IsWindow(sky);
    }, 10000);
    if (question == nullptr) return Problem(entry.path, "no question about the unsaved change appeared");
    tour.Note("  asked in \"" + tour.Text(question) + "\"");
    tour.PressButton(question, "Cancel");
    tour.WaitUntil([&] { return !IsWindow(question) || !IsWindowVisible(question); }, 5000);
    if (!IsWindow(sky)) return Problem(entry.path, "cancelling the question did not keep the program");
    SwitchDaylight();
}

// A switch whose choice turns only its own row: chosen with the others of its menu.
bool MenuWalk::IsSwitch(const Entry& entry) {
    // Turns two others of its menu with it.
    if (Joined(entry.path) == "View > Constellations > Figures and Names") return false;
    // The figure sets the program adds: choosing one unchecks the others.
    if (entry.command == 0) return false;
    // The window's own switches change its layout: one at a time.
    if (entry.path.size() == 2) return false;
    return !SpecialCheck(entry) && (entry.path[0] == "View" || entry.path[0] == "Edit");
}

MenuWalk::Check MenuWalk::CheckFor(const Entry& entry) {
    if (Check special = SpecialCheck(entry)) return special;
    // The switches: a check mark or the item's own text turns.
    if (entry.command == 0 && entry.path[0] == "View") return [this](const Entry& e) { MarksItself(e); };
    if (entry.path[0] == "View" || entry.path[0] == "Edit") return [this](const Entry& e) { TurnsItsLook(e); };
    return {};
}

MenuWalk::Check MenuWalk::SpecialCheck(const Entry& entry) {
    const std::string name = Joined(entry.path);
    const std::string& text = entry.path.back();
    auto is = [&](const char* what) { return name == what; };
    auto bind = [this](void (MenuWalk::*check)(const Entry&)) {
        return [this, check](const Entry& e) { (this->*check)(e); };
    };
    // A panel switch, whatever its text says.
    if (is("Edit > Show Info...")) return {};
    if (is("File > New")) return bind(&MenuWalk::NewAndClose);
    // Checked on New's window; here it would close the tour's document.
    if (is("File > Close")) return [this](const Entry& e) { Problem(e.path, "not checked: File > New failed"); };
    if (is("File > Save")) return bind(&MenuWalk::SavesTheChange);
    if (is("File > Revert")) return bind(&MenuWalk::RevertsTheChange);
    if (is("File > Exit")) return bind(&MenuWalk::AsksBeforeQuitting);
    if (is("Edit > Undo") || is("Edit > Redo")) return bind(&MenuWalk::UndoesTheChange);
    if (is("Edit > Copy")) return bind(&MenuWalk::CopiesTheView);
    if (is("Edit > Find...")) return bind(&MenuWalk::ShowsTheFindField);
    if (is("View > Go Home") || entry.path[0] == "Go") return bind(&MenuWalk::TurnsTheUndoItem);
    if (is("View > Guides > Hide All Grids"))
        return [this](const Entry& e) { HidesAll(e, "Galactic Grid"); };
    if (is("View > Guides > Hide All 3-D Guides"))
        return [this](const Entry& e) { HidesAll(e, "Ecliptic 3-D Guides"); };
    if (entry.path[0] == "Window") return bind(&MenuWalk::MarksTheWindow);
    static const std::set<std::string> handedOn = {"Orbicast > Astronomy News...",
                                                   "Orbicast > Online Telescope Imaging...",
                                                   "Help > Online Help...", "Help > User's Guide"};
    if (handedOn.count(name) != 0) return bind(&MenuWalk::HandsToTheSystem);
    // The update check and the book have nothing set up here: each says so.
    static const std::set<std::string> asks = {"View > Save View Options As Default",
                                               "Orbicast > Update Comets/Asteroids/Satellites",
                                               "Help > Companion Book"};
    if (text.size() > 3 && text.compare(text.size() - 3, 3, "...") == 0) return bind(&MenuWalk::OpensWindow);
    if (asks.count(name) != 0) return bind(&MenuWalk::OpensWindow);
    return {};
}

}  // namespace

namespace {

void WalkMenus(Driver& tour, const std::function<bool(const Path&)>& wanted) {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Settle();
    MenuWalk walk(tour);
    walk.Run(wanted);
    std::string seen;
    for (const std::string& problem : walk.problems) seen += "\n    " + problem;
    TOUR_CHECK(walk.problems.empty(), seen);
}

bool InMenu(const Path& path, const char* menu) { return !path.empty() && path[0] == menu; }

}  // namespace

TOUR_STEP("80", "menu_items_of_file_and_edit_work_or_say_why_not") {
    WalkMenus(tour, [](const Path& path) { return InMenu(path, "File") || InMenu(path, "Edit"); });
}

TOUR_STEP("81", "menu_items_of_view_work_or_say_why_not") {
    WalkMenus(tour, [](const Path& path) { return InMenu(path, "View") && path.size() == 2; });
}

TOUR_STEP("82", "menu_items_of_view_submenus_work_or_say_why_not") {
    WalkMenus(tour, [](const Path& path) { return InMenu(path, "View") && path.size() > 2; });
}

TOUR_STEP("83", "menu_items_of_the_other_menus_work_or_say_why_not") {
    WalkMenus(tour, [](const Path& path) {
        return !InMenu(path, "File") && !InMenu(path, "Edit") && !InMenu(path, "View");
    });
}
