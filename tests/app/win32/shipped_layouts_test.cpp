// Every dialog, window and panel layout of the program's resource file, opened at its default
// size with the shipped fonts in the running program: no control lies outside the window's
// content (a panel's frame), no two texts overlap, and no text is wider than its pane.
#include <gtest/gtest.h>

#include "framework/app/main_loop_work.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/documents/caelix_doc.h"
#include "app/media/win32/movie_position_bar.h"
#include "app/program/shipped_fonts.h"
#include "framework/controls/buttons.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/group_box.h"
#include "framework/controls/popup_button.h"
#include "framework/controls/static_text.h"
#include "framework/controls/tab_button.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_drawing.h"
#include "framework/drawing/text_traits.h"
#include "render/port/tavrin_gdi.h"
#include "framework/registry/layout_creation.h"
#include "framework/views/scroller_view.h"
#include "framework/windows/alert.h"
#include "foundation/io/file_error_reasons.h"
#include "foundation/messaging/periodical.h"
#include "panels/browser/data_browser.h"
#include "panels/neo_slider.h"
#include "panels/panel_string_lists.h"
#include "panels/toolbar/win32/scene_toolbar.h"
#include "panels/toolbar/zoom_slider.h"
#include "panels/widgets/number_text.h"
#include "panels/widgets/validated_fields.h"
#include "solarsystem/editors/elements_editor.h"
#include "framework/app/application.h"
#include "foundation/text/number_text.h"
#include "foundation/time/calendar.h"
#include "foundation/time/date_text.h"
#include "location/location.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/app/win32/shipped_layouts_support.h"
#include "toolbox/resource_files.h"

namespace {

using namespace program_test;
using namespace shipped_layouts;

// Room a control's title needs beside its text: a push button's edges, a check box's box; an
// edit field's sunken edge and the margins inside it.
constexpr int kButtonMargins = 8, kCheckBoxRoom = 20, kGroupBoxRoom = 16, kFieldRoom = 8;

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Inside(const Box& outer) const {
        return left >= outer.left && top >= outer.top && right <= outer.right && bottom <= outer.bottom;
    }
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    std::string Text() const {
        return "[" + std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(Width()) + "x" +
               std::to_string(Height()) + "]";
    }
};

// A pane that shows a text: the text, and what draws it (a native control's font, or the
// program's own drawing in a text style).
struct TextPane {
    LPane* pane = nullptr;
    Box box;
    std::string text;
    HFONT nativeFont = nullptr;   // null: drawn by the program in `traits`
    int16_t traits = 0;
    int room = 0;                 // what the pane needs beside the text
    bool mayWrap = false;
};

std::string IdText(PaneIDT id) {
    const auto c = [id](int shift) { return char(uint32_t(id) >> shift & 0xFF); };
    const bool letters = std::isprint(static_cast<unsigned char>(c(24))) && std::isprint(static_cast<unsigned char>(c(0)));
    return letters ? std::string{'\'', c(24), c(16), c(8), c(0), '\''} : std::to_string(int32_t(id));
}

std::string Describe(const TextPane& t) { return IdText(t.pane->GetPaneID()) + " \"" + t.text + "\" " + t.box.Text(); }

std::string Plain(const LStr255& text) { return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()); }

HFONT NativeFont(LPane* pane) {
    HWND native = pane->GetNativeWindow();
    return native != nullptr ? reinterpret_cast<HFONT>(SendMessageA(native, WM_GETFONT, 0, 0)) : nullptr;
}

// The text a pane shows and the room around it; false for a pane that shows none.
bool AsTextPane(LPane* pane, TextPane& out) {
    out.pane = pane;
    if (auto* text = dynamic_cast<LStaticText*>(pane)) {
        out.text = Plain(text->GetTitle());
        out.traits = text->GetTextTraitsID();
        out.mayWrap = true;
    } else if (auto* box = dynamic_cast<LCheckBox*>(pane)) {   // and radio buttons
        out.text = Plain(box->GetTitle());
        out.nativeFont = NativeFont(pane);
        out.traits = box->GetTextTraitsID();
        out.room = kCheckBoxRoom;
    } else if (auto* button = dynamic_cast<LPushButton*>(pane)) {
        out.text = Plain(button->GetTitle());
        out.nativeFont = NativeFont(pane);
        out.room = kButtonMargins;
    } else if (auto* tab = dynamic_cast<LGATabsButton*>(pane)) {
        out.text = Plain(tab->GetTitle());
        out.traits = TabTitleTraits(tab->IsLarge());
        out.room = kTabTitleInsets;
    } else if (auto* group = dynamic_cast<LTextGroupBox*>(pane)) {
        out.text = Plain(group->GetTitle());
        out.traits = group->GetTextTraitsID();
        out.room = kGroupBoxRoom;
    } else if (dynamic_cast<LPopupButton*>(pane) == nullptr && dynamic_cast<LEditText*>(pane) == nullptr &&
               dynamic_cast<TNeoSlider*>(pane) == nullptr) {
        return false;   // popups, fields and sliders take part in overlaps only (a slider's track ran into its field)
    }
    return true;
}

struct TextSize {
    int width = 0, lineHeight = 0;
};

// The one-line size of the text as what draws it measures it.
TextSize Measure(const TextPane& t) {
    if (t.nativeFont != nullptr) {
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, t.nativeFont);
        SIZE size{};
        GetTextExtentPoint32A(dc, t.text.c_str(), int(t.text.size()), &size);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        return TextSize{int(size.cx), int(size.cy)};
    }
    StTextStateSaver saved;
    ApplyTextStyleById(t.traits);
    FontMetricsRecord metrics;
    TTavrinGDI::Get().GetFontMetrics(metrics);
    return TextSize{TTavrinGDI::Get().MeasureText(t.text.data(), int32_t(t.text.size())),
                    metrics.ascent + metrics.descent + metrics.leading};
}

// The problem of a text that does not fit its pane: a static text of two lines' height or
// more may wrap, anything else keeps to one line.
std::string TextFitProblem(const TextPane& t) {
    if (t.text.empty()) return "";
    const TextSize line = Measure(t);
    if (line.width + t.room <= t.box.Width()) return "";
    if (t.mayWrap && t.box.Height() >= 2 * line.lineHeight) {
        StTextStateSaver saved;
        ApplyTextStyleById(t.traits);
        const int height = MeasureTextHeight(t.text.data(), int32_t(t.text.size()), int16_t(t.box.Width()));
        if (height <= t.box.Height()) return "";
        return Describe(t) + " needs " + std::to_string(height) + " rows of height";
    }
    return Describe(t) + " needs " + std::to_string(line.width + t.room) + " pixels of width";
}

Box FrameIn(LPane* pane, const Box& origin) {
    QDRect r{};
    pane->GetFrameRectInWindow(r);
    return Box{r.left - origin.left, r.top - origin.top, r.right - origin.left, r.bottom - origin.top};
}

class LayoutChecker {
public:
    // area: the window's content, or the panel's frame, in window coordinates.
    LayoutChecker(LPane* root, const Box& area) : mArea(area) {
        mContent = Box{0, 0, area.Width(), area.Height()};
        Walk(root, true, false);
    }

    std::vector<std::string> Problems() {
        std::vector<std::string> problems = mProblems;
        for (const TextPane& t : mTexts)
            if (std::string p = TextFitProblem(t); !p.empty()) problems.push_back(p);
        for (size_t i = 0; i < mTexts.size(); ++i)
            for (size_t j = i + 1; j < mTexts.size(); ++j)
                if (mTexts[i].box.Overlaps(mTexts[j].box) && !OwnTitle(mTexts[i].pane, mTexts[j].pane))
                    problems.push_back(Describe(mTexts[i]) + " overlaps " + Describe(mTexts[j]));
        return problems;
    }

private:
    // A popup's title stands in its own static text over the popup's left part.
    static bool OwnTitle(LPane* a, LPane* b) {
        auto titleOf = [](LPane* p) -> LPane* {
            auto* popup = dynamic_cast<LPopupButton*>(p);
            return popup != nullptr ? popup->GetTitlePane() : nullptr;
        };
        return titleOf(a) == b || titleOf(b) == a;
    }

    void Walk(LPane* pane, bool isRoot, bool scrolled, const Box* superFrame = nullptr) {
        // A pane hidden in its layout shows only when the program shows it (the window itself is
        // not shown while it is checked).
        if (!isRoot && pane->GetVisibleState() == triState_Off) return;
        if (!isRoot) {
            const Box box = FrameIn(pane, mArea);
            TextPane text;
            text.box = box;
            const bool shows = AsTextPane(pane, text);
            const bool control = shows || dynamic_cast<LControl*>(pane) != nullptr;
            if (!scrolled && control && !box.Inside(mContent))
                mProblems.push_back(IdText(pane->GetPaneID()) + " " + box.Text() + " lies outside the content " +
                                    mContent.Text());
            // A control past its own view's frame is cut off there (a panel in a smaller
            // multi-panel view, a control beyond its group).
            else if (!scrolled && control && superFrame != nullptr && !box.Inside(*superFrame))
                mProblems.push_back(IdText(pane->GetPaneID()) + " " + box.Text() + " lies outside its view " +
                                    superFrame->Text());
            // An empty text shows nothing to run into (the splash's progress line, filled later).
            if (shows && !scrolled && !(text.mayWrap && text.text.empty())) mTexts.push_back(text);
        }
        auto* view = dynamic_cast<LView*>(pane);
        if (view == nullptr) return;
        // What a scroller shows moves inside it: its image is not the window's to hold.
        const bool inScroller = scrolled || dynamic_cast<LScrollerView*>(pane) != nullptr;
        const Box frame = FrameIn(pane, mArea);
        const TArray<LPane*>& panes = view->GetSubPanes();
        for (uint32_t i = 1; i <= panes.GetCount(); ++i) Walk(panes.ItemAt(i), false, inScroller, isRoot ? nullptr : &frame);
    }

    Box mArea, mContent;
    std::vector<TextPane> mTexts;
    std::vector<std::string> mProblems;
};

// ---- reach on a small screen ----

// The screen the program must work on: every control of every window and panel stays in
// reach there (shown whole in its window, or in a scroller, or behind a toolbar's chevron).
constexpr int kSmallScreenWidth = 800, kSmallScreenHeight = 600;
// Layouts known to lose controls there, each waiting for its mending; an id leaves the list
// when its layout keeps them all in reach.
const std::set<int16_t> kKnownOutOfReach = {};

bool IsControl(LPane* pane) {
    TextPane text;
    return AsTextPane(pane, text) || dynamic_cast<LControl*>(pane) != nullptr;
}

// The shown controls outside the area (a scroller's image excepted), each described.
void ControlsOutside(LPane* pane, const Box& origin, const Box& area, bool isRoot, std::vector<std::string>& out) {
    if (!isRoot && pane->GetVisibleState() == triState_Off) return;
    if (!isRoot && IsControl(pane)) {
        const Box box = FrameIn(pane, origin);
        if (!box.Inside(area)) out.push_back(IdText(pane->GetPaneID()) + " " + box.Text() + " outside " + area.Text());
    }
    auto* view = dynamic_cast<LView*>(pane);
    if (view == nullptr || (!isRoot && dynamic_cast<LScrollerView*>(pane) != nullptr)) return;
    const TArray<LPane*>& panes = view->GetSubPanes();
    for (uint32_t i = 1; i <= panes.GetCount(); ++i) ControlsOutside(panes.ItemAt(i), origin, area, false, out);
}

// The panes of a class in a pane tree, in tree order.
template <class T>
void FindPanes(LPane* pane, std::vector<T*>& out) {
    if (auto* found = dynamic_cast<T*>(pane)) out.push_back(found);
    auto* view = dynamic_cast<LView*>(pane);
    if (view == nullptr) return;
    const TArray<LPane*>& panes = view->GetSubPanes();
    for (uint32_t i = 1; i <= panes.GetCount(); ++i) FindPanes(panes.ItemAt(i), out);
}

// The problems a check finds in a layout; one that cannot be opened is a problem itself.
template <class Check>
std::vector<std::string> ProblemsOf(int16_t id, const Check& check) {
    try {
        return check(id);
    } catch (...) {
        return {"the layout could not be opened"};
    }
}

// Closes a window opened from a layout, and deletes what its close leaves.
void CloseLayoutWindow(LWindow* window) {
    const HWND native = window->GetWindowHandle();
    window->PerformClose();
    if (LWindow* left = LWindow::FindByNativeHandle(native)) delete left;
    caelix_test::PumpPending();
}

// Every page of every toolbar row of the root: what each page shows lies in the area, and a
// control the first page hides for want of room shows whole on another.
std::vector<std::string> UnreachableControls(LPane* root, const Box& origin, const Box& area) {
    std::vector<std::string> problems;
    std::vector<TTimeToolbar*> toolbars;
    FindPanes(root, toolbars);
    ControlsOutside(root, origin, area, true, problems);
    for (TTimeToolbar* toolbar : toolbars) {
        const std::vector<LPane*> cut = toolbar->GetCutControls();
        std::vector<LPane*> paged;
        for (int page = 0; page < 20; ++page) {
            toolbar->ShowNextPage();
            if (toolbar->GetPageOffset() == 0) break;
            const TArray<LPane*>& row = toolbar->GetSubPanes();
            for (uint32_t i = 1; i <= row.GetCount(); ++i)
                if (row.ItemAt(i)->GetVisibleState() != triState_Off && FrameIn(row.ItemAt(i), origin).Inside(area))
                    paged.push_back(row.ItemAt(i));
            ControlsOutside(toolbar, origin, area, true, problems);
        }
        for (LPane* control : cut)
            if (std::find(paged.begin(), paged.end(), control) == paged.end())
                problems.push_back(IdText(control->GetPaneID()) + " of the toolbar shows whole on none of its pages");
    }
    return problems;
}

class ShippedLayouts : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        // The fonts the program adds at its start; the traits fonts are made afresh with them.
        AddShippedFonts(RunningProgramFolder());
        DisposeFontTable();
        Start();
    }

    // The problems of a layout: a window's at its template's size, a panel's at its frame.
    std::vector<std::string> Check(int16_t id) {
        LWindow* window = nullptr;
        try {
            window = LWindow::CreateFromLayout(id, application.get());
        } catch (...) {
            return CheckPanel(id);   // the layout's first object is no window
        }
        RECT client{};
        GetClientRect(window->GetWindowHandle(), &client);
        QDRect origin{};
        window->GetFrameRectInWindow(origin);
        const Box area{origin.left, origin.top, origin.left + client.right, origin.top + client.bottom};
        std::vector<std::string> problems = LayoutChecker(window, area).Problems();
        CloseLayoutWindow(window);
        return problems;
    }

    // The problems of a panel layout at its own frame, made in a plain window.
    std::vector<std::string> CheckPanel(int16_t id) {
        auto* host = new LWindow(kPanelHostTemplate, windAttr_Regular | windAttr_Enabled, application.get());
        // A panel that fills its container (size -1,-1) takes the window's: one larger than any
        // place such a panel is shown in. What it holds must then fit its own views.
        host->ResizeContentTo(kPanelHostWidth, kPanelHostHeight);
        LPane* panel = CreatePaneFromLayout(id, host, application.get());
        panel->ShowPane();
        QDRect frame{};
        panel->GetFrameRectInWindow(frame);
        std::vector<std::string> problems =
            LayoutChecker(panel, Box{frame.left, frame.top, frame.right, frame.bottom}).Problems();
        delete host;
        caelix_test::PumpPending();
        return problems;
    }
};

class ShippedLayoutsOnASmallScreen : public ShippedLayouts {
protected:
    // The problems of a layout on the small screen: a window no larger than the screen (one
    // that is larger and cannot be resized is a problem itself), a panel in what the side
    // strip leaves it.
    std::vector<std::string> Check(int16_t id) {
        LWindow* window = nullptr;
        try {
            window = LWindow::CreateFromLayout(id, application.get());
        } catch (...) {
            return CheckPanel(id);
        }
        return CheckWindow(window);
    }

    // A window that takes a panel layout into its content at run time, grown by the panel's
    // height as it grows then (each on its own fitted the screen).
    std::vector<std::string> CheckWithPanel(int16_t id, int16_t panelId) {
        LWindow* window = LWindow::CreateFromLayout(id, application.get());
        LPane* panel = CreatePaneFromLayout(panelId, window, application.get());
        int16_t panelWidth = 0, panelHeight = 0;
        panel->CopyFrameSize(panelWidth, panelHeight);
        const QDRect content = window->GetContentRectGlobal();
        window->ResizeContentTo(int16_t(content.right - content.left), int16_t(content.bottom - content.top + panelHeight));
        return CheckWindow(window);
    }

    // The Orlin controls window at the frame size the program gives it along the bottom of a
    // small screen, where each of its lists must still show its header and five rows.
    std::vector<std::string> CheckPlacedControls(int16_t id, int frameWidth, int workHeight) {
        LWindow* window = LWindow::CreateFromLayout(id, application.get());
        const QDRect frame = window->GetFrameRectGlobal(), content = window->GetContentRectGlobal();
        // The program's windows of this kind carry the menu bar, which the tests leave out.
        const int menu = GetMenu(window->GetWindowHandle()) == nullptr ? GetSystemMetrics(SM_CYMENU) : 0;
        const int chrome = (frame.bottom - frame.top) - (content.bottom - content.top) + menu;
        const int frameHeight = ControlsWindowFrameHeight(workHeight, frame.bottom - frame.top + menu, chrome);
        window->ResizeContentTo(int16_t(frameWidth - ((frame.right - frame.left) - (content.right - content.left))),
                                int16_t(frameHeight - chrome));
        std::vector<std::string> problems;
        std::vector<LScrollerView*> scrollers;
        FindPanes(static_cast<LPane*>(window), scrollers);
        for (LScrollerView* scroller : scrollers) {
            auto* list = dynamic_cast<TDataBrowser*>(scroller->GetScrolledView());
            int16_t width = 0, height = 0;
            scroller->CopyFrameSize(width, height);
            // The header and five rows at least.
            if (list != nullptr && height < 6 * list->GetRowHeight())
                problems.push_back(IdText(scroller->GetPaneID()) + " shows " + std::to_string(height) +
                                   " pixels of its list, less than its header and five rows");
        }
        for (const std::string& p : CheckWindow(window)) problems.push_back(p);
        return problems;
    }

    // The window on the small screen; closes it.
    std::vector<std::string> CheckWindow(LWindow* window) {
        std::vector<std::string> problems;
        const QDRect frame = window->GetFrameRectGlobal(), content = window->GetContentRectGlobal();
        const int borderWidth = (frame.right - frame.left) - (content.right - content.left);
        const int borderHeight = (frame.bottom - frame.top) - (content.bottom - content.top);
        const int width = std::min(content.right - content.left, kSmallScreenWidth - borderWidth);
        const int height = std::min(content.bottom - content.top, kSmallScreenHeight - borderHeight);
        if (width < content.right - content.left || height < content.bottom - content.top) {
            if (window->HasAttribute(windAttr_Resizable))
                window->ResizeContentTo(int16_t(width), int16_t(height));
            else
                problems.push_back("the window's content " + std::to_string(content.right - content.left) + "x" +
                                   std::to_string(content.bottom - content.top) + " is larger than the screen");
        }
        RECT client{};
        GetClientRect(window->GetWindowHandle(), &client);
        QDRect origin{};
        window->GetFrameRectInWindow(origin);
        const Box at{origin.left, origin.top, origin.left + client.right, origin.top + client.bottom};
        for (const std::string& p : UnreachableControls(window, at, Box{0, 0, at.Width(), at.Height()}))
            problems.push_back(p);
        CloseLayoutWindow(window);
        return problems;
    }

    // A panel at its own frame, or the screen's size where its frame is larger.
    std::vector<std::string> CheckPanel(int16_t id) {
        auto* host = new LWindow(kPanelHostTemplate, windAttr_Regular | windAttr_Enabled, application.get());
        host->ResizeContentTo(kSmallScreenWidth, kSmallScreenHeight);
        LPane* panel = CreatePaneFromLayout(id, host, application.get());
        panel->ShowPane();
        int16_t width = 0, height = 0;
        panel->CopyFrameSize(width, height);
        panel->GrowFrameBy(int16_t(std::min<int>(0, kSmallScreenWidth - width)),
                           int16_t(std::min<int>(0, kSmallScreenHeight - height)), false);
        QDRect frame{};
        panel->GetFrameRectInWindow(frame);
        const Box at{frame.left, frame.top, frame.right, frame.bottom};
        std::vector<std::string> problems = UnreachableControls(panel, at, Box{0, 0, at.Width(), at.Height()});
        delete host;
        caelix_test::PumpPending();
        return problems;
    }
};

// Every window and panel of every edition's layouts on an 800 x 600 screen keeps each of its
// controls in reach: shown whole, in a scroller, or behind a toolbar's chevron.
TEST_F(ShippedLayoutsOnASmallScreen, KeepEveryControlInReach) {
    const std::vector<int16_t> ids = ShippedLayoutIDs();
    ASSERT_GT(ids.size(), 40u) << "the resource file's layouts were not found";
    for (int16_t id : ids) {
        const std::vector<std::string> problems = ProblemsOf(id, [this](int16_t layout) { return Check(layout); });
        const bool known = kKnownOutOfReach.count(id) != 0;
        if (known) {
            EXPECT_FALSE(problems.empty()) << "layout " << id << " keeps its controls in reach now: take it off the list";
            for (const std::string& p : problems) std::printf("known gap: layout %d at 800 x 600: %s\n", id, p.c_str());
            continue;
        }
        for (const std::string& p : problems) ADD_FAILURE() << "layout " << id << " at 800 x 600: " << p;
    }
}

// The windows that take a panel layout into their content at run time and grow by its height
// (the location dialogs and their field groups): with each panel the window still fits the
// small screen, whose height otherwise pulled the buttons up over the place list.
TEST_F(ShippedLayoutsOnASmallScreen, KeepEveryControlInReachWithThePanelsTheyTake) {
    const std::vector<int16_t> fieldGroups = {2020, 2021, 2022, 2023, 2030, 2035};
    for (int16_t window : {int16_t(2000), int16_t(2003)})
        for (int16_t panel : fieldGroups) {
            const std::vector<std::string> problems =
                ProblemsOf(window, [&](int16_t id) { return CheckWithPanel(id, panel); });
            for (const std::string& p : problems)
                ADD_FAILURE() << "layout " << window << " with " << panel << " at 800 x 600: " << p;
        }
}

// The Orlin controls window where the program puts it on a small screen (along its bottom,
// the whole width): its panels' controls in reach and each list showing rows (in the screen's
// bottom half the find list showed two and a half).
TEST_F(ShippedLayoutsOnASmallScreen, TheControlsWindowAlongTheScreensBottomKeepsItsListsAndControls) {
    const std::vector<std::string> problems =
        ProblemsOf(1068, [&](int16_t id) { return CheckPlacedControls(id, kSmallScreenWidth, kSmallScreenHeight); });
    for (const std::string& p : problems) ADD_FAILURE() << "layout 1068 along the bottom of 800 x 600: " << p;
}

class ShippedNumberFields : public ShippedLayouts {
protected:
    static bool InToolbar(LPane& pane) {
        for (LView* view = pane.GetSuperView(); view != nullptr; view = view->GetSuperView())
            if (dynamic_cast<TToolbarView*>(view) != nullptr) return true;
        return false;
    }

    // The message names the field by its label set off as a name (quotes), so that it reads
    // whatever the label's words: "x must be ..." and "Automatic snapshots every must be ..."
    // did not.
    static bool NamesInQuotes(const std::string& message, const std::string& label) {
        auto mark = [](char c) { return c != ' ' && std::isalnum(static_cast<unsigned char>(c)) == 0; };
        for (size_t at = message.find(label); at != std::string::npos; at = message.find(label, at + 1)) {
            const size_t end = at + label.size();
            if (at > 0 && end < message.size() && mark(message[at - 1]) && mark(message[end])) return true;
        }
        return false;
    }

    // The problems of one field: each text it is left with that it does not take as it stands
    // (no number, or past its range) must be refused or pulled in, and the user told.
    std::vector<std::string> CheckField(TValidationField& field, bool withLength = true) {
        std::vector<std::string> problems;
        // An emptied field as well: it was taken without a word.
        std::vector<std::pair<std::string, std::string>> cases = {{"12x", ""}, {"abc", ""}, {"", ""}};
        if (auto* integer = dynamic_cast<TIntegerField*>(&field)) {
            if (integer->GetMaximum() < INT32_MAX)
                cases.emplace_back(std::to_string(int64_t(integer->GetMaximum()) + 1), std::to_string(integer->GetMaximum()));
            if (integer->GetMinimum() > INT32_MIN)
                cases.emplace_back(std::to_string(int64_t(integer->GetMinimum()) - 1), std::to_string(integer->GetMinimum()));
        }
        // A number field with a range takes nothing past either end (the text it shows then is
        // its own: its former value, or the end).
        if (auto* real = dynamic_cast<TFloatField*>(&field); real != nullptr && real->HasRange()) {
            for (const double past : {real->GetMaximum() + 1.0 + 0.1 * std::fabs(real->GetMaximum()),
                                      real->GetMinimum() - 1.0 - 0.1 * std::fabs(real->GetMinimum())})
                cases.emplace_back(RangeEndText(past), "");
        }
        const std::string label = FieldLabelOf(field);
        for (const auto& [typed, shown] : cases) {
            gSeams.alerts.clear();
            field.SetText(typed.data(), int32_t(typed.size()));
            field.Validate();
            LPeriodical::RunIdlers(nullptr);
            const std::string now = field.GetTextString();
            const std::string seen = " \"" + typed + "\" (now \"" + now + "\")";
            if (gSeams.alerts.size() != 1)
                problems.push_back(IdText(field.GetPaneID()) + (gSeams.alerts.empty() ? " told nothing of" : " told " +
                                   std::to_string(gSeams.alerts.size()) + " times, first \"" + gSeams.alerts[0] + "\", of") + seen);
            // The message names the field by its label ("The field must hold ..." named none).
            else if (!label.empty() && !NamesInQuotes(gSeams.alerts[0], label))
                problems.push_back(IdText(field.GetPaneID()) + " told \"" + gSeams.alerts[0] + "\" without its label " + label);
            if (now == typed) problems.push_back(IdText(field.GetPaneID()) + " kept" + seen);
            if (!shown.empty() && now != shown)
                problems.push_back(IdText(field.GetPaneID()) + " shows other than " + shown + " for" + seen);
        }
        if (withLength)
            for (const std::string& p : CheckLength(field)) problems.push_back(p);
        for (const std::string& p : CheckTypedKeys(field)) problems.push_back(p);
        return problems;
    }

    // A key the field cannot take, typed key by key as the user types, is refused with a
    // message naming the field ("12.5" in a whole-number field read as 12 without a word,
    // a letter in a real-number field stood in it); keys refused in a row are told once ("abc"
    // brought three alerts).
    std::vector<std::string> CheckTypedKeys(TValidationField& field) {
        std::vector<std::string> problems;
        const bool whole = dynamic_cast<TIntegerField*>(&field) != nullptr;
        const std::vector<std::pair<std::string, char>> cases =
            whole ? std::vector<std::pair<std::string, char>>{{"12.5", '.'}, {"1e9", 'e'}, {"1abc", 'b'}}
                  : std::vector<std::pair<std::string, char>>{{"1x5", 'x'}, {"1xyz", 'y'}};
        const std::string label = FieldLabelOf(field);
        const std::string refusedKey = Text(LStr255(kFieldRefusalsListID, 35));
        LCommander* target = LCommander::GetTarget();
        LCommander::ChangeTarget(&field);
        HWND native = field.GetOwnNativeWindow();
        SetFocus(native);
        for (const auto& [typed, refused] : cases) {
            field.SetText("", 0);
            gSeams.alerts.clear();
            gSeams.explanations.clear();
            for (char c : typed) SendMessageA(native, WM_CHAR, WPARAM(uint8_t(c)), 1);
            LPeriodical::RunIdlers(nullptr);
            const std::string now = field.GetTextString();
            const std::string seen = " typed \"" + typed + "\" (now \"" + now + "\")";
            if (now.find(refused) != std::string::npos) problems.push_back(IdText(field.GetPaneID()) + " took" + seen);
            size_t told = 0;
            for (size_t i = 0; i < gSeams.alerts.size(); ++i) {
                if (gSeams.explanations[i] != refusedKey) continue;
                ++told;
                if (!label.empty() && !NamesInQuotes(gSeams.alerts[i], label))
                    problems.push_back(IdText(field.GetPaneID()) + " told \"" + gSeams.alerts[i] + "\" without its label " +
                                       label + " for" + seen);
            }
            if (told != 1)
                problems.push_back(IdText(field.GetPaneID()) + " told " + std::to_string(told) +
                                   " times of the key it refused," + seen);
        }
        // Left with a number it takes, as the user leaves it when done: left with one it
        // refuses, it would get the keyboard back and be refused again in the next field's count.
        if (auto* real = dynamic_cast<TFloatField*>(&field))
            real->SetValue(real->HasRange() ? (real->GetMinimum() + real->GetMaximum()) / 2 : 0.0);
        else if (auto* integer = dynamic_cast<TIntegerField*>(&field))
            integer->SetNumericValue(integer->GetMinimum());
        LCommander::ChangeTarget(target);
        LPeriodical::RunIdlers(nullptr);
        gSeams.alerts.clear();
        return problems;
    }

    // The length a field holds takes every number of its range whole, and a longer text typed
    // or pasted is refused with a message ("123456789012" was cut to "1234567" without one).
    std::vector<std::string> CheckLength(TValidationField& field) {
        std::vector<std::string> problems;
        const int32_t most = field.GetMaxChars();
        if (most <= 0) return problems;
        if (auto* integer = dynamic_cast<TIntegerField*>(&field)) {
            for (const int32_t bound : {integer->GetMinimum(), integer->GetMaximum()})
                if (int32_t(std::to_string(bound).size()) > most)
                    problems.push_back(IdText(field.GetPaneID()) + " holds " + std::to_string(most) +
                                       " characters, too few for " + std::to_string(bound));
        }
        LCommander* target = LCommander::GetTarget();
        LCommander::ChangeTarget(&field);
        HWND native = field.GetOwnNativeWindow();
        SetFocus(native);
        field.SetText("", 0);
        gSeams.alerts.clear();
        // Typed key by key, as the user types: the keys past the length are refused.
        const std::string full(size_t(most), '1');
        for (int32_t i = 0; i < most; ++i) SendMessageA(native, WM_CHAR, WPARAM('1'), 1);
        LPeriodical::RunIdlers(nullptr);
        // A dialog may write a number back as it likes ("1.00"): then its length is its own. A
        // number past the range is settled as the key past it comes (checked below).
        if (field.GetTextString() == full && !PastRange(field, full)) {
            gSeams.alerts.clear();
            for (int i = 0; i < 3; ++i) SendMessageA(native, WM_CHAR, WPARAM('1'), 1);
            LPeriodical::RunIdlers(nullptr);
            if (field.GetTextString() != full)
                problems.push_back(IdText(field.GetPaneID()) + " took \"" + field.GetTextString() + "\"");
            if (gSeams.alerts.size() != 1)
                problems.push_back(IdText(field.GetPaneID()) + " told " + std::to_string(gSeams.alerts.size()) +
                                   " messages of keys typed past its length");
        }
        for (const std::string& p : CheckPastLengthOutOfRange(field, native)) problems.push_back(p);
        std::string now;
        // Pasted whole: refused whole, not cut.
        const std::string longer(size_t(most) + 1, '1');
        field.SetText("", 0);
        gSeams.alerts.clear();
        field.SetText(longer.data(), int32_t(longer.size()));
        field.AnnounceTextChange();
        LPeriodical::RunIdlers(nullptr);
        now = field.GetTextString();
        if (now == longer || now == longer.substr(0, size_t(most)) || now.size() > size_t(most))
            problems.push_back(IdText(field.GetPaneID()) + " took \"" + longer + "\" as \"" + now + "\"");
        if (gSeams.alerts.size() != 1)
            problems.push_back(IdText(field.GetPaneID()) + " told " + std::to_string(gSeams.alerts.size()) +
                               " messages of a text longer than it holds");
        // Left with a number it takes, as the user leaves it when done: left with one it
        // refuses, it would get the keyboard back and be refused again in the next field's count.
        if (auto* real = dynamic_cast<TFloatField*>(&field))
            real->SetValue(real->HasRange() ? (real->GetMinimum() + real->GetMaximum()) / 2 : 0.0);
        else if (auto* integer = dynamic_cast<TIntegerField*>(&field))
            integer->SetNumericValue(integer->GetMinimum());
        LCommander::ChangeTarget(target);
        LPeriodical::RunIdlers(nullptr);
        gSeams.alerts.clear();
        return problems;
    }

    // A number the field's range does not take.
    static bool PastRange(TValidationField& field, const std::string& text) {
        if (auto* integer = dynamic_cast<TIntegerField*>(&field))
            return ReadSaturatedInteger(text) > integer->GetMaximum() || ReadSaturatedInteger(text) < integer->GetMinimum();
        auto* real = dynamic_cast<TFloatField*>(&field);
        return real != nullptr && !real->InRange(ReadRealText(text));
    }

    // A number of the whole length the field does not take ("40099" in one up to 32767), a key
    // typed past it: one message, the field shows what that says, and leaving the field tells
    // nothing more. The field said "shows its former value again" and kept 40099, which the
    // closing dialog then pulled in with a second message.
    std::vector<std::string> CheckPastLengthOutOfRange(TValidationField& field, HWND native) {
        const std::string past(size_t(field.GetMaxChars()), '9');
        auto* integer = dynamic_cast<TIntegerField*>(&field);
        if (!PastRange(field, past)) return {};
        std::vector<std::string> problems;
        field.SetText("", 0);
        for (char c : past) SendMessageA(native, WM_CHAR, WPARAM(uint8_t(c)), 1);
        LPeriodical::RunIdlers(nullptr);
        gSeams.alerts.clear();
        gSeams.explanations.clear();
        SendMessageA(native, WM_CHAR, WPARAM('9'), 1);
        LPeriodical::RunIdlers(nullptr);
        const std::string now = field.GetTextString();
        const std::string seen = " for \"" + past + "\" and a key past it (now \"" + now + "\"";
        const std::string nearest = Text(LStr255(kFieldRefusalsListID, 12));
        if (gSeams.alerts.size() != 1)
            problems.push_back(IdText(field.GetPaneID()) + " told " + std::to_string(gSeams.alerts.size()) + " messages" + seen + ")");
        else if (now == past)
            problems.push_back(IdText(field.GetPaneID()) + " kept the number it does not take, telling \"" +
                               gSeams.explanations[0] + "\"" + seen + ")");
        else if (integer != nullptr && gSeams.explanations[0] == nearest && now != std::to_string(integer->GetMaximum()))
            problems.push_back(IdText(field.GetPaneID()) + " said the nearest number was taken" + seen + ")");
        gSeams.alerts.clear();
        field.Validate();
        LPeriodical::RunIdlers(nullptr);
        if (!gSeams.alerts.empty())
            problems.push_back(IdText(field.GetPaneID()) + " told \"" + gSeams.alerts[0] + "\" again when left" + seen + ")");
        gSeams.alerts.clear();
        return problems;
    }

    // Calls check with each edit field of the layout (made as a window, or as a panel in a
    // host window) and gathers the problems it gives.
    template <class Check>
    std::vector<std::string> CheckEditFields(int16_t id, const Check& check) {
        std::vector<std::string> problems;
        LWindow* window = nullptr;
        LWindow* host = nullptr;
        LPane* top = nullptr;
        try {
            window = LWindow::CreateFromLayout(id, application.get());
            top = window;
        } catch (...) {
            host = new LWindow(kPanelHostTemplate, windAttr_Regular | windAttr_Enabled, application.get());
            top = CreatePaneFromLayout(id, host, application.get());
        }
        std::vector<LEditText*> fields;
        FindPanes(top, fields);
        for (LEditText* field : fields)
            for (const std::string& p : check(*field)) problems.push_back(p);
        if (window != nullptr) CloseLayoutWindow(window);
        if (host != nullptr) {
            delete host;
            caelix_test::PumpPending();
        }
        return problems;
    }

    std::vector<std::string> Check(int16_t id) {
        return CheckEditFields(id, [this](LEditText& edit) {
            auto* field = dynamic_cast<TValidationField*>(&edit);
            return field != nullptr ? CheckField(*field) : std::vector<std::string>{};
        });
    }
};

// Every number field of every layout refuses a text that is no number and pulls in one past
// its range, and tells the user either way (they were taken or pulled in without a word).
TEST_F(ShippedNumberFields, RefuseOrPullInWithAMessage) {
    const std::vector<int16_t> ids = ShippedLayoutIDs();
    ASSERT_GT(ids.size(), 40u) << "the resource file's layouts were not found";
    int checked = 0;
    for (int16_t id : ids) {
        const std::vector<std::string> problems = ProblemsOf(id, [this](int16_t layout) { return Check(layout); });
        ++checked;
        for (const std::string& p : problems) ADD_FAILURE() << "layout " << id << ": " << p;
    }
    RecordProperty("layouts", checked);
}

// The body editors' number fields as their window shows them with a body (the walk of the
// layouts sees the forms without one, and their ranges come from the body's orbit): every
// field refuses a text that is no number, and each that has a range refuses a number past
// either end, with a message naming the field. The asteroid's and the satellite's took both
// and pulled them in without a word.
TEST_F(ShippedNumberFields, TheBodyEditorsFieldsRefuseWithAMessage) {
    std::set<std::string> ranged;
    VisitBodyEditors([&](TOEWindow& window, const std::string& form) {
        std::vector<TFloatField*> fields;
        FindPanes(window.GetEditor(), fields);
        for (TFloatField* field : fields) {
            if (field->HasRange()) ranged.insert(form + " " + IdText(field->GetPaneID()));
            for (const std::string& p : CheckField(*field, false)) ADD_FAILURE() << form << ": " << p;
        }
    });
    // The angles, the eccentricities, the distances, the mean motion, the decay and the epochs.
    for (const char* expected : {"comet form 'ecce'", "comet form 'pdis'", "comet form 'asce'", "asteroid form 'mdis'",
                                 "asteroid form 'ecce'", "asteroid form 'maly'", "AMSAT form 'MMot'", "AMSAT form 'Ecce'",
                                 "AMSAT form 'DRat'", "AMSAT form 'Incl'"})
        EXPECT_EQ(ranged.count(expected), 1u) << expected << " has no range";
}

// A plain edit field reads a number by no rule of its own: the undo levels and the snapshot
// period took "-5x" or "12x" as the nearest number without a word, and the sweep above, which
// sees only number fields, passed them by. A plain field holds text, or is read whole by its
// dialog, which refuses it on OK; one that holds a number otherwise must be a number field.
TEST_F(ShippedNumberFields, PlainEditFieldsHoldTextOrAreReadWholeByTheirDialogs) {
    auto id = [](const char* four) { return PaneIDT(uint32_t(uint8_t(four[0])) << 24 | uint32_t(uint8_t(four[1])) << 16 |
                                                    uint32_t(uint8_t(four[2])) << 8 | uint8_t(four[3])); };
    const std::set<PaneIDT> text = {id("Name"), id("Nam1"), id("Nam2"), id("Nam3"), id("City"), id("Prov"),
                                    id("Coun"), id("Titl"), id("URLe"), id("Lin1"), id("Lin2"), id("i_ue"),
                                    id("x_ue"), id("Both"), id("Edit"), 20940};
    // The location dialog's fields, the Centre dialog's, the finder indicators' angles, the
    // eyepiece calculator's apparent field, the image details' magnitude and distance (which
    // may read "unknown") and the new field-of-view preset's size: each refused on OK when it
    // does not read whole or lies outside its range.
    const std::set<PaneIDT> readWhole = {id("Lat1"), id("Lon1"), id("Elev"), id("Time"), id("xxxx"), id("yyyy"),
                                         id("zzzz"), id("Radi"), id("Thet"), id("Phi "), id("RAsc"), id("Decl"),
                                         id("Azim"), id("Alti"), id("Widt"), id("Heig"), id("Roll"), id("Righ"),
                                         id("EyFi"), id("Magn"), id("Dist"), id("Size")};
    const std::vector<int16_t> ids = ShippedLayoutIDs();
    ASSERT_GT(ids.size(), 40u) << "the resource file's layouts were not found";
    for (int16_t layout : ids) {
        const std::vector<std::string> problems = ProblemsOf(layout, [&](int16_t l) {
            return CheckEditFields(l, [&](LEditText& field) {
                const PaneIDT pane = field.GetPaneID();
                // A toolbar has no OK: its field is read whole when it is left ("-20000" stood
                // in the sky window's elevation without a word).
                if (readWhole.count(pane) && InToolbar(field) && !field.HasLeaveAction())
                    return std::vector<std::string>{IdText(pane) + " is a toolbar's field that nothing reads when left"};
                if (dynamic_cast<TValidationField*>(&field) != nullptr || text.count(pane) || readWhole.count(pane))
                    return std::vector<std::string>{};
                return std::vector<std::string>{IdText(pane) + " is a plain edit field that no list names"};
            });
        });
        for (const std::string& p : problems) ADD_FAILURE() << "layout " << layout << ": " << p;
    }
}

// A field that asks for an angle from an equator (labelled a latitude, an altitude or a
// declination) is one whose dialog refuses an angle past a pole, each tested with its dialog:
// the place in space and the Centre dialog took 91 and 95 and folded the point over the pole.
TEST_F(ShippedNumberFields, AnglesFromAnEquatorAreFieldsWhoseDialogsRefuseThemPastAPole) {
    const std::set<PaneIDT> refusing = {'Lat1', 'Thet', 'Alti', 'Decl'};
    std::set<PaneIDT> seen;
    for (int16_t layout : ShippedLayoutIDs()) {
        const std::vector<std::string> problems = ProblemsOf(layout, [&](int16_t l) {
            return CheckEditFields(l, [&](LEditText& field) {
                std::string label = FieldLabelOf(field);
                for (char& c : label) c = char(std::tolower(static_cast<unsigned char>(c)));
                const std::set<std::string> fromAnEquator = {"latitude", "altitude", "declination", "dec.", "alt."};
                if (!fromAnEquator.count(label)) return std::vector<std::string>{};
                seen.insert(field.GetPaneID());
                if (refusing.count(field.GetPaneID())) return std::vector<std::string>{};
                return std::vector<std::string>{IdText(field.GetPaneID()) + " (" + label + ") is no field refused past a pole"};
            });
        });
        for (const std::string& p : problems) ADD_FAILURE() << "layout " << layout << ": " << p;
    }
    EXPECT_EQ(seen, refusing) << "the walk did not meet every such field";
}

// A refusal still waiting when its program ends is not told in the next one (the keys'
// sweep once left its closed dialogs' refusals to this sweep's first field); one waiting
// while the program runs is told, its window closed or not.
TEST_F(ShippedNumberFields, ARefusalWaitingWhenItsProgramEndsIsNotToldInTheNext) {
    for (const bool ended : {false, true}) {
        LWindow* window = LWindow::CreateFromLayout(1122, application.get());
        ASSERT_NE(window, nullptr);
        std::vector<TValidationField*> fields;
        FindPanes(window, fields);
        ASSERT_FALSE(fields.empty());
        gSeams.alerts.clear();
        fields[0]->SetText("12x", 3);
        fields[0]->Validate();
        CloseLayoutWindow(window);
        if (ended) DiscardMainLoopWork();   // as the program's end
        LPeriodical::RunIdlers(nullptr);
        EXPECT_EQ(gSeams.alerts.size(), ended ? 0u : 1u) << (ended ? "ended" : "running");
    }
}

// A window closed by Escape reads nothing typed: its number field takes back the value it
// held when it was entered, without a word (Preferences closed, then told of the field).
TEST_F(ShippedNumberFields, AFieldLeftByEscapeTakesBackItsValueWithoutAWord) {
    for (const bool escape : {true, false}) {
        LWindow* window = LWindow::CreateFromLayout(1122, application.get());
        ASSERT_NE(window, nullptr);
        std::vector<TIntegerField*> fields;
        FindPanes(window, fields);
        ASSERT_FALSE(fields.empty());
        TIntegerField& field = *fields[0];
        LCommander::ChangeTarget(&field);
        field.FocusNativeWindow();   // entered: its value is remembered
        const int32_t held = field.GetNumericValue();
        const std::string past = std::to_string(int64_t(field.GetMaximum()) + 1);
        field.SetText(past.data(), int32_t(past.size()));
        field.AnnounceTextChange();
        gSeams.alerts.clear();
        const MSG before = gCurrentMessage;
        gCurrentMessage = MSG{};
        gCurrentMessage.hwnd = field.GetOwnNativeWindow();
        gCurrentMessage.message = WM_KEYDOWN;
        gCurrentMessage.wParam = escape ? VK_ESCAPE : VK_TAB;
        LCommander::ChangeTarget(window);
        gCurrentMessage = before;
        LPeriodical::RunIdlers(nullptr);
        if (escape) {
            EXPECT_TRUE(gSeams.alerts.empty()) << gSeams.alerts[0];
            EXPECT_EQ(field.GetNumericValue(), held);
        } else {
            EXPECT_EQ(gSeams.alerts.size(), 1u) << "Tab leaves the field: it is told";
            EXPECT_EQ(field.GetNumericValue(), field.GetMaximum());
        }
        CloseLayoutWindow(window);
        LPeriodical::RunIdlers(nullptr);
    }
}

TEST_F(ShippedLayouts, FitTheirWindowsWithTextsWholeAndApart) {
    const std::vector<int16_t> ids = ShippedLayoutIDs();
    ASSERT_GT(ids.size(), 40u) << "the resource file's layouts were not found";
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetTraitsFont(0));
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc, LF_FACESIZE, face);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    RecordProperty("interface_face", face);
    RecordProperty("layouts", int(ids.size()));
    for (int16_t id : ids) {
        const std::vector<std::string> problems = ProblemsOf(id, [this](int16_t layout) { return Check(layout); });
        for (const std::string& p : problems) ADD_FAILURE() << "layout " << id << ": " << p;
    }
}

// ---- the texts the time controls write ----

// The typed elevation as the toolbar shows a place's range: each unit's widest number, and the
// range's ends (the centre of the Earth below a surface place, the farthest a place may be).
std::vector<std::string> ShownElevations() {
    const double ranges[] = {-9999.0, -5.1e6, 9999.0, 999999999.0, 1.4959787066e15 - 1.0, 9.4605e20,
                             kMaximumRangeMetres};
    std::vector<std::string> texts;
    for (double metres : ranges) {
        LStr255 text;
        FormatDistanceText(metres, 5, text, kDistanceAutomatic);
        texts.push_back(Plain(text));
    }
    return texts;
}

// The status word: the clock's own word, and yesterday, today and tomorrow by part of the day.
std::vector<std::string> StatusWords() {
    std::vector<std::string> words = {Plain(LStr255(10160, 1))};
    DateTimeRecord now;
    GetNowDateTime(&now);
    const double midnight = std::trunc(DateToJulianDay(now) + 0.5) - 0.5;
    for (int day = -1; day <= 1; ++day)
        for (double part : {0.3, 0.6, 0.9}) {
            LStr255 word;
            DescribeRelativeDay(midnight + day + part, word, true, false);
            words.push_back(Plain(word));
        }
    return words;
}

// The texts the time controls write into their own panes show whole there, in every layout
// that holds them: the layouts give those panes no text, so the sweep above cannot see them
// (the elevation field, 40 pixels wide, showed "300 m" as "300 r").
TEST_F(ShippedLayouts, TheTimeControlsShowTheTextsTheyWriteWhole) {
    const std::pair<PaneIDT, std::vector<std::string>> written[] = {
        {PaneIDT(FourCC("Elev")), ShownElevations()},
        {PaneIDT(FourCC("Stat")), StatusWords()},
    };
    int checked = 0;
    for (int16_t id : ShippedLayoutIDs())
        VisitLayout(id, application.get(), [&](LWindow&, LPane& root) {
            std::vector<TTimeToolbar*> toolbars;
            FindPanes(&root, toolbars);
            for (TTimeToolbar* toolbar : toolbars)
                for (const auto& [paneId, texts] : written) {
                    LPane* pane = toolbar->FindPaneWithId(paneId);
                    if (pane == nullptr) continue;
                    ++checked;
                    TextPane shown;
                    shown.box = FrameIn(pane, Box{});
                    if (dynamic_cast<LEditText*>(pane) != nullptr) {
                        shown.pane = pane;
                        shown.nativeFont = NativeFont(pane);
                        shown.room = kFieldRoom;
                    } else {
                        ASSERT_TRUE(AsTextPane(pane, shown)) << IdText(paneId);
                    }
                    for (const std::string& text : texts) {
                        shown.text = text;
                        if (std::string p = TextFitProblem(shown); !p.empty()) ADD_FAILURE() << "layout " << id << ": " << p;
                    }
                }
        });
    EXPECT_GE(checked, 10) << "the time controls' panes were not found";
}

// What a slider's thumb stands for shows as a number in its linked text: a slider with no such
// text, or one left empty, gave a newcomer a track to move and nothing to read (the planner's
// lowest altitude, the universe's view depth). The zoom slider's value is the field of view,
// which its display beside it shows.
std::vector<std::string> SlidersWithoutValues(LWindow& window, LPane& root) {
    std::vector<std::string> problems;
    std::vector<TNeoSlider*> sliders;
    FindPanes(&root, sliders);
    for (TNeoSlider* slider : sliders) {
        if (dynamic_cast<TZoomSlider*>(slider) != nullptr) continue;
        // Where a movie stands is seen in the movie itself.
        if (dynamic_cast<TMoviePositionBar*>(slider) != nullptr) continue;
        const bool range = slider->HasLowValue() && slider->HasHighValue();
        for (const auto& [shown, id, which] : {std::tuple{slider->HasHighValue(), slider->GetHighFieldID(), "value"},
                                               std::tuple{range, slider->GetLowFieldID(), "low value"}}) {
            if (!shown) continue;
            LPane* field = id != 0 ? window.FindPaneWithId(id) : nullptr;
            LStr255 caption;
            if (field != nullptr) field->GetCaption(caption);
            if (field == nullptr || caption.Length() == 0)
                problems.push_back("slider " + IdText(slider->GetPaneID()) + " shows its " + which +
                                   (field == nullptr ? " in no text" : " in an empty text " + IdText(id)));
        }
    }
    return problems;
}

// The text that names a slider: the nearest static text or check box ending at most 30 pixels
// above its track and reaching over it, or one on its row to its left. The value texts of
// sliders are none.
std::string SliderLabel(LPane& root, TNeoSlider& slider, const std::set<PaneIDT>& valueTexts) {
    QDRect track{};
    slider.GetFrameRectInWindow(track);
    std::vector<LPane*> panes;
    FindPanes(&root, panes);
    std::string label;
    int nearest = 1 << 20;
    for (LPane* pane : panes) {
        TextPane shown;
        const bool labelKind = dynamic_cast<LStaticText*>(pane) != nullptr || dynamic_cast<LCheckBox*>(pane) != nullptr;
        if (!labelKind || pane == &slider || valueTexts.count(pane->GetPaneID()) != 0 || !AsTextPane(pane, shown) ||
            shown.text.empty())
            continue;
        QDRect r{};
        pane->GetFrameRectInWindow(r);
        const bool above = r.bottom <= track.top + 2 && r.bottom >= track.top - 30 && r.left < track.right &&
                           r.right > track.left;
        const bool left = r.right <= track.left + 2 && r.top < track.bottom && r.bottom > track.top;
        const int distance = above ? track.top - r.bottom : left ? track.left - r.right : nearest;
        if (distance < nearest) nearest = distance, label = shown.text;
    }
    return label;
}

// The numbers a value text may show, as its slider's label promises them. A percent (a text
// ending in '%') is a share of a whole: up to twice it. A strength the label gives no unit
// for is a factor or a percent. Labels whose unit is a bare count or speed ("Most labels:",
// "Panning speed") promise no bounds a sweep could hold a number to; they pass.
struct Promise {
    double low, high;
    const char* what;
};

std::optional<Promise> LabelPromise(const std::string& label, bool percentText) {
    std::string lower(label);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    const auto has = [&](const char* word) { return lower.find(word) != std::string::npos; };
    if (percentText) return Promise{0, 200, "a percent"};
    if (has("degrees") || has("\xB0")) return Promise{-360, 360, "degrees"};
    if (has("1/100 mag")) return Promise{-3000, 3000, "hundredths of a magnitude"};
    if (has("1/10 %")) return Promise{0, 1000, "tenths of a percent"};
    if (has("%")) return Promise{0, 100, "a percent"};
    if (has("1/60 s")) return Promise{0, 3600, "60ths of a second"};
    if (has("magnitude")) return Promise{-30, 30, "a magnitude"};
    if (has("light years") || has("(au)") || has("(km)")) return Promise{0, HUGE_VAL, "a distance"};
    for (const char* strength : {"opacity", "transparency", "brightness", "intensity", "contrast", "saturation",
                                 "strength", "illustrations"})
        if (has(strength)) return Promise{0, 10, "a factor or a percent"};
    return std::nullopt;
}

// Each slider set to its two ends: the numbers its value texts show then must lie within what
// its label promises (a 0-65535 opacity showed 58982 beside "Opacity:").
std::vector<std::string> ValueTextsBeyondTheirLabels(LWindow& window, LPane& root) {
    std::vector<std::string> problems;
    std::vector<TNeoSlider*> sliders;
    FindPanes(&root, sliders);
    std::set<PaneIDT> valueTexts;
    for (TNeoSlider* slider : sliders) valueTexts.insert({slider->GetLowFieldID(), slider->GetHighFieldID()});
    valueTexts.erase(0);   // the labels' own id
    for (TNeoSlider* slider : sliders) {
        if (dynamic_cast<TZoomSlider*>(slider) != nullptr || !slider->HasHighValue()) continue;
        const std::string label = SliderLabel(root, *slider, valueTexts);
        const double low = slider->GetLowValue(), high = slider->GetHighValue();
        for (const double end : {slider->GetMinimum(), slider->GetMaximum()}) {
            if (slider->HasLowValue()) slider->SetLowValue(end, true);
            slider->SetHighValue(end, true);
            for (const PaneIDT id : {slider->GetLowFieldID(), slider->GetHighFieldID()}) {
                LPane* field = id != 0 ? window.FindPaneWithId(id) : nullptr;
                LStr255 caption;
                if (field == nullptr || field->GetCaption(caption).Length() == 0) continue;
                const std::string text = Plain(caption);
                const auto promise = LabelPromise(label, text.back() == '%');
                const double shown = caption.ToDouble();
                if (promise && !(shown >= promise->low && shown <= promise->high))
                    problems.push_back("slider " + IdText(slider->GetPaneID()) + " at " + std::to_string(end) +
                                       " shows \"" + text + "\" beside \"" + label + "\", which promises " +
                                       promise->what);
            }
        }
        slider->SetHighValue(high, true);
        if (slider->HasLowValue()) slider->SetLowValue(low, true);
    }
    return problems;
}

TEST_F(ShippedLayouts, SliderValueTextsShowWhatTheirLabelsPromise) {
    for (int16_t id : ShippedLayoutIDs())
        VisitLayout(id, application.get(), [&](LWindow& window, LPane& root) {
            for (const std::string& p : ValueTextsBeyondTheirLabels(window, root))
                ADD_FAILURE() << "layout " << id << ": " << p;
        });
}

TEST_F(ShippedLayouts, SlidersShowTheirValuesBesideThem) {
    int sliders = 0;
    for (int16_t id : ShippedLayoutIDs()) {
        VisitLayout(id, application.get(), [&](LWindow& window, LPane& root) {
            std::vector<TNeoSlider*> found;
            FindPanes(&root, found);
            sliders += int(found.size());
            for (const std::string& p : SlidersWithoutValues(window, root)) ADD_FAILURE() << "layout " << id << ": " << p;
        });
    }
    EXPECT_GT(sliders, 60) << "the layouts' sliders were not found";
}

// The alert as the program's questions fit it, in their own words: the sweep above sees layout
// 3091 with its short layout titles only, and there the quit question's retitled buttons
// ran into one another. A '*' or '@1' in a message stands for a long document name. A file's
// failure follows the explanation with why (the longest reason of the file alerts).
TEST_F(ShippedLayouts, TheAlertFittedToEachQuestionKeepsItsTextsWholeAndApart) {
    struct Question {
        int16_t list, message, explanation, ok, cancel, other;
        int16_t advice = 0;   // the general advice of a file's failure, followed by why
    };
    constexpr int16_t keep = kAlertKeepTitle, hide = kAlertHideButton;
    const Question questions[] = {
        {10032, 12, 2, 4, keep, 5},       // save before quitting
        {10032, 2, 3, 4, keep, 5},        // save the changes
        {10032, 8, 9, 11, keep, 10},      // several documents changed, at quit
        {10032, 13, 14, 15, keep, hide},  // go back to the saved file
        {10032, 37, 38, 39, 40, hide},    // a document that writes snapshots
        {10032, 23, 24, 4, keep, 5},      // save the horizon
        {10032, 30, 31, 32, keep, hide},  // turn to the local horizon
        {10177, 1, 2, 3, 4, 5},           // a newer version
        {10177, 12, 13, 14, keep, hide},  // check for updates now
        {10030, 68, 69, 70, 71, hide, 102},   // preferences not saved, at quit
        {10030, 92, 93, 94, 95, hide},    // a plug-in turned off
        {10030, 48, 49, 50, keep, hide},  // factory settings
        {10150, 23, 24, 26, 25, hide},    // the last run did not end cleanly
        {10150, 21, 22, 25, 26, hide},    // the first run
    };
    const LStr255 name("A document with a rather long name of the night sky"), number("12");
    for (const Question& q : questions) {
        AlertRequest request;
        request.stringListID = q.list;
        LStr255 message(q.list, q.message), explanation(q.list, q.explanation);
        for (LStr255* text : {&message, &explanation}) {
            if (const uint8_t at = text->FindBytes("*", 1, 1)) text->ReplaceRange(at, 1, name.TextPtr(), name.Length());
            if (const uint8_t at = text->FindBytes("@1", 2, 1)) text->ReplaceRange(at, 2, number.TextPtr(), number.Length());
            TProduct::Get(true)->ExpandTextMacros(*text);
        }
        request.message.Assign(message);
        request.explanation.Assign(q.advice != 0 ? FileFailureExplanation(explanation, q.list, q.advice, permErr)
                                                 : explanation);
        request.okIndex = q.ok;
        request.cancelIndex = q.cancel;
        request.otherIndex = q.other;
        LWindow* dialog = LWindow::CreateFromLayout(kAlertLayout, application.get());
        ASSERT_NE(dialog, nullptr);
        FitAlertToRequest(*dialog, request);
        RECT client{};
        GetClientRect(dialog->GetWindowHandle(), &client);
        QDRect origin{};
        dialog->GetFrameRectInWindow(origin);
        const Box area{origin.left, origin.top, origin.left + client.right, origin.top + client.bottom};
        for (const std::string& p : LayoutChecker(dialog, area).Problems())
            ADD_FAILURE() << "list " << q.list << " item " << q.message << ": " << p;
        CloseLayoutWindow(dialog);
    }
}

}  // namespace
namespace {

// A text the program draws ends where its measure says, bold or plain: the lines of a
// wrapped text are broken by the measure, and Wine drew this bold face about a twelfth wider
// than it measured, so the alert's heading ran past its pane and lost the end of its line.
TEST_F(ShippedLayouts, DrawnTextEndsWhereItsMeasureSays) {
    LWindow* dialog = LWindow::CreateFromLayout(kAlertLayout, application.get());
    ASSERT_NE(dialog, nullptr);
    dialog->ShowPane();
    const HWND window = dialog->GetWindowHandle();
    const std::string line = "2 documents have changes that are not saved";
    for (const PaneIDT id : {PaneIDT(FourCC("MSG ")), PaneIDT(FourCC("Info"))}) {
        auto* pane = dynamic_cast<LStaticText*>(dialog->FindPaneWithId(id));
        ASSERT_NE(pane, nullptr) << IdText(id);
        pane->SetCaption(LStr255(line.c_str()));
        for (int i = 0; i < 5; ++i) {
            caelix_test::PumpPending();
            UpdateWindow(window);
        }
        int measured = 0;
        {
            StTextStateSaver saved;
            ApplyTextStyleById(pane->GetTextTraitsID());
            measured = TTavrinGDI::Get().MeasureText(line.data(), int32_t(line.size()));
        }
        QDRect frame{};
        pane->GetFrameRectInWindow(frame);
        HDC dc = GetDC(window);
        int right = -1;
        for (int y = frame.top; y < frame.bottom; ++y)
            for (int x = frame.left; x < frame.right; ++x) {
                const COLORREF c = GetPixel(dc, x, y);
                if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 300) right = std::max(right, x);
            }
        ReleaseDC(window, dc);
        ASSERT_GT(right, frame.left) << IdText(id) << ": nothing drawn";
        EXPECT_LE(right - frame.left, measured) << IdText(id) << " drawn " << right - frame.left << " wide, measured " << measured;
        EXPECT_GE(right - frame.left, measured * 9 / 10) << IdText(id);
    }
    CloseLayoutWindow(dialog);
}

}  // namespace
