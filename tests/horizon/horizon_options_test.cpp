// The horizon option set: the ground mode, its stream form at the versions that changed it,
// its value list, and the horizon switch with its undo on a situation's planet layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/io/memory_streams.h"
#include "foundation/messaging/command_status.h"
#include "foundation/time/localizer.h"
#include "foundation/time/scenery_switch.h"
#include "foundation/values/product_identity.h"
#include "foundation/values/value_list.h"
#include "horizon/horizon_options.h"
#include "location/planet_location.h"
#include "scene/situation/situation.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/planet_layer.h"
#include "tests/scene/scene_test_support.h"
#include "tests/support/foundation_swaps.h"
#ifdef _WIN32
#include "framework/windows/alert.h"
#endif
#include "foundation/core/lstring_test_support.h"
#include "tests/support/stub_edition.h"

namespace {

using caelix_test::Text;

// Among these cases the source matters only for style 0: source 1 gives mode 2, while sources 0
// and 2 give mode 0. Style 1 gives mode 1 and style 2 gives mode 2 with both sources tried.
TEST(HorizonOptions, GroundModeFollowsStyleAndSource) {
    struct Case {
        uint8_t style, source, mode;
    };
    for (const Case c : {Case{0, 1, 2}, Case{0, 0, 0}, Case{0, 2, 0}, Case{1, 1, 1}, Case{1, 0, 1}, Case{2, 2, 2},
                         Case{2, 1, 2}}) {
        THorizonOptions set;
        set.groundStyle = c.style;
        set.horizonSource = c.source;
        // The casts make the message print numbers; a uint8_t would be streamed as a character.
        EXPECT_EQ(set.GetGroundMode(), c.mode) << int(c.style) << "/" << int(c.source);
    }
}

// Every field away from its default.
void Change(THorizonOptions& set) {
    // These values and the checks in ExpectChanged form a pair and must be altered together. The
    // enabled state is not touched here, so a test that needs it off sets it itself.
    set.groundStyle = 2;
    set.horizonSource = 0;
    set.showCompassLabels = false;
    set.showSceneryPictures = false;
    set.showSunReflection = false;
    set.picturesIgnoreDaylight = true;
    set.panoramaName = LStr255("Hills");
}

// A field that the writer or the reader leaves out would still hold its default here, which
// differs from the value that Change gave it.
void ExpectChanged(const THorizonOptions& read) {
    EXPECT_EQ(read.groundStyle, 2);
    EXPECT_EQ(read.horizonSource, 0);
    EXPECT_FALSE(read.showCompassLabels);
    EXPECT_FALSE(read.showSceneryPictures);
    EXPECT_FALSE(read.showSunReflection);
    EXPECT_TRUE(read.picturesIgnoreDaylight);
    EXPECT_EQ(Text(read.panoramaName), Text(LStr255("Hills")));
}

TEST(HorizonOptions, CurrentStreamFormKeepsEveryField) {
    THorizonOptions source;
    Change(source);
    TFastHandleStream stream(256);
    // The version given here must match the one given to the reader below, since it decides which
    // fields are in the stream.
    source.WriteToStream(stream, 33);
    stream.Seek(4, kStreamFromStart);   // past the class id, which the list's reader takes
    THorizonOptions read;
    read.ReadFromStream(stream, 33);
    // Being at the end shows that the reader took exactly the bytes written; a field skipped on
    // one side would leave some over.
    EXPECT_TRUE(stream.AtEnd());
    ExpectChanged(read);
    EXPECT_EQ(read.GetKindId(), kHorizonOptionsKind);
}

// Versions 3 to 20 carried a text, a long and a short, from 6 on a colour and from 8 on a
// boolean before the fields; up to 20 the source, the daylight switch and the name are not
// stored and take their defaults (the name stays as it was).
TEST(HorizonOptions, OldVersionsDropTheirOldFieldsAndTakeTheDefaults) {
    // The versions stand around the changes: 2 comes before the old text, 7 has the colour but not
    // yet the boolean, 20 is the last with the old fields and 21 the first with the tail.
    struct Case {
        int32_t version;
        bool withText, withColour, withBoolean, withTail;
    };
    for (const Case c : {Case{2, false, false, false, false}, Case{7, true, true, false, false},
                         Case{20, true, true, true, false}, Case{21, false, false, false, true}}) {
        // The stream is put together by hand and starts with the base fields, without a class id,
        // so reading begins at 0 and not at 4 as above.
        TFastHandleStream stream(256);
        stream.WriteBoolean(false);   // the base: shown, reserved
        stream.WriteUByte(1);
        if (c.withText) {
            // A Pascal string carries its length in the first byte: 3, followed by three
            // characters.
            const unsigned char text[] = {3, 'a', 'b', 'c'};
            stream.WritePascalString(text);
            stream.WriteLong(77);
            stream.WriteShort(5);
        }
        if (c.withColour) stream.WriteRGBColor(TRGBColor(1, 2, 3));
        if (c.withBoolean) stream.WriteBoolean(true);
        stream.WriteByte(0);          // ground style
        stream.WriteBoolean(false);   // scenery pictures
        stream.WriteBoolean(true);    // compass labels
        stream.WriteBoolean(false);   // Sun reflection
        if (c.withTail) {
            // The tail holds the daylight switch, the source and the name, in this order. The
            // reader goes by position, so another order would give wrong values.
            stream.WriteBoolean(true);
            stream.WriteByte(2);
            const unsigned char name[] = {4, 'D', 'u', 'n', 'e'};
            stream.WritePascalString(name);
        }
        stream.Seek(0, kStreamFromStart);
        THorizonOptions read;
        // The three tail fields start away from what an old version must give. For version 7 the
        // switch has to turn from true to false and the source from 0 to 1, while the name must
        // remain.
        read.picturesIgnoreDaylight = true;
        read.horizonSource = 0;
        read.panoramaName = LStr255("Kept");
        read.ReadFromStream(stream, c.version);
        // Ending exactly here shows that the old fields were read over at their full size; a wrong
        // size would also shift the ground style and the switches after them.
        EXPECT_TRUE(stream.AtEnd()) << c.version;
        EXPECT_FALSE(read.IsEnabled()) << c.version;
        EXPECT_EQ(read.groundStyle, 0) << c.version;
        EXPECT_FALSE(read.showSceneryPictures) << c.version;
        EXPECT_TRUE(read.showCompassLabels) << c.version;
        EXPECT_EQ(read.picturesIgnoreDaylight, c.withTail) << c.version;
        EXPECT_EQ(read.horizonSource, c.withTail ? 2 : 1) << c.version;
        EXPECT_EQ(Text(read.panoramaName), Text(LStr255(c.withTail ? "Dune" : "Kept"))) << c.version;
    }
}

TEST(HorizonOptions, AStoredGroundStyleOutsideTheKnownOnesBecomesOne) {
    TFastHandleStream stream(64);
    stream.WriteBoolean(true);
    stream.WriteUByte(1);
    // Styles 0, 1 and 2 are the ones used elsewhere in these tests. A 7 must not reach the field,
    // and the reader puts 1 in its place.
    stream.WriteByte(7);
    for (int i = 0; i < 3; ++i) stream.WriteBoolean(true);
    stream.Seek(0, kStreamFromStart);
    THorizonOptions read;
    // Version 2 has neither the old fields nor the tail, so the two base bytes, the style and
    // three booleans are the whole stream.
    read.ReadFromStream(stream, 2);
    EXPECT_EQ(read.groundStyle, 1);

    // The value list is a second way in for a stored style, and the same rule has to hold there.
    THorizonOptions source;
    TValueList list(nullptr);
    source.WriteToValueList(list);
    LStr255 key;
    // Key 1 of the list is the one that the ground style is stored under, so the next line
    // replaces the style just written with 9.
    source.MakeKey(kHorizonKeysListID, 1, key);
    list.SetChar(key, uint8_t(9), false);
    THorizonOptions fromList;
    // Starts at 2, a valid style, so that a 1 afterwards can only come from the reading.
    fromList.groundStyle = 2;
    fromList.ReadFromValueList(list);
    EXPECT_EQ(fromList.groundStyle, 1);
}

TEST(HorizonOptions, ValueListCarriesEveryFieldAndAnEmptyNameKeepsTheOld) {
    THorizonOptions source;
    Change(source);
    TValueList list(nullptr);
    source.WriteToValueList(list);
    THorizonOptions read;
    read.ReadFromValueList(list);
    ExpectChanged(read);

    // The same read object is used again on purpose: it still holds the name from the first list,
    // and that name must survive the second reading.
    source.panoramaName = LStr255("");
    TValueList emptyName(nullptr);
    source.WriteToValueList(emptyName);
    read.ReadFromValueList(emptyName);
    EXPECT_EQ(Text(read.panoramaName), Text(LStr255("Hills")));
}

TEST(HorizonOptions, ResetShowsTheHorizonAndKeepsTheName) {
    THorizonOptions set;
    Change(set);
    // Switched off first, so that the reset has to turn the horizon on again.
    set.SetEnabled(false);
    set.ResetToDefaults();
    EXPECT_TRUE(set.IsEnabled());
    // Mode 1 also shows that the ground style is back at 1: with the source at 1, styles 0 and 2
    // would both give mode 2.
    EXPECT_EQ(set.GetGroundMode(), 1);
    EXPECT_EQ(set.horizonSource, 1);
    EXPECT_TRUE(set.showCompassLabels);
    EXPECT_FALSE(set.picturesIgnoreDaylight);
    EXPECT_EQ(Text(set.panoramaName), Text(LStr255("Hills")));
}

// ---- the horizon switch, on a situation's planet layer ----

class HorizonCommands : public testing::Test {
protected:
    void SetUp() override {
        // The item's state depends on the edition: these tests run without one.
        savedEdition = test_support::SwapProductIdentityFinder(nullptr);
        // The class and the planet handler are registered before the situation is made, because
        // its planet layer is expected to carry a horizon set as soon as it is looked up below.
        RegisterHorizonOptionsClass();
        program.Add(kStarKindId, kStarKindId, "Stars");
        program.list.AddHandler(std::make_unique<TPlanetLH>(), false);
        situation = std::make_unique<TSituation>();
        auto* layer = static_cast<TPlanetLayer*>(situation->FindLayer(kPlanetKindId));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the set
        // without checking it for null.
        ASSERT_NE(layer, nullptr);
        set = HorizonOptionsOf(layer);
        ASSERT_NE(set, nullptr);
        // Clears whatever the setup left, so that a modified situation later in a test is the work
        // of the command.
        situation->SetModified(false);
    }
    // The other suites' planet layers stay without a horizon set.
    void TearDown() override {
        // The situation goes first, while the registrations it was built with are still in place.
        // From here on the set pointer, which leads into its planet layer, must not be used.
        situation.reset();
        // The class stays registered but its factory now returns null, so planet layers made later
        // in the same process get no horizon set.
        RegisterOptionsClass(kHorizonOptionsClassId, [] { return std::unique_ptr<TOptions>(); });
        test_support::SwapProductIdentityFinder(savedEdition);
    }
    ProductIdentityFinder savedEdition = nullptr;
    // Declared before the situation and therefore destroyed after it.
    scene_test::ProgramHandlerList program;
    std::unique_ptr<TSituation> situation;
    // Belongs to the planet layer and is not owned here.
    THorizonOptions* set = nullptr;
};

TEST_F(HorizonCommands, ToggleInTheLocalViewIsOneUndoableStep) {
    // Both conditions matter: the horizon must be shown for the toggle to hide it, and the view
    // must be local, since in another frame the command asks a question first.
    ASSERT_TRUE(set->IsEnabled());
    ASSERT_TRUE(situation->GetLocalizer()->IsLocalMode());
    EXPECT_TRUE(set->HandleCommand(situation.get(), cmd_ToggleHorizon));
    EXPECT_FALSE(set->IsEnabled());
    EXPECT_TRUE(situation->IsModified());
    // A single undo must bring the horizon back and a single redo must hide it again, so the
    // toggle may not record more than one step.
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(set->IsEnabled());
    situation->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_FALSE(set->IsEnabled());
}

TEST_F(HorizonCommands, ToggleLeavesHorizonEditing) {
    // Prepares the editing state that the toggle has to end. That state is asked for through a
    // free function, not through the set or the situation.
    ApplySceneryToLocation(nullptr, true);
    set->HandleCommand(situation.get(), cmd_ToggleHorizon);
    EXPECT_FALSE(IsHorizonEditing());
}

// A question cancelled (or, without windows, never asked) leaves the view equatorial and
// changes nothing.
TEST_F(HorizonCommands, UnansweredQuestionInAnotherFrameChangesNothing) {
#ifdef _WIN32
    // Answers in place of the user, so the test does not wait at a message box.
    SetAlertAnswerer([](const AlertRequest&) { return kAlertAnswerCancel; });
#endif
    situation->GetLocalizer()->SetMode(cmd_OrientEquatorial);
    set->SetEnabled(false);
    // Comes after the two setup calls, so that the last check sees changes made by the command
    // alone.
    situation->SetModified(false);
    // The command counts as handled even when the question is cancelled; the return value says
    // nothing about a change.
    EXPECT_TRUE(set->HandleCommand(situation.get(), cmd_ToggleHorizon));
    EXPECT_FALSE(set->IsEnabled());
    EXPECT_FALSE(situation->GetLocalizer()->IsLocalMode());
    EXPECT_FALSE(situation->IsModified());
#ifdef _WIN32
    // The answerer is set for the whole process, so it is taken out again before other tests run.
    SetAlertAnswerer(nullptr);
#endif
}

#ifdef _WIN32
// Agreeing to the question turns the view to the local horizon; a hidden horizon is then
// shown, a shown one stays as it was.
TEST_F(HorizonCommands, AgreedQuestionTurnsTheViewAndShowsAHiddenHorizon) {
    SetAlertAnswerer([](const AlertRequest&) { return kAlertAnswerOK; });
    // Takes the answerer out in its destructor, so this also happens if the test is left early.
    struct Restore {
        ~Restore() { SetAlertAnswerer(nullptr); }
    } restore;
    for (const bool shown : {false, true}) {
        // Set in each round, because the round before has turned the view to local and the
        // question would not come up again.
        situation->GetLocalizer()->SetMode(cmd_OrientEquatorial);
        set->SetEnabled(shown);
        EXPECT_TRUE(set->HandleCommand(situation.get(), cmd_ToggleHorizon));
        EXPECT_TRUE(situation->GetLocalizer()->IsLocalMode()) << shown;
        // The expected value is true in both rounds: a horizon already shown must not be toggled
        // off by agreeing.
        EXPECT_TRUE(set->IsEnabled()) << shown;
    }
}
#endif

using ShowOnlyEdition = test_support::StubEdition;

// One edition only shows a hidden horizon: the item is enabled while the horizon is hidden,
// marked while it is shown.
TEST_F(HorizonCommands, TheShowOnlyEditionOffersTheItemWhileTheHorizonIsHidden) {
    // Static, so that the lambda below can return its address without a capture; a lambda that
    // captures would not convert to a plain function pointer.
    static ShowOnlyEdition edition;
    const ProductIdentityFinder previous = test_support::SwapProductIdentityFinder([](bool) -> TProductIdentity* { return &edition; });
    // Puts back the finder that SetUp installed before TearDown restores the one saved from
    // outside the fixture.
    struct Restore {
        ProductIdentityFinder finder;
        ~Restore() { test_support::SwapProductIdentityFinder(finder); }
    } restore{previous};
    for (const bool shown : {true, false}) {
        set->SetEnabled(shown);
        // Each output starts at a value it must not keep: enabled at the opposite of what is
        // expected, usesMark at true and the mark at 7. An output left unwritten would fail.
        bool enabled = shown, usesMark = true;
        uint16_t mark = 7;
        LStr255 name;
        set->GetCommandStatus(situation.get(), cmd_ToggleHorizon, enabled, usesMark, mark, name);
        EXPECT_EQ(enabled, !shown);
        EXPECT_FALSE(usesMark);
        EXPECT_EQ(mark, shown ? 0x12 : 0);
    }
}

TEST_F(HorizonCommands, StatusNamesAndMarksTheShownHorizonOnlyInTheLocalView) {
    bool enabled = false, usesMark = true;
    uint16_t mark = 0;
    LStr255 name;
    // A plain location is on no body, so the item must be disabled although the horizon is on. The
    // planet location set next enables it.
    situation->SetLocation(std::make_unique<TLocation>());
    set->GetCommandStatus(situation.get(), cmd_ToggleHorizon, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);   // only on a body
    situation->SetLocation(std::make_unique<TPlanetLocation>(4));
    set->GetCommandStatus(situation.get(), cmd_ToggleHorizon, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(usesMark);
    EXPECT_EQ(mark, 0x12);
    // The name is compared by its place in string list 10175: entry 14 for a shown horizon in the
    // local view, entry 13 once the view is equatorial.
    EXPECT_EQ(Text(name), Text(LStr255(10175, 14)));
    // Only the frame changes here and the horizon stays switched on, so the mark has to drop from
    // 0x12 to 0 because of the view alone.
    situation->GetLocalizer()->SetMode(cmd_OrientEquatorial);
    set->GetCommandStatus(situation.get(), cmd_ToggleHorizon, enabled, usesMark, mark, name);
    EXPECT_EQ(mark, 0);
    EXPECT_EQ(Text(name), Text(LStr255(10175, 13)));
}

}  // namespace
