// The star catalogue builder run again over the same sources gives the same bytes as the files of
// the build (host build only: it has the tool and the fetched sources).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/test_environment.h"

#ifdef CAELIX_STAR_SOURCES
namespace {

std::vector<unsigned char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(StarsBuilderTool, BuildingAgainGivesTheSameFiles) {
    // The tool lies in the host tree beside the data folder that holds the sources.
    const std::string sources = CAELIX_STAR_SOURCES;
    const std::string tool = sources + "/../../tools/stars/caelix_stars_builder";
    const std::string out = caelix_test::MakeScratchFolder("stars-builder");
    const std::string command = "\"" + tool + "\" --sources \"" + sources + "\" --catalogue \"" + out +
                                "Stars.dat\" --regions \"" + out + "Regions\" --index \"" + out + "Index\" --records \"" + out +
                                "Records\" >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string built = caelix_test::ProgramFolder();
    EXPECT_TRUE(Bytes(out + "Stars.dat") == Bytes(built + "Stars.dat"));
    EXPECT_TRUE(Bytes(out + "Regions") == Bytes(built + "Star Regions.tbl"));
    EXPECT_TRUE(Bytes(out + "Index") == Bytes(built + "Hipparcos Index.tbl"));
}

}  // namespace
#endif
