// A situation of the program's kind, with its bodies, its Earth location and the solar-system
// layer's option sets, written and read back in the binary form of undo snapshots and
// documents and as value-list text.
#include <gtest/gtest.h>

#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "solarsystem/options/comet_options.h"
#include "solarsystem/options/planet_options.h"
#include "tests/solarsystem/planet_layer_support.h"

namespace {

using namespace planet_layer_test;

TEST(PlanetSituationIO, StreamRoundTripKeepsOptionsAndSwitches) {
    SolarSystemHandlers handlers;
    auto situation = handlers.MakeSituation(2460334.5);
    TPlanetLayer* layer = SolarSystemHandlers::LayerOf(*situation);
    layer->GetPlanetOptionSet()->SetLabelsShown(true);
    layer->GetCometOptions()->SetEnabled(false);
    TDynamicPlanet* mars = situation->GetFamilyChild(kMars);
    mars->SetShowLabel(true, false, kAllBodyGroups);
    mars->SetShowPath(true, false, kAllBodyGroups);
    TFastHandleStream stream(2000);
    situation->WriteToStream(stream, 33);
    layer->GetPlanetOptionSet()->SetLabelsShown(false);
    layer->GetCometOptions()->SetEnabled(true);
    mars->SetShowLabel(false, false, kAllBodyGroups);
    mars->SetShowPath(false, false, kAllBodyGroups);
    stream.Seek(0, kStreamFromStart);
    ASSERT_NO_THROW(situation->ReadFromStream(stream, 33));
    EXPECT_TRUE(layer->GetPlanetOptionSet()->AreLabelsShown());
    EXPECT_FALSE(layer->GetCometOptions()->IsEnabled());
    EXPECT_TRUE(mars->labelShown);
    EXPECT_NE(mars->GetPath(), nullptr);
    // Nothing is left unread: the Earth location and the body list both end where they were written.
    EXPECT_EQ(stream.Tell(), stream.Size());
}

TEST(PlanetSituationIO, ValueListRoundTripKeepsTheLayersOptionSets) {
    SolarSystemHandlers handlers;
    auto situation = handlers.MakeSituation(2460334.5);
    TPlanetLayer* layer = SolarSystemHandlers::LayerOf(*situation);
    layer->GetPlanetOptionSet()->SetLabelsShown(true);
    layer->GetPlanetOptionSet()->trailLabelStep = 7;
    layer->GetCometOptions()->SetEnabled(false);
    TValueList list(nullptr);
    situation->WriteToValueList(list);
    auto other = handlers.MakeSituation(2451545.0);
    ASSERT_NO_THROW(other->ReadFromValueList(list));
    TPlanetLayer* read = SolarSystemHandlers::LayerOf(*other);
    EXPECT_TRUE(read->GetPlanetOptionSet()->AreLabelsShown());
    EXPECT_EQ(read->GetPlanetOptionSet()->trailLabelStep, 7);
    EXPECT_FALSE(read->GetCometOptions()->IsEnabled());
}

}  // namespace
