// The static tree made from data-file records: order, links, shadows and translated names.
#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "foundation/values/translator.h"
#include "solarsystem/data/planet_data_interface.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/memory_streams.h"
#include "tests/ephemeris/builder_test_support.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <gtest/gtest.h>
#include <filesystem>

namespace {

// The Sun's code selects the Sun's own class and radius, whatever radius the caller passes. For
// the other bodies the distance a is what tells siblings apart, since the eccentricity is the same
// 0.5 throughout.
std::unique_ptr<TStaticPlanet> Body(int32_t code, int32_t parent, double a, double radius = 1e-6) {
    auto body = code == kSunCode ? std::unique_ptr<TStaticPlanet>(std::make_unique<TStaticSunPlanet>())
                                 : std::make_unique<TStaticPlanet>(0, 0);
    body->SetCodes(code, parent);
    body->SetRadius(code == kSunCode ? kSunRadiusAU : radius);
    auto set = std::make_unique<TSimpleSingleStageElements>();
    set->a = a;
    set->e = 0.5;
    body->SetElements(std::move(set));
    return body;
}

// Left unsorted on purpose of the checks below: the sequence shows both who is whose child and the
// order among siblings.
std::vector<int32_t> DepthFirstCodes(TStaticPlanet& root) {
    std::vector<TFamilyObject*> nodes;
    root.CollectDescendants(nodes);
    std::vector<int32_t> codes;
    for (TFamilyObject* node : nodes) codes.push_back(node->GetOwnCode());
    return codes;
}

}  // namespace

// The expected list is a depth-first walk, each planet followed by its moons. Code 33 stands
// between 28 and 29, so siblings are not simply sorted by code.
TEST(StaticTree, BuiltInFileGivesEachPlanetItsMoonsInOrderOfDistance) {
    builder_test::ReadBack read(builder_test::Built().bytes);
    ASSERT_TRUE(read.ok);
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    for (auto& r : read.records) records.push_back(std::move(r));
    TStaticTree tree = LinkStaticTree(std::move(records));
    ASSERT_NE(tree.root, nullptr);
    EXPECT_TRUE(tree.detached.empty());
    TStaticPlanet* sun = tree.root.get();
    EXPECT_EQ(DepthFirstCodes(*sun),
              (std::vector<int32_t>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 17, 18, 19, 20, 21, 22,
                                    23, 24, 25, 26, 28, 33, 29, 30, 31, 32, 34, 35, 36, 37, 38}));
    // Shadows are computed once the chain up to the Sun is linked: the Moon's uses the
    // Earth's perihelion distance.
    auto* moon = dynamic_cast<TStaticPlanet*>(sun->GetChild(5));
    ASSERT_NE(moon, nullptr);
    // Equals a * (1 - e), about 0.98329 AU. The Moon's shadow needs its parent's distance from the
    // Sun, so a shadow computed before the Moon was linked to the Earth could not match.
    const double earthPerihelion = 2 * 1.000001018 - (1 + 0.01670862) * 1.000001018;
    EXPECT_GT(moon->mShadowLength, 0.0);
    EXPECT_NEAR(moon->mShadowLength, 1.1 * moon->GetRadius() * earthPerihelion / (kSunRadiusAU - moon->GetRadius() + 1e-6),
                1e-15);
    EXPECT_EQ(sun->mShadowLength, 0.0);
}

// Linking loses no body. Those that cannot reach the Sun end up under a detached top, and a
// repeated code gives two siblings instead of replacing the first. The loop of 80 and 81 must be
// cut somewhere, or the walk over its group would not end; each of the two is expected exactly
// once.
TEST(StaticTree, OrphansLoopsAndDuplicatesStayOutsideOrBeside) {
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    records.push_back(Body(1, 0, 0.0));
    records.push_back(Body(70, 999, 3.0));   // no such parent
    records.push_back(Body(80, 81, 1.0));    // 80 and 81 name each other
    records.push_back(Body(81, 80, 2.0));
    records.push_back(Body(82, 82, 2.5));    // its own parent
    records.push_back(Body(71, 1, 4.0));
    records.push_back(Body(71, 1, 5.0));     // a second 71: both kept
    TStaticTree tree = LinkStaticTree(std::move(records));
    ASSERT_NE(tree.root, nullptr);
    EXPECT_EQ(DepthFirstCodes(*tree.root), (std::vector<int32_t>{1, 71, 71}));
    std::vector<int32_t> detached;
    for (const auto& top : tree.detached)
        for (int32_t code : DepthFirstCodes(*top)) detached.push_back(code);
    std::sort(detached.begin(), detached.end());
    EXPECT_EQ(detached, (std::vector<int32_t>{70, 80, 81, 82}));

    // Without a body of code 1 there is no root, and body 2, whose parent is missing, is handed
    // back as detached.
    std::vector<std::unique_ptr<TStaticPlanet>> noSun;
    noSun.push_back(Body(2, 1, 0.4));
    TStaticTree none = LinkStaticTree(std::move(noSun));
    EXPECT_EQ(none.root, nullptr);
    EXPECT_EQ(none.detached.size(), 1u);
}

TEST(StaticTree, ReadsTheBuiltInFileFromItsStream) {
    std::vector<unsigned char> bytes = builder_test::Built().bytes;
    LDataStream file(bytes.data(), int32_t(bytes.size()));
    TStaticTree tree = ReadStaticTree({&file});
    ASSERT_NE(tree.root, nullptr);
    EXPECT_TRUE(tree.droppedFiles.empty());
    std::vector<TFamilyObject*> all;
    tree.root->CollectDescendants(all);
    // The same 34 bodies as in the list of codes expected from linking the records by hand.
    EXPECT_EQ(all.size(), 34u);
    // Term blocks still load from the open file.
    auto* earth = dynamic_cast<TStaticDataPlanet*>(tree.root->GetChild(4));
    ASSERT_NE(earth, nullptr);
    // The series is fetched only now, after the tree is built, so the stream and its bytes have to
    // be alive for as long as the tree is used.
    EXPECT_NE(earth->LoadSeries(), nullptr);
}

// Sets up a small family, the Sun with the Earth and a comet, and the Moon under the Earth, beside
// a scratch data folder with an empty Languages folder. Each test decides whether a language file
// is there before it makes its translator.
class BodyNameTranslation : public testing::Test {
protected:
    void SetUp() override {
        mData = caelix_test::MakeScratchFolder("body-names");
        SetFolderKindLocation(kDataFolderKind, mData);
        std::filesystem::create_directory(mData + "Languages");
        mSun = Body(1, 0, 0.0);
        mSun->mBodyType = kBodyTypeSun;
        mSun->SetName(LStr255("Sun"));
        // The Earth has to come before the Moon, because each parent is looked up in the family
        // built so far.
        for (auto [code, type, name] : {std::tuple{4, int32_t(kBodyTypePlanet), "Earth"}, std::tuple{5, int32_t(kBodyTypeMoon), "Moon"},
                                        std::tuple{90, int32_t(2), "Comet"}}) {
            auto body = Body(code, code == 5 ? 4 : 1, 1.0);
            body->mBodyType = type;
            body->SetName(LStr255(name));
            // The parent is found while body still holds the object, since release() leaves it
            // null. Parent code 1 has to find the Sun itself, the node the search starts from.
            TFamilyObject* parent = mSun->GetChild(body->GetParentCode());
            body.release()->SetParent(parent);
        }
    }
    // The folder location is not part of the fixture and would otherwise still point at the
    // scratch folder when later tests run.
    void TearDown() override { SetFolderKindLocation(kDataFolderKind, std::string()); }

    std::string mData;
    std::unique_ptr<TStaticPlanet> mSun;
};

// With no language file present, marking makes the translator collect: each name it is asked for
// is stored under the name twice, as in "Earth_Earth", with the name itself as value. The comet's
// type is left out, and collecting gives the Sun no display name.
TEST_F(BodyNameTranslation, CollectingAddsPlanetsMoonsAndTheSun) {
    TLanguageTranslator translator(LStr255("Bodies_*.txt"));
    translator.SetMark(true);
    ASSERT_TRUE(translator.IsCollecting());
    mSun->TranslateNames(translator);
    LStr255 value;
    for (const char* name : {"Sun", "Earth", "Moon"}) {
        const std::string key = std::string(name) + "_" + name;
        EXPECT_TRUE(translator.GetString(LStr255(key.c_str()), value)) << name;
        EXPECT_EQ(caelix_test::Bytes(value), name);
    }
    EXPECT_FALSE(translator.GetString(LStr255("Comet_Comet"), value));
    EXPECT_FALSE(mSun->HasDisplayName());
    translator.SetMark(false);
}

// The file must exist before the translator is constructed. The comet takes its translation here
// although collecting passes over it, and the Earth, which has no entry, gets no display name.
// That miss must not add an entry either, so the translator stays unmodified.
TEST_F(BodyNameTranslation, TranslatedNamesBecomeDisplayNames) {
    const std::string text = "<entry key=\"Moon_Moon\" value=\"Lune\">\r\n<entry key=\"Comet_Comet\" value=\"Comete\">\r\n";
    io_test::WriteFileBytes(mData + "Languages/Bodies_EN.txt", io_test::Bytes(text.begin(), text.end()));
    TLanguageTranslator translator(LStr255("Bodies_*.txt"));
    ASSERT_TRUE(translator.IsLoaded());
    mSun->TranslateNames(translator);
    auto* moon = dynamic_cast<TStaticPlanet*>(mSun->GetChild(5));
    LStr255 shown;
    moon->GetDisplayName(shown);
    EXPECT_EQ(caelix_test::Bytes(shown), "Lune");
    EXPECT_TRUE(dynamic_cast<TStaticPlanet*>(mSun->GetChild(90))->HasDisplayName());
    EXPECT_FALSE(dynamic_cast<TStaticPlanet*>(mSun->GetChild(4))->HasDisplayName());
    EXPECT_FALSE(translator.IsModified());
}
