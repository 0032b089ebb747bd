// The creators of the short control records and the framework's registrations of the
// simple controls: byte records in, controls with the record's fields out; and a compiled
// layout of short records becoming working native controls.
#include "../layout_test_support.h"
#include "control_test_support.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "framework/controls/buttons.h"
#include "framework/controls/control_creators.h"
#include "framework/controls/group_box.h"
#include "framework/controls/separator_line.h"
#include "framework/controls/static_text.h"
#include "framework/drawing/text_traits.h"
#include "framework/registry/framework_registrations.h"
#include "framework/registry/layout_creation.h"
#include "pane_test_support.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <functional>
#include <string>

namespace {

using control_test::Heard;
using control_test::NotificationRoute;
using control_test::Recorder;
using layout_test::Bytes;
using pane_test::PaneTest;

// Writes layout records byte by byte, hands them to the creators directly or through the registry,
// and compares the fields of the controls that come out. The helpers each append one part of a
// record to a Bytes buffer, so they must be called in the order in which a creator reads: pane
// part, control part if there is one, then traits and title in the order of that record. MakeFrom
// runs a creator on such a buffer and restores the static default superview. The last test takes
// the same kinds of record from a compiled layout and clicks the resulting native controls.
constexpr int16_t kShortLayout = 29923;
constexpr int16_t kButtonTraits = 29924;

// A pane record of a pane with no superview, so that the test owns what is made.
Bytes& PaneBytes(Bytes& b, const char (&id)[5], int16_t width, int16_t height, int32_t left, int32_t top) {
    // The part is 30 bytes long: tag 4, size 4, six flag bytes, and four longs for left, top, user
    // value and superview. The flags are visible, enabled, then the left, top, right and bottom
    // bindings, so {1, 0, 1, 0, 0, 1} is visible, disabled and bound left and bottom.
    // ExpectPaneFields relies on exactly these values.
    b.Tag(id).Short(width).Short(height).Raw({1, 0, 1, 0, 0, 1}).Long(left).Long(top).Long(4242).Long(0);
    return b;
}

// Four longs, 16 bytes, in the order message, value, minimum, maximum.
Bytes& ControlBytes(Bytes& b, int32_t message, int32_t value, int32_t minimum, int32_t maximum) {
    return b.Long(message).Long(value).Long(minimum).Long(maximum);
}

// A length byte followed by the characters without a terminator. The text may have at most 255
// characters; beyond that the length byte would wrap and no longer match what follows.
Bytes& Title(Bytes& b, const std::string& text) {
    b.data.push_back(uint8_t(text.size()));
    b.data.insert(b.data.end(), text.begin(), text.end());
    return b;
}

// What a title read from a layout becomes.
std::string Incoming(const std::string& raw) {
    // Goes through the same TranslateChars step that a title read from a record is expected to
    // take. Plain ASCII titles can be compared directly, but a byte such as 0xC9 needs this.
    LStr255 s(raw.data(), uint8_t(raw.size()));
    s.TranslateChars();
    return caelix_test::Bytes(s);
}

using Creator = std::function<std::unique_ptr<LayoutObject>(LStream&)>;

// Runs a creator over exactly the bytes, with the default superview left as it was.
std::unique_ptr<LayoutObject> MakeFrom(const Creator& create, std::vector<uint8_t> bytes) {
    // The default superview is static and creating a view may change it. A pointer to an object
    // that dies with its test must not stay there for the next one.
    LView* saved = LPane::GetDefaultSuperView();
    // The stream reads from the local copy of the bytes, which is gone when this function returns.
    // What the made object needs later it must have taken out by then.
    LDataStream stream(bytes.data(), int32_t(bytes.size()));
    std::unique_ptr<LayoutObject> made;
    try {
        made = create(stream);
    } catch (...) {
        // Needed for records that are cut short, where the creator throws and the tests go on
        // afterwards.
        LPane::SetDefaultSuperView(saved);
        throw;
    }
    LPane::SetDefaultSuperView(saved);
    return made;
}

// The zero defaults are the expected fields of a control whose record has no control part, such as
// the short caption.
struct Expected {
    int32_t message = 0, value = 0, minimum = 0, maximum = 0;
};

// The fields every made pane takes from the record: id 'shrt', 90 x 24 at (7, 9),
// visible, disabled, bound left and bottom, user value 4242.
void ExpectPaneFields(LPane& pane, const std::string& name) {
    EXPECT_EQ(pane.GetPaneID(), PaneIDT(FourCC("shrt"))) << name;
    int16_t width = 0, height = 0;
    pane.CopyFrameSize(width, height);
    EXPECT_EQ(width, 90) << name;
    EXPECT_EQ(height, 24) << name;
    int32_t left = 0, top = 0;
    pane.CopyFrameLocation(left, top);
    EXPECT_EQ(left, 7) << name;
    EXPECT_EQ(top, 9) << name;
    EXPECT_EQ(pane.GetUserValue(), 4242) << name;
    EXPECT_EQ(pane.GetVisibleState(), triState_Latent) << name;   // no superview: latent
    EXPECT_EQ(pane.GetEnabledState(), triState_Off) << name;
    uint8_t l = 0, t = 0, r = 0, b = 0;
    pane.GetEdgeAnchors(l, t, r, b);
    EXPECT_EQ(l, 1) << name;
    EXPECT_EQ(t, 0) << name;
    EXPECT_EQ(r, 0) << name;
    EXPECT_EQ(b, 1) << name;
    EXPECT_EQ(pane.GetSuperView(), nullptr) << name;
}

// The name goes into each failure message, since one helper serves several kinds of control.
void ExpectControlFields(LControl& control, const Expected& e, const std::string& name) {
    EXPECT_EQ(control.GetValueMessage(), e.message) << name;
    EXPECT_EQ(control.GetNumericValue(), e.value) << name;
    EXPECT_EQ(control.GetMinValue(), e.minimum) << name;
    EXPECT_EQ(control.GetMaxValue(), e.maximum) << name;
}

// The three buttons' short record: kind and the trailing field are noise the creator drops.
std::vector<uint8_t> ButtonRecord(const std::string& title) {
    // The title starts at byte 50: 30 for the pane, 16 for the control part, 2 for the kind and 2
    // for the traits. The cut-record test computes its offset from the same sum.
    Bytes b;
    PaneBytes(b, "shrt", 90, 24, 7, 9);
    ControlBytes(b, 6001, 1, 0, 1).Short(0x1234).Short(kButtonTraits);
    Title(b, title).Long(-1);
    return b.data;
}

TEST(ControlCreators, EachShortRecordMakesAControlWithTheRecordsFields) {
    // The escape ends after C9 because 't' is not a hexadecimal digit. A letter from a to f in
    // that place would be read as part of the number.
    const std::string raw = "Polar \xC9toile";
    const std::string title = Incoming(raw);

    Bytes caption;
    PaneBytes(caption, "shrt", 90, 24, 7, 9);
    // In the caption and group box records the traits id comes after the title; in the button
    // records it comes before.
    Title(caption, raw).Short(29921);
    Bytes group;
    PaneBytes(group, "shrt", 90, 24, 7, 9);
    Title(group, raw).Short(kButtonTraits);

    // Each check is a lambda returning void, as ASSERT requires. A failed ASSERT leaves only that
    // lambda, so the loop goes on with the next creator.
    struct Case {
        const char* name;
        Creator create;
        std::vector<uint8_t> bytes;
        std::function<void(LayoutObject*)> check;
    };
    const Case cases[] = {
        {"capt", CreateCaptionFromRecord, caption.data,
         [&](LayoutObject* made) {
             auto* text = dynamic_cast<LStaticText*>(made);
             ASSERT_NE(text, nullptr);
             ExpectPaneFields(*text, "capt");
             // The short caption has no control part, so message, value and bounds must all be
             // zero.
             ExpectControlFields(*text, {}, "capt");
             EXPECT_EQ(text->GetTextTraitsID(), 29921);
             EXPECT_EQ(caelix_test::Bytes(text->GetTitle()), title);
         }},
        {"gbox", CreateGroupBoxFromRecord, group.data,
         [&](LayoutObject* made) {
             auto* box = dynamic_cast<LTextGroupBox*>(made);
             ASSERT_NE(box, nullptr);
             ExpectPaneFields(*box, "gbox");
             EXPECT_EQ(box->GetTextTraitsID(), kButtonTraits);
             EXPECT_EQ(caelix_test::Bytes(box->GetTitle()), title);
             // The short record says nothing of scrolling or reconciling, so these are the
             // creator's own settings: one unit each way and the flag off.
             SImagePoint units{};
             box->CopyScrollUnits(units);
             EXPECT_EQ(units.h, 1);
             EXPECT_EQ(units.v, 1);
             EXPECT_FALSE(box->GetReconcileFlag());
         }},
        {"gchk", CreateCheckBoxFromRecord, ButtonRecord(raw),
         [&](LayoutObject* made) {
             auto* box = dynamic_cast<LCheckBox*>(made);
             ASSERT_NE(box, nullptr);
             // The cast to LCheckBox alone would also accept a class derived from it, so the radio
             // button is ruled out separately.
             EXPECT_EQ(dynamic_cast<LRadioButton*>(made), nullptr);
             ExpectPaneFields(*box, "gchk");
             ExpectControlFields(*box, {6001, 1, 0, 1}, "gchk");
             EXPECT_EQ(box->GetTextTraitsID(), kButtonTraits);
             EXPECT_EQ(caelix_test::Bytes(box->GetTitle()), title);
         }},
        {"grad", CreateRadioButtonFromRecord, ButtonRecord(raw),
         [&](LayoutObject* made) {
             auto* radio = dynamic_cast<LRadioButton*>(made);
             ASSERT_NE(radio, nullptr);
             ExpectPaneFields(*radio, "grad");
             ExpectControlFields(*radio, {6001, 1, 0, 1}, "grad");
             EXPECT_EQ(radio->GetTextTraitsID(), kButtonTraits);
             EXPECT_EQ(caelix_test::Bytes(radio->GetTitle()), title);
         }},
        {"gpsh", CreatePushButtonFromRecord, ButtonRecord(raw),
         [&](LayoutObject* made) {
             auto* push = dynamic_cast<LPushButton*>(made);
             ASSERT_NE(push, nullptr);
             ExpectPaneFields(*push, "gpsh");
             ExpectControlFields(*push, {6001, 1, 0, 1}, "gpsh");
             EXPECT_EQ(caelix_test::Bytes(push->GetTitle()), title);
             // The short record has no field for the default look, and the button must come out as
             // a plain one.
             EXPECT_FALSE(push->IsDefaultButton());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unique_ptr may delete the object because the record names no superview, so no parent
        // owns it as well.
        std::unique_ptr<LayoutObject> made = MakeFrom(c.create, c.bytes);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->LayoutOwner(), nullptr);
        c.check(made.get());
    }
}

// The length byte still promises the 9 characters of "Cut short" but only two follow, so the
// creator runs out of data in the middle of the title and must throw instead of returning a
// half-read control.
TEST(ControlCreators, ARecordCutInsideItsTitleIsAnError) {
    const std::vector<Creator> creators = {CreateCaptionFromRecord, CreateGroupBoxFromRecord, CreateCheckBoxFromRecord,
                                           CreateRadioButtonFromRecord, CreatePushButtonFromRecord};
    const std::vector<uint8_t> button = ButtonRecord("Cut short");
    Bytes captionOrGroup;
    PaneBytes(captionOrGroup, "shrt", 90, 24, 7, 9);
    Title(captionOrGroup, "Cut short").Short(1);
    for (size_t i = 0; i < creators.size(); ++i) {
        // Indexes 0 and 1 are the caption and the group box, whose title starts at byte 30; for
        // the three buttons it starts at 50. The order of the creators list matters for that
        // reason. The record is cut to 33 or 53 bytes.
        std::vector<uint8_t> bytes = i < 2 ? captionOrGroup.data : button;
        // Keep the length byte and two characters of the title.
        const size_t titleAt = i < 2 ? 30 : 30 + 16 + 4;
        bytes.resize(titleAt + 3);
        EXPECT_THROW(MakeFrom(creators[i], bytes), LException) << i;
    }
}

// Goes through the registry instead of calling a creator, which shows that each tag leads to the
// right class. Short and full forms of a control have different tags, such as "gchk" and "chbx",
// but make the same class, so each tag must be paired with its own record format.
TEST(ControlCreators, RegistrationsMakeTheirClasses) {
    LayoutClassRegistry registry;
    RegisterFrameworkClasses(registry);

    Bytes full;   // pane, control, kind, traits, title: the check box's, radio's and static text's
    PaneBytes(full, "shrt", 90, 24, 7, 9);
    ControlBytes(full, 1, 0, 0, 1).Short(0).Short(0);
    Title(full, "Full");
    // Copied before the extra byte is added, since full itself also serves the check box, the
    // radio button and the static text, whose records end with the title. The byte 1 asks for the
    // default look, which the "push" case checks.
    Bytes push = full;
    push.Raw({1});
    Bytes groupFull;   // pane, view, 18 unused bytes, traits, title
    PaneBytes(groupFull, "shrt", 90, 24, 7, 9);
    // The view part is 26 bytes, six longs and a short. It must be complete, or the traits and
    // title after it would be read from the wrong place.
    groupFull.Long(0).Long(0).Long(0).Long(0).Long(1).Long(1).Short(0);
    groupFull.Append(std::vector<uint8_t>(18, 0)).Short(0);
    Title(groupFull, "Box");
    Bytes paneOnly;
    PaneBytes(paneOnly, "shrt", 90, 24, 7, 9);
    Bytes shortTitled = paneOnly;
    Title(shortTitled, "Short").Short(0);

    using Is = bool (*)(LayoutObject*);
    // The predicates capture nothing, so each lambda converts to the plain function pointer Is.
    struct Case {
        const char id[5];
        std::vector<uint8_t> bytes;
        Is is;
    };
    const Case cases[] = {
        {"capt", shortTitled.data, [](LayoutObject* o) { return dynamic_cast<LStaticText*>(o) != nullptr; }},
        {"stxt", full.data, [](LayoutObject* o) { return dynamic_cast<LStaticText*>(o) != nullptr; }},
        {"gbox", shortTitled.data, [](LayoutObject* o) { return dynamic_cast<LTextGroupBox*>(o) != nullptr; }},
        {"tgbx", groupFull.data, [](LayoutObject* o) { return dynamic_cast<LTextGroupBox*>(o) != nullptr; }},
        {"gchk", ButtonRecord("C"),
         [](LayoutObject* o) { return dynamic_cast<LCheckBox*>(o) && !dynamic_cast<LRadioButton*>(o); }},
        {"chbx", full.data,
         [](LayoutObject* o) { return dynamic_cast<LCheckBox*>(o) && !dynamic_cast<LRadioButton*>(o); }},
        {"grad", ButtonRecord("R"), [](LayoutObject* o) { return dynamic_cast<LRadioButton*>(o) != nullptr; }},
        {"rdbt", full.data, [](LayoutObject* o) { return dynamic_cast<LRadioButton*>(o) != nullptr; }},
        {"gpsh", ButtonRecord("P"),
         [](LayoutObject* o) {
             auto* push = dynamic_cast<LPushButton*>(o);
             return push != nullptr && !push->IsDefaultButton();
         }},
        {"push", push.data,
         [](LayoutObject* o) {
             auto* push = dynamic_cast<LPushButton*>(o);
             return push != nullptr && push->IsDefaultButton();
         }},
        {"sepl", paneOnly.data, [](LayoutObject* o) { return dynamic_cast<LSeparatorLine*>(o) != nullptr; }},
    };
    for (const Case& c : cases) {
        // ASSERT ends the whole test at the first tag that is not registered, before Create is
        // called with it.
        ASSERT_TRUE(registry.Contains(FourCC(c.id))) << c.id;
        std::unique_ptr<LayoutObject> made =
            MakeFrom([&registry, &c](LStream& s) { return registry.Create(FourCC(c.id), s); }, c.bytes);
        ASSERT_NE(made, nullptr) << c.id;
        EXPECT_TRUE(c.is(made.get())) << c.id;
        // The tag selects the class, while the pane id comes from the record. Every record here
        // carries 'shrt', whatever its tag.
        EXPECT_EQ(dynamic_cast<LPane*>(made.get())->GetPaneID(), PaneIDT(FourCC("shrt"))) << c.id;
    }
}

// ---- a compiled layout of short records ------------------------------------------------

class ControlCreatorsLayoutTest : public control_test::ControlLayoutTest {
protected:
    ControlCreatorsLayoutTest() : ControlLayoutTest(kShortLayout) {}
};

// Compares the short and full forms side by side in one layout. The short caption has neither
// message nor maximum, while the full static text keeps 8000, 3 and 9. Static text has no native
// window of its own, unlike the group box and the buttons.
TEST_F(ControlCreatorsLayoutTest, ShortRecordsBecomeWorkingNativeControls) {
    auto* caption = Find<LStaticText>("capt");
    auto* full = Find<LStaticText>("stxt");
    ASSERT_TRUE(caption && full);
    EXPECT_EQ(caelix_test::Bytes(caption->GetTitle()), "Caption");
    EXPECT_EQ(caption->GetTextTraitsID(), 29921);
    EXPECT_EQ(caption->GetValueMessage(), 0);
    EXPECT_EQ(caption->GetMaxValue(), 0);
    EXPECT_EQ(caption->GetOwnNativeWindow(), nullptr);
    EXPECT_EQ(full->GetValueMessage(), 8000);   // the full record keeps its control fields
    EXPECT_EQ(full->GetNumericValue(), 3);
    EXPECT_EQ(full->GetMaxValue(), 9);

    auto* group = Find<LTextGroupBox>("gbox");
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->GetOwnNativeWindow(), nullptr);
    char text[32] = {};
    GetWindowTextA(group->GetOwnNativeWindow(), text, sizeof(text));
    EXPECT_STREQ(text, "Group");

    auto* check = Find<LCheckBox>("gchk");
    auto* radio = Find<LRadioButton>("grad");
    auto* push = Find<LPushButton>("gpsh");
    ASSERT_TRUE(check && radio && push);
    EXPECT_EQ(dynamic_cast<LRadioButton*>(check), nullptr);
    // The casts give the list one element type; with three different pointer types the loop would
    // not compile.
    for (LPane* button : {static_cast<LPane*>(check), static_cast<LPane*>(radio), static_cast<LPane*>(push)}) {
        HWND window = button->GetOwnNativeWindow();
        ASSERT_NE(window, nullptr);
        // WM_GETFONT returns the font handle the window was given. Equality means that
        // GetTraitsFont gives the same handle for an id each time, not a new font for each call.
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), GetTraitsFont(kButtonTraits));
    }
    // The child ids are the ones the full forms get: 4405 for a check box, 4404 for a radio button
    // and 4403 for a push button.
    EXPECT_EQ(GetDlgCtrlID(check->GetOwnNativeWindow()), 4405);
    EXPECT_EQ(SendMessageA(check->GetOwnNativeWindow(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(GetDlgCtrlID(radio->GetOwnNativeWindow()), 4404);
    EXPECT_EQ(SendMessageA(radio->GetOwnNativeWindow(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(GetDlgCtrlID(push->GetOwnNativeWindow()), 4403);
    EXPECT_FALSE(push->IsDefaultButton());
    EXPECT_EQ(GetWindowLongPtrA(push->GetOwnNativeWindow(), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);

    // They answer clicks as their full forms do.
    Recorder recorder;
    check->AttachListener(&recorder);
    push->AttachListener(&recorder);
    SendMessageA(check->GetOwnNativeWindow(), BM_CLICK, 0, 0);
    SendMessageA(push->GetOwnNativeWindow(), BM_CLICK, 0, 0);
    // The check box was on, so the click turns it off and announces 0. The push button keeps its
    // value 4 and announces that.
    EXPECT_EQ(check->GetNumericValue(), 0);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{8001, 0, reinterpret_cast<intptr_t>(check)},
                                                  {8003, 4, reinterpret_cast<intptr_t>(push)}}));
    // The recorder is local and is destroyed before the fixture takes the controls down, so it
    // must be detached while both sides still exist.
    check->DetachListener(&recorder);
    push->DetachListener(&recorder);
}

}  // namespace
