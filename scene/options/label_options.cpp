// The label option set: the labels switch, the label font and two colours, with their
// value-list and stream forms, the panes of the label view and the labels command.
#include <algorithm>
#include <array>

#include "foundation/io/memory_streams.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "scene/layers/handler_list.h"
#include "scene/options/font_pane_hooks.h"
#include "scene/options/option_fields.h"
#include "scene/options/option_values.h"
#include "scene/options/options.h"
#include "scene/options/options_action.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kLabelsUndoItem = 55;
// The panes inside a label view.
constexpr int32_t kLabelsBox = 20060;
constexpr int32_t kFontPopup = 20061;
constexpr int32_t kStylePopup = 20062;
constexpr int32_t kSizeBox = 20063;
constexpr int32_t kColourSwatch = 20064;
constexpr int32_t kSecondColourSwatch = 20065;
// Older streams have no second colour: it is the first.
constexpr int32_t kSecondColourVersion = 21;

// The family kind read from a document: 1 default, 0 system, other values keep a named
// family unless no name came with it.
void TakeKind(TLabelOptions::TextStyle& style, int32_t kind, bool nameRead) {
    using S = TLabelOptions::TextStyle;
    // Runs after SetName, which has already marked a non-empty name as a named family. A named
    // kind that arrives with its name therefore matches neither branch and stays as it is; the
    // same kind without a name falls back to the default family.
    if (kind == S::kDefaultFamily || (kind != S::kSystemFamily && !nameRead)) {
        style.kind = S::kDefaultFamily;
    } else if (kind == S::kSystemFamily) {
        style.kind = S::kSystemFamily;
    }
}

}  // namespace

void TLabelOptions::TextStyle::Reset() {
    name.AssignRaw(nullptr, 0);
    size = 9;
    kind = kDefaultFamily;
    style = 0;
}

// An empty text clears the name but leaves the kind alone, so a caller that may pass one has to
// settle the kind itself afterwards.
void TLabelOptions::TextStyle::SetName(const LString& text) {
    name.Assign(text);
    if (text.Length() > 0) kind = kNamedFamily;
}

// The font is an object of its own with its own read rules (the family kind follows the name,
// streams before the style keep it) and the labels switch tells the listeners each time it
// is set: both by hand, the font before the table and the switch after it.
std::span<const TOptionField<TLabelOptions>> TLabelOptions::Fields() {
    using L = TLabelOptions;
    constexpr int16_t K = kLabelKeysListID;
    constexpr auto swatch = TOptionPane::kColour;
    // Items 4 and 5 are the colours; items 1, 2, 3, 6 and 7 of the same key list are handled by
    // hand in the value-list methods. A new field needs a number outside all of these.
    static const std::array<TOptionField<L>, 2> fields{{
        {&L::mLabelColour, {.listID = K, .item = 4, .category = true, .defaultColour = kDefaultLabelColour,
                            .versions = FromVersion(6), .paneId = kColourSwatch, .pane = swatch}},
        {&L::mSecondLabelColour, {.listID = K, .item = 5, .category = true,
                                  .versions = FromVersionKept(kSecondColourVersion),
                                  .paneId = kSecondColourSwatch, .pane = swatch}},
    }};
    return fields;
}

// The text style is created here and used without a null test by the methods below, so it must
// exist for the whole life of the set.
TLabelOptions::TLabelOptions(int32_t group) : TOptions(group), mTextStyle(std::make_unique<TextStyle>()) {}

TLabelOptions::~TLabelOptions() = default;

void TLabelOptions::SetLabelsShown(bool shown) {
    mLabelsShown = shown;
    // The message lives on the stack, so a listener may use the pointer only during the call.
    TMessage message(msg_LabelsShownChanged);
    SendToListeners(&message);
}

void TLabelOptions::ResetToDefaults() {
    TOptions::ResetToDefaults();
    mTextStyle->Reset();
    SetLabelsShown(false);
    ResetOptionFields(*this, Fields());
}

void TLabelOptions::CopyFrom(const TOptions& other) {
    TOptions::CopyFrom(other);
    auto* o = dynamic_cast<const TLabelOptions*>(&other);
    // A set of another class passes on only what the base class copies; font, colours and switch
    // stay as they are.
    if (o == nullptr) return;
    SetLabelsShown(o->mLabelsShown);
    const TextStyle& from = *o->mTextStyle;
    mTextStyle->SetName(from.name);
    mTextStyle->size = from.size;
    mTextStyle->style = from.style;
    // SetName has turned the kind to named for any non-empty name, so the source's kind is put
    // back after it. Every branch ends with the source's kind.
    if (from.name.Length() < 2 && from.kind == TextStyle::kDefaultFamily) mTextStyle->kind = TextStyle::kDefaultFamily;
    else if (from.name.Length() < 2 && from.kind == TextStyle::kSystemFamily) mTextStyle->kind = TextStyle::kSystemFamily;
    else mTextStyle->kind = from.kind;
    CopyOptionFields(*this, *o, Fields());
}

// ---- value list ----

void TLabelOptions::WriteToValueList(TValueList& list) const {
    TOptions::WriteToValueList(list);
    LStr255 key;
    list.SetString(MakeKey(kLabelKeysListID, 1, key), mTextStyle->name, true);
    list.SetLong(MakeKey(kLabelKeysListID, 2, key), mTextStyle->size, true);
    // The kind is stored in 16 bits, which is why the reading side bounds it to the INT16 range.
    list.SetShort(MakeKey(kLabelKeysListID, 3, key), int16_t(mTextStyle->kind), true);
    list.SetLong(MakeKey(kLabelKeysListID, 7, key), mTextStyle->style, true);
    WriteOptionFields(*this, list, Fields());
    list.SetBoolean(MakeKey(kLabelKeysListID, 6, key), mLabelsShown, false);
}

void TLabelOptions::ReadFromValueList(const TValueList& list) {
    TOptions::ReadFromValueList(list);
    LStr255 key;
    LStr255 name;
    // Whether a name was found is remembered because TakeKind accepts a named kind only together
    // with a name. Without one the old name stays, but a named kind turns to the default.
    const bool nameRead = list.GetString(MakeKey(kLabelKeysListID, 1, key), name);
    if (nameRead) mTextStyle->SetName(name);
    ReadBoundedLong(list, MakeKey(kLabelKeysListID, 2, key), kMinPointSize, kMaxPointSize, mTextStyle->size);
    int32_t kind = 0;
    if (ReadBoundedLong(list, MakeKey(kLabelKeysListID, 3, key), INT16_MIN, INT16_MAX, kind))
        TakeKind(*mTextStyle, kind, nameRead);
    ReadBoundedLong(list, MakeKey(kLabelKeysListID, 7, key), 0, kMaxStyle, mTextStyle->style);
    ReadOptionFields(*this, list, Fields());
    // Preloaded with the present state for a list that lacks the key. The setter runs in either
    // case, so listeners hear of every read.
    bool shown = mLabelsShown;
    list.GetBoolean(MakeKey(kLabelKeysListID, 6, key), shown);
    SetLabelsShown(shown);
}

// ---- stream ----

void TLabelOptions::WriteToStream(LStream& stream, int32_t version) const {
    TOptions::WriteToStream(stream, version);
    if (version >= 3) {
        // The text pointer is moved back one byte to include the length byte that starts a Pascal
        // string.
        stream.WritePascalString(mTextStyle->name.TextPtr() - 1);
        stream.WriteLong(mTextStyle->size);
        stream.WriteShort(int16_t(mTextStyle->kind));
    }
    if (version >= 21) stream.WriteLong(mTextStyle->style);
    WriteOptionFields(*this, stream, version, Fields());
    if (version >= 8) stream.WriteBoolean(mLabelsShown);
}

// A version 7 stream, for example, holds name, size, kind and the first colour. The style then
// keeps its value, the labels end up off and the second colour is copied from the first.
void TLabelOptions::ReadFromStream(LStream& stream, int32_t version) {
    TOptions::ReadFromStream(stream, version);
    if (version >= 3) {
        // One length byte and up to 255 characters, the most a Pascal string can hold.
        unsigned char text[256];
        stream.ReadPascalString(text);
        LStr255 name;
        name.AssignRaw(text + 1, text[0]);
        mTextStyle->SetName(name);
        mTextStyle->size = ClampLong(stream.ReadLong(), kMinPointSize, kMaxPointSize);
        TakeKind(*mTextStyle, stream.ReadShort(), name.Length() > 0);
    } else {
        // Streams before version 3 carry no font, so the one left from earlier use is replaced by
        // the defaults.
        mTextStyle->Reset();
    }
    if (version >= 21) mTextStyle->style = ClampLong(stream.ReadLong(), 0, kMaxStyle);
    // Streams before version 8 have no switch; without this line they would leave the labels in
    // their previous state.
    SetLabelsShown(false);
    ReadOptionFields(*this, stream, version, Fields());
    // Has to follow the table read, which is what sets the first colour.
    if (version < kSecondColourVersion) mSecondLabelColour = mLabelColour;
    if (version >= 8) SetLabelsShown(stream.ReadBoolean());
}

// ---- panes ----

void TLabelOptions::ReceiveMessage(TMessage* message) {
    // Comes before anything else so that a message about a broadcaster being destroyed is not
    // taken for a pane's value.
    if (DyingBroadcaster(message) != nullptr) return;
    // Handles the panes named in the field table, the two colour swatches; the switch below covers
    // those set by hand.
    if (TakeOptionFieldMessage(*this, *message, Fields())) {
        RedrawAssociatedScene();
        return;
    }
    switch (message->GetNumber()) {
        case kLabelsBox:
            SetLabelsShown(message->GetFirstValue() == 1);
            break;
        case kFontPopup: {
            // A font popup sends itself: its chosen family becomes the label font.
            LStr255 family;
            const auto* sender = reinterpret_cast<const LPane*>(message->GetSecondValue());
            const TFontPaneHooks& hooks = GetFontPaneHooks();
            // Only the reading hook is needed here, so it is tested alone. Without it, or when the
            // sender is no font popup, the font stays as it was.
            if (sender != nullptr && hooks.familyOf != nullptr && hooks.familyOf(sender, family))
                mTextStyle->SetName(family);
            break;
        }
        case kSizeBox:
            // The combo box's text reaches the set through the options view.
            break;
        case kStylePopup: {
            const intptr_t value = message->GetFirstValue();
            // Popup positions 1 to 4 become styles 0 to 3, so position 3 gives style 2. Anything
            // outside that range gives 0.
            mTextStyle->style = value >= 1 && value <= 4 ? int32_t(value - 1) : 0;
            break;
        }
        default:
            // The base class deals with unknown messages, and the return skips the redraw that the
            // cases above share.
            TOptions::ReceiveMessage(message);
            return;
    }
    RedrawAssociatedScene();
}

// ---- commands ----

int32_t TLabelOptions::GetSecondMenuCommand() const {
    TLHList* handlers = GetHandlerList();
    TLayerHandler* handler = handlers != nullptr ? handlers->FindHandler(GetKindId()) : nullptr;
    return handler != nullptr ? handler->GetLabelsCommand() : 0;
}

void TLabelOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                     uint16_t& mark, LString& name) {
    if (command != cmd_ToggleLabels) {
        TOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
        return;
    }
    enabled = true;
    usesMark = true;
    mark = mLabelsShown ? kCheckMark : 0;
}

// Translates the handler's own command numbers: its labels command is answered as
// cmd_ToggleLabels, and its toggle command shows the set's enabled state, not the labels switch.
void TLabelOptions::GetLayerCommandStatus(const TLayerHandler& handler, TSituation* situation, int32_t command,
                                          bool& enabled, bool& usesMark, uint16_t& mark, LString& name) {
    if (command == handler.GetToggleCommand()) {
        enabled = true;
        usesMark = true;
        mark = IsEnabled() ? kCheckMark : 0;
    } else if (command == handler.GetDialogCommand()) {
        enabled = true;
    } else {
        // Not the virtual one: the set that asks is the one that overrides it.
        TLabelOptions::GetCommandStatus(situation, command == handler.GetLabelsCommand() ? cmd_ToggleLabels : command,
                                        enabled, usesMark, mark, name);
    }
}

bool TLabelOptions::HandleCommand(TSituation* situation, int32_t command) {
    if (command != cmd_ToggleLabels) return TOptions::HandleCommand(situation, command);
    // Without a situation (a command no document took) only this set, a scratch set, changes.
    std::unique_ptr<TFastHandleStream> before;
    // The snapshot has to come before the switch changes, and it also covers the enabled state
    // that may change with it.
    if (situation != nullptr) before = SnapshotOptionSets(*situation);
    SetLabelsShown(!mLabelsShown);
    // Switching labels on enables the whole set as well; switching them off leaves it enabled.
    if (mLabelsShown) SetEnabled(true);
    if (situation == nullptr) return true;
    situation->SubmitUndoableAction(new TOptionsAction(std::move(before), situation, kLabelsUndoItem));
    situation->SetModified(true);
    situation->BroadcastRefresh(false);
    return true;
}
