/*
 * Keeps the planet layer's settings and moves them between memory, documents and dialogs. One
 * field table, Fields(), drives the defaults, copying, value list, stream and simple panes, while
 * the label part is handled first by the base classes. Settings that need conversion, and
 * preferences shared through gPlanetHandler, are dealt with by hand in ReceiveMessage. Copying,
 * resetting and reading each end by telling the listeners, once all the fields are in place.
 */
#include "solarsystem/options/planet_options.h"
#include "scene/options/option_pane_messages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <array>

#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "scene/options/option_values.h"
#include "solarsystem/options/planet_option_panes.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/selection/planet_selection_graph.h"
#include "solarsystem/surface/planet_mapper.h"

namespace {

constexpr int16_t K = 10105;   // the key suffixes of the planet set
// Written to hold the byte's place in the stream; reading skips it whatever its value.
constexpr uint8_t kSpareStreamByte = 7;
constexpr int16_t kOlderDarkSideItem = 30;
constexpr int16_t kHideDarkSideItem = 33;
// Counts the table rows from showNameLabels to rotationAxis. A row added or removed among them
// shifts the spare byte and breaks the stream layout.
constexpr size_t kFieldsBeforeSpareByte = 8;

const TRGBColor kPlanetLabelColour{0xF0F0, 0x6464, 0x4848};

}  // namespace

// The values are positional, in the order of TSolarOptionsIdentity. The 0 is handlerNameItem, so
// GetHandlerName leaves the name to the label part; 37 and 36 are the undo texts while shown and
// while hidden; 20500 and 20556 are the on/off and labels panes.
const TSolarOptionsIdentity TPlanetOptions::kIdentity{
    'PlOp', kPlanetLayerKind, 15, 0, kPlanetOptionsLayout, cmd_PlanetOptions, 5124, 5204, 37, 36, 20500, 20556};

// The set's own fields have no initialisers, so the table's defaults are what first gives them
// values.
TPlanetOptions::TPlanetOptions() : TSolarSystemOptions(kIdentity) {
    SetPlanetLabelDefaults();
    SetPlanetDefaults();
}

// In stream order; the spare byte of the stream comes after the first kFieldsBeforeSpareByte.
std::span<const TOptionField<TPlanetOptions>> TPlanetOptions::Fields() {
    using O = TPlanetOptions;
    using namespace planet_panes;
    constexpr auto box = TOptionPane::kCheckBox;
    constexpr auto swatch = TOptionPane::kColour;
    // Row order is the stream format, while the item numbers are the value-list keys, so the two
    // run differently: trailLines has item 21 but streams after item 28. Reordering rows makes
    // saved streams unreadable. The sizes add up to 56 bytes: 8 switches, the spare byte, 5
    // switches, 2 for trailLabelStep, 12 for two colours, 4 switches, 2 for the offset, 12 for two
    // colours, 1 switch, 8 for the double and 1 switch.
    static const std::array<TOptionField<O>, 26> fields{{
        {&O::showNameLabels, {.listID = K, .item = 1, .defaultValue = 1}},
        {&O::alternateLabels, {.listID = K, .item = 2}},
        {&O::surfaceDetail, {.listID = K, .item = 3, .paneId = kSurfaceDetail, .pane = box}},
        {&O::gridLines, {.listID = K, .item = 4, .defaultValue = 1, .paneId = kGridLines, .pane = box}},
        {&O::gridLabels, {.listID = K, .item = 5, .paneId = kGridLabels, .pane = box}},
        {&O::primeMeridian, {.listID = K, .item = 6, .defaultValue = 1, .paneId = kPrimeMeridian, .pane = box}},
        {&O::equator, {.listID = K, .item = 7, .defaultValue = 1, .paneId = kEquator, .pane = box}},
        {&O::rotationAxis, {.listID = K, .item = 8, .defaultValue = 1, .paneId = kRotationAxis, .pane = box}},
        {&O::alternateTextures, {.listID = K, .item = 10, .paneId = kAlternateTextures, .pane = box}},
        {&O::showTargets, {.listID = K, .item = 12, .paneId = kTargets, .pane = box}},
        {&O::savedFlag18, {.listID = K, .item = 18, .defaultValue = 1, .paneId = kSavedFlag18, .pane = box}},
        {&O::trailDots, {.listID = K, .item = 19, .defaultValue = 1, .paneId = kTrailDots, .pane = box}},
        {&O::trailDates, {.listID = K, .item = 20, .defaultValue = 1, .paneId = kTrailDates, .pane = box}},
        {&O::trailLabelStep, {.listID = K, .item = 22, .defaultValue = 10}},
        {&O::localTrailColour, {.listID = K, .item = 23, .defaultColour = {0x0000, 0xCCCC, 0x0000},
                                .paneId = kLocalTrailColour, .pane = swatch}},
        {&O::skyTrailColour, {.listID = K, .item = 25, .defaultColour = {0xCCCC, 0x3333, 0x0000},
                              .paneId = kSkyTrailColour, .pane = swatch}},
        {&O::streamOnlyFlag, {.paneId = kStreamOnlyFlag, .pane = box}},
        {&O::labelType6Bodies, {.listID = K, .item = 27, .defaultValue = 1, .paneId = kLabelType6, .pane = box}},
        {&O::labelFaintPlanets, {.listID = K, .item = 28, .defaultValue = 1, .paneId = kLabelFaintPlanets,
                                 .pane = box}},
        {&O::trailLines, {.listID = K, .item = 21, .defaultValue = 1, .paneId = kTrailLines, .pane = box}},
        {&O::pointBrightnessOffset, {.listID = K, .item = 29}},
        {&O::savedColour24, {.listID = K, .item = 24, .defaultColour = {0x0000, 0x7070, 0x0000},
                             .paneId = kSavedColour24, .pane = swatch}},
        {&O::savedColour26, {.listID = K, .item = 26, .defaultColour = {0x8585, 0x2121, 0x0000},
                             .paneId = kSavedColour26, .pane = swatch}},
        {&O::trailTimesInUT, {.listID = K, .item = 31, .paneId = kTrailTimesInUT, .pane = box}},
        {&O::darkSideBrightness, {.listID = K, .item = 32, .defaultValue = 1.0 / 31.0}},
        {&O::hideDarkSide, {.listID = K, .item = 33}},
    }};
    return fields;
}

void TPlanetOptions::SetPlanetDefaults() { ResetOptionFields(*this, Fields()); }

void TPlanetOptions::SetPlanetLabelDefaults() {
    TextStyle& style = GetTextStyle();
    style.size = 14;
    style.SetName(LStr255("Verdana"));
    style.style = 3;
    SetLabelColour(kPlanetLabelColour);
    SetSecondLabelColour(TRGBColor(0, 0, 0));
}

void TPlanetOptions::BroadcastChanged() {
    TMessage message(msg_OptionsEnabledChanged);
    SendToListeners(&message);
}

// The label part is reset first because the planet font and colours have to replace what it sets.
// The listeners hear of it once, after the last field is set.
void TPlanetOptions::ResetToDefaults() {
    TLabelOptions::ResetToDefaults();
    SetEnabled(true);
    alternateTextures = false;
    SetLabelsShown(false);
    SetPlanetLabelDefaults();
    SetPlanetDefaults();
    BroadcastChanged();
}

// A set of another class passes on its label part only, and the method then returns before the
// broadcast.
void TPlanetOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TPlanetOptions*>(&other);
    if (o == nullptr) return;
    CopyOptionFields(*this, *o, Fields());
    BroadcastChanged();
}

// ---- value list ----

void TPlanetOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    WriteOptionFields(*this, list, Fields());
}

void TPlanetOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    ReadOptionFields(*this, list, Fields());
    // Older files said whether the dark side is hidden with item 30; item 33 wins when both.
    LStr255 key;
    int32_t older = 0;
    ReadBoundedLong(list, MakeKey(K, kOlderDarkSideItem, key), INT16_MIN, INT16_MAX, older);
    LStr255 present;
    // The test is whether item 33 is present, not what it says: a stored 0 there still overrides
    // item 30. Item 30 can only turn hiding on: with item 33 absent, 1 sets hideDarkSide and other
    // values leave it as the table read it.
    if (!list.GetString(MakeKey(K, kHideDarkSideItem, key), present) && older == 1) hideDarkSide = true;
    BroadcastChanged();
}

// ---- stream ----

void TPlanetOptions::WriteToStream(LStream& stream, int32_t fileVersion) const {
    // The table is written in two runs around the spare byte; ReadFromStream must split it at the
    // same place.
    TLabelOptions::WriteToStream(stream, fileVersion);
    const auto fields = Fields();
    WriteOptionFields(*this, stream, fileVersion, fields.first(kFieldsBeforeSpareByte));
    stream.WriteUByte(kSpareStreamByte);
    WriteOptionFields(*this, stream, fileVersion, fields.subspan(kFieldsBeforeSpareByte));
}

void TPlanetOptions::ReadFromStream(LStream& stream, int32_t fileVersion) {
    // Goes through the solar-system class so that the kind and name are set again after the label
    // part. ReadLabelPart is not used, since this set's stream has no second labels switch in
    // older versions.
    TSolarSystemOptions::ReadFromStream(stream, fileVersion);
    const auto fields = Fields();
    ReadOptionFields(*this, stream, fileVersion, fields.first(kFieldsBeforeSpareByte));
    (void)stream.ReadUByte();
    ReadOptionFields(*this, stream, fileVersion, fields.subspan(kFieldsBeforeSpareByte));
    BroadcastChanged();
}

// ---- commands ----

namespace {

// 0 means that the command opens neither of the two windows; both callers test for it.
int16_t OptionsWindowOf(int32_t command) {
    switch (command) {
        case cmd_PlanetPathOptions: return kPlanetPathOptionsLayout;
        case cmd_PlanetSecondOptions: return kPlanetSecondOptionsLayout;
        default: return 0;
    }
}

}  // namespace

void TPlanetOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                      uint16_t& mark, LString& name) {
    // Only enabled is set here; the mark and the name stay as the caller passed them.
    if (command == cmd_PlanetOptions || OptionsWindowOf(command) != 0) {
        enabled = true;
        return;
    }
    TSolarSystemOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
}

bool TPlanetOptions::HandleCommand(TSituation* situation, int32_t command) {
    if (command == cmd_PlanetOptions) {
        RunDialog(situation, GetDialogId());
        return true;
    }
    if (const int16_t layout = OptionsWindowOf(command); layout != 0) {
        RunOptionsDialog(layout, situation);
        return true;
    }
    return TSolarSystemOptions::HandleCommand(situation, command);
}

// ---- labels ----

int32_t TPlanetOptions::ChooseLabelStyle() {
    if (showNameLabels && alternateLabels) return 2;
    if (alternateLabels) return 1;
    // Reached with names only or with neither switch on. In the second case the set itself is
    // changed, so asking for the style can alter what is saved later.
    showNameLabels = true;
    return 0;
}

// The second style's switch plays no part: with only alternateLabels on, types 1 and 7 get false.
bool TPlanetOptions::LabelsBodyType(int32_t bodyType) const {
    if (bodyType == 1 || bodyType == 7) return showNameLabels;
    if (bodyType == 6) return labelType6Bodies;
    return true;
}

// ---- dialog panes ----

namespace {

// A slider's shown value; a message from another sender carries its value itself.
double SliderValue(const TMessage& message) {
    double value = 0.0;
    return GetSliderMessageValue(message, value) ? value : double(message.GetFirstValue());
}

// Clamping comes before the cast because converting an out-of-range double to an integer is
// undefined. 2.9 gives 2, -2.9 gives -2, 40000 gives 32767, and NaN or infinity gives 0.
int16_t Truncated16(double value) {
    if (!std::isfinite(value)) return 0;
    return int16_t(std::clamp(std::trunc(value), double(INT16_MIN), double(INT16_MAX)));
}

}  // namespace

void TPlanetOptions::ReceiveMessage(TMessage* message) {
    using namespace planet_panes;
    // A message about a broadcaster being destroyed stops here, before its number could be taken
    // for a pane id.
    if (DyingBroadcaster(message) != nullptr) return;
    const int32_t pane = message->GetNumber();
    const intptr_t value = message->GetFirstValue();
    // Panes named in the table are settled here. The switch below is for fields whose rows have no
    // pane id, such as darkSideBrightness, and for settings kept outside this set.
    if (TakeOptionFieldMessage(*this, *message, Fields())) {
        // The grid and axis panes are enabled with the globe detail.
        if (pane == kSurfaceDetail) EnablePaneBesideSender(*message, kGlobeDetailGroup, surfaceDetail);
        RedrawAssociatedScene();
        return;
    }
    TSolarSystemPreferences* preferences = gPlanetHandler != nullptr ? &gPlanetHandler->GetPreferences() : nullptr;
    // The handler's preferences that every scene shows: all of them redraw.
    auto shared = [&](auto&& set) {
        // Without a handler the value is dropped, but the scenes are still redrawn.
        if (preferences != nullptr) set(*preferences);
        RedrawAllPlanetScenes();
    };
    switch (pane) {
        case kNamesOnly:
        case kSecondStyleOnly:
        case kBothStyles:
            // Only the button that reports 1 acts, so the others of the three cannot undo its
            // choice. Names only gives true and false, second style only gives false and true, and
            // both gives true and true.
            if (value == 1) {
                showNameLabels = pane != kSecondStyleOnly;
                alternateLabels = pane != kNamesOnly;
            }
            break;
        case kPointBrightness: pointBrightnessOffset = Truncated16(SliderValue(*message)); break;
        case kDarkSideBrightness:
            // A value that is not finite leaves the old brightness in place.
            if (const double v = SliderValue(*message); std::isfinite(v)) darkSideBrightness = v;
            break;
        case kSurfaceContrast:
            if (const double v = SliderValue(*message); std::isfinite(v)) TPlanetMapper::SetSurfaceContrast(v);
            break;
        case kLitDarkSide:
            // The pane says lit and the field says hidden, hence the reversal. The brightness
            // slider is enabled only while the dark side is drawn.
            hideDarkSide = value == 0;
            EnablePaneBesideSender(*message, kDarkSideBrightness, !hideDarkSide);
            break;
        // Clamped before narrowing, so 40000 becomes 32767 rather than wrapping to a negative
        // step.
        case kTrailLabelStep: trailLabelStep = int16_t(ClampLong(int32_t(value), INT16_MIN, INT16_MAX)); break;
        case kSuppressBodyLabels:
            if (preferences != nullptr) preferences->suppressBodyLabels = value != 0;
            break;
        case kTrailLength:
            // The length is truncated, then kept from 1 to kMaxTrailLength: 0.4 becomes 0 and ends
            // as 1.
            if (const double v = SliderValue(*message); preferences != nullptr && std::isfinite(v))
                preferences->trailLength = int32_t(
                    std::clamp(std::trunc(v), 1.0, double(TSolarSystemPreferences::kMaxTrailLength)));
            break;
        case kEnlargeMoon: shared([&](TSolarSystemPreferences& p) { p.enlargeMoon = value == 1; }); break;
        // Modes run from 1 to 3, so 0 is stored as 1 and 5 as 3.
        case kGlare: shared([&](TSolarSystemPreferences& p) { p.glareMode = ClampLong(int32_t(value), 1, 3); }); break;
        default:
            // The pane's distance from the first id indexes kSmallBodyColours, so ids and array
            // must keep the same order: 20538 gives index 3, cometSecondColour.
            if (pane >= kFirstSmallBodyColour && pane <= kLastSmallBodyColour) {
                auto* colour = dynamic_cast<TColourMessage*>(message);
                // Without a colour in the message nothing changes, so nothing is redrawn.
                if (colour == nullptr) return;
                shared([&](TSolarSystemPreferences& p) {
                    p.*kSmallBodyColours[pane - kFirstSmallBodyColour] = colour->GetColour();
                });
                break;
            }
            // What is left belongs to the label part, and returning skips the redraw below.
            TLabelOptions::ReceiveMessage(message);
            return;
    }
    RedrawAssociatedScene();
}
