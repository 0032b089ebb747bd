// Finder indicators as objects: their two stored forms through the class registry, copies
// across kinds, sizes, the read checks and the placements.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <functional>
#include <memory>
#include <string>

#include "foundation/io/memory_streams.h"
#include "foundation/time/localizer.h"
#include "foundation/values/value_list.h"
#include "layers/finder/finder_geometry.h"
#include "layers/finder/indicator.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include "foundation/core/lstring_test_support.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

using caelix_test::Text;

// Checks that indicators survive both stored forms, the keyed value list and the binary stream,
// and that they point where they were drawn. OneOfEach supplies an indicator of each kind and
// ExpectSame compares two of them, using this struct for the fields they share. Reading goes
// through the class registry, so the classes have to be registered first. The placement tests
// replace the program-wide view lookup with one that returns their own projector, and restore it
// afterwards.
struct Fields {
    std::string name;
    TRGBColor colour;
    bool shown, centred;
    int16_t dv, dh;
    TCartesian position;
    int32_t frame;
    double size;
};

// The values fill the struct by position, so their order must follow its declaration; the vertical
// offset comes before the horizontal one.
Fields Of(const TIndicator& i) {
    return {Text(i.GetIndicatorName()), i.GetColour(), i.IsShown(), i.IsCentred(), i.GetVerticalOffset(),
            i.GetHorizontalOffset(), i.GetFixedPosition(), i.GetFrame(), i.GetSize()};
}

// Compares class and shared fields first, then what only a rectangle has. The circle's diameter is
// covered by GetSize.
void ExpectSame(const TIndicator& a, const TIndicator& b) {
    const Fields x = Of(a), y = Of(b);
    EXPECT_EQ(a.GetClassId(), b.GetClassId());
    EXPECT_EQ(x.name, y.name);
    EXPECT_EQ(x.colour, y.colour);
    EXPECT_EQ(x.shown, y.shown);
    EXPECT_EQ(x.centred, y.centred);
    EXPECT_EQ(x.dv, y.dv);
    EXPECT_EQ(x.dh, y.dh);
    EXPECT_NEAR(x.position.x, y.position.x, 1e-15);
    EXPECT_NEAR(x.position.y, y.position.y, 1e-15);
    EXPECT_NEAR(x.position.z, y.position.z, 1e-15);
    EXPECT_EQ(x.frame, y.frame);
    // The tolerance is about one step of a double at these sizes: 3.1 degrees is 0.054 radians,
    // where neighbouring doubles lie 7e-18 apart. A text form with too few digits would fail.
    EXPECT_NEAR(x.size, y.size, 1e-17);
    auto* ra = dynamic_cast<const TRectangleIndicator*>(&a);
    auto* rb = dynamic_cast<const TRectangleIndicator*>(&b);
    // Both must be rectangles or neither, which makes rb valid wherever ra is.
    ASSERT_EQ(ra == nullptr, rb == nullptr);
    if (ra != nullptr) {
        EXPECT_NEAR(ra->GetHeight(), rb->GetHeight(), 1e-17);
        EXPECT_EQ(ra->IsAligned(), rb->IsAligned());
        EXPECT_NEAR(ra->GetRoll(), rb->GetRoll(), 1e-17);
    }
}

// One of each kind, every field away from its default.
std::vector<std::unique_ptr<TIndicator>> OneOfEach() {
    std::vector<std::unique_ptr<TIndicator>> all;
    all.push_back(std::make_unique<TTelradIndicator>());
    all.push_back(std::make_unique<TRigelQuickfinderIndicator>());
    // The long fraction needs nearly all digits of a double, so a shortened number in the file
    // would show.
    all.push_back(std::make_unique<TCircleIndicator>(0.7312345678901234 * kDegree));
    auto rectangle = std::make_unique<TRectangleIndicator>(3.1 * kDegree, 1.7 * kDegree);
    rectangle->SetAlignment(true, 0.4123456789012345);
    all.push_back(std::move(rectangle));
    int k = 0;
    for (auto& i : all) {
        // k runs from 1 to 4 and makes the four differ. The circle, k = 3, gets red 3000, is
        // hidden and centred, has offsets -21 and 303 and uses the equatorial frame. Horizontal
        // offsets above 255 need more than one byte.
        ++k;
        i->SetIndicatorName(LStr255(("Finder " + std::to_string(k)).c_str()));
        i->SetColour(TRGBColor(uint16_t(1000 * k), 2, 0xFFFF));
        i->SetShown(k % 2 == 0);
        i->SetCentred(k % 2 == 1);
        i->SetOffsets(int16_t(-7 * k), int16_t(300 + k));
        i->SetFixedPosition(TCartesian(0.1 * k, -0.3, 0.9), k % 2 == 0 ? kHorizonFrame : kEquatorialFrame);
    }
    return all;
}

class IndicatorForms : public testing::Test {
protected:
    // Both reading paths create objects by class id, so they can build an indicator only after
    // this call.
    void SetUp() override { RegisterIndicatorClasses(); }
};

TEST_F(IndicatorForms, EveryKindComesBackFromItsValueListEntry) {
    TValueList list(nullptr);
    auto all = OneOfEach();
    // Entries count from 1, and the number becomes part of each key: the circle, third in the
    // vector, writes Finder3_Diameter.
    for (size_t n = 0; n < all.size(); ++n) all[n]->WriteToValueList(list, int32_t(n + 1));
    for (size_t n = 0; n < all.size(); ++n) {
        std::unique_ptr<TSelection> back = ReadRegisteredObjectFromValueList(list, int32_t(n + 1));
        // The registry returns the general selection type; a null cast means that the wrong class
        // was created, or none.
        auto* indicator = dynamic_cast<TIndicator*>(back.get());
        ASSERT_NE(indicator, nullptr) << n;
        ExpectSame(*all[n], *indicator);
    }
    // Sizes keep 18 digits after the point.
    LStr255 text;
    ASSERT_TRUE(list.GetString(LStr255("Finder3_Diameter"), text));
    const std::string diameter = Text(text);
    // Counts the characters after the point: "0.012" has 5 characters with the point at 1, which
    // gives 3.
    EXPECT_EQ(diameter.size() - diameter.find('.') - 1, 18u) << diameter;
}

TEST_F(IndicatorForms, EveryKindComesBackFromItsStream) {
    for (const auto& indicator : OneOfEach()) {
        TFastHandleStream stream(1024);
        indicator->WriteToStream(stream);
        stream.Seek(0, kStreamFromStart);
        // The class id stands first in the stream and is read by the caller; the factory receives
        // the id and a stream placed just behind it.
        const uint32_t classId = stream.ReadULong();
        EXPECT_EQ(classId, indicator->GetClassId());
        std::unique_ptr<TSelection> back = CreateSelectionFromStream(classId, stream);
        auto* read = dynamic_cast<TIndicator*>(back.get());
        ASSERT_NE(read, nullptr);
        ExpectSame(*indicator, *read);
        EXPECT_EQ(stream.Tell(), stream.Size());   // nothing left over or missing
    }
}

// Writes good entries, overwrites single values with unusable ones and reads them back. A refused
// value gives the class default, not the value written earlier: the circle comes back with 5
// degrees, not 2.
TEST_F(IndicatorForms, ReadValuesThatCannotBeUsedKeepTheirDefaults) {
    TValueList list(nullptr);
    TCircleIndicator written(2 * kDegree);
    written.WriteToValueList(list, 1);
    TRectangleIndicator rectangle(2 * kDegree, 1 * kDegree);
    rectangle.WriteToValueList(list, 2);
    const auto set = [&](const char* key, const char* value) { list.SetString(LStr255(key), LStr255(value), false); };
    set("Finder1_Frame", "7");
    set("Finder1_Diameter", "-3");
    set("Finder1_OffsetH", "40000");
    set("Finder1_OffsetV", "-99999");
    set("Finder2_Frame", "1");
    set("Finder2_Width", "nan");
    set("Finder2_Height", "0");
    set("Finder2_Roll", "inf");
    auto circle = ReadRegisteredObjectFromValueList(list, 1);
    auto* c = dynamic_cast<TCircleIndicator*>(circle.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetFrame(), kEquatorialFrame);
    EXPECT_NEAR(c->GetSize(), 5 * kDegree, 1e-15);
    EXPECT_EQ(c->GetHorizontalOffset(), 32767);   // clamped, not wrapped
    EXPECT_EQ(c->GetVerticalOffset(), -32768);
    auto read = ReadRegisteredObjectFromValueList(list, 2);
    auto* r = dynamic_cast<TRectangleIndicator*>(read.get());
    ASSERT_NE(r, nullptr);
    // A good value beside refused ones is still taken: frame 1 arrives although width, height and
    // roll fall back to 5 degrees, 2 degrees and 0.
    EXPECT_EQ(r->GetFrame(), kHorizonFrame);
    EXPECT_NEAR(r->GetWidth(), 5 * kDegree, 1e-15);
    EXPECT_NEAR(r->GetHeight(), 2 * kDegree, 1e-15);
    EXPECT_EQ(r->GetRoll(), 0.0);

    // The binary form is checked the same way.
    TCircleIndicator bad(1 * kDegree);
    // The frame is set away from the default, so finding the equatorial frame at the end proves
    // that the check replaced it.
    bad.SetFixedPosition(TCartesian(0, 0, 1), kHorizonFrame);
    TFastHandleStream stream(256);
    bad.WriteToStream(stream);
    stream.Seek(0, kStreamFromStart);
    std::vector<unsigned char> bytes(size_t(stream.Size()));
    stream.ReadOrThrow(bytes.data(), int32_t(bytes.size()));
    // Offsets are counted from the end, since the name in front varies in length. The diameter
    // takes the last 8 bytes, and the 4-byte frame ends 6 bytes before it, so for a length L they
    // start at L - 8 and L - 18. A field added to the stored form would move both.
    const size_t diameterAt = bytes.size() - 8, frameAt = diameterAt - 6 - 4;
    // The number is stored with its high byte first, so the fourth byte holds the small value.
    bytes[frameAt + 3] = 2;                                   // frame 2
    // Eight bytes of 0xFF make a NaN in either byte order.
    for (size_t i = 0; i < 8; ++i) bytes[diameterAt + i] = 0xFF;   // a NaN diameter
    LDataStream in(bytes.data(), int32_t(bytes.size()));
    // Steps over the class id, as the factory expects; the id itself is known and passed directly.
    in.ReadULong();
    auto fromStream = CreateSelectionFromStream(kCircleIndicatorClassId, in);
    auto* s = dynamic_cast<TIndicator*>(fromStream.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetFrame(), kEquatorialFrame);
    EXPECT_NEAR(s->GetSize(), 5 * kDegree, 1e-15);
}

TEST_F(IndicatorForms, NewIndicatorIsShownCentredAndPlacedForTheFile) {
    TTelradIndicator telrad;
    EXPECT_TRUE(telrad.IsShown());
    EXPECT_TRUE(telrad.IsCentred());
    EXPECT_EQ(telrad.GetVerticalOffset(), 0);
    EXPECT_EQ(telrad.GetFrame(), kEquatorialFrame);
    // A new indicator's fixed position is the north pole of the equatorial frame, so it has a
    // usable direction before anyone places it.
    EXPECT_EQ(telrad.GetFixedPosition().z, 1.0);
    EXPECT_EQ(telrad.GetLayerKind(), kFinderLayerKind);
    // An indicator does not count as the same object even as itself, and it leaves a click
    // unhandled.
    EXPECT_FALSE(telrad.IsSameObject(telrad));
    EXPECT_FALSE(telrad.HandleClick(nullptr, 0));
}

// Each kind is asked for half a degree. The Telrad goes on reporting 4 degrees and the Rigel
// finder 2, the diameters of their outer rings, and the rectangle reports its unchanged width.
TEST(IndicatorSizes, OnlyTheCircleTakesANewSize) {
    TTelradIndicator telrad;
    TRigelQuickfinderIndicator rigel;
    TCircleIndicator circle(1 * kDegree);
    TRectangleIndicator rectangle(3 * kDegree, 2 * kDegree);
    struct Case {
        TIndicator* indicator;
        double after;
    };
    for (const Case c : {Case{&telrad, 4 * kDegree}, Case{&rigel, 2 * kDegree}, Case{&circle, 0.5 * kDegree},
                         Case{&rectangle, 3 * kDegree}}) {
        c.indicator->SetSize(0.5 * kDegree);
        EXPECT_NEAR(c.indicator->GetSize(), c.after, 1e-15);
    }
    // A negative size and a NaN are ignored and leave the former 0.5 degrees.
    circle.SetSize(-1.0);
    circle.SetSize(std::nan(""));
    EXPECT_NEAR(circle.GetSize(), 0.5 * kDegree, 1e-15);
}

// Copying from a circle to a rectangle moves name, colour, visibility, placement and offsets but
// leaves width and alignment alone. Between two rectangles height and roll are copied as well.
TEST(IndicatorCopies, CommonFieldsCrossKindsAndOwnFieldsOnlyWithinOne) {
    TCircleIndicator circle(1.5 * kDegree);
    circle.SetIndicatorName(LStr255("Wide"));
    circle.SetColour(TRGBColor(1, 2, 3));
    circle.SetShown(false);
    circle.SetCentred(false);
    circle.SetOffsets(4, 5);
    circle.SetFixedPosition(TCartesian(1, 0, 0), kHorizonFrame);
    TRectangleIndicator rectangle(3 * kDegree, 2 * kDegree);
    rectangle.SetAlignment(true, 0.5);
    rectangle.CopySettings(circle);
    EXPECT_EQ(Text(rectangle.GetIndicatorName()), "Wide");
    EXPECT_EQ(rectangle.GetColour(), TRGBColor(1, 2, 3));
    EXPECT_FALSE(rectangle.IsShown());
    EXPECT_FALSE(rectangle.IsCentred());
    EXPECT_EQ(rectangle.GetHorizontalOffset(), 5);
    EXPECT_EQ(rectangle.GetFrame(), kHorizonFrame);
    EXPECT_NEAR(rectangle.GetWidth(), 3 * kDegree, 1e-15);   // its own fields stay
    EXPECT_TRUE(rectangle.IsAligned());
    TRectangleIndicator other(1 * kDegree, 1 * kDegree);
    other.CopySettings(rectangle);
    EXPECT_NEAR(other.GetHeight(), 2 * kDegree, 1e-15);
    EXPECT_EQ(other.GetRoll(), 0.5);
    // Clone returns the general selection type, so the copy is cast back before all fields are
    // compared.
    auto clone = circle.Clone();
    ExpectSame(circle, *dynamic_cast<TIndicator*>(clone.get()));
}

// A real situation and projector stand in for the window that shows them.
class IndicatorPlacement : public testing::Test {
protected:
    void SetUp() override {
        mSituation = std::make_unique<TSituation>();
        mSituation->GetLocalizer()->SetMode(cmd_OrientLocal);
        // The view is 400 high and 600 wide, so its centre is at v = 200, h = 300; the rectangle
        // returned by the lookup below has to match.
        mProjector = MakeProjector(kProjectionFlat, VPoint{400, 600}, 0.3, 1.2, 2000.0, mSituation->GetLocalizer());
        // The lookup lambda captures nothing and reaches the running fixture through this static
        // pointer, which therefore has to be set before a lookup takes place.
        gCurrent = this;
        // Saved before it is replaced, so that TearDown can put the former lookup back.
        mSaved = GetIndicatorViewLookup();
        SetIndicatorViewLookup([](TSituation*, TProjector*& projector, FRect& view) {
            projector = gCurrent->mProjector.get();
            view = FRect(0, 0, 400, 600);
            return true;
        });
    }
    // The replacement lookup uses this fixture's projector and must not stay installed after the
    // fixture is gone.
    void TearDown() override { SetIndicatorViewLookup(mSaved); }

    static inline IndicatorPlacement* gCurrent = nullptr;
    IndicatorViewLookup mSaved = nullptr;
    std::unique_ptr<TSituation> mSituation;
    std::unique_ptr<TProjector> mProjector;
};

// The offsets are pixels, vertical first: 10 and -20 move the point from (200, 300) to (210, 280).
// GetDirection turns that point into an equatorial direction, and projecting it must lead back to
// the same pixel.
TEST_F(IndicatorPlacement, CentredIndicatorFollowsTheOffsetViewCentre) {
    TCircleIndicator circle(1 * kDegree);
    circle.SetOffsets(10, -20);
    TCartesian direction;
    circle.GetDirection(mSituation.get(), direction, 0.0);
    FPoint at;
    ASSERT_TRUE(mProjector->ProjectFromFrame(kEquatorialFrame, direction, at));
    EXPECT_NEAR(at.v, 200 + 10, 1e-3);
    EXPECT_NEAR(at.h, 300 - 20, 1e-3);
}

TEST_F(IndicatorPlacement, LeavingTheCentreFixesThePointWhereItWasDrawn) {
    // 3 fixes the indicator in the horizon frame and 2 in the equatorial one. The projector is
    // shared by both rounds and the first one turns it, so each round asks anew where its
    // indicator is drawn.
    for (int32_t placement : {3, 2}) {
        TTelradIndicator telrad;
        telrad.SetOffsets(-30, 45);
        TCartesian drawn;
        // Still centred, so this is the direction under the pixel (170, 345), the view centre
        // moved by the offsets.
        telrad.GetDirection(mSituation.get(), drawn, 0.0);
        telrad.ChoosePlacement(placement, mSituation.get());
        EXPECT_FALSE(telrad.IsCentred());
        EXPECT_EQ(telrad.GetFrame(), placement == 3 ? kHorizonFrame : kEquatorialFrame);
        TCartesian fixed;
        telrad.GetDirection(mSituation.get(), fixed, 0.0);
        // GetDirection answers in the equatorial frame whichever frame the place is stored in, so
        // the two vectors can be compared directly. A dot product above 1 - 1e-12 means that unit
        // vectors lie within about 1.4e-6 radians.
        EXPECT_TRUE(fixed.IsApproxEqual(drawn) || TCartesian::Dot(fixed, drawn) > 1 - 1e-12) << placement;
        // Moving the view leaves it where it is.
        mProjector->SetGazeDirection(kEquatorialFrame, TCartesian(0, 1, 0), true);
        TCartesian after;
        telrad.GetDirection(mSituation.get(), after, 0.0);
        EXPECT_GT(TCartesian::Dot(after, drawn), 1 - 1e-12);
        // A change between the fixed frames converts the vector: the indicator stays put.
        telrad.ChoosePlacement(placement == 3 ? 2 : 3, mSituation.get());
        telrad.GetDirection(mSituation.get(), after, 0.0);
        EXPECT_GT(TCartesian::Dot(after, drawn), 1 - 1e-12);
        // 1 returns to the centre, and an unknown number such as 9 changes nothing.
        telrad.ChoosePlacement(1, mSituation.get());
        EXPECT_TRUE(telrad.IsCentred());
        telrad.ChoosePlacement(9, mSituation.get());
        EXPECT_TRUE(telrad.IsCentred());
    }
}

// With no lookup installed there is no view centre to report, so the caller's vector is left as it
// was. A caller must therefore give it a meaningful value beforehand.
TEST(IndicatorDirection, CentredIndicatorWithoutAWindowLeavesTheDirection) {
    const IndicatorViewLookup saved = GetIndicatorViewLookup();
    SetIndicatorViewLookup(nullptr);
    TTelradIndicator telrad;
    TCartesian direction(0.25, 0.5, 0.75);
    telrad.GetDirection(nullptr, direction, 0.0);
    EXPECT_EQ(direction.y, 0.5);
    SetIndicatorViewLookup(saved);
}

}  // namespace
