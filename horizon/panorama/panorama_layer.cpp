/*
 * Decides when and how strongly a panorama layer shows, and carries its options through streams,
 * value lists, commands and undo. MakePanoramaHandler builds a TPanoramaLH from a description; the
 * handler holds the panorama list and the option sets, and CreateLayer makes layers that take
 * their options from it. The options keep a panorama by name and look it up through the handler of
 * their kind at each use, so they hold no pointer into the list. Visibility and opacity bound the
 * fade angle with the same function, so fading and hiding agree.
 */
#include "horizon/panorama/panorama_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "foundation/core/text_fields.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "horizon/panorama/panorama.h"
#include "location/location.h"
#include "scene/layers/handler_list.h"
#include "scene/layers/sky_background.h"
#include "scene/options/options_action.h"
#include "scene/options/options_manager.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kOptionsGroup = 4500;
constexpr int32_t kMilkyWayGroup = 3000;
constexpr int32_t kDefaultOrder = 2000;
constexpr int16_t kPanoramaLayerType = 2;
constexpr int16_t kMilkyWayNameItem = 10;
constexpr int16_t kRefusedKindItem = 20;
constexpr int16_t kShownUndoItem = 41;
constexpr int16_t kHiddenUndoItem = 40;
constexpr double kFadeLimit = 20.0;                 // degrees: no fade from this field on
constexpr double kFarthestLightYears = 200.0;
constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr double kDefaultFadeAngle = 0.2;
constexpr int16_t kPanoramaNameItem = 7;
// It must stay equal to the position of brightnessOffset in Fields(): a field put in front of that
// one moves it, and both stream methods split the table here.
constexpr size_t kBeforeBrightness = 2;   // the name goes before the table's field of this index

// Inside (0, 20) degrees: at 20 the fade would divide by zero, at 0 or below it never ends.
double UsableFadeAngle(double degrees) {
    // Clamping does not help with NaN, which compares false with both bounds and would pass
    // through, so it takes the default, as infinities do.
    if (!std::isfinite(degrees)) return kDefaultFadeAngle;
    return std::clamp(degrees, 0.001, kFadeLimit - 0.001);
}

double UsableFadeAngleOf(double read, double) { return UsableFadeAngle(read); }
double AsRead(double read, double) { return read; }

TPanoramaLH* HandlerOfKind(int32_t kind) {
    // Null when there is no handler list, no handler of that kind, or one of another class;
    // callers have to test for it.
    TLHList* list = GetHandlerList();
    return list != nullptr ? dynamic_cast<TPanoramaLH*>(list->FindHandler(kind)) : nullptr;
}

}  // namespace

double PanoramaOpacityOffset(int32_t limitingMagnitude, double brightnessOffset, bool fade, double fieldRadians,
                             double fadeAngleDegrees, double panoramaOpacity) {
    // The magnitude comes in hundredths: 600 and above give x = 5 and no dimming, 350 gives 2.5
    // and an offset of -0.5, and 100 or less gives -1.
    const double x = std::clamp(limitingMagnitude / 100.0 - 1.0, 0.0, 5.0);
    double offset = brightnessOffset + (x / 5.0 - 1.0);
    if (fade) {
        const double h = std::min(fieldRadians, 3.14159265358979323846);
        const double angle = UsableFadeAngle(fadeAngleDegrees);
        // g runs from 0 at a field of 20 degrees or wider to 1 at the fade angle. With an angle of
        // 0.2 and a field of 10.1 degrees, g is 9.9 / 19.8 = 0.5; squared and times 0.9, it takes
        // 0.225 off the offset of a panorama of opacity 1.
        const double g = std::clamp((kFadeLimit * kDegree - h) / ((kFadeLimit - angle) * kDegree), 0.0, 1.0);
        offset -= 0.9 * panoramaOpacity * g * g;
    }
    return offset;
}

bool IsPanoramaLayerShown(bool enabled, int32_t limitingMagnitude, double observerDistanceAU, bool fade,
                          double fadeAngleDegrees, double fieldRadians) {
    // At 100 the opacity offset has reached its floor of -1 before the brightness offset is added;
    // from there down the layer is hidden whatever that brightness is.
    if (!enabled || limitingMagnitude <= 100) return false;
    // The negated comparison also hides the layer for a NaN distance.
    if (!(observerDistanceAU * kLightYearsPerAU < kFarthestLightYears)) return false;
    // The layer goes once the field is no wider than the fade angle, the same point at which the
    // fade reaches full strength.
    return !fade || UsableFadeAngle(fadeAngleDegrees) * kDegree < std::min(fieldRadians, 3.14159265358979323846);
}

// ---- options ----

TPanoramaOptions::TPanoramaOptions() : TOptions(kOptionsGroup) {}

TPanoramaOptions::TPanoramaOptions(int32_t kind, const LString& name)
    : TOptions(kind == kMilkyWayKind ? kMilkyWayGroup : kOptionsGroup) {
    SetIdentity(kind, name);
}

// Streams before version 32 lack the name and the brightness offset, before version 30
// the fade angle, before version 3 the fade switch.
std::span<const TOptionField<TPanoramaOptions>> TPanoramaOptions::Fields() {
    using P = TPanoramaOptions;
    constexpr int16_t K = kPanoramaLayerKeysListID;
    // The order of the entries is the order in the stream, and the name is written between the
    // second and the third. Reordering them would misread existing streams.
    static const std::array<TOptionField<P>, 3> fields{{
        {&P::fadeOnZoom, {.listID = K, .item = 1, .defaultValue = 1, .versions = FromVersion(3),
                          .paneId = kPanoramaLayerFadePane, .pane = TOptionPane::kCheckBoxAtOne}},
        {&P::fadeAngle, {.listID = K, .item = 2, .defaultValue = kDefaultFadeAngle, .versions = FromVersion(30),
                         .fromDocument = UsableFadeAngleOf}},
        {&P::brightnessOffset, {.listID = K, .item = 8, .versions = FromVersion(32), .fromDocument = AsRead}},
    }};
    return fields;
}

void TPanoramaOptions::ResetToDefaults() {
    TOptions::ResetToDefaults();
    SetEnabled(true);
    ResetOptionFields(*this, Fields());
    panoramaName.AssignRaw("", 0);
}

void TPanoramaOptions::CopyFrom(const TOptions& other) {
    TOptions::CopyFrom(other);
    // Options of another class give only their base part; the fields and name here then stay as
    // they are.
    const auto* o = dynamic_cast<const TPanoramaOptions*>(&other);
    if (o == nullptr) return;
    CopyOptionFields(*this, *o, Fields());
    panoramaName = o->panoramaName;
}

// Streams up to version 20 hold fields of old sets first, which are skipped.
void TPanoramaOptions::ReadFromStream(LStream& stream, int32_t version) {
    TOptions::ReadFromStream(stream, version);
    // Room for the longest Pascal string: a length byte and 255 characters.
    unsigned char text[256];
    if (version <= 20) {
        // These reads only move the stream forward, so their sizes and order must match the old
        // layout exactly or everything after them shifts. A version 2 stream skips just the three
        // shorts at the end; version 8 skips all the groups.
        if (version >= 3) {
            stream.ReadPascalString(text);
            stream.ReadLong();
            stream.ReadShort();
        }
        if (version >= 6)
            for (int i = 0; i < 3; ++i) stream.ReadShort();
        if (version >= 8) stream.ReadBoolean();
        for (int i = 0; i < 3; ++i) stream.ReadShort();
    }
    // Whatever kind the object had before, options read from a stream become those of the Milky
    // Way.
    SetIdentity(kMilkyWayKind, LStr255(kOptionNamesListID, kMilkyWayNameItem));
    const auto fields = Fields();
    ReadOptionFields(*this, stream, version, fields.first(kBeforeBrightness));
    // Cleared first, so that reading an older stream into a used object does not leave the
    // previous name standing.
    panoramaName.AssignRaw("", 0);
    if (version >= 32) {
        stream.ReadPascalString(text);
        panoramaName.Assign(text);
    }
    // Read after the name, matching the order in WriteToStream.
    ReadOptionFields(*this, stream, version, fields.subspan(kBeforeBrightness));
}

// The record is written whole at every version; a reader of an older one takes less of it.
void TPanoramaOptions::WriteToStream(LStream& stream, int32_t version) const {
    TOptions::WriteToStream(stream, version);
    // The largest version number satisfies every "from version" condition in the table, so no
    // field is left out for an older target version.
    constexpr int32_t kWhole = std::numeric_limits<int32_t>::max();
    const auto fields = Fields();
    WriteOptionFields(*this, stream, kWhole, fields.first(kBeforeBrightness));
    stream.WritePascalString(panoramaName.PStringPtr());
    WriteOptionFields(*this, stream, kWhole, fields.subspan(kBeforeBrightness));
}

void TPanoramaOptions::ReadFromValueList(const TValueList& list) {
    TOptions::ReadFromValueList(list);
    ReadOptionFields(*this, list, Fields());
    LStr255 key;
    LStr255 name;
    // An absent or empty name leaves the present panoramaName alone, unlike a stream read, which
    // clears it.
    if (list.GetString(MakeKey(kPanoramaLayerKeysListID, kPanoramaNameItem, key), name) && name.Length() > 0)
        panoramaName = name;
}

void TPanoramaOptions::WriteToValueList(TValueList& list) const {
    TOptions::WriteToValueList(list);
    WriteOptionFields(*this, list, Fields());
    LStr255 key;
    list.SetString(MakeKey(kPanoramaLayerKeysListID, kPanoramaNameItem, key), panoramaName, false);
}

void TPanoramaOptions::GetTitle(LString& text) const {
    text.AssignRaw("", 0);
    if (const TPanorama* panorama = GetSelectedPanorama()) panorama->GetName(text);
}

TPanoramaList* TPanoramaOptions::GetPanoramaList() const {
    TPanoramaLH* handler = HandlerOfKind(GetKindId());
    // The list belongs to the handler, so the pointer is good only as long as the handler keeps
    // it.
    return handler != nullptr ? handler->GetPanoramaList() : nullptr;
}

TPanorama* TPanoramaOptions::GetSelectedPanorama(int32_t* index) const {
    int32_t found = -1;
    TPanoramaList* list = GetPanoramaList();
    if (list != nullptr) list->FindPanorama(panoramaName, found);
    // The index can be -1 while the returned panorama is not null: a name that is not found falls
    // back to the first one. Test the pointer, not the index, to learn whether there is a
    // panorama.
    if (index != nullptr) *index = found;
    return list != nullptr ? list->GetPanorama(found) : nullptr;
}

double TPanoramaOptions::GetSelectedOpacity() const {
    int32_t index = -1;
    if (GetSelectedPanorama(&index) == nullptr) return 0.0;
    // A selected panorama implies a list, so it needs no test here. An index of -1 gives the first
    // panorama's opacity, in step with the selection.
    return GetPanoramaList()->GetPanoramaOpacity(index);
}

void TPanoramaOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                        uint16_t& mark, LString& name) {
    TPanoramaLH* handler = HandlerOfKind(GetKindId());
    // The command numbers come from the handler, so without one both comparisons are skipped and
    // the base class answers.
    if (handler != nullptr && command == handler->GetToggleCommand()) {
        usesMark = true;
        enabled = true;
        mark = IsEnabled() ? kCheckMark : 0;
        return;
    }
    if (handler != nullptr && command == handler->GetDialogCommand()) {
        enabled = true;
        return;
    }
    TOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
}

bool TPanoramaOptions::HandleCommand(TSituation* situation, int32_t command) {
    TPanoramaLH* handler = HandlerOfKind(GetKindId());
    if (handler != nullptr && command == handler->GetDialogCommand()) {
        RunDialog(situation, GetDialogId());
        return true;
    }
    if (handler == nullptr || command != handler->GetToggleCommand()) return TOptions::HandleCommand(situation, command);
    // With no situation there is nothing to undo or redraw, so the switch is simply flipped.
    if (situation == nullptr) {
        ToggleEnabled();
        return true;
    }
    // The snapshot has to come before the toggle, as it is the state that undo returns to.
    std::unique_ptr<TFastHandleStream> before = SnapshotOptionSets(*situation);
    ToggleEnabled();
    // IsEnabled is asked after the toggle, so the undo text names what was just done: shown if the
    // layer is now on, hidden if it is now off.
    situation->SubmitUndoableAction(new TOptionsAction(std::move(before), situation, IsEnabled() ? kShownUndoItem : kHiddenUndoItem));
    situation->SetModified(true);
    situation->BroadcastRefresh(false);
    return true;
}

// ---- handler ----

TPanoramaLH::TPanoramaLH(const TValueList* description) : TLayerHandler(0, kDefaultOrder) {
    LStr255 name(kGeneralTextsListID, 8);
    if (description != nullptr) {
        LStr255 key;
        int32_t value = 0;
        if (description->GetLong(key.AssignStringListItem(kPanoramaLayerKeysListID, 3), value)) SetKindId(value);
        if (description->GetLong(key.AssignStringListItem(kPanoramaLayerKeysListID, 4), value)) SetOrder(value);
        LStr255 text;
        if (description->GetString(key.AssignStringListItem(kPanoramaLayerKeysListID, 5), text)) name = text;
        // The folder is a name inside the program's folder, never a path.
        LStr255 folder;
        std::string path;
        // The tests run left to right, so a name that is not bare is never resolved to a path. If
        // one fails, mList stays empty and the rest of the handler is still set up.
        if (description->GetString(key.AssignStringListItem(kPanoramaLayerKeysListID, 6), folder) && folder.Length() > 1 &&
            IsBareFileName(folder) && ResolveFolderInProgramFolder(folder, path))
            mList = std::make_unique<TPanoramaList>(path);
    }
    // The name is set before GetTrimmedName reads it back for the two option sets.
    SetName(name);
    TakeCommandNumbers();
    LStr255 trimmed;
    GetTrimmedName(trimmed);
    // Two separate objects with the same kind and name, as SetOptionSets takes ownership of both.
    auto current = std::make_unique<TPanoramaOptions>(GetKindId(), trimmed);
    auto scratch = std::make_unique<TPanoramaOptions>(GetKindId(), trimmed);
    current->ResetToDefaults();
    scratch->ResetToDefaults();
    SetOptionSets(std::move(current), std::move(scratch));
}

TPanoramaLH::~TPanoramaLH() = default;

void TPanoramaLH::GetTrimmedName(LString& out) const {
    GetName(out);
    auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t begin = 0;
    // A name made only of blanks ends with begin equal to end and gives an empty string.
    size_t end = out.Length();
    while (begin < end && blank(out.TextPtr()[begin])) ++begin;
    while (end > begin && blank(out.TextPtr()[end - 1])) --end;
    // The kept bytes lie inside out itself, so they are copied aside before out is overwritten.
    LStr255 copy(out.TextPtr() + begin, uint8_t(end - begin));
    out.Assign(copy);
}

std::unique_ptr<TLayer> TPanoramaLH::CreateLayer(TSituation* situation) {
    return std::make_unique<TPanoramaLayer>(situation, this);
}

// ---- layer ----

TPanoramaLayer::TPanoramaLayer(TSituation* situation, TPanoramaLH* handler) : TLayer(situation, handler), mHandler(handler) {
    LStr255 trimmed;
    handler->GetTrimmedName(trimmed);
    auto options = std::make_unique<TPanoramaOptions>(handler->GetKindId(), trimmed);
    options->ResetToDefaults();
    SetOptions(std::move(options));
    // Called last, once the layer has an options object of the handler's kind to receive the
    // handler's settings.
    CopyOptionsFromHandler();
}

int32_t PanoramaLimitingMagnitude(TSituation* situation) {
    TSkyBackground* background = situation != nullptr ? situation->GetSkyBackground() : nullptr;
    // Without a sky background the magnitude is far above 600, so it neither hides nor dims the
    // panorama.
    return background != nullptr ? background->GetSkyMagnitude() : 32767;
}

bool TPanoramaLayer::IsShown() const {
    TSituation* situation = GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    // With no location the distance counts as 0, which passes the distance limit.
    const double distance = location != nullptr ? location->GetDistance() : 0.0;
    const TPanoramaOptions& o = PanoramaOptions();
    const double field = LastFieldOfView();
    return IsPanoramaLayerShown(TLayer::IsShown(), PanoramaLimitingMagnitude(situation), distance, o.fadeOnZoom, o.fadeAngle, field);
}

// ---- descriptions ----

std::unique_ptr<TLayerHandler> MakePanoramaHandler(const TValueList& description, const TLHList& list) {
    LStr255 type;
    // The type is checked before the handler is made, because its constructor reads the panorama
    // folder and takes command numbers. A description of another type costs neither and draws no
    // alert.
    if (!description.GetString(LStr255(kLayerDescriptionKeysListID, 1), type) ||
        ToStdString(type) != ToStdString(LStr255(kListTypesListID, kPanoramaLayerType)))
        return nullptr;
    auto handler = std::make_unique<TPanoramaLH>(&description);
    // A kind of 0, or one another handler has, would answer for the wrong layer.
    if (handler->GetKindId() == 0 || list.FindHandler(handler->GetKindId()) != nullptr) {
        LStr255 message(kPanoramaLayerKeysListID, kRefusedKindItem);
        LStr255 name;
        handler->GetTrimmedName(name);
        // The first star in the message gives way to the layer's name; a message without one is
        // shown unchanged.
        if (const uint8_t star = message.FindBytes("*", 1, 1)) message.ReplaceRange(star, 1, name.TextPtr(), name.Length());
        GetStartupReporter().ShowAlert(1, message, LStr255(), 0);
        return nullptr;
    }
    return handler;
}

void InstallPanoramaLayers() {
    // The factory makes options without a kind or name of their own; ReadFromStream gives them
    // both.
    RegisterOptionsClass(kPanoramaOptionsClassId, [] { return std::make_unique<TPanoramaOptions>(); });
}
