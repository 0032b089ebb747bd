/*
 * Reads groups of star figures from a value list, works out their centres, radii and names, hands
 * out their visible lines and writes them back. A group reads its figures by number, a figure its
 * lines by number, and a line its two points, each holding a star record that came from the text
 * or from a search by name. Reading stops at the first missing number, so the writers number only
 * what they really write. The centre depends on the lines and the radius on the centre, which
 * fixes the order of those steps.
 */
#include "layers/asterisms/asterism.h"

#include "scene/view/grid_projection.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/text_fields.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/text/number_text.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_layer.h"
#include "stars/catalogues/ht_star_record.h"

namespace {

// These values are positions in the string list kAsterismKeysListID, so their numbers must stay in
// step with that list.
enum KeyItem : int16_t {
    kFirstNumberMark = 1,
    kSecondNumberMark = 2,
    kThirdNumberMark = 3,
    kNameKey = 4,
    kColourKey = 5,
    kSecondColourKey = 6,
    kLineKey = 7,
    kRadiusKey = 8,
    kLongitudeKey = 9,
    kLatitudeKey = 10,
    kGroupNameKey = 11,
    kLeadField = 12,
    kAltNameKey = 13,
    kConstellationKey = 14,
    kGroupContext = 15,
    kRecordMark = 16,
    kSearchableKey = 17,
};

constexpr double kLargestSine = 0.7853981633974483;   // pi/4 as a bound on the sine

// Fetches the text on every call; the keys and marks used for reading and for writing both come
// from here, so the two stay alike.
LStr255 Item(int16_t item) {
    LStr255 text;
    text.AssignStringListItem(kAsterismKeysListID, item);
    return text;
}

// The decimal n, the item's text, and the line number m when there is one.
LStr255 Key(int32_t n, int16_t item, int32_t m = 0) {
    // Key(2, kLineKey, 3) gives "2", the line item's text, then "3". With m left at 0 nothing
    // follows the item's text.
    LStr255 key;
    key.AppendLong(n);
    key.Append(Item(item));
    if (m > 0) key.AppendLong(m);
    return key;
}

bool Present(const TValueList& list, const LString& key, LString& value) { return list.GetString(key, value); }

void Trim(LString& text) {
    text.StripLeadingBlanks();
    text.StripTrailingBlanks();
}

// The text after position (1-based) up to the next space, and the position after that space.
LStr255 Word(const LString& text, int32_t start, int32_t& after) {
    // Word of "ab cd" from 1 stops at the space in position 3, returns "ab" and sets after to 4.
    // When no space follows, after ends up two past the last character, which Rest turns into an
    // empty text.
    int32_t end = start;
    while (end <= text.Length() && text[uint8_t(end)] != ' ') ++end;
    after = end + 1;
    return text.Substring(uint8_t(std::min<int32_t>(start, 255)), uint8_t(std::max<int32_t>(end - start, 0)));
}

LStr255 Rest(const LString& text, int32_t from) {
    // Without this test a start beyond the end would make the length below zero or negative, and
    // the cast to a byte would turn a negative one into a large count.
    if (from > text.Length()) return LStr255();
    return text.Substring(uint8_t(from), uint8_t(text.Length() - from + 1));
}

// The first twelve bytes of a record are three signed 32-bit numbers, high byte first, as
// fractions of 2^31: 0x40000000 gives 0.5 and 0x80000000 gives -1. The bytes are joined by shifts,
// so the result does not depend on the machine's byte order.
TCartesian DirectionOfRecord(const TStarRecord& r) {
    double v[3];
    for (int i = 0; i < 3; ++i) {
        const uint32_t bits = uint32_t(r[size_t(4 * i)]) << 24 | uint32_t(r[size_t(4 * i + 1)]) << 16 |
                              uint32_t(r[size_t(4 * i + 2)]) << 8 | uint32_t(r[size_t(4 * i + 3)]);
        v[i] = double(int32_t(bits)) / 2147483648.0;
    }
    return TCartesian(v[0], v[1], v[2]);
}

}  // namespace

// ---- point ----

void TAsterismPoint::ReadFromText(const LString& source, bool& resolvedByName, const TStarNameSearch& search) {
    resolvedByName = false;
    LStr255 text(source);
    Trim(text);
    const LStr255 recordMark = Item(kRecordMark);
    const LStr255 firstMark = Item(kFirstNumberMark);
    LStr255 name(text);
    if (const uint8_t at = text.FindBytes(recordMark.TextPtr(), recordMark.Length(), 1)) {
        int32_t after = 0;
        const LStr255 digits = Word(text, at + recordMark.Length(), after);
        TStarRecord record{};
        // Goes in as the room in the record and is checked afterwards as the number of bytes
        // obtained. Digits that do not make exactly 28 bytes leave the point without this record,
        // and the name is then searched instead.
        int32_t count = int32_t(kStarRecordSize);
        HexToBytes(digits, record.data(), count);
        if (count == int32_t(kStarRecordSize)) SetRecord(record);
        name = Rest(text, after);
    } else if (text.FindBytes(firstMark.TextPtr(), firstMark.Length(), 1) != 0) {
        // The three numbers are passed over; the name follows the third.
        int32_t after = text.Length() + 1;
        // Each mark is looked for from the start of the text, and after is left behind the number
        // of the last one found.
        for (const int16_t mark : {kFirstNumberMark, kSecondNumberMark, kThirdNumberMark}) {
            const LStr255 m = Item(mark);
            const uint8_t at = text.FindBytes(m.TextPtr(), m.Length(), 1);
            if (at != 0) (void)Word(text, at + m.Length(), after);
        }
        name = Rest(text, after);
    }
    mName = name;
    // A record makes the search needless, and an empty search function means that names are not to
    // be looked up. The name has been stored by now, so a point whose star is not found still
    // keeps it.
    if (mHasRecord || !search) return;
    TStarRecord record{};
    if (name.Length() > 0 && search(name, record)) {
        SetRecord(record);
        resolvedByName = true;
    }
}

bool TAsterismPoint::GetCatalogueDirection(TCartesian& out) const {
    if (!mHasRecord) return false;
    out = DirectionOfRecord(mRecord);
    return true;
}

bool TAsterismPoint::GetDirection(const TAsterismSight& sight, TCartesian& out) const {
    if (!mHasRecord) return false;
    if (sight.farFromSun) {
        // The catalogue direction is put in first because the call may leave it unchanged.
        out = DirectionOfRecord(mRecord);
        TCartesian star;
        double distance = 0.0;
        int16_t magnitude = 0;   // the service's brightness is not wanted here
        // At the star itself there is no direction from it: the catalogue's stays.
        (void)HTStarGetApparentPosition(mRecord.data(), out, sight.observerPc, sight.observerParsecs, magnitude, star,
                                        distance);
    } else if (sight.properMotion) {
        HTStarGetPosition(mRecord.data(), out, -1, sight.centuriesTT);
    } else {
        out = DirectionOfRecord(mRecord);
    }
    return true;
}

void TAsterismPoint::GetName(LString& out) const {
    if (mName) out.Assign(*mName);
    else out.AssignRaw(nullptr, 0);
}

// ReadFromText takes this form back: the space after the digits is where Word stops, and the name
// is whatever follows it.
void TAsterismPoint::WriteText(LString& out) const {
    out.AssignRaw(nullptr, 0);
    if (mHasRecord) {
        LStr255 digits;
        BytesToHex(mRecord.data(), int32_t(kStarRecordSize), digits);
        out.Append(Item(kRecordMark));
        out.Append(digits);
        out.AppendChar(' ');
    }
    if (mName) out.Append(*mName);
}

// ---- line ----

TAsterismLine::TAsterismLine(const LString& text, bool& resolvedByName, const TStarNameSearch& search) {
    // The position carries on from field to field. The lead word is read only to get past it.
    int32_t position = 1;
    LStr255 lead, first, second;
    NextCommaField(text, position, lead, true);
    NextCommaField(text, position, first, true);
    NextCommaField(text, position, second, true);
    // ReadFromText clears its flag on entry, so each point needs its own; with a shared one the
    // second point would wipe out the first one's result.
    bool a = false, b = false;
    from.ReadFromText(first, a, search);
    to.ReadFromText(second, b, search);
    resolvedByName = a || b;
}

// ---- asterism ----

void TAsterism::ReadFromValueList(const TValueList* list, int32_t n, bool& resolvedByName,
                                  const TStarNameSearch& search) {
    resolvedByName = false;
    if (list == nullptr) return;
    LStr255 value;
    if (Present(*list, Key(n, kNameKey), value)) mBaseName = value;
    if (Present(*list, Key(n, kAltNameKey), value)) mBaseAltName = value;
    else if (mBaseName) mBaseAltName = mBaseName;
    // Only an index of a constellation is kept; anything else (300 is not 44) is none.
    mConstellation = kNoConstellation;
    int32_t index = 0;
    if (list->GetLong(Key(n, kConstellationKey), index) && index >= 0 && index <= 88) mConstellation = uint8_t(index);
    list->GetRGBColor(Key(n, kColourKey), mColour);
    list->GetRGBColor(Key(n, kSecondColourKey), mSecondColour);
    // Lines are numbered from 1 and the first missing number ends them. A line lacking a record at
    // either end is dropped, but the count goes on to the next.
    for (int32_t m = 1; Present(*list, Key(n, kLineKey, m), value); ++m) {
        bool byName = false;
        auto line = std::make_unique<TAsterismLine>(value, byName, search);
        resolvedByName = resolvedByName || byName;
        if (line->IsComplete()) mLines.push_back(std::move(line));
    }
    double longitude = 0.0, latitude = 0.0, radius = 0.0;
    // Both angles must be there and finite, or the centre is computed from the lines. Longitude 90
    // with latitude 0 gives the vector (0, 1, 0).
    const bool hasCentre =
        list->GetDouble(Key(n, kLongitudeKey), longitude) && list->GetDouble(Key(n, kLatitudeKey), latitude);
    if (hasCentre && std::isfinite(longitude) && std::isfinite(latitude)) {
        const double lon = longitude * kRadiansPerDegree, lat = latitude * kRadiansPerDegree;
        mCentre = TCartesian(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat));
    } else {
        ComputeCentre();
    }
    // Must come after the centre is settled, since ComputeRadius measures from it. The list holds
    // degrees, the field radians.
    if (list->GetDouble(Key(n, kRadiusKey), radius) && std::isfinite(radius)) mRadius = radius * kRadiansPerDegree;
    else ComputeRadius();
    // Comes last because it needs the base names and the constellation index.
    ResolveNames();
}

void TAsterism::ForEachVisibleLine(TGridProjection& projection, const FRect& view,
                                   const std::function<void(FPoint, FPoint)>& segment,
                                   const TAsterismSight& sight) const {
    // This cheap test avoids projecting every star of a figure that is out of view. A radius of
    // 0.1 at 1000 pixels per radian gives a box reaching 200 pixels each way from the centre;
    // boxes that merely touch count as apart.
    if (!sight.farFromSun) {
        FPoint centre;
        if (!projection.ProjectFromFrame(kFrameJ2000, mCentre, centre)) return;
        const float reach = float(2.0 * mRadius * projection.GetPixelsPerRadian());
        const FRect around{centre.v - reach, centre.h - reach, centre.v + reach, centre.h + reach};
        if (std::max(around.top, view.top) >= std::min(around.bottom, view.bottom) ||
            std::max(around.left, view.left) >= std::min(around.right, view.right))
            return;
    }
    for (const auto& line : mLines) {
        TCartesian a, b;
        FPoint from, to;
        // A line needs both ends: when either has no direction or cannot be projected, the whole
        // line is left out rather than cut.
        if (!line->from.GetDirection(sight, a) || !line->to.GetDirection(sight, b)) continue;
        if (!projection.ProjectFromFrame(kFrameJ2000, a, from) || !projection.ProjectFromFrame(kFrameJ2000, b, to))
            continue;
        segment(from, to);
    }
}

void TAsterism::DrawLabel(TConstellationLayer* layer, const TConstellationView& view, const LString* label) const {
    if (layer == nullptr) return;
    LStr255 text;
    // An empty label counts as none, so the figure's own name is used.
    if (label != nullptr && label->Length() > 0) text.Assign(*label);
    else GetName(text);
    layer->DrawLabel(view, mCentre, text, true);
}

// Adds up the directions of all line ends and scales the sum to length 1. A star shared by two
// lines counts twice and pulls the centre towards itself. Ends at (1, 0, 0) and (0, 1, 0) give
// about (0.707, 0.707, 0).
void TAsterism::ComputeCentre() {
    TCartesian sum(0.0, 0.0, 0.0);
    for (const auto& line : mLines) {
        for (const TAsterismPoint* p : {&line->from, &line->to}) {
            TCartesian d;
            if (!p->GetCatalogueDirection(d)) continue;
            sum.x += d.x;
            sum.y += d.y;
            sum.z += d.z;
        }
    }
    const double length = std::sqrt(sum.x * sum.x + sum.y * sum.y + sum.z * sum.z);
    // With no lines, or directions that cancel out, the sum has no direction and dividing by its
    // length would fail; the pole is taken instead.
    mCentre = length > 0.0 ? TCartesian(sum.x / length, sum.y / length, sum.z / length) : TCartesian(0.0, 0.0, 1.0);
}

void TAsterism::ComputeRadius() {
    double s = 0.0;
    const TCartesian& c = mCentre;
    for (const auto& line : mLines) {
        for (const TAsterismPoint* p : {&line->from, &line->to}) {
            TCartesian d;
            // The sine is the same for 60 and 120 degrees, so stars 90 degrees or more from the
            // centre are passed over instead of being taken for nearer ones.
            if (!p->GetCatalogueDirection(d) || c.x * d.x + c.y * d.y + c.z * d.z <= 0.0) continue;
            // The length of the cross product of two unit vectors is the sine of the angle between
            // them.
            const double cx = c.y * d.z - c.z * d.y, cy = c.z * d.x - c.x * d.z, cz = c.x * d.y - c.y * d.x;
            s = std::max(s, std::sqrt(cx * cx + cy * cy + cz * cz));
        }
    }
    // The bound keeps the radius to about 51.8 degrees, and keeps the root below from being taken
    // of a negative number when rounding carries a sine past 1.
    s = std::clamp(s, 0.0, kLargestSine);
    mRadius = std::atan2(s, std::sqrt(1.0 - s * s));
}

void TAsterism::ResolveNames() {
    TConstellationDI* names = GetConstellationDI();
    if (!mBaseName || names == nullptr) return;
    LStr255 text;
    // A localized name is preferred, then the constellation's name. When both are empty the
    // display name stays unset and GetName falls back on the base name. The comma expression fills
    // the text before testing its length.
    if (names->GetLocalizedName(*mBaseName, *mBaseName, text) && text.Length() > 0) mDisplayName = text;
    else if (mConstellation != kNoConstellation && (names->GetConstellationName(mConstellation, text), text.Length() > 0))
        mDisplayName = text;
    const LStr255 alt = mBaseAltName ? *mBaseAltName : LStr255();
    if (names->GetLocalizedName(*mBaseName, alt, text) && text.Length() > 0) mDisplayAltName = text;
    else if (mConstellation != kNoConstellation &&
             (names->GetConstellationAltName(mConstellation, text), text.Length() > 0))
        mDisplayAltName = text;
}

namespace {

// A line's text: the lead word and its two points, each with its star's name when
// `withNames`. False when it does not fit a value.
bool LineText(const TAsterismLine& line, bool withNames, LStr255& text) {
    // Collected in a std::string because an LStr255 holds no more than 255 characters, and the
    // full length must be known to tell whether the line fits.
    std::string whole;
    const auto append = [&whole](const LString& part) {
        whole.append(reinterpret_cast<const char*>(part.TextPtr()), part.Length());
    };
    append(Item(kLeadField));
    for (const TAsterismPoint* point : {&line.from, &line.to}) {
        LStr255 written;
        // A point without a record has only its name to write, so it keeps it even when names are
        // to be left out.
        if (withNames || !point->HasRecord()) {
            point->WriteText(written);
        } else {
            // The name is dropped from a copy, so the figure itself is unchanged.
            TAsterismPoint recordOnly = *point;
            recordOnly.ForgetName();
            recordOnly.WriteText(written);
        }
        whole += ',';
        append(written);
        // No line that would fit is refused here: 255 characters and the comma already make 256.
        if (written.Length() == 255) return false;   // cut short already
    }
    if (whole.size() > 255) return false;
    text.AssignRaw(whole.data(), whole.size());
    return true;
}

}  // namespace

bool TAsterism::HasName() const {
    if (!mBaseName) return false;
    const uint8_t* text = mBaseName->TextPtr();
    // An empty name has no character to test and so also gives false.
    return std::any_of(text, text + mBaseName->Length(), [](uint8_t c) { return c != ' ' && c != '\t'; });
}

bool TAsterism::WriteToValueList(TValueList& list, int32_t n) const {
    if (!HasName()) return false;
    list.SetString(Key(n, kNameKey), *mBaseName, false);
    list.SetString(Key(n, kAltNameKey), mBaseAltName ? *mBaseAltName : LStr255(), false);
    // A figure of no constellation writes 100, which lies above the 88 accepted on reading and so
    // comes back as none.
    list.SetLong(Key(n, kConstellationKey), int32_t(mConstellation), false);
    // The colours and the radius go with the figure, so that reading it back keeps them.
    list.SetRGBColor(Key(n, kColourKey), mColour, false);
    list.SetRGBColor(Key(n, kSecondColourKey), mSecondColour, false);
    double longitude = std::atan2(mCentre.y, mCentre.x);
    // Brings the angle from the range -180 to 180 degrees into 0 to 360: a centre at (0, -1, 0) is
    // written as 270, not -90.
    if (longitude < 0.0) longitude += 2.0 * kAnglePi;
    // Rounding can carry z slightly past 1, where the arcsine is not a number.
    const double latitude = std::asin(std::clamp(mCentre.z, -1.0, 1.0));
    list.SetDouble(Key(n, kLongitudeKey), longitude * kDegreesPerRadian, 1, 18, false);
    list.SetDouble(Key(n, kLatitudeKey), latitude * kDegreesPerRadian, 1, 18, false);
    list.SetDouble(Key(n, kRadiusKey), mRadius * kDegreesPerRadian, 1, 18, false);
    int32_t m = 0;
    bool whole = true;
    for (const auto& line : mLines) {
        if (!line->IsComplete()) continue;
        // A pair too long for a line keeps its stars by their records alone.
        LStr255 text;
        // The names are given up only when the line does not fit with them.
        if (!LineText(*line, true, text) && !LineText(*line, false, text)) {
            whole = false;
            continue;
        }
        // The number goes up only for a line that is written. A gap would make ReadFromValueList
        // stop there and lose the lines after it.
        list.SetString(Key(n, kLineKey, ++m), text, false);
    }
    return whole;
}

void TAsterism::GetBaseName(LString& out) const {
    if (mBaseName) out.Assign(*mBaseName);
    else out.AssignRaw(nullptr, 0);
}

void TAsterism::GetBaseAltName(LString& out) const {
    if (mBaseAltName) out.Assign(*mBaseAltName);
    else out.AssignRaw(nullptr, 0);
}

void TAsterism::GetName(LString& out) const {
    if (mDisplayName) out.Assign(*mDisplayName);
    else GetBaseName(out);
}

void TAsterism::GetAltName(LString& out) const {
    if (mDisplayAltName) out.Assign(*mDisplayAltName);
    else GetBaseAltName(out);
}

// ---- group ----

TAsterismGroup::TAsterismGroup() {
    // Both names compare by CompareByteRuns, the routine that FindAsterismByName uses as well.
    mName.SetCompareProc(CompareByteRuns);
    mDisplayName.SetCompareProc(CompareByteRuns);
}

void TAsterismGroup::ReadFromValueList(const TValueList* list, const TStarNameSearch& search) {
    if (list == nullptr) return;
    LStr255 value;
    if (list->GetString(Item(kGroupNameKey), value)) mName.Assign(value);
    mName.TranslateChars();
    // Only a value of exactly three characters can switch this on; without the key the flag stays
    // as it was.
    if (list->GetString(Item(kSearchableKey), value)) mSearchable = value.Length() == 3 && value.StartsWith("Yes", 3);
    // Copied after the characters are translated. The file's own name thus stands unless a
    // translation that is not empty replaces it.
    mDisplayName.Assign(mName);
    if (TConstellationDI* names = GetConstellationDI()) {
        LStr255 translated;
        if (names->GetLocalizedName(Item(kGroupContext), mName, translated) && translated.Length() > 0)
            mDisplayName.Assign(translated);
    }
    for (int32_t n = 1; list->GetString(Key(n, kNameKey), value); ++n) {
        auto asterism = std::make_unique<TAsterism>();
        bool byName = false;
        asterism->ReadFromValueList(list, n, byName, search);
        // A figure with no complete line is dropped before its flag is merged, so it does not mark
        // the group as resolved by name. The loop still goes on to the next number.
        if (asterism->GetLines().empty()) continue;
        mResolvedByName = mResolvedByName || byName;
        mAsterisms.push_back(std::move(asterism));
    }
}

bool TAsterismGroup::WriteToValueList(TValueList* list) const {
    if (list == nullptr) return false;
    list->SetString(Item(kGroupNameKey), mName, false);
    list->SetBoolean(Item(kSearchableKey), mSearchable, false);
    int32_t n = 0;
    bool whole = true;
    for (const auto& asterism : mAsterisms) {
        // A figure without a name would end the list where it stands for every reader.
        if (!asterism->HasName()) {
            whole = false;
            continue;
        }
        // The call stands before "&& whole" so that the figures after a failed one are still
        // written. The number rises only for named figures, which leaves no gap to end the reading
        // early.
        whole = asterism->WriteToValueList(*list, ++n) && whole;
    }
    return whole;
}

int16_t TAsterismGroup::WriteToFile(const FSSpec& spec) const {
    TValueList list(nullptr);
    // A set that would not read back whole is not written: the file keeps what it held.
    if (!WriteToValueList(&list)) return paramErr;
    return TValueListText::WriteToFile(list, &spec);
}

void TAsterismGroup::DrawLines(TScene* scene) const {
    for (const auto& asterism : mAsterisms) asterism->DrawLines(scene);
}

void TAsterismGroup::DrawLabels(TConstellationLayer* layer, const TConstellationView& view) const {
    for (const auto& asterism : mAsterisms) asterism->DrawLabel(layer, view, nullptr);
}

TAsterism* TAsterismGroup::FindAsterismByName(const LString& name) const {
    // A figure without a name gives an empty base name, which an empty search text would otherwise
    // match.
    if (name.Length() == 0) return nullptr;
    for (const auto& asterism : mAsterisms) {
        LStr255 base;
        asterism->GetBaseName(base);
        // Compares the base names, not the displayed ones, and the first match wins. The group
        // keeps ownership of the figure returned.
        if (CompareByteRuns(base.TextPtr(), name.TextPtr(), base.Length(), name.Length()) == 0) return asterism.get();
    }
    return nullptr;
}

TAsterism* TAsterismGroup::FindAsterismByConstellation(uint8_t index) const {
    // Returns the first match in reading order. Asking for kNoConstellation finds the first figure
    // that belongs to none.
    for (const auto& asterism : mAsterisms)
        if (asterism->GetConstellationIndex() == index) return asterism.get();
    return nullptr;
}
