#include "solarsystem/options/comet_options.h"

#include <algorithm>

#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "scene/options/option_values.h"
#include "scene/options/option_pane_messages.h"

namespace {
constexpr int16_t K = 10099;
}  // namespace

const TSolarOptionsIdentity TCometOptions::kIdentity{'CmOp', kCometKind, 13, 12, 1100, 5106, 5126, 5206, 52, 51, 20800, 20820};

TCometOptions::TCometOptions() : TSolarSystemOptions(kIdentity) {
    ResetLabelPart();
    SetCometDefaults();
}

void TCometOptions::SetCometDefaults() {
    showTailPictures = true;
    savedLong2 = 3;
    tailBrightness = 65536;
    labelFaintComets = false;
}

void TCometOptions::ResetToDefaults() {
    ResetLabelPart();
    SetLabelsShown(false);
    SetCometDefaults();
}

void TCometOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TCometOptions*>(&other);
    if (o == nullptr) return;
    showTailPictures = o->showTailPictures;
    savedLong2 = o->savedLong2;
    tailBrightness = o->tailBrightness;
    labelFaintComets = o->labelFaintComets;
}

double TCometOptions::GetTailFactor() const {
    if (!showTailPictures || tailBrightness <= 0) return 0.0;
    return double(std::min(tailBrightness, kBrightestTail)) / 65536.0;
}

void TCometOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    LStr255 key;
    list.SetBoolean(MakeKey(K, 1, key), showTailPictures, false);
    list.SetLong(MakeKey(K, 2, key), savedLong2, false);
    list.SetLong(MakeKey(K, 3, key), tailBrightness, false);
    list.SetBoolean(MakeKey(K, 4, key), labelFaintComets, false);
}

void TCometOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    LStr255 key;
    list.GetBoolean(MakeKey(K, 1, key), showTailPictures);
    ReadBoundedLong(list, MakeKey(K, 2, key), INT32_MIN, INT32_MAX, savedLong2);
    ReadBoundedLong(list, MakeKey(K, 3, key), INT32_MIN, INT32_MAX, tailBrightness);
    list.GetBoolean(MakeKey(K, 4, key), labelFaintComets);
}

void TCometOptions::WriteToStream(LStream& stream, int32_t fileVersion) const {
    TLabelOptions::WriteToStream(stream, fileVersion);
    if (fileVersion <= 7) stream.WriteBoolean(AreLabelsShown());
    stream.WriteBoolean(showTailPictures);
    stream.WriteLong(savedLong2);
    stream.WriteLong(tailBrightness);
    if (fileVersion >= 21) stream.WriteBoolean(labelFaintComets);
}

void TCometOptions::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TSolarSystemOptions::ReadFromStream(stream, fileVersion);
    if (fileVersion <= 7) SetLabelsShown(stream.ReadBoolean());
    showTailPictures = stream.ReadBoolean();
    savedLong2 = stream.ReadLong();
    tailBrightness = stream.ReadLong();
    labelFaintComets = fileVersion >= 21 ? stream.ReadBoolean() : false;
}

void TCometOptions::ReceiveMessage(TMessage* message) {
    ReceivePaneMessage(message, {
        {kLabelFaintPane, [this](intptr_t value) { labelFaintComets = value != 0; }},
        {kTailPicturesPane,
         [this, message](intptr_t value) {
             showTailPictures = value != 0;
             EnablePaneBesideSender(*message, kPicturePanesGroup, showTailPictures);
         }},
        {kTailBrightnessPane, [this, message](intptr_t) { TakeTruncatedSliderValue(*message, tailBrightness); }},
    });
}
