// A body's name as the file name of its picture: always a plain name inside the folder.
#include "render/textures/image_file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ImageFileNames, NamesBecomePlainFileNames) {
    const struct {
        std::string name;
        std::string file;
    } cases[] = {
        {"Mars", "Mars"},
        {"C/2023 A3", "C_2023 A3"},
        {"..\\x", "___x"},
        {"../../Windows/win.ini", "______Windows_win.ini"},
        {"C:\\evil", "C__evil"},
        {"a..b", "a__b"},
        {"1P/Halley.", "1P_Halley"},
        {"  ..  ", "__"},
        {"", "_"},
        {"...", "___"},
        {"NUL", "_NUL"},
        {"com1.png", "_com1.png"},
        {std::string("tab\there"), "tab_here"},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeImageFileName(c.name), c.file) << c.name;
}

TEST(ImageFileNames, LongNamesAreCut) {
    const std::string file = SafeImageFileName(std::string(300, 'x'));
    EXPECT_EQ(file, std::string(kLongestImageFileName, 'x'));
    // A cut that ends in a dot loses it.
    EXPECT_EQ(SafeImageFileName(std::string(63, 'y') + ". tail"), std::string(63, 'y'));
}

}  // namespace
