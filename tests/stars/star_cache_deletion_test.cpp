// The star handler's deletion of its catalogues' downloaded chunks (the preferences' button):
// a downloading data set loses its chunk files, a data set of the user's own keeps them.
#include <gtest/gtest.h>

#include <filesystem>

#include "plugins/online/background_downloads.h"
#include "stars/catalogues/usno_chunked_di.h"
#include "stars/layer/star_handler.h"
#include "stars/usno_test_support.h"
#include "support/test_environment.h"

namespace {

namespace fs = std::filesystem;
using namespace usno_test;

TEST(StarCacheDeletion, OnlyTheDownloadingDataSetsLoseTheirChunks) {
    const std::string folder = caelix_test::MakeScratchFolder("star-caches");
    // No queue: nothing is fetched while the sets are made.
    TBackgroundDownloads* previous = SetBackgroundDownloads(nullptr);
    TStarLH handler;
    handler.AddDI(std::make_unique<TUSNOChunkedDI>(folder, "Pleiades", DataSetHeader(), true));
    handler.AddDI(std::make_unique<TUSNOChunkedDI>(folder, "Hyades", DataSetHeader(), false));
    for (const char* set : {"Pleiades", "Hyades"}) {
        WriteBytes(folder + set + "/" + set + "_5_6.dat", {1});
        WriteBytes(folder + set + "/readme.txt", {1});
    }
    handler.DeleteFileChunkCaches();
    EXPECT_FALSE(fs::exists(folder + "Pleiades/Pleiades_5_6.dat"));
    EXPECT_TRUE(fs::exists(folder + "Pleiades/readme.txt"));
    EXPECT_TRUE(fs::exists(folder + "Hyades/Hyades_5_6.dat"));
    // Twice, with nothing left to delete, is no fault.
    handler.DeleteFileChunkCaches();
    SetBackgroundDownloads(previous);
}

}  // namespace
