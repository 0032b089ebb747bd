// The data-folder scan hands Hipparcos-Tycho files (kind 10) to the star handler, which it makes
// when missing; the same file on disk is held once, however it is reached.
#include <gtest/gtest.h>

#include <filesystem>

#include "scene/layers/handler_list.h"
#include "stars/layer/star_handler.h"
#include "stars/options/star_options.h"
#include "stars/star_test_support.h"

namespace {

using namespace star_test;

constexpr TDataKindEntry kKinds[] = {{10, 18, LoadHipparcosTychoDataFile}};
const THandlerRegistry kRegistry{.dataKinds = kKinds};

TEST(StarDataScan, MakesTheStarHandlerAndTakesEachCatalogueFileOnce) {
    const std::string path = WriteTestFile(MakeTestCatalogue({{10, 0, 100}, {20, 5, 300}}), "scan");
    const std::string folder = std::filesystem::path(path).parent_path().string();
    TLHList list;
    list.LoadDataFolder(kRegistry, folder);
    auto* handler = dynamic_cast<TStarLH*>(list.FindHandler(kStarLayerKind));
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->CountCatalogues(), 1u);
    EXPECT_EQ(handler->GetCatalogue(0)->GetFirstLevel(), -200);
    // Scanned again, and through another spelling of the same path: still one catalogue.
    list.LoadDataFolder(kRegistry, folder);
    list.LoadDataFolder(kRegistry, folder + "/.");
    EXPECT_EQ(handler->CountCatalogues(), 1u);
    EXPECT_TRUE(handler->HasCatalogue(folder + "/./Stars.dat"));
    // A copy of the file is another catalogue.
    std::filesystem::copy_file(path, folder + "/Copy.dat");
    EXPECT_FALSE(handler->HasCatalogue(folder + "/Copy.dat"));
}

}  // namespace
