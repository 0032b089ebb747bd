// The comet, asteroid and satellite file readers over the same arbitrary bytes: every body
// they make or refresh has elements that are numbers, and a second read of the same bytes
// adds no body (each entry finds the body the first read made).
// With CAELIX_FUZZ_WRITE_SEEDS set to a folder, it writes its seeds there (comet lines and
// asteroid records built field by field, satellites written by the two-line writer) and stops.
#include "tests/fuzz/fuzz_support.h"
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ephemeris/elements/simple_single_stage_elements.h"
#include "ephemeris/elements/two_line_elements.h"
#include "foundation/os/program_folder.h"
#include "tests/solarsystem/element_files_support.h"

using namespace element_files_test;

namespace {

constexpr double T = (kNow - 2451545.0) / 36525.0;

void Expect(bool condition) {
    if (!condition) std::abort();
}

void ExpectNumbers(const TStaticPlanet& body) {
    Expect(!std::isnan(body.GetRadius()));
    const TKeplerianElements* e = body.GetElements();
    if (e == nullptr) return;
    for (double v : {e->GetSemiMajorAxis(), e->GetEccentricityAt(T), e->GetMeanLongitudeAt(T), e->GetInclinationAt(T),
                     e->GetNodeAt(T), e->GetArgumentOfPerihelionAt(T), e->GetPerihelionDistanceAt(T),
                     e->GetMeanMotionAt(T), e->GetEpoch()})
        Expect(!std::isnan(v));
}

std::vector<const TStaticPlanet*> Bodies(const Tree& tree) {
    std::vector<TFamilyObject*> all;
    tree.sun->CollectDescendants(all);
    std::vector<const TStaticPlanet*> bodies;
    for (TFamilyObject* node : all)
        if (const auto* body = dynamic_cast<const TStaticPlanet*>(node)) bodies.push_back(body);
    return bodies;
}

// Reads the bytes twice with one reader; the limits lie beyond what the bytes can hold (an
// entry takes more than a byte), so that no entry is left over for the second read.
template <typename Read>
void ReadTwice(const std::string& bytes, Read read) {
    Tree tree;
    tree.limits.maxComets = tree.limits.maxAsteroids = tree.limits.maxSatellites = int32_t(bytes.size()) + 1;
    TextStream first(bytes);
    read(tree, *first);
    const std::vector<const TStaticPlanet*> made = Bodies(tree);
    for (const TStaticPlanet* body : made) ExpectNumbers(*body);
    TextStream second(bytes);
    Expect(read(tree, *second).added == 0 && Bodies(tree).size() == made.size());
    for (const TStaticPlanet* body : made) ExpectNumbers(*body);
}

std::string SatelliteEntry(const std::string& name, double inclination, int32_t number) {
    TSimpleSingleStageElements set(0.0006, 4.5e-5, 28.7, 33.0, inclination, kNow - 0.3, kEarthMass);
    set.SetCatalogueNumber(number);
    set.SetEpochJD(kNow);
    std::string one, two;
    Expect(ComposeTwoLines(set, one, two, nullptr));
    return name + "\r\n" + one + "\r\n" + two + "\r\n";
}

void WriteSeeds(const std::string& folder) {
    auto save = [&](const char* name, const std::string& bytes) {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    };
    std::string comets = CometLine() + "\n" + CometLine("C/1995 O1") + "\n";
    std::string hyperbolic = CometLine("C/2017 U1");
    At(hyperbolic, 49, "1.2      ");
    At(hyperbolic, 137, "Oumuamua");
    save("comets", comets + hyperbolic + "\r\n");
    save("asteroids_crlf", AsteroidRecord() + "\r\n" + AsteroidRecord("Vesta") + "\r\n" + AsteroidRecord("Pallas") + "\r\n");
    std::string faint = AsteroidRecord("Faint");
    At(faint, 42, "49.99");
    save("asteroids_lf", AsteroidRecord("Juno") + "\n" + faint + "\n");
    save("satellites", SatelliteEntry("STATION", 51.64, 25544) + SatelliteEntry("TELESCOPE", 28.47, 20580));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gQuickTimeRunning = true;
    fuzz_support::WriteSeedsWhenAsked([](const char* folder) { WriteSeeds(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadTwice(bytes, [](Tree& tree, LStream& file) { return ReadCometFile(*tree.sun, file, tree.limits, kNow); });
    ReadTwice(bytes, [](Tree& tree, LStream& file) { return ReadAsteroidFile(*tree.sun, file, tree.limits, kNow); });
    ReadTwice(bytes, [](Tree& tree, LStream& file) { return ReadSatelliteFile(*tree.earth, file, tree.limits, kNow); });
    return 0;
}
