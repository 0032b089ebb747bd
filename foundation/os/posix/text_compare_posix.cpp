// A deterministic stand-in for the Windows locale comparison and upper-casing of
// Windows-1252, for the host build. Comparison works in levels, like the system's:
//   1. base characters: symbols < digits < letters, letters without case or accent,
//      the ligatures spelled out (æ as a e, œ as o e, ß as s s); hyphens, apostrophes
//      and control bytes count for nothing here;
//   2. accents, in the order of the base characters;
//   3. case, lower before upper;
//   4. the bytes ignored at level 1 (so "co-op" and "coop" differ, hyphenated last).
// It approximates the system's order; it does not reproduce every table entry.
#include "foundation/os/text_compare.h"
#include <array>

namespace {

enum Accent : uint8_t { kNone, kAcute, kGrave, kCircumflex, kTilde, kDiaeresis, kRing, kCedilla, kStroke,
                        kCaron, kHook, kRaised, kThorn };

struct Weight {
    uint16_t primary = 0;   // 0: ignored at the first three levels
    uint16_t second = 0;    // the second base character of a ligature, else 0
    uint8_t accent = kNone;
    uint8_t upper = 0;
};

constexpr uint16_t kSymbolBase = 0x100, kDigitBase = 0x300, kLetterBase = 0x400;

constexpr uint16_t Letter(char c) { return uint16_t(kLetterBase + (c - 'a')); }

struct Accented {
    uint8_t byte;
    char base;
    uint8_t accent;
};

// Upper-case forms; the lower-case ones lie 0x20 above, except where listed apart.
constexpr Accented kAccentedUpper[] = {
    {0xC0, 'a', kGrave}, {0xC1, 'a', kAcute}, {0xC2, 'a', kCircumflex}, {0xC3, 'a', kTilde},
    {0xC4, 'a', kDiaeresis}, {0xC5, 'a', kRing}, {0xC7, 'c', kCedilla}, {0xC8, 'e', kGrave},
    {0xC9, 'e', kAcute}, {0xCA, 'e', kCircumflex}, {0xCB, 'e', kDiaeresis}, {0xCC, 'i', kGrave},
    {0xCD, 'i', kAcute}, {0xCE, 'i', kCircumflex}, {0xCF, 'i', kDiaeresis}, {0xD0, 'd', kStroke},
    {0xD1, 'n', kTilde}, {0xD2, 'o', kGrave}, {0xD3, 'o', kAcute}, {0xD4, 'o', kCircumflex},
    {0xD5, 'o', kTilde}, {0xD6, 'o', kDiaeresis}, {0xD8, 'o', kStroke}, {0xD9, 'u', kGrave},
    {0xDA, 'u', kAcute}, {0xDB, 'u', kCircumflex}, {0xDC, 'u', kDiaeresis}, {0xDD, 'y', kAcute},
    {0xDE, 't', kThorn}};

std::array<Weight, 256> BuildWeights() {
    std::array<Weight, 256> w{};
    for (int b = 0x20; b < 0x100; ++b) w[b].primary = uint16_t(kSymbolBase + b);
    for (int b : {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D, int('-'), int('\''), 0xAD}) w[b].primary = 0;
    for (int d = 0; d < 10; ++d) w['0' + d].primary = uint16_t(kDigitBase + d);
    for (int c = 'a'; c <= 'z'; ++c) {
        w[c].primary = Letter(char(c));
        w[c - 32] = {Letter(char(c)), 0, kNone, 1};
    }
    for (const Accented& a : kAccentedUpper) {
        w[a.byte] = {Letter(a.base), 0, a.accent, 1};
        w[a.byte + 0x20] = {Letter(a.base), 0, a.accent, 0};
    }
    w[0xFF] = {Letter('y'), 0, kDiaeresis, 0};
    w[0x9F] = {Letter('y'), 0, kDiaeresis, 1};
    w[0x8A] = {Letter('s'), 0, kCaron, 1};
    w[0x9A] = {Letter('s'), 0, kCaron, 0};
    w[0x8E] = {Letter('z'), 0, kCaron, 1};
    w[0x9E] = {Letter('z'), 0, kCaron, 0};
    w[0x83] = {Letter('f'), 0, kHook, 0};
    w[0xAA] = {Letter('a'), 0, kRaised, 0};
    w[0xBA] = {Letter('o'), 0, kRaised, 0};
    w[0xB9] = {uint16_t(kDigitBase + 1), 0, kRaised, 0};
    w[0xB2] = {uint16_t(kDigitBase + 2), 0, kRaised, 0};
    w[0xB3] = {uint16_t(kDigitBase + 3), 0, kRaised, 0};
    w[0xC6] = {Letter('a'), Letter('e'), kNone, 1};
    w[0xE6] = {Letter('a'), Letter('e'), kNone, 0};
    w[0x8C] = {Letter('o'), Letter('e'), kNone, 1};
    w[0x9C] = {Letter('o'), Letter('e'), kNone, 0};
    w[0xDF] = {Letter('s'), Letter('s'), kNone, 0};
    return w;
}

const std::array<Weight, 256>& Weights() {
    static const std::array<Weight, 256> weights = BuildWeights();
    return weights;
}

enum Level { kBase, kAccents, kCase, kIgnored };

// Walks one run and yields its values at one level, ligatures giving two.
class LevelCursor {
public:
    LevelCursor(const void* run, int16_t length, Level level)
        : mNext(static_cast<const unsigned char*>(run)), mEnd(mNext + length), mLevel(level) {}

    bool Next(uint16_t& value) {
        if (mPending) {
            mPending = false;
            value = mPendingValue;
            return true;
        }
        while (mNext < mEnd) {
            unsigned char b = *mNext++;
            const Weight& w = Weights()[b];
            if (mLevel == kIgnored) {
                if (w.primary != 0) continue;
                value = b;
                return true;
            }
            if (w.primary == 0) continue;
            value = mLevel == kBase ? w.primary : mLevel == kAccents ? w.accent : w.upper;
            if (w.second != 0) {
                mPending = true;
                mPendingValue = mLevel == kBase ? w.second : value;
            }
            return true;
        }
        return false;
    }

private:
    const unsigned char* mNext;
    const unsigned char* mEnd;
    Level mLevel;
    bool mPending = false;
    uint16_t mPendingValue = 0;
};

int CompareAtLevel(const void* a, int16_t aLength, const void* b, int16_t bLength, Level level) {
    LevelCursor first(a, aLength, level), second(b, bLength, level);
    for (;;) {
        uint16_t x = 0, y = 0;
        bool hasX = first.Next(x), hasY = second.Next(y);
        if (!hasX || !hasY) return hasX == hasY ? 0 : hasX ? 1 : -1;
        if (x != y) return x < y ? -1 : 1;
    }
}

}  // namespace

int16_t CompareText(const void* first, const void* second, int16_t firstLength, int16_t secondLength) {
    if (firstLength < 0 || secondLength < 0) return 1;
    if ((first == nullptr && firstLength > 0) || (second == nullptr && secondLength > 0)) return 1;
    for (Level level : {kBase, kAccents, kCase, kIgnored}) {
        int result = CompareAtLevel(first, firstLength, second, secondLength, level);
        if (result != 0) return int16_t(result);
    }
    return 0;
}

void UpperCaseBytes(void* bytes, uint32_t count) {
    unsigned char* p = static_cast<unsigned char*>(bytes);
    if (p == nullptr) return;
    for (uint32_t i = 0; i < count; ++i) {
        unsigned char c = p[i];
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            p[i] = uint8_t(c - 0x20);
        else if (c == 0x9A || c == 0x9C || c == 0x9E)
            p[i] = uint8_t(c - 0x10);
        else if (c == 0xFF)
            p[i] = 0x9F;
    }
}
