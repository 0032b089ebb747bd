#pragma once
// The program's own solar-system handler over the real "Planets" file in a handler list of
// the test's, and situations made with it: each gets its family of bodies and its planet
// layer as in the program.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "scene/find/search_query.h"
#include "scene/layers/handler_list.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/planet_layer.h"
#include "tests/support/test_environment.h"
#include "tests/support/scene_fields.h"

namespace planet_layer_test {

inline constexpr int32_t kSun = 1, kEarth = 4, kMoon = 5, kMars = 6, kJupiter = 9, kSaturn = 17;

// The star kind every situation needs; it draws nothing.
class QuietLayer : public TLayer {
public:
    using TLayer::TLayer;
    void Draw(TScene*, intptr_t, bool) override {}
};
class QuietStarsLH : public TLayerHandler {
public:
    QuietStarsLH() : TLayerHandler(kStarKindId, kStarKindId) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        return std::make_unique<QuietLayer>(situation, this);
    }
};

class SolarSystemHandlers {
public:
    // beforeLoad may hand the data interface more files (element files) before it reads them.
    explicit SolarSystemHandlers(const std::function<void(TPlanetLH&)>& beforeLoad = {}) {
        std::ifstream in(caelix_test::BuiltInPlanetsPath(), std::ios::binary);
        mBytes.assign(std::istreambuf_iterator<char>(in), {});
        list.AddHandler(std::make_unique<QuietStarsLH>(), false);
        auto made = std::make_unique<TPlanetLH>();
        handler = made.get();
        list.AddHandler(std::move(made), false);
        list.SetPlanetData(&handler->GetPlanetData());
        std::unique_ptr<LStream> stream = std::make_unique<LDataStream>(mBytes.data(), int32_t(mBytes.size()));
        handler->GetPlanetData().AddDataStream(stream);
        if (beforeLoad) beforeLoad(*handler);
        handler->GetPlanetData().LoadBodies();
    }
    // A situation of the program's kind at the instant (Julian day of dynamical time).
    std::unique_ptr<TSituation> MakeSituation(double jde) {
        PutSceneHandlerList(&list);
        auto situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        situation->GetTime()->SetJulianDayTT(jde, false);
        return situation;
    }
    static TPlanetLayer* LayerOf(TSituation& situation) {
        return dynamic_cast<TPlanetLayer*>(situation.FindLayer(kPlanetKindId));
    }
    // The body's apparent direction from the observer (frame of date, unit), and its height
    // above the observer's horizon (sine).
    static TCartesian DirectionOf(TSituation& situation, int32_t code, double* heightSine = nullptr) {
        TDynamicPlanet* body = situation.GetFamilyChild(code);
        TCartesian observer, v;
        situation.GetLocation()->GetPosition(5, observer);
        body->GetApparentVector(0.0, observer, situation.GetTime()->GetJulianCenturiesTT(), v);
        v.Normalize();
        if (heightSine != nullptr) {
            TCartesian local;
            situation.GetLocalizer()->Convert(5, 1, v, local);
            *heightSine = local.z;
        }
        return v;
    }

    TLHList list;
    TPlanetLH* handler = nullptr;

private:
    std::vector<unsigned char> mBytes;
};

// The element file the build put in the tests' "elements" folder, as a stream.
inline std::unique_ptr<LStream> BuiltElementFile(const char* name) {
    std::ifstream in(caelix_test::ProgramFolder() + "elements/" + name, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_FALSE(bytes.empty()) << name;
    auto stream = std::make_unique<LHandleStream>();
    stream->WriteOrThrow(bytes.data(), int32_t(bytes.size()));
    return stream;
}

// Hands the three built element files to the handler, within these limits.
inline std::function<void(TPlanetLH&)> WithElementFiles(int32_t comets, int32_t asteroids, int32_t satellites) {
    return [=](TPlanetLH& handler) {
        TSolarSystemPreferences& limits = handler.GetPreferences();
        limits.maxComets = comets;
        limits.maxAsteroids = asteroids;
        limits.maxSatellites = satellites;
        handler.GetPlanetData().SetElementFile(0, BuiltElementFile("Comets.txt"));
        handler.GetPlanetData().SetElementFile(1, BuiltElementFile("Satellites.txt"));
        handler.GetPlanetData().SetElementFile(2, BuiltElementFile("Asteroids.txt"));
    };
}

// The names the layer finds for the text (upper-cased, as the find panel hands it), in the
// order it finds them.
inline std::vector<std::string> FoundNames(TPlanetLayer& layer, TSituation& situation, int32_t category, const char* text,
                                           uint8_t mode = kMatchEqual) {
    TSearchQuery query(LStr255(text), mode, category, 100);
    TSelectionList results;
    layer.SearchByName(query, results);
    std::vector<std::string> names;
    for (int32_t i = 0; i < results.GetCount(); ++i) {
        LStr255 name;
        results.GetItem(i)->GetDisplayName(name, &situation, false);
        names.emplace_back(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
    }
    return names;
}

}  // namespace planet_layer_test
