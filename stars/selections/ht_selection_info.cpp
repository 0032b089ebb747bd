// The information rows, the generated description and the travel of a Hipparcos-Tycho star.
#include <array>
#include <cmath>

#include "foundation/text/number_text.h"
#include "foundation/time/localizer.h"
#include "location/stationary_location.h"
#include "render/pixels/star_colors.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/description_files.h"
#include "scene/selection/selection_atoms.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"
#include "stars/catalogues/ht_lookup_tables.h"
#include "stars/catalogues/ht_star_names.h"
#include "stars/selections/ht_selection.h"
#include "stars/star_string_lists.h"

namespace {

constexpr int16_t kNoneItem = 21;           // of list 10007
constexpr int16_t kNotAvailableItem = 29;   // of list 10007
constexpr double kMetresPerLightYear = 9460529681687062.0;

// Row ids in the order the rows are built.
constexpr std::array<int16_t, 15> kStarRows{1300, 160, 165, 150, 155, 1301, 2750, 2710,
                                            2505, 2510, 2730, 2740, 2500, 1320, 1325};

// Title and group of one row. The table is searched by id, so its own order is free; kStarRows
// alone sets the order in which rows appear. A new row needs an id there, an entry here and a case
// in AddInfoAtom, whose default adds nothing.
struct TRowTitle {
    int16_t id;
    int32_t group;
    int16_t list;
    int16_t item;
};
constexpr std::array<TRowTitle, 15> kRowTitles{{
    {150, 0, kStarRowTextsListID, 2},   {155, 0, kStarRowTextsListID, 3},  {160, 0, kStarRowTextsListID, 1},
    {165, 0, kStarRowTextsListID, 5},   {1300, 4, kInformationTextsListID, 70}, {1301, 4, kInformationTextsListID, 69},
    {2750, 6, kStarRowTextsListID, 16}, {2710, 6, kStarRowTextsListID, 17}, {2505, 6, kInformationTextsListID, 64},
    {2510, 6, kStarRowTextsListID, 13}, {2730, 6, kStarRowTextsListID, 15}, {2740, 6, kStarRowTextsListID, 4},
    {2500, 6, kStarRowTextsListID, 6},  {1320, 4, kStarRowTextsListID, 7},  {1325, 4, kStarRowTextsListID, 8},
}};

// A null result is how AddInfoAtom recognises a row that belongs to the base class.
const TRowTitle* TitleOf(int16_t id) {
    for (const TRowTitle& t : kRowTitles)
        if (t.id == id) return &t;
    return nullptr;
}

// The template's first "*" replaced by the value in fixed notation.
void FillTemplate(int16_t item, double value, int16_t decimals, LString& out) {
    out.AssignStringListItem(kStarRowTextsListID, item);
    LStr255 number;
    number.AssignDouble(value, 1, decimals);
    // Positions count from 1 and 0 means not found, so a template without a "*" is shown as it
    // stands, without the number.
    const uint8_t star = out.FindBytes("*", 1, 1);
    if (star != 0) out.ReplaceRange(star, 1, number.TextPtr(), number.Length());
}

int16_t DecimalsBySize(double value) { return int16_t(value < 1.0 ? 2 : value < 10.0 ? 1 : 0); }

void Texts(int16_t item, LString& out) { out.AssignStringListItem(kInformationTextsListID, item); }

}  // namespace

// ---- physical values ----

bool THTSelection::GetPhysicalValues(double& luminosity, double& radius, double& absoluteMagnitude) const {
    // The colour index gives the temperature, the temperature gives the bolometric correction, and
    // that correction with the absolute magnitude gives luminosity and then radius. On false,
    // luminosity and radius are left untouched.
    bool present = false;
    const double bv = HTStarSecondFieldScaled(mRecord.data(), present);
    if (!present || !HTStarAbsoluteMagnitude(mRecord.data(), absoluteMagnitude)) return false;
    const double t = TStarColors::ColorIndexToTemperature(bv);
    const double x = std::log10(t) - 4.0;
    // The polynomial runs in log10(t) - 4, so at 10000 K only its constant -0.438 remains. At 5780
    // K x is about -0.238 and bc about -0.18.
    const double bc = -8.499 * std::pow(x, 4) + 13.421 * std::pow(x, 3) - 8.131 * x * x - 3.901 * x - 0.438;
    // 4.75 is the bolometric magnitude that yields luminosity 1. With t = 5780 and an absolute
    // magnitude of 4.93, the sum with bc is about 4.75, so luminosity and radius both come out
    // near 1.
    luminosity = std::pow(10.0, (4.75 - (absoluteMagnitude + bc)) / 2.5);
    // Solves L = R² (T / 5780)⁴ for R in logarithms: at equal luminosity, a star of half the
    // temperature has four times the radius.
    radius = std::pow(10.0, (std::log10(luminosity) - 4.0 * std::log10(t / 5780.0)) / 2.0);
    return true;
}

// ---- rows ----

void THTSelection::BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    // Base rows come first. AddInfoAtom is virtual, so in a planet host these calls reach its
    // override, which passes the star ids back here.
    TStarSelection::BuildInfoAtoms(situation, rows);
    for (int16_t id : kStarRows) AddInfoAtom(id, situation, rows);
}

// Adds at most one row. The name rows 150 and 155 and the distance row 1301 are dropped when they
// have no value, while the others show a "none" or "not available" text instead.
void THTSelection::AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    const TRowTitle* row = TitleOf(id);
    if (row == nullptr) {
        TStarSelection::AddInfoAtom(id, situation, rows);
        return;
    }
    LStr255 title, value;
    title.AssignStringListItem(row->list, row->item);
    // This row receives the selection rather than a finished text, because the distance depends on
    // the observer. FormatInfoField supplies the text for this id.
    if (id == 1300) {
        rows.push_back(std::make_unique<TSelectionAtom>(id, row->group, title, this));
        return;
    }
    const unsigned char* r = mRecord.data();
    double luminosity = 0.0, radius = 0.0, absolute = 0.0;
    // The physical values are worked out just for the three rows that show them; for other ids the
    // flag stays false and is not read.
    const bool physical = (id == 2750 || id == 2710 || id == 2505) && GetPhysicalValues(luminosity, radius, absolute);
    switch (id) {
        case 150: {
            LStr255 field;
            HTStarNameField(mNameText, 1, field);
            if (field.Length() == 0) return;
            SpellGreekLetter(field[1], value);
            break;
        }
        case 155:
            HTStarNameField(mNameText, 2, value);
            if (value.Length() == 0) return;
            break;
        case 160:
        case 165: {
            int32_t hip, region, number, component;
            HTStarGetCatalogueNumber(r, mNameText, hip, region, number, component);
            // A Hipparcos number of 0, or a zero region or number in the Tycho triple, counts as
            // no number and gives the "none" text. The component is not tested.
            if (id == 160 && hip != 0) value.AssignLong(hip);
            else if (id == 165 && region != 0 && number != 0) {
                LStr255 separator(10060, 2);
                value.AssignStringListItem(kStarCatalogueWordsListID, 4);
                value.AppendLong(region);
                value.Append(separator);
                value.AppendLong(number);
                value.Append(separator);
                value.AppendLong(component);
            } else Texts(kNoneItem, value);
            break;
        }
        case 1301: {
            double lightYears = 0.0;
            // The record's own distance, independent of the observer, unlike row 1300. It is
            // converted to metres because FormatDistanceText is given metres in both rows.
            if (HTStarGetCode(r) == 0 || !HTStarDistanceLightYears(r, lightYears)) return;
            FormatDistanceText(lightYears * kMetresPerLightYear, 4, value, kDistanceAutomatic);
            break;
        }
        case 2750:
            if (physical) FillTemplate(10, luminosity, DecimalsBySize(luminosity), value);
            else Texts(kNotAvailableItem, value);
            break;
        case 2710:
            if (physical) FillTemplate(11, absolute, 2, value);
            else Texts(kNotAvailableItem, value);
            break;
        case 2505:
            if (physical) FillTemplate(12, radius, DecimalsBySize(radius), value);
            else Texts(kNotAvailableItem, value);
            break;
        // Two independent flags select one of four consecutive texts: 42 for neither, 43 for
        // multiple only, 44 for flag 10 only and 45 for both. The texts must keep this order in
        // the list.
        case 2510: Texts(int16_t(42 + (HTStarIsMultiple(r) ? 1 : 0) + (HTStarFlag10(r) ? 2 : 0)), value); break;
        case 2730:
        case 2740: {
            bool present = false;
            // Both rows start from the colour index: 2740 prints it with two decimals, 2730
            // converts it to a temperature cut to a whole number.
            const double bv = HTStarSecondFieldScaled(r, present);
            if (!present) Texts(kNotAvailableItem, value);
            else if (id == 2740) value.AssignDouble(bv, 1, 2);
            else FillTemplate(9, std::trunc(TStarColors::ColorIndexToTemperature(bv)), 0, value);
            break;
        }
        case 2500: Texts(int16_t(32 + HTStarVariabilityClass(r)), value); break;
        // The stored motions are divided by 1000 for display, so 250 is shown as 0.2500 in the
        // template.
        case 1320: FillTemplate(14, HTStarProperMotionRA(r) / 1000.0, 4, value); break;
        case 1325: FillTemplate(14, HTStarProperMotionDec(r) / 1000.0, 4, value); break;
        default: return;
    }
    rows.push_back(std::make_unique<TStaticAtom>(id, row->group, title, value));
}

void THTSelection::FormatInfoField(int32_t id, TClockScene* scene, LString& text) const {
    if (id != 1300) {
        TStarSelection::FormatInfoField(id, scene, text);
        return;
    }
    // Without a scene, or when its clock owner is not a TSituation, the distance is asked for with
    // a null situation.
    auto* situation = scene != nullptr ? dynamic_cast<TSituation*>(scene->GetClockOwner()) : nullptr;
    const double metres = GetDistanceFromObserver(situation);
    // kUnknownDistance is a marker value compared exactly, so it must be caught before it is
    // formatted as a length.
    if (metres == kUnknownDistance) Texts(kNotAvailableItem, text);
    else FormatDistanceText(metres, 4, text, kDistanceAutomatic);
}

// ---- description ----

namespace {

// The stock pieces, read once a run; an unreadable one is left out.
const std::u16string& StockText(int16_t item) {
    // The cache is shared by all stars and covers items 34 to 40, stored at indexes 0 to 6; an
    // item outside that range would index past the arrays.
    static std::array<std::u16string, 7> texts;
    static std::array<bool, 7> read{};
    const size_t k = size_t(item - 34);
    if (!read[k]) {
        // Marked before loading, so a text that cannot be read is not looked for again at every
        // star.
        read[k] = true;
        LStr255 name;
        name.AssignStringListItem(kStarCatalogueWordsListID, item);
        if (name.Length() > 0) texts[k] = LoadDescriptionText(name, false);
    }
    return texts[k];
}

}  // namespace

bool THTSelection::HasDescription(TSituation* situation) {
    const unsigned char* r = mRecord.data();
    bool present = false;
    double absolute = 0.0;
    HTStarSecondFieldScaled(r, present);
    const bool physical = HTStarFlag14(r) && present && HTStarAbsoluteMagnitude(r, absolute);
    const int32_t variability = HTStarVariabilityClass(r);
    const bool multiple = HTStarIsMultiple(r);
    // The tried flag is asked first, so once it is set neither the load nor the appending below is
    // repeated. The stock pieces are a substitute, used when the load returns no text.
    if (!IsDescriptionTried() && LoadDescription(situation, false).empty()) {
        LStr255 name;
        GetName(name, nullptr);
        const std::u16string prefix = SystemTextToUtf16(std::span<const uint8_t>(name.TextPtr(), name.Length()));
        auto add = [&](int16_t item) {
            const std::u16string& piece = StockText(item);
            if (!piece.empty()) AppendDescription(piece, prefix);
        };
        if (physical) {
            bool ignored = false;
            const double bv = HTStarSecondFieldScaled(r, ignored);
            // Two sloping lines in colour and magnitude split the stars into three groups; a
            // smaller magnitude is brighter. At bv = 0.65 the limits are 1.23 and 10.585:
            // magnitude 0 takes piece 34, 4.8 takes 36 and 12 takes 35.
            add(absolute < 8.2 * bv - 4.1 ? 34 : absolute > 8.9 * bv + 4.8 ? 35 : 36);
        }
        // Variability class 1 means nothing special to tell. A star that is both variable and
        // multiple gets the combined piece 39 in place of 37 and 38.
        if (variability != 1 && multiple) add(39);
        else {
            if (variability != 1) add(37);
            if (multiple) add(38);
        }
    }
    return physical || variability != 1 || multiple;
}

// ---- travel ----

bool THTSelection::GetTravelPoint(TCartesian& out) const {
    TCartesian p;
    if (!HTStarGetSpacePosition(mRecord.data(), p)) return false;
    TSpherical s;
    s.SetFromCartesian(p);
    // The point lies beyond the star as seen from the Sun, by 1% of its distance within fixed
    // limits. At 1,000,000 units 1% is 10,000, so the lower limit of about 18,972 is added
    // instead.
    s.radius += std::clamp(s.radius * 0.01, 18971.920469085897, 3161986.7448476497);
    // A small step towards the equator, or northwards from latitude 0 exactly, takes the point off
    // the line from the Sun through the star. Without it the star would stand exactly in front of
    // the Sun. Stepping inwards also avoids passing a pole.
    s.latitude += s.latitude > 0.0 ? -0.0016666666666666668 : 0.0016666666666666668;
    out.SetFromSpherical(s);
    return true;
}

void THTSelection::AddContextMenuItems(TScene* scene, TSituation* situation, QDPoint point,
                                       std::vector<TContextualMenuItem>& items, bool listRow) const {
    TStarSelection::AddContextMenuItems(scene, situation, point, items, listRow);
    double lightYears = 0.0;
    // The travel item is offered only if flag 14 is set and the record yields a distance.
    if (!HTStarFlag14(mRecord.data()) || !HTStarDistanceLightYears(mRecord.data(), lightYears)) return;
    TContextualMenuItem travel;
    travel.text.AssignStringListItem(kContextMenuListID, 12);
    travel.command = kContextMoveObserver;
    travel.order = 3200;
    items.push_back(travel);
}

void THTSelection::MoveObserverTo(TSituation* situation) {
    TCartesian point;
    // Tested before the action is created, so a star without a position leaves neither a move nor
    // an undo step.
    if (situation == nullptr || !GetTravelPoint(point)) return;
    TLocation* current = situation->GetLocation();
    // The old location is cloned before SetLocation replaces it, since the action needs a copy of
    // its own to return to.
    auto action = std::make_unique<TLocationAction>(situation, current != nullptr ? current->Clone() : nullptr,
                                                    kRedoTextsListID, 68, true);
    auto place = std::make_unique<TStationaryLocation>();
    place->SetPositionFrom(nullptr, kFrameJ2000, point);
    situation->SetLocation(std::move(place), false);
    // release() gives the action up to the situation; it must not be used or deleted here
    // afterwards.
    situation->SubmitUndoableAction(action.release());
}
