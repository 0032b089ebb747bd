/*
 * Gives option sets their common behaviour and moves whole lists of them through value lists and
 * binary blocks. A block is a count followed by records, and each record's class id picks a
 * creator from the registry. The reader fills a temporary set from the record, then copies it into
 * the live set of the same kind. Two values are process-wide: the file version, set at the start
 * of each block read, and the set being edited, held only while RunDialog runs.
 */
#include "scene/options/options.h"

#include <algorithm>
#include <map>

#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "scene/layers/handler_list.h"
#include "scene/options/situation_options.h"
#include "scene/scene_services.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "toolbox/hook_list.h"

namespace {

constexpr uint8_t kReservedByte = 1;

// Built on first call, so a class registered during another file's static initialisation finds the
// map ready.
std::map<uint32_t, TOptionsCreator>& OptionsRegistry() {
    static std::map<uint32_t, TOptionsCreator> registry;
    return registry;
}

int32_t gGlobalFileVersion = kOptionsFileVersion;
TOptions* gOptionsBeingEdited = nullptr;

TLayerHandler* HandlerOfKind(int32_t kindId) {
    TLHList* handlers = GetHandlerList();
    return handlers != nullptr ? handlers->FindHandler(kindId) : nullptr;
}

}  // namespace

// ---- registry and file version ----

void RegisterOptionsClass(uint32_t classId, TOptionsCreator creator) { OptionsRegistry()[classId] = std::move(creator); }

// The built-in creators go in on the first call, with try_emplace, so a creator registered earlier
// for the same id is kept. RegisterOptionsClass overwrites, so one registered later replaces the
// built-in. An empty creator counts as an unknown id and gives null.
std::unique_ptr<TOptions> CreateOptionsFromRegistry(uint32_t classId) {
    static const bool builtIns = [] {
        auto& registry = OptionsRegistry();
        registry.try_emplace('Opti', [] { return std::make_unique<TOptions>(); });
        registry.try_emplace('LOpt', [] { return std::make_unique<TLabelOptions>(); });
        registry.try_emplace('SiOp', [] { return std::make_unique<TSituationOptions>(); });
        return true;
    }();
    (void)builtIns;
    auto it = OptionsRegistry().find(classId);
    return it != OptionsRegistry().end() && it->second ? it->second() : nullptr;
}

int32_t GetGlobalFileVersion() { return gGlobalFileVersion; }
void SetGlobalFileVersion(int32_t version) { gGlobalFileVersion = version; }

// ---- TOptions ----

TOptions::TOptions(int32_t group) : mGroup(group) {}

TOptions::~TOptions() = default;

void TOptions::ReadFromValueList(const TValueList& list) {
    LStr255 key;
    bool on = mEnabled;
    if (list.GetBoolean(MakeKey(kOptionKeysListID, 1, key), on)) mEnabled = on;   // no message
}

void TOptions::WriteToValueList(TValueList& list) const {
    LStr255 key;
    list.SetBoolean(MakeKey(kOptionKeysListID, 1, key), mEnabled, false);
}

// Starts after the class id: the list reader has already consumed it to choose the class, although
// WriteToStream writes it.
void TOptions::ReadFromStream(LStream& stream, int32_t) {
    mEnabled = stream.ReadBoolean();
    (void)stream.ReadUByte();
}

void TOptions::WriteToStream(LStream& stream, int32_t) const {
    stream.WriteULong(GetClassId());
    stream.WriteBoolean(mEnabled);
    stream.WriteUByte(kReservedByte);
}

void TOptions::ReceiveMessage(TMessage* message) {
    if (DyingBroadcaster(message) != nullptr) return;
    // -1 means that no on/off pane is set. A first value of 1 switches the set on, any other
    // switches it off.
    if (mOnOffPaneId != -1 && message->GetNumber() == mOnOffPaneId) SetEnabled(message->GetFirstValue() == 1);
    RedrawAssociatedScene();
}

void TOptions::RunDialog(TSituation* situation, int16_t layoutID) {
    if (layoutID == kNoOptionsDialog) return;
    // The destructor clears the pointer even when the dialog throws, so GetOptionsBeingEdited does
    // not keep naming a set that is no longer being edited.
    struct StEdited {
        explicit StEdited(TOptions* set) { gOptionsBeingEdited = set; }
        ~StEdited() { gOptionsBeingEdited = nullptr; }
    } edited(this);
    RunOptionsDialog(layoutID, situation);
}

bool RunOptionsDialog(int16_t layoutID, TSituation* situation) {
    const auto runner = SceneServices().optionsDialog;
    return runner != nullptr && runner(layoutID, situation);
}

TOptions* GetOptionsBeingEdited() { return gOptionsBeingEdited; }

void TOptions::RedrawAssociatedScene() {
    TSceneAssociationHost* host = GetAssociatedScene();
    if (host == nullptr) return;
    // A set of the shown situation that its panes change is a change the document saves.
    if (TSituation* situation = host->GetShownSituation()) {
        // The set is looked up by address, so a handler's or scratch set of the same kind redraws
        // the scene without marking the situation modified.
        const TOptionsList& sets = situation->GetOptionsList();
        if (std::find(sets.begin(), sets.end(), this) != sets.end()) situation->SetModified(true);
    }
    host->ForceFullRedraw();
}

void TOptions::GetCommandStatus(TSituation*, int32_t, bool& enabled, bool&, uint16_t&, LString&) { enabled = false; }

bool TOptions::HandleCommand(TSituation*, int32_t) { return false; }

bool TOptions::AddMenuItems(int32_t group) {
    if (group != mGroup) return false;
    // The options menus' ids are unassigned (no installed menu has them): no item is added.
    return GetDialogCommand() != 0 || GetSecondMenuCommand() != 0;
}

int32_t TOptions::GetDialogCommand() const {
    TLayerHandler* handler = HandlerOfKind(mKindId);
    return handler != nullptr ? handler->GetDialogCommand() : 0;
}

void TOptions::GetHandlerName(LString& text) const {
    if (TLayerHandler* handler = HandlerOfKind(mKindId)) handler->GetName(text);
}

void TOptions::SetEnabled(bool on) {
    // An unchanged switch sends nothing. CopyFrom and ResetToDefaults come through here too, so
    // they notify only about a real change.
    if (on == mEnabled) return;
    mEnabled = on;
    TMessage message(msg_OptionsEnabledChanged);
    SendToListeners(&message);
}

void TOptions::CopyFrom(const TOptions& other) { SetEnabled(other.mEnabled); }

void TOptions::ResetToDefaults() { SetEnabled(true); }

// The class id alone is not enough, since sets of one class can serve several layer kinds.
bool TOptions::IsSameKind(const TOptions& other) const {
    return GetClassId() == other.GetClassId() && mKindId == other.mKindId;
}

// Fills the caller's buffer and returns it, so the call can stand directly as a key argument. Sets
// with different names thereby keep separate keys for the same list item.
LString& TOptions::MakeKey(int16_t listID, int16_t item, LString& key) const {
    LStr255 suffix;
    suffix.AssignStringListItem(listID, item);
    key.Assign(mName);
    key.Append(suffix.TextPtr(), suffix.Length());   // cut at the string's capacity
    return key;
}

void TOptions::SetIdentity(int32_t kindId, const LString& name) {
    mKindId = kindId;
    mName.Assign(name);
}

// ---- TOptionsList ----

void TOptionsList::ReadFromValueList(const TValueList& list) const {
    for (TOptions* set : *this) set->ReadFromValueList(list);
}

void TOptionsList::WriteToValueList(TValueList& list) const {
    for (TOptions* set : *this) set->WriteToValueList(list);
}

void TOptionsList::ResetAllToDefaults() const {
    for (TOptions* set : *this) set->ResetToDefaults();
}

// Records of version 2 and before have no length field, so none is written for them:
// the block must read back at the version it was written with.
void TOptionsList::WriteToStream(LStream& stream, int32_t version) const {
    stream.WriteLong(int32_t(size()));
    for (TOptions* set : *this) {
        if (version <= 2) {
            set->WriteToStream(stream, version);
            continue;
        }
        // The length is unknown until the set has written itself, so a zero holds its place and is
        // overwritten afterwards. The stream must therefore be able to seek.
        const int32_t p = stream.Tell();
        stream.WriteLong(0);
        set->WriteToStream(stream, version);
        const int32_t q = stream.Tell();
        stream.Seek(p, kStreamFromStart);
        // The 8 leaves out the length field and the class id. A base record at p = 4 has its
        // length at 4, its id at 8 and two bytes at 12, so q = 14 and the length is 2.
        stream.WriteLong(q - p - 8);
        stream.Seek(q, kStreamFromStart);
    }
}

// Records are applied one by one, so when a later record throws, the earlier ones have already
// changed their sets. A caller that needs all or nothing must restore them itself, as
// ReadOrRestore does for option actions.
void TOptionsList::ReadFromStream(LStream& stream, int32_t version) const {
    SetGlobalFileVersion(version);
    const int32_t count = stream.ReadLong();
    for (int32_t i = 0; i < count; ++i) {
        // -1 marks a record without a length and turns off the length check at the end of the
        // loop.
        const int32_t size = version > 2 ? stream.ReadLong() : -1;
        const uint32_t classId = stream.ReadULong();
        const int32_t start = stream.Tell();
        // These two ids are passed over without a set: the first by a fixed distance that depends
        // on the version, the second with no bytes after its id. Both skip the length check.
        if (classId == 'GaOp') {
            stream.Seek(version < 3 ? 8 : 15, kStreamFromMarker);
            continue;
        }
        if (classId == 'SWOp') continue;
        if (std::unique_ptr<TOptions> record = CreateOptionsFromRegistry(classId)) {
            // Fields that an older record does not carry then hold their defaults when the record
            // is copied, rather than being left to chance.
            record->ResetToDefaults();
            record->ReadFromStream(stream, GetGlobalFileVersion());
            // A record without a matching live set has still been read in full, so the stream
            // stands at the next one. If two records are of the same kind, the later one wins.
            auto match = std::find_if(begin(), end(), [&](TOptions* set) { return set->IsSameKind(*record); });
            if (match != end()) (*match)->CopyFrom(*record);
        } else if (version <= 2) {
            // Without a length, an unknown record can be skipped only if its size is known. These
            // four ids take 27 bytes; after any other the next record could not be found, so the
            // read stops.
            if (classId != 'CSOp' && classId != 'ESOp' && classId != 'GSOp' && classId != 'LSOp')
                ThrowLException(0);
            stream.Seek(27, kStreamFromMarker);
        } else {
            // A negative length would move the marker backwards into data already read.
            if (size < 0) ThrowLException(kAssertCode);
            stream.Seek(size, kStreamFromMarker);
        }
        if (size >= 0 && stream.Tell() - start != size) ThrowLException(kAssertCode);
    }
}

// List order decides: the first set that takes the command ends the search.
bool TOptionsList::HandleCommand(TSituation* situation, int32_t command) const {
    for (TOptions* set : *this)
        if (set->HandleCommand(situation, command)) return true;
    return false;
}

void TOptionsList::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                    uint16_t& mark, LString& name) const {
    // The base answer clears enabled, so the loop stops at the first set that enables the command,
    // before a later set can clear it again. An empty list leaves the caller's values as they
    // were.
    for (TOptions* set : *this) {
        set->GetCommandStatus(situation, command, enabled, usesMark, mark, name);
        if (enabled) return;
    }
}

void SkipOldOptionFields(LStream& stream, int32_t version) {
    // Version 7 reads the text, long, short and colour but no boolean; version 2 or 21 reads
    // nothing. Consuming a wrong number of bytes here would shift every field the caller reads
    // next.
    if (version < 3 || version > 20) return;
    unsigned char text[256];
    stream.ReadPascalString(text);
    (void)stream.ReadLong();
    (void)stream.ReadShort();
    if (version >= 6) {
        TRGBColor colour;
        stream.ReadRGBColor(colour);
    }
    if (version >= 8) (void)stream.ReadBoolean();
}
