// What a drawn body writes into the plug-ins' hook record and its data line.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>
#include <optional>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/lstring.h"
#include "plugins/bridge/plugin_hooks.h"
#include "solarsystem/hooks/body_hook_record.h"
#include "tests/solarsystem/planet_layer_support.h"
#include "toolbox/result_codes.h"
#include "plugins/bridge/plugins_bridge_services.h"
#include "toolbox/hook_list.h"

namespace {

using namespace planet_layer_test;

// Reads by byte offset and not by member name, so a changed field order or padding in the record
// shows up as a failure. The memcpy keeps the read valid for an offset that is not aligned for T.
// The caller must keep offset plus size inside the record.
template <typename T>
T At(const PluginHookRecord& record, size_t offset) {
    T value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&record) + offset, sizeof value);
    return value;
}

// A thousand of these make about 6.3e7 AU, or 6.3e11 units. That is far above the largest 32-bit
// value of 2147483647, so the last case below must end at the limit.
constexpr double kJulianLightYearInAU = 63241.07708426628;

TEST(BodyHookRecord, DistancesBecomeTenThousandthsOfAnAUInsideThe32BitRange) {
    struct Case {
        double au;
        int32_t units;
    } cases[] = {
        {1.5, 15000},
        {0.00009, 0},
        {-0.00009, 0},
        {1000 * kJulianLightYearInAU, std::numeric_limits<int32_t>::max()},
    };
    // The fraction is cut towards zero: 0.00009 AU is 0.9 units and gives 0, and the negative case
    // gives 0 as well, where rounding would give 1 and -1.
    for (const Case& c : cases) EXPECT_EQ(HookDistanceUnits(c.au), c.units) << c.au;
}

TEST(BodyHookRecord, ScreenCoordinatesTruncateAndStayInside16Bits) {
    EXPECT_EQ(HookScreenCoordinate(12.9f), 12);
    // Cutting towards zero gives 0 here and -12 in the next check, where rounding down would give
    // -1 and -13.
    EXPECT_EQ(HookScreenCoordinate(-0.7f), 0);
    EXPECT_EQ(HookScreenCoordinate(-12.9f), -12);
    // The value has to be limited before it is narrowed, because converting a float outside the
    // target's range to an integer is undefined.
    EXPECT_EQ(HookScreenCoordinate(1.0e9f), 32767);
    EXPECT_EQ(HookScreenCoordinate(-1.0e9f), -32768);
}

TEST(BodyHookRecord, MarsFillsItsFieldsAtTheirOffsets) {
    SolarSystemHandlers handlers;
    std::unique_ptr<TSituation> situation = handlers.MakeSituation(2451545.0);
    TDynamicPlanet* mars = situation->GetFamilyChild(kMars);
    ASSERT_NE(mars, nullptr);
    // As a frame does: the body's view first, then what the test pins.
    const TCartesian ofDate = SolarSystemHandlers::DirectionOf(*situation, kMars);
    mars->viewDistance = 1.5;
    mars->cachedMagnitude = -123;

    // InitHookRecord runs before the fill, because the body writes only some of the fields and the
    // rest must already hold their starting values.
    PluginHookRecord record{};
    InitHookRecord(record);
    FillBodyHookRecord(*mars, FPoint{12.9f, -0.7f}, 77, record);

    EXPECT_EQ(At<int32_t>(record, 24), kMars);
    EXPECT_EQ(At<int32_t>(record, 28), 10000);
    EXPECT_EQ(At<int32_t>(record, 36), kMars);
    EXPECT_EQ(At<uint32_t>(record, 40), FourCC("PlId"));
    EXPECT_EQ(At<int32_t>(record, 44), mars->GetStaticBody()->mBodyType);
    EXPECT_EQ(At<int32_t>(record, 48), -123);
    // The pinned 1.5 AU times 10000. Pinning the distance makes an exact check possible without
    // relying on the computed position of Mars.
    EXPECT_EQ(At<int32_t>(record, 60), 15000);
    EXPECT_EQ(At<int16_t>(record, 64), 12);   // vertical first
    EXPECT_EQ(At<int16_t>(record, 66), 0);
    EXPECT_EQ(At<CxObjectId>(record, 84), 77u);
    // What the body does not write keeps InitHookRecord's values.
    EXPECT_EQ(At<int32_t>(record, 32), 0);
    EXPECT_EQ(record.text, nullptr);
    // The direction is a unit vector in the J2000 frame: Mars's own, turned from the
    // frame of date, so it differs a little from it at J2000 itself only by nutation.
    TCartesian direction(record.direction[0], record.direction[1], record.direction[2]);
    EXPECT_NEAR(direction.Length(), 1.0, 1e-9);
    // For unit vectors a cosine within 1e-6 of 1 allows an angle of about 0.0014 radians, some
    // five minutes of arc. That leaves room for nutation but not for a wrong axis or sign.
    EXPECT_NEAR(VectorDot(direction, ofDate), 1.0, 1e-6);
}

TEST(BodyHookRecord, TheDataLineHoldsTenValuesEachFollowedByTheSeparator) {
    SolarSystemHandlers handlers;
    std::unique_ptr<TSituation> situation = handlers.MakeSituation(2451545.0);
    TDynamicPlanet* jupiter = situation->GetFamilyChild(kJupiter);
    ASSERT_NE(jupiter, nullptr);
    LStr255 line;
    MakeBodyHookLine(*jupiter, situation.get(), line);
    // The string is built from pointer and length, so the test does not rely on a terminating
    // zero.
    const std::string text(reinterpret_cast<const char*>(line.TextPtr()), line.Length());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\t');
    size_t tabs = 0;
    for (char c : text) tabs += c == '\t';
    // The tab ends a value and does not merely stand between two, so ten values give ten tabs and
    // the last character is one of them.
    EXPECT_EQ(tabs, 10u);
    EXPECT_EQ(text.substr(0, text.find('\t')), "Jupiter");
    // Distance in AU with eight decimals: Jupiter stood about 4.6 AU from the Earth.
    size_t at = 0;
    // Each round moves to the character after the next tab, so three rounds land on the start of
    // the fourth value.
    for (int i = 0; i < 3; ++i) at = text.find('\t', at) + 1;
    const double distance = std::stod(text.substr(at, text.find('\t', at) - at));
    EXPECT_NEAR(distance, 4.6, 0.1);
    EXPECT_EQ(text.find('\t', at) - text.find('.', at) - 1, 8u);
}

TEST(BodyHookRecord, AVeryLongNameKeepsTheLineInsideTheBuffer) {
    SolarSystemHandlers handlers;
    std::unique_ptr<TSituation> situation = handlers.MakeSituation(2451545.0);
    TDynamicPlanet* mars = situation->GetFamilyChild(kMars);
    ASSERT_NE(mars, nullptr);
    // A name of 250 characters leaves only 5 of the 255 for all the other values, so the line has
    // to be cut.
    mars->GetStaticBody()->SetName(LStr255(std::string(250, 'M').c_str()));
    LStr255 line;
    MakeBodyHookLine(*mars, situation.get(), line);
    EXPECT_EQ(line.Length(), 255);
    // One length byte, 255 characters and one guard byte. The guard's 0xAB must survive the copy.
    unsigned char buffer[257];
    std::memset(buffer, 0xAB, sizeof buffer);
    CopyHookLine(line, buffer);
    EXPECT_EQ(buffer[0], 255);
    EXPECT_EQ(buffer[1], 'M');
    // The text sits one place further on in the buffer because of the length byte, so its last
    // character, index 254, lands at 255.
    EXPECT_EQ(buffer[256 - 1], line.TextPtr()[254]);
    EXPECT_EQ(buffer[256], 0xAB);   // nothing past the host's 256 bytes
}

// What a sink registered with the hooks hears of a drawn body.
std::vector<PluginHookRecord> gHeard;
std::vector<std::string> gLines;
// The hook is a plain function without a context argument, so what it hears goes into globals.
// Record and text are copied during the call, so the checks do not depend on the caller's memory.
// The text's first byte is its length.
void Record(PluginHookRecord* record) {
    gHeard.push_back(*record);
    if (record->text != nullptr) gLines.emplace_back(reinterpret_cast<const char*>(record->text + 1), record->text[0]);
}
uint8_t WantText(PluginFrameRecord* frame) {
    frame->textRequested = 1;
    return 1;
}

TEST(BodyHookRecord, ABodyInTheViewReachesTheSinkWithItsLineAndOneOutsideDoesNot) {
    SolarSystemHandlers handlers;
    std::unique_ptr<TSituation> situation = handlers.MakeSituation(2451545.0);
    TDynamicPlanet* saturn = situation->GetFamilyChild(kSaturn);
    ASSERT_NE(saturn, nullptr);
    TPluginHookTables tables;
    tables.CollectHooks(1, [](int32_t, PluginHookRegistration& record) {
        record.hook = Record;
        record.predicate = WantText;
    });
    // The tables are declared before this guard and so outlive the time they are installed.
    std::optional<TScopedField<TPluginsBridgeServices, TPluginHookTables*>> installed;
    installed.emplace(PluginsBridgeServices, InstallPluginsBridgeServices, &TPluginsBridgeServices::hookTables,
                      &tables);
    tables.SelectActiveHooks(0, false);
    // The globals keep their contents between tests and repeated runs, so they are emptied before
    // anything is offered.
    gHeard.clear();
    gLines.clear();
    struct Case {
        // The view is 640 wide and 480 high, with zero inside and the far edge outside: h = 0.0
        // and v = 479.9 are heard, h = 640.0 is not.
        float v, h;
        bool heard;
    } cases[] = {{100.5f, 200.5f, true}, {-1.0f, 200.0f, false}, {100.0f, 640.0f, false}, {479.9f, 0.0f, true}};
    for (const Case& c : cases) {
        saturn->screenV = c.v;
        saturn->screenH = c.h;
        // The list grows over the cases, so each one is judged by the increase and not by the
        // total.
        const size_t before = gHeard.size();
        OfferBodyToHooks(*saturn, situation.get(), 5, 640, 480);
        EXPECT_EQ(gHeard.size() - before, c.heard ? 1u : 0u) << c.v << ", " << c.h;
    }
    installed.reset();
    ASSERT_EQ(gHeard.size(), 2u);
    // The coordinates arrive cut to whole numbers: 100.5 becomes 100 and 200.5 becomes 200.
    EXPECT_EQ(gHeard[0].h, 100);   // vertical first
    EXPECT_EQ(gHeard[0].v, 200);
    EXPECT_EQ(gHeard[0].scene, 5u);
    ASSERT_EQ(gLines.size(), 2u);
    EXPECT_EQ(gLines[0].substr(0, 7), "Saturn\t");
}

}  // namespace
