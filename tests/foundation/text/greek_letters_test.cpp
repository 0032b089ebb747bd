// Greek letters spelled out: every letter of both cases and the symbol variants, and the
// spelled text is what the star designation parser takes.
#include "foundation/text/greek_letters.h"
#include "stars/chunks/stellar_di.h"
#include "text_test_support.h"
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) out.push_back(c < 0x80 ? char(c) : '#');
    return out;
}

}  // namespace

TEST(GreekLetters, BothCasesRunThroughTheAlphabetWithTheFinalSigmaAsSigma) {
    const char* names[] = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta",
                           "Iota", "Kappa", "Lambda", "Mu", "Nu", "Xi", "Omicron", "Pi",
                           "Rho", "Sigma", "Tau", "Upsilon", "Phi", "Chi", "Psi", "Omega"};
    int item = 0;
    for (wchar_t c = 0x03B1; c <= 0x03C9; ++c) {
        if (c != 0x03C3) ++item;   // the final sigma took sigma's item
        EXPECT_EQ(Narrow(SpellGreekLetters(std::wstring(1, c))), names[item - 1]) << int(c);
        if (c == 0x03C2) continue;
        EXPECT_EQ(GreekLetterIndex(wchar_t(c - 0x20)), item) << "upper case of " << int(c);
    }
    EXPECT_EQ(item, 24);
}

TEST(GreekLetters, OnlyGreekLettersAreSpelled) {
    const struct {
        const wchar_t* text;
        const char* spelled;
    } cases[] = {
        {L"\x03B1 Cen", "Alpha Cen"},
        {L"\x03B1" L"2 CMa", "Alpha2 CMa"},
        {L"\x03D1\x03D5\x03D6\x03F1\x03F5\x03D0", "ThetaPhiPiRhoEpsilonBeta"},
        {L"\x03A2\x0386\x0390\x03CA\x0370 A", "##### A"},   // no letters of their own, accented
        {L"Z\x00FCrich \x00B5", "Z#rich #"},                 // code page letters stay
        {L"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Narrow(SpellGreekLetters(c.text)), c.spelled);
}

TEST(GreekLetters, TheSpelledTextUpperCasedGivesTheParserTheLetter) {
    std::string text = Narrow(SpellGreekLetters(L"\x03B3" L"2 Vel"));
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    LStr255 search = text_test::L(text), designation;
    uint8_t code = 0;
    TStellarDIMixIn::ParseDesignation(search, designation, code);
    EXPECT_EQ(text_test::Str(designation), "g2");
    EXPECT_NE(code, 0);
    EXPECT_EQ(text_test::Str(search), "");
}
