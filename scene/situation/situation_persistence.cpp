// A situation saved as value-list text and in the binary stream form of every document
// version (2 to 20, and 33 for undo snapshots). A read that fails part-way puts the
// situation back as it was before the read and passes the failure on.
#include <cmath>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/strict_read_stream.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/values/value_list.h"
#include "foundation/os/event_record.h"
#include "location/location_io.h"
#include "location/location_string_lists.h"
#include "location/spaceship_location.h"
#include "location/stationary_location.h"
#include "location/location.h"
#include "location/planet_location.h"
#include "scene/options/options_manager.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kSnapshotVersion = 33;
constexpr int32_t kSnapshotBlockSize = 2000;
constexpr uint32_t kLostUserObjectId = 'USel';
constexpr int32_t kLostUserObjectBytes = 30;
// The two readers treat this limit differently: the stream reader throws beyond it, the value-list
// reader clamps to it.
constexpr int32_t kMaxSelectionCount = 100000;
constexpr int32_t kAllGroups = 2147483646;
constexpr int16_t kModeKey = 1;
constexpr int16_t kSelectionCountKey = 4;

// A saved situation names every body with a switch on: before it is read, every label,
// trail and orbit is off, so what it does not name stays off (a revert takes back what was
// switched on since the save).
void SwitchShowFlagsOff(TDynamicPlanet& root) {
    root.SetShowLabel(false, true, kAllGroups);
    root.SetShowPath(false, true, kAllGroups);
    root.SetShowLocalPath(false, true, kAllGroups);
    root.SetShowOrbit(false, true, kAllGroups);
}

// A frame mode from a document: one of the five, else the local horizon.
int32_t CheckedMode(int32_t mode) { return mode >= cmd_OrientLocal && mode <= cmd_OrientSupergalactic ? mode : cmd_OrientLocal; }

// Names the situation being read or written for the length of a block. The destructor puts the
// previous one back even when an exception passes, so scopes can nest, as when a read takes its
// snapshot through WriteToStream.
struct TransferScope {
    explicit TransferScope(TSituation* s) : previous(GetSituationBeingRead()) { SetSituationBeingRead(s); }
    ~TransferScope() { SetSituationBeingRead(previous); }
    TClockOwner* previous;
};

// The option sets go through the options manager when the program has one (capture, then
// its block or value list; read back and applied), else straight from the situation's own.
void WriteOptionSets(TSituation& situation, LStream& stream, int32_t version) {
    if (UOptions* manager = UOptions::Get()) {
        manager->CaptureFromSituation(situation);
        manager->WriteOptionSets(stream, version);
    } else {
        situation.GetOptionsList().WriteToStream(stream, version);
    }
}

void ReadOptionSets(TSituation& situation, LStream& stream, int32_t version) {
    if (UOptions* manager = UOptions::Get()) {
        // Captured first: a set without a record keeps this situation's values.
        manager->CaptureFromSituation(situation);
        manager->ReadOptionSets(stream, version);
        manager->ApplyToSituation(situation, true);
    } else {
        situation.GetOptionsList().ReadFromStream(stream, version);
    }
}

}  // namespace

// What is needed to undo a failed read: the situation in stream form, and beside it two states
// noted separately, the modified flag and whether the clock in use was another than its own.
struct TSituation::Snapshot {
    TFastHandleStream stream{kSnapshotBlockSize};
    bool modified = false;
    bool sharedClock = false;
};

std::unique_ptr<TSituation::Snapshot> TSituation::TakeSnapshot() {
    auto snapshot = std::make_unique<Snapshot>();
    snapshot->modified = mModified;
    snapshot->sharedClock = mCurrentClock != mOwnClock.get();
    WriteToStream(snapshot->stream, kSnapshotVersion);
    return snapshot;
}

// Goes straight to ReadStreamBody, since ReadFromStream would take a further snapshot. Writing
// left the stream at its end, so it is rewound first. The modified flag is set last, so nothing
// done during the read can change it.
void TSituation::RestoreSnapshot(Snapshot& snapshot) {
    snapshot.stream.Seek(0, kStreamFromStart);
    ReadStreamBody(snapshot.stream, kSnapshotVersion);
    if (snapshot.sharedClock) UseSharedClock(true);
    mModified = snapshot.modified;
}

// ---- value list ----

void TSituation::WriteToValueList(TValueList& list) {
    TransferScope scope(this);
    mCurrentClock->WriteToValueList(list);
    if (mLocation) mLocation->WriteToValueList(list);
    list.SetLong(kSituationKeysListID, kModeKey, mLocalizer->GetMode(), false);
    const int32_t n = mSelection->GetCount();
    list.SetLong(kSituationKeysListID, kSelectionCountKey, n, false);
    // Objects are numbered backwards: of three, the first is written under 3 and the last under 1.
    // ReadValueListBody counts down from 3 to 1 and appends, which gives the same order again.
    for (int32_t i = 0; i < n; ++i) mSelection->GetItem(i)->WriteToValueList(list, n - i);
    if (UOptions* manager = UOptions::Get()) {
        manager->CaptureFromSituation(*this);
        manager->WriteToValueList(list);
    } else {
        StoreOwnOptions();
        mOptionsList.WriteToValueList(list);
    }
    if (mRoot) mRoot->WriteShowFlagsToValueList(list);
}

void TSituation::ReadFromValueList(const TValueList& list) {
    TransferScope scope(this);
    SetSharedClockMode(false);
    auto snapshot = TakeSnapshot();
    try {
        ReadValueListBody(list);
    } catch (...) {
        RestoreSnapshot(*snapshot);
        throw;
    }
    // Reached only when the read succeeded; after a failure the exception has already left.
    FlagCommandStatusRefresh(true);
}

// Does the reading without any protection of its own: a throw here leaves the situation half
// changed, so the caller must hold a snapshot.
void TSituation::ReadValueListBody(const TValueList& list) {
    TValueList& times = const_cast<TValueList&>(list);   // the time's reader takes a mutable list
    mCurrentClock->ReadFromValueList(times);
    // A location that matches the list is kept and only takes new values. Otherwise one is made
    // from the kind's name; with no name, or one that is not recognised, the present location
    // stays as it is.
    if (!mLocation || !mLocation->MatchesValueList(list)) {
        LStr255 kind;
        if (list.GetString(kLocationKeysListID, 1, kind)) {
            std::unique_ptr<TLocation> made;
            // The string items name the kinds: 2 is stationary, 3 a spaceship and 4 a place on a
            // planet. The loop ends at the first match.
            for (int16_t item = 2; item <= 4 && !made; ++item) {
                LStr255 text;
                text.AssignStringListItem(kLocationKeysListID, item);
                if (CompareByteRuns(kind.TextPtr(), text.TextPtr(), kind.Length(), text.Length()) != 0) continue;
                if (item == 4) made = std::make_unique<TPlanetLocation>(4);
                else if (item == 3) made = std::make_unique<TSpaceShipLocation>();
                else made = std::make_unique<TStationaryLocation>();
            }
            if (made) {
                // The new location is installed first and then reads its values in place, through
                // mLocation, because the local pointer has been moved from.
                SetLocation(std::move(made));
                mLocation->ReadFromValueList(list);
            }
        }
    } else if (mLocation) {
        mLocation->ReadFromValueList(list);
    }
    // Read a second time now that the location stands, so the list's time has the last word if
    // setting the location touched the clock.
    mCurrentClock->ReadFromValueList(times);
    int32_t mode = 0;
    if (list.GetLong(kSituationKeysListID, kModeKey, mode)) mLocalizer->SetMode(CheckedMode(mode));
    int32_t count = 0;
    if (list.GetLong(kSituationKeysListID, kSelectionCountKey, count)) {
        // The old selection is cleared only when the list holds a count; without that key it
        // stays.
        SetSelection(nullptr);
        // A count of -5 becomes 0 and one of 250000 becomes 100000, so a bad count does not stop
        // the read.
        count = std::clamp(count, 0, kMaxSelectionCount);
        for (int32_t n = count; n >= 1; --n) {
            auto object = ReadRegisteredObjectFromValueList(list, n);
            // An object that cannot be made or is not valid is left out, and the rest keep their
            // order.
            if (object && object->IsValid()) mSelection->Append(std::move(object));
        }
    }
    if (UOptions* manager = UOptions::Get()) {
        // Captured first: a key the document lacks keeps this situation's value.
        manager->CaptureFromSituation(*this);
        manager->ReadFromValueList(list);
        manager->ApplyToSituation(*this, true);
    } else {
        mOptionsList.ReadFromValueList(list);
        StoreOwnOptions();
    }
    // Sent once location, selection and options are in place but before the show flags are read,
    // so the document's flags override any a listener may switch.
    SendPlain(msg_SituationReplaced);
    if (mRoot) {
        SwitchShowFlagsOff(*mRoot);
        mRoot->ReadShowFlagsFromValueList(list);
    }
}

// ---- stream ----

void TSituation::WriteToStream(LStream& stream, int32_t version) {
    TransferScope scope(this);
    SetDocumentFileVersion(version);
    // The order of records from here on is a contract with ReadStreamBody: clock, location, frame
    // mode, selection, option sets, show flags. A change on one side needs the same change on the
    // other.
    mCurrentClock->WriteToStream(stream, version);   // its class tag first
    // With no location a default one is written, so the reader still finds a location record in
    // its place.
    TLocation fallback;
    (mLocation ? *mLocation : fallback).WriteToStream(stream, version);
    // Versions 2 and 3 have no mode record; on reading them the mode becomes the local horizon.
    if (version >= 4) stream.WriteLong(mLocalizer->GetMode());
    stream.WriteLong(mSelection->GetCount());
    for (int32_t i = 0; i < mSelection->GetCount(); ++i) mSelection->GetItem(i)->WriteToStream(stream);
    StoreOwnOptions();
    WriteOptionSets(*this, stream, version);
    if (mRoot) {
        mRoot->WriteShowFlagsToStream(stream, version);
        stream.WriteLong(0);   // the list's end, which the reader takes
    }
}

void TSituation::ReadFromStream(LStream& stream, int32_t version) {
    TransferScope scope(this);
    SetSharedClockMode(false);
    auto snapshot = TakeSnapshot();
    // The start is noted before anything is read, so that after a failure the caller gets the
    // stream back at the position it was passed in with.
    const int32_t start = stream.Tell();
    try {
        LStrictReadStream strict(stream);
        ReadStreamBody(strict, version);
    } catch (...) {
        RestoreSnapshot(*snapshot);
        stream.Seek(start, kStreamFromStart);
        throw;
    }
    FlagCommandStatusRefresh(true);
}

void TSituation::ReadStreamBody(LStream& stream, int32_t version) {
    // Taking the snapshot has set the document version to 33 by way of WriteToStream, so it must
    // be set again for the version about to be read.
    SetDocumentFileVersion(version);
    (void)stream.ReadULong();
    // The class tag in front was just read and dropped: the data goes into the clock in use, and
    // no new clock is made from the tag.
    mCurrentClock->ReadFromStream(stream, version);
    const uint32_t classId = stream.ReadULong();
    SetLocation(CreateLocationFromStream(classId, stream));
    mLocalizer->SetMode(version >= 4 ? CheckedMode(stream.ReadLong()) : cmd_OrientLocal);

    // Stays -1 except in version 2, where it keeps the position to return to at the end.
    int32_t sceneRecord = -1;
    if (version == 2) {
        // The scene's view record stood here; the document reads it after the situation.
        sceneRecord = stream.Tell();
        // The view record is stepped over: 24 bytes, then a long which, when it is 1, is followed
        // by an object. That object is read only to move the stream past it and is then thrown
        // away.
        stream.Seek(24, kStreamFromMarker);
        if (stream.ReadLong() == 1) {
            const uint32_t objectId = stream.ReadULong();
            try {
                (void)CreateSelectionFromStream(objectId, stream);
            } catch (...) {
            }
        }
    }

    SetSelection(nullptr);
    const int32_t count = stream.ReadLong();
    // A count out of range ends the whole read instead of being clamped, since the records that
    // follow could not be found with a wrong count. Exactly 100000 still passes.
    if (count < 0 || count > kMaxSelectionCount) ThrowLException(kAssertCode);
    bool lostUserObjects = false;
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t objectId = stream.ReadULong();
        std::unique_ptr<TSelection> object;
        bool failed = false;
        try {
            object = CreateSelectionFromStream(objectId, stream);
        } catch (...) {
            failed = true;
        }
        // A null object without an exception means that nothing could be made for this id. Only
        // the old user object can then be skipped, by its 30 bytes; for another id the length is
        // unknown, so the read fails.
        if (!object && !failed) {
            // An old user-catalogue object: its record has a known size.
            if (objectId != kLostUserObjectId) ThrowLException(kNilPointerCode);
            stream.Seek(kLostUserObjectBytes, kStreamFromMarker);
            lostUserObjects = true;
            continue;
        }
        if (object && object->IsValid()) mSelection->Append(std::move(object));
    }

    ReadOptionSets(*this, stream, version);
    StoreOwnOptions();
    // In place of the lost objects, the two layers named by items 12 and 13 are switched on with
    // their labels. This must follow ReadOptionSets, which would otherwise overwrite the switches.
    if (lostUserObjects) {
        for (int16_t item : {int16_t(12), int16_t(13)}) {
            LStr255 name;
            name.AssignStringListItem(kLayerMenuTextsListID, item);
            if (TLayer* layer = FindLayerByName(name); layer != nullptr && layer->GetOptions() != nullptr) {
                layer->GetOptions()->SetEnabled(true);
                if (auto* labels = dynamic_cast<TLabelOptions*>(layer->GetOptions())) labels->SetLabelsShown(true);
            }
        }
    }
    SendPlain(msg_SituationReplaced);
    if (mRoot) {
        SwitchShowFlagsOff(*mRoot);
        mRoot->ReadShowFlagsFromStream(stream, version);
    }
    // For version 2 the stream is left at the view record, not at the situation's end, because the
    // document reads that record next.
    if (sceneRecord >= 0) stream.Seek(sceneRecord, kStreamFromStart);
}
