#include "scene/selection/selection.h"

#include <cstring>
#include <map>

#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "scene/selection/selection_list.h"

namespace {

struct Creators {
    TSelectionStreamCreator fromStream;
    TSelectionValueCreator fromValues;
};

std::map<uint32_t, Creators>& Registry() {
    static std::map<uint32_t, Creators> registry;
    return registry;
}

}  // namespace

TSelection::~TSelection() {
    TSelectionMessage message(msg_SelectionDying, this, nullptr);
    SendToListeners(&message);
}

void TSelection::WriteToStream(LStream& stream) const {
    stream.WriteULong(GetClassId());
    WriteData(stream);
}

void TSelection::WriteToValueList(TValueList& list, int32_t n) const {
    LStr255 key;
    MakeSelectionValueKey(n, "_Class", key);
    const uint32_t id = GetClassId();
    const unsigned char bytes[4] = {uint8_t(id >> 24), uint8_t(id >> 16), uint8_t(id >> 8), uint8_t(id)};
    LStr255 code;
    code.AssignRaw(bytes, 4);   // the class id as it reads
    list.SetString(key, code, false);
    WriteValues(list, n);
}

void MakeSelectionValueKey(int32_t n, const char* suffix, LString& key) {
    key.AssignRaw("Selection_", 10);
    key.AppendLong(n);
    key.Append(suffix, uint8_t(std::strlen(suffix)));
}

void RegisterSelectionClass(uint32_t classId, TSelectionStreamCreator fromStream, TSelectionValueCreator fromValues) {
    Registry()[classId] = Creators{std::move(fromStream), std::move(fromValues)};
}

std::unique_ptr<TSelection> CreateSelectionFromStream(uint32_t classId, LStream& stream) {
    auto it = Registry().find(classId);
    if (it == Registry().end() || !it->second.fromStream) return nullptr;
    return it->second.fromStream(stream);
}

std::unique_ptr<TSelection> ReadRegisteredObjectFromValueList(const TValueList& list, int32_t n) {
    LStr255 key;
    MakeSelectionValueKey(n, "_Class", key);
    LStr255 code;
    if (!list.GetString(key, code) || code.Length() != 4) return nullptr;
    const unsigned char* p = code.TextPtr();
    const uint32_t classId = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    auto it = Registry().find(classId);
    if (it == Registry().end() || !it->second.fromValues) return nullptr;
    return it->second.fromValues(list, n);
}
