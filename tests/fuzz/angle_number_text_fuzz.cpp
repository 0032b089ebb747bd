// The typed-number and typed-angle readers over arbitrary bytes: they must stay inside
// the text, give finite results, and give 0 whenever they report no number.
#include "foundation/core/lstring.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "tests/fuzz/fuzz_string_lists.h"
#include <cmath>
#include <cstdlib>

namespace {

// The units and keywords the readers look for, as the program's resource file holds them.
void InstallKeywords() {
    // An item is told by its number, not its text: M stands at 1 and 30, S at 18 and 33. The
    // numbers have gaps and must stay as they are.
    const std::vector<std::pair<int16_t, FuzzStringItems>> lists = {
        {kGeneralTextsListID, {{30, "\xB0"}}},
        {kParseKeywordsListID, {{1, "M"},      {2, "METER"}, {3, "METRE"}, {4, "KM"},     {5, "KILOMETER"},
                            {6, "KILOMETRE"}, {7, "FT"}, {8, "FEET"},  {9, "MILE"},   {10, "PC"},
                            {11, "PARSEC"}, {12, "LY"},  {13, "LIGHT"}, {14, "AU"},   {15, "W"},
                            {16, "E"},      {17, "N"},   {18, "S"},    {19, "WEST"},  {20, "EAST"},
                            {21, "NORTH"},  {22, "SOUTH"}, {25, "HOUR"}, {26, "H"},   {28, "D"},
                            {30, "M"},      {31, "'"},   {33, "S"},    {34, "\""}}},
    };
    InstallFuzzStringLists("angletext-fuzz", lists);
}

// Aborts in every build, unlike assert, so the fuzzer keeps the input.
void Expect(bool condition) {
    if (!condition) std::abort();
}

void CheckReading(double value, bool ok) {
    Expect(std::isfinite(value));
    if (!ok) Expect(value == 0.0);
}

}  // namespace

// Runs once before the first input; the readers need the keyword lists in place.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gQuickTimeRunning = true;
    InstallKeywords();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte steers the parameters and the rest is the text, so one byte alone means an
    // empty text.
    if (size == 0) return 0;
    LStr255 text;
    // Clipped to the 255 characters an LStr255 holds: an input of 300 bytes gives 255.
    text.AssignRaw(data + 1, std::min<size_t>(size - 1, 255));
    bool ok = false;
    CheckReading(ParseLooseNumber(text, ok), ok);
    ParseDigitsAsLong(text);
    const double metres = ParseDistanceText(text, ok, uint8_t(data[0] % 12));
    // Only NaN is ruled out for distances, so CheckReading, which also refuses infinity, is not
    // used.
    Expect(!std::isnan(metres));
    if (!ok) Expect(metres == 0.0);
    CheckReading(ParseAngleText(text, ok), ok);
    CheckReading(ParseLatitudeText(text, ok), ok);
    CheckReading(ParseLongitudeText(text, ok), ok);

    LStr255 field;
    double value = 0.0;
    ParseTrimmedNumber(field, text, data[0], uint8_t(size), &value);
    unsigned char bytes[128];
    // Count goes in as 0 to 129, so 128 and 129 test the upper limit; it must come back as at most
    // 127.
    int32_t count = data[0] % 130;
    HexToBytes(text, bytes, count);
    Expect(count >= 0 && count <= 127);
    return 0;
}
