// Text traits applied to the drawing object and made into Win32 fonts, read from the
// program's resource file ('Txtr' 3091: Tahoma 9 bold; 3092: Tahoma 8).
#include "framework/drawing/text_traits.h"
#include "framework/drawing/toolbox_globals.h"
#include "pane_test_support.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using caelix_test::Bytes;

// The struct starts zeroed, so if GetObjectA fails the caller sees height 0 and an empty face
// instead of stack contents.
LOGFONTA LogicalOf(HFONT font) {
    LOGFONTA logical{};
    GetObjectA(font, sizeof(logical), &logical);
    return logical;
}

class TextTraitsTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests that read GetCurrentPort()
    // never run without a restored port.
    void SetUp() override { ASSERT_TRUE(host.RestorePortState()); }
    pane_test::HostView host{200, 100};
};

TEST_F(TextTraitsTest, RecordFromTheResourceFileHasItsFamilyResolved) {
    std::optional<TextTraitsRecord> record = LoadTextTraits(3091);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->size, 9);
    EXPECT_EQ(record->style, 1);
    EXPECT_EQ(record->fontName, "Tahoma");
    // Family numbers are handed out at run time, so the expected number comes from a lookup of the
    // same name instead of a literal.
    EXPECT_EQ(record->fontNumber, FindFontFamily(LStr255("Tahoma")));
    EXPECT_FALSE(LoadTextTraits(29999).has_value());
}

TEST_F(TextTraitsTest, ApplyingSetsFaceSizeStyleAndColour) {
    // The member initialiser saves the old flag before the constructor body turns it on. The
    // destructor puts it back even when the ASSERT_NE below leaves the test early, so the setting
    // can't leak into other tests.
    struct FeatureOne {
        bool was = HasEnvironmentFeature(1);
        FeatureOne() { SetEnvironmentFeature(1, true); }
        ~FeatureOne() { SetEnvironmentFeature(1, was); }
    } feature;
    // Red goes in first so that the black found at the end must have come from applying the
    // record.
    const TRGBColor red{65535, 0, 0};
    TTavrinGDI::Get().SetDrawColor(&red);
    EXPECT_EQ(ApplyTextStyleById(3091), 0);
    GrafPtr port = GetCurrentPort();
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(Bytes(TTavrinGDI::Get().GetFontName()), "Tahoma");
    EXPECT_EQ(port->textSize, 9);
    EXPECT_EQ(port->textStyle, 1);
    TRGBColor colour;
    TTavrinGDI::Get().GetDrawColor(colour);
    EXPECT_EQ(colour, (TRGBColor{0, 0, 0}));   // the record's colour
}

TEST_F(TextTraitsTest, IdZeroAndAMissingIdGiveTheSystemDefault) {
    for (int16_t id : {int16_t(0), int16_t(29999)}) {
        // Applying 3091 on each pass leaves size 9 and style 1 behind, so the zeros below show a
        // real reset and not an untouched port.
        ApplyTextStyleById(3091);
        EXPECT_EQ(ApplyTextStyleById(id), 0) << id;
        EXPECT_EQ(GetCurrentPort()->textSize, 0) << id;
        EXPECT_EQ(GetCurrentPort()->textStyle, 0) << id;
        EXPECT_EQ(Bytes(TTavrinGDI::Get().GetFontName()), Bytes(SystemFamilyName())) << id;
    }
}

TEST(TextTraitsFonts, TraitsFontsAreMadeOnceAndFollowTheRecord) {
    HFONT font = GetTraitsFont(3092);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(GetTraitsFont(3092), font);
    const LOGFONTA logical = LogicalOf(font);
    EXPECT_STREQ(logical.lfFaceName, "Tahoma");
    // A negative lfHeight asks GDI for character height without internal leading; size 8 becomes
    // -8.
    EXPECT_EQ(logical.lfHeight, -8);
    EXPECT_EQ(logical.lfQuality, ANTIALIASED_QUALITY);
    EXPECT_EQ(LogicalOf(GetTraitsFont(0)).lfHeight, -12);
    // A missing record still gives a font (empty face, height 0), kept under its id.
    HFONT missing = GetTraitsFont(29998);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(GetTraitsFont(29998), missing);
    EXPECT_EQ(LogicalOf(missing).lfHeight, 0);
}

// Returning 0 stops the enumeration after the first family, and the face reaches the caller
// through the string whose address travels in LPARAM.
int CALLBACK TakeFace(const LOGFONTA* logical, const TEXTMETRICA*, DWORD, LPARAM out) {
    *reinterpret_cast<std::string*>(out) = logical->lfFaceName;
    return 0;
}

TEST(TextTraitsFonts, InstalledFamiliesGetStableNumbers) {
    std::string face;
    LOGFONTA query{};
    // DEFAULT_CHARSET with an empty face name enumerates every installed family, so the test needs
    // no particular font on the machine.
    query.lfCharSet = DEFAULT_CHARSET;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(screen, &query, &TakeFace, reinterpret_cast<LPARAM>(&face), 0);
    ReleaseDC(nullptr, screen);
    ASSERT_FALSE(face.empty());
    LStr255 name;
    name.AssignRaw(face.data(), face.size());
    const int16_t number = FindFontFamily(name);
    EXPECT_GT(number, 0);
    // The same family in capitals must find the same number, while an unknown family answers 0.
    name.ToUpper();
    EXPECT_EQ(FindFontFamily(name), number);
    EXPECT_EQ(FindFontFamily(LStr255("No Such Family Here")), 0);
}

TEST(TextTraitsFonts, LogicalFontsMatchWithoutRegardToFaceCase) {
    LOGFONTA a{};
    a.lfHeight = -13;
    lstrcpyA(a.lfFaceName, "Tahoma");
    LOGFONTA b = a;
    lstrcpyA(b.lfFaceName, "TAHOMA");
    HFONT font = GetLogFontFont(a);
    EXPECT_EQ(GetLogFontFont(b), font);
    b.lfWeight = FW_BOLD;
    EXPECT_NE(GetLogFontFont(b), font);
}

TEST(TextTraitsFonts, FamilyNamesAreCutToThirtyOneCharacters) {
    LStr255 name;
    // The temporary string lives until the end of this full expression, so its bytes are still
    // valid while AssignRaw reads them.
    name.AssignRaw(std::string(40, 'x').data(), 40);
    LOGFONTA logical{};
    HFONT font = CreateTraitsFont(name, 10, &logical, 900);
    // lfFaceName holds 32 chars including the terminator, which leaves 31 of the 40. The
    // escapement is in tenths of a degree, so 900 is a quarter turn. This font belongs to the
    // caller, hence the DeleteObject below.
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(std::string(logical.lfFaceName), std::string(31, 'x'));
    EXPECT_EQ(logical.lfHeight, -10);
    EXPECT_EQ(logical.lfEscapement, 900);
    DeleteObject(font);
}

TEST(TextTraitsFonts, NativeControlsTakeTheTraitsFont) {
    HWND button = CreateWindowA("button", "x", WS_POPUP, 0, 0, 40, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    SetNativeFontFromTraits(button, 3091);
    // Comparing handles shows that the control uses the shared font itself. Destroying the button
    // doesn't delete a font it was given, so the shared one stays usable.
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0)), GetTraitsFont(3091));
    DestroyWindow(button);
}

}  // namespace
