#pragma once
// The solar-system data file: a header (kind 2, version, a data area of term blocks), a
// record count and that many records, each a tag, a length and the record body of the
// tag's kind. Readers check every count and length against the stream and never read
// past the end; writers patch lengths and raise the count only after a record is written.
#include "ephemeris/bodies/static_planet.h"
#include "toolbox/file_spec.h"
#include <functional>
#include <memory>
#include <vector>

class LFileStream;

constexpr uint8_t kDataFileKind = 2;
constexpr int32_t kBuiltInFileVersion = 1;
constexpr int32_t kUserFileVersion = 2;
constexpr uint8_t kUserRecordTag = 9;
constexpr uint8_t kDeletedRecordTag = 10;
constexpr uint32_t kDataFileType = 0x78444154;    // 'xDAT'
constexpr uint32_t kDataFileCreator = 0x76495A45; // 'vIZE'
// A user body written to a file that is not a user-body file (the system's write-permission code).
constexpr int32_t kNotUserFileErr = -61;

struct TDataFileHeader {
    uint8_t kind = kDataFileKind;
    int32_t version = kUserFileVersion;
    int32_t dataLength = 0;
    int32_t recordCount = 0;
};

// What a read passed over.
struct TDataFileReadReport {
    int32_t skippedTags = 0;           // deleted (10) or unknown (11 and above)
    int32_t unknownElementClasses = 0; // records skipped for an unknown element-set class
    int32_t shortRecords = 0;          // records whose body holds less than their kind reads
    int32_t repairedFrameCodes = 0;    // element sets whose frame code was not 0..6 (now 4)
    int32_t badSeries = 0;             // records whose term block or series lie outside the file
    bool damaged = false;              // a count or length ran past the file: reading stopped
};

// Where a slot lies: the position of its tag, its tag, its body length and, for tags
// 0..9, the body's own code.
struct TDataFileSlot {
    int32_t index = 0;
    int32_t position = 0;
    uint8_t tag = 0;
    int32_t length = 0;
    int32_t ownCode = 0;
};

class TPlanetDI {
public:
    // False when the stream is too short for the header or its data length.
    static bool ReadHeader(LStream& file, TDataFileHeader& header);
    // Kind, version and data length at 0, the count after the data area.
    static void WriteHeader(LStream& file, const TDataFileHeader& header);

    // One record from the stream's position. Sets record to the kind made, or to null for
    // a deleted, unknown or unreadable record; the stream then stands at the record's start
    // + 5 + length. False when the tag, length or body runs past the stream (damaged).
    // Data planets load their term blocks later from dataFile.
    static bool CreateFromStream(LStream& records, LStream* dataFile, std::unique_ptr<TStaticPlanet>& record,
                                 TDataFileReadReport& report);
    // Every record of the file; with keepEmptySlots, a null entry for each slot that gave
    // none so that positions equal slot numbers. False when the file is damaged; the
    // records read before the damage are kept.
    static bool ReadBodies(LStream& file, std::vector<std::unique_ptr<TStaticPlanet>>& records,
                           bool keepEmptySlots, TDataFileReadReport& report);

    // Tag, length and record body; the length is patched once the body is written.
    static void WriteRecord(LStream& stream, uint8_t tag, TStaticPlanet& record, int32_t dataOffset,
                            int32_t dataSize);

    // The slot of a given number (from 1), or the first live slot (tags 0..9) with the code.
    static bool LocateSlot(LStream& file, int32_t slotIndex, TDataFileSlot& slot);
    static bool FindSlotOfBody(LStream& file, int32_t ownCode, TDataFileSlot& slot);

    // Writes a user body (tag 9) into a user-body file (version 2 only: any other file
    // gives kNotUserFileErr). Slot 0 appends. A record of the old slot's length replaces it in
    // place; one of another length is appended and the old slot retired (tag 10).
    // 0, or the first failure.
    static int32_t WriteUserBodyRecord(LStream& file, TStaticPlanet& record, int32_t slotIndex);
    // Retires a slot: its tag becomes 10; the rest stays and is skipped by its length.
    static int32_t MarkRecordDeleted(LStream& file, int32_t slotIndex);
    // Creates the user-body file at spec: header (2, 2, 0, 0), open for reading and writing.
    static std::unique_ptr<LFileStream> CreateUserDataFile(const FSSpec& spec);
};

// With the stream at its end e: writes e - position - 4 at position, back to e.
void PatchRecordLength(LStream& stream, int32_t position);

// The rotation correction of Jupiter from its central-meridian longitude file: the first
// usable line (not "//", longer than two characters, not over-long) as degrees L in 0..360
// sets W0 += (61 - L) degrees. False when nothing applied.
bool ApplyJupiterLongitude(TStaticPlanet& jupiter, LStream& text);
// The Jupiter longitude file (string list 10049 item 8 in the program's folder), or null.
std::unique_ptr<LStream> OpenJupiterLongitudeFile();
// Tests open their own text instead; null restores the program's file.
using JupiterFileOpener = std::function<std::unique_ptr<LStream>()>;
void SetJupiterFileOpener(JupiterFileOpener opener);
