// Popup menus and combo boxes driven as a user would (CB_SETCURSEL and the CBN_SELCHANGE the
// parent then hears), read back from the combo windows: separators stepped over, the title
// area, fitted and widened widths, item heights by control id, the editable combo and the
// short 'popm' record.
#include "control_test_support.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/timers.h"
#include "framework/controls/popup_button.h"
#include "framework/controls/static_text.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_traits.h"
#include "framework/registry/framework_registrations.h"
#include "framework/registry/layout_creation.h"
#include "framework/winproc/window_procs.h"
#include "pane_test_support.h"
#include "render/port/tavrin_gdi.h"
#include <string>

namespace {

using control_test::Heard;
using control_test::Recorder;
using pane_test::PaneTest;

// The tests load one layout of popups, act on the native combo windows and send the parent the
// notification it would get from a user's choice, then compare control value, native selection and
// announcements. Control values count items from 1 and native indexes from 0, so the two differ by
// one throughout. Widths are checked against text measured with the program's own drawing object,
// and item drawing against pixels in a memory bitmap. The recorder listens to popups fetched
// through the fixture's Find, and tests clear it after setting a start value.
constexpr int16_t kPopupLayout = 29925;

using control_test::PlaceInParent;
using control_test::TextOf;

// Width in the popups' default text traits, as the drawing object measures it.
int TextWidth(const std::string& text) {
    // Choosing a text style changes state of the shared drawing object, so the saver puts the
    // previous style back when the function returns.
    StTextStateSaver saver;
    ApplyTextStyleById(0);
    return TTavrinGDI::Get().MeasureText(text.data(), int32_t(text.size()));
}

// The drop arrow is as wide as a vertical scroll bar, and 20 pixels are added as margin: with a
// bar of 17, a text of 40 needs 77.
int FittedWidth(int textWidth) { return textWidth + GetSystemMetrics(SM_CXVSCROLL) + 20; }

class ControlPopupTest : public control_test::ControlLayoutTest {
protected:
    ControlPopupTest() : ControlLayoutTest(kPopupLayout) {}
    // Attaches the recorder on the way, so fetching a popup is enough to hear it. A loop that
    // fetches the same popup again has to detach the recorder first.
    LPopupButton* Find(const char (&id)[5]) {
        auto* found = ControlLayoutTest::Find<LPopupButton>(id);
        if (found != nullptr) found->AttachListener(&recorder);
        return found;
    }
    // The user lands on an item: the selection moves, then the parent hears of it.
    void Choose(LPopupButton* popup, int index, WORD notification = CBN_SELCHANGE) {
        HWND combo = popup->GetOwnNativeWindow();
        // CB_SETCURSEL moves the selection without notifying the parent, so the notification is
        // sent separately. WM_COMMAND carries the control id in its low word, the notification in
        // its high word and the combo's handle in lParam.
        SendMessageA(combo, CB_SETCURSEL, WPARAM(index), 0);
        SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), notification),
                     reinterpret_cast<LPARAM>(combo));
    }
    // With nothing selected the combo answers CB_ERR, which is -1.
    static int Selected(LPopupButton* popup) {
        return int(SendMessageA(popup->GetOwnNativeWindow(), CB_GETCURSEL, 0, 0));
    }

    Recorder recorder;
};

TEST_F(ControlPopupTest, SelectionStepsOverSeparatorsTheWayItMoved) {
    // start and value count from 1 and landOn from 0. In "sep ", index 1 is item 2, the separator:
    // reached from item 1 the selection goes on to 3, reached from item 3 it goes on to 1.
    struct Case {
        const char* id;
        int start;        // value before
        int landOn;       // native index chosen
        int value;        // value after
        bool announced;
    };
    const Case cases[] = {
        {"sep ", 1, 1, 3, true},    // down from Red onto "-": Green
        {"sep ", 3, 1, 1, true},    // up from Green onto "-": Red
        {"sep ", 1, 3, 4, true},    // a plain item
        {"pair", 1, 1, 1, false},   // "-" last: back to Alpha, nothing said
        {"lead", 2, 0, 2, false},   // "-" first, moving up: back to item 2
        {"lead", 3, 0, 3, false},
    };
    for (const Case& c : cases) {
        // Find wants a reference to a five-character array, and the table holds plain pointers.
        // The cast holds because the ids in the table are four characters and a terminator.
        LPopupButton* popup = Find(reinterpret_cast<const char(&)[5]>(*c.id));
        ASSERT_NE(popup, nullptr) << c.id;
        popup->SetNumericValue(c.start);
        // Setting the start value may itself be announced, so the record is cleared after it and
        // before the choice.
        recorder.heard.clear();
        Choose(popup, c.landOn);
        EXPECT_EQ(popup->GetNumericValue(), c.value) << c.id << " from " << c.start;
        // The native selection has to leave the separator too, or the combo would show an item
        // that the control does not hold.
        EXPECT_EQ(Selected(popup), c.value - 1) << c.id << " from " << c.start;
        if (c.announced) {
            // The check is fatal because the next lines index the first entry.
            ASSERT_EQ(recorder.heard.size(), 1u) << c.id;
            EXPECT_EQ(recorder.heard[0].first, c.value);
            EXPECT_EQ(recorder.heard[0].second, reinterpret_cast<intptr_t>(popup));
        } else {
            EXPECT_TRUE(recorder.heard.empty()) << c.id;
        }
        // The next case may fetch the same popup and attach the recorder again; left attached, it
        // could hear one choice twice.
        popup->DetachListener(&recorder);
    }
}

// The high bit is how GetKeyState reports a key that is down, and 0 means up.
int16_t EscapeHeld(int32_t key) { return key == VK_ESCAPE ? int16_t(0x8000) : int16_t(0); }

// Keys as the combo takes them: in the dropped list the arrows move the highlight alone and
// the choice is taken as the list closes on it; Escape puts back what was shown; on the
// closed combo an arrow chooses at once.
TEST_F(ControlPopupTest, TheDroppedListTakesItsChoiceWhenItClosesOnIt) {
    // A failed ASSERT returns from the test at once. The destructor still runs then and takes the
    // key source back.
    struct KeysBack {
        ~KeysBack() { SetKeyStateSource(nullptr); }
    } keysBack;
    struct Case {
        const char* name;
        int start;
        bool drop;
        WPARAM move, close;   // close 0: none
        bool escapeHeld;
        int value;
        bool announced;
    };
    // "sep " holds Red, -, Green, Blue.
    const Case cases[] = {
        {"down then Return", 3, true, VK_DOWN, VK_RETURN, false, 4, true},
        {"down then F4", 3, true, VK_DOWN, VK_F4, false, 4, true},
        {"up then Escape", 4, true, VK_UP, VK_ESCAPE, true, 4, false},
        {"up on the closed combo", 4, false, VK_UP, 0, false, 3, true},
    };
    LPopupButton* popup = Find("sep ");
    ASSERT_NE(popup, nullptr);
    HWND combo = popup->GetOwnNativeWindow();
    for (const Case& c : cases) {
        popup->SetNumericValue(c.start);
        recorder.heard.clear();
        if (c.drop) SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
        // The message answers with a number, so it is turned into a bool before being compared
        // with drop.
        ASSERT_EQ(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != FALSE, c.drop) << c.name;
        SendMessageA(combo, WM_KEYDOWN, c.move, 1);
        // While the list is open the arrow may move the highlight and nothing else: no
        // announcement, the old value, and the list still down.
        if (c.drop) {
            EXPECT_TRUE(recorder.heard.empty()) << c.name << ": the highlight was taken as the choice";
            EXPECT_EQ(popup->GetNumericValue(), c.start) << c.name;
            EXPECT_NE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE) << c.name << ": the list closed";
        }
        // Escape reads as held while the closing key is handled and is released straight after, so
        // the next case starts without it.
        SetKeyStateSource(c.escapeHeld ? &EscapeHeld : nullptr);
        if (c.close != 0) SendMessageA(combo, WM_KEYDOWN, c.close, 1);
        SetKeyStateSource(nullptr);
        EXPECT_EQ(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE) << c.name;
        // From item 4 with the list open, Up highlights 3 and Escape brings back 4 in silence. On
        // the closed combo the same Up gives 3 and one announcement.
        EXPECT_EQ(popup->GetNumericValue(), c.value) << c.name;
        EXPECT_EQ(Selected(popup), c.value - 1) << c.name;
        EXPECT_EQ(recorder.heard.size(), c.announced ? 1u : 0u) << c.name;
        if (!recorder.heard.empty()) EXPECT_EQ(recorder.heard[0].first, c.value) << c.name;
    }
}

// An indented item (a moon under its planet) is found by typing its name's first letter and
// still reads and draws with its indent.
TEST_F(ControlPopupTest, TypingFindsAnIndentedItemByItsName) {
    LPopupButton* popup = Find("sep ");
    ASSERT_NE(popup, nullptr);
    const int16_t io = popup->AppendItem(LStr255("    Io"));
    // The layout gives this popup four items, and AppendItem answers with the new item's number,
    // counted from 1.
    ASSERT_EQ(io, 5);
    popup->SetNumericValue(1);
    recorder.heard.clear();
    SendMessageA(popup->GetOwnNativeWindow(), WM_CHAR, 'I', 1);
    EXPECT_EQ(popup->GetNumericValue(), io);
    ASSERT_EQ(recorder.heard.size(), 1u);
    LStr255 text;
    popup->GetItemText(io, text);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()), "    Io");
}

TEST_F(ControlPopupTest, InitialItemsAndBounds) {
    struct Case {
        const char* id;
        int value, maximum, count;
    };
    const Case cases[] = {
        {"titl", 3, 5, 5}, {"zero", 1, 5, 5}, {"over", 5, 5, 5}, {"sep ", 1, 4, 4}, {"miss", 1, 0, 0}, {"shrt", 1, 5, 5},
    };
    for (const Case& c : cases) {
        // Looked up directly, without Find, so that the recorder is not attached to these popups.
        auto* popup = dynamic_cast<LPopupButton*>(root->FindPaneWithId(FourCC(reinterpret_cast<const char(&)[5]>(*c.id))));
        ASSERT_NE(popup, nullptr) << c.id;
        ASSERT_NE(popup->GetOwnNativeWindow(), nullptr) << c.id;
        EXPECT_EQ(popup->GetNumericValue(), c.value) << c.id;
        EXPECT_EQ(popup->GetMinValue(), 1) << c.id;
        EXPECT_EQ(popup->GetMaxValue(), c.maximum) << c.id;
        EXPECT_EQ(popup->ItemCount(), c.count) << c.id;
        // An empty popup still has value and minimum 1 above a maximum of 0, while its native
        // combo has nothing selected.
        EXPECT_EQ(Selected(popup), c.count == 0 ? CB_ERR : c.value - 1) << c.id;
    }
    LPopupButton* popup = Find("titl");
    LStr255 text;
    popup->GetItemText(5, text);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()), "Five");
    // Setting is limited at both ends: 9 becomes 5, shown at index 4, and -2 becomes 1, shown at
    // index 0.
    popup->SetNumericValue(9);   // clamped, announced, shown
    EXPECT_EQ(popup->GetNumericValue(), 5);
    EXPECT_EQ(Selected(popup), 4);
    popup->SetNumericValue(-2);
    EXPECT_EQ(popup->GetNumericValue(), 1);
    EXPECT_EQ(Selected(popup), 0);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{}));   // 'titl' has no value message
}

TEST_F(ControlPopupTest, MeasuredTitleGetsItsAreaAndAStaticTextBesideTheCombo) {
    LPopupButton* popup = Find("titl");
    // The title's area is its measured text and 8 pixels more; the combo starts where that area
    // ends, counted from the frame's left edge at 10.
    const int area = TextWidth("Planet:") + 8;
    EXPECT_EQ(popup->GetTitleWidth(), area);
    const RECT combo = PlaceInParent(popup->GetOwnNativeWindow());
    EXPECT_EQ(combo.left, 10 + area);
    EXPECT_EQ(combo.top, 100 - 1);
    auto* title = dynamic_cast<LStaticText*>(root->FindPaneWithId(FourCC("CoTi")));
    ASSERT_NE(title, nullptr);
    // The pane found by id in the tree and the one the popup holds must be the same object.
    EXPECT_EQ(popup->GetTitlePane(), title);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(title->GetTitle().TextPtr()), title->GetTitle().Length()),
              "Planet:");
    int16_t width = 0, height = 0;
    title->CopyFrameSize(width, height);
    // The area less 7 leaves the text pane one pixel wider than the measured title.
    EXPECT_EQ(width, area - 7);
    QDRect frame;
    ASSERT_TRUE(title->GetFrameRectInWindow(frame));
    EXPECT_EQ(frame.left, 10);
    EXPECT_TRUE(title->IsVisible());
    // The title is a pane of its own beside the combo, so the popup has to pass hiding and showing
    // on to it.
    popup->HidePane();
    EXPECT_FALSE(title->IsVisible());
    EXPECT_FALSE(IsWindowVisible(popup->GetOwnNativeWindow()));
    popup->ShowPane();
    EXPECT_TRUE(title->IsVisible());
    // Popups without a title have no title pane.
    EXPECT_EQ(Find("sep ")->GetTitlePane(), nullptr);
}

TEST_F(ControlPopupTest, FittedWidthGrowsWithLongerItemsUpToTheFrame) {
    LPopupButton* popup = Find("fit ");
    HWND combo = popup->GetOwnNativeWindow();
    const int fitted = FittedWidth(std::max(TextWidth("ab"), TextWidth("cd")));
    // The following checks mean something as long as the fitted width stays below the frame's 200
    // pixels; with very wide system metrics the test stops here.
    ASSERT_LT(fitted, 200);
    EXPECT_EQ(PlaceInParent(combo).right - PlaceInParent(combo).left, fitted);
    EXPECT_EQ(popup->AppendItem(LStr255("x")), 3);   // narrower: unchanged
    EXPECT_EQ(PlaceInParent(combo).right - PlaceInParent(combo).left, fitted);
    const std::string longer = "Jupiter and moons";
    ASSERT_LE(FittedWidth(TextWidth(longer)), 200);
    EXPECT_EQ(popup->AppendItem(LStr255(longer.c_str())), 4);
    const RECT widened = PlaceInParent(combo);
    EXPECT_EQ(widened.right - widened.left, FittedWidth(TextWidth(longer)));
    // Widening moves the right edge alone; left and top stay where they were.
    EXPECT_EQ(widened.left, 10);
    EXPECT_EQ(widened.top, 190 - 1);
    EXPECT_EQ(popup->GetMaxValue(), 4);
    // Wider than the frame: the combo stays as it was.
    EXPECT_EQ(popup->AppendItem(LStr255("A very long item that can never fit into two hundred pixels")), 5);
    EXPECT_EQ(PlaceInParent(combo).right - PlaceInParent(combo).left, FittedWidth(TextWidth(longer)));
    // A fixed-width popup keeps the frame's width.
    const RECT fixed = PlaceInParent(Find("sep ")->GetOwnNativeWindow());
    EXPECT_EQ(fixed.right - fixed.left, 200);
    // The short record fits its popup to the items.
    const RECT shortRecord = PlaceInParent(Find("shrt")->GetOwnNativeWindow());
    EXPECT_LT(shortRecord.right - shortRecord.left, 200);
}

TEST_F(ControlPopupTest, ControlIdAndItemHeightFollowTheFrameHeight) {
    HWND low = Find("low ")->GetOwnNativeWindow();
    HWND tall = Find("sep ")->GetOwnNativeWindow();
    EXPECT_EQ(GetDlgCtrlID(low), 4401);
    EXPECT_EQ(GetDlgCtrlID(tall), 4400);
    EXPECT_EQ(SendMessageA(low, CB_GETITEMHEIGHT, 0, 0), 12);
    EXPECT_EQ(SendMessageA(tall, CB_GETITEMHEIGHT, 0, 0), 16);
    const LONG_PTR style = GetWindowLongPtrA(tall, GWL_STYLE);
    // The two low style bits hold the kind of combo, with CBS_DROPDOWN as 2 and CBS_DROPDOWNLIST
    // as 3, so they are compared as a number and not tested as flags.
    EXPECT_EQ(style & 3, CBS_DROPDOWNLIST);
    EXPECT_TRUE(style & CBS_OWNERDRAWFIXED);
    // An owner-drawn combo keeps its items' text just when it has this style; without it, reading
    // an item back would give its data value.
    EXPECT_TRUE(style & CBS_HASSTRINGS);
    EXPECT_TRUE(style & WS_TABSTOP);
    // The window's user data leads back to the control object, and the address must be that of the
    // LPopupButton itself.
    EXPECT_EQ(GetWindowLongPtrA(tall, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(Find("sep ")));
}

TEST_F(ControlPopupTest, EditableComboSitsThreePixelsLower) {
    HWND edit = Find("edit")->GetOwnNativeWindow();
    HWND plain = Find("miss")->GetOwnNativeWindow();
    EXPECT_EQ(GetWindowLongPtrA(edit, GWL_STYLE) & 3, CBS_DROPDOWN);
    // Relative to their frames at 10 and 40, the editable combo sits at +2 and the plain one at
    // -1, which makes the three pixels.
    EXPECT_EQ(PlaceInParent(edit).top - 10, 2);
    EXPECT_EQ(PlaceInParent(plain).top - 40, -1);
}

// A combo box's edit part shows the choice before the value message goes out.
class TextAtAnnouncement : public LListener {
public:
    // The native text is read while the message is being delivered. Read after Choose returned, it
    // could not show whether the text was set before the announcement or after it.
    void ReceiveMessage(TMessage* message) override {
        if (message->GetNumber() != 7001) return;
        auto* combo = reinterpret_cast<LPane*>(message->GetSecondValue());
        texts.push_back(TextOf(combo->GetOwnNativeWindow()) + "@" + std::to_string(message->GetFirstValue()));
    }
    std::vector<std::string> texts;
};

TEST_F(ControlPopupTest, ComboBoxTextFollowsTheChoice) {
    LHandleStream record;
    const uint8_t pane[kPaneRecordBytes] = {'c', 'o', 'm', 'b', 0, 200, 0, 20, 1, 1, 0, 0, 0, 0,
                                            0, 0, 0, 10,  0, 0, 0, 250, 0, 0, 0, 100, 0xFF, 0xFF, 0xFF, 0xFF};
    record.WriteOrThrow(pane, sizeof(pane));
    record.WriteLong(7001);     // value message
    record.WriteLong(0);
    record.WriteLong(29927);    // menu id
    record.WriteLong(0);        // title width
    record.WriteShort(1);       // fixed width
    record.WriteShort(0);
    // A Pascal string starts with its length, so a single zero byte is the empty title.
    record.WritePascalString(reinterpret_cast<const unsigned char*>("\0"));
    record.WriteLong(0);
    record.WriteShort(2);
    // Writing left the stream at its end, and the constructor reads from the current position.
    record.Seek(0, kStreamFromStart);
    // The constructor places the new pane in the default view, so the default must be set first.
    LPane::SetDefaultSuperView(host.get());
    TComboBox* combo = new TComboBox(&record);   // the host deletes it
    HWND window = combo->GetOwnNativeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetWindowLongPtrA(window, GWL_STYLE) & 3, CBS_DROPDOWN);
    EXPECT_EQ(combo->GetNumericValue(), 2);
    TextAtAnnouncement listener;
    combo->AttachListener(&listener);
    Choose(combo, 3);
    // Index 3 is item 4. An entry such as "Two@4" would mean that the announcement ran ahead of
    // the edit part.
    EXPECT_EQ(listener.texts, (std::vector<std::string>{"Four@4"}));
    EXPECT_EQ(combo->GetNumericValue(), 4);
    // Typing in the edit part picks nothing.
    SetWindowTextA(window, "typed");
    // Index -1 clears the native selection, and the notification is that of an edit, not of a
    // choice, so the value has to stay at 4.
    Choose(combo, -1, CBN_EDITCHANGE);
    EXPECT_EQ(combo->GetNumericValue(), 4);
}

TEST_F(ControlPopupTest, OwnerDrawnItemsShowSeparatorsAsLines) {
    HWND combo = Find("sep ")->GetOwnNativeWindow();
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // The bitmap is made to match the screen because a new memory DC holds a monochrome bitmap,
    // and one made to match that would lose the colors.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 60, 16);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    auto draw = [&](UINT index, UINT state) {
        RECT all{0, 0, 60, 16};
        // The gray background marks pixels that the item's drawing left alone.
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_COMBOBOX;
        item.CtlID = 4400;
        item.itemID = index;
        item.itemState = state;
        item.hwndItem = combo;
        item.hDC = dc;
        item.rcItem = all;
        // Windows sends WM_DRAWITEM to the combo's parent, so the call goes there as well; an
        // answer of 1 says that the item was drawn.
        return SendMessageA(GetParent(combo), WM_DRAWITEM, 4400, reinterpret_cast<LPARAM>(&item));
    };
    const COLORREF gray = RGB(128, 128, 128);
    EXPECT_EQ(draw(1, 0), 1);   // "-"
    // The line runs through row 8, the middle of 16. Gray in rows 7 and 9 shows that it is one
    // pixel thick and that a separator's background is not filled.
    EXPECT_EQ(GetPixel(dc, 30, 8), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 30, 7), gray);
    EXPECT_EQ(GetPixel(dc, 30, 9), gray);
    draw(0, 0);                 // "Red", not selected: white behind
    // The pixel lies near the corner, clear of the text, so it shows the background color.
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(255, 255, 255));
    draw(0, ODS_SELECTED);
    EXPECT_EQ(GetPixel(dc, 2, 1), GetSysColor(COLOR_HIGHLIGHT));
    // A bitmap cannot be deleted while it is selected into a DC, so the old one is put back first.
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

}  // namespace
