/*
 * Reads and writes numbers, distances, masses and hexadecimal bytes as text. ParseDistanceText
 * takes whatever digits it finds, while ReadDistanceField refuses a text that is not just a number
 * and a unit; both find the unit by keyword and convert to metres through MetresPerUnit. Writing
 * can choose a unit by size, then formats the number and puts it into a template from the string
 * lists.
 */
#include "foundation/text/number_text.h"
#include "foundation/values/application_settings.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/core/numeric_convert.h"
#include "toolbox/text_services.h"
#include "foundation/geometry/unit_factors.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>

namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr double kMetresPerMile = 1609.344;
constexpr double kMetresPerParsec = 3.0856775807270016e16;
constexpr double kMetresPerLightYear = 9460529681687062.0;

// Walks the text as the number readers do: bytes that belong to a two-byte character
// are passed over.
template <typename Keep>
void KeepCharacters(const LString& text, LString& kept, Keep keep) {
    // Clears kept before reading text, so the two must be different strings. The test sees what
    // was kept so far, which lets it judge a sign by its place.
    kept.AssignRaw(nullptr, 0);
    for (int i = 1; i <= text.Length(); ++i) {
        if (!IsSingleByteCharacter(text.TextPtr(), int16_t(i - 1))) continue;
        const unsigned char c = text[uint8_t(i)];
        if (keep(c, kept)) kept.AppendChar(c);
    }
}

bool ContainsKeyword(const LString& text, int16_t item) {
    LStr255 keyword;
    keyword.AssignResource(kParseKeywordsListID, item);
    return keyword.Length() > 0 && text.FindBytes(keyword.TextPtr(), keyword.Length(), 1) != 0;
}

uint8_t UnitOfKeywords(const LString& upper, uint8_t defaultUnit) {
    struct Rule {
        int16_t first, last;
        uint8_t unit;
    };
    // The million units first: their keywords hold those of parsecs and light-years.
    static constexpr Rule kRules[] = {
        {35, 36, kDistanceMegaparsecs},
        {37, 38, kDistanceMillionLightYears},
        {4, 6, kDistanceKilometres}, {7, 8, kDistanceFeet},        {9, 9, kDistanceMiles},
        {10, 11, kDistanceParsecs},  {12, 13, kDistanceLightYears}, {14, 14, kDistanceAstronomicalUnits},
        {1, 3, kDistanceMetres},
    };
    // The first keyword found decides, and it may stand inside a longer word, so moving a rule up
    // can take texts from another unit.
    for (const Rule& rule : kRules)
        for (int16_t item = rule.first; item <= rule.last; ++item)
            if (ContainsKeyword(upper, item)) return rule.unit;
    return defaultUnit;
}

// A result of 0 marks a code without a factor; both distance readers check for it.
double MetresPerUnit(uint8_t unit) {
    switch (unit) {
        case kDistanceMetres: return 1.0;
        case kDistanceKilometres: return 1000.0;
        case kDistanceFeet: return kMetresPerFoot;
        case kDistanceMiles: return kMetresPerMile;
        case kDistanceParsecs: return kMetresPerParsec;
        case kDistanceMegaparsecs: return kMetresPerParsec * 1e6;
        case kDistanceLightYears: return kMetresPerLightYear;
        case kDistanceMillionLightYears: return kMetresPerLightYear * 1e6;
        case kDistanceAstronomicalUnits: return kMetresPerAU;
        default: return 0.0;   // not typed with a number
    }
}

uint8_t ChooseDistanceUnit(double metres, int32_t digits) {
    // The limit is about 10000 AU. From there the preference picks parsecs or light-years, and
    // above 100000 of them the million unit.
    if (metres >= 1495978706600000.0) {
        if (ApplicationSettings().GetDistancesInParsecs())
            return metres / kMetresPerParsec > 100000.0 ? kDistanceMegaparsecs : kDistanceParsecs;
        return metres / kMetresPerLightYear > 100000.0 ? kDistanceMillionLightYears : kDistanceLightYears;
    }
    // More digits keep kilometres longer: 5e8 m is 500000 kilometres with 4 digits, but 0.003 AU
    // with 3. Feet and miles are never chosen here.
    const double auFrom = digits >= 4 ? 1e9 : digits == 3 ? 1e8 : 1e7;
    if (metres >= auFrom) return kDistanceAstronomicalUnits;
    return metres >= 10000.0 ? kDistanceKilometres : kDistanceMetres;
}

int16_t DistanceTemplateItem(uint8_t unit) {
    switch (unit) {
        case kDistanceMetres: return 1;
        case kDistanceKilometres: return 2;
        case kDistanceMiles: return 4;
        case kDistanceParsecs: return 5;
        case kDistanceMegaparsecs: return 8;
        case kDistanceLightYears: return 6;
        case kDistanceMillionLightYears: return 9;
        case kDistanceAstronomicalUnits: return 7;
        default: return 0;   // feet and unknown codes are not shown
    }
}

// Decimals beyond the output's 255 characters make no difference to the text.
int16_t Precision(int32_t decimals) { return int16_t(std::clamp<int32_t>(decimals, 0, 255)); }

void AssignFixed(LString& text, double value, int32_t digits) {
    text.AssignDouble(value, 'f', Precision(DecimalsForMagnitude(value, digits)));
}

void DistanceNumber(double metres, int32_t digits, uint8_t unit, LString& number) {
    switch (unit) {
        // Whole metres are rounded (a 1 km radius reads "1 km", not "999 m"); kilometres are the
        // rounded metres' whole thousands.
        case kDistanceMetres: number.AssignLong(TruncateToInt32(std::round(metres))); break;
        // 12999.7 m rounds to 13000 and gives 13. The metres pass through a 32-bit number, which
        // the automatic choice respects by changing to AU at 1e9 m or sooner.
        case kDistanceKilometres: number.AssignLong(TruncateToInt32(std::round(metres)) / 1000); break;
        case kDistanceMiles: number.AssignLong(TruncateToInt32(metres / kMetresPerMile)); break;
        case kDistanceParsecs: AssignFixed(number, metres / kMetresPerParsec, digits); break;
        case kDistanceMegaparsecs: AssignFixed(number, metres / kMetresPerParsec * 1e-6, digits); break;
        case kDistanceLightYears: AssignFixed(number, metres / kMetresPerLightYear, digits); break;
        case kDistanceMillionLightYears: AssignFixed(number, metres / kMetresPerLightYear * 1e-6, digits); break;
        case kDistanceAstronomicalUnits: AssignFixed(number, metres * kAUPerMetre, digits); break;
        default: number.AssignRaw(nullptr, 0); break;
    }
}

// The template's first '*' replaced by the number.
void FillTemplate(LString& text, const LString& number) {
    const unsigned char star = '*';
    const uint8_t at = text.FindBytes(&star, 1, 1);
    if (at != 0) text.ReplaceRange(at, 1, number.TextPtr(), number.Length());
}

uint8_t ChooseMassUnit(double kilograms, int32_t digits) {
    // Millions of solar masses begin at 0.1 million with 4 or more digits, at 0.01 million with 3,
    // and at a full million otherwise.
    const double millionsFrom = digits >= 4 ? 1.989e35 : digits == 3 ? 1.989e34 : 1.989e36;
    if (kilograms >= millionsFrom) return kMassMillionSolarMasses;
    // Solar masses start at a tenth of their unit, Earth and Moon masses at a thousandth of
    // theirs. The tests must run from heavy to light, as each has only a lower limit.
    if (kilograms >= 1.989e29) return kMassSolarMasses;
    if (kilograms >= 1.989e26) return kMassJupiterMasses;
    if (kilograms >= 5.98e21) return kMassEarthMasses;
    if (kilograms >= 7.35e19) return kMassMoonMasses;
    return kMassKilograms;
}

double KilogramsPerUnit(uint8_t unit) {
    switch (unit) {
        case kMassMillionSolarMasses: return 1.989e36;
        case kMassSolarMasses: return 1.989e30;
        case kMassJupiterMasses: return 1.9e27;
        case kMassEarthMasses: return 5.98e24;
        case kMassMoonMasses: return 7.35e22;
        default: return 1.0;
    }
}

#include "foundation/text/powers_of_ten.inc"

// 10^e: 0 below the table, infinity above it.
double PowerOfTen(int32_t e) {
    constexpr int32_t last = kFirstPowerOfTen + int32_t(std::size(kPowersOfTen)) - 1;
    // The two ends stop the search loops in RoundToNiceNumber: 0 is never above a positive number,
    // and infinity never at or below a finite one.
    if (e < kFirstPowerOfTen) return 0.0;
    if (e > last) return std::numeric_limits<double>::infinity();
    return kPowersOfTen[e - kFirstPowerOfTen];
}

}  // namespace

double ParseLooseNumber(const LString& text, bool& ok) {
    ok = true;
    bool sawMinus = false, sawPoint = false;
    LStr255 kept;
    // A refused character is skipped and does not end the number: 1,234.5 km reads 1234.5 and 1e5
    // reads 15. A minus counts only before all kept characters, so 5-3 reads 53; points after the
    // first are dropped, so 1.2.3 reads 1.23.
    KeepCharacters(text, kept, [&](unsigned char c, const LString& so) {
        if (c >= '0' && c <= '9') return true;
        if (c == '-') {
            const bool first = !sawMinus && so.Length() == 0;
            sawMinus = true;
            return first;
        }
        if (c == '.') {
            const bool first = !sawPoint;
            sawPoint = true;
            return first;
        }
        return false;
    });
    const double value = kept.ToDouble();
    if (kept.Length() == 0 || std::isnan(value)) {
        ok = false;
        return 0.0;
    }
    return value;
}

int32_t ParseDigitsAsLong(const LString& text) {
    LStr255 kept;
    // A minus is dropped with the other characters, so -12 reads 12.
    KeepCharacters(text, kept, [](unsigned char c, const LString&) { return c >= '0' && c <= '9'; });
    return kept.Length() == 0 ? 0 : kept.ToLong();
}

void ParseTrimmedNumber(LString& destination, const LString& source, uint8_t start, uint8_t count,
                        double* value) {
    destination.AssignSubstring(source, start, count);
    // Trailing nuls go first, since they would hide the spaces before them from the trimming that
    // follows.
    destination.TrimTrailingNuls();
    destination.TrimTrailingSpaces();
    destination.TrimLeadingSpaces();
    // An empty field leaves *value as the caller set it, so a default can be stored there
    // beforehand.
    if (value != nullptr && destination.Length() > 0) *value = destination.ToDouble();
}

double ParseDistanceText(const LString& text, bool& ok, uint8_t defaultUnit) {
    ok = true;
    LStr255 upper(text);
    upper.ToUpperCLocale();
    const double perUnit = MetresPerUnit(UnitOfKeywords(upper, defaultUnit));
    // A default unit without a factor gives 0 and leaves ok true.
    if (perUnit == 0.0) return 0.0;
    return ParseLooseNumber(upper, ok) * perUnit;
}

std::optional<double> ReadDistanceField(const LString& text, uint8_t defaultUnit) {
    const std::string typed(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    const char* begin = typed.c_str();
    while (*begin == ' ') ++begin;
    // The first character is checked because strtod would also skip other white space and accept
    // words such as inf and nan.
    if (*begin == '\0' || (!std::isdigit(static_cast<unsigned char>(*begin)) && *begin != '-' && *begin != '+' &&
                            *begin != '.'))
        return std::nullopt;
    char* end = nullptr;
    const double number = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(number)) return std::nullopt;
    for (const char* c = begin; c < end; ++c)   // decimal digits only, not hexadecimal
        if (!std::isdigit(static_cast<unsigned char>(*c)) && std::string("+-.eE").find(*c) == std::string::npos)
            return std::nullopt;
    // What follows the number may name its unit, and nothing else.
    std::string rest(end);
    while (!rest.empty() && rest.back() == ' ') rest.pop_back();
    while (!rest.empty() && rest.front() == ' ') rest.erase(rest.begin());
    uint8_t unit = defaultUnit;
    if (!rest.empty()) {
        // A digit in the rest refuses the text, so 12 3 km is no distance here, where
        // ParseLooseNumber would make it 123.
        for (unsigned char c : rest)
            if (!std::isalpha(c) && c != ' ' && c != '.' && c != '-') return std::nullopt;
        LStr255 upper(rest.c_str());
        upper.ToUpperCLocale();
        // Passing 0 as the default tells an unknown word from a unit, which would otherwise be
        // read silently in defaultUnit.
        unit = UnitOfKeywords(upper, 0);
        if (unit == 0) return std::nullopt;
    }
    const double metres = number * MetresPerUnit(unit);
    // A finite number can still overflow here, as 1e300 megaparsecs does.
    if (!std::isfinite(metres) || MetresPerUnit(unit) == 0.0) return std::nullopt;
    return metres;
}

void FormatDistanceText(double metres, int32_t digits, LString& out, uint8_t unit) {
    out.AssignRaw(nullptr, 0);
    // The sign is written first and the rest works on the magnitude, because the unit limits are
    // lower bounds that a negative value would miss.
    if (metres < 0.0) {
        metres = -metres;
        out.AppendChar('-');
    }
    if (unit == kDistanceAutomatic) unit = ChooseDistanceUnit(metres, digits);
    const int16_t item = DistanceTemplateItem(unit);
    if (item == 0) return;
    LStr255 number, text;
    DistanceNumber(metres, digits, unit, number);
    text.AssignResource(kDistanceTemplatesID, item);
    FillTemplate(text, number);
    out.Append(text);
}

void FormatMassText(double kilograms, int32_t digits, LString& out, uint8_t unit) {
    out.AssignRaw(nullptr, 0);
    if (unit == kMassAutomatic) unit = ChooseMassUnit(kilograms, digits);
    if (unit < kMassMillionSolarMasses || unit > kMassKilograms) return;
    LStr255 number;
    if (unit == kMassKilograms) {
        number.AssignDouble(kilograms, 0, Precision(DecimalsForMagnitude(kilograms, digits)));
    } else {
        AssignFixed(number, kilograms / KilogramsPerUnit(unit), digits);
    }
    // A unit code less one is its template's item, so the codes and the list must keep the same
    // order.
    out.AssignResource(kMassTemplatesID, int16_t(unit - 1));
    FillTemplate(out, number);
}

int32_t DecimalsForMagnitude(double value, int32_t digits) {
    // The digits are the decimals of a value below 10, not significant digits: 3 gives 5.200,
    // 52.00 and 520.0, and larger values also keep one decimal.
    const int64_t less = value < 10.0 ? 0 : value < 100.0 ? 1 : 2;
    return int32_t(std::max<int64_t>(int64_t(digits) - less, 0));
}

double RoundToNiceNumber(double value, bool floorVariant) {
    if (value == 0.0 || !std::isfinite(value)) return value;
    const double sign = value < 0.0 ? -1.0 : 1.0;
    const double a = std::fabs(value);
    // log10 is only the first guess: the libraries of the two builds may differ in its last
    // bit, and the power of ten is settled by comparison so both agree.
    int32_t e = TruncateToInt32(std::floor(std::log10(a)));
    while (PowerOfTen(e) > a) --e;
    while (PowerOfTen(e + 1) <= a) ++e;
    // The loops leave p <= a < 10p. For 370, p is 100 and f 3.7: the floor variant gives 200, the
    // other 500. The sign returns at the end, so the floor goes toward zero: -370 gives -200.
    const double p = PowerOfTen(e);
    const double f = a / p;
    double q;
    if (floorVariant)
        q = f < 2.0 ? 1.0 : f < 5.0 ? 2.0 : 5.0;
    else
        q = f < 1.5 ? 1.0 : f < 3.0 ? 2.0 : f < 7.0 ? 5.0 : 10.0;
    return sign * q * p;
}

void BytesToHex(const void* bytes, int32_t count, LString& out) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out.AssignRaw(nullptr, 0);
    if (bytes == nullptr) return;
    const auto* p = static_cast<const unsigned char*>(bytes);
    // The high half comes first; 127 bytes fill 254 of the 255 characters a string holds.
    for (int32_t i = 0; i < count; ++i) {
        out.AppendChar(uint8_t(kDigits[p[i] >> 4]));
        out.AppendChar(uint8_t(kDigits[p[i] & 15]));
    }
}

void HexToBytes(const LString& text, void* destination, int32_t& count) {
    // Expects the lower-case digits BytesToHex writes: a is 97 and gives 10, 0 is 48 and gives 0.
    auto nibble = [](unsigned char c) { return c >= 'a' ? int(c) - 87 : int(c) - 48; };
    auto* out = static_cast<unsigned char*>(destination);
    int32_t written = 0;
    // The count comes in as the room at destination and goes out as the bytes written. The text 3f
    // gives 3 * 16 + 15, or 63; an odd last character is ignored, and a null destination gives a
    // count of 0.
    for (int i = 1; i + 1 <= text.Length() && written < count && out != nullptr; i += 2)
        out[written++] = uint8_t((nibble(text[uint8_t(i)]) * 16 + nibble(text[uint8_t(i + 1)])) & 0xFF);
    count = written;
}
