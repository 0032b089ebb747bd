// Which files a scene's media may be, and what kind each is.
#include "app/media/media_files.h"

#include <gtest/gtest.h>

// Only the last extension counts, in any case, and a dot in a folder name is not one. Whatever is
// not a known picture extension falls to movie, which includes "jpeg" and "tif" although "jpg" and
// "Tiff" are pictures.
TEST(MediaFiles, KindIsTheFinalExtensions) {
    struct Case {
        const char* name;
        uint8_t kind;
    } cases[] = {
        {"photo.jpg", kMediaPicture}, {"PHOTO.PNG", kMediaPicture}, {"map.Tiff", kMediaPicture},
        {"photo.jpeg", kMediaMovie},  {"scan.tif", kMediaMovie},    {"a.jpg.mov", kMediaMovie},
        {"a.mov.gif", kMediaPicture}, {"C:\\x.jpg\\film", kMediaMovie}, {"noextension", kMediaMovie},
    };
    for (const Case& c : cases) EXPECT_EQ(MediaKindOfName(c.name), c.kind) << c.name;
}

// Refuses network and device paths, reserved device names even with an extension, stream names
// after a colon, and paths without a file name. Windows' limit of 260 counts the terminating null,
// so 259 characters still pass.
TEST(MediaFiles, OnlyLocalPathsWithinTheLimit) {
    struct Case {
        std::string path;
        bool local;
    } cases[] = {
        {"C:\\Users\\sky\\eclipse.jpg", true},
        {"/home/sky/eclipse.avi", true},
        {"\\\\server\\share\\eclipse.jpg", false},
        {"//server/share/eclipse.jpg", false},
        {"\\\\?\\C:\\eclipse.jpg", false},
        {"\\\\.\\pipe\\movie", false},
        {"\\??\\C:\\eclipse.jpg", false},
        {"C:\\docs\\NUL.jpg", false},
        {"C:\\docs\\com1", false},
        {"C:\\docs\\eclipse.jpg:hidden", false},
        {"C:\\docs\\", false},
        {"", false},
        {"C:\\" + std::string(257, 'a'), false},   // 260 characters
        {"C:\\" + std::string(256, 'a'), true},    // 259
    };
    for (const Case& c : cases) EXPECT_EQ(IsLocalMediaPath(c.path), c.local) << c.path;
}

TEST(MediaFiles, ABareNameResolvesBesideTheDocument) {
    std::string out;
    ASSERT_TRUE(ResolveMediaBesideDocument("C:\\docs\\Eclipse.cx", "totality.jpg", out));
    EXPECT_EQ(out, "C:\\docs\\totality.jpg");
    for (const char* name : {"..\\secret.jpg", "sub/x.jpg", "C:x.jpg", "..", "", "aux.avi"})
        EXPECT_FALSE(ResolveMediaBesideDocument("C:\\docs\\Eclipse.cx", name, out)) << name;
    // A document path without a folder gives no place to look beside.
    EXPECT_FALSE(ResolveMediaBesideDocument("Eclipse.cx", "totality.jpg", out));
    // The joined path is too long: 3 + 250 + 1 + 12 = 266 characters, over the 259 allowed.
    EXPECT_FALSE(ResolveMediaBesideDocument("C:\\" + std::string(250, 'd') + "\\E.cx", "totality.jpg", out));
}
