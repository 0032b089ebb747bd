/*
 * Turns the slots of a data file into body records and writes records back in the same form.
 * ReadBodies checks the header, copies all that follows the record count into memory and calls
 * CreateFromStream once per slot, which cuts out one body and gives it to the constructor chosen
 * by its tag. Kinds with term blocks also receive the original file stream, since the memory copy
 * is gone when ReadBodies returns. A broken structure ends the read with false, while a merely
 * unusable record is counted in the report and becomes null.
 */
#include "ephemeris/datafile/solar_system_data_file.h"
#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"

namespace {
// A record body in memory that remembers whether a reader asked for more than it holds.
class TRecordStream : public LDataStream {
public:
    TRecordStream(void* buffer, int32_t length) : LDataStream(buffer, length) {}
    int32_t ReadRaw(void* buffer, int32_t& count) override {
        const int32_t asked = count;
        const int32_t result = LDataStream::ReadRaw(buffer, count);
        // After the base call count holds what was delivered, so less than was asked means the
        // body ended early. The flag stays set, and CreateFromStream can test it once the
        // constructor is done.
        if (count < asked) mShort = true;
        return result;
    }
    bool ReadShort() const { return mShort; }

private:
    bool mShort = false;
};

std::unique_ptr<TStaticPlanet> MakeKind(uint8_t tag, LStream& body, LStream* dataFile) {
    switch (tag) {
    case 0: return std::make_unique<TStaticPlanet>(body);
    case 1: return std::make_unique<TStaticSunPlanet>(body);
    case 2: return std::make_unique<TStaticSaturn>(body, dataFile);
    case 3: return std::make_unique<TStaticUranus>(body, dataFile);
    case 4: return std::make_unique<TStaticNeptune>(body, dataFile);
    case 5: return std::make_unique<TStaticGoffinPlanet>(body, dataFile);
    case 6: return std::make_unique<TStaticChaprontPlanet>(body, dataFile);
    case 7: return std::make_unique<TStaticVSOP87Planet>(body, dataFile);
    case 8: return std::make_unique<TStaticGalileanMoon>(body);
    case 9: return std::make_unique<TStaticUserPlanet>(body);
    default: return nullptr;
    }
}

int32_t Remaining(const LStream& stream) { return stream.Size() - stream.Tell(); }

constexpr int32_t kJupiterCode = 9;
}  // namespace

bool TPlanetDI::ReadHeader(LStream& file, TDataFileHeader& header) {
    // Kind, version and data length take 1 + 4 + 4 = 9 bytes and the record count another 4, so 13
    // is the size with an empty data area.
    if (file.Size() < 13) return false;
    file.Seek(0, kStreamFromStart);
    header.kind = file.ReadUByte();
    header.version = file.ReadLong();
    header.dataLength = file.ReadLong();
    // Subtracting from the size avoids the overflow that adding to a huge length could cause. In a
    // file of 100 bytes the data area may take 87, which leaves room for the count.
    if (header.dataLength < 0 || header.dataLength > file.Size() - 13) return false;
    file.Seek(9 + header.dataLength, kStreamFromStart);
    header.recordCount = file.ReadLong();
    return header.recordCount >= 0;
}

void TPlanetDI::WriteHeader(LStream& file, const TDataFileHeader& header) {
    file.Seek(0, kStreamFromStart);
    file.WriteUByte(header.kind);
    file.WriteLong(header.version);
    file.WriteLong(header.dataLength);
    // Grows a new file over its data area so that the count can be placed behind it; a file
    // already long enough is not cut.
    if (file.Size() < 9 + header.dataLength) file.SetSize(9 + header.dataLength);
    file.Seek(9 + header.dataLength, kStreamFromStart);
    file.WriteLong(header.recordCount);
}

bool TPlanetDI::CreateFromStream(LStream& records, LStream* dataFile, std::unique_ptr<TStaticPlanet>& record,
                                 TDataFileReadReport& report) {
    record.reset();
    if (Remaining(records) < 5) return false;
    const uint8_t tag = records.ReadUByte();
    const int32_t length = records.ReadLong();
    if (length < 0 || length > Remaining(records)) return false;
    const int32_t next = records.Tell() + length;

    if (tag > kUserRecordTag) {
        ++report.skippedTags;
    } else {
        // The body gets a buffer of its own, so a constructor that reads too much meets the end of
        // this record and not the bytes of the next.
        auto body = std::make_unique<unsigned char[]>(size_t(length) + 1);
        records.ReadAvailable(body.get(), length);
        TRecordStream bodyStream(body.get(), length);
        bool unknownClass = false;
        try {
            record = MakeKind(tag, bodyStream, dataFile);
        } catch (const LException& e) {
            // Only an unknown element class costs just this record; another error code passes to
            // the caller and ends the whole read.
            if (e.GetErrorCode() != kUnknownElementClassCode) throw;
            unknownClass = true;
        }
        // A body that ends before its kind's last field is short, whatever it then held.
        if (bodyStream.ReadShort()) {
            record.reset();
            ++report.shortRecords;
        } else if (unknownClass) {
            ++report.unknownElementClasses;
        }
        if (record != nullptr && record->GetElements()->FrameCodeWasRepaired()) ++report.repairedFrameCodes;
        // A term block outside the file could only fail later, when the theory first runs.
        auto* series = dynamic_cast<TStaticDataPlanet*>(record.get());
        // Without a data file the blocks are measured against a size of 0.
        if (series != nullptr && !series->SeriesFitFile(dataFile != nullptr ? dataFile->Size() : 0)) {
            record.reset();
            ++report.badSeries;
        }
    }
    // Skipped tags leave their body unread, so the stream is moved by length: a slot at 100 with
    // length 40 has its body at 105 and the next slot at 145.
    records.Seek(next, kStreamFromStart);

    if (record != nullptr && record->GetOwnCode() == kJupiterCode) {
        if (std::unique_ptr<LStream> text = OpenJupiterLongitudeFile()) ApplyJupiterLongitude(*record, *text);
    }
    return true;
}

bool TPlanetDI::ReadBodies(LStream& file, std::vector<std::unique_ptr<TStaticPlanet>>& records,
                           bool keepEmptySlots, TDataFileReadReport& report) {
    TDataFileHeader header;
    if (!ReadHeader(file, header)) {
        report.damaged = true;
        return false;
    }
    // The records are read from a copy in memory; term blocks later from the file itself.
    const int32_t rest = Remaining(file);
    auto copy = std::make_unique<unsigned char[]>(size_t(rest) + 1);
    if (file.ReadAvailable(copy.get(), rest) != rest) {
        report.damaged = true;
        return false;
    }
    LDataStream memory(copy.get(), rest);
    for (int32_t slot = 1; slot <= header.recordCount; ++slot) {
        std::unique_ptr<TStaticPlanet> record;
        if (!CreateFromStream(memory, &file, record, report)) {
            report.damaged = true;
            return false;
        }
        // With slots live, deleted, live, an empty vector ends with two entries, or with three and
        // a null in the middle when empty slots are kept.
        if (record != nullptr || keepEmptySlots) records.push_back(std::move(record));
    }
    return true;
}

void TPlanetDI::WriteRecord(LStream& stream, uint8_t tag, TStaticPlanet& record, int32_t dataOffset,
                            int32_t dataSize) {
    stream.WriteUByte(tag);
    const int32_t lengthAt = stream.Tell();
    stream.WriteLong(0);
    record.WriteToStream(stream, dataOffset, dataSize);
    PatchRecordLength(stream, lengthAt);
}

void PatchRecordLength(LStream& stream, int32_t position) {
    const int32_t end = stream.Tell();
    stream.Seek(position, kStreamFromStart);
    // The length leaves out its own four bytes: a field at 101 and an end at 145 give 40.
    stream.WriteLong(end - position - 4);
    stream.Seek(end, kStreamFromStart);
}
