/*
 * Keeps the stars with known planets as star selections extended by a planet name and six values.
 * The list is read from a tab-separated data file at the first query, each line's star being
 * resolved by name through the star catalogue. Searches by screen position or designation run over
 * that list and hand out copies, so callers never hold its entries. A stored host carries only its
 * star data and designation; on restoring, the planet's name and values are fetched again from the
 * star layer's list.
 */
#include "stars/selections/planet_hosts.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "foundation/io/find_data_file.h"
#include "foundation/io/stream.h"
#include "foundation/values/info_atoms.h"
#include "foundation/values/value_list.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "scene/view/grid_projection.h"
#include "stars/catalogues/ht_lookup_tables.h"
#include "stars/layer/star_handler.h"
#include "stars/options/star_options.h"
#include "stars/star_string_lists.h"

namespace {

constexpr int16_t kHostFileItem = 11;
// Writing and reading a value list build their key from this same item, so changing it cuts off
// designations already stored.
constexpr int16_t kDesignationKey = 40;   // of list 10107

// A planet value: a number, else none (never a value that is not a number).
float ParsePlanetValue(const std::string& field) {
    if (field.empty()) return kNoPlanetValue;
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    while (end != nullptr && (*end == ' ' || *end == '\r')) ++end;
    // The whole field must be used up, so "1.5x" gives none. The limit lies just below the largest
    // float, about 3.4e38, which keeps the cast below in range: 1e39 is a valid double but gives
    // none.
    if (end == field.c_str() || *end != 0 || !std::isfinite(value) || std::fabs(value) > 3.0e38) return kNoPlanetValue;
    return float(value);
}

}  // namespace

// ---- the host selection ----

TExtraSolarPlanetSelection::TExtraSolarPlanetSelection(const THTSelection& star, const LString& line)
    : THTSelection(star) {
    mValues.fill(kNoPlanetValue);
    // A short line still makes a host, but one without a planet name and with six empty values. It
    // then shows the star's own name.
    if (line.Length() < 20) return;
    std::string text = ToStdString(line);
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = text.find('\t', start);
        fields.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    // Field 0 is the star name already used by Load, field 1 the planet name and fields 2 to 7 the
    // values. Missing fields become empty and so read as none; extra ones are dropped.
    fields.resize(8);
    mPlanetName = std::make_unique<LStr255>();
    mPlanetName->AssignRaw(fields[1].data(), std::min<size_t>(fields[1].size(), 255));
    for (int i = 0; i < 6; ++i) mValues[size_t(i)] = ParsePlanetValue(fields[size_t(i) + 2]);
}

TExtraSolarPlanetSelection::TExtraSolarPlanetSelection(const TExtraSolarPlanetSelection& other)
    : THTSelection(other), mValues(other.mValues) {
    // The name is owned through a unique_ptr, so each copy needs its own string; null stays null.
    if (other.mPlanetName) mPlanetName = std::make_unique<LStr255>(*other.mPlanetName);
}

TExtraSolarPlanetSelection::TExtraSolarPlanetSelection(LStream& stream) : THTSelection(stream) {
    mValues.fill(kNoPlanetValue);
    // Room for a length byte and 255 characters. The read must follow the base class data, in the
    // order WriteData uses.
    unsigned char text[256] = {0};
    stream.ReadPascalString(text);
    TakePlanetOf(LStr255(text));
}

TExtraSolarPlanetSelection::TExtraSolarPlanetSelection(const TValueList& list, int32_t n) : THTSelection(list, n) {
    mValues.fill(kNoPlanetValue);
    LStr255 key, designation;
    MakeSelectionValueKey(kBodySwitchKeysListID, kDesignationKey, key, n);
    // Without the key the selection stays a plain star with no planet values.
    if (list.GetString(key, designation)) TakePlanetOf(designation);
}

// Fills in the planet from the star layer's list, which may read the data file now. Without a star
// layer or a matching entry nothing changes, so the members must already hold their "none" state.
// Entries made by Load use another constructor and do not come back here.
void TExtraSolarPlanetSelection::TakePlanetOf(const LString& designation) {
    TLHList* handlers = GetHandlerList();
    auto* stars = handlers != nullptr ? dynamic_cast<TStarLH*>(handlers->FindHandler(kStarLayerKind)) : nullptr;
    if (stars == nullptr) return;
    std::unique_ptr<TExtraSolarPlanetSelection> entry = stars->GetPlanetHosts().FindByDesignation(designation);
    if (!entry) return;
    if (entry->mPlanetName) mPlanetName = std::make_unique<LStr255>(*entry->mPlanetName);
    mValues = entry->mValues;
}

std::unique_ptr<TSelection> TExtraSolarPlanetSelection::Clone() const {
    return std::make_unique<TExtraSolarPlanetSelection>(*this);
}

// Planet name and values are not written; the designation is enough to find them again.
void TExtraSolarPlanetSelection::WriteData(LStream& stream) const {
    THTSelection::WriteData(stream);
    LStr255 designation;
    GetDesignation(designation, nullptr);
    stream.WritePascalString(designation.PStringPtr());
}

void TExtraSolarPlanetSelection::WriteValues(TValueList& list, int32_t n) const {
    THTSelection::WriteValues(list, n);
    LStr255 key, designation;
    GetDesignation(designation, nullptr);
    MakeSelectionValueKey(kBodySwitchKeysListID, kDesignationKey, key, n);
    list.SetString(key, designation, false);
}

void TExtraSolarPlanetSelection::GetDisplayName(LString& name, TSituation* situation, bool full) const {
    // The planet's name replaces the star's whatever the situation or the full flag.
    if (mPlanetName) name.Assign(*mPlanetName);
    else THTSelection::GetDisplayName(name, situation, full);
}

void TExtraSolarPlanetSelection::BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    // The star's rows go first, then the planet's heading row and its six values.
    THTSelection::BuildInfoAtoms(situation, rows);
    for (int16_t id : {3000, 3005, 3010, 3020, 3030, 3040, 3050}) AddInfoAtom(id, situation, rows);
}

void TExtraSolarPlanetSelection::AddInfoAtom(int16_t id, TSituation* situation,
                                             std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    // The position k in this table decides title, value and text, so it must match the order of
    // mValues and of the string list. For id 3020 k is 3: title item 30, mValues[2], and text item
    // 17 with a value or 18 without.
    static constexpr int16_t kIds[7] = {3000, 3005, 3010, 3020, 3030, 3040, 3050};
    int k = 0;
    while (k < 7 && kIds[k] != id) ++k;
    if (k == 7) {
        THTSelection::AddInfoAtom(id, situation, rows);
        return;
    }
    LStr255 title, value;
    if (k == 0) {
        title.AssignStringListItem(kPlanetHostTitlesListID, 21);
        value.AssignStringListItem(kStarCatalogueWordsListID, 12);
        rows.push_back(std::make_unique<TStaticAtom>(id, 1, title, value));
        return;
    }
    title.AssignStringListItem(kStarCatalogueWordsListID, int16_t(27 + k));
    const float v = mValues[size_t(k - 1)];
    // The texts come in pairs, the template first and the "no value" text after it. The exact
    // comparison works because ParsePlanetValue returns this very constant and never a NaN, which
    // would equal nothing.
    const int16_t item = int16_t(13 + 2 * (k - 1) + (v == kNoPlanetValue ? 1 : 0));
    value.AssignStringListItem(kStarCatalogueWordsListID, item);
    if (v != kNoPlanetValue) {
        LStr255 number;
        number.AssignDouble(v, 1, 3);
        if (const uint8_t star = value.FindBytes("*", 1, 1)) value.ReplaceRange(star, 1, number.TextPtr(), number.Length());
    }
    rows.push_back(std::make_unique<TStaticAtom>(id, 6, title, value));
}

// ---- the list ----

void TExtraSolarPlanetsData::Load() {
    if (mLoaded) return;
    mLoaded = true;   // a failed load is not tried again
    LStr255 name;
    name.AssignStringListItem(kStarCatalogueWordsListID, kHostFileItem);
    std::string folder;
    if (name.Length() == 0 || !IsBareFileName(name) || !ResolveFolderKind(kDataFolderKind, LStr255(), false, folder))
        return;
    // No separator is inserted, so the folder has to end with one. Binary mode leaves a carriage
    // return at the line's end, which is removed below.
    std::ifstream in(folder + ToStdString(name), std::ios::binary);
    std::string line;
    try {
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // A string here holds at most 255 bytes; the rest of a longer line is lost before it
            // is split into fields.
            if (line.size() > 255) line.resize(255);
            const std::string star = line.substr(0, line.find('\t'));
            // Skips blank lines and lines that begin with a tab.
            if (star.empty()) continue;
            LStr255 starName, whole;
            starName.AssignRaw(star.data(), star.size());
            whole.AssignRaw(line.data(), line.size());
            std::unique_ptr<TSelection> found = mStars.FindStarByName(starName);
            // A name that finds no star, or a selection of another class, is passed over without a
            // message. Several lines for one star give several entries.
            if (auto* ht = dynamic_cast<THTSelection*>(found.get()))
                mList.push_back(std::make_unique<TExtraSolarPlanetSelection>(*ht, whole));
        }
    } catch (...) {
        // the entries read so far stay
    }
}

// Gives the angular distance between the host and a view point; false, with d unset, if the host
// does not project or falls outside the view.
bool TExtraSolarPlanetsData::DistanceInView(const TExtraSolarPlanetSelection& host, TGridProjection& projection,
                                            const FRect& view, FPoint point, double& d) const {
    TCartesian direction;
    host.GetDirection(nullptr, direction, 0.0);
    FPoint at;
    if (!projection.ProjectFromFrame(4, direction, at)) return false;
    // Left and top edges belong to the view, right and bottom do not.
    if (!(view.left <= at.h && at.h < view.right && view.top <= at.v && at.v < view.bottom)) return false;
    const float dh = at.h - point.h, dv = at.v - point.v;
    // Pixels times the angle of one pixel: offsets of 3 and 4 pixels make 5 pixel angles.
    d = double(std::sqrt(dh * dh + dv * dv)) * projection.GetPixelAngle();
    return true;
}

std::unique_ptr<TExtraSolarPlanetSelection> TExtraSolarPlanetsData::FindNearest(TGridProjection& projection,
                                                                                const FRect& view, FPoint point) {
    Load();
    const TExtraSolarPlanetSelection* best = nullptr;
    double bestD = 0.0;
    for (const auto& host : mList) {
        double d = 0.0;
        if (!DistanceInView(*host, projection, view, point, d)) continue;
        if (best == nullptr || d < bestD) best = host.get(), bestD = d;   // ties keep the earlier
    }
    if (best == nullptr) return nullptr;
    // The pick distance is set on a copy, so the shared entry keeps no trace of this search. There
    // is no distance limit here, and the caller can judge by the value set.
    auto copy = std::make_unique<TExtraSolarPlanetSelection>(*best);
    copy->SetPickDistance(bestD);
    return copy;
}

void TExtraSolarPlanetsData::CollectWithin(TSelectionList& out, TGridProjection& projection, const FRect& view,
                                           FPoint point, double maxDistance) {
    Load();
    for (const auto& host : mList) {
        double d = 0.0;
        // The distance is compared only after a successful projection, and a host exactly at
        // maxDistance is left out.
        if (!DistanceInView(*host, projection, view, point, d) || d >= maxDistance) continue;
        auto copy = std::make_unique<TExtraSolarPlanetSelection>(*host);
        copy->SetPickDistance(d);
        out.Append(std::move(copy));
    }
}

// Compares byte for byte, so case and spacing count. Where several entries share a designation,
// the first in file order is returned.
std::unique_ptr<TExtraSolarPlanetSelection> TExtraSolarPlanetsData::FindByDesignation(const LString& designation) {
    Load();
    for (const auto& host : mList) {
        LStr255 own;
        host->GetDesignation(own, nullptr);
        if (own.Length() == designation.Length() &&
            std::memcmp(own.TextPtr(), designation.TextPtr(), own.Length()) == 0)
            return std::make_unique<TExtraSolarPlanetSelection>(*host);
    }
    return nullptr;
}

// Ties the class id to two ways of restoring a host, from a stream and from a value list. It has
// to run before stored hosts can be rebuilt by that id.
void TExtraSolarPlanetSelection::Register() {
    RegisterSelectionClass(
        kPlanetHostSelectionClassId,
        [](LStream& stream) -> std::unique_ptr<TSelection> {
            return std::make_unique<TExtraSolarPlanetSelection>(stream);
        },
        [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
            return std::make_unique<TExtraSolarPlanetSelection>(list, n);
        });
}
