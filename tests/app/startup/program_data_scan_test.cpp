// The program's start-up tables over a real data folder: every kind of data file and layer
// description the program reads becomes its handler, a damaged file and a file of an old kind
// are reported and skipped, and the rest still load.
#include "app/startup/handler_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/io/find_data_file.h"
#include "foundation/values/value_list.h"
#include "horizon/panorama/panorama_layer.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/custom/custom_handler.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_keys.h"
#include "layers/universe3d/universe_options.h"
#include "scene/situation/situation.h"
#include "stars/layer/star_handler.h"
#include "stars/options/star_options.h"
#include "tests/layers/universe3d/catalogue_rows.h"
#include "tests/scene/scene_test_support.h"
#include "tests/stars/star_test_support.h"
#include "tests/support/scratch_folder_kinds.h"
#include "tests/support/test_environment.h"
#include "tests/support/scene_fields.h"

namespace {

namespace fs = std::filesystem;

class ProgressReporter : public scene_test::RecordingReporter {
public:
    void ShowProgress(int16_t listID, int16_t item) override {
        if (listID == kStartupProgressListID) progress.push_back(item);
    }
    std::vector<int16_t> progress;
};

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::string Entry(const char* key, const char* value) {
    return std::string("<entry key=\"") + key + "\" value=\"" + value + "\">\r\n";
}

// A data folder and a user folder of the test's own; the handler list is the program's
// while it is filled, with the command numbers starting afresh.
class ProgramDataScan : public ::testing::Test {
protected:
    void SetUp() override {
        oldMain = GetMainImageListKind();
        ResetMainImageListKindForTesting(0);
        oldCommands = GetHandlerCommandCounter();
        SetHandlerCommandCounter(kFirstHandlerCommand);
        oldList = GetHandlerList();
        ClearAttributeLists();
    }
    void TearDown() override {
        list.reset();
        PutSceneHandlerList(oldList);
        SetHandlerCommandCounter(oldCommands);
        SetDesignatedCustomCatalogue(nullptr);
        ResetMainImageListKindForTesting(oldMain);
        ClearAttributeLists();
    }

    // Every kind the program reads, from the build's own files where it ships one.
    void FillDataFolder() {
        const std::string program = caelix_test::ProgramFolder();
        fs::copy_file(caelix_test::BuiltInPlanetsPath(), data + "Planets.dat");
        fs::copy_file(program + "Constellation Verrow.dat", data + "Constellation Verrow.dat");
        fs::copy_file(program + "NGC and IC Objects.dat", data + "NGC and IC Objects.dat");
        WriteBytes(data + "Guide Stars.dat", star_test::MakeGuideStarCatalogue({{10.0, 5.0, 1200}, {200.0, -30.0, 1350, 2}}));
        ASSERT_EQ(SaveImageDataFile(data + "Pictures.dat", LStr255("Scan Pictures"), 4242, {}), 0);
        std::ofstream(data + "Comets.txt", std::ios::binary)
            << Entry("ListType", "Image List") << Entry("Kind", "4343") << Entry("Order", "7600") << Entry("Count", "0")
            << Entry("Name", "Comet Pictures");
        std::ofstream(data + "Panorama.txt", std::ios::binary)
            << Entry("ListType", "Panorama Layer") << Entry("Kind", "2000") << Entry("Order", "2000")
            << Entry("Name", "Milky Way");
        universe_test::Row galaxy;
        std::ofstream(data + "Galaxies_3D.txt", std::ios::binary)
            << std::string(141, ' ').replace(0, 3, "PGC") << "\r\n" << universe_test::Text(galaxy) << "\r\n";
    }

    void Start() {
        list = std::make_unique<TLHList>();
        PutSceneHandlerList(list.get());
        TValueList preferences(nullptr);
        list->Initialize(preferences, ProgramHandlerRegistry(), {data});
    }

    template <class T>
    std::vector<T*> HandlersOf() const {
        std::vector<T*> found;
        for (int32_t i = 0; i < list->CountHandlers(); ++i)
            if (auto* h = dynamic_cast<T*>(list->GetHandler(i))) found.push_back(h);
        return found;
    }
    bool Shown(int16_t item) const {
        return std::find(reporter.progress.begin(), reporter.progress.end(), item) != reporter.progress.end();
    }

    caelix_test::ScratchFolderKinds folders{"program-scan"};
    const std::string& data = folders.data;
    ProgressReporter reporter;
    std::unique_ptr<TLHList> list;
    int32_t oldMain = 0, oldCommands = 0;
    TLHList* oldList = nullptr;
};

TEST_F(ProgramDataScan, EveryKindOfFileMakesItsLayer) {
    FillDataFolder();
    Start();
    EXPECT_TRUE(reporter.exits.empty());
    EXPECT_TRUE(reporter.alerts.empty()) << reporter.alerts.front();
    ASSERT_NE(list->GetPlanetData(), nullptr);
    EXPECT_TRUE(list->GetPlanetData()->HasPlanetData());

    auto* stars = dynamic_cast<TStarLH*>(list->FindHandler(kStarLayerKind));
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->CountCatalogues(), 1u);   // the guide stars (kind 7)
    EXPECT_EQ(HandlersOf<TCustomLH>().size(), 1u);   // the NGC and IC objects (kind 11)
    ASSERT_NE(list->FindHandler(4242), nullptr);   // the image data file (kind 6)
    ASSERT_NE(list->FindHandler(4343), nullptr);   // the image list text
    EXPECT_EQ(HandlersOf<TImageLH>().size(), 2u);
    EXPECT_NE(dynamic_cast<TPanoramaLH*>(list->FindHandler(2000)), nullptr);
    EXPECT_NE(list->FindHandler(kUniverseLayerKind), nullptr);   // the universe's text catalogue

    // Each kind told the splash what it loads: solar system, guide stars, custom catalogues,
    // panoramas, images, constellation artwork.
    for (int16_t item : {int16_t(9), int16_t(8), int16_t(10), int16_t(11), int16_t(12), int16_t(16)}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(Shown(item));
    }
    // The handlers are in drawing order, and each new situation gets their layers in it.
    for (int32_t i = 1; i < list->CountHandlers(); ++i)
        EXPECT_LE(list->GetHandler(i - 1)->GetOrder(), list->GetHandler(i)->GetOrder());
}

TEST_F(ProgramDataScan, ADamagedFileAndAnOldKindAreReportedAndTheRestLoad) {
    FillDataFolder();
    WriteBytes(data + "Broken Catalogue.dat", {11, 0, 0, 0, 3, 1});
    WriteBytes(data + "Old.dat", {8, 1, 2, 3});
    Start();
    EXPECT_TRUE(reporter.exits.empty());
    ASSERT_EQ(reporter.alerts.size(), 2u);
    const bool oldFirst = reporter.alerts[0].find("old kind") != std::string::npos;
    const std::string& old = reporter.alerts[oldFirst ? 0 : 1];
    const std::string& damaged = reporter.alerts[oldFirst ? 1 : 0];
    EXPECT_NE(old.find(fs::path(data + "Old.dat").filename().string()), std::string::npos) << old;
    EXPECT_EQ(damaged, "A custom catalogue is damaged.");
    EXPECT_EQ(HandlersOf<TCustomLH>().size(), 1u);
    EXPECT_EQ(HandlersOf<TImageLH>().size(), 2u);
    EXPECT_NE(list->FindHandler(2000), nullptr);
    EXPECT_TRUE(list->GetPlanetData()->HasPlanetData());
}

TEST_F(ProgramDataScan, ConstellationArtworkWithoutConstellationsIsClosedQuietly) {
    fs::copy_file(caelix_test::BuiltInPlanetsPath(), data + "Planets.dat");
    fs::copy_file(caelix_test::ProgramFolder() + "Constellation Verrow.dat", data + "Constellation Verrow.dat");
    list = std::make_unique<TLHList>();
    PutSceneHandlerList(list.get());
    // Only the data kinds, no built-in constellation layer.
    const THandlerRegistry& program = ProgramHandlerRegistry();
    list->LoadDataFolder(THandlerRegistry{{}, program.dataKinds, program.descriptions}, data);
    EXPECT_TRUE(reporter.alerts.empty());
    EXPECT_FALSE(Shown(16));
    EXPECT_TRUE(Shown(9));
}

}  // namespace
