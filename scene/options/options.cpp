#include "scene/options/options.h"

#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"

TOptions::TOptions(int32_t group) : mGroup(group) {}

TOptions::~TOptions() = default;

void TOptions::ReadFromValueList(const TValueList& list) {
    LStr255 key;
    MakeKey(kOptionKeysListID, 1, key);
    bool on = mEnabled;
    if (list.GetBoolean(key, on)) SetEnabled(on);
}

void TOptions::WriteToValueList(TValueList& list) const {
    LStr255 key;
    MakeKey(kOptionKeysListID, 1, key);
    list.SetBoolean(key, mEnabled, false);
}

void TOptions::ReadFromStream(LStream& stream, int32_t) { SetEnabled(stream.ReadBoolean()); }

void TOptions::WriteToStream(LStream& stream, int32_t) const { stream.WriteBoolean(mEnabled); }

void TOptions::GetCommandStatus(TSituation*, int32_t, bool& enabled, bool& usesMark, uint16_t&, LString&) {
    enabled = false;
    usesMark = false;
}

bool TOptions::HandleCommand(TSituation*, int32_t) { return false; }

void TOptions::CopyFrom(const TOptions& other) { SetEnabled(other.mEnabled); }

void TOptions::ResetToDefaults() { SetEnabled(true); }

void TOptions::SetEnabled(bool on) {
    if (on == mEnabled) return;
    mEnabled = on;
    TMessage message(msg_OptionsEnabledChanged);
    SendToListeners(&message);
}

void TOptions::MakeKey(int16_t listID, int16_t item, LString& key) const {
    LStr255 suffix;
    suffix.AssignStringListItem(listID, item);
    key.Assign(mName);
    key.Append(suffix);
}

void TOptions::SetIdentity(int32_t id, const LString& name) {
    mId = id;
    mName.Assign(name);
}

// ---- TLabelOptions ----

void TLabelOptions::ReadFromValueList(const TValueList& list) {
    TOptions::ReadFromValueList(list);
    LStr255 key;
    MakeKey(kOptionKeysListID, 2, key);
    bool shown = mLabelsShown;
    if (list.GetBoolean(key, shown)) mLabelsShown = shown;
}

void TLabelOptions::WriteToValueList(TValueList& list) const {
    TOptions::WriteToValueList(list);
    LStr255 key;
    MakeKey(kOptionKeysListID, 2, key);
    list.SetBoolean(key, mLabelsShown, false);
}

void TLabelOptions::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TOptions::ReadFromStream(stream, fileVersion);
    mLabelsShown = stream.ReadBoolean();
}

void TLabelOptions::WriteToStream(LStream& stream, int32_t fileVersion) const {
    TOptions::WriteToStream(stream, fileVersion);
    stream.WriteBoolean(mLabelsShown);
}

void TLabelOptions::CopyFrom(const TOptions& other) {
    TOptions::CopyFrom(other);
    if (auto* labels = dynamic_cast<const TLabelOptions*>(&other)) mLabelsShown = labels->mLabelsShown;
}

void TLabelOptions::SetLabelsShown(bool shown) {
    mLabelsShown = shown;
    TMessage message(msg_LabelsShownChanged);
    SendToListeners(&message);
}
