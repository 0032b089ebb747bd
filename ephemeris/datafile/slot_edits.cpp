// Finding, replacing, appending and retiring the record slots of a user-body file.
#include "ephemeris/datafile/solar_system_data_file.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/memory_streams.h"
#include "foundation/core/exceptions.h"
#include <cstring>

namespace {
// Walks the slots from the first; visit(slot) answers true to stop. False when the walk
// ran past the file (a damaged file is never edited).
template <typename Visit>
bool WalkSlots(LStream& file, TDataFileHeader& header, Visit visit, int32_t* endOfSlots = nullptr) {
    if (!TPlanetDI::ReadHeader(file, header)) return false;
    for (int32_t index = 1; index <= header.recordCount; ++index) {
        TDataFileSlot slot;
        slot.index = index;
        slot.position = file.Tell();
        if (file.Size() - slot.position < 5) return false;
        slot.tag = file.ReadUByte();
        slot.length = file.ReadLong();
        if (slot.length < 0 || slot.length > file.Size() - file.Tell()) return false;
        const int32_t next = file.Tell() + slot.length;
        if (slot.tag <= kUserRecordTag && slot.length >= 4) slot.ownCode = file.ReadLong();
        if (visit(slot)) return true;
        file.Seek(next, kStreamFromStart);
    }
    if (endOfSlots != nullptr) *endOfSlots = file.Tell();
    return true;
}

// The record as a user body: tag 9, length, body with data offset and size 0.
OwnedHandle SerializeUserRecord(TStaticPlanet& record, int32_t& size) {
    LHandleStream memory;
    TPlanetDI::WriteRecord(memory, kUserRecordTag, record, 0, 0);
    size = memory.Size();
    return OwnedHandle(memory.TakeHandle());
}

int32_t WriteAt(LStream& file, int32_t position, const void* bytes, int32_t size) {
    file.ClearWriteError();
    file.Seek(position, kStreamFromStart);
    int32_t count = size;
    const int32_t result = file.WriteRaw(bytes, count);
    if (result != 0) return result;
    return count == size ? 0 : -20;
}

// Writes the record after the last slot, and only then raises the count: a failed write
// leaves the file as readable as it was.
int32_t AppendRecord(LStream& file, const void* bytes, int32_t size) {
    TDataFileHeader header;
    int32_t end = 0;
    if (!WalkSlots(file, header, [](const TDataFileSlot&) { return false; }, &end)) return -19;
    if (int32_t err = WriteAt(file, end, bytes, size)) return err;
    ++header.recordCount;
    file.ClearWriteError();
    TPlanetDI::WriteHeader(file, header);
    return file.WriteError();
}
}  // namespace

bool TPlanetDI::LocateSlot(LStream& file, int32_t slotIndex, TDataFileSlot& slot) {
    TDataFileHeader header;
    bool found = false;
    const bool walked = WalkSlots(file, header, [&](const TDataFileSlot& s) {
        if (s.index != slotIndex) return false;
        slot = s;
        return found = true;
    });
    return walked && found;
}

bool TPlanetDI::FindSlotOfBody(LStream& file, int32_t ownCode, TDataFileSlot& slot) {
    TDataFileHeader header;
    bool found = false;
    const bool walked = WalkSlots(file, header, [&](const TDataFileSlot& s) {
        if (s.tag > kUserRecordTag || s.length < 4 || s.ownCode != ownCode) return false;
        slot = s;
        return found = true;
    });
    return walked && found;
}

int32_t TPlanetDI::WriteUserBodyRecord(LStream& file, TStaticPlanet& record, int32_t slotIndex) {
    TDataFileHeader header;
    if (!ReadHeader(file, header)) return -19;
    if (header.kind != kDataFileKind || header.version != kUserFileVersion) return kNotUserFileErr;
    int32_t size = 0;
    OwnedHandle bytes = SerializeUserRecord(record, size);
    if (slotIndex <= 0) return AppendRecord(file, *bytes, size);

    TDataFileSlot slot;
    if (!LocateSlot(file, slotIndex, slot)) return -19;
    if (slot.length + 5 == size) return WriteAt(file, slot.position, *bytes, size);
    // Another length: the new record goes to the end first, so that a failure loses nothing.
    if (int32_t err = AppendRecord(file, *bytes, size)) return err;
    return MarkRecordDeleted(file, slotIndex);
}

int32_t TPlanetDI::MarkRecordDeleted(LStream& file, int32_t slotIndex) {
    TDataFileSlot slot;
    if (!LocateSlot(file, slotIndex, slot)) return -19;
    const uint8_t tag = kDeletedRecordTag;
    return WriteAt(file, slot.position, &tag, 1);
}

std::unique_ptr<LFileStream> TPlanetDI::CreateUserDataFile(const FSSpec& spec) {
    auto file = std::make_unique<LFileStream>(spec);
    bool created = true;
    try {
        file->CreateDataFile(kDataFileCreator, kDataFileType, 0);
    } catch (const LException&) {
        created = false;   // already there: kept when it is a readable user-body file
    }
    file->OpenData(3);
    TDataFileHeader existing;
    if (!created && ReadHeader(*file, existing) && existing.kind == kDataFileKind &&
        existing.version == kUserFileVersion)
        return file;
    file->ClearWriteError();
    WriteHeader(*file, TDataFileHeader{kDataFileKind, kUserFileVersion, 0, 0});
    if (file->WriteError() != 0) ThrowLException(file->WriteError());
    return file;
}
