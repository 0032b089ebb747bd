/*
 * Keeps the galaxy parameters of one catalogue: a table of forty sets, one per type code, filled
 * from a single value list and written back when the table is marked modified. Each set starts
 * from defaults and lets readable keys replace them, so a missing or damaged file still gives
 * usable sets. From its values a set derives the size class, the texture file names and a random
 * star field, made at the first request and then reused. The tint functions stand apart and turn
 * colour sums into ready screen pixels.
 */
#include "layers/galaxies/galactic_parameters.h"
#include "foundation/geometry/clamps.h"
#include "foundation/io/find_data_file.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "layers/layer_string_lists.h"
#include "toolbox/problem_log.h"
#include "toolbox/result_codes.h"
#include "layers/galaxies/galaxy_shapes.h"
#include "render/pixels/pixel_formats.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr double kShapeDefaults[3] = {0.3, 0.2, 0.7};
constexpr double kSizeLimitDefaults[3] = {20000.0, 120000.0, 0.0};
constexpr double kImageDefaults[3] = {0.0, 0.5, 1.0};
// The first number is the count of stars, the third the largest star size; the count is also the
// most that ReadFromValueList lets through.
constexpr double kStarFieldDefaults[3] = {3000.0, 0.2, 2.0};
// A fixed start makes the star field of a type come out the same in each run while its shape and
// count are unchanged.
constexpr uint32_t kStarFieldSeed = 123456;
// Draws per wanted star before a shape that takes (almost) no points is given up.
constexpr int64_t kDrawsPerStar = 200;

void Key(int32_t typeCode, int16_t item, LString& key) {
    // The key is emptied first because the code and the word are appended to what it holds; no
    // separator is put between them.
    key.AssignRaw("", 0);
    key.AppendLong(typeCode);
    key.Append(LStr255(kFamilyKeysListID, item));
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Three comma-separated numbers, read the same in every build (no locale); false when a
// field is missing or is no finite number.
bool ParseTriple(const LString& text, double out[3]) {
    std::string_view rest(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    double values[3];
    for (int i = 0; i < 3; ++i) {
        const size_t comma = rest.find(',');
        if (i < 2 && comma == std::string_view::npos) return false;
        std::string_view field = Trimmed(rest.substr(0, comma));
        if (!field.empty() && field.front() == '+') field.remove_prefix(1);
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), values[i]);
        // The number must fill its field, so 3x is refused; inf does parse and is caught by the
        // finite test.
        if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(values[i])) return false;
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    // Copied only once all three are read: a bad triple leaves out untouched, which is how a set
    // keeps its defaults.
    std::copy(values, values + 3, out);
    return true;
}

bool ReadTriple(const TValueList& file, int32_t typeCode, int16_t item, double out[3]) {
    LStr255 key, value;
    Key(typeCode, item, key);
    return file.GetString(key, value) && ParseTriple(value, out);
}

// 3.000000000000000e+03, joined by ", ": two exponent digits in every build.
void WriteTriple(TValueList& file, int32_t typeCode, int16_t item, const double v[3]) {
    std::string text;
    for (int i = 0; i < 3; ++i) {
        char digits[40];
        const auto result = std::to_chars(digits, digits + sizeof(digits), v[i], std::chars_format::scientific, 15);
        if (i > 0) text += ", ";
        text.append(digits, result.ptr);
    }
    LStr255 key;
    Key(typeCode, item, key);
    // The length must fit one byte: three numbers of at most 23 characters and two separators make
    // 73.
    file.SetString(key, LStr255(text.data(), uint8_t(text.size())), false);
}

// The image name becomes part of a file name: a name that could reach another folder is
// not taken.
bool IsBareName(const LString& name) {
    const std::string_view text(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
    return !text.empty() && text.find_first_of("/\\:") == std::string_view::npos && text.find("..") == std::string_view::npos;
}

}  // namespace

// ---- TGalacticParameterSet ----------------------------------------------------------------

TGalacticParameterSet::TGalacticParameterSet(const TValueList* file, int32_t typeCode, const LString& folderName)
    : mTypeCode(typeCode), mFolderName(folderName) {
    SetDefaults();
    if (file != nullptr) ReadFromValueList(*file);
}

TGalacticParameterSet::~TGalacticParameterSet() = default;

void TGalacticParameterSet::SetDefaults() {
    std::copy(kShapeDefaults, kShapeDefaults + 3, mShape);
    std::copy(kSizeLimitDefaults, kSizeLimitDefaults + 3, mSizeLimits);
    std::copy(kImageDefaults, kImageDefaults + 3, mImage);
    std::copy(kStarFieldDefaults, kStarFieldDefaults + 3, mStarField);
    mImageName.AssignRaw("", 0);
    mImageName.AppendLong(mTypeCode);
    mImageName.AppendChar('_');
    mCurrentImageName.Assign(mImageName);
}

void TGalacticParameterSet::ReadFromValueList(const TValueList& file) {
    double shape[3];
    // A bulge or disc of no size would divide by zero in the shapes: such a triple is kept out.
    if (ReadTriple(file, mTypeCode, kShapeKeyItem, shape) && shape[0] > 0.0 && shape[1] > 0.0)
        std::copy(shape, shape + 3, mShape);
    ReadTriple(file, mTypeCode, kImageKeyItem, mImage);
    ReadTriple(file, mTypeCode, kSizeLimitsKeyItem, mSizeLimits);
    LStr255 key, name;
    Key(mTypeCode, kImageNameKeyItem, key);
    if (file.GetString(key, name) && IsBareName(name)) mImageName.Assign(name);
    // A count of 5000 becomes 3000 and one of 2 becomes 10; the other two numbers are taken as
    // read.
    if (ReadTriple(file, mTypeCode, kStarFieldKeyItem, mStarField))
        mStarField[0] = std::clamp(mStarField[0], 10.0, 3000.0);
    mCurrentImageName.Assign(mImageName);
}

void TGalacticParameterSet::WriteToValueList(TValueList& file) const {
    WriteTriple(file, mTypeCode, kShapeKeyItem, mShape);
    WriteTriple(file, mTypeCode, kImageKeyItem, mImage);
    WriteTriple(file, mTypeCode, kSizeLimitsKeyItem, mSizeLimits);
    LStr255 key;
    Key(mTypeCode, kImageNameKeyItem, key);
    file.SetString(key, mImageName, false);
    WriteTriple(file, mTypeCode, kStarFieldKeyItem, mStarField);
}

void TGalacticParameterSet::GetShapeTriple(double out[3]) const { std::copy(mShape, mShape + 3, out); }
void TGalacticParameterSet::GetImageTriple(double out[3]) const { std::copy(mImage, mImage + 3, out); }
void TGalacticParameterSet::GetSizeLimits(double out[3]) const { std::copy(mSizeLimits, mSizeLimits + 3, out); }
void TGalacticParameterSet::GetStarFieldTriple(double out[3]) const { std::copy(mStarField, mStarField + 3, out); }

// Picks the largest edge not above one and a half times the apparent size: 100 pixels give 150, so
// edge 128, level 3; below an edge of 32 it is level 0. NaN and huge sizes are dealt with first
// because their conversion to an integer is undefined.
int32_t TGalacticParameterSet::TextureLevel(double apparentSize) {
    if (std::isnan(apparentSize)) apparentSize = 0.0;
    const int32_t edge = int32_t(std::clamp(apparentSize, 0.0, 10000.0) * 1.5);
    for (int32_t level = kLevels - 1; level >= 1; --level)
        if ((16 << level) <= edge) return level;
    return 0;
}

// The limits themselves are medium: with the defaults, 20000 and 120000 both give class 1.
int32_t TGalacticParameterSet::SizeClass(double diameter) const {
    if (diameter > mSizeLimits[1]) return 2;
    if (diameter < mSizeLimits[0]) return 0;
    return 1;
}

// Joins prefix, image name, edge, class and suffix: type 5 with its default image name, level 3
// and class 2 has 5_128_2 between prefix and suffix. Class 0 has no class part.
void TGalacticParameterSet::MakeTextureFileName(int32_t level, int32_t sizeClass, int16_t suffixItem,
                                                LString& name) const {
    name.Assign(LStr255(kUniverseTextsListID, kTexturePrefixItem));
    name.Append(mCurrentImageName);
    name.AppendLong(16 << std::clamp(level, 0, kLevels - 1));
    if (sizeClass != 0) {
        name.AppendChar('_');
        name.AppendLong(sizeClass);
    }
    name.Append(LStr255(kUniverseTextsListID, suffixItem));
}

bool TGalacticParameterSet::MakeTextureFileSpec(int32_t level, int32_t sizeClass, int16_t suffixItem, FSSpec& spec) const {
    LStr255 name;
    MakeTextureFileName(level, sizeClass, suffixItem, name);
    if (!IsBareFileName(name) || !IsBareFileName(mFolderName)) return false;
    return FindDataFile(kDataFolderKind, mFolderName, name, spec, false) == 0 ||
           FindDataFile(kPreferencesFolderKind, mFolderName, name, spec, false) == 0;
}

TGalaxyStarField TGalacticParameterSet::GetStarField(double apparentSize) {
    if (!mStarsMade) GenerateStarField(int32_t(mStarField[0]));
    const double size = std::max(apparentSize, 0.0);
    // The share is (size / 900) to the power 1.5: 225 pixels give 0.125, or 375 of 3000 stars.
    const double share = std::clamp(size * std::sqrt(size) / (900.0 * std::sqrt(900.0)), 0.0, 1.0);
    TGalaxyStarField field;
    field.points = mStars.data();
    // The stars lie in the order they were drawn at random, so a leading part is a thinner picture
    // of the whole, and growing adds stars without moving those shown.
    field.count = int32_t(double(mStars.size()) * share);
    field.largestStarSize = mStarField[2];
    return field;
}

void TGalacticParameterSet::GenerateStarField(int32_t count) {
    // Set before the work, so a shape that yields no stars is not tried again at each request.
    mStarsMade = true;
    mStars.clear();
    uint32_t seed = kStarFieldSeed;
    const TSpiralGalacticMorphology spiral(2.0, 0.2, mTypeCode, *this, 1.0);
    const TEllipticalGalacticMorphology elliptical(2.0, 0.2, mTypeCode, *this, 1.0);
    const TConvexMorphology& shape = IsSpiralType(mTypeCode) ? static_cast<const TConvexMorphology&>(spiral)
                                                             : static_cast<const TConvexMorphology&>(elliptical);
    mStars.reserve(size_t(std::max(count, 0)));
    // A shape that takes (almost) no points would keep the loop going for ever: the draws
    // are bounded and the stars found so far kept.
    for (int64_t draws = 0; int32_t(mStars.size()) < count && draws < int64_t(count) * kDrawsPerStar; ++draws) {
        const double x = GaussianDeviate(seed), y = GaussianDeviate(seed);
        if (std::sqrt(x * x + y * y) >= 1.0) continue;
        TCartesian p(x, y, GaussianDeviate(seed) * 0.30000000000000004);
        if (!shape.Contains(p)) continue;
        // The height is stretched after the test, so the shape judges the unstretched point. This
        // draw happens only for accepted stars; moving, adding or dropping a draw changes the
        // later stars of the seed.
        p.z *= 1.0 + RandomUnit(seed);
        mStars.push_back(p);
    }
}

// u and v are redrawn until they fall inside the unit circle; s of 0 is refused too, as the
// logarithm and the division need it positive. The second deviate the method offers, from v, is
// dropped.
double GaussianDeviate(uint32_t& seed) {
    double u = 0.0, v = 0.0, s = 0.0;
    do {
        u = 2.0 * RandomUnit(seed) - 1.0;
        v = 2.0 * RandomUnit(seed) - 1.0;
        s = u * u + v * v;
    } while (s >= 1.0 || s == 0.0);
    return u * std::sqrt(-2.0 * std::log(s) / s) * 0.4;
}

// Only the ratio of the sums matters, as they are scaled to a full brightest channel; count merely
// tells whether there is a texture. Sums of 200, 100 and 50 give 65535, 32767 and 16383; a
// saturation of 0.5 mixes in half white, which makes 65535, 49151 and 40959.
TGalaxyTint MakeGalaxyTint(int32_t count, double red, double green, double blue, double saturation) {
    double c[3] = {65535.0, 65535.0, 65535.0};
    const double m = std::max({red, green, blue});
    if (count > 0 && m > 0.0) {
        c[0] = std::trunc(red * 65535.0 / m);
        c[1] = std::trunc(green * 65535.0 / m);
        c[2] = std::trunc(blue * 65535.0 / m);
    }
    double s = saturation, w = 1.0 - saturation;
    ClampDouble(&s, 0.0, 1.0);
    ClampDouble(&w, 0.0, 1.0);
    for (double& channel : c) channel = w * 65535.0 + channel * s;
    const double top = std::max({c[0], c[1], c[2]});
    uint32_t rgb[3];
    for (int i = 0; i < 3; ++i) rgb[i] = top > 0.0 ? uint32_t(std::trunc(c[i] * 65535.0 / top)) : 65535u;
    TGalaxyTint tint;
    tint.colour = TRGBColor(uint16_t(rgb[0]), uint16_t(rgb[1]), uint16_t(rgb[2]));
    // For 65535, 49151 and 40959 this is 0xFFFFBF9F: a full alpha byte, then the upper bytes of
    // red, green and blue.
    tint.pixel32 = (255u * 256u + rgb[0] / 256u) * 65536u + (rgb[1] / 256u) * 256u + rgb[2] / 256u;
    // Five bits a channel under a set top bit; the same example gives 31, 23 and 19.
    tint.pixel15 = 0x8000u + (rgb[0] / 2048u) * 1024u + (rgb[1] / 2048u) * 32u + rgb[2] / 2048u;
    // Green has six bits here, so the example's 49151 becomes 47 instead of 23.
    tint.pixel16 = (rgb[0] / 2048u) * 2048u + (rgb[1] / 1024u) * 32u + rgb[2] / 2048u;
    return tint;
}

uint32_t TGalaxyTint::PixelFor(uint32_t format) const {
    switch (format) {
    case kPixelFormatBGRA: return pixel32;
    case kPixelFormatL555: return pixel15;
    case kPixelFormatL565: return pixel16;
    default: return 0;
    }
}

// ---- TGalacticParameterTable --------------------------------------------------------------

TGalacticParameterTable::TGalacticParameterTable(const LString& name, const TValueList* file) : mName(name) {
    // The place in the array is the type code plus 10, which GetParameterSet counts on.
    for (int32_t i = 0; i < kSetCount; ++i)
        mSets[size_t(i)] = std::make_unique<TGalacticParameterSet>(file, kLowestType + i, mName);
}

TGalacticParameterTable::TGalacticParameterTable(const LString& name) : mName(name) {
    FSSpec spec;
    // Parsed once for all the sets, which take their values while being made; the list goes when
    // the constructor ends. Without a file it is null and they keep their defaults.
    const std::unique_ptr<TValueList> file = OpenParameterFile(name, spec);
    for (int32_t i = 0; i < kSetCount; ++i)
        mSets[size_t(i)] = std::make_unique<TGalacticParameterSet>(file.get(), kLowestType + i, mName);
}

TGalacticParameterTable::~TGalacticParameterTable() { SaveIfModified(); }

namespace {

LStr255 ParameterFileName(const LString& name) {
    LStr255 file(name);
    file.Append(LStr255(kUniverseTextsListID, kParameterFileItem));
    return file;
}

}  // namespace

std::unique_ptr<TValueList> TGalacticParameterTable::OpenParameterFile(const LString& name, FSSpec& spec) {
    const LStr255 fileName = ParameterFileName(name);
    if (!IsBareFileName(name) || !IsBareFileName(fileName)) return nullptr;
    for (const int16_t kind : {kPreferencesFolderKind, kDataFolderKind}) {
        if (FindDataFile(kind, name, fileName, spec, false) != 0) continue;
        try {
            std::unique_ptr<TValueList> file = TValueListText::CreateFromFile(&spec, true);
            if (file != nullptr) return file;
        } catch (...) {
        }
        return nullptr;   // a file that is there but unreadable: the defaults, not an older copy
    }
    return nullptr;
}

int16_t TGalacticParameterTable::SaveIfModified() {
    if (!mModified) return 0;
    const LStr255 fileName = ParameterFileName(mName);
    int16_t err = 0;
    // Exceptions end here as ioErr, because the destructor calls this and must not let them out.
    try {
        FSSpec read;
        // Read afresh so that keys the sets do not write survive.
        std::unique_ptr<TValueList> file = OpenParameterFile(mName, read);
        if (file == nullptr) file = std::make_unique<TValueList>(nullptr);
        for (const auto& set : mSets) set->WriteToValueList(*file);
        FSSpec target;
        if (!IsBareFileName(mName) || !IsBareFileName(fileName)) {
            err = bdNamErr;
        } else {
            const int16_t found = FindDataFile(kPreferencesFolderKind, mName, fileName, target, true);
            // -43 means the file does not exist yet, which is no failure: it is about to be
            // created.
            if (found != 0 && found != -43) err = found;
        }
        if (err == 0) err = TValueListText::WriteToFile(*file, &target);
    } catch (...) {
        err = ioErr;
    }
    if (err != 0)
        LogProblem("The galaxy parameter file could not be written (error " + std::to_string(err) + ")");
    else
        mModified = false;
    return err;
}

TGalacticParameterSet& TGalacticParameterTable::GetParameterSet(int8_t typeCode) {
    // Type 5 lies at index 15; a code of 40 is held at index 39, the set of code 29.
    const int32_t code = typeCode == 99 ? 5 : typeCode;
    return *mSets[size_t(std::clamp(code - kLowestType, 0, kSetCount - 1))];
}
