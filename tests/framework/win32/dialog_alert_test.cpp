// The alert of layout 3091: answers from real key presses and the close box, buttons hidden
// or retitled from a string list and widened leftwards, the dialog fitted to its texts, and
// the seam that answers alerts shown deep inside other code.
#include "app/product/product.h"
#include "framework/controls/static_text.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_drawing.h"
#include "framework/drawing/text_traits.h"
#include "framework/windows/alert.h"
#include "framework/windows/dialog_handler.h"
#include "window_test_fixture.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <string>

namespace {

using caelix_test::Bytes;

constexpr int16_t kTitles = 29940;   // 1 "Go", 2, 3 and 4 long titles
const PaneIDT kMessage = PaneIDT(FourCC("MSG "));
const PaneIDT kInfo = PaneIDT(FourCC("Info"));

// The low word is the repeat count 1 and the scan code starts at bit 16, as in a real key message:
// 0x1C gives 0x001C0001.
LPARAM KeyParam(UINT scanCode) { return LPARAM(1) | (LPARAM(scanCode) << 16); }

class RecordingEnd : public LCommander {
public:
    RecordingEnd() : LCommander(nullptr) {}
    // Commands are taken as handled and stop here, since this commander has no superior. The
    // command and its parameter are stored at the same index of the two lists.
    bool HandleCommand(CommandT command, void* parameter) override {
        commands.push_back(command);
        parameters.push_back(parameter);
        return true;
    }
    std::vector<CommandT> commands;
    std::vector<void*> parameters;
};

QDRect FrameOf(LPane* pane) {
    QDRect r;
    pane->GetFrameRectInWindow(r);
    return r;
}

// Reads the title from the native button itself, so a test notices when a new title has reached
// the pane but not the window on the screen. Text past 255 characters is cut.
std::string NativeText(LPane* pane) {
    char text[256] = {};
    GetWindowTextA(pane->GetNativeWindow(), text, sizeof(text));
    return text;
}

// Works out the height the alert should give a text, with the same traits and wrapping width. The
// saver keeps the text style set here from reaching the drawing that follows.
int16_t TextHeight(int16_t traits, const LString& text, int16_t width) {
    StTextStateSaver saver;
    ApplyTextStyleById(traits);
    return MeasureTextHeight(reinterpret_cast<const char*>(text.TextPtr()), text.Length(), width);
}

// Presses a key in the alert once its passes run (the timer message is the first thing
// they take).
WPARAM gKeyToPress = 0;
// The timer goes on firing until a visible modal window exists, so it doesn't matter how long the
// alert takes to appear. On a tick that comes too early the loop finds nothing and the timer stays
// alive.
void CALLBACK PressKeyInAlert(HWND, UINT, UINT_PTR timer, DWORD) {
    for (LWindow* w : LWindow::GetWindowList()) {
        if (!w->HasAttribute(windAttr_Modal) || !IsWindowVisible(w->GetWindowHandle())) continue;
        // Stopped before the key is posted, so that one alert gets one key press.
        KillTimer(nullptr, timer);
        const UINT scanCode = gKeyToPress == VK_RETURN ? 0x1C : 0x01;
        PostMessageA(w->GetWindowHandle(), WM_KEYDOWN, gKeyToPress, KeyParam(scanCode));
        return;
    }
}

class AlertTest : public window_test::WindowFixture {
protected:
    void TearDown() override {
        // The answerer outlives the test that sets it. Left in place it would answer the alerts of
        // later tests, which wait for a real window.
        SetAlertAnswerer(nullptr);
        window_test::WindowFixture::TearDown();
    }
    // LStr255 holds 255 characters at most, so longer test texts have to be cut before they come
    // here.
    static AlertRequest Request(int16_t list, const char* message, const char* info, int16_t ok, int16_t cancel,
                                int16_t other) {
        AlertRequest r;
        r.stringListID = list;
        r.message.Assign(LStr255(message));
        r.explanation.Assign(LStr255(info));
        r.okIndex = ok;
        r.cancelIndex = cancel;
        r.otherIndex = other;
        return r;
    }
    static LPane* Pane(StDialogHandler& handler, PaneIDT id) { return handler.GetDialog()->FindPaneWithId(id); }
    RecordingEnd chain;
};

TEST_F(AlertTest, AnswersFollowTheButtonPressed) {
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool toButton;   // posted to the button named below instead of the dialog
        int32_t button;
        uint32_t answer;
    };
    const Case cases[] = {
        {WM_KEYDOWN, VK_RETURN, KeyParam(0x1C), false, 0, FourCC("ok  ")},
        {WM_KEYDOWN, VK_ESCAPE, KeyParam(0x01), false, 0, FourCC("not!")},
        {WM_CLOSE, 0, 0, false, 0, FourCC("not!")},
        {BM_CLICK, 0, 0, true, kAlertOtherButton, FourCC("othr")},
        {BM_CLICK, 0, 0, true, msg_Cancel, FourCC("not!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        HWND window = nullptr;
        {
            // The handler lives in its own block so that it is gone before the checks below, which
            // expect the window destroyed and the window list empty. The handle is kept outside
            // the block for that reason.
            StDialogHandler handler(kAlertLayout, &chain);
            window = handler.GetDialog()->GetWindowHandle();
            FitAlertToRequest(*handler.GetDialog(), Request(kAlertLayoutTexts, "", "", 0, 0, 0));
            handler.GetDialog()->ShowPane();
            HWND to = c.toButton ? Pane(handler, c.button)->GetNativeWindow() : window;
            // Posted and not sent: the message waits in the queue until the loop inside RunAlert
            // takes it.
            PostMessageA(to, c.message, c.wParam, c.lParam);
            EXPECT_EQ(RunAlert(handler), c.answer);
        }
        EXPECT_FALSE(IsWindow(window));
        EXPECT_TRUE(LWindow::GetWindowList().empty());
    }
}

TEST_F(AlertTest, ShowAlertDialogRunsUntilAKeyAnswers) {
    for (WPARAM key : {WPARAM(VK_RETURN), WPARAM(VK_ESCAPE)}) {
        gKeyToPress = key;
        // ShowAlertDialog doesn't return until it is answered, so the key has to come from a timer
        // that its own message loop serves. With no window given, the system picks the timer's id
        // and hands it to the callback, which stops the timer with it.
        SetTimer(nullptr, 0, 10, PressKeyInAlert);
        const uint32_t answer = ShowAlertDialog(0, kAlertLayoutTexts, LStr255("Message"), LStr255("Info"),
                                                kAlertKeepTitle, kAlertKeepTitle, kAlertKeepTitle);
        EXPECT_EQ(answer, key == VK_RETURN ? FourCC("ok  ") : FourCC("not!"));
        EXPECT_TRUE(LWindow::GetWindowList().empty());
    }
}

TEST_F(AlertTest, HiddenCancelAndThirdButtonLeaveOnlyOK) {
    StDialogHandler handler(kAlertLayout, &chain);
    // The request asks to hide all three buttons, OK among them. OK stays visible with the
    // layout's title, so an alert can still be answered.
    FitAlertToRequest(*handler.GetDialog(),
                      Request(kTitles, "Saved.", "", kAlertHideButton, kAlertHideButton, kAlertHideButton));
    handler.GetDialog()->ShowPane();
    LPane* ok = Pane(handler, msg_OK);
    EXPECT_TRUE(ok->IsVisible());
    EXPECT_TRUE(IsWindowVisible(ok->GetNativeWindow()));
    EXPECT_EQ(NativeText(ok), "OK");
    // The pane and its native window are checked apart, because a button hidden only as a pane
    // would still show on the screen.
    for (PaneIDT id : {PaneIDT(msg_Cancel), PaneIDT(kAlertOtherButton)}) {
        EXPECT_FALSE(Pane(handler, id)->IsVisible());
        EXPECT_FALSE(IsWindowVisible(Pane(handler, id)->GetNativeWindow()));
    }
    PostMessageA(handler.GetDialog()->GetWindowHandle(), WM_KEYDOWN, VK_RETURN, KeyParam(0x1C));
    EXPECT_EQ(RunAlert(handler), FourCC("ok  "));
}

int ContentWidth(LWindow& dialog) {
    RECT client{};
    GetClientRect(dialog.GetWindowHandle(), &client);
    // A client rectangle starts at 0, so its right edge is the width.
    return client.right;
}

// Widened titles push the buttons left and never over one another: OK keeps its place at the
// right edge, the buttons keep the layout's room between them (the third button, widened at
// its left edge, covered Cancel), and a row too long for the dialog widens it.
TEST_F(AlertTest, WideTitlesWidenButtonsLeftwardsAndPushTheOthers) {
    StDialogHandler handler(kAlertLayout, &chain);
    LWindow& dialog = *handler.GetDialog();
    LPane* ok = Pane(handler, msg_OK);
    LPane* cancel = Pane(handler, msg_Cancel);
    LPane* other = Pane(handler, kAlertOtherButton);
    const QDRect okBefore = FrameOf(ok), cancelBefore = FrameOf(cancel), otherBefore = FrameOf(other);
    const int widthBefore = ContentWidth(dialog);
    // The numbers pick titles from the list: item 3 for OK, 2 for Cancel and 4 for the third
    // button.
    FitAlertToRequest(dialog, Request(kTitles, "Message", "Info", 3, 2, 4));
    const QDRect okAfter = FrameOf(ok), cancelAfter = FrameOf(cancel), otherAfter = FrameOf(other);
    EXPECT_EQ(NativeText(ok), "Proceed with the rather long action");
    EXPECT_EQ(NativeText(cancel), "Cancel the whole long operation now");
    EXPECT_EQ(NativeText(other), "Another way out");
    const int d900 = (okAfter.right - okAfter.left) - (okBefore.right - okBefore.left);
    const int d901 = (cancelAfter.right - cancelAfter.left) - (cancelBefore.right - cancelBefore.left);
    // Both titles must really have widened their buttons, otherwise the placing checks below would
    // hold without anything having moved.
    ASSERT_GT(d900, 0);
    ASSERT_GT(d901, 0);
    const int widthAfter = ContentWidth(dialog);
    EXPECT_GT(widthAfter, widthBefore) << "the row of three wide buttons did not widen the dialog";
    // The dialog has grown, so OK's place is compared by its distance from the right edge and not
    // by its coordinate.
    EXPECT_EQ(widthAfter - okAfter.right, widthBefore - okBefore.right);
    // The gap measured before the change is taken off the left edge of the neighbour. With a gap
    // of 12 and OK now starting at 200, Cancel has to end at 188. The third button follows Cancel
    // in the same way.
    EXPECT_EQ(cancelAfter.right, okAfter.left - (okBefore.left - cancelBefore.right));
    EXPECT_EQ(otherAfter.right, cancelAfter.left - (cancelBefore.left - otherBefore.right));
    EXPECT_GE(otherAfter.left, 20);
    EXPECT_GT(otherAfter.right - otherAfter.left, otherBefore.right - otherBefore.left);
    handler.GetDialog()->ShowPane();
    EXPECT_TRUE(other->IsVisible());
}

TEST_F(AlertTest, ShortTitlesKeepTheButtonsInPlace) {
    StDialogHandler handler(kAlertLayout, &chain);
    LPane* ok = Pane(handler, msg_OK);
    LPane* cancel = Pane(handler, msg_Cancel);
    const QDRect okBefore = FrameOf(ok), cancelBefore = FrameOf(cancel);
    // Item 99 is missing: an empty OK title keeps the layout's.
    FitAlertToRequest(*handler.GetDialog(), Request(kTitles, "Message", "Info", 99, 1, kAlertKeepTitle));
    EXPECT_EQ(NativeText(ok), "OK");
    // "Go" is shorter than "Cancel", yet the checks below want both edges of the button unmoved: a
    // button grows for a title but doesn't shrink for one.
    EXPECT_EQ(NativeText(cancel), "Go");
    const QDRect okAfter = FrameOf(ok), cancelAfter = FrameOf(cancel);
    EXPECT_EQ(okAfter.left, okBefore.left);
    EXPECT_EQ(okAfter.right, okBefore.right);
    EXPECT_EQ(cancelAfter.left, cancelBefore.left);
    EXPECT_EQ(cancelAfter.right, cancelBefore.right);
}

TEST_F(AlertTest, DialogGrowsOrShrinksToItsTexts) {
    std::string longText;
    for (int i = 0; i < 12; ++i) longText += "The catalogue could not be read from the chosen folder. ";
    // Twelve times 56 characters make 672, and the cut to 250 keeps the text within an LStr255.
    // Without it the expected height would be measured on a different text from the one shown.
    longText.resize(250);
    struct Case {
        const char* message;
        const char* info;
        bool grows;
    };
    // The cases hold pointers into longText, so that string must not change while the loop runs.
    for (const Case& c : {Case{longText.c_str(), longText.c_str(), true}, Case{"Done.", "Details.", false}}) {
        SCOPED_TRACE(c.grows);
        StDialogHandler handler(kAlertLayout, &chain);
        LWindow& dialog = *handler.GetDialog();
        auto* message = dynamic_cast<LStaticText*>(Pane(handler, kMessage));
        auto* info = dynamic_cast<LStaticText*>(Pane(handler, kInfo));
        ASSERT_NE(message, nullptr);
        ASSERT_NE(info, nullptr);
        const QDRect contentBefore = dialog.GetContentRectGlobal();
        const QDRect okBefore = FrameOf(Pane(handler, msg_OK));
        const int gap = FrameOf(info).top - FrameOf(message).bottom;
        // Frames are measured from the top of the content, so the content height less OK's bottom
        // edge is the margin under the buttons. It must be the same after fitting, whether the
        // dialog grew or shrank.
        const int bottomMargin = (contentBefore.bottom - contentBefore.top) - okBefore.bottom;
        const LStr255 text(c.message);
        FitAlertToRequest(dialog, Request(kTitles, c.message, c.info, kAlertKeepTitle, kAlertKeepTitle,
                                          kAlertKeepTitle));
        const QDRect contentAfter = dialog.GetContentRectGlobal();
        const int heightBefore = contentBefore.bottom - contentBefore.top;
        const int heightAfter = contentAfter.bottom - contentAfter.top;
        if (c.grows)
            EXPECT_GT(heightAfter, heightBefore);
        else
            EXPECT_LT(heightAfter, heightBefore);
        LStr255 caption;
        message->GetCaption(caption);
        EXPECT_EQ(Bytes(caption), Bytes(text));
        const QDRect messageFrame = FrameOf(message);
        // The message frame must be exactly as high as its text wrapped at 380 pixels, in both
        // cases.
        EXPECT_EQ(messageFrame.bottom - messageFrame.top, TextHeight(message->GetTextTraitsID(), text, 380));
        EXPECT_EQ(FrameOf(info).top - messageFrame.bottom, gap);
        // Growing is never limited by the dialog's minimum size.
        if (c.grows) {
            const QDRect infoFrame = FrameOf(info);
            EXPECT_EQ(infoFrame.bottom - infoFrame.top, TextHeight(info->GetTextTraitsID(), LStr255(c.info), 380));
        }
        // The buttons keep their distance from the bottom.
        EXPECT_EQ(heightAfter - FrameOf(Pane(handler, msg_OK)).bottom, bottomMargin);
    }
}

TEST_F(AlertTest, LayoutTextsStayWithStringList32767) {
    StDialogHandler handler(kAlertLayout, &chain);
    LWindow& dialog = *handler.GetDialog();
    const QDRect contentBefore = dialog.GetContentRectGlobal();
    LStr255 before;
    Pane(handler, kMessage)->GetCaption(before);
    // With this list number the rest of the request is ignored: the texts, the title numbers 3 and
    // 2, and even the hiding of Cancel. Titles, visibility and dialog height stay as the layout
    // has them.
    FitAlertToRequest(dialog, Request(kAlertLayoutTexts, "Replaced?", "Replaced?", 3, kAlertHideButton, 2));
    LStr255 after;
    Pane(handler, kMessage)->GetCaption(after);
    EXPECT_EQ(Bytes(after), Bytes(before));
    EXPECT_EQ(NativeText(Pane(handler, msg_OK)), "OK");
    EXPECT_EQ(NativeText(Pane(handler, msg_Cancel)), "Cancel");
    EXPECT_EQ(NativeText(Pane(handler, kAlertOtherButton)), "Other");
    handler.GetDialog()->ShowPane();
    EXPECT_TRUE(Pane(handler, msg_Cancel)->IsVisible());
    const QDRect contentAfter = dialog.GetContentRectGlobal();
    EXPECT_EQ(contentAfter.bottom - contentAfter.top, contentBefore.bottom - contentBefore.top);
}

// The alerts of given texts (a converter's, a failed place, a refused page): the words shown
// and only OK. They were shown with the layout's own empty texts and all three buttons.
TEST_F(AlertTest, GivenTextsShowTheirWordsWithOnlyOK) {
    StDialogHandler handler(kAlertLayout, &chain);
    // Unlike kAlertLayoutTexts, this list number uses the texts of the request and obeys the
    // hiding of buttons. OK keeps its title from the layout.
    FitAlertToRequest(*handler.GetDialog(), Request(kAlertGivenTexts, "Not opened.", "Why not.", kAlertKeepTitle,
                                                    kAlertHideButton, kAlertHideButton));
    handler.GetDialog()->ShowPane();
    LStr255 message, explanation;
    Pane(handler, kMessage)->GetCaption(message);
    Pane(handler, kInfo)->GetCaption(explanation);
    EXPECT_EQ(ToStdString(message), "Not opened.");
    EXPECT_EQ(ToStdString(explanation), "Why not.");
    EXPECT_EQ(NativeText(Pane(handler, msg_OK)), "OK");
    EXPECT_FALSE(Pane(handler, msg_Cancel)->IsVisible());
    EXPECT_FALSE(Pane(handler, kAlertOtherButton)->IsVisible());
}

TEST_F(AlertTest, AnswererTakesTheAlertAndNotifyHandsTheAnswerOn) {
    // A static can be written by the lambda without being captured, and it holds the request after
    // the call is over.
    static AlertRequest seen;
    SetAlertAnswerer([](const AlertRequest& request) {
        seen = request;
        return FourCC("othr");
    });
    ShowAlertAndNotify(kTitles, LStr255("Message"), LStr255("More"), 1, 2, 3, &chain);
    // The answer itself becomes the command, with a null parameter. The empty window list below
    // shows that no dialog was left by a call that the answerer took over.
    EXPECT_EQ(chain.commands, std::vector<CommandT>{CommandT(FourCC("othr"))});
    EXPECT_EQ(chain.parameters, std::vector<void*>{nullptr});
    EXPECT_EQ(Bytes(seen.message), "Message");
    EXPECT_EQ(Bytes(seen.explanation), "More");
    EXPECT_EQ(seen.stringListID, kTitles);
    EXPECT_EQ(seen.okIndex, 1);
    EXPECT_EQ(seen.cancelIndex, 2);
    EXPECT_EQ(seen.otherIndex, 3);
    EXPECT_TRUE(LWindow::GetWindowList().empty());
    // Without a commander the answer goes nowhere.
    ShowAlertAndNotify(kTitles, LStr255("Message"), LStr255("More"), 1, 2, 3, nullptr);
    // Still the one command from the first call, so the second added nothing.
    EXPECT_EQ(chain.commands.size(), 1u);
}

TEST_F(AlertTest, TextsReachTheAlertWithTheEditionsPlaceholdersExpanded) {
    static AlertRequest seen;
    SetAlertAnswerer([](const AlertRequest& request) {
        seen = request;
        return FourCC("ok  ");
    });
    ShowAlertAndNotify(kTitles, LStr255("@CX is ready"), LStr255("Version @V"), 1, 2, 3, nullptr);
    LStr255 name, shortName;
    TProduct::Get()->GetProductName(name);
    TProduct::Get()->GetShortName(shortName);
    // "@CX" turns into the product name and "@V" into what GetShortName gives. Both are read from
    // TProduct at run time, so the test holds for whatever names the product has.
    EXPECT_EQ(Bytes(seen.message), Bytes(name) + " is ready");
    EXPECT_EQ(Bytes(seen.explanation), "Version " + Bytes(shortName));
    // The placeholders are expanded on the direct call too, not just on the way through
    // ShowAlertAndNotify.
    EXPECT_EQ(ShowAlertDialog(0, kTitles, LStr255("@CX"), LStr255(""), 1, 2, 3), FourCC("ok  "));
    EXPECT_EQ(Bytes(seen.message), Bytes(name));
}

TEST(AlertAnswerTest, MessagesMapToAnswers) {
    EXPECT_EQ(AlertAnswerForMessage(900), FourCC("ok  "));
    // FourCC gives an unsigned value while messages are signed 32-bit numbers, hence the cast.
    EXPECT_EQ(AlertAnswerForMessage(int32_t(FourCC("Othe"))), FourCC("othr"));
    EXPECT_EQ(AlertAnswerForMessage(901), FourCC("not!"));
    // Neither 104 nor -1 belongs to a button of the alert, and both give the same answer as
    // Cancel, so a stray message doesn't count as consent.
    EXPECT_EQ(AlertAnswerForMessage(104), FourCC("not!"));
    EXPECT_EQ(AlertAnswerForMessage(-1), FourCC("not!"));
}

}  // namespace
