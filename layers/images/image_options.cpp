/*
 * Keeps the display settings of one image list, stores them, and answers the menu commands of that
 * list. One table of field descriptions drives resetting, copying, reading and writing, so those
 * functions add by hand just what the table cannot express. They let the base class act first,
 * which in a stream also fixes the byte order, so reading and writing must stay in step for each
 * version. The list's kind ties a set to its handler: commands look the handler up by kind, try
 * the image editor's commands first, then the handler's own command numbers, and leave the rest to
 * the base class.
 */
#include "layers/images/image_options.h"

#include <algorithm>
#include <array>

#include "foundation/io/stream.h"
#include "foundation/values/rgb_color.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "layers/layers_services.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_keys.h"
#include "layers/images/image_selection.h"
#include "render/colour/colour_tweaks.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_action.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kMessierOptionsNameItem = 8;
constexpr int16_t kOtherOptionsNameItem = 9;
constexpr int16_t kShownUndoItem = 70;
constexpr int16_t kHiddenUndoItem = 71;
constexpr int32_t kLabelsOnlyVersion = 7;
constexpr int32_t kOutlinesVersion = 5;
constexpr int32_t kFillVersion = 6;
constexpr int32_t kIdVersion = 21;
constexpr TRGBColor kOutlineDefault{0x7777, 0x7777, 0x7777};
constexpr TRGBColor kFillDefault{0x3333, 0, 0};
constexpr int32_t kLabelLimitDefault = 14;

// Positions of the key texts in the string list, used for the value-list form. They are
// independent of the stream order, which is the order of the rows in the table: the fill colour is
// key 9 and the outline colour key 11, yet the rows of both stand next to each other.
enum : int16_t {
    kNamesKey = 1, kTextsKey = 2, kSymbolsKey = 3, kPicturesKey = 4, kSpareKey = 5, kOpacityKey = 6,
    kOutlinesKey = 7, kFillKey = 8, kFillColourKey = 9, kSecondFillKey = 10, kOutlineColourKey = 11,
    kSecondOutlineKey = 12, kLabelLimitKey = 13,
};

// The dialog's check boxes and colour swatches (its sliders are heard by hand).
enum : int32_t {
    kOutlinesBox = 21018, kFillBox = 21019, kOutlineSwatch = 21020, kSecondOutlineSwatch = 21021,
    kFillSwatch = 21022, kSecondFillSwatch = 21023, kPicturesBox = 21024, kLabelNamesBox = 21027,
    kLabelTextsBox = 21028, kSymbolsBox = 21029,
};

// InvertLightness changes the colour it is pointed at, so it works on a copy and the argument
// keeps its value.
TRGBColor Inverted(const TRGBColor& colour) {
    TRGBColor copy = colour;
    InvertLightness(&copy);
    return copy;
}

// Null when there is no handler list, when no handler has this kind, or when the one found is not
// an image handler; callers must test for it.
TImageLH* HandlerOfKind(int32_t kind) {
    TLHList* list = GetHandlerList();
    return list != nullptr ? dynamic_cast<TImageLH*>(list->FindHandler(kind)) : nullptr;
}

}  // namespace

// The second colours are the value list's only; a stream gives the inverted first ones.
std::span<const TOptionField<TImageOptions>> TImageOptions::Fields() {
    using I = TImageOptions;
    constexpr int16_t K = kImageOptionKeysListID;
    constexpr TOptionPane kBox = TOptionPane::kCheckBoxAtOne;
    constexpr TOptionPane kSwatch = TOptionPane::kColour;
    // The array is static because the returned span refers to it after the call ends. Row order is
    // the binary layout: moving a row, or adding one without a version range, changes how existing
    // streams are read. Rows marked kNoStream can sit anywhere after the first three without
    // touching the layout. The opacity default of 58982 is about 90 percent of the 65535 that
    // ClampValues allows.
    static const std::array<TOptionField<I>, 13> fields{{
        {&I::labelNames, {.listID = K, .item = kNamesKey, .defaultValue = 1, .paneId = kLabelNamesBox, .pane = kBox}},
        {&I::labelTexts, {.listID = K, .item = kTextsKey, .defaultValue = 1, .paneId = kLabelTextsBox, .pane = kBox}},
        {&I::symbols, {.listID = K, .item = kSymbolsKey, .paneId = kSymbolsBox, .pane = kBox}},
        {&I::pictures, {.listID = K, .item = kPicturesKey, .defaultValue = 1, .paneId = kPicturesBox, .pane = kBox}},
        {&I::spareCount, {.listID = K, .item = kSpareKey, .defaultValue = 3, .plainRead = true}},
        {&I::pictureOpacity, {.listID = K, .item = kOpacityKey, .defaultValue = 58982, .plainRead = true}},
        {&I::outlines, {.listID = K, .item = kOutlinesKey, .defaultValue = 1, .versions = FromVersion(kOutlinesVersion),
                        .paneId = kOutlinesBox, .pane = kBox}},
        {&I::fill, {.listID = K, .item = kFillKey, .defaultValue = 1, .versions = FromVersion(kFillVersion),
                    .paneId = kFillBox, .pane = kBox}},
        {&I::fillColour, {.listID = K, .item = kFillColourKey, .defaultColour = kFillDefault,
                          .versions = FromVersion(kFillVersion), .paneId = kFillSwatch, .pane = kSwatch,
                          .plainRead = true}},
        {&I::outlineColour, {.listID = K, .item = kOutlineColourKey, .defaultColour = kOutlineDefault,
                             .versions = FromVersion(kFillVersion), .paneId = kOutlineSwatch, .pane = kSwatch,
                             .plainRead = true}},
        {&I::secondFillColour, {.listID = K, .item = kSecondFillKey, .defaultColour = Inverted(kFillDefault),
                                .versions = kNoStream, .paneId = kSecondFillSwatch, .pane = kSwatch,
                                .plainRead = true}},
        {&I::secondOutlineColour, {.listID = K, .item = kSecondOutlineKey, .defaultColour = Inverted(kOutlineDefault),
                                   .versions = kNoStream, .paneId = kSecondOutlineSwatch, .pane = kSwatch,
                                   .plainRead = true}},
        {&I::labelLimit, {.listID = K, .item = kLabelLimitKey, .defaultValue = kLabelLimitDefault,
                          .versions = kNoStream, .plainRead = true}},
    }};
    return fields;
}

TImageOptions::TImageOptions() : TLabelOptions(kImageOptionsGroup) {}

TImageOptions::TImageOptions(int32_t kind) : TLabelOptions(kImageOptionsGroup) { SetKind(kind); }

// Sets number and name together so that they cannot disagree. The Messier list has a name of its
// own; the others share one text with the kind appended, so kind 7501 gets that text followed by
// 7501.
void TImageOptions::SetKind(int32_t kind) {
    LStr255 name(kOptionNamesListID, kind == kMessierImageKind ? kMessierOptionsNameItem : kOtherOptionsNameItem);
    if (kind != kMessierImageKind) name.AppendLong(kind);
    SetIdentity(kind, name);
}

// The label settings come after the base's reset because they replace what it has just set; called
// the other way round, the base could overwrite them.
void TImageOptions::ResetToDefaults() {
    TLabelOptions::ResetToDefaults();
    ResetOptionFields(*this, Fields());
    SetLabelsShown(false);
    TextStyle& style = GetTextStyle();
    style.SetName(LStr255("Verdana"));
    style.size = 14;
    style.style = 2;
    SetLabelColour(kWhiteRGB);
    SetSecondLabelColour(Inverted(kWhiteRGB));
}

// When the source is some other class of options, the base part is still copied and the image
// fields keep their values.
void TImageOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TImageOptions*>(&other);
    if (o == nullptr) return;
    CopyOptionFields(*this, *o, Fields());
}

// Both fields are wider than their valid range, so a file can bring in values outside it: an
// opacity of 70000 becomes 65535 and a label limit of -3 becomes 0.
void TImageOptions::ClampValues() {
    pictureOpacity = std::clamp<int32_t>(pictureOpacity, 0, 65535);
    labelLimit = std::max<int32_t>(labelLimit, 0);
}

namespace {

// The stream's hand-written spare shorts go before the field of this index of the table.
constexpr size_t kBeforePictures = 3;

}  // namespace

// Streams up to version 7 keep the labels switch first; from version 21 the kind and the
// label limit, as a short, follow the fields.
void TImageOptions::ReadFromStream(LStream& stream, int32_t version) {
    TLabelOptions::ReadFromStream(stream, version);
    const auto fields = Fields();
    if (version <= kLabelsOnlyVersion) SetLabelsShown(stream.ReadBoolean());
    ReadOptionFields(*this, stream, version, fields.first(kBeforePictures));
    // The three shorts are read just to move past them; WriteToStream puts zeros there. Without
    // this the pictures switch and all that follows would be read from the wrong position.
    for (int i = 0; i < 3; ++i) stream.ReadUShort();
    ReadOptionFields(*this, stream, version, fields.subspan(kBeforePictures));
    // Streams before version 21 carry neither value, so they are taken as the Messier list's with
    // the default label limit.
    int32_t kind = kMessierImageKind;
    labelLimit = kLabelLimitDefault;
    if (version >= kIdVersion) {
        kind = stream.ReadLong();
        labelLimit = stream.ReadShort();
    }
    SetKind(kind);
    // The inverted colours are derived after the table has been read, since they depend on the
    // first colours. Second colours set by the user therefore do not survive a trip through the
    // stream, though they do through a value list.
    secondFillColour = Inverted(fillColour);
    secondOutlineColour = Inverted(outlineColour);
    ClampValues();
}

void TImageOptions::WriteToStream(LStream& stream, int32_t version) const {
    TLabelOptions::WriteToStream(stream, version);
    const auto fields = Fields();
    if (version <= kLabelsOnlyVersion) stream.WriteBoolean(AreLabelsShown());
    WriteOptionFields(*this, stream, version, fields.first(kBeforePictures));
    for (int i = 0; i < 3; ++i) stream.WriteUShort(0);
    WriteOptionFields(*this, stream, version, fields.subspan(kBeforePictures));
    if (version >= kIdVersion) {
        stream.WriteLong(GetKindId());
        // Clamped before narrowing, so that a limit of 40000 is stored as 32767 and does not wrap
        // round to a negative short.
        stream.WriteShort(int16_t(std::clamp<int32_t>(labelLimit, -32768, 32767)));
    }
}

void TImageOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    // The second colours have keys of their own here, so they are read like the other fields and
    // not derived from the first ones.
    ReadOptionFields(*this, list, Fields());
    ClampValues();
}

void TImageOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    WriteOptionFields(*this, list, Fields());
}

namespace {

constexpr int32_t kNewImageCommand = 8012;
constexpr int32_t kEditImageCommand = 8013;

// Null for an empty or a multiple selection as well as for no situation, so one test covers all
// three.
TSelection* SingleSelection(TSituation* situation) {
    if (situation == nullptr || situation->GetSelectionList().GetCount() != 1) return nullptr;
    return situation->GetSelectionList().GetItem(0);
}

// The single selection when it is an image of this list.
TImageSelection* SingleImageOf(TSituation* situation, int32_t kind) {
    auto* image = dynamic_cast<TImageSelection*>(SingleSelection(situation));
    return image != nullptr && image->GetLayerKind() == kind ? image : nullptr;
}

}  // namespace

// The result says whether the command belongs to the editor, and enabled says whether it can be
// used now. A true result with enabled false thus means a dimmed item and stops the caller from
// asking elsewhere. The new-image command is claimed by the main list alone; for another kind the
// result is false and enabled stays untouched.
bool TImageOptions::EditorCommandStatus(TSituation* situation, int32_t command, bool& enabled) const {
    const TLayersServices& openers = LayersServices();
    if (command == kNewImageCommand) {
        if (GetKindId() != GetMainImageListKind()) return false;
        enabled = openers.newImage != nullptr && SingleSelection(situation) != nullptr;
        return true;
    }
    if (command != kEditImageCommand) return false;
    // An opener that is not installed dims the command. A missing isImageEditorOpen counts as no
    // editor open.
    enabled = openers.editImage != nullptr && SingleImageOf(situation, GetKindId()) != nullptr &&
              !(openers.isImageEditorOpen != nullptr && openers.isImageEditorOpen());
    return true;
}

// True only when an opener was called. With no suitable selection or no opener the result is
// false, and HandleCommand goes on to its other cases.
bool TImageOptions::HandleEditorCommand(TSituation* situation, int32_t command, TImageLH& handler) {
    const TLayersServices& openers = LayersServices();
    if (command == kNewImageCommand && GetKindId() == GetMainImageListKind()) {
        TSelection* single = SingleSelection(situation);
        if (single == nullptr || openers.newImage == nullptr) return false;
        openers.newImage(openers.sceneOf != nullptr ? openers.sceneOf(situation) : nullptr, *single);
        return true;
    }
    if (command != kEditImageCommand) return false;
    TImageSelection* image = SingleImageOf(situation, GetKindId());
    if (image == nullptr || openers.editImage == nullptr) return false;
    openers.editImage(openers.sceneOf != nullptr ? openers.sceneOf(situation) : nullptr, handler, image->GetImageNumber());
    return true;
}

void TImageOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                     uint16_t& mark, LString& name) {
    // Asked before the handler is looked up, so the editor's commands get their status even when
    // this kind has no handler.
    if (EditorCommandStatus(situation, command, enabled)) return;
    TImageLH* handler = HandlerOfKind(GetKindId());
    if (handler == nullptr) {
        enabled = false;
        return;
    }
    GetLayerCommandStatus(*handler, situation, command, enabled, usesMark, mark, name);
}

bool TImageOptions::HandleCommand(TSituation* situation, int32_t command) {
    TImageLH* handler = HandlerOfKind(GetKindId());
    if (handler == nullptr) return false;
    if (HandleEditorCommand(situation, command, *handler)) return true;
    if (command == handler->GetToggleCommand()) {
        // Without a situation there is nothing to snapshot, mark as modified or refresh, so the
        // switch just flips and cannot be undone.
        if (situation == nullptr) {
            ToggleEnabled();
            return true;
        }
        // The snapshot must be taken before the toggle, as it holds the state that undo returns
        // to. IsEnabled is asked after the toggle, so the action is named for the new state: shown
        // when the layer has just been switched on.
        std::unique_ptr<TFastHandleStream> before = SnapshotOptionSets(*situation);
        ToggleEnabled();
        situation->SubmitUndoableAction(
            new TOptionsAction(std::move(before), situation, IsEnabled() ? kShownUndoItem : kHiddenUndoItem));
        situation->SetModified(true);
        situation->BroadcastRefresh(false);
        return true;
    }
    if (command == handler->GetDialogCommand()) {
        RunDialog(situation, GetDialogId());
        return true;
    }
    // Each list has its own number for the labels command; it is translated to the common one that
    // the base class handles.
    if (command == handler->GetLabelsCommand()) return TLabelOptions::HandleCommand(situation, cmd_ToggleLabels);
    return TLabelOptions::HandleCommand(situation, command);
}
