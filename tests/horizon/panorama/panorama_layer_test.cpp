// The panorama layer: its opacity from the sky's brightness and the zoom, when it hides,
// its options in the stream versions documents carry, and which layer descriptions make a
// handler.
#include "horizon/panorama/panorama_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "scene/layers/handler_list.h"
#include "tests/scene/scene_test_support.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;
// A 60 degree field lies well above the 20 degrees where the zoom fade sets in, so cases using it
// show the effect of the sky or the distance alone.
constexpr double kWide = 60.0 * kDegree;
// The layer functions take distances in astronomical units, while the table below gives them in
// light years.
constexpr double kJulianLightYearInAU = 63241.077;

TEST(PanoramaLayer, OpacityFollowsTheSkyAndTheZoom) {
    // The function returns an offset from full opacity, not the opacity itself: adding 1 to it
    // gives 0.5 here.
    EXPECT_NEAR(1.0 + PanoramaOpacityOffset(350, 0.0, false, kWide, 0.2, 1.0), 0.5, 1e-12);
    EXPECT_NEAR(PanoramaOpacityOffset(32767, 0.0, false, kWide, 0.2, 1.0), 0.0, 1e-12);
    // At magnitude 100 the sky takes the whole opacity, an offset of -1, and the brightness offset
    // of 0.25 is added to that: -1 + 0.25 = -0.75.
    EXPECT_NEAR(PanoramaOpacityOffset(100, 0.25, false, kWide, 0.2, 1.0), -0.75, 1e-12);
    // Half way from 20 degrees to the fade angle the fade takes 0.9 * 0.5^2 of the opacity.
    EXPECT_NEAR(PanoramaOpacityOffset(32767, 0.0, true, 10.1 * kDegree, 0.2, 1.0), -0.225, 1e-9);
    // Above 20 degrees the fade takes nothing even when it is switched on.
    EXPECT_NEAR(PanoramaOpacityOffset(32767, 0.0, true, 25.0 * kDegree, 0.2, 1.0), 0.0, 1e-12);
    // A fade angle of 20 degrees (from a document) would divide by zero.
    EXPECT_TRUE(std::isfinite(PanoramaOpacityOffset(32767, 0.0, true, 19.0 * kDegree, 20.0, 1.0)));
}

TEST(PanoramaLayer, HiddenInABrightSkyFarAwayAndZoomedIn) {
    struct Case {
        int32_t magnitude;
        double lightYears;
        bool fade;
        double field;
        bool shown;
    };
    // The pairs bracket each limit: magnitude 100 hides and 101 shows, 250 light years hides and
    // 150 shows. A field of 0.1 degrees, under the fade angle of 0.2, hides the layer when the
    // fade is on and leaves it shown when it is off.
    const Case cases[] = {
        {350, 0.0, false, kWide, true},   {100, 0.0, false, kWide, false},     {101, 0.0, false, kWide, true},
        {350, 250.0, false, kWide, false}, {350, 150.0, false, kWide, true},   {350, 0.0, true, 0.1 * kDegree, false},
        {350, 0.0, true, 0.3 * kDegree, true}, {350, 0.0, false, 0.1 * kDegree, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.magnitude);
        // The fade angle, in degrees, comes before the field, in radians; PanoramaOpacityOffset
        // takes the two the other way round.
        EXPECT_EQ(IsPanoramaLayerShown(true, c.magnitude, c.lightYears * kJulianLightYearInAU, c.fade, 0.2, c.field), c.shown);
    }
    // The remaining arguments are those of the first case, which shows, so the leading false alone
    // hides the layer.
    EXPECT_FALSE(IsPanoramaLayerShown(false, 350, 0.0, false, 0.2, kWide));
}

// The base option fields as the version writes them, then the older form's fields.
void WriteBase(LStream& stream, int32_t version) {
    TPanoramaOptions base(2000, LStr255("Milky Way"));
    // The qualified call bypasses the override in TPanoramaOptions, so the panorama's own fields
    // stay out of the stream and the test can lay them down by hand for each version.
    base.TOptions::WriteToStream(stream, version);
}

TEST(PanoramaLayer, OptionsReadEachStreamVersion) {
    struct Case {
        int32_t version;
        bool fade;
        double angle;
        const char* name;
        double offset;
    };
    // Expected values equal to the defaults (true, 0.2, empty, 0.0) mark fields that the version
    // does not carry; the others differ from the defaults, so a field left unread shows up.
    for (const Case& c : {Case{2, true, 0.2, "", 0.0}, Case{20, false, 0.2, "", 0.0}, Case{30, false, 3.5, "", 0.0},
                          Case{32, false, 3.5, "Dust", -0.25}}) {
        SCOPED_TRACE(c.version);
        TFastHandleStream stream(1000);
        WriteBase(stream, c.version);
        // The older form's fields have no member to land in, but must be consumed in exactly this
        // order. Version 2 has just the three closing shorts, while version 20 has them all.
        if (c.version <= 20) {
            if (c.version >= 3) {
                stream.WritePascalString(LStr255("old").PStringPtr());
                stream.WriteLong(7);
                stream.WriteShort(8);
            }
            if (c.version >= 6)
                for (int i = 0; i < 3; ++i) stream.WriteShort(1);
            if (c.version >= 8) stream.WriteBoolean(true);
            for (int i = 0; i < 3; ++i) stream.WriteShort(int16_t(0xFFFF));
        }
        // Version 2 ends before this flag, so its fade stays at the default of true.
        if (c.version >= 3) stream.WriteBoolean(false);
        if (c.version >= 30) stream.WriteDouble(3.5);
        if (c.version >= 32) {
            stream.WritePascalString(LStr255("Dust").PStringPtr());
            stream.WriteDouble(-0.25);
        }
        stream.WriteLong(0x5A5A5A5A);   // what follows must still be in place
        stream.Seek(4, kStreamFromStart);   // past the class id, which the registry reads
        TPanoramaOptions read;
        read.ReadFromStream(stream, c.version);
        EXPECT_EQ(read.fadeOnZoom, c.fade);
        EXPECT_EQ(read.fadeAngle, c.angle);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(read.panoramaName.TextPtr()), read.panoramaName.Length()), c.name);
        EXPECT_EQ(read.brightnessOffset, c.offset);
        EXPECT_EQ(read.GetKindId(), 2000);
        // A reader that takes one byte too many or too few for a version fails here, even if the
        // fields above came out right.
        EXPECT_EQ(stream.ReadLong(), 0x5A5A5A5A);
    }
}

TEST(PanoramaLayer, FadeAngleFromADocumentStaysUsable) {
    TFastHandleStream stream(1000);
    TPanoramaOptions written(2000, LStr255("Milky Way"));
    // 20 degrees is where the fade begins, so a fade angle equal to it leaves a range of zero
    // width to divide by. Reading must bring it strictly between 0 and 20.
    written.fadeAngle = 20.0;
    written.WriteToStream(stream, 32);
    stream.Seek(4, kStreamFromStart);
    TPanoramaOptions read;
    read.ReadFromStream(stream, 32);
    EXPECT_GT(read.fadeAngle, 0.0);
    EXPECT_LT(read.fadeAngle, 20.0);
}

TEST(PanoramaLayer, DescriptionsMakeHandlersOfFreeKindsOnly) {
    scene_test::RecordingReporter reporter;
    scene_test::ProgramHandlerList program;
    program.Add(3000, 3000, "Taken");
    // A null kind or folder leaves that key out of the description altogether, which is not the
    // same as an empty value.
    auto describe = [](const char* type, const char* kind, const char* folder) {
        auto d = std::make_unique<TValueList>(nullptr);
        d->SetString(LStr255("ListType"), LStr255(type), false);
        if (kind != nullptr) d->SetString(LStr255("Kind"), LStr255(kind), false);
        d->SetString(LStr255("Name"), LStr255("  Milky Way\t"), false);
        if (folder != nullptr) d->SetString(LStr255("PanoramaFolder"), LStr255(folder), false);
        return d;
    };
    // A description of another list type is passed over without an alert, since it may belong to
    // another kind of layer.
    EXPECT_EQ(MakePanoramaHandler(*describe("Image List", "2000", nullptr), program.list), nullptr);
    EXPECT_TRUE(reporter.alerts.empty());
    EXPECT_EQ(MakePanoramaHandler(*describe("Panorama Layer", nullptr, nullptr), program.list), nullptr);
    // Kind 3000 is already held by the handler added above, so this one is refused with the second
    // alert, which quotes the name without its surrounding blanks.
    EXPECT_EQ(MakePanoramaHandler(*describe("Panorama Layer", "3000", nullptr), program.list), nullptr);
    ASSERT_EQ(reporter.alerts.size(), 2u);
    EXPECT_NE(reporter.alerts[1].find("\"Milky Way\""), std::string::npos);
    // The description is destroyed at the end of this statement, so the name and kind checked
    // below must already be held by the handler.
    std::unique_ptr<TLayerHandler> handler = MakePanoramaHandler(*describe("Panorama Layer", "2000", "../x"), program.list);
    ASSERT_NE(handler, nullptr);
    auto* panorama = dynamic_cast<TPanoramaLH*>(handler.get());
    EXPECT_EQ(panorama->GetPanoramaList(), nullptr);   // a folder outside the program's is never read
    TOptions* current = nullptr;
    TOptions* scratch = nullptr;
    panorama->GetOptions(current, scratch);
    EXPECT_EQ(current->GetKindId(), 2000);
    LStr255 name;
    panorama->GetTrimmedName(name);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), "Milky Way");
}

}  // namespace
