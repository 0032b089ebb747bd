// The heads-up display's rows, settings and hover decisions: which rows a fresh install
// shows in each edition, what survives the preferences, and when a box comes and goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/values/value_list.h"
#include "plugins/hud/chooser_list.h"
#include "plugins/hud/hud_settings.h"

namespace {

int CountChosen(const TChooserList& list) {
    return int(std::count_if(list.begin(), list.end(), [](const auto& a) { return a->IsChosen(); }));
}

// An id that isn't in the list records a failure before false is returned, so an EXPECT_FALSE on a
// missing row can't pass unnoticed.
bool IsChosen(const TChooserList& list, int32_t id) {
    for (const auto& a : list)
        if (a->GetId() == id) return a->IsChosen();
    ADD_FAILURE() << "no row " << id;
    return false;
}

// Builds the preference key of one row: the shared prefix from the string list, then the row's id
// as a number. The tests store flags under these keys to check that ReadChooserFlags looks for the
// same ones.
LStr255 RowKey(int32_t id) {
    LStr255 key(kHUDKeysID, kHUDRowKeyPrefix);
    key.AppendLong(id);
    return key;
}

TEST(ChooserList, EditionsChooseTheirRowsAndTheListStaysInIdOrder) {
    const TChooserList plain = BuildChooserList(false, 'n');
    ASSERT_EQ(plain.size(), 74u);
    EXPECT_TRUE(std::is_sorted(plain.begin(), plain.end(), [](const auto& a, const auto& b) {
        return a->GetId() < b->GetId();
    }));
    EXPECT_EQ(CountChosen(plain), 22);
    EXPECT_FALSE(IsChosen(plain, 5020));
    EXPECT_FALSE(IsChosen(plain, 2705));

    const TChooserList professional = BuildChooserList(true, 'z');
    // The professional list has 30 chosen rows, eight more than the 22 of the plain one, and the
    // loop below names eight ids that must be among them.
    EXPECT_EQ(CountChosen(professional), 30);
    for (int32_t id : {105, 175, 200, 205, 210, 510, 511, 2705}) EXPECT_TRUE(IsChosen(professional, id)) << id;

    const TChooserList ferrow = BuildChooserList(false, 'y');
    EXPECT_EQ(CountChosen(ferrow), 23);
    EXPECT_TRUE(IsChosen(ferrow, 5020));
    // Covers the rows that aren't chosen too, since a row without a title would be blank wherever
    // the whole list is shown.
    for (const auto& atom : ferrow) {
        LStr255 title;
        atom->GetTitle(title);
        EXPECT_GT(title.Length(), 0) << "row " << atom->GetId() << " has no title";
    }
}

TEST(ChooserList, TitleOrderForThePanelAndIdOrderBack) {
    TChooserList list = BuildChooserList(false, 'n');
    SortChooserListByTitle(list);
    // Comparing neighbours is enough to prove the order. Equal titles are allowed, hence "less or
    // equal".
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_LE(TInfoAtomTitleComparator::CompareElements(list[i - 1].get(), list[i].get()), 0) << i;
    SortChooserListById(list);
    EXPECT_EQ(list.front()->GetId(), 100);
    EXPECT_EQ(list.back()->GetId(), 5020);
}

TEST(ChooserList, StoredFlagsOverlayTheDefaultsAndAtomsOutliveAReplacedList) {
    TChooserList list = BuildChooserList(false, 'n');
    TValueList prefs(nullptr);
    prefs.SetBoolean(RowKey(100), false, false);   // default on
    prefs.SetBoolean(RowKey(115), true, false);    // default off
    ReadChooserFlags(prefs, list);
    EXPECT_FALSE(IsChosen(list, 100));
    EXPECT_TRUE(IsChosen(list, 115));
    EXPECT_TRUE(IsChosen(list, 110));   // no key: the default

    // The changed flags go through a fresh value list into a fresh default list. Row 100 (off
    // against its default) and row 115 (on against its default) show that both values are stored,
    // not just the chosen rows.
    TValueList saved(nullptr);
    WriteChooserFlags(saved, list);
    TChooserList again = BuildChooserList(false, 'n');
    ReadChooserFlags(saved, again);
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->IsChosen(), again[i]->IsChosen()) << list[i]->GetId();

    // A panel's rows keep their atoms when the display's list is rebuilt.
    std::shared_ptr<TChooserAtom> shown = list.front();
    // Assigning the new list drops the old list's hold on its atoms; the shared pointer taken
    // before keeps this one alive, so the next line may still use it.
    list = BuildChooserList(false, 'n');
    shown->SetChosen(true);
    EXPECT_NE(shown.get(), list.front().get());
    // The rebuilt list is back at the 22 default rows and has none of the flags read into the old
    // one.
    EXPECT_EQ(ChosenAtoms(list).size(), 22u);
}

TEST(HUDSettings, DefaultsRoundTripAndDamagedValues) {
    THUDSettings s;
    // The title colour is half the value colour in each component, here for the default value
    // colour.
    EXPECT_EQ(s.titleColour, TRGBColor(0xD5CD / 2, 0xAF59 / 2, 0x0BB8 / 2));
    s.SetSecondColour(TRGBColor(0, 0x8000, 0xFFFF));
    // The light shade lies halfway between the colour and white, rounded down: 0 gives 0x7FFF,
    // 0x8000 gives (0x8000 + 0xFFFF) / 2 = 0xBFFF, and 0xFFFF stays.
    EXPECT_EQ(s.secondLight, TRGBColor(0x7FFF, 0xBFFF, 0xFFFF));
    s.SetValueColour(TRGBColor(0x1000, 0x2001, 0xFFFF));
    // Setting the value colour derives the title colour anew. Halving drops the odd bit: 0x2001
    // gives 0x1000.
    EXPECT_EQ(s.titleColour, TRGBColor(0x0800, 0x1000, 0x7FFF));

    s.corner = true;
    s.delay = 30;
    s.controlRequired = false;
    s.shiftRequired = true;
    TValueList prefs(nullptr);
    WriteHUDSettings(prefs, s, LStr255("Tahoma"), 14);
    EXPECT_EQ(prefs.CountPairs(), 16u);   // items 9 and 10 are neither written nor read
    THUDSettings back;
    // Name and size start with values other than the stored "Tahoma" and 14, so an item that
    // wasn't read would show.
    LStr255 name("Verdana");
    int32_t size = 12;
    ReadHUDSettings(prefs, back, name, size);
    EXPECT_TRUE(back.corner);
    EXPECT_EQ(back.delay, 30);
    EXPECT_TRUE(back.shiftRequired);
    EXPECT_FALSE(back.controlRequired);
    EXPECT_EQ(back.titleColour, s.titleColour);
    EXPECT_EQ(back.secondLight, s.secondLight);
    EXPECT_EQ(size, 14);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), "Tahoma");

    // A negative number, one that is too large, one that is -1 when cut to 32 bits, and no number
    // at all. Each leaves the delay at its default of 8 and the font size at the caller's 12.
    for (const char* bad : {"-1", "601", "4294967295", "abc"}) {
        TValueList damaged(nullptr);
        damaged.SetString(kHUDKeysID, 1, LStr255(bad), false);
        damaged.SetString(kHUDKeysID, 3, LStr255(bad), false);
        THUDSettings read;
        int32_t fontSize = 12;
        ReadHUDSettings(damaged, read, name, fontSize);
        EXPECT_EQ(read.delay, 8) << bad;
        EXPECT_EQ(fontSize, 12) << bad;
    }
}

TEST(HUDSettings, ActivationKeys) {
    struct Case {
        bool activation, shiftRequired, controlRequired, shift, control, down;
    };
    // Each required key must be held, and with activation off no key counts: the sixth row holds
    // the required Control and still gives false. The last row needs Shift alone.
    const Case cases[] = {
        {true, false, true, false, true, true},   {true, false, true, false, false, false},
        {true, true, true, false, true, false},   {true, true, true, true, true, true},
        {true, false, false, true, true, false},  // nothing required: never
        {false, false, true, false, true, false}, {true, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        THUDSettings s;
        s.keyActivation = c.activation;
        s.shiftRequired = c.shiftRequired;
        s.controlRequired = c.controlRequired;
        // On a failure the five inputs print as digits in the order of the struct, so the first
        // row shows as 10101.
        EXPECT_EQ(AreActivationKeysDown(s, c.shift, c.control), c.down)
            << c.activation << c.shiftRequired << c.controlRequired << c.shift << c.control;
    }
}

TEST(HUDHover, TheBoxComesAfterTheDelayAndGoesWithTheObject) {
    const THUDSettings s;   // defaults: after 8 ticks, real objects only
    THoverDeadline deadline;
    THoverTick star;
    // A change of object starts the wait: armed at 1000 with a delay of 8, the box is due at 1008.
    // At 1007 it must not appear yet.
    star.changed = true;
    uint32_t now = 1000;
    THoverAction a = DecideHoverBox(s, deadline, now, star);
    EXPECT_FALSE(a.draw);
    star.changed = false;
    EXPECT_FALSE(DecideHoverBox(s, deadline, now + 7, star).draw);
    a = DecideHoverBox(s, deadline, now + 8, star);
    EXPECT_TRUE(a.draw);
    star.boxShown = true;
    a = DecideHoverBox(s, deadline, now + 9, star);   // resting: the box stays as it is
    EXPECT_FALSE(a.draw);
    EXPECT_FALSE(a.erase);

    THoverTick sky = star;   // moved to bare sky
    sky.changed = true;
    sky.realObject = false;
    // The box goes on the very tick the object changes, without waiting for the delay.
    a = DecideHoverBox(s, deadline, now + 10, sky);
    EXPECT_TRUE(a.erase);
    EXPECT_FALSE(a.draw);
    sky.changed = false;
    sky.boxShown = false;
    EXPECT_FALSE(DecideHoverBox(s, deadline, now + 100, sky).draw);   // never over bare sky
    sky.keysDown = true;
    EXPECT_TRUE(DecideHoverBox(s, deadline, now + 101, sky).draw);    // Control: at once

    THoverTick inactive;
    // An inactive display takes down a box that is still shown.
    inactive.active = false;
    inactive.boxShown = true;
    EXPECT_TRUE(DecideHoverBox(s, deadline, now + 102, inactive).erase);
}

TEST(HUDHover, NoBoxWithoutDelayOrKeysAndTheDeadlineSurvivesTheTickWrap) {
    THUDSettings off;
    off.showAfterDelay = false;
    off.keyActivation = false;
    THoverDeadline deadline;
    THoverTick tick;
    tick.changed = true;
    // Fifty ticks are far more than the default delay of 8, so a wait that was armed in spite of
    // the settings would run out within the loop.
    for (uint32_t t = 0; t < 50; ++t) {
        EXPECT_FALSE(DecideHoverBox(off, deadline, t, tick).draw);
        tick.changed = false;
    }

    const THUDSettings s;
    THoverDeadline wrapping;
    // The loop above left this false; without a change the new deadline would not be armed.
    tick.changed = true;
    // The deadline is start + 8, which wraps to 4. A plain "now >= deadline" would already hold at
    // 0xFFFFFFFC and draw at once. At start + 7 the clock reads 3, one tick short.
    const uint32_t start = 0xFFFFFFFCu;
    EXPECT_FALSE(DecideHoverBox(s, wrapping, start, tick).draw);
    tick.changed = false;
    EXPECT_FALSE(DecideHoverBox(s, wrapping, start + 3, tick).draw);   // wrapped to small numbers
    EXPECT_FALSE(DecideHoverBox(s, wrapping, start + 7, tick).draw);
    EXPECT_TRUE(DecideHoverBox(s, wrapping, start + 8, tick).draw);
}

}  // namespace
