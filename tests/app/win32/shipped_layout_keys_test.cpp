// Every layout of the program, opened in the running program: each list or table sits in a scroller
// whose bar, the wheel and (for a list that takes keys) Page Down and Page Up move it once it
// holds more than it shows, and each text of several lines has its own bar; each dialog answers the standard keys: Tab and Shift+Tab move
// through its controls in order, Return takes the default button, Escape cancels (or, without
// a Cancel, closes the window), and Ctrl+A selects a field's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/app/dialog_keys.h"
#include "framework/commander/key_codes.h"
#include "framework/controls/buttons.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/scroll_bar.h"
#include "framework/tables/navigable_table.h"
#include "framework/tables/table_view.h"
#include "framework/views/multi_panel_view.h"
#include "framework/views/scroller_view.h"
#include "framework/windows/dialog_box.h"
#include "framework/windows/dialog_handler.h"
#include "panels/browser/column_info.h"
#include "panels/browser/data_browser.h"
#include "panels/browser/navigable_browser.h"
#include "panels/browsers/selection_browser.h"
#include "panels/tabs/side_panel.h"
#include "panels/time/field_view.h"
#include "panels/widgets/unit_list.h"
#include "panels/widgets/validated_fields.h"
#include "tests/app/win32/shipped_layouts_support.h"
#include "tests/support/win32/window_pixels.h"
#include "toolbox/win32/system_events.h"

namespace {

using namespace program_test;
using namespace shipped_layouts;

int32_t ImageTop(const LView& view) {
    SImagePoint offset;
    view.CopyImageOffset(offset);
    return offset.v;
}

// ---- lists ----------------------------------------------------------------------------------

// The pixels of a list's shown frame once its window has painted, as the screen shows them.
std::vector<COLORREF> FramePixels(LPane& pane) {
    QDRect frame;
    if (!pane.GetRevealedFrameRect(frame)) return {};
    HWND window = pane.GetNativeWindow();
    caelix_test::PumpPending();
    UpdateWindow(window);
    GdiFlush();
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    if (width <= 0 || height <= 0) return {};
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC source = GetDCEx(window, nullptr, DCX_CACHE);
    HDC copy = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, source, frame.left, frame.top, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const COLORREF*>(bits);
    std::vector<COLORREF> pixels(first, first + size_t(width) * size_t(height));
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, source);
    return pixels;
}

std::vector<COLORREF> FramePixels(const DialogTabStop& stop) {
    auto* pane = dynamic_cast<LPane*>(stop.pane);
    return pane != nullptr ? FramePixels(*pane) : std::vector<COLORREF>{};
}


void CheckPagedRows(TDataBrowser& list, LCommander& keys, std::vector<std::string>& problems);

// The problems of one list (a browser or a table): filled with ten frames' worth of rows, its
// scroller's bar must have a range and follow the wheel and the page keys.
void CheckList(LView& list, std::vector<std::string>& problems) {
    const std::string name = "list " + IdText(list.GetPaneID());
    auto* scroller = dynamic_cast<LScrollerView*>(list.GetSuperView());
    LScrollBar* bar = scroller != nullptr ? scroller->GetVerticalBar() : nullptr;
    if (bar == nullptr) {
        problems.push_back(name + " has no scroll bar");
        return;
    }
    int16_t width = 0, height = 0;
    list.CopyFrameSize(width, height);
    SImagePoint image;
    list.CopyImageSize(image);
    list.GrowImageBy(0, 10 * height - image.v, false);
    scroller->OnSubviewImageChanged(&list);
    if (bar->GetMaxValue() <= 0) {
        problems.push_back(name + "'s bar shows no range for ten frames of rows");
        return;
    }
    const int32_t start = ImageTop(list);
    list.HandleMouseWheel(QDPoint{int16_t(height / 2), int16_t(width / 2)}, 0, kWheelAxisVertical, -1);
    if (ImageTop(list) == start || bar->GetNumericValue() <= 0)
        problems.push_back(name + " does not scroll with the wheel");
    auto* keys = dynamic_cast<LCommander*>(&list);
    if (keys == nullptr) return;
    auto* browser = dynamic_cast<TDataBrowser*>(&list);
    if (browser != nullptr) browser->ClearSelection();
    if (auto* table = dynamic_cast<LTableView*>(&list)) table->UnselectAllCells();
    for (uint8_t key : {kKeyPageDown, kKeyPageUp}) {
        ToolboxEventRecord event{};
        event.what = keyDown;
        event.message = key;
        const int32_t before = bar->GetNumericValue();
        keys->DispatchKey(event);
        const int32_t after = bar->GetNumericValue();
        if (key == kKeyPageDown ? after <= before : after >= before)
            problems.push_back(name + (key == kKeyPageDown ? " does not scroll with Page Down" : " does not scroll with Page Up"));
    }
    // Plain rows stand in for the list's own; a list of selections takes only rows of its own kind.
    if (dynamic_cast<TNavigableBrowser*>(&list) != nullptr && dynamic_cast<TSelectionBrowser*>(&list) == nullptr)
        CheckPagedRows(*browser, *keys, problems);
}

void PressKey(LCommander& keys, uint8_t key) {
    ToolboxEventRecord event{};
    event.what = keyDown;
    event.message = key;
    keys.DispatchKey(event);
}

// The fields Tab stops at in the field views of one view (the time bar's date and time and its
// time step), each view's in its own order.
std::vector<TField*> TabbedFields(LView& bar) {
    std::vector<TField*> fields;
    const TArray<LPane*>& panes = bar.GetSubPanes();
    for (uint32_t i = 1; i <= panes.GetCount(); ++i) {
        auto* view = dynamic_cast<TFieldView*>(panes.ItemAt(i));
        if (view == nullptr) continue;
        const TArray<LPane*>& subs = view->GetSubPanes();
        for (uint32_t j = 1; j <= subs.GetCount(); ++j)
            if (auto* field = dynamic_cast<TField*>(subs.ItemAt(j)); field != nullptr && field->EnabledAndVisible())
                fields.push_back(field);
    }
    return fields;
}

std::string Describe(const LCommander* keys) {
    if (auto* pane = dynamic_cast<const LPane*>(keys)) return "pane " + IdText(pane->GetPaneID());
    return keys == nullptr ? "nothing" : "a commander that is no pane";
}

// Tab (Shift+Tab) from one field after another goes once round all the fields of the view's
// field views and back to the first; Shift+Tab goes the round of Tab backwards. A field that
// passed Tab up to its window left the keys where they were, or gave Tab the window's meaning.
void CheckFieldTabRound(LView& bar, std::vector<std::string>& problems) {
    const std::vector<TField*> fields = TabbedFields(bar);
    if (fields.empty()) return;
    std::vector<TField*> rounds[2];
    for (const bool backward : {false, true}) {
        std::vector<TField*>& round = rounds[backward];
        LCommander::ChangeTarget(fields.front());
        round.push_back(fields.front());
        for (size_t i = 0; i < fields.size(); ++i) {
            ToolboxEventRecord tab{};
            tab.what = keyDown;
            tab.message = char_Tab;
            tab.modifiers = backward ? 0x0200 : 0;
            LCommander* from = LCommander::GetTarget();
            from->DispatchKey(tab);
            auto* now = dynamic_cast<TField*>(LCommander::GetTarget());
            if (std::find(fields.begin(), fields.end(), now) == fields.end() || (now == from && fields.size() > 1)) {
                problems.push_back(std::string(backward ? "Shift+Tab" : "Tab") + " in field " + Describe(from) +
                                   " left the keys with " + Describe(LCommander::GetTarget()));
                return;
            }
            round.push_back(now);
        }
        std::vector<TField*> visited(round.begin() + 1, round.end());
        std::sort(visited.begin(), visited.end());
        if (round.back() != round.front() || std::unique(visited.begin(), visited.end()) != visited.end())
            problems.push_back(std::string(backward ? "Shift+Tab" : "Tab") + " did not go once round the " +
                               std::to_string(fields.size()) + " fields");
    }
    if (!std::equal(rounds[0].begin(), rounds[0].end(), rounds[1].rbegin()))
        problems.push_back("Shift+Tab does not go Tab's round backwards");
}

// Filled with rows and paged down from its first, a list that takes keys keeps its selection
// in sight and shows its first row whole.
void CheckPagedRows(TDataBrowser& list, LCommander& keys, std::vector<std::string>& problems) {
    const std::string name = "list " + IdText(list.GetPaneID());
    LWindow* window = list.GetOwnerWindow();
    HWND native = list.GetNativeWindow();
    if (window == nullptr || native == nullptr) return;
    window->ShowPane();
    list.RemoveAllItems();
    int16_t width = 0, height = 0;
    list.CopyFrameSize(width, height);
    // A list given its columns only later gets one here, so that its rows have a width.
    if (list.GetColumns().GetCount() == 0)
        list.AddColumn(new TColumnInfo(FourCC("Name"), LStr255("Name"), 20, width, int16_t(width - 20), true, 0, false, false),
                       false);
    const int32_t count = 10 * height / std::max<int16_t>(list.GetRowHeight(), 1) + 1;
    for (int32_t i = 0; i < count; ++i) list.AddItem(new TDataBrowserItem(true), nullptr);
    list.ScrollImageTo(0, 0);
    list.SelectFirstItem();
    // With the keys, so that their mark round the frame is drawn through the paging.
    LCommander* target = LCommander::GetTarget();
    LCommander::ChangeTarget(&keys);
    list.InvalidateFrame();
    UpdateWindow(native);
    caelix_test::PumpPending();
    for (int page = 1; page <= 3; ++page) {
        PressKey(keys, kKeyPageDown);
        UpdateWindow(native);
        caelix_test::PumpPending();
        const std::vector<COLORREF> paged = FramePixels(list);
        list.InvalidateFrame();
        if (FramePixels(list) != paged)
            problems.push_back(name + " after Page Down " + std::to_string(page) + " differs from the list drawn whole");
        QDRect frame, selected;
        list.GetFrameRectLocal(frame);
        SImageRect row;
        if (!list.GetItemImageRect(list.GetSelectedItem(), row)) {
            problems.push_back(name + " lost its selection after Page Down");
            break;
        }
        // The row across the frame (a list without columns has rows of no width).
        list.ImageRectToLocal(SImageRect{row.top, 0, row.bottom, 1}, selected);
        if (selected.top < frame.top || selected.bottom > frame.bottom) {
            problems.push_back(name + "'s selection is out of sight after Page Down " + std::to_string(page));
            break;
        }
        SImagePoint offset;
        list.CopyImageOffset(offset);
        SImageRect first;
        if (!list.GetItemImageRect(list.ItemAtImagePoint(SImagePoint{0, offset.v}), first) || first.top != offset.v)
            problems.push_back(name + "'s first row is cut after Page Down " + std::to_string(page) + " (" +
                               std::to_string(offset.v - first.top) + " pixels of it above the frame)");
    }
    LCommander::ChangeTarget(target);
    list.RemoveAllItems();
}

// A text of several lines that wraps is a text view: it needs its own bar.
void CheckTextView(LEditText& field, std::vector<std::string>& problems) {
    HWND native = field.GetOwnNativeWindow();
    if (native == nullptr) return;
    const LONG style = GetWindowLongA(native, GWL_STYLE);
    if ((style & ES_MULTILINE) != 0 && (style & ES_AUTOHSCROLL) == 0 && (style & WS_VSCROLL) == 0)
        problems.push_back("text " + IdText(field.GetPaneID()) + " of several lines has no scroll bar");
}

// A field of one line scrolls sideways: without that it cuts what is typed at its width.
void CheckTypedLength(LEditText& field, std::vector<std::string>& problems) {
    HWND native = field.GetOwnNativeWindow();
    if (native == nullptr) return;
    const LONG style = GetWindowLongA(native, GWL_STYLE);
    if ((style & ES_MULTILINE) == 0 && (style & ES_AUTOHSCROLL) == 0)
        problems.push_back("field " + IdText(field.GetPaneID()) + " cuts what is typed at its width");
}

// ---- dialogs --------------------------------------------------------------------------------

struct KeyState {
    KeyState(int key, bool down) : mKey(key) {
        GetKeyboardState(mSaved);
        BYTE state[256];
        std::memcpy(state, mSaved, sizeof state);
        state[key] = down ? 0x80 : 0;
        SetKeyboardState(state);
    }
    ~KeyState() { SetKeyboardState(mSaved); }
    int mKey;
    BYTE mSaved[256];
};

// How a key reaches the window: the main loop's pass, or the pass of the handler that runs
// the window as a question. Answers whether the pass used it as a dialog key (a handler's
// pass does not say: true).
using KeyPass = std::function<bool(WPARAM key)>;

// The lists and tables a person sees in the window.
std::vector<LView*> ShownLists(HWND dialog) {
    std::vector<LView*> lists;
    LWindow* window = LWindow::FindByNativeHandle(dialog);
    if (window == nullptr) return lists;
    ForEachPane(*window, [&](LPane& pane) {
        QDRect revealed;
        if (dynamic_cast<TDataBrowser*>(&pane) == nullptr && dynamic_cast<LTableView*>(&pane) == nullptr) return;
        if (pane.EnabledAndVisible() && pane.GetRevealedFrameRect(revealed)) lists.push_back(dynamic_cast<LView*>(&pane));
    });
    return lists;
}

// The controls Tab visits, in the order the window lists them, then the lists it shows that
// take keys as the target (a list that takes none, such as the graph dialog's selection list,
// has nothing for Tab to bring it).
std::vector<DialogTabStop> TabStops(HWND dialog) {
    std::vector<HWND> controls;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM out) {
            const LONG style = GetWindowLongA(child, GWL_STYLE);
            bool shown = (style & WS_TABSTOP) != 0 && IsWindowVisible(child) && IsWindowEnabled(child);
            // A control inside a child that is no control parent is out of Tab's reach.
            for (HWND p = GetParent(child); shown && p != nullptr && p != reinterpret_cast<HWND>(0); p = GetParent(p)) {
                if (p == GetAncestor(child, GA_ROOT)) break;
                if ((GetWindowLongA(p, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) == 0) shown = false;
            }
            if (shown) reinterpret_cast<std::vector<HWND>*>(out)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&controls));
    std::vector<DialogTabStop> stops;
    for (HWND control : controls) stops.push_back(DialogTabStop{control, nullptr});
    for (LView* list : ShownLists(dialog))
        if (auto* keys = dynamic_cast<LCommander*>(list)) stops.push_back(DialogTabStop{nullptr, keys});
    return stops;
}

std::string Describe(HWND window) {
    if (window == nullptr) return "nothing";
    char kind[64] = {}, text[128] = {};
    GetClassNameA(window, kind, sizeof kind);
    GetWindowTextA(window, text, sizeof text);
    return std::string(kind) + " \"" + text + "\"";
}

std::string Describe(const DialogTabStop& stop) {
    if (stop.control != nullptr) return Describe(stop.control);
    auto* pane = dynamic_cast<LPane*>(stop.pane);
    return "list " + (pane != nullptr ? IdText(pane->GetPaneID()) : std::string("?"));
}

// What has the keys: the focused control, or the target pane of the focused window.
std::string DescribeKeyboard() {
    if (auto* pane = dynamic_cast<LPane*>(LCommander::GetTarget());
        pane != nullptr && dynamic_cast<LWindow*>(pane) == nullptr && GetFocus() == pane->GetNativeWindow())
        return "list " + IdText(pane->GetPaneID());
    return Describe(GetFocus());
}

void GiveKeyboard(const DialogTabStop& stop) {
    if (stop.pane != nullptr)
        LCommander::ChangeTarget(stop.pane);
    else
        SetFocus(stop.control);
}

bool WantsTab(HWND control) {
    MSG tab{control, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    const LRESULT code = SendMessageA(control, WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&tab));
    return (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0;
}

RECT ScreenBox(const DialogTabStop& stop) {
    RECT r{};
    if (stop.control != nullptr) {
        GetWindowRect(stop.control, &r);
        return r;
    }
    auto* pane = dynamic_cast<LPane*>(stop.pane);
    QDRect frame;
    if (pane == nullptr || !pane->GetRevealedFrameRect(frame)) return r;
    POINT corners[2] = {{frame.left, frame.top}, {frame.right, frame.bottom}};
    MapWindowPoints(pane->GetNativeWindow(), nullptr, corners, 2);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// Tab goes on in reading order: to a control lower down, to one on the same row (their
// heights overlap) further right, or up to the top of a column right of it.
void CheckReadingOrder(const std::vector<DialogTabStop>& stops, std::vector<std::string>& problems) {
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        const RECT a = ScreenBox(stops[i]), b = ScreenBox(stops[i + 1]);
        const bool sameRow = b.top < a.bottom && a.top < b.bottom;
        if ((b.bottom <= a.top && b.left < a.right) || (sameRow && b.left < a.left))
            problems.push_back("Tab from " + Describe(stops[i]) + " goes back to " + Describe(stops[i + 1]) +
                               (sameRow ? ", left of it" : ", above it"));
    }
}

// The window's children and theirs, in the window system's order (which of two overlapping
// siblings paints on top).
std::vector<HWND> PaintOrder(HWND dialog) {
    std::vector<HWND> order;
    EnumChildWindows(
        dialog, [](HWND child, LPARAM out) { return reinterpret_cast<std::vector<HWND>*>(out)->push_back(child), TRUE; },
        reinterpret_cast<LPARAM>(&order));
    return order;
}

// A list shows that it has the keys: Tab to it changes how it looks, and Tab away from it
// takes that back.
class KeyboardMarkCheck {
public:
    KeyboardMarkCheck(const DialogTabStop& from, const DialogTabStop& to) : mFrom(from), mTo(to) {
        if (from.pane != nullptr) mFromWith = FramePixels(from);
        if (to.pane != nullptr) mToWithout = FramePixels(to);
    }
    void Check(std::vector<std::string>& problems) const {
        if (mTo.pane != nullptr && !mToWithout.empty() && FramePixels(mTo) == mToWithout)
            problems.push_back(Describe(mTo) + " looks the same with the keys as without them");
        if (mFrom.pane != nullptr && !mFromWith.empty() && FramePixels(mFrom) == mFromWith)
            problems.push_back(Describe(mFrom) + " still looks as with the keys after Tab left it");
    }

private:
    const DialogTabStop& mFrom;
    const DialogTabStop& mTo;
    std::vector<COLORREF> mFromWith, mToWithout;
};

bool IsPushButton(HWND control) {
    return (SendMessageA(control, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// With the keys on a control that is no push button, the dialog's default button is drawn as
// the one Return presses (once Tab had passed a button, none was drawn so again). False when
// it is not.
bool CheckDefaultLook(HWND dialog, std::vector<std::string>& problems) {
    auto* box = dynamic_cast<LDialogBox*>(LWindow::FindByNativeHandle(dialog));
    auto* button = box != nullptr ? dynamic_cast<LPushButton*>(box->FindPaneWithId(box->GetDefaultButtonID())) : nullptr;
    HWND native = button != nullptr ? button->GetOwnNativeWindow() : nullptr;
    if (native == nullptr || !IsWindowVisible(native) || IsPushButton(GetFocus())) return true;
    if ((SendMessageA(native, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0) return true;
    problems.push_back("with the keys in " + DescribeKeyboard() + ", the default button " +
                       IdText(box->GetDefaultButtonID()) + " is not drawn as the default");
    return false;
}

// Tab visits every control that takes it, as a person reads them; a full round each way
// leaves the controls' paint order as it was, and the default button keeps its look.
void CheckTabs(HWND dialog, std::vector<std::string>& problems, const KeyPass& offer = OfferKey) {
    std::vector<DialogTabStop> reachable = TabStops(dialog);
    if (reachable.size() < 2) return;
    const std::vector<DialogTabStop> stops = TabStopsInReadingOrder(dialog);
    std::vector<DialogTabStop> visited = stops;
    std::sort(reachable.begin(), reachable.end());
    std::sort(visited.begin(), visited.end());
    if (visited != reachable)
        problems.push_back("Tab visits " + std::to_string(stops.size()) + " controls of the " +
                           std::to_string(reachable.size()) + " that take it");
    CheckReadingOrder(stops, problems);
    const std::vector<HWND> painted = PaintOrder(dialog);
    struct PaintOrderKept {
        HWND dialog;
        const std::vector<HWND>& painted;
        std::vector<std::string>& problems;
        ~PaintOrderKept() {
            if (PaintOrder(dialog) != painted) problems.push_back("Tab changed the order the controls paint in");
        }
    } kept{dialog, painted, problems};
    const size_t n = stops.size();
    bool lookLost = false;   // told once
    GiveKeyboard(stops[0]);
    for (size_t i = 0; i < n; ++i) {
        const HWND from = GetFocus();
        const std::string fromText = DescribeKeyboard();
        // A text of several lines takes Tab as a character, as Windows' own do.
        if (WantsTab(from)) {
            GiveKeyboard(stops[(i + 1) % n]);
            continue;
        }
        const KeyboardMarkCheck mark(stops[i], stops[(i + 1) % n]);
        if (!offer(VK_TAB)) {
            problems.push_back("Tab in " + fromText + " is not a dialog key");
            return;
        }
        if (!StopHasKeyboard(stops[(i + 1) % n])) {
            problems.push_back("Tab from " + fromText + " went to " + DescribeKeyboard() + ", not " +
                               Describe(stops[(i + 1) % n]));
            return;
        }
        mark.Check(problems);
        if (!lookLost) lookLost = !CheckDefaultLook(dialog, problems);
    }
    KeyState shift(VK_SHIFT, true);
    for (size_t i = 0; i < n; ++i) {
        const HWND from = GetFocus();
        const std::string fromText = DescribeKeyboard();
        if (WantsTab(from)) {
            GiveKeyboard(stops[(n - 1 - i) % n]);
            continue;
        }
        offer(VK_TAB);
        if (!StopHasKeyboard(stops[(n - 1 - i) % n])) {
            problems.push_back("Shift+Tab from " + fromText + " went to " + DescribeKeyboard() + ", not " +
                               Describe(stops[(n - 1 - i) % n]));
            return;
        }
    }
}

// Each page of the window's page views, shown in turn, is visited in reading order too.
void CheckEveryPageReads(LWindow& window, std::vector<std::string>& problems) {
    std::vector<LMultiPanelView*> views;
    ForEachPane(window, [&](LPane& pane) {
        if (auto* pages = dynamic_cast<LMultiPanelView*>(&pane)) views.push_back(pages);
    });
    for (LMultiPanelView* pages : views) {
        const uint16_t shown = pages->GetCurrentIndex();
        for (uint16_t i = 1; i <= pages->GetPanelCount(); ++i) {
            if (i == shown) continue;
            pages->BringPanelForward(i, false);
            caelix_test::PumpPending();
            if (TabStops(window.GetWindowHandle()).size() < 2) continue;
            std::vector<std::string> found;
            CheckTabs(window.GetWindowHandle(), found);
            for (const std::string& f : found) problems.push_back("page " + std::to_string(i) + ": " + f);
        }
        pages->BringPanelForward(shown, false);
    }
}

class Recorder : public LListener {
public:
    void ReceiveMessage(TMessage* message) override { heard.push_back(message->GetNumber()); }
    std::vector<int32_t> heard;
};

// The field that has the keyboard while Return and Escape are pressed: the first edit field,
// else the window itself (a focused push button would take Return as its own click).
void FocusForButtonKeys(LWindow& window) {
    HWND field = nullptr;
    for (const DialogTabStop& stop : TabStops(window.GetWindowHandle())) {
        char kind[16] = {};
        if (stop.control == nullptr) continue;
        GetClassNameA(stop.control, kind, sizeof kind);
        if (_stricmp(kind, "edit") == 0 && (GetWindowLongA(stop.control, GWL_STYLE) & ES_WANTRETURN) == 0) {
            field = stop.control;
            break;
        }
    }
    SetFocus(field != nullptr ? field : window.GetWindowHandle());
}

// A control that takes no text and is no push button (a check box, a popup), given the
// keyboard for Return: false when the window shows none.
bool FocusOtherControlForReturn(LWindow& window) {
    for (const DialogTabStop& stop : TabStops(window.GetWindowHandle())) {
        char kind[16] = {};
        if (stop.control == nullptr) continue;
        GetClassNameA(stop.control, kind, sizeof kind);
        const LONG type = GetWindowLongA(stop.control, GWL_STYLE) & BS_TYPEMASK;
        const bool push = _stricmp(kind, "button") == 0 && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
        if (_stricmp(kind, "edit") == 0 || push) continue;
        SetFocus(stop.control);
        return GetFocus() == stop.control;
    }
    return false;
}

// Return and Escape click the dialog's default and cancel buttons (heard by a recorder in
// place of the dialog, so that nothing is carried out).
void CheckButtonKeys(LDialogBox& dialog, std::vector<std::string>& problems) {
    dialog.StopListening();
    for (const auto& [key, id, name] : {std::tuple{VK_RETURN, dialog.GetDefaultButtonID(), "Return"},
                                        std::tuple{VK_ESCAPE, dialog.GetCancelButtonID(), "Escape"}}) {
        auto* button = dynamic_cast<LControl*>(dialog.FindPaneWithId(id));
        if (id == kNoDialogButton || button == nullptr || !button->EnabledAndVisible()) continue;
        Recorder recorder;
        button->AttachListener(&recorder);
        FocusForButtonKeys(dialog);
        OfferKey(WPARAM(key));
        button->DetachListener(&recorder);
        if (recorder.heard.empty())
            problems.push_back(std::string(name) + " did not press button " + IdText(id));
    }
    dialog.StartListening();
}

void CheckSelectAll(LPane& root, std::vector<std::string>& problems) {
    ForEachPane(root, [&](LPane& pane) {
        auto* field = dynamic_cast<LEditText*>(&pane);
        HWND native = field != nullptr ? field->GetOwnNativeWindow() : nullptr;
        if (native == nullptr || !IsWindowVisible(native) || !IsWindowEnabled(native)) return;
        SetFocus(native);
        SendMessageA(native, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("12"));
        SendMessageA(native, EM_SETSEL, 1, 1);
        {
            KeyState control(VK_CONTROL, true);
            SendMessageA(native, WM_KEYDOWN, 'A', 0);
            SendMessageA(native, WM_CHAR, 1, 0);
        }
        DWORD from = 0, to = 0;
        SendMessageA(native, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        char text[8] = {};
        GetWindowTextA(native, text, sizeof text);
        if (from != 0 || to != 2 || std::string(text) != "12")
            problems.push_back("Ctrl+A in field " + IdText(pane.GetPaneID()) + " selected " + std::to_string(from) +
                               "-" + std::to_string(to) + " of \"" + text + "\"");
    });
}

class ShippedLayoutKeys : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        Start();
    }
};

TEST_F(ShippedLayoutKeys, ListsAndTextViewsScrollWithTheirBarTheWheelAndThePageKeys) {
    const std::vector<int16_t> ids = ShippedLayoutIDs();
    ASSERT_GT(ids.size(), 40u) << "the resource file's layouts were not found";
    int lists = 0;
    for (int16_t id : ids) {
        std::vector<std::string> problems;
        VisitLayout(id, application.get(), [&](LWindow&, LPane& root) {
            ForEachPane(root, [&](LPane& pane) {
                if (dynamic_cast<TDataBrowser*>(&pane) != nullptr || dynamic_cast<LTableView*>(&pane) != nullptr) {
                    ++lists;
                    CheckList(dynamic_cast<LView&>(pane), problems);
                }
                if (auto* text = dynamic_cast<LEditText*>(&pane)) {
                    CheckTextView(*text, problems);
                    CheckTypedLength(*text, problems);
                }
            });
        });
        for (const std::string& p : problems) ADD_FAILURE() << "layout " << id << ": " << p;
    }
    RecordProperty("lists", lists);
    EXPECT_GT(lists, 5);
}

TEST_F(ShippedLayoutKeys, DialogsTakeTabReturnEscapeAndSelectAll) {
    int dialogs = 0;
    for (int16_t id : ShippedLayoutIDs()) {
        std::vector<std::string> problems;
        VisitLayout(id, application.get(), [&](LWindow& window, LPane& root) {
            if (&root != &window) return;   // a panel
            if (!window.TakesDialogKeys() && !window.HasAttribute(windAttr_Modal)) return;
            ++dialogs;
            SetUpAsOpened(window);
            window.ShowPane();
            SetActiveWindow(window.GetWindowHandle());
            caelix_test::PumpPending();
            if (GetActiveWindow() != window.GetWindowHandle()) {
                problems.push_back("the dialog could not be made active");
                return;
            }
            CheckTabs(window.GetWindowHandle(), problems);
            CheckEveryPageReads(window, problems);
            CheckSelectAll(window, problems);
            if (auto* dialog = dynamic_cast<LDialogBox*>(&window)) {
                CheckButtonKeys(*dialog, problems);
                auto* cancel = dynamic_cast<LControl*>(dialog->FindPaneWithId(dialog->GetCancelButtonID()));
                if (dialog->GetCancelButtonID() != kNoDialogButton && cancel != nullptr && cancel->EnabledAndVisible())
                    return;
            }
            // A window without a Cancel closes with Escape as with its close box.
            const HWND native = window.GetWindowHandle();
            FocusForButtonKeys(window);
            OfferKey(VK_ESCAPE);
            if (IsWindow(native) && IsWindowVisible(native)) problems.push_back("Escape did not close the window");
        });
        for (const std::string& p : problems) ADD_FAILURE() << "layout " << id << ": " << p;
    }
    RecordProperty("dialogs", dialogs);
    EXPECT_GT(dialogs, 10);
}

// The time bar's date and time and its time step are fields drawn in one box each, not
// controls: Tab in the step's count passed up to the sky, which stepped the clock to the next
// rise or set. In every window, the fields of the field views beside one another are one round
// for Tab and Shift+Tab, and Tab stays with them.
TEST_F(ShippedLayoutKeys, FieldViewsKeepTabAmongTheirFields) {
    int bars = 0;
    for (int16_t id : ShippedLayoutIDs()) {
        std::vector<std::string> problems;
        VisitLayout(id, application.get(), [&](LWindow& window, LPane& root) {
            std::vector<LView*> seen;
            ForEachPane(root, [&](LPane& pane) {
                LView* bar = dynamic_cast<TFieldView*>(&pane) != nullptr ? pane.GetSuperView() : nullptr;
                if (bar == nullptr || std::find(seen.begin(), seen.end(), bar) != seen.end()) return;
                seen.push_back(bar);
                window.ShowPane();
                ++bars;
                // A bar cut short hides what does not fit (the sky window opens narrow): Tab
                // passes the hidden field views by. Wide enough, the bar shows them all.
                CheckFieldTabRound(*bar, problems);
                window.ResizeContentTo(1800, 700);
                CheckFieldTabRound(*bar, problems);
            });
        });
        for (const std::string& p : problems) ADD_FAILURE() << "layout " << id << ": " << p;
    }
    RecordProperty("field bars", bars);
    EXPECT_GE(bars, 5) << "the time bars of the sky windows and of the controls window";
}

// A side panel sits in a window that takes no dialog keys (the sky window, Orlin's controls
// window): Tab did nothing there, and Space after it pressed the clicked switch again. In a
// plain window, each panel of every edition is gone round by Tab in reading order.
TEST_F(ShippedLayoutKeys, SidePanelsTakeTabInAWindowWithoutDialogKeys) {
    int panels = 0;
    for (int16_t id : ShippedLayoutIDs()) {
        std::vector<std::string> problems;
        VisitLayout(id, application.get(), [&](LWindow& window, LPane& root) {
            if (dynamic_cast<TPanel*>(&root) == nullptr || window.TakesDialogKeys()) return;
            window.ShowPane();
            SetActiveWindow(window.GetWindowHandle());
            caelix_test::PumpPending();
            if (TabStops(window.GetWindowHandle()).size() < 2) return;
            ++panels;
            CheckTabs(window.GetWindowHandle(), problems);
        });
        for (const std::string& p : problems) ADD_FAILURE() << "layout " << id << ": " << p;
    }
    RecordProperty("panels", panels);
    EXPECT_GT(panels, 5);
}

// The body editors' forms are panels that only a body's elements window shows, and that
// window took no dialog keys: the walk above saw each form as a panel alone and passed the
// window by, so Tab went nowhere from the comet's fields. In its window with a body, each
// form is visited by Tab in reading order, as is each page of the window.
TEST_F(ShippedLayoutKeys, TheBodyEditorsTakeTabInTheirWindows) {
    int forms = 0;
    VisitBodyEditors([&](TOEWindow& window, const std::string& form) {
        ++forms;
        std::vector<std::string> problems;
        window.ShowPane();
        SetActiveWindow(window.GetWindowHandle());
        caelix_test::PumpPending();
        if (GetActiveWindow() != window.GetWindowHandle()) {
            problems.push_back("the window could not be made active");
        } else {
            if (TabStops(window.GetWindowHandle()).size() < 4) problems.push_back("Tab finds too few controls");
            CheckTabs(window.GetWindowHandle(), problems);
            CheckEveryPageReads(window, problems);
        }
        for (const std::string& p : problems) ADD_FAILURE() << form << ": " << p;
    });
    EXPECT_EQ(forms, 4);
}

// A dialog run as a question (the first start's home place, the program's modal dialogs)
// takes its keys in its handler's passes, not in the main loop's: the same keys must reach
// it there. A key is posted to the control that has the keyboard and the passes run until
// the queue is empty.
TEST_F(ShippedLayoutKeys, DialogsRunAsQuestionsTakeTabReturnAndEscapeInTheirOwnPasses) {
    int questions = 0;
    for (int16_t id : ShippedLayoutIDs()) {
        std::unique_ptr<StDialogHandler> handler;
        try {
            handler = std::make_unique<StDialogHandler>(id, application.get());
        } catch (...) {
            continue;   // no window, or no listener list: never run as a question
        }
        auto* dialog = dynamic_cast<LDialogBox*>(handler->GetDialog());
        if (dialog == nullptr) continue;
        ++questions;
        handler->SetSleepTicks(0);
        std::vector<std::string> problems;
        SetUpAsOpened(*dialog);
        dialog->StopListening();   // the buttons' answers are heard, not carried out
        // A number field shows a value, as the dialog's owner gives it: left empty (the bare
        // layout), it is refused when Tab leaves it and gets the keyboard back.
        ForEachPane(*dialog, [](LPane& pane) {
            auto* number = dynamic_cast<TFloatField*>(&pane);
            if (number != nullptr && number->GetTextString().empty()) number->SetValue(number->GetLastValidValue());
        });
        dialog->ShowPane();
        SetActiveWindow(dialog->GetWindowHandle());
        caelix_test::PumpPending();
        int32_t answer = 0;
        const KeyPass pass = [&](WPARAM key) {
            PostMessageA(GetFocus(), WM_KEYDOWN, key, 1);
            MSG waiting{};
            for (int i = 0; i < 20 && PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE); ++i)
                if (const int32_t heard = handler->RunOnce(); heard != 0) answer = heard;
            return true;
        };
        CheckTabs(dialog->GetWindowHandle(), problems, pass);
        // Return takes the default button from a text field and from any other control.
        auto* ok = dynamic_cast<LControl*>(dialog->FindPaneWithId(dialog->GetDefaultButtonID()));
        if (dialog->GetDefaultButtonID() != kNoDialogButton && ok != nullptr && ok->EnabledAndVisible()) {
            for (const bool field : {true, false}) {
                if (field) FocusForButtonKeys(*dialog);
                else if (!FocusOtherControlForReturn(*dialog)) continue;
                char kind[16] = {};
                GetClassNameA(GetFocus(), kind, sizeof kind);
                Recorder recorder;
                ok->AttachListener(&recorder);
                pass(VK_RETURN);
                ok->DetachListener(&recorder);
                if (recorder.heard.empty())
                    problems.push_back("Return in a " + std::string(kind) + " did not press button " +
                                       IdText(dialog->GetDefaultButtonID()));
            }
        }
        auto* cancel = dynamic_cast<LControl*>(dialog->FindPaneWithId(dialog->GetCancelButtonID()));
        if (cancel != nullptr && cancel->EnabledAndVisible()) {
            FocusForButtonKeys(*dialog);
            answer = 0;
            pass(VK_ESCAPE);
            if (answer == 0) problems.push_back("Escape did not press button " + IdText(dialog->GetCancelButtonID()));
        }
        for (const std::string& p : problems) ADD_FAILURE() << "layout " << id << ": " << p;
        handler.reset();
        caelix_test::PumpPending();
    }
    RecordProperty("questions", questions);
    EXPECT_GT(questions, 3);
}

// A list that takes keys in a dialog run as a question gets its arrows in the handler's
// passes: the dialog manager took Down to move among the buttons, so the preset editor's
// selection never moved and its rows past the frame were out of reach.
TEST_F(ShippedLayoutKeys, ListsInDialogsRunAsQuestionsTakeTheirArrowKeys) {
    int lists = 0;
    for (int16_t id : ShippedLayoutIDs()) {
        std::unique_ptr<StDialogHandler> handler;
        try {
            handler = std::make_unique<StDialogHandler>(id, application.get());
        } catch (...) {
            continue;
        }
        LWindow* dialog = handler->GetDialog();
        TUnitList* list = nullptr;
        ForEachPane(*dialog, [&](LPane& pane) {
            if (list == nullptr) list = dynamic_cast<TUnitList*>(&pane);
        });
        if (list == nullptr) continue;
        ++lists;
        handler->SetSleepTicks(0);
        std::vector<TUnit> units(3);
        std::vector<const TUnit*> rows;
        for (size_t i = 0; i < units.size(); ++i) {
            units[i].GetName() = LStr255(("row " + std::to_string(i + 1)).c_str());
            units[i].SetUnitLength(double(i + 1));
            rows.push_back(&units[i]);
        }
        list->SetUnits(rows);
        dialog->ShowPane();
        SetActiveWindow(dialog->GetWindowHandle());
        caelix_test::PumpPending();
        LCommander::ChangeTarget(list);
        list->SelectCell(SCellPos{1, 1});
        PostMessageA(GetFocus(), WM_KEYDOWN, VK_DOWN, 1);
        MSG waiting{};
        for (int i = 0; i < 20 && PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE); ++i) handler->RunOnce();
        EXPECT_EQ(list->GetFirstSelectedCell().row, 2u) << "layout " << id << ": Down did not move the selection";
        handler.reset();
        caelix_test::PumpPending();
    }
    EXPECT_GE(lists, 2);
}

}  // namespace
