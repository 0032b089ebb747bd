// The standard information rows of every object and their value texts.
#include <array>
#include <cmath>

#include "foundation/geometry/angle_functions.h"
#include "foundation/text/angle_text.h"
#include "foundation/time/localizer.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_atoms.h"
#include "scene/situation/background_situation.h"
#include "scene/situation/situation.h"

namespace {

// One row: its id, the group its atom is filed under, and the string list and item that hold its
// title.
struct TRowSpec {
    int16_t id;
    int32_t section;
    int16_t list;
    int16_t item;
};

// In the order the rows are built.
constexpr std::array<TRowSpec, 19> kStandardRows{{
    {kInfoListName, 0, kObjectInfoTitlesListID, 24},
    {kInfoDesignation, 0, kObjectInfoTitlesListID, 12},
    {kInfoTypeName, 0, kObjectInfoTitlesListID, 13},
    {kInfoRising, 0, kInformationTextsListID, 6},
    {kInfoTransit, 0, kInformationTextsListID, 7},
    {kInfoSetting, 0, kInformationTextsListID, 8},
    {kInfoAltitude, 3, kInformationTextsListID, 9},
    {kInfoAzimuth, 3, kInformationTextsListID, 10},
    {kInfoRightAscensionOfDate, 3, kInformationTextsListID, 76},
    {kInfoDeclinationOfDate, 3, kInformationTextsListID, 77},
    {kInfoRightAscensionJ2000, 3, kInformationTextsListID, 78},
    {kInfoDeclinationJ2000, 3, kInformationTextsListID, 79},
    {kInfoEclipticLongitude, 3, kObjectInfoTitlesListID, 4},
    {kInfoEclipticLatitude, 3, kObjectInfoTitlesListID, 3},
    {kInfoGalacticLongitude, 3, kObjectInfoTitlesListID, 6},
    {kInfoGalacticLatitude, 3, kObjectInfoTitlesListID, 5},
    {kInfoMagnitude, 6, kInformationTextsListID, 12},
    {kInfoAngularDiameter, 6, kInformationTextsListID, 59},
    {kInfoDescription, 1, kInformationTextsListID, 80},
}};

// Returns the first match, so an id may stand only once in the table; a second row with it would
// be built from the first one's data.
const TRowSpec* FindRow(int32_t id) {
    for (const TRowSpec& row : kStandardRows)
        if (row.id == id) return &row;
    return nullptr;
}

// The object's J2000 direction carried into a frame (4 leaves it as it is; 5 is the
// localizer's forward transformation).
TSpherical DirectionInFrame(const TSelection& object, TSituation* situation, int32_t frame) {
    TCartesian direction;
    object.GetDirection(situation, direction, 0.0);
    // Without a localizer the J2000 direction is returned whatever frame was asked for.
    TLocalizer* localizer = situation->GetLocalizer();
    if (localizer != nullptr && frame == kFrameEquatorOfDate) {
        localizer->ApplyForward(direction);
    } else if (localizer != nullptr && frame != kFrameJ2000) {
        // The conversion reads from a copy because its result goes into the same variable.
        const TCartesian j2000 = direction;
        localizer->Convert(kFrameJ2000, frame, j2000, direction);
    }
    TSpherical out;
    out.SetFromCartesian(direction);
    return out;
}

// Rise, transit or set: the solver moves the clock of the situation it works on, so it
// works on a copy of the view's place and time.
void FormatEventField(const TSelection& object, int32_t id, TSituation* situation, LString& text) {
    TScratchSituation scratch(*situation);
    LStr255 texts[3];
    // One call fills all three texts, in the order rise, transit, set; the id then picks one, and
    // any id other than rising or transit takes the set text. Each of the three rows therefore
    // runs the solver again when it is formatted.
    object.FormatRiseTransitSet(scratch.Get(), texts[0], texts[1], texts[2]);
    text.Assign(texts[id == kInfoRising ? 0 : id == kInfoTransit ? 1 : 2]);
}

}  // namespace

// The table's order is the order of the rows; a row that does not apply to this object is left out
// by AddInfoAtom, so the result can be shorter than the table.
void TSelection::BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    for (const TRowSpec& row : kStandardRows) AddInfoAtom(row.id, situation, rows);
}

// Appends at most one row, and an id missing from the table adds nothing. Names are fetched now
// and become static rows; the description gets an atom that holds only its source object. The
// remaining ids get an atom that stores no value and calls FormatInfoField with the same id
// whenever its text is wanted.
void TSelection::AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    const TRowSpec* row = FindRow(id);
    if (row == nullptr) return;
    LStr255 title;
    title.AssignStringListItem(row->list, row->item);
    LStr255 value;
    switch (id) {
        case kInfoListName:
        case kInfoDesignation:
        case kInfoTypeName:
            if (id == kInfoListName) GetListName(value, situation);
            else if (id == kInfoDesignation) GetDesignation(value, situation);
            else GetTypeName(value);
            // An object without, say, a designation gets no such row, rather than a title beside
            // an empty value.
            if (value.Length() > 0) rows.push_back(std::make_unique<TStaticAtom>(id, row->section, title, value));
            return;
        case kInfoMagnitude:
            // kNoMagnitude marks an unknown value and is compared exactly, so an object must
            // return that very constant for the row to be dropped.
            if (GetVisualMagnitude(situation) == kNoMagnitude) return;
            break;
        case kInfoAngularDiameter:
            // The angular diameter shares the magnitude's marker for an unknown value.
            if (GetAngularDiameter(situation) == kNoMagnitude) return;
            break;
        case kInfoDescription:
            if (HasDescription(situation))
                rows.push_back(std::make_unique<TDescriptionAtom>(id, row->section, this, title));
            return;
        default:
            break;
    }
    // The atom is given this object itself, not a clone, and watches it, so the row follows later
    // changes and turns empty when the object is destroyed.
    rows.push_back(std::make_unique<TSelectionAtom>(id, row->section, title, this));
}

// Computes the value afresh for the situation that owns the scene's clock. When there is no scene,
// or the owner is not a situation, the text stays as the caller passed it; the same holds for ids
// without a case here, such as the name rows, whose text AddInfoAtom has already fixed.
void TSelection::FormatInfoField(int32_t id, TClockScene* scene, LString& text) const {
    auto* situation = scene != nullptr ? dynamic_cast<TSituation*>(scene->GetClockOwner()) : nullptr;
    if (situation == nullptr) return;
    switch (id) {
        case kInfoRising:
        case kInfoTransit:
        case kInfoSetting: FormatEventField(*this, id, situation, text); break;
        case kInfoAltitude:
        case kInfoAzimuth: {
            TSpherical local;
            // These two include refraction, because GetPositionInSystem applies it; the
            // equatorial, ecliptic and galactic rows below go through DirectionInFrame, which does
            // not.
            GetPositionInSystem(local, situation);
            if (id == kInfoAltitude) FormatAngleStyled(local.latitude, text, false, 4);
            else FormatAngleBySwitch(AzimuthOfHorizonLongitude(local.longitude), text, false);
            break;
        }
        case kInfoRightAscensionOfDate:
        case kInfoRightAscensionJ2000:
        case kInfoDeclinationOfDate:
        case kInfoDeclinationJ2000: {
            // The id makes two separate choices: the frame here, and below whether the longitude
            // (right ascension) or the latitude (declination) is printed. A new id in this group
            // must be added to both tests.
            const bool ofDate = id == kInfoRightAscensionOfDate || id == kInfoDeclinationOfDate;
            const TSpherical s = DirectionInFrame(*this, situation, ofDate ? kFrameEquatorOfDate : kFrameJ2000);
            if (id == kInfoRightAscensionOfDate || id == kInfoRightAscensionJ2000) FormatAngleForStyle(s.longitude, text, false);
            else FormatDeclinationForStyle(s.latitude, text, false);
            break;
        }
        case kInfoEclipticLongitude:
        case kInfoEclipticLatitude:
        case kInfoGalacticLongitude:
        case kInfoGalacticLatitude: {
            // The same double choice for ecliptic or galactic, then longitude or latitude; the
            // ecliptic pair uses the ecliptic of date, not that of J2000.
            const bool ecliptic = id == kInfoEclipticLongitude || id == kInfoEclipticLatitude;
            const TSpherical s = DirectionInFrame(*this, situation, ecliptic ? kFrameEclipticOfDate : kFrameGalactic);
            if (id == kInfoEclipticLongitude || id == kInfoGalacticLongitude) FormatAngleBySwitch(s.longitude, text, false);
            else FormatAngleStyled(s.latitude, text, false, 4);
            break;
        }
        // This row and the next exist only if the value was known when AddInfoAtom ran, so the
        // marker is not tested again here.
        case kInfoMagnitude: text.AssignDouble(GetVisualMagnitude(situation), 'f', 2); break;
        case kInfoAngularDiameter: FormatDegrees(GetAngularDiameter(situation), text, 2, true); break;
        default: break;
    }
}
