/*
 * Lets one catalogue galaxy act as a selection: it is built from a record, a stream or a value
 * list, tied to its layer's handler, and then answers for place, size, names, information rows,
 * menu commands and travel. The record holds supergalactic light years; GetPosition turns them
 * into J2000 astronomical units, and distance, direction, angular size and travel all start from
 * that. Names are read through the handler, so the constructors bind or copy it before anything
 * needs a text. Menu commands change the layer's shared filter, then tell its listeners and redraw
 * the scene. The edition rules are one set for the whole program.
 */
#include "layers/universe3d/universe_selection.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "foundation/text/number_text.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/localizer.h"
#include "foundation/values/value_list.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/attributes/nembra_attribute.h"
#include "layers/universe3d/universe_edition.h"
#include "layers/universe3d/universe_handler.h"
#include "layers/universe3d/universe_layer.h"
#include "layers/universe3d/universe_options.h"
#include "layers/universe3d/universe_search.h"
#include "location/spaceship_location.h"
#include "location/stationary_location.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection_atoms.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"

namespace {

constexpr int16_t kDistanceTitleItem = 70;
constexpr int32_t kTravelUndoText = 68;
// Stands in a record's groupId or filamentId when the object belongs to none.
constexpr uint16_t kNoAttribute = 0xFFFF;
constexpr double kQuarterTurn = 1.5707963267948966;

enum : int16_t {
    kRowDistance = 1300, kRowX = 1305, kRowY = 1310, kRowZ = 1315, kRowGroupName = 2600, kRowGroupSecond = 2605,
    kRowFilamentName = 2610, kRowFilamentSecond = 2615, kRowDiameter = 2620, kRowMinorAxis = 2625
};

// Read at the moment a menu is built, a command runs or travel starts, so new rules also apply to
// selections that already exist.
T3dEditionRules gRules;

// ---- the record's little-endian form ----

void PutLE(unsigned char* at, uint32_t v, int bytes) {
    // Lowest byte first whatever the machine's own order: 0x1234 in two bytes is written as 34 12.
    // Bits above the given byte count are dropped.
    for (int i = 0; i < bytes; ++i) at[i] = uint8_t(v >> (8 * i));
}
uint32_t GetLE(const unsigned char* at, int bytes) {
    uint32_t v = 0;
    // The byte is widened to unsigned before the shift; as a plain int, a top byte of 0x80 or more
    // would be shifted into the sign bit.
    for (int i = 0; i < bytes; ++i) v |= uint32_t(at[i]) << (8 * i);
    return v;
}
// The order here is the stored layout: entry i sits at byte 4 * i, so diameter, entry 6, is at
// byte 24. Moving an entry would make existing streams read back into the wrong fields.
float T3dObject::* const kFloats[10] = {&T3dObject::x,      &T3dObject::y,        &T3dObject::z,
                                              &T3dObject::axisX,  &T3dObject::axisY,    &T3dObject::axisZ,
                                              &T3dObject::diameter, &T3dObject::flattening, &T3dObject::turn,
                                              &T3dObject::absoluteMagnitude};

// Fills the 52 bytes without gaps: floats in 0 to 39, type at 40, the spare byte at 41, the two
// ids at 42 and 44, two more spare bytes at 46 and the text offset at 48. Any change here needs
// the same change in DecodeRecord.
void EncodeRecord(const T3dObject& o, unsigned char out[52]) {
    std::memset(out, 0, 52);
    for (int i = 0; i < 10; ++i) {
        uint32_t bits = 0;
        // The float's bit pattern is copied, not its value converted, so it comes back exactly as
        // it was.
        std::memcpy(&bits, &(o.*kFloats[i]), 4);
        PutLE(out + 4 * i, bits, 4);
    }
    out[40] = uint8_t(o.type);
    out[41] = o.spare;
    PutLE(out + 42, o.filamentId, 2);
    PutLE(out + 44, o.groupId, 2);
    out[46] = o.spare2[0];
    out[47] = o.spare2[1];
    PutLE(out + 48, o.infoOffset, 4);
}

void DecodeRecord(const unsigned char in[52], T3dObject& o) {
    for (int i = 0; i < 10; ++i) {
        const uint32_t bits = GetLE(in + 4 * i, 4);
        std::memcpy(&(o.*kFloats[i]), &bits, 4);
    }
    // The cast through int8_t brings a negative type back: a stored 0xFF reads as -1, not 255.
    o.type = int8_t(in[40]);
    o.spare = in[41];
    o.filamentId = uint16_t(GetLE(in + 42, 2));
    o.groupId = uint16_t(GetLE(in + 44, 2));
    o.spare2[0] = in[46];
    o.spare2[1] = in[47];
    o.infoOffset = GetLE(in + 48, 4);
}

// Reading and writing both build their key here, so a name is looked up under the key it was
// stored under.
LStr255 Key(int16_t item, int32_t n) {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, item, key, n);
    return key;
}

// The template's first '*' becomes the value; a template without one stays as it is.
LStr255 Filled(int16_t item, const LString& value) {
    LStr255 text(kObjectInfoTitlesListID, item);
    if (const uint8_t star = text.FindBytes("*", 1, 1)) text.ReplaceRange(star, 1, value.TextPtr(), value.Length());
    return text;
}

// Takes light years, as the record stores them, and converts because FormatDistanceText is given
// metres throughout this code.
LStr255 Length(double lightYears, int32_t digits) {
    LStr255 text;
    FormatDistanceText(lightYears * kMetresPerLightYear3d, digits, text, kDistanceAutomatic);
    return text;
}

// Null means either no attribute or an id the list doesn't know; callers treat the two alike.
TNembraAttribute* Attribute(uint16_t id, TAttributeList& list) {
    return id == kNoAttribute ? nullptr : FindAttributeById(id, list);
}

bool HasText(const LString* text) { return text != nullptr && text->Length() > 0; }

bool IsFixedInSpace(TLocation* location) {
    // A spaceship location is turned away even where the first cast accepts it. A null location
    // gives false, since dynamic_cast of null is null.
    return dynamic_cast<TStationaryLocation*>(location) != nullptr &&
           dynamic_cast<TSpaceShipLocation*>(location) == nullptr;
}

}  // namespace

const T3dEditionRules& Get3dEditionRules() { return gRules; }
void Set3dEditionRules(const T3dEditionRules& rules) { gRules = rules; }

// ---- construction ---------------------------------------------------------------------------

T3dSelection::T3dSelection(const T3dObject& record, int32_t layerKind, int32_t order)
    : TSelection(k3dSelectionKind, layerKind, std::max(order, k3dLowestLabelOrder)), mObject(record) {
    // Either sets mHandler or throws, which is why the other methods use the pointer without a
    // test.
    BindHandler();
}

// The copy shares the handler pointer and doesn't look it up again. The selection doesn't own the
// handler, which has to outlive it and its clones.
T3dSelection::T3dSelection(const T3dSelection& other)
    : TSelection(other), mHandler(other.mHandler), mObject(other.mObject) {}

T3dSelection::T3dSelection(LStream& stream) : TSelection(stream) {
    SetKind(k3dSelectionKind);
    unsigned char bytes[52];
    // The same 52 bytes WriteData puts out; a short read throws before the record is decoded.
    stream.ReadOrThrow(bytes, 52);
    DecodeRecord(bytes, mObject);
    BindHandler();
    // Has to follow BindHandler, as the check reads the handler's text pool.
    CheckRecordFits();
}

T3dSelection::T3dSelection(const TValueList& list, int32_t n) : TSelection(list, n) {
    SetKind(k3dSelectionKind);
    BindHandler();
    // The catalogue itself is searched: the layer answers only while it is shown.
    LStr255 designation;
    // WriteValues stores the text of GetDocumentDesignation, and Match3dRecord builds its
    // designation with the same style and flag, so a saved name finds its record again. With no
    // name in the list the search isn't run, and the result is the same exception.
    if (!list.GetString(Key(kSelectionKeyListName, n), designation) ||
        !Find3dRecordByText(*mHandler, designation, mObject))
        ThrowLException('asrt');
}

void T3dSelection::Register() {
    // Ties the class id to two factories, one for streams and one for value lists. Bad data leaves
    // them as an exception, not as a null selection.
    RegisterSelectionClass(
        k3dSelectionClassId,
        [](LStream& stream) -> std::unique_ptr<TSelection> { return std::make_unique<T3dSelection>(stream); },
        [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
            return std::make_unique<T3dSelection>(list, n);
        });
}

void T3dSelection::BindHandler() {
    TLHList* handlers = GetHandlerList();
    // No handler list, no handler for the layer kind and a handler of another type all end as null
    // here, and so in the throw below.
    mHandler = handlers != nullptr ? dynamic_cast<T3dLayerHandler*>(handlers->FindHandler(GetLayerKind())) : nullptr;
    if (mHandler == nullptr) ThrowLException('asrt');
}

// A record from elsewhere must name this catalogue's texts and attributes.
void T3dSelection::CheckRecordFits() const {
    // Both sides are widened to 64 bits, so a large unsigned offset such as 0xFFFFFFFF stays large
    // and is refused. An offset equal to the pool's size is refused too, as no text starts there.
    if (int64_t(mObject.infoOffset) >= int64_t(mHandler->GetTextPool().Size())) ThrowLException('asrt');
    // Belonging to no filament is valid; an id that is set must be in the loaded list. The group
    // below follows the same rule.
    if (mObject.filamentId != kNoAttribute && FindAttributeById(mObject.filamentId, gFilamentList) == nullptr)
        ThrowLException('asrt');
    if (mObject.groupId != kNoAttribute && FindAttributeById(mObject.groupId, gGroupList) == nullptr)
        ThrowLException('asrt');
}

void T3dSelection::WriteData(LStream& stream) const {
    unsigned char bytes[52];
    EncodeRecord(mObject, bytes);
    stream.WriteOrThrow(bytes, 52);
}

void T3dSelection::WriteValues(TValueList& list, int32_t n) const {
    LStr255 designation;
    // The designation is stored, not the name on show, because that name can be the user's own or
    // follow the layer's name style.
    GetDocumentDesignation(designation);
    list.SetString(Key(kSelectionKeyListName, n), designation, false);
}

void T3dSelection::GetDocumentDesignation(LString& out) const {
    uint8_t style = kShowCatalogueNumber;
    mObject.GetDisplayName(mHandler->GetTextPool(), out, style, true);
}

// ---- place, size and names ------------------------------------------------------------------

bool T3dSelection::GetPosition(TCartesian& out, TSituation* situation) const {
    if (situation == nullptr) return false;
    const TCartesian p(mObject.x, mObject.y, mObject.z);
    // Without a localizer the axes stay as the record has them and the unit alone changes.
    TLocalizer* localizer = situation->GetLocalizer();
    if (localizer != nullptr) localizer->Convert(kFrameSupergalactic, kFrameJ2000, p, out);
    else out = p;
    // Light years to astronomical units: an x of 1000000 becomes about 6.32e10.
    out = TCartesian(out.x * kAUPerLightYear, out.y * kAUPerLightYear, out.z * kAUPerLightYear);
    return true;
}

void T3dSelection::GetOffsetFromObserver(TCartesian& out, TSituation* situation) const {
    TCartesian position, observer;
    GetPosition(position, situation);
    // The observer is asked for in J2000, the frame GetPosition converts to, so that the two can
    // be subtracted.
    if (TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr)
        location->GetPosition(kFrameJ2000, observer);
    TCartesian::Subtract(out, position, observer);
}

double T3dSelection::GetDistanceFromObserver(TSituation* situation) const {
    TCartesian offset;
    GetOffsetFromObserver(offset, situation);
    // The offset is in astronomical units; the factor is the metres in one.
    return offset.Length() * 149597870660.0;
}

void T3dSelection::GetDirection(TSituation* situation, TCartesian& out, double) const {
    GetOffsetFromObserver(out, situation);
    out.Normalize();
}

double T3dSelection::GetAngularDiameter(TSituation* situation) const {
    TCartesian offset;
    GetOffsetFromObserver(offset, situation);
    // Both lengths are in light years here, and their ratio serves as the angle in radians: 100000
    // across at a distance of 2000000 gives 0.05.
    const double size = mObject.diameter / (offset.Length() * kLightYearsPerAU);
    // Zero size at zero distance is 0 / 0, and clamp would let the NaN through, so it becomes pi /
    // 4. A real size at zero distance is infinite and is clamped to pi / 2.
    if (std::isnan(size)) return kQuarterTurn / 2.0;
    return std::clamp(size, 0.0, kQuarterTurn);
}

void T3dSelection::GetDesignation(LString& out, TSituation*) const {
    mObject.GetCatalogueNumberText(mHandler->GetTextPool(), out);
}

void T3dSelection::GetName(LString& out, TSituation* situation) const {
    // A name of the selection's own wins over the catalogue's, unless it is empty.
    if (const LStr255* own = GetOwnName(); own != nullptr && own->Length() > 0) {
        out.Assign(*own);
        return;
    }
    // Cleared first, so that without the layer's options the caller gets an empty name and not its
    // old text.
    out.AssignRaw("", 0);
    const T3dOptions* options = FindOptions(situation);
    if (options == nullptr) return;
    uint8_t style = options->nameStyle;
    mObject.GetDisplayName(mHandler->GetTextPool(), out, style, false);
}

// Type 99 is the unknown type and has a fixed code; a type of 2 gives 25.
int32_t T3dSelection::GetTypeCode() const { return mObject.type == 99 ? 28 : 23 + mObject.type; }

void T3dSelection::GetTypeName(LString& out) const {
    // The same split as GetTypeCode, but as items of the type name list: type 2 is item 9, the
    // unknown type item 19.
    out.AssignStringListItem(kTypeNamesList, int16_t(mObject.type == 99 ? 19 : 7 + mObject.type));
}

uint32_t T3dSelection::GetLookupKey(TSituation*) const {
    const double n = mObject.GetCatalogueNumber(mHandler->GetTextPool());
    // The offset keeps numbers above -10000 positive, and the factor of ten keeps one decimal:
    // 2557 becomes 125570 and 2557.5 becomes 125575.
    const double scaled = std::trunc((n + 10000.0) * 10.0);
    // Converting a non-finite or too large double to an integer is undefined, hence the zero and
    // the clamp just inside the 64-bit range.
    const int64_t whole = std::isfinite(scaled) ? int64_t(std::clamp(scaled, -9.2e18, 9.2e18)) : 0;
    // Keeps the low 32 bits and adds 2147483648, wrapping on overflow, so 125570 gives the key
    // 2147609218.
    return uint32_t(uint64_t(whole)) + 0x80000000u;
}

bool T3dSelection::IsSameObject(const TSelection& other) const {
    // Selections of another class never match. Exact float comparison works here because copies
    // and the stream form carry the values over unrounded.
    const auto* galaxy = dynamic_cast<const T3dSelection*>(&other);
    return galaxy != nullptr && galaxy->mObject.x == mObject.x &&
           galaxy->mObject.absoluteMagnitude == mObject.absoluteMagnitude &&
           galaxy->mObject.diameter == mObject.diameter;
}

T3dOptions* T3dSelection::FindOptions(TSituation* situation) const {
    // Null when there is no situation, the layer isn't in it, or its options are of another class;
    // callers have to test for it. The options belong to the layer, so a change made through them
    // affects the whole layer.
    TLayer* layer = situation != nullptr ? situation->FindLayer(GetLayerKind()) : nullptr;
    return layer != nullptr ? dynamic_cast<T3dOptions*>(layer->GetOptions()) : nullptr;
}

double T3dSelection::GetStandOffDistance(TSituation* situation) const {
    const T3dOptions* options = FindOptions(situation);
    // Grows with the layer's size scale: at 1 travel stops 120000 light years short, about
    // 1.135e21 metres, and at 2 it stops 240000 short. Without options the scale counts as 1.
    return (options != nullptr ? options->sizeScale : 1.0) * kStandOffLightYears * kMetresPerLightYear3d;
}

bool T3dSelection::GetSpatialExtent(TSituation* situation, double& extent) const {
    extent = GetStandOffDistance(situation);
    return true;
}

// ---- information rows -----------------------------------------------------------------------

void T3dSelection::BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    TSelection::BuildInfoAtoms(situation, rows);
    // Rows are added in this order, not by number, so the sizes come before the group and
    // filament. An id may add nothing, when the object has no such attribute.
    for (int16_t id : {kRowDistance, kRowX, kRowY, kRowZ, kRowDiameter, kRowMinorAxis, kRowGroupName, kRowGroupSecond,
                       kRowFilamentName, kRowFilamentSecond})
        AddInfoAtom(id, situation, rows);
}

void T3dSelection::AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    // For rows whose text doesn't depend on the observer; it is fixed when the row is made.
    auto add = [&](int32_t flags, int16_t titleItem, const LString& value) {
        rows.push_back(std::make_unique<TStaticAtom>(id, flags, LStr255(kObjectInfoTitlesListID, titleItem), value));
    };
    // A missing attribute or an empty text adds no row, so no title is left without a value.
    auto named = [&](TAttributeList& list, uint16_t attributeId, bool second, int32_t flags, int16_t titleItem) {
        const TNembraAttribute* attribute = Attribute(attributeId, list);
        const LString* text = attribute == nullptr ? nullptr : second ? attribute->GetSecondName() : attribute->GetName();
        if (HasText(text)) add(flags, titleItem, *text);
    };
    switch (id) {
        case kRowDistance:
            // The distance changes as the observer moves, so this row is given the selection
            // instead of a finished text; FormatInfoField supplies the distance.
            rows.push_back(
                std::make_unique<TSelectionAtom>(id, 4, LStr255(kInformationTextsListID, kDistanceTitleItem), this));
            return;
        case kRowX: return add(4, 26, Filled(14, Length(mObject.x, 3)));
        case kRowY: return add(4, 27, Filled(15, Length(mObject.y, 3)));
        case kRowZ: return add(4, 28, Filled(16, Length(mObject.z, 3)));
        case kRowDiameter: return add(6, 17, Length(mObject.diameter, 3));
        // Flattening is used as the ratio of the axes: 100000 light years at 0.5 gives a minor
        // axis of 50000.
        case kRowMinorAxis: return add(6, 18, Length(double(mObject.diameter) * mObject.flattening, 3));
        case kRowGroupName: return named(gGroupList, mObject.groupId, false, 6, 23);
        case kRowGroupSecond: return named(gGroupList, mObject.groupId, true, 6, 22);
        case kRowFilamentName: return named(gFilamentList, mObject.filamentId, false, 4, 21);
        case kRowFilamentSecond: return named(gFilamentList, mObject.filamentId, true, 4, 20);
        default: TSelection::AddInfoAtom(id, situation, rows);
    }
}

void T3dSelection::FormatInfoField(int32_t id, TClockScene* scene, LString& text) const {
    if (id != kRowDistance) return TSelection::FormatInfoField(id, scene, text);
    auto* situation = scene != nullptr ? dynamic_cast<TSituation*>(scene->GetClockOwner()) : nullptr;
    // Without a situation there is no observer to measure from, and text is left as it was.
    if (situation == nullptr) return;
    FormatDistanceText(GetDistanceFromObserver(situation), 4, text, kDistanceAutomatic);
}

// ---- the contextual menu and its commands ---------------------------------------------------

void T3dSelection::AddContextMenuItems(TScene* scene, TSituation* situation, QDPoint point,
                                       std::vector<TContextualMenuItem>& items, bool listRow) const {
    TSelection::AddContextMenuItems(scene, situation, point, items, listRow);
    auto item = [&](int16_t textItem, const LString* name, int32_t command, bool enabled, bool marked, int32_t order) {
        TContextualMenuItem entry;
        entry.text.AssignStringListItem(kContextMenuListID, textItem);
        // A name takes the place of the first '*' in the menu text; without a name the text is
        // used unchanged.
        if (name != nullptr)
            if (const uint8_t star = entry.text.FindBytes("*", 1, 1))
                entry.text.ReplaceRange(star, 1, name->TextPtr(), name->Length());
        entry.command = command;
        entry.enabled = enabled;
        entry.mark = marked ? kContextCheckMark : 0;
        entry.order = order;
        items.push_back(entry);
    };
    if (gRules.travelOffered) item(12, nullptr, kContextMoveObserver, true, false, 3200);
    const T3dOptions* options = FindOptions(situation);
    // The toggle items can be chosen only while highlighting is on, whereas the show items are
    // always enabled. Without options this is false and the toggles are dimmed.
    const bool highlight = options != nullptr && options->GetFilter().highlightOn;
    if (const TNembraAttribute* group = Attribute(mObject.groupId, gGroupList); group && HasText(group->GetName())) {
        item(36, group->GetName(), k3dShowGroup, true, false, 24000);
        // The check mark needs the list to be in its kListed state as well as the id to be on.
        const bool on = options != nullptr && options->GetFilter().groups.GetState() == TStateList::kListed &&
                        options->GetFilter().groups.IsOn(mObject.groupId);
        item(33, group->GetName(), k3dToggleGroupHighlight, highlight, on, 24100);
    }
    if (const TNembraAttribute* filament = Attribute(mObject.filamentId, gFilamentList)) {
        // The second name is preferred for a filament, with the first as fallback; if both are
        // empty no items are added. The group above uses its first name alone.
        const LString* name = HasText(filament->GetSecondName()) ? filament->GetSecondName() : filament->GetName();
        if (HasText(name)) {
            item(35, name, k3dShowFilament, true, false, 24200);
            const bool on = options != nullptr && options->GetFilter().filaments.GetState() == TStateList::kListed &&
                            options->GetFilter().filaments.IsOn(mObject.filamentId);
            item(32, name, k3dToggleFilamentHighlight, highlight, on, 24300);
        }
    }
}

bool T3dSelection::DoSelectionCommand(int32_t command, TScene* scene, TSituation* situation) {
    // 1020 lies inside the range but is not one of this class's commands, so it goes to the base
    // like those outside.
    if (command < k3dToggleGroupHighlight || command > k3dSelectFilamentQuietly || command == 1020)
        return TSelection::DoSelectionCommand(command, scene, situation);
    T3dOptions* options = FindOptions(situation);
    if (options == nullptr) return false;
    T3dObjectArrayFilter& filter = options->GetFilter();
    auto toggleAlone = [](TStateList& list, int32_t id) {
        list.SelectOnly(id);
        if (list.CountListed() == 0) list.SetAllOn();   // an emptied list means all again
    };
    // Stays null for the toggles, so they just redraw; the show commands set it to send the scene
    // there.
    const TNembraAttribute* spot = nullptr;
    switch (command) {
        case k3dToggleGroupHighlight:
            toggleAlone(filter.groups, mObject.groupId);
            // The mode is set along with the list, so the highlight follows the list that was just
            // changed.
            filter.highlightMode = T3dObjectArrayFilter::kByGroup;
            break;
        case k3dToggleFilamentHighlight:
            toggleAlone(filter.filaments, mObject.filamentId);
            filter.highlightMode = T3dObjectArrayFilter::kByFilamentFamily;
            break;
        case k3dToggleTypeHighlight:
            toggleAlone(filter.types, mObject.type);
            filter.highlightMode = T3dObjectArrayFilter::kByType;
            break;
        case k3dShowGroup:
            // Switches the id on instead of toggling it, so choosing the command twice doesn't
            // turn the group off again.
            filter.groups.SetState(mObject.groupId, true);
            filter.highlightMode = T3dObjectArrayFilter::kByGroup;
            spot = Attribute(mObject.groupId, gGroupList);
            break;
        case k3dShowFilament:
            filter.filaments.SetState(mObject.filamentId, true);
            filter.highlightMode = T3dObjectArrayFilter::kByFilamentFamily;
            spot = Attribute(mObject.filamentId, gFilamentList);
            break;
        // Returns before the message and the redraw, and leaves the highlight mode alone.
        case k3dSelectFilamentQuietly: filter.filaments.SetState(mObject.filamentId, true); return true;
    }
    // Listeners hear of the change before the scene is redrawn with the new filter.
    TMessage changed(msg_OptionsEnabledChanged);
    options->SendToListeners(&changed);
    Redraw3dScene(scene, spot, gRules.passFlag);
    return true;
}

// ---- travel ---------------------------------------------------------------------------------

bool ComputeTravelPoint(const TCartesian& object, const TCartesian& observer, double standOff, bool fixedInSpace,
                        TCartesian& out) {
    // Measured along the line from the observer: with the object at 10, the observer at 4 and a
    // stand-off of 1, the length is 6, k is 5 / 6 and the journey ends at 9.
    if (fixedInSpace) {
        TCartesian d;
        TCartesian::Subtract(d, object, observer);
        const double length = d.Length();
        const double r = length - standOff;
        // Written as a negation so that NaN is refused too. With a stand-off of zero or more,
        // passing this also means length isn't zero in the division below.
        if (!(r > 0.0)) return false;
        const double k = r / length;
        out = TCartesian(observer.x + d.x * k, observer.y + d.y * k, observer.z + d.z * k);
        return true;
    }
    // Here the observer's place plays no part and the distance is taken from the origin: an object
    // at 10 with a stand-off of 1 gives k = 0.9 and ends at 9.
    const double length = object.Length();
    // Nearer the origin than the stand-off: stop at the origin, never beyond it.
    const double k = length > standOff ? (length - standOff) / length : 0.0;
    out = TCartesian(object.x * k, object.y * k, object.z * k);
    return true;
}

void T3dSelection::MoveObserverTo(TSituation* situation) {
    TCartesian position;
    // Fails when situation is null, so the lines below can use it without a test.
    if (!GetPosition(position, situation)) return;
    TLocation* location = situation->GetLocation();
    const bool fixed = IsFixedInSpace(location);
    TCartesian observer;
    if (location != nullptr) location->GetPosition(kFrameJ2000, observer);
    // From metres to astronomical units, the unit of both positions.
    const double standOff = GetStandOffDistance(situation) / 149597870660.0;
    TScene* scene = Find3dScene(situation);
    if (fixed && scene != nullptr) PassToScene(scene, gRules.passFlag);
    TCartesian destination;
    // Already within the stand-off: the location stays and no undo step is made.
    if (!ComputeTravelPoint(position, observer, standOff, fixed, destination)) return;
    auto place = std::make_unique<TStationaryLocation>();
    place->SetPositionFrom(nullptr, kFrameJ2000, destination);
    // With a scene, the new place is handed over to the scene's side and nothing below runs.
    if (scene != nullptr) return Apply3dViewChange(scene, std::move(place), *this, kTravelUndoText);
    // The old location is cloned before SetLocation replaces it, as the undo action needs it
    // afterwards.
    auto action = std::make_unique<TLocationAction>(situation, location != nullptr ? location->Clone() : nullptr,
                                                    kRedoTextsListID, kTravelUndoText, true);
    situation->SetLocation(std::move(place), false);
    // Ownership of the action passes to the situation.
    situation->SubmitUndoableAction(action.release());
}
