/*
 * Checks that information lines notice when the selection or place they were built on has been
 * destroyed. Each test reads its lines while the object lives, destroys it, and reads them again.
 * A selection line then gives an empty text, while a location line leaves the caller's text
 * untouched.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "location/location_atom.h"
#include "location/planet_location.h"
#include "scene/selection/selection_atoms.h"
#include "tests/scene/scene_test_support.h"

using namespace scene_test;

namespace {

LStr255 Str(const char* text) {
    LStr255 s;
    s.AssignRaw(text, uint8_t(std::strlen(text)));
    return s;
}


// An object that formats its lines, and the event lines when it knows its events.
class Described : public TestSelection {
public:
    using TestSelection::TestSelection;
    // Only two ids get a text here and neither uses the scene, which is why the tests can pass
    // null for it.
    void FormatInfoField(int32_t id, TClockScene* scene, LString& text) const override {
        if (id == 1) text.Assign(Str("value"));
        else if (id == kInfoTransit) text.Assign(Str("transit"));
        else TestSelection::FormatInfoField(id, scene, text);
    }
};

TEST(SelectionAtoms, ALineOfAnObjectThatHasGoneIsEmpty) {
    auto object = std::make_unique<Described>(1, "Vega");
    TSelectionAtom line(1, 0, Str("Line"), object.get());
    TSelectionAtom transit(kInfoTransit, 0, Str("Transit"), object.get());
    TDescriptionAtom description(kInfoDescription, 0, object.get(), Str(""));
    LStr255 text;
    line.GetValueText(text, nullptr);
    EXPECT_EQ(ToStdString(text), "value");
    transit.GetValueText(text, nullptr);
    EXPECT_EQ(ToStdString(text), "transit");
    EXPECT_TRUE(line.IsDynamic());
    EXPECT_EQ(description.GetSource(), object.get());
    // The lines outlive the object from here on, so they must have dropped their pointer to it.
    object.reset();
    line.GetValueText(text, nullptr);
    // The buffer still held "transit" before this call, so a zero length proves that the line
    // cleared it.
    EXPECT_EQ(text.Length(), 0);
    EXPECT_EQ(description.GetSource(), nullptr);
}

TEST(SelectionAtoms, ALocationLineOfAPlaceThatHasGoneIsEmpty) {
    ProgramHandlerList program;
    program.Add(9000, 9000, "Stars");
    TSituation situation;
    auto place = std::make_unique<TPlanetLocation>(3);
    place->SetName(Str("Home"));
    situation.SetLocation(std::move(place));
    TLocationAtom atom(7000, 0, Str("Place"), situation.GetLocation());
    LStr255 text;
    atom.GetValueText(text, nullptr);
    EXPECT_EQ(ToStdString(text), "Home");
    situation.SetLocation(std::make_unique<TPlanetLocation>(4));   // the old place is freed
    // A fresh text replaces "Home", since a line still reading the old place would give "Home" as
    // well and the check could not tell the difference.
    text = Str("kept");
    atom.GetValueText(text, nullptr);   // under the sanitizers a freed place would be reported
    EXPECT_EQ(ToStdString(text), "kept");
    EXPECT_EQ(atom.GetLocation(), nullptr);
    EXPECT_TRUE(atom.IsDynamic());
}

}  // namespace
