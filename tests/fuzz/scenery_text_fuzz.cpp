// The scenery text reader over arbitrary text: it keeps to its input, every profile it keeps
// has a height that is a number at every azimuth, and the text written from what it read
// reads back without an error and is written again the same.
// With CAELIX_FUZZ_WRITE_SEEDS set to a folder, it writes its seeds there with the
// scenery writer and stops.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "horizon/horizon_drawer.h"
#include "horizon/scenery/picture_horizon.h"
#include "horizon/scenery/scenery_text.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void Expect(bool condition) {
    if (!condition) std::abort();
}

// Reads the text as the drawer reads its file (elements put in order after the read) and
// gives what the drawer writes; ok tells whether the read went to the end.
std::string ReadThenWrite(const std::string& text, bool& ok) {
    std::string bytes = text;
    LDataStream stream(bytes.data(), int32_t(bytes.size()));
    T3DHorizonDrawer drawer;
    int32_t line = 0;
    ok = true;
    try {
        ReadSceneryText(stream, drawer, line);
    } catch (const TSceneryReadError&) {
        ok = false;
    }
    drawer.SortElements();
    for (const auto& element : drawer.Elements()) {
        const auto* profile = dynamic_cast<const THorizonProfile*>(element.get());
        if (profile == nullptr) continue;
        for (double azimuth = -3.5; azimuth < 365.0; azimuth += 7.25) Expect(!std::isnan(profile->GetHeightAt(azimuth)));
        for (const TProfilePoint& node : profile->Nodes())
            for (double offset : {-0.1, 0.0, 0.1}) Expect(!std::isnan(profile->GetHeightAt(node.azimuth + offset)));
    }
    return MakeSceneryText(drawer);
}

std::unique_ptr<THorizonProfile> Profile(double distance, bool smooth, const std::vector<TProfilePoint>& nodes) {
    auto profile = std::make_unique<THorizonProfile>(distance, TRGBColor(100, 30000, 200), TRGBColor(5, 600, 7), smooth);
    for (const TProfilePoint& node : nodes) profile->AddNode(node.azimuth, node.height);
    profile->FinishNodes();
    return profile;
}

// Horizons as the editor leaves them, written by the program's writer.
void WriteSeeds(const std::string& folder) {
    auto save = [&](const char* name, const T3DHorizonDrawer& drawer) {
        std::ofstream(folder + "/" + name, std::ios::binary) << MakeSceneryText(drawer);
    };
    T3DHorizonDrawer empty;
    save("far_horizon_only", empty);
    T3DHorizonDrawer ridge;
    ridge.FarHorizon().SetColours(TRGBColor(1, 2, 3), TRGBColor(4, 5, 6));
    ridge.AddElement(Profile(2000.0, true, {{10, 40}, {47.5, 120}, {95, 80}, {180, 15}, {250, 300}, {330, 60}}));
    save("smooth_ridge", ridge);
    T3DHorizonDrawer few;
    few.AddElement(Profile(800.0, false, {{123, 45}}));
    few.AddElement(Profile(50.0, true, {{359.6, 12}, {0.2, 14}}));
    save("few_nodes", few);
    T3DHorizonDrawer mixed;
    mixed.AddElement(Profile(5000.0, false, {{0, 10}, {90, 20}, {180, 30}, {270, 40}}));
    mixed.AddElement(std::make_unique<THorizonPict>(LStr255("tree.png"), 45.0, 40.0, 12.0, 0.0, 2));
    mixed.AddElement(std::make_unique<THorizonPict>(LStr255("hut.jpg"), 300.0, 40.0, 5.0, 3.0, 0));
    mixed.AddElement(Profile(120.0, true, {{10, 5}, {10.2, 6}, {200, 7}, {300, 8}}));
    save("profiles_and_pictures", mixed);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The scenery words come from the program's resource file.
    fuzz_support::StartProgram();
    fuzz_support::WriteSeedsWhenAsked([](const char* folder) { WriteSeeds(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    bool ok = false;
    const std::string written = ReadThenWrite(std::string(reinterpret_cast<const char*>(data), size), ok);
    const std::string again = ReadThenWrite(written, ok);
    Expect(ok && again == written);
    return 0;
}
