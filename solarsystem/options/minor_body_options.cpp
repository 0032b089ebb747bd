#include "solarsystem/options/minor_body_options.h"

#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "scene/options/option_values.h"
#include "scene/options/option_pane_messages.h"

namespace {

constexpr int16_t kAsteroidKeys = 10098;
constexpr int16_t kSatelliteKeys = 10106;

bool ReadShortKey(const TValueList& list, const LString& key, int16_t& field) {
    int32_t value = field;
    if (!ReadBoundedLong(list, key, INT16_MIN, INT16_MAX, value)) return false;
    field = int16_t(value);
    return true;
}

}  // namespace

int16_t ApplyPointBrightnessOffset(int16_t magnitude, int16_t offset) {
    const int32_t shifted = int32_t(magnitude) - offset;
    return int16_t(ClampLong(shifted, 0, INT16_MAX));
}

// ---- asteroids ----

const TSolarOptionsIdentity TAsteroidOptions::kIdentity{'AsOp', kAsteroidKind, 21, 17, 1104, 5100, 5128, 5210, 65, 64, 20600, 20612};

TAsteroidOptions::TAsteroidOptions() : TSolarSystemOptions(kIdentity) {
    ResetLabelPart();
    pointBrightnessOffset = 0;
    labelFaintAsteroids = false;
}

void TAsteroidOptions::ResetToDefaults() {
    ResetLabelPart();
    pointBrightnessOffset = 0;
    labelFaintAsteroids = false;
}

void TAsteroidOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TAsteroidOptions*>(&other);
    if (o == nullptr) return;
    pointBrightnessOffset = o->pointBrightnessOffset;
    labelFaintAsteroids = o->labelFaintAsteroids;
}

void TAsteroidOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    LStr255 key;
    list.SetShort(MakeKey(kAsteroidKeys, 1, key), pointBrightnessOffset, false);
    list.SetBoolean(MakeKey(kAsteroidKeys, 2, key), labelFaintAsteroids, false);
}

void TAsteroidOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    LStr255 key;
    ReadShortKey(list, MakeKey(kAsteroidKeys, 1, key), pointBrightnessOffset);
    list.GetBoolean(MakeKey(kAsteroidKeys, 2, key), labelFaintAsteroids);
}

void TAsteroidOptions::WriteToStream(LStream& stream, int32_t fileVersion) const {
    TLabelOptions::WriteToStream(stream, fileVersion);
    if (fileVersion <= 7) stream.WriteBoolean(AreLabelsShown());
    if (fileVersion >= 21) {
        stream.WriteShort(pointBrightnessOffset);
        stream.WriteBoolean(labelFaintAsteroids);
    }
}

void TAsteroidOptions::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TSolarSystemOptions::ReadFromStream(stream, fileVersion);
    if (fileVersion <= 7) SetLabelsShown(stream.ReadBoolean());
    pointBrightnessOffset = fileVersion >= 21 ? stream.ReadShort() : int16_t(0);
    labelFaintAsteroids = fileVersion >= 21 ? stream.ReadBoolean() : false;
}

void TAsteroidOptions::ReceiveMessage(TMessage* message) {
    ReceivePaneMessage(message, {
        {kLabelFaintPane, [this](intptr_t value) { labelFaintAsteroids = value != 0; }},
        {kOffsetPane, [this, message](intptr_t) { TakeTruncatedSliderValue(*message, pointBrightnessOffset); }},
    });
}

// ---- Earth satellites ----

const TSolarOptionsIdentity TSatelliteOptions::kIdentity{'SaOp', kSatelliteKind, 20, 15, 1105, 5109, 5127, 5207, 61, 60, 20700, 20712};

TSatelliteOptions::TSatelliteOptions() : TSolarSystemOptions(kIdentity) {
    ResetLabelPart();
    savedFlag1 = true;
    savedLong2 = 3;
    pointBrightnessOffset = 0;
    labelFaintSatellites = false;
}

void TSatelliteOptions::ResetToDefaults() {
    ResetLabelPart();
    savedLong2 = 3;
    SetLabelsShown(false);
    labelFaintSatellites = false;
    savedFlag1 = true;
    pointBrightnessOffset = 0;
}

void TSatelliteOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TSatelliteOptions*>(&other);
    if (o == nullptr) return;
    savedFlag1 = o->savedFlag1;
    savedLong2 = o->savedLong2;
    pointBrightnessOffset = o->pointBrightnessOffset;
    labelFaintSatellites = o->labelFaintSatellites;
}

void TSatelliteOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    LStr255 key;
    list.SetBoolean(MakeKey(kSatelliteKeys, 1, key), savedFlag1, false);
    list.SetLong(MakeKey(kSatelliteKeys, 2, key), savedLong2, false);
    list.SetShort(MakeKey(kSatelliteKeys, 3, key), pointBrightnessOffset, false);
    list.SetBoolean(MakeKey(kSatelliteKeys, 4, key), labelFaintSatellites, false);
}

void TSatelliteOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    LStr255 key;
    list.GetBoolean(MakeKey(kSatelliteKeys, 1, key), savedFlag1);
    ReadBoundedLong(list, MakeKey(kSatelliteKeys, 2, key), INT32_MIN, INT32_MAX, savedLong2);
    ReadShortKey(list, MakeKey(kSatelliteKeys, 3, key), pointBrightnessOffset);
    list.GetBoolean(MakeKey(kSatelliteKeys, 4, key), labelFaintSatellites);
}

void TSatelliteOptions::WriteToStream(LStream& stream, int32_t fileVersion) const {
    TLabelOptions::WriteToStream(stream, fileVersion);
    if (fileVersion <= 7) stream.WriteBoolean(AreLabelsShown());
    stream.WriteBoolean(savedFlag1);
    stream.WriteLong(savedLong2);
    stream.WriteShort(pointBrightnessOffset);
    if (fileVersion >= 21) stream.WriteBoolean(labelFaintSatellites);
}

void TSatelliteOptions::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TSolarSystemOptions::ReadFromStream(stream, fileVersion);
    if (fileVersion <= 7) SetLabelsShown(stream.ReadBoolean());
    savedFlag1 = stream.ReadBoolean();
    savedLong2 = stream.ReadLong();
    pointBrightnessOffset = stream.ReadShort();
    labelFaintSatellites = fileVersion >= 21 ? stream.ReadBoolean() : false;
}

void TSatelliteOptions::ReceiveMessage(TMessage* message) {
    ReceivePaneMessage(message, {
        {kLabelFaintPane, [this](intptr_t value) { labelFaintSatellites = value != 0; }},
        {kOffsetPane, [this, message](intptr_t) { TakeTruncatedSliderValue(*message, pointBrightnessOffset); }},
    });
}
