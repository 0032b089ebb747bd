/*
 * Keeps a layer's options in one table of fields that resetting, copying, value lists and streams
 * all walk, so one row serves all of them. Each of those operations runs the base class first,
 * then the table, then the filter, and those that alter the set end by telling the listeners.
 * Commands depend on a handler looked up by the set's id at each call, so the set stays usable
 * while no handler is registered. Toggling the layer goes through an undoable action when there is
 * a situation, and directly when there is none.
 */
#include "layers/universe3d/universe_options.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/geometry/clamps.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "layers/layer_string_lists.h"
#include "layers/universe3d/universe_handler.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"

namespace {

constexpr int16_t kNameItem = 22;
constexpr int16_t kShowUndoItem = 28;
constexpr int16_t kHideUndoItem = 29;
constexpr TRGBColor kLabelColour{0xDEDE, 0x8D8D, 0x0000};

// Read values outside these would make the layer draw nothing sensible (or divide by 0).
struct Range {
    double low, high;
};
constexpr Range kBrightnessRange{0.0, 100.0};
constexpr Range kSizeScaleRange{0.001, 1000.0};
constexpr Range kOffsetRange{-100.0, 100.0};
constexpr Range kSaturationRange{0.0, 10.0};
constexpr int32_t kMostLabels = 10000;

// The bounds themselves are allowed; NaN and the infinities are refused before the comparison.
bool InRange(double value, Range range) { return std::isfinite(value) && value >= range.low && value <= range.high; }

// A bad value is not clamped but dropped in favour of kept: a size scale of 0 leaves the old
// scale, not 0.001. The range is a template argument so that each instance is a plain function the
// field table can point to.
template <const Range& range>
double Checked(double read, double kept) {
    return InRange(read, range) ? read : kept;
}

// Accepts 0 to 10000 inclusive; NaN fails both comparisons and so leaves kept in place.
double CheckedLabelCount(double read, double kept) { return read >= 0 && read <= kMostLabels ? read : kept; }

// The check boxes of the options page (its sliders are heard by hand).
constexpr int32_t kImageBox = 'Imag';
constexpr int32_t kOriginCubeBox = 21237;
constexpr int32_t kAttributeBoxesBox = 21238;
constexpr int32_t kAttributeNamesBox = 'fBrN';
constexpr int32_t kDistanceFontBox = 21239;

}  // namespace

// The rows stand in stream order, which differs from the order of their item numbers, so moving or
// inserting a row changes how stored streams are read. The array is static because the returned
// span only refers to it.
std::span<const TOptionField<T3dOptions>> T3dOptions::Fields() {
    using U = T3dOptions;
    constexpr int16_t K = kFamilyKeysListID;
    constexpr TOptionPane kBox = TOptionPane::kCheckBoxAtOne;
    static const std::array<TOptionField<U>, 11> fields{{
        {&U::imageSwitch, {.listID = K, .item = 1, .defaultValue = 1, .paneId = kImageBox, .pane = kBox}},
        {&U::greatestLabelCount, {.listID = K, .item = 2, .defaultValue = 12, .fromDocument = CheckedLabelCount}},
        {&U::sizeScale, {.listID = K, .item = 3, .defaultValue = 1.0, .fromDocument = Checked<kSizeScaleRange>}},
        {&U::magnitudeOffset, {.listID = K, .item = 4, .defaultValue = -1.5, .fromDocument = Checked<kOffsetRange>}},
        {&U::originCube, {.listID = K, .item = 9, .paneId = kOriginCubeBox, .pane = kBox}},
        {&U::cellAxes, {.listID = K, .item = 22}},
        {&U::attributeBoxes, {.listID = K, .item = 23, .paneId = kAttributeBoxesBox, .pane = kBox}},
        {&U::attributeNames, {.listID = K, .item = 24, .defaultValue = 1, .paneId = kAttributeNamesBox, .pane = kBox}},
        {&U::brightness, {.listID = K, .item = 10, .defaultValue = 5.0, .fromDocument = Checked<kBrightnessRange>}},
        {&U::distanceFont, {.listID = K, .item = 11, .defaultValue = 1, .paneId = kDistanceFontBox, .pane = kBox}},
        {&U::tintSaturation, {.listID = K, .item = 27, .defaultValue = 1.0,
                              .fromDocument = Checked<kSaturationRange>}},
    }};
    return fields;
}

T3dOptions::T3dOptions(int32_t kind) : TLabelOptions(kUniverseOptionsGroup) { SetIdentityFromKind(kind); }

T3dOptions::~T3dOptions() = default;

// The kind serves as the id, and the name is a listed string with that number appended.
// FindHandler searches by this id, so a changed kind also changes which handler answers.
void T3dOptions::SetIdentityFromKind(int32_t kind) {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, kNameItem);
    name.AppendLong(kind);
    SetIdentity(kind, name);
}

void T3dOptions::Changed() {
    TMessage message(msg_OptionsEnabledChanged);
    SendToListeners(&message);
}

// Null when there is no handler list, no handler for the id, or one of another class; each caller
// has its own answer for that.
T3dLayerHandler* T3dOptions::FindHandler() const {
    TLHList* list = GetHandlerList();
    return list != nullptr ? dynamic_cast<T3dLayerHandler*>(list->FindHandler(GetId())) : nullptr;
}

// Linear in the offset, one unit of factor for nine of offset: -1.5 gives 1, 3 gives 1.5. It
// reaches 0 at -10.5 and 3 at 16.5; the clamp matters because the accepted offsets run from -100
// to 100.
double T3dOptions::GetMagnitudeOffsetFactor() const {
    double f = 1.0 + (magnitudeOffset - (-1.5)) / (4.0 - (-5.0));
    ClampDouble(&f, 0.0, 3.0);
    return f;
}

// The base resets first because the label settings below replace what it chose. The name style is
// set by hand since it has no row in the table.
void T3dOptions::ResetToDefaults() {
    TLabelOptions::ResetToDefaults();
    SetLabelsShown(false);
    TextStyle& style = GetTextStyle();
    style.SetName(LStr255("Verdana"));
    style.size = 14;
    style.style = 2;
    SetLabelColour(kLabelColour);
    ResetOptionFields(*this, Fields());
    mFilter.ResetToDefaults();
    nameStyle = kShowCommonName;
    Changed();
}

// A set of another class passes on only its base part. Listeners are told in either case, because
// that part may have changed.
void T3dOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    if (const auto* o = dynamic_cast<const T3dOptions*>(&other)) {
        CopyOptionFields(*this, *o, Fields());
        mFilter.CopyFrom(o->mFilter);
    }
    Changed();
}

void T3dOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    WriteOptionFields(*this, list, Fields());
    mFilter.WriteToValueList(list, *this);
}

void T3dOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    ReadOptionFields(*this, list, Fields());
    mFilter.ReadFromValueList(list, *this);
    Changed();
}

// The order here is the format: base, id, fields, filter. ReadFromStream must take them back in
// the same order.
void T3dOptions::WriteToStream(LStream& stream, int32_t version) const {
    TLabelOptions::WriteToStream(stream, version);
    stream.WriteLong(GetId());
    WriteOptionFields(*this, stream, version, Fields());
    mFilter.WriteToStream(stream);
}

void T3dOptions::ReadFromStream(LStream& stream, int32_t version) {
    TLabelOptions::ReadFromStream(stream, version);
    // Replaces the kind given at construction, and rebuilds the name from the stored number.
    SetIdentityFromKind(stream.ReadLong());
    ReadOptionFields(*this, stream, version, Fields());
    mFilter.ReadFromStream(stream);
    Changed();
}

int32_t T3dOptions::GetDialogCommand() const {
    const T3dLayerHandler* handler = FindHandler();
    return handler != nullptr ? handler->GetDialogCommand() : 0;
}

int32_t T3dOptions::GetSecondMenuCommand() const {
    const T3dLayerHandler* handler = FindHandler();
    return handler != nullptr ? handler->GetLabelsCommand() : 0;
}

// Without a handler every output is still set, to a disabled command with no mark and an empty
// name, so the caller never reads leftovers.
void T3dOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                  uint16_t& mark, LString& name) {
    const T3dLayerHandler* handler = FindHandler();
    if (handler == nullptr) {
        enabled = false;
        usesMark = false;
        mark = 0;
        name.AssignRaw(nullptr, 0);
        return;
    }
    GetLayerCommandStatus(*handler, situation, command, enabled, usesMark, mark, name);
}

// True means the command was taken. Without a handler nothing is, not even commands the base class
// might know.
bool T3dOptions::HandleCommand(TSituation* situation, int32_t command) {
    const T3dLayerHandler* handler = FindHandler();
    if (handler == nullptr) return false;
    if (command == handler->GetToggleCommand()) {
        if (situation == nullptr) {
            ToggleEnabled();
            return true;
        }
        // The undo text is picked from the state before the action is submitted: an enabled layer
        // gets the hide text, a disabled one the show text.
        situation->SubmitUndoableAction(
            new TToggleLayerAction(situation, this, kRedoTextsListID, IsEnabled() ? kHideUndoItem : kShowUndoItem));
        situation->SetModified(true);
        return true;
    }
    // Claimed without doing anything here, which also keeps it from reaching the base class.
    if (command == handler->GetDialogCommand()) return true;
    // The layer's own labels command is translated to the general one, which the base class
    // handles.
    if (command == handler->GetLabelsCommand()) return TLabelOptions::HandleCommand(situation, cmd_ToggleLabels);
    return TLabelOptions::HandleCommand(situation, command);
}

void Register3dOptionsClass() {
    // The kind given here is provisional for a set read from a stream, which brings its own.
    RegisterOptionsClass('3dOp', [] {
        auto set = std::make_unique<T3dOptions>(kUniverseLayerKind);
        return set;
    });
}
