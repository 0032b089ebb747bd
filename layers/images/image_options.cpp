#include "layers/images/image_options.h"

#include <algorithm>

#include "foundation/io/stream.h"
#include "foundation/values/rgb_color.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "layers/images/image_editor_hooks.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_keys.h"
#include "layers/images/image_selection.h"
#include "render/colour/colour_tweaks.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_action.h"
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

enum : int16_t {
    kNamesKey = 1, kTextsKey = 2, kSymbolsKey = 3, kPicturesKey = 4, kSpareKey = 5, kOpacityKey = 6,
    kOutlinesKey = 7, kFillKey = 8, kFillColourKey = 9, kSecondFillKey = 10, kOutlineColourKey = 11,
    kSecondOutlineKey = 12, kLabelLimitKey = 13,
};

TRGBColor Inverted(const TRGBColor& colour) {
    TRGBColor copy = colour;
    InvertLightness(&copy);
    return copy;
}

TImageLH* HandlerOfKind(int32_t kind) {
    TLHList* list = GetHandlerList();
    return list != nullptr ? dynamic_cast<TImageLH*>(list->FindHandler(kind)) : nullptr;
}

}  // namespace

TImageOptions::TImageOptions() : TLabelOptions(kImageOptionsGroup) {}

TImageOptions::TImageOptions(int32_t kind) : TLabelOptions(kImageOptionsGroup) { SetKind(kind); }

void TImageOptions::SetKind(int32_t kind) {
    LStr255 name(kOptionNamesListID, kind == kMessierImageKind ? kMessierOptionsNameItem : kOtherOptionsNameItem);
    if (kind != kMessierImageKind) name.AppendLong(kind);
    SetIdentity(kind, name);
}

void TImageOptions::ResetToDefaults() {
    TLabelOptions::ResetToDefaults();
    labelLimit = 14;
    labelNames = true;
    labelTexts = true;
    symbols = false;
    pictures = true;
    spareCount = 3;
    pictureOpacity = 58982;
    outlines = true;
    fill = true;
    outlineColour = kOutlineDefault;
    fillColour = kFillDefault;
    SetLabelsShown(false);
    TextStyle& style = GetTextStyle();
    style.SetName(LStr255("Verdana"));
    style.size = 14;
    style.style = 2;
    SetLabelColour(kWhiteRGB);
    SetSecondLabelColour(Inverted(kWhiteRGB));
    secondOutlineColour = Inverted(outlineColour);
    secondFillColour = Inverted(fillColour);
}

void TImageOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TImageOptions*>(&other);
    if (o == nullptr) return;
    labelLimit = o->labelLimit;
    labelNames = o->labelNames;
    labelTexts = o->labelTexts;
    symbols = o->symbols;
    pictures = o->pictures;
    spareCount = o->spareCount;
    pictureOpacity = o->pictureOpacity;
    outlines = o->outlines;
    fill = o->fill;
    outlineColour = o->outlineColour;
    fillColour = o->fillColour;
    secondOutlineColour = o->secondOutlineColour;
    secondFillColour = o->secondFillColour;
}

void TImageOptions::ClampValues() {
    pictureOpacity = std::clamp<int32_t>(pictureOpacity, 0, 65535);
    labelLimit = std::max<int32_t>(labelLimit, 0);
}

void TImageOptions::ReadFromStream(LStream& stream, int32_t version) {
    TLabelOptions::ReadFromStream(stream, version);
    if (version <= kLabelsOnlyVersion) SetLabelsShown(stream.ReadBoolean());
    labelNames = stream.ReadBoolean();
    labelTexts = stream.ReadBoolean();
    symbols = stream.ReadBoolean();
    for (int i = 0; i < 3; ++i) stream.ReadUShort();
    pictures = stream.ReadBoolean();
    spareCount = stream.ReadLong();
    pictureOpacity = stream.ReadLong();
    outlines = version >= kOutlinesVersion ? stream.ReadBoolean() : true;
    fill = true;
    fillColour = kFillDefault;
    outlineColour = kOutlineDefault;
    if (version >= kFillVersion) {
        fill = stream.ReadBoolean();
        stream.ReadRGBColor(fillColour);
        stream.ReadRGBColor(outlineColour);
    }
    int32_t kind = kMessierImageKind;
    labelLimit = 14;
    if (version >= kIdVersion) {
        kind = stream.ReadLong();
        labelLimit = stream.ReadShort();
    }
    SetKind(kind);
    secondFillColour = Inverted(fillColour);
    secondOutlineColour = Inverted(outlineColour);
    ClampValues();
}

void TImageOptions::WriteToStream(LStream& stream, int32_t version) const {
    TLabelOptions::WriteToStream(stream, version);
    if (version <= kLabelsOnlyVersion) stream.WriteBoolean(AreLabelsShown());
    stream.WriteBoolean(labelNames);
    stream.WriteBoolean(labelTexts);
    stream.WriteBoolean(symbols);
    for (int i = 0; i < 3; ++i) stream.WriteUShort(0);
    stream.WriteBoolean(pictures);
    stream.WriteLong(spareCount);
    stream.WriteLong(pictureOpacity);
    if (version >= kOutlinesVersion) stream.WriteBoolean(outlines);
    if (version >= kFillVersion) {
        stream.WriteBoolean(fill);
        stream.WriteRGBColor(fillColour);
        stream.WriteRGBColor(outlineColour);
    }
    if (version >= kIdVersion) {
        stream.WriteLong(GetKindId());
        stream.WriteShort(int16_t(std::clamp<int32_t>(labelLimit, -32768, 32767)));
    }
}

void TImageOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> LString& { return MakeKey(kImageOptionKeysListID, item, key); };
    list.GetBoolean(k(kNamesKey), labelNames);
    list.GetBoolean(k(kTextsKey), labelTexts);
    list.GetBoolean(k(kSymbolsKey), symbols);
    list.GetBoolean(k(kPicturesKey), pictures);
    list.GetLong(k(kSpareKey), spareCount);
    list.GetLong(k(kOpacityKey), pictureOpacity);
    list.GetBoolean(k(kFillKey), fill);
    list.GetRGBColor(k(kFillColourKey), fillColour);
    list.GetRGBColor(k(kSecondFillKey), secondFillColour);
    list.GetBoolean(k(kOutlinesKey), outlines);
    list.GetRGBColor(k(kOutlineColourKey), outlineColour);
    list.GetRGBColor(k(kSecondOutlineKey), secondOutlineColour);
    list.GetLong(k(kLabelLimitKey), labelLimit);
    ClampValues();
}

void TImageOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> LString& { return MakeKey(kImageOptionKeysListID, item, key); };
    list.SetBoolean(k(kNamesKey), labelNames, false);
    list.SetBoolean(k(kTextsKey), labelTexts, false);
    list.SetBoolean(k(kSymbolsKey), symbols, false);
    list.SetBoolean(k(kPicturesKey), pictures, false);
    list.SetLong(k(kSpareKey), spareCount, false);
    list.SetLong(k(kOpacityKey), pictureOpacity, false);
    list.SetBoolean(k(kFillKey), fill, false);
    list.SetRGBColor(k(kFillColourKey), fillColour, false);
    list.SetRGBColor(k(kSecondFillKey), secondFillColour, false);
    list.SetBoolean(k(kOutlinesKey), outlines, false);
    list.SetRGBColor(k(kOutlineColourKey), outlineColour, false);
    list.SetRGBColor(k(kSecondOutlineKey), secondOutlineColour, false);
    list.SetLong(k(kLabelLimitKey), labelLimit, false);
}

namespace {

constexpr int32_t kNewImageCommand = 8012;
constexpr int32_t kEditImageCommand = 8013;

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

bool TImageOptions::EditorCommandStatus(TSituation* situation, int32_t command, bool& enabled) const {
    const TImageEditorOpeners& openers = GetImageEditorOpeners();
    if (command == kNewImageCommand) {
        if (GetKindId() != GetMainImageListKind()) return false;
        enabled = openers.newImage != nullptr && SingleSelection(situation) != nullptr;
        return true;
    }
    if (command != kEditImageCommand) return false;
    enabled = openers.editImage != nullptr && SingleImageOf(situation, GetKindId()) != nullptr &&
              !(openers.isOpen != nullptr && openers.isOpen());
    return true;
}

bool TImageOptions::HandleEditorCommand(TSituation* situation, int32_t command, TImageLH& handler) {
    const TImageEditorOpeners& openers = GetImageEditorOpeners();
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
    if (EditorCommandStatus(situation, command, enabled)) return;
    TImageLH* handler = HandlerOfKind(GetKindId());
    if (handler == nullptr) {
        enabled = false;
        return;
    }
    if (command == handler->GetToggleCommand()) {
        enabled = true;
        usesMark = true;
        mark = IsEnabled() ? kCheckMark : 0;
    } else if (command == handler->GetDialogCommand()) {
        enabled = true;
    } else if (command == handler->GetLabelsCommand()) {
        TLabelOptions::GetCommandStatus(situation, cmd_ToggleLabels, enabled, usesMark, mark, name);
    } else {
        TLabelOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
    }
}

bool TImageOptions::HandleCommand(TSituation* situation, int32_t command) {
    TImageLH* handler = HandlerOfKind(GetKindId());
    if (handler == nullptr) return false;
    if (HandleEditorCommand(situation, command, *handler)) return true;
    if (command == handler->GetToggleCommand()) {
        if (situation == nullptr) {
            ToggleEnabled();
            return true;
        }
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
    if (command == handler->GetLabelsCommand()) return TLabelOptions::HandleCommand(situation, cmd_ToggleLabels);
    return TLabelOptions::HandleCommand(situation, command);
}
