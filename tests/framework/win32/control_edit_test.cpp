// Edit fields driven as a user would: characters sent to the native window (WM_CHAR), the
// text, selection, styles and places read back from it, Tab moving between the fields of a
// tab group, keys refused with a beep and keys that climb the commander chain.
#include "control_test_support.h"
#include "framework/commander/tab_group.h"
#include "framework/controls/edit_text.h"
#include "framework/registry/framework_registrations.h"
#include "framework/registry/layout_creation.h"
#include "pane_test_support.h"
#include "toolbox/win32/system_events.h"
#include "window_test_fixture.h"
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

using control_test::Heard;
using control_test::NotificationRoute;
using control_test::Recorder;
using pane_test::PaneTest;

// The main fixture builds a tree of panes from a layout resource inside a host window, sends
// characters straight to the native edit windows and compares control objects, commander chain and
// windows afterwards. Beeps and held keys are routed to functions at file scope, so a test sets
// modifiers through gHeldKeys and reads refusals from gBeeps. Keys that the field and its groups
// leave alone arrive at Top, whose takesKeys decides whether the native control still gets them. A
// second fixture puts a lone field into a framework window to follow the mouse wheel.
constexpr int16_t kFieldsLayout = 29930;
constexpr int16_t kLoneFieldLayout = 29931;

// The beep function has no argument through which it could reach the fixture, so its count lives
// at file scope and SetUp zeroes it.
int gBeeps = 0;
void CountBeep() { ++gBeeps; }

uint16_t gHeldKeys = 0;   // VK_SHIFT and VK_MENU, as flags below
// With gHeldKeys at 2 this answers true for VK_MENU and false for VK_SHIFT; other keys read as up,
// whatever the real keyboard is doing.
bool HeldKeys(int key) {
    return (key == VK_SHIFT && (gHeldKeys & 1)) || (key == VK_MENU && (gHeldKeys & 2));
}

// The top of the chain: notes the keys that climb up to it.
class Top : public LCommander {
public:
    Top() : LCommander(nullptr) {}
    // The key is noted before the answer is given, so a key that Top declines is recorded too. The
    // answer decides what follows: declined, the key goes on to the native control; taken, it ends
    // here.
    bool HandleKey(const ToolboxEventRecord& event) override {
        keys.push_back(event);
        return takesKeys;
    }
    std::vector<ToolboxEventRecord> keys;
    bool takesKeys = false;
};

// Counts the draws of its host.
class DrawCounter : public LAttachment {
public:
    // The attachment is bound to the draw message, which is why Perform counts without looking at
    // the message number.
    DrawCounter() : LAttachment(msg_DrawOrPrint, true) {}
    void Perform(int32_t, void*) override { ++draws; }
    int draws = 0;
};

using control_test::TextOf;

// The low byte of the event's message is the character. Digits are turned down here and the rest
// is left to the default filter, so letters are judged as in a field without this filter.
uint8_t RefuseDigits(const ToolboxEventRecord& event) {
    return IsDigitChar(uint16_t(event.message & 0xFF)) ? uint8_t(keyStatus_Refuse) : DefaultKeyFilter(event);
}

int gOtherFilterCalls = 0;
// A call leaves two traces, the counter and the beep of a refused key, and the lone-field test
// checks both.
uint8_t CountingFilter(const ToolboxEventRecord&) {
    ++gOtherFilterCalls;
    return keyStatus_Refuse;
}

class ControlEditTest : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        gBeeps = 0;
        gHeldKeys = 0;
        SetBeepSink(&CountBeep);
        SetKeyDownSource(&HeldKeys);
        // The layout is built through this registry, so the classes have to be in it before
        // CreatePaneFromLayout runs below.
        RegisterFrameworkClasses(registry);
        route = std::make_unique<NotificationRoute>(host->Window());
        // Top must exist before the layout is created, because it is handed over as the commander
        // above the new fields.
        top = std::make_unique<Top>();
        root = CreatePaneFromLayout(kFieldsLayout, host.get(), top.get(), registry);
        // A fatal failure in SetUp keeps the test body from running, so Field can use root without
        // checking it.
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override {
        top.reset();
        route.reset();
        PaneTest::TearDown();
        // The lone-field test makes top the default commander, and top was deleted at the start of
        // this teardown. Clearing the pointer keeps it from dangling into the next test.
        LCommander::SetDefaultCommander(nullptr);
        // Both hooks outlive the fixture unless cleared. They stay in place until the base
        // teardown is over, so a beep during it still reaches the test's function.
        SetKeyDownSource(nullptr);
        SetBeepSink(nullptr);
    }
    // The parameter takes a literal of exactly four characters and its terminator, which is why
    // short ids are written with a trailing space, as in "in1 ".
    LEditText* Field(const char (&id)[5]) {
        auto* field = dynamic_cast<LEditText*>(root->FindPaneWithId(FourCC(id)));
        EXPECT_NE(field, nullptr) << id;
        return field;
    }
    static void Type(LEditText* field, const std::string& keys) {
        // SendMessage returns after the window procedure has finished, so the caller can check
        // results at once. The cast to uint8_t keeps a character above 127 from being
        // sign-extended into the WPARAM.
        for (char key : keys) SendMessageA(field->GetOwnNativeWindow(), WM_CHAR, WPARAM(uint8_t(key)), 1);
    }
    static std::string Text(LEditText* field) { return TextOf(field->GetOwnNativeWindow()); }
    static std::pair<DWORD, DWORD> Selection(LEditText* field) {
        DWORD start = 0, end = 0;
        SendMessageA(field->GetOwnNativeWindow(), EM_GETSEL, WPARAM(&start), LPARAM(&end));
        return {start, end};
    }
    // The edit control cuts a position past the end back to the end, and equal start and end leave
    // a caret with nothing selected. Typing then appends instead of replacing a selection.
    static void CaretToEnd(LEditText* field) { SendMessageA(field->GetOwnNativeWindow(), EM_SETSEL, 1000, 1000); }
    // Spells the target's pane id as its four letters, high byte first. Top is a commander but no
    // pane, so it comes back as "not a pane", distinct from "none" for no target.
    static std::string TargetId() {
        auto* pane = dynamic_cast<LPane*>(LCommander::GetTarget());
        if (pane == nullptr) return LCommander::GetTarget() == nullptr ? "none" : "not a pane";
        const uint32_t id = uint32_t(pane->GetPaneID());
        return {char(id >> 24), char(id >> 16), char(id >> 8), char(id)};
    }

    LayoutClassRegistry registry;
    std::unique_ptr<NotificationRoute> route;
    std::unique_ptr<Top> top;
    LPane* root = nullptr;
    Recorder recorder;
};

TEST_F(ControlEditTest, TypedLettersGoIntoTheFieldAndEachChangeIsAnnounced) {
    LEditText* name = Field("name");
    name->AttachListener(&recorder);
    CaretToEnd(name);
    Type(name, "xy Z");
    EXPECT_EQ(Text(name), "Vegaxy Z");
    EXPECT_TRUE(top->keys.empty());
    EXPECT_EQ(gBeeps, 0);
    // The message carries the address of the LControl part. A field is also a commander, and with
    // several bases the part's address can differ from the object's, hence the cast before the
    // conversion to a number.
    const auto self = reinterpret_cast<intptr_t>(static_cast<LControl*>(name));
    // Four characters give four notices. The middle value is 0 because a change notice does not
    // carry the field's number.
    EXPECT_EQ(recorder.heard, std::vector<Heard>(4, Heard{6001, 0, self}));
}

TEST_F(ControlEditTest, AFieldWithoutValueMessageIsSilent) {
    LEditText* inner = Field("in1 ");
    inner->AttachListener(&recorder);
    CaretToEnd(inner);
    Type(inner, "q");
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_EQ(Text(inner), "inner oneq");
}

TEST_F(ControlEditTest, ARefusedKeyBeepsStaysOutAndTheFieldIsRedrawn) {
    LEditText* name = Field("name");
    name->SetKeyFilter(&RefuseDigits);
    auto* counter = new DrawCounter;
    name->Attach(counter);
    CaretToEnd(name);
    // The letters a and b get in after "Vega"; 1, 2 and 2 are refused, which makes three beeps and
    // three draws.
    Type(name, "a1b22");
    EXPECT_EQ(Text(name), "Vegaab");
    EXPECT_EQ(gBeeps, 3);
    // No messages are pumped between typing and this check, so the redraw has to happen while
    // WM_CHAR is still being handled. The two accepted letters add no draw of the host.
    EXPECT_EQ(counter->draws, 3);
    EXPECT_TRUE(top->keys.empty());
}

TEST_F(ControlEditTest, TabMovesTheTargetAndTheNextFieldSelectsAllItsText) {
    LEditText* name = Field("name");
    LEditText* mag = Field("mag ");
    LCommander::ChangeTarget(name);
    EXPECT_EQ(GetFocus(), name->GetOwnNativeWindow());
    Type(name, "\t");
    EXPECT_EQ(TargetId(), "mag ");
    EXPECT_EQ(Text(name), "Vega");   // the Tab was not inserted
    EXPECT_EQ(GetFocus(), mag->GetOwnNativeWindow());
    // The text is "42", so a selection from 0 to 2 covers it whole; likewise 0 to 9 below covers
    // "inner one".
    EXPECT_EQ(Selection(mag), (std::pair<DWORD, DWORD>{0, 2}));
    // Hidden and disabled fields refuse; the nested group's first field comes next, and
    // Tab inside the nested group stays in it.
    Type(mag, "\t");
    EXPECT_EQ(TargetId(), "in1 ");
    EXPECT_EQ(Selection(Field("in1 ")), (std::pair<DWORD, DWORD>{0, 9}));
    Type(Field("in1 "), "\t");
    EXPECT_EQ(TargetId(), "in2 ");
    Type(Field("in2 "), "\t");
    EXPECT_EQ(TargetId(), "in1 ");
    EXPECT_TRUE(top->keys.empty());
}

TEST_F(ControlEditTest, ShiftTabGoesBackWrappingAround) {
    LEditText* name = Field("name");
    LCommander::ChangeTarget(name);
    // Shift stays held for the rest of the test, so both Tabs go backward.
    gHeldKeys = 1;
    Type(name, "\t");
    // "name" is the first field of its group, so the step back wraps to the group's end.
    EXPECT_EQ(TargetId(), "last");
    Type(Field("last"), "\t");
    // Going backward enters the nested group from its end: "in2 " becomes the target, where the
    // forward direction arrives at "in1 ".
    EXPECT_EQ(TargetId(), "in2 ");
}

TEST_F(ControlEditTest, EscapeReturnAndAltKeysClimbTheChain) {
    LEditText* name = Field("name");
    LCommander::ChangeTarget(name);
    CaretToEnd(name);
    Type(name, "\x1b\r");
    ASSERT_EQ(top->keys.size(), 2u);
    // Escape carries its key code, so a dialog up the chain knows it for Escape.
    EXPECT_EQ(top->keys[0].message, 0x351Bu);
    EXPECT_TRUE(IsEscapeKeyEvent(top->keys[0]));
    // Return comes with the bare character, 0x0D, while Escape is 0x351B: character 0x1B in the
    // low byte and key code 0x35 in the byte above.
    EXPECT_EQ(top->keys[1].message, 0x0Du);
    EXPECT_FALSE(IsEscapeKeyEvent(top->keys[1]));
    EXPECT_EQ(Text(name), "Vega");   // no commander took them: the native control had them, and ignores them

    // With Alt held a letter goes up first and is typed only when nobody takes it.
    gHeldKeys = 2;
    Type(name, "k");
    ASSERT_EQ(top->keys.size(), 3u);
    EXPECT_EQ(top->keys[2].message, uint32_t('k'));
    // The held Alt travels with the event as bit 0x0100 of its modifiers, so a commander can tell
    // this k from a plain one.
    EXPECT_EQ(top->keys[2].modifiers & 0x0100, 0x0100);
    EXPECT_EQ(Text(name), "Vegak");
    // From here Top answers true, so the m is used up on the way and does not come back to be
    // typed.
    top->takesKeys = true;
    Type(name, "m");
    EXPECT_EQ(Text(name), "Vegak");
}

TEST_F(ControlEditTest, ALaidOutFieldIsAShorterNativeWindowTwoPixelsLower) {
    LEditText* name = Field("name");
    HWND window = name->GetOwnNativeWindow();
    RECT r{};
    GetWindowRect(window, &r);
    // A null source window means screen coordinates. Two points are converted because a RECT is a
    // pair of them.
    MapWindowPoints(nullptr, host->Window(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 20);   // the view at 10,10 and the field at 10,10 in it
    // The two offsets of 10 make 20, and the native window sits 2 lower.
    EXPECT_EQ(r.top, 22);
    EXPECT_EQ(r.right - r.left, 100);
    EXPECT_EQ(r.bottom - r.top, 17);
    int16_t width = 0, height = 0;
    // The pane's own frame has taken on the reduced height as well, so frame and window agree.
    name->CopyFrameSize(width, height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 17);
    // Placing it again keeps the offset; a second creation neither shrinks nor moves it.
    name->ShiftFrameBy(5, 0, false);
    name->CreateNativeParts();
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, host->Window(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 25);
    EXPECT_EQ(r.top, 22);
    EXPECT_EQ(r.bottom - r.top, 17);
    // The same handle shows that the second creation kept the existing window and did not make
    // another.
    EXPECT_EQ(name->GetOwnNativeWindow(), window);
}

TEST_F(ControlEditTest, AttributesChooseSingleLineScrollingOrWrapping) {
    constexpr LONG_PTR kMulti = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    struct Expect {
        PaneIDT id;
        // Bits in present must be set together, so the masked style is compared with the whole
        // mask, not merely with zero; bits in absent must be clear together. An absent of 0 checks
        // nothing.
        LONG_PTR present, absent;
    };
    const Expect expected[] = {
        {PaneIDT(FourCC("name")), WS_TABSTOP | ES_AUTOHSCROLL, kMulti},
        {PaneIDT(FourCC("scrl")), kMulti | ES_AUTOHSCROLL | WS_TABSTOP, 0},
        {PaneIDT(FourCC("wrap")), kMulti | WS_TABSTOP, ES_AUTOHSCROLL},
    };
    // A multi-line edit without ES_AUTOHSCROLL wraps its lines, so that one bit separates "wrap"
    // from "scrl".
    for (const Expect& e : expected) {
        HWND window = root->FindPaneWithId(e.id)->GetOwnNativeWindow();
        ASSERT_NE(window, nullptr) << e.id;
        const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
        EXPECT_EQ(style & e.present, e.present) << e.id;
        EXPECT_EQ(style & e.absent, 0) << e.id;
        EXPECT_TRUE(GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) << e.id;
        EXPECT_EQ(GetDlgCtrlID(window), 4410) << e.id;
        char className[16] = {};
        GetClassNameA(window, className, sizeof(className));
        EXPECT_EQ(_stricmp(className, "edit"), 0) << e.id;
    }
    // IsWindowVisible also looks at the parents. The last check, on "name", shows that these are
    // visible, so the hidden result here belongs to the field itself.
    EXPECT_FALSE(IsWindowVisible(Field("hide")->GetOwnNativeWindow()));
    EXPECT_FALSE(IsWindowEnabled(Field("off ")->GetOwnNativeWindow()));
    EXPECT_TRUE(IsWindowVisible(Field("name")->GetOwnNativeWindow()));
}

TEST_F(ControlEditTest, TheMaximumLengthLimitsTyping) {
    LEditText* scroll = Field("scrl");   // scrolls sideways, so only the limit stops typing
    // The limit counts the whole text, so the field is emptied first; then six of the ten letters
    // fit.
    scroll->SetText("", 0);
    scroll->SetMaxChars(6);
    Type(scroll, "abcdefghij");
    EXPECT_EQ(Text(scroll), "abcdef");
}

TEST_F(ControlEditTest, TheNumericValueIsTheTextReadAsADecimalNumber) {
    LEditText* mag = Field("mag ");
    EXPECT_EQ(mag->GetNumericValue(), 42);
    LEditText* name = Field("name");
    name->AttachListener(&recorder);
    name->SetNumericValue(-1234);
    EXPECT_EQ(Text(name), "-1234");
    EXPECT_EQ(name->GetNumericValue(), -1234);
    // Only the native control's change notice is heard, never the value itself.
    const auto self = reinterpret_cast<intptr_t>(static_cast<LControl*>(name));
    // The loop accepts any number of notices, but each must carry 0 as its value, not -1234.
    for (const Heard& heard : recorder.heard) EXPECT_EQ(heard, (Heard{6001, 0, self}));

    struct Case {
        const char* text;
        int32_t value;
    };
    // Leading blanks and a plus sign are accepted, and reading stops at the first character that
    // is no digit, so "  17 km" gives 17. Text without a number gives 0, and values beyond 32 bits
    // stop at the nearest limit.
    for (const Case& c : {Case{"", 0}, Case{"  17 km", 17}, Case{"+8", 8}, Case{"abc", 0},
                          Case{"99999999999", 2147483647}, Case{"-99999999999", -2147483647 - 1}}) {
        name->SetText(c.text, int32_t(std::strlen(c.text)));
        EXPECT_EQ(name->GetNumericValue(), c.value) << '"' << c.text << '"';
    }
}

TEST_F(ControlEditTest, SetTextSelectsItAllAndGetTextReadsItBack) {
    LEditText* name = Field("name");
    // The length decides, not the terminator: 6 of the 8 characters are taken.
    name->SetText("Sirius B", 6);
    EXPECT_EQ(Text(name), "Sirius");
    EXPECT_EQ(Selection(name), (std::pair<DWORD, DWORD>{0, 6}));
    char buffer[4] = {};
    int32_t length = -1;
    // The size passed is that of the whole buffer. Four bytes hold three characters and the
    // terminating zero, and the length reported leaves the zero out.
    name->GetText(buffer, sizeof(buffer), length);
    EXPECT_EQ(std::string(buffer), "Sir");
    EXPECT_EQ(length, 3);
    EXPECT_TRUE(name->HandleCommand(cmd_SelectAll, nullptr));
}

// Pasted text stays Unicode in the control: a Greek letter is read spelled out, as the star
// searches know it, and a letter of the code page keeps its byte, through both reads.
TEST_F(ControlEditTest, PastedGreekLettersAreReadSpelledOut) {
    LEditText* name = Field("name");
    // The second case splits its literal because a hex escape swallows following hex digits, and
    // the 2 would become part of it. Variant letter forms share a name: final sigma reads as Sigma
    // and the theta symbol as Theta.
    const struct {
        const wchar_t* pasted;
        const char* read;
    } cases[] = {
        {L"\x03B1 Cen", "Alpha Cen"},
        {L"\x03B1" L"2 CMa", "Alpha2 CMa"},
        {L"\x03A9\x03C2 Z\x00FCrich", "OmegaSigma Z\xFCrich"},
        {L"\x03D1 \x20AC", "Theta \x80"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        // CF_UNICODETEXT data must end in a zero, so the terminator is counted in.
        const size_t bytes = (std::wcslen(c.pasted) + 1) * sizeof(wchar_t);
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(block), c.pasted, bytes);
        GlobalUnlock(block);
        // The clipboard wants a movable block, unlocked by now, and owns it once this call
        // succeeds, so the test does not free it.
        SetClipboardData(CF_UNICODETEXT, block);
        CloseClipboard();
        name->SetText("", 0);
        SendMessageA(name->GetOwnNativeWindow(), WM_PASTE, 0, 0);
        char buffer[64] = {};
        int32_t length = -1;
        name->GetText(buffer, sizeof(buffer), length);
        // If GetText left the length at -1, the conversion to size_t would give a huge count.
        // Raised to 0, it shows up as an ordinary mismatch.
        EXPECT_EQ(std::string(buffer, size_t(std::max(length, 0))), c.read);
        LStr255 caption;
        name->GetCaption(caption);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(caption.TextPtr()), caption.Length()), c.read);
    }
}

TEST_F(ControlEditTest, HidingOrDisablingTheTargetFieldHandsTheTargetUp) {
    LEditText* scroll = Field("scrl");   // directly under the top commander
    LCommander::ChangeTarget(scroll);
    // The field is the target here, so hiding it must pass the target to its commander, which is
    // Top.
    scroll->HidePane();
    EXPECT_EQ(LCommander::GetTarget(), top.get());
    scroll->ShowPane();
    LCommander::ChangeTarget(scroll);
    scroll->DisablePane();
    EXPECT_EQ(LCommander::GetTarget(), top.get());

    // In a tab group the group takes it and passes it on to the next field.
    LCommander::ChangeTarget(Field("name"));
    Field("name")->HidePane();
    EXPECT_EQ(TargetId(), "mag ");
    // A field that is not on duty keeps the target where it is.
    Field("last")->DisablePane();
    EXPECT_EQ(TargetId(), "mag ");
}

TEST_F(ControlEditTest, OnlyAVisibleEnabledRevealedFieldAnswersTheGroupsQuestion) {
    bool backward = false;
    EXPECT_TRUE(Field("name")->HandleCommand(cmd_TabSelect, &backward));
    EXPECT_FALSE(Field("hide")->HandleCommand(cmd_TabSelect, &backward));
    EXPECT_FALSE(Field("off ")->HandleCommand(cmd_TabSelect, &backward));
    LEditText* last = Field("last");
    last->ShiftFrameBy(0, 400, false);   // scrolled out of its view
    // The field is still shown and enabled, so its position alone makes it decline.
    EXPECT_FALSE(last->HandleCommand(cmd_TabSelect, &backward));
}

TEST_F(ControlEditTest, AKeyFilterSetBeforeTheWindowExistsIsReplaced) {
    // The layout is read here without going through CreatePaneFromLayout, so the defaults supply
    // the view and commander that the field is to be attached to.
    LPane::SetDefaultSuperView(host.get());
    LCommander::SetDefaultCommander(top.get());
    LayoutReading reading = ReadLayoutResource(FourCC("PPob"), kLoneFieldLayout, registry);
    auto* field = dynamic_cast<LEditText*>(reading.first);
    ASSERT_NE(field, nullptr);
    // At this point the field object exists but its native window does not; CreateNativeParts puts
    // the default filter in place of this one.
    field->SetKeyFilter(&CountingFilter);
    field->CreateNativeParts();
    EXPECT_EQ(field->GetKeyFilter(), &DefaultKeyFilter);
    gOtherFilterCalls = 0;
    SendMessageA(field->GetOwnNativeWindow(), WM_CHAR, 'n', 1);
    EXPECT_EQ(gOtherFilterCalls, 0);
    EXPECT_EQ(gBeeps, 0);
    // Once the window exists a filter stays, also through a second creation.
    field->SetKeyFilter(&CountingFilter);
    field->CreateNativeParts();
    EXPECT_EQ(field->GetKeyFilter(), &CountingFilter);
    SendMessageA(field->GetOwnNativeWindow(), WM_CHAR, 'n', 1);
    EXPECT_EQ(gOtherFilterCalls, 1);
    EXPECT_EQ(gBeeps, 1);
}

TEST_F(ControlEditTest, AFieldGoneBeforeItsWindowLeavesMessagesToTheStandardProcedure) {
    LEditText* name = Field("name");
    HWND window = name->GetOwnNativeWindow();
    name->AttachListener(&recorder);
    delete name;   // the view forgets it; its window is destroyed after its user data is cleared
    EXPECT_FALSE(IsWindow(window));
    // The recorder was still attached when the field was deleted, so a notice sent on the way out
    // would be found here.
    EXPECT_TRUE(recorder.heard.empty());
}

// ---- the wheel, in a framework window ----------------------------------------------------

class WheelProbe : public LPane {
public:
    explicit WheelProbe(const PaneRecord& record) : LPane(record) {}
    void OnMouseWheel(QDPoint point, uint32_t, int16_t, int32_t notches) override {
        wheel.push_back(notches);
        where = point;
    }
    std::vector<int32_t> wheel;
    QDPoint where;
};

class EditWheelTest : public window_test::WindowFixture {};

TEST_F(EditWheelTest, AWheelTurnOverTheFieldGoesToItsWindowAndDoesNotScrollIt) {
    LWindow* window = Make(window_test::kRegular);
    ASSERT_NE(window, nullptr);
    auto* field = dynamic_cast<LEditText*>(CreatePaneFromLayout(kLoneFieldLayout, window, window));
    ASSERT_NE(field, nullptr);
    // The probe's record names no view, so it goes into the default one; the default is shared by
    // later panes and is cleared again below.
    LPane::SetDefaultSuperView(window);
    auto* probe = new WheelProbe(pane_test::MakePaneRecord(0, 200, 100, 60, 40));
    probe->CompleteCreation();
    LPane::SetDefaultSuperView(nullptr);
    window->ShowPane();
    caelix_test::PumpPending();

    HWND edit = field->GetOwnNativeWindow();
    ASSERT_EQ(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    // The point is the one of the message being dispatched, not the field's.
    POINT p{220, 110};
    ClientToScreen(window->GetWindowHandle(), &p);
    // SendMessage bypasses the message loop, so the current message's point has to be set by hand,
    // in screen coordinates as in a MSG.
    gCurrentMessage.pt = p;
    // The wheel distance is the signed high word, with 120 to a notch: -240 gives -2 notches. The
    // 100 after it is less than one notch and is still passed on, as 0.
    SendMessageA(edit, WM_MOUSEWHEEL, MAKEWPARAM(0, uint16_t(int16_t(-240))), 0);
    SendMessageA(edit, WM_MOUSEWHEEL, MAKEWPARAM(0, uint16_t(int16_t(100))), 0);
    EXPECT_EQ(probe->wheel, (std::vector<int32_t>{-2, 0}));
    // The screen point has come back in the window's coordinates, and the probe under it got the
    // turn although the message was sent to the edit window.
    EXPECT_EQ(probe->where.h, 220);
    EXPECT_EQ(probe->where.v, 110);
    EXPECT_EQ(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

}  // namespace
