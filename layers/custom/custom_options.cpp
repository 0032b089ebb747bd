/*
 * Keeps the settings of one custom catalogue: brightness, label count, image and marker switches
 * and one switch per object type. The kind id ties a set to its catalogue, and FindHandler looks
 * the handler up by it whenever names, images or commands are needed. Fields() is the single table
 * behind resetting, copying and both document forms; the type switches lie outside it and are
 * handled beside it each time. Both readers end in KeepSomethingDrawn, which needs the kind to be
 * in place already. Menu commands are answered through GetCommandStatus and HandleCommand, which
 * test the markers command in the same way.
 */
#include "layers/custom/custom_options.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/io/stream.h"
#include "foundation/messaging/broadcaster.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "layers/custom/custom_di.h"
#include "layers/custom/custom_handler.h"
#include "render/colour/colour_tweaks.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"

namespace {

constexpr int16_t kNameItem = 3;
constexpr int16_t kShowUndoItem = 42;
constexpr int16_t kHideUndoItem = 43;
constexpr TRGBColor kLabelColour{0xCCCC, 0x0E76, 0x0000};
constexpr int32_t kOffsetWithImages = 750;
constexpr int32_t kOffsetWithoutImages = 550;

enum : int16_t { kKeyBrightness = 1, kKeyLabelCount, kKeyTypeShown, kKeyHideImages, kKeyMarkers };
// Counts the table entries written ahead of the type switches, here brightness and label count. A
// field inserted before the image switch in Fields() means this must change too, or the stream
// layout shifts.
constexpr size_t kBeforeHideImages = 2;   // the type switches go before the table's field of this index

// Values from documents are held to the sliders' ranges.
double HeldBrightness(double read, double) { return std::clamp(read, 0.0, double(TCustomOptions::kMostBrightness)); }
double HeldLabelCount(double read, double) { return std::clamp(read, 0.0, double(TCustomOptions::kMostLabels)); }

// The type number is appended to a common key text, so each type has a key of its own in the value
// list.
LStr255 TypeKey(const TCustomOptions& set, int32_t type) {
    LStr255 key;
    set.MakeKey(kCustomOptionKeysListID, kKeyTypeShown, key);
    key.AppendLong(type);
    return key;
}

}  // namespace

// The order of the entries is also their order in the stream, so moving one changes how stored
// records are read.
std::span<const TOptionField<TCustomOptions>> TCustomOptions::Fields() {
    using C = TCustomOptions;
    constexpr int16_t K = kCustomOptionKeysListID;
    static const std::array<TOptionField<C>, 4> fields{{
        {&C::mBrightness, {.listID = K, .item = kKeyBrightness, .defaultValue = kFullBrightness,
                           .fromDocument = HeldBrightness}},
        {&C::mLabelCountLimit, {.listID = K, .item = kKeyLabelCount, .defaultValue = 10,
                                .fromDocument = HeldLabelCount}},
        {&C::mHideImages, {.listID = K, .item = kKeyHideImages}},
        {&C::mMarkers, {.listID = K, .item = kKeyMarkers, .defaultValue = 1}},
    }};
    return fields;
}

TCustomOptions::TCustomOptions(int32_t kindId, int32_t group) : TMagnitudeOptions(group) {
    SetIdentityFromKind(kindId);
    mTypeShown.fill(true);
}

void TCustomOptions::SetIdentityFromKind(int32_t kindId) {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, kNameItem);
    name.AppendLong(kindId);
    SetIdentity(kindId, name);
}

// Null when there is no handler list, or when the handler found for the kind is not a custom
// catalogue's. The result is looked up on every call, so callers have to test it each time.
TCustomLH* TCustomOptions::FindHandler() const {
    TLHList* list = GetHandlerList();
    return list != nullptr ? dynamic_cast<TCustomLH*>(list->FindHandler(GetKindId())) : nullptr;
}

bool TCustomOptions::HasImageFolder() const {
    TCustomLH* handler = FindHandler();
    return handler != nullptr && handler->ResolveImageFolder();
}

// One named type is not enough: the answer is true from two on, since a single type would give
// nothing to choose between. A name equal to the type's own number does not count.
bool TCustomOptions::HasNamedTypes() const {
    const TCustomLH* handler = FindHandler();
    if (handler == nullptr) return false;
    int32_t named = 0;
    for (int32_t type = 0; type < kCustomGroups; ++type) {
        LStr255 number;
        number.AssignLong(type);
        const LStr255& name = handler->GetDataInterface()->GetTypeName(type);
        if (CompareTextProc(name.TextPtr(), number.TextPtr(), name.Length(), number.Length()) != 0) ++named;
    }
    return named > 1;
}

void TCustomOptions::SetBrightness(int32_t value) { mBrightness = std::clamp(value, 0, kMostBrightness); }

void TCustomOptions::SetLabelCountLimit(int32_t value) {
    // Clamping comes before the narrowing to 16 bits; a value of 70000 narrowed first would wrap
    // to 4464 and pass as a different number.
    mLabelCountLimit = int16_t(std::clamp<int32_t>(value, 0, kMostLabels));
}

void TCustomOptions::SetTypeShown(int32_t type, bool shown) {
    // A type outside 0 to kCustomGroups - 1 is ignored, which keeps the index within the array.
    if (type >= 0 && type < kCustomGroups) mTypeShown[size_t(type)] = shown;
}

void TCustomOptions::SetMarkersShown(bool shown) {
    // Set before the message goes out, so that a listener asking AreMarkersShown gets the new
    // state.
    mMarkers = shown;
    TMessage message(msg_CustomMarkersChanged);
    SendToListeners(&message);
}

void TCustomOptions::KeepSomethingDrawn() {
    // With no image folder the markers are the only thing left to draw, so a set read with both
    // absent would show nothing. A missing handler counts as having no folder and also turns them
    // on.
    if (!mMarkers && !HasImageFolder()) mMarkers = true;
}

void TCustomOptions::SetMagnitudeDefaults() {
    SetDefaults();
    // Must follow SetDefaults, so that the offset chosen for this catalogue is the one that stays.
    magnitudeOffset = HasImageFolder() ? kOffsetWithImages : kOffsetWithoutImages;
}

void TCustomOptions::ResetToDefaults() {
    TMagnitudeOptions::ResetToDefaults();
    const bool images = HasImageFolder();
    SetMagnitudeDefaults();
    // A catalogue without an image folder starts switched off.
    SetEnabled(images);
    SetLabelsShown(false);
    GetTextStyle().style = 2;
    GetTextStyle().size = 12;
    // This sets the markers switch to its table default of 1, which is why the choice that depends
    // on the images is made further down.
    ResetOptionFields(*this, Fields());
    SetLabelColour(kLabelColour);
    TRGBColor second = kLabelColour;
    InvertLightness(&second);
    SetSecondLabelColour(second);
    // Where the catalogue has images they are drawn instead of the markers.
    mMarkers = !images;
    mTypeShown.fill(true);
}

void TCustomOptions::CopyFrom(const TOptions& other) {
    TMagnitudeOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TCustomOptions*>(&other);
    // A set of another class gives only what the base class copies; the kind and everything below
    // stay as they were.
    if (o == nullptr) return;
    // The kind is copied too, so afterwards this set belongs to the other set's catalogue and
    // FindHandler answers for that one.
    SetIdentityFromKind(o->GetKindId());
    CopyOptionFields(*this, *o, Fields());
    SetLabelColour(o->GetLabelColour());
    SetSecondLabelColour(o->GetSecondLabelColour());
    mTypeShown = o->mTypeShown;
}

void TCustomOptions::WriteToValueList(TValueList& list) const {
    TMagnitudeOptions::WriteToValueList(list);
    WriteOptionFields(*this, list, Fields());
    for (int32_t type = 0; type < kCustomGroups; ++type) list.SetBoolean(TypeKey(*this, type), mTypeShown[size_t(type)], false);
}

void TCustomOptions::ReadFromValueList(const TValueList& list) {
    TMagnitudeOptions::ReadFromValueList(list);
    ReadOptionFields(*this, list, Fields());
    for (int32_t type = 0; type < kCustomGroups; ++type) {
        bool shown = mTypeShown[size_t(type)];
        // The switch is stored only when the list reports a value, so a document lacking a type's
        // key leaves that type as it was.
        if (list.GetBoolean(TypeKey(*this, type), shown)) mTypeShown[size_t(type)] = shown;
    }
    KeepSomethingDrawn();
}

void TCustomOptions::WriteToStream(LStream& stream, int32_t fileVersion) const {
    TMagnitudeOptions::WriteToStream(stream, fileVersion);
    // The kind goes first: it tells which catalogue's set the record belongs to.
    stream.WriteLong(GetKindId());
    const auto fields = Fields();
    WriteOptionFields(*this, stream, fileVersion, fields.first(kBeforeHideImages));
    // One byte per type with no count in front, so reader and writer depend on the same
    // kCustomGroups.
    for (const bool shown : mTypeShown) stream.WriteUByte(shown ? 1 : 0);
    WriteOptionFields(*this, stream, fileVersion, fields.subspan(kBeforeHideImages));
}

void TCustomOptions::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TMagnitudeOptions::ReadFromStream(stream, fileVersion);
    // The reads mirror WriteToStream step for step. The kind also has to be set before
    // KeepSomethingDrawn, which looks for the image folder through it.
    SetIdentityFromKind(stream.ReadLong());
    const auto fields = Fields();
    ReadOptionFields(*this, stream, fileVersion, fields.first(kBeforeHideImages));
    for (bool& shown : mTypeShown) shown = stream.ReadUByte() != 0;
    ReadOptionFields(*this, stream, fileVersion, fields.subspan(kBeforeHideImages));
    KeepSomethingDrawn();
}

void TCustomOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                      uint16_t& mark, LString& name) {
    if (GetHandlerList() == nullptr) {
        enabled = false;
        return;
    }
    TCustomLH* designated = GetDesignatedCustomCatalogue();
    // The markers command concerns only the designated catalogue, so the sets of other kinds pass
    // it on to the ordinary handling below.
    if (command == cmd_CustomMarkers && designated != nullptr && designated->GetKindId() == GetKindId()) {
        enabled = true;
        usesMark = true;
        // The check mark follows whatever HandleCommand would switch: the markers where there are
        // images to fall back on, otherwise the whole layer.
        const bool on = designated->ResolveImageFolder() ? mMarkers : IsEnabled();
        mark = on ? kCheckMark : 0;
        return;
    }
    if (const TCustomLH* handler = FindHandler())
        GetLayerCommandStatus(*handler, situation, command, enabled, usesMark, mark, name);
    else
        TLabelOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
}

bool TCustomOptions::HandleCommand(TSituation* situation, int32_t command) {
    TCustomLH* designated = GetDesignatedCustomCatalogue();
    if (command == cmd_CustomMarkers && designated != nullptr && designated->GetKindId() == GetKindId()) {
        if (designated->ResolveImageFolder()) SetMarkersShown(!mMarkers);
        else ToggleEnabled();
        // Answered, so that no further set of the kind switches it back.
        return true;
    }
    const TCustomLH* handler = FindHandler();
    if (handler != nullptr && command == handler->GetToggleCommand()) {
        // Without a situation the layer is toggled directly and no undo step is made.
        if (situation == nullptr) {
            ToggleEnabled();
            return true;
        }
        // The text is picked from the state before the change: a layer now shown gets the hide
        // text. ToggleEnabled is not called here, as the change is left to the action.
        situation->SubmitUndoableAction(new TToggleLayerAction(situation, this, kRedoTextsListID,
                                                               IsEnabled() ? kHideUndoItem : kShowUndoItem));
        situation->SetModified(true);
        return true;
    }
    if (handler != nullptr && command == handler->GetDialogCommand()) {
        RunDialog(situation, GetDialogId());
        return true;
    }
    // The catalogue's own labels command is translated to the general one, which the base class
    // handles.
    if (handler != nullptr && command == handler->GetLabelsCommand())
        return TLabelOptions::HandleCommand(situation, cmd_ToggleLabels);
    return TLabelOptions::HandleCommand(situation, command);
}

void RegisterCustomOptionsClass() {
    // Kind 0 is only a starting value; ReadFromStream replaces it with the kind stored in the
    // record.
    RegisterOptionsClass(kCustomOptionsClassId, [] { return std::make_unique<TCustomOptions>(0, kCustomOptionsGroup); });
}
