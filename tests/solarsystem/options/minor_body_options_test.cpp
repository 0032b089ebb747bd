// The comet, asteroid and Earth-satellite option sets: defaults from construction on,
// value-list and stream forms (with the parts older files lack), panes and commands.
#include "foundation/values/value_list.h"
#include "render/colour/colour_tweaks.h"
#include "solarsystem/options/comet_options.h"
#include "solarsystem/options/minor_body_options.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include "tests/solarsystem/options/solar_options_test_support.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

using namespace solar_options_test;

namespace {

// One row for each option set, so that every test runs the same checks on all three. A new set
// needs a row with values that agree with its class.
struct Family {
    const char* name;
    std::function<std::unique_ptr<TSolarSystemOptions>()> make;
    // Takes the base type so that the rows share one signature. The casts inside are by reference
    // and throw if a row pairs this with another class's make.
    std::function<void(TSolarSystemOptions&)> change;   // every own setting away from its default
    // The sizes fit one byte for a flag, four for a long and two for a brightness offset. Comets
    // have 1 + 4 + 4 + 1 = 10, asteroids 2 + 1 = 3, satellites 1 + 4 + 2 + 1 = 8. A new stored
    // setting changes its row.
    size_t ownBytes;                                      // the own stream part at version 33
    uint32_t classId;
    int32_t kind;
    int32_t toggleCommand;
    int32_t labelsCommand;
    int32_t dialogCommand;
    int16_t layout;
};

std::vector<Family> Families() {
    return {
        {"comets", [] { return std::make_unique<TCometOptions>(); },
         [](TSolarSystemOptions& s) {
             auto& c = dynamic_cast<TCometOptions&>(s);
             c.showTailPictures = false;
             c.savedLong2 = -7;
             c.tailBrightness = 1234;
             c.labelFaintComets = true;
         },
         10, 'CmOp', 10002, 5206, 5126, 5106, 1100},
        {"asteroids", [] { return std::make_unique<TAsteroidOptions>(); },
         [](TSolarSystemOptions& s) {
             auto& a = dynamic_cast<TAsteroidOptions&>(s);
             // A negative offset shows that the sign survives both stored forms.
             a.pointBrightnessOffset = -300;
             a.labelFaintAsteroids = true;
         },
         3, 'AsOp', 10004, 5210, 5128, 5100, 1104},
        {"satellites", [] { return std::make_unique<TSatelliteOptions>(); },
         [](TSolarSystemOptions& s) {
             auto& t = dynamic_cast<TSatelliteOptions&>(s);
             t.savedFlag1 = false;
             t.savedLong2 = 123456;
             t.pointBrightnessOffset = 77;
             t.labelFaintSatellites = true;
         },
         8, 'SaOp', 10003, 5207, 5127, 5109, 1105},
    };
}

// Moves the settings shared by all sets off their defaults, which the family's own change leaves
// alone. Labels start hidden and the layer enabled, so both calls flip a value.
void ChangeLabels(TSolarSystemOptions& s) {
    s.SetLabelsShown(true);
    s.SetEnabled(false);
    s.SetLabelColour(TRGBColor(1, 2, 3));
    s.GetTextStyle().size = 30;
}

}  // namespace

TEST(MinorBodyOptions, AFreshSetAlreadyHoldsTheDefaultsOfAReset) {
    for (const Family& f : Families()) {
        auto fresh = f.make();
        auto reset = f.make();
        // The set is changed before the reset, otherwise a member that ResetToDefaults forgets
        // would still hold its constructed value and the comparison would pass. A setting that is
        // not streamed stays unseen by this byte comparison.
        f.change(*reset);
        ChangeLabels(*reset);
        reset->ResetToDefaults();
        EXPECT_EQ(StreamBytes(*fresh), StreamBytes(*reset)) << f.name;
        EXPECT_EQ(fresh->GetClassId(), f.classId) << f.name;
        EXPECT_EQ(fresh->GetKindId(), f.kind) << f.name;
        EXPECT_TRUE(fresh->IsEnabled()) << f.name;
        EXPECT_FALSE(fresh->AreLabelsShown()) << f.name;
        TRGBColor complement(0xCCCC, 0xCCCC, 0xCCCC);
        // The inversion works in place, so the expected second colour starts as a copy of the
        // first label colour and is then turned.
        InvertLightness(&complement);
        EXPECT_EQ(fresh->GetLabelColour(), TRGBColor(0xCCCC, 0xCCCC, 0xCCCC)) << f.name;
        EXPECT_EQ(fresh->GetSecondLabelColour(), complement) << f.name;
    }
    TCometOptions comets;
    EXPECT_TRUE(comets.showTailPictures);
    EXPECT_EQ(comets.savedLong2, 3);
    EXPECT_EQ(comets.tailBrightness, 65536);
    TSatelliteOptions satellites;
    EXPECT_TRUE(satellites.savedFlag1);
    EXPECT_EQ(satellites.savedLong2, 3);
}

TEST(MinorBodyOptions, ValueListAndStreamFormsReadBackEqual) {
    for (const Family& f : Families()) {
        auto source = f.make();
        f.change(*source);
        ChangeLabels(*source);
        const std::vector<uint8_t> bytes = StreamBytes(*source);
        // The shared part is measured on a plain TLabelOptions, so a change in its size does not
        // disturb the own sizes in the table.
        const size_t labelPart = StreamBytes(TLabelOptions()).size();
        EXPECT_EQ(bytes.size(), labelPart + f.ownBytes) << f.name;

        auto fromStream = f.make();
        // The target is a fresh set with every value at its default, so equal bytes can only come
        // from what was read.
        ReadBack(*source, *fromStream);
        EXPECT_EQ(StreamBytes(*fromStream), bytes) << f.name;

        TValueList list(nullptr);
        source->WriteToValueList(list);
        auto fromList = f.make();
        fromList->ReadFromValueList(list);
        // The list form is checked through the stream bytes too, which compares all streamed
        // settings at once, without an equality operator on the classes.
        EXPECT_EQ(StreamBytes(*fromList), bytes) << f.name;
    }
}

TEST(MinorBodyOptions, OlderStreamsLackTheirLaterParts) {
    struct Case {
        int32_t version;
        bool labelsShown;
    };
    for (const Family& f : Families()) {
        for (Case c : {Case{20, false}, Case{7, true}}) {
            auto source = f.make();
            f.change(*source);
            source->SetLabelsShown(c.labelsShown);
            // A fresh set has its labels hidden, so the true expected at version 7 cannot be a
            // leftover default.
            auto back = f.make();
            ReadBack(*source, *back, c.version);   // every byte written is read
            EXPECT_EQ(back->AreLabelsShown(), c.labelsShown) << f.name << " " << c.version;
            if (auto* comets = dynamic_cast<TCometOptions*>(back.get())) {
                // The source had this flag set, so false shows that version 20 and version 7 do
                // not carry it. The tail brightness of 1234 does come through in both.
                EXPECT_FALSE(comets->labelFaintComets);
                EXPECT_EQ(comets->tailBrightness, 1234);
            }
            if (auto* asteroids = dynamic_cast<TAsteroidOptions*>(back.get())) {
                // The source held -300, and the fresh value 0 remains because neither version
                // carries the offset.
                EXPECT_EQ(asteroids->pointBrightnessOffset, 0);
                EXPECT_FALSE(asteroids->labelFaintAsteroids);
            }
            if (auto* satellites = dynamic_cast<TSatelliteOptions*>(back.get())) {
                EXPECT_FALSE(satellites->labelFaintSatellites);
                EXPECT_EQ(satellites->savedLong2, 123456);
            }
        }
    }
}

TEST(MinorBodyOptions, LayerAndLabelsCommandsOfTheirOwnNumbers) {
    for (const Family& f : Families()) {
        auto set = f.make();
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        LStr255 name;
        // The status is asked before the command is sent, while the set is still enabled as
        // constructed. The mark expected below belongs to that state.
        set->GetCommandStatus(nullptr, f.toggleCommand, enabled, usesMark, mark, name);
        EXPECT_TRUE(enabled) << f.name;
        EXPECT_EQ(mark, 0x12) << f.name;
        EXPECT_TRUE(set->HandleCommand(nullptr, f.toggleCommand)) << f.name;
        EXPECT_FALSE(set->IsEnabled()) << f.name;
        // False reports that the set did not take the command, and the set must not react to it
        // either.
        EXPECT_FALSE(set->HandleCommand(nullptr, 5204)) << f.name;   // the planet layer's command is not theirs
        EXPECT_TRUE(set->HandleCommand(nullptr, f.labelsCommand)) << f.name;
        EXPECT_TRUE(set->AreLabelsShown()) << f.name;
    }
}

TEST(MinorBodyOptions, TailFactorAndBrightnessOffsets) {
    TCometOptions comets;
    // The default 65536 gives about 0.9924 and not 1, while 32768 further down gives exactly 0.5.
    // So values are divided by 65536 and only the top is held down; taking 500 off every value
    // would miss the 0.5.
    EXPECT_DOUBLE_EQ(comets.GetTailFactor(), 65036.0 / 65536.0);
    comets.tailBrightness = 0;
    EXPECT_EQ(comets.GetTailFactor(), 0.0);
    comets.tailBrightness = 32768;
    EXPECT_EQ(comets.GetTailFactor(), 0.5);
    comets.showTailPictures = false;
    // The switch wins over the brightness, which still stands at 32768 here.
    EXPECT_EQ(comets.GetTailFactor(), 0.0);

    // The offset is subtracted and the result stops at zero: 100 - 300 gives 0, 500 - 300 gives
    // 200. A negative offset therefore raises the value, 500 + 300 = 800.
    EXPECT_EQ(ApplyPointBrightnessOffset(100, 300), 0);
    EXPECT_EQ(ApplyPointBrightnessOffset(500, 300), 200);
    EXPECT_EQ(ApplyPointBrightnessOffset(500, -300), 800);
}

namespace {

// The dialog runner of the win build, recording what it was asked to open.
struct DialogRequest {
    int16_t layout = 0;
    TSituation* situation = nullptr;
    TOptions* edited = nullptr;
};
// The runner is installed as a plain function pointer and cannot carry state, so its record is a
// global.
DialogRequest gDialogRequest;
bool RecordDialog(int16_t layout, TSituation* situation) {
    // The edited set is read during the call, because it is set only for that time and is null
    // again once HandleCommand has returned.
    gDialogRequest = {layout, situation, GetOptionsBeingEdited()};
    return true;
}

}  // namespace

TEST(MinorBodyOptions, TheDialogCommandOpensTheSetsOwnLayoutWithTheSetBeingEdited) {
    // The guard needs a name: an unnamed temporary would end with this statement, and the recorder
    // would be gone before the first command.
    const TScopedField scene(SceneServices, InstallSceneServices, &TSceneServices::optionsDialog, &RecordDialog);
    for (const Family& f : Families()) {
        auto set = f.make();
        bool enabled = false, usesMark = true;
        uint16_t mark = 0;
        LStr255 name;
        set->GetCommandStatus(nullptr, f.dialogCommand, enabled, usesMark, mark, name);
        EXPECT_TRUE(enabled) << f.name;
        EXPECT_EQ(set->GetDialogCommand(), f.dialogCommand) << f.name;
        // Emptied before each command, so that the record of an earlier one cannot pass for this
        // one.
        gDialogRequest = {};
        EXPECT_TRUE(set->HandleCommand(nullptr, f.dialogCommand)) << f.name;
        EXPECT_EQ(gDialogRequest.layout, f.layout) << f.name;
        EXPECT_EQ(gDialogRequest.edited, set.get()) << f.name;
        EXPECT_EQ(GetOptionsBeingEdited(), nullptr) << f.name << ": only while the dialog is made";
        for (const Family& other : Families()) {
            if (other.dialogCommand == f.dialogCommand) continue;
            gDialogRequest = {};
            EXPECT_FALSE(set->HandleCommand(nullptr, other.dialogCommand)) << f.name << " " << other.dialogCommand;
            // Layout 0 is the emptied record's value and no row uses it, so it proves that no
            // dialog was opened for another set's command.
            EXPECT_EQ(gDialogRequest.layout, 0) << f.name;
        }
    }
}

// Check boxes send their value; sliders send themselves, which the host build has none of,
// so a slider pane's message that carries only a value changes nothing.
TEST(MinorBodyOptions, DialogPanes) {
    TCometOptions comets;
    // A message carries the pane's number and its value. Zero unticks the box, which starts
    // ticked, so the change can be seen.
    TMessage tail(TCometOptions::kTailPicturesPane, 0);
    comets.ReceiveMessage(&tail);
    EXPECT_FALSE(comets.showTailPictures);
    TMessage brightness(TCometOptions::kTailBrightnessPane, 40000);
    comets.ReceiveMessage(&brightness);
    // Still the constructed default. Had the bare value been taken, this would be 40000.
    EXPECT_EQ(comets.tailBrightness, 65536);
    TMessage faintComets(TCometOptions::kLabelFaintPane, 1);
    comets.ReceiveMessage(&faintComets);
    EXPECT_TRUE(comets.labelFaintComets);
    TAsteroidOptions asteroids;
    TMessage offset(TAsteroidOptions::kOffsetPane, -150);
    asteroids.ReceiveMessage(&offset);
    EXPECT_EQ(asteroids.pointBrightnessOffset, 0);
    TMessage faintAsteroids(TAsteroidOptions::kLabelFaintPane, 1);
    asteroids.ReceiveMessage(&faintAsteroids);
    EXPECT_TRUE(asteroids.labelFaintAsteroids);
    TSatelliteOptions satellites;
    TMessage faint(TSatelliteOptions::kLabelFaintPane, 1);
    satellites.ReceiveMessage(&faint);
    EXPECT_TRUE(satellites.labelFaintSatellites);
    // A value of 0 from this pane switches the whole layer off. A fresh set is enabled, so the
    // check would fail if the message were ignored.
    TMessage off(20700, 0);
    satellites.ReceiveMessage(&off);
    EXPECT_FALSE(satellites.IsEnabled());
}
