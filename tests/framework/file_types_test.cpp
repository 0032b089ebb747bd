// File types told from names: every row of the mapping, letter case, the order of rows and
// the side files that are not listed.
#include "foundation/os/file_types.h"
#include <gtest/gtest.h>
#include <string>

namespace {

struct NameCase {
    const char* name;
    OSType type;
    bool usable;
};

OSType TypeOf(const char* name, bool& usable) {
    FSSpec spec;
    std::string path = name;
    MakeFileSpecFromPath(path.c_str(), &spec);
    usable = true;
    return GetFileTypeFromName(spec, &usable);
}

class FileTypeFromName : public testing::TestWithParam<NameCase> {};

TEST_P(FileTypeFromName, GivesTheTypeOfTheFirstMatchingRow) {
    const NameCase& c = GetParam();
    bool usable = false;
    EXPECT_EQ(TypeOf(c.name, usable), c.type) << c.name;
    EXPECT_EQ(usable, c.usable) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryRow, FileTypeFromName,
    testing::Values(NameCase{"Night.cxf", FourCC("xDOC"), true}, NameCase{"NIGHT.CXF", FourCC("xDOC"), true},
                    // The data-file and view-option endings of the resource file come before
                    // the fixed rows: option files end in ".txt".
                    NameCase{"yName.txt", FourCC("xDAT"), true}, NameCase{"Deep sky.txt", FourCC("xOPT"), true},
                    NameCase{"chime.sss", FourCC("xSND"), true}, NameCase{"hud.plug", FourCC("xPLG"), true},
                    NameCase{"hud.PLUG-IN", FourCC("xPLG"), true}, NameCase{"hudplug-in", FourCC("xPLG"), true},
                    NameCase{"alps.scen", FourCC("xSCN"), true}, NameCase{"SKY.TXT", FourCC("xOPT"), true},
                    NameCase{"Sky.Txt", FourCC("xOPT"), true},
                    NameCase{"page.htm", FourCC("HTML"), true}, NameCase{"page.HTML", FourCC("HTML"), true},
                    NameCase{"orbit.mov", FourCC("MooV"), true}, NameCase{"old.pct", FourCC("PICT"), true},
                    NameCase{"moon.jpg", FourCC("JPEG"), true}, NameCase{"layers.psd", FourCC("8BPS"), true},
                    NameCase{"photo.qtif", FourCC("qtif"), true}, NameCase{"PHOTO.QTIF", FourCC("qtif"), true},
                    // The extension must end the name; a document name inside does not count.
                    NameCase{"night.cxf.bak", 0, true}, NameCase{"notes", 0, true}, NameCase{"README", 0, true},
                    NameCase{"Win32Data.qtr", 0, false}, NameCase{"night.cxf.#RES", 0, false},
                    NameCase{"night.CXF.qtr", 0, false}));

TEST(FileTypeFromName, WithoutAUsableFlagStillAnswersTheType) {
    FSSpec spec;
    MakeFileSpecFromPath("sky.txt", &spec);
    EXPECT_EQ(GetFileTypeFromName(spec, nullptr), FourCC("xOPT"));
}

}  // namespace
