/*
 * Converts a text catalogue in two passes that share one line parser. The constructor parses the
 * source for its declinations and writes the raw lines in ascending order to a temporary file;
 * Convert reads the header again from that file, picks a grid and lets the base class pull rows
 * through ParseRecord, SortRow and WriteCellObjects. The description, the precession matrix and
 * the previous declination are shared state, so header and epoch must be set up before the first
 * data line is parsed.
 */
#include "stars/converters/custom_converter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "foundation/core/exceptions.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/stream.h"
#include "foundation/io/temp_files.h"
#include "foundation/io/text_lines.h"
#include "foundation/time/precession.h"
#include "scene/layers/handler_list.h"
#include "stars/chunks/custom_header.h"

namespace {

// The largest int32_t, so a unit vector's component of 1.0 becomes 2147483647 and still fits.
constexpr double kDirectionScale = 2147483647.0;
constexpr double kEveryRow = 99.0;   // radians: north of every row, so every object belongs
constexpr double kJ2000 = 2451545.0;

// The record a row buffer holds: the object, its J2000 declination, its right ascension as
// read and its text position.
struct TWorkingRecord {
    // Records travel through the row buffers as raw bytes, copied with memcpy, so no member may
    // own memory.
    TCustomObject object;
    uint32_t spare = 0;
    double declination = 0.0;
    double rightAscension = 0.0;
    uint32_t textPosition = kNoObjectText;
};
// TDecOrdered spaces its row buffers by this size, which has to match the bytes ParseRecord copies
// into them.
constexpr int32_t kWorkingRecordSize = int32_t(sizeof(TWorkingRecord));

struct TGrid {
    int16_t columns, rows;
    int32_t capHeight;
    int16_t sectorWidth, bandHeight;
};

// The limits are exclusive: 10000 objects get the 20 by 20 grid, 10001 the 40 by 35 one. In the
// largest grid, 60 rows less two caps of 5 leave 50, which bands of 4 do not divide evenly;
// GetRowRecords keeps the south cap's rows for a band that reaches into them.
TGrid GridFor(int32_t objects) {
    if (objects > 1000000) return {100, 60, 5, 5, 4};
    if (objects > 100000) return {80, 50, 5, 5, 4};
    if (objects > 10000) return {40, 35, 5, 10, 5};
    return {20, 20, 4, 10, 4};
}

// Codes 500 to 516 map straight to items 1 to 17, so 509 gives item 10. A code without a case of
// its own gets item 31.
int16_t MessageItemFor(int32_t code) {
    if (code >= 500 && code <= 516) return int16_t(code - 499);
    if (code >= 517 && code <= 519) return 18;
    switch (code) {
        case kErrCancelled: return 19;
        case kErrNoMemory: return 20;
        case kErrTooManyLines: return 21;
        case kErrNoFile: return 26;
        case kErrNoteGroup: return 28;
        case kErrOptionGroup: return 33;
        default: return 31;
    }
}

template <class T, class Key>
void ShellSort(T* items, size_t count, Key key) {
    // Signed, so that j can fall below zero and end the inner loop.
    const ptrdiff_t n = ptrdiff_t(count);
    // For 20 items h climbs through 1, 4, 13 and 40, and the passes then use 13, 4 and 1. With no
    // items there is no pass.
    ptrdiff_t h = 1;
    while (h <= n) h = 3 * h + 1;
    while ((h /= 3) > 0)
        for (ptrdiff_t i = h; i < n; ++i)
            for (ptrdiff_t j = i - h; j >= 0 && key(items[j]) > key(items[j + h]); j -= h) std::swap(items[j], items[j + h]);
}

void CopyText(const std::string& text, TShortText& field) {
    SetShortText(field, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

void Check(bool ok, int32_t code) {
    if (!ok) ThrowLException(code);
}

}  // namespace

void ShowConverterError(int32_t code, int32_t line) {
    if (IsConverterWriteError(code)) ShowConverterWriteFailure(code);
    else ShowConverterAlert(MessageItemFor(code), line);
}

void ShowConverterSourceError(int32_t code) {
    if (IsConverterReadError(code)) ShowConverterReadFailure(code);
    else ShowConverterAlert(MessageItemFor(code), 0);
}

void ShellSortKeys(TSortKey* entries, size_t count) {
    ShellSort(entries, count, [](const TSortKey& k) { return k.declination; });
}

// The base starts without input because PrepareInput uses members that must be constructed first.
// The estimate allows 100 bytes a line and takes a negative size as 0; Convert replaces it with
// the declared count.
TCustomConverter::TCustomConverter(LStream& source)
    : TDecOrdered(nullptr, kWorkingRecordSize, int32_t(std::max<int32_t>(source.Size(), 0) / 100)) {
    SetInput(PrepareInput(source));
    // Made after the sorting pass, because that pass runs ParseRecord's text step too and its
    // entries are not the ones to be written.
    MakeTextBlock();
    // Below any real declination (at least about -1.57 radians), so the first line passes the
    // order check.
    mPreviousDeclination = -2000.0;
    // Off while sorting, when lines come in any order. From here on ReadRow depends on ascending
    // declinations to know where a row ends.
    mOrderCheck = true;
}

TCustomConverter::~TCustomConverter() {
    // The input reads the temporary file, so it is given up before the file is deleted.
    SetInput(nullptr);
    RemoveTemporaryFile();
}

void TCustomConverter::RemoveTemporaryFile() {
    if (!mTemporaryPath.empty()) std::remove(mTemporaryPath.c_str());
    mTemporaryPath.clear();
}

// Returns the sorted text ready to read from its start, or reports the failure and returns null,
// which Convert later takes as nothing to do.
std::unique_ptr<LStream> TCustomConverter::PrepareInput(LStream& source) {
    std::unique_ptr<LFileStream> sorted;
    try {
        DropTextBlock();
        // A file of the converter's own: nothing of anybody else's is deleted or reused.
        FSSpec spec;
        Check(MakeTempFileSpec(spec) == noErr, kErrNoFile);
        char path[1024] = {0};
        // Noted before the file is filled, so that a failure further on can still remove it.
        if (FileSpecToPath(spec, path, sizeof path) == noErr) mTemporaryPath = path;
        sorted = std::make_unique<LFileStream>(spec);
        sorted->OpenData(3);
        SortLines(source, *sorted);
        // The description holds a reference to the caller's source, which need not outlive this
        // call; Convert makes a new one on the sorted file.
        mDescription.reset();
        mPreviousDeclination = -2000.0;
        sorted->Seek(0, kStreamFromStart);
        return sorted;
    } catch (const LException& e) {
        ReportError(e.GetErrorCode());
    } catch (const std::bad_alloc&) {
        ReportError(kErrNoMemory);
    }
    sorted.reset();
    RemoveTemporaryFile();
    return nullptr;
}

// Copies the header bytes unchanged, then sorts small keys of declination, offset and length
// instead of the lines themselves, and finally fetches the lines one by one in key order.
void TCustomConverter::SortLines(LStream& source, LStream& sorted) {
    source.Seek(0, kStreamFromStart);
    mLineNumber = 0;
    mDescription = std::make_unique<TCustomDescription>(source);
    mDescription->ReadHeader(mLineNumber);
    const int32_t headerEnd = source.Tell();
    source.Seek(0, kStreamFromStart);
    if (headerEnd > 0) {
        sorted.CopyFrom(&source, headerEnd);
        if (sorted.WriteError() != 0 || sorted.Tell() != headerEnd) ThrowLException(kErrNoFile);
    }
    source.Seek(headerEnd, kStreamFromStart);
    const int32_t objects = mDescription->objectCount;
    EnsureFeedback();
    if (mFeedback != nullptr) {
        // Reading advances through the first half of this range and writing through the second.
        mFeedback->SetUp(2 * objects);
        SetTitle("Sorting Data");
        SetStatus("Ordering the data", 0);
    }
    SetUpEpoch();
    const size_t room = size_t(2) * size_t(objects);
    std::vector<TSortKey> keys;
    try {
        keys.reserve(room);
    } catch (const std::bad_alloc&) {
        ThrowLException(kErrNoMemory);
    }
    uint32_t longest = 0;
    for (;;) {
        // Taken before the read, so lines that ReadDataLine skips ahead of a data line fall inside
        // its span and move with it.
        const int32_t at = source.Tell();
        int32_t consumed = 0;
        LStr255 line;
        if (!ReadDataLine(source, line, &consumed)) break;
        mLineNumber += consumed;
        TWorkingRecord record;
        // The limit lets every line through, and only the declination is used. Bad fields are
        // caught here while line numbers still refer to the user's source.
        ParseRecord(kEveryRow, std::string(reinterpret_cast<const char*>(line.TextPtr()), line.Length()),
                    reinterpret_cast<unsigned char*>(&record));
        // The declared count may be exceeded, but not without bound: with 1000 declared, room is
        // 2000 and the 1999th data line throws.
        if (keys.size() >= room - 2) ThrowLException(kErrTooManyLines);
        const uint32_t length = uint32_t(source.Tell() - at);
        keys.push_back({record.declination, uint32_t(at), length});
        longest = std::max(longest, length);
        if ((keys.size() - 1) % 100 == 0) UpdateDisplay("Reading", int32_t(keys.size() - 1));
    }
    SetStatus("Sorting", 1);
    ShellSortKeys(keys.data(), keys.size());
    // The two extra bytes hold the line end that may be added below, even to the longest line.
    std::vector<char> buffer(size_t(longest) + 2);
    for (size_t i = 0; i < keys.size(); ++i) {
        source.Seek(int32_t(keys[i].offset), kStreamFromStart);
        int32_t count = int32_t(keys[i].length);
        source.ReadOrThrow(buffer.data(), count);
        // A last line without its line end must not run into the line placed after it.
        if (count > 0 && buffer[size_t(count) - 1] != '\n' && buffer[size_t(count) - 1] != '\r') {
            buffer[size_t(count++)] = '\r';
            buffer[size_t(count++)] = '\n';
        }
        sorted.WriteOrThrow(buffer.data(), count);
        if (i % 50 == 0) UpdateDisplay("Writing", int32_t(keys.size() + i));
    }
}

void TCustomConverter::SetUpEpoch() {
    const double julianDay = (mDescription->epoch - 2000.0) * 365.25 + kJ2000;
    if (std::fabs(julianDay - kJ2000) < 0.3) return;
    mPrecess = true;
    const double centuries = (julianDay - kJ2000) / 36525.0;
    ComputePrecessionToJ2000(centuries, ComputeMeanObliquity(centuries), mToJ2000);
}

void TCustomConverter::TransformToJ2000(TCartesian& direction) const {
    if (!mPrecess) return;
    TCartesian moved;
    TMatrix3x3::Times(moved, mToJ2000, direction);
    direction = moved;
}

bool TCustomConverter::Convert(const FSSpec* destination) {
    if (Input() == nullptr) return false;
    try {
        Input()->Seek(0, kStreamFromStart);
        mLineNumber = 0;
        // Reading the header also leaves the input at the data, where the first ReadRow starts.
        mDescription = std::make_unique<TCustomDescription>(*Input());
        mDescription->ReadHeader(mLineNumber);
        SetUpEpoch();
    } catch (const LException& e) {
        ReportError(e.GetErrorCode());
        return false;
    }
    const int32_t objects = mDescription->objectCount;
    const TGrid grid = GridFor(objects);
    // Must come before SetUpGrid, which works out the row capacity from this estimate.
    SetEstimatedRecords(objects);
    SetUpGrid(grid.columns, grid.rows, 32767);
    SetUpChunks(grid.capHeight, grid.sectorWidth, grid.bandHeight);
    return TDecOrdered::Convert(destination);
}

void TCustomConverter::ReportError(int32_t code) {
    int32_t line = mLineNumber;
    if (line == 0 && mDescription != nullptr) line = int32_t(mDescription->headerLines);
    ShowConverterError(code, line);
}

// After a successful sorting pass there is no description until Convert reads the header again, so
// a call in between gives the generic name.
std::string TCustomConverter::GetDefaultName() const {
    return mDescription != nullptr ? mDescription->name : std::string("Untitled Data");
}

// FillHeader casts the header to CustomHeader without a check and relies on this type.
std::unique_ptr<ChunkedHeader> TCustomConverter::MakeHeader() { return std::make_unique<CustomHeader>(); }

// Parses and checks one line, and tells whether it lies south of the limit. ReadRow rereads a
// refused line for a later row, so a refusal must leave no text entry behind.
bool TCustomConverter::ParseRecord(double limit, const std::string& line, unsigned char* place) {
    TWorkingRecord record;
    Check(line.size() >= 8, kErrShortLine);
    const double identifier = ParseNumberField(TabField(line, 0));
    // A number no 64-bit integer holds (or none) names no object: it counts as 0, as text does.
    const bool fits = std::fabs(identifier) < 9.0e18;
    // Only the low 32 bits are kept: 4294967297 becomes 1.
    record.object.identifier = fits ? uint32_t(int64_t(identifier)) : 0u;
    const double kind = ParseNumberField(TabField(line, 1));
    // NaN fails these comparisons, so text is refused like a number out of range. Kinds 1 to 8 are
    // stored as 0 to 7.
    Check(kind >= 1.0 && kind < 9.0, kErrKind);
    record.object.kind = uint8_t(int32_t(kind) - 1);
    const std::string magnitude = TrimBlanks(TabField(line, 2));
    // An empty field is handled apart because ParseNumberField would turn it into magnitude 0, a
    // real brightness.
    if (magnitude.empty()) {
        record.object.level = kNoObjectLevel;
    } else {
        const double m = ParseNumberField(magnitude);
        Check(m >= -99.0 && m <= 99.0, kErrMagnitude);
        // Hundredths of a magnitude, cut toward zero: 4.567 gives 456.
        record.object.level = int16_t(std::trunc(m * 100.0));
    }
    const double group = ParseNumberField(TabField(line, 3));
    Check(group >= 0.0 && group < 50.0, kErrGroup);
    record.object.group = uint8_t(group);
    double ra = ParseNumberField(TabField(line, 4)) * kAnglePi / 180.0;
    Check(!std::isnan(ra) && std::isfinite(ra), kErrRightAscension);
    // fmod keeps the sign, so -30 degrees stays negative and needs the full turn added to become
    // 330.
    ra = std::fmod(ra, 2.0 * kAnglePi);
    if (ra < 0.0) ra += 2.0 * kAnglePi;
    const double decDegrees = ParseNumberField(TabField(line, 5));
    // The small tolerance admits rounding noise at the poles, which the clamp then removes.
    Check(decDegrees >= -90.0000001 && decDegrees <= 90.0000001, kErrDeclination);
    const double dec = std::clamp(decDegrees, -90.0, 90.0) * kAnglePi / 180.0;
    TCartesian direction(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
    TransformToJ2000(direction);
    direction.Normalize();
    record.object.x = int32_t(direction.x * kDirectionScale);
    record.object.y = int32_t(direction.y * kDirectionScale);
    record.object.z = int32_t(direction.z * kDirectionScale);
    const double declination = std::asin(std::clamp(direction.z, -1.0, 1.0));
    // Equal declinations pass, which also lets a refused line be parsed a second time.
    Check(!(mOrderCheck && declination < mPreviousDeclination), kErrNotSorted);
    mPreviousDeclination = declination;
    record.declination = declination;
    record.rightAscension = ra;
    uint32_t textPosition = kNoObjectText;
    if (declination < limit) {
        size_t restStart = 0;
        // Steps past six tabs; a line with fewer has no rest.
        for (int i = 0; i < 6 && restStart != std::string::npos; ++i) {
            restStart = line.find('\t', restStart);
            if (restStart != std::string::npos) ++restStart;
        }
        std::string rest = restStart == std::string::npos ? std::string() : line.substr(restStart);
        mDescription->ExtractSizeColumns(rest, record.object);
        // The text is kept as written, spaces included.
        if (!TrimBlanks(rest).empty()) AppendTextEntry(rest, textPosition);
    }
    record.object.textPosition = textPosition;
    record.textPosition = textPosition;
    // FillHeader stores this maximum, so it covers the lines parsed by then.
    if (record.object.firstSize > mDescription->largestFirstSize) mDescription->largestFirstSize = record.object.firstSize;
    std::memcpy(place, &record, sizeof record);
    return declination < limit;
}

// Ascending level puts the brightest objects of the row first.
void TCustomConverter::SortRow(TRowBuffer& buffer) {
    auto* records = reinterpret_cast<TWorkingRecord*>(buffer.records.data());
    ShellSort(records, buffer.count, [](const TWorkingRecord& r) { return r.object.level; });
}

// Writes the row's objects that fall in the cell and returns their lowest level, or 32767 when
// there are none.
int16_t TCustomConverter::WriteCellObjects(TConverterCell cell, const double (&bounds)[4]) {
    TRowBuffer& buffer = GetRowRecords(cell.row);
    const bool polar = cell.row == 0 || cell.row == mRows - 1;
    int16_t level = 32767;
    int32_t written = 0;
    std::vector<unsigned char> bytes;
    for (uint32_t i = 0; i < buffer.count; ++i) {
        TWorkingRecord record;
        std::memcpy(&record, buffer.Record(i), sizeof record);
        // The range is half open, so an object on a shared edge goes to one cell only. The first
        // and last rows ignore right ascension.
        if (!polar && !(bounds[1] <= record.rightAscension && record.rightAscension < bounds[3])) continue;
        if (record.object.level > mLastLevel) continue;
        ++written;
        level = std::min(level, record.object.level);
        unsigned char encoded[kCustomObjectSize];
        EncodeCustomObject(record.object, encoded);
        bytes.insert(bytes.end(), encoded, encoded + kCustomObjectSize);
        // Gives the text entry its object's byte offset within the cell: the third object written
        // sits at twice kCustomObjectSize.
        if (record.textPosition != kNoObjectText)
            PatchTextEntry(record.textPosition, (written - 1) * kCustomObjectSize, cell.column, cell.row);
    }
    WriteOutput(bytes.data(), int32_t(bytes.size()));
    return level;
}

void TCustomConverter::FillHeader() {
    auto* header = static_cast<CustomHeader*>(Header());
    header->textBlockSize = HasTextBlock() ? int32_t(mTextBlock.size()) : 0;
    header->textBlockOffset = OutputPosition();
    TMetaChunkedConverter::FillHeader();
    const TCustomDescription& d = *mDescription;
    header->SetName(d.name.c_str());
    header->fileKind = kCustomCatalogueKind;
    header->description.fill(0);
    const size_t length = std::min<size_t>(d.description.size(), 255);
    // A length byte followed by the text; the remaining bytes stay zero from the fill above.
    header->description[0] = uint8_t(length);
    std::memcpy(header->description.data() + 1, d.description.data(), length);
    header->layerOrder = d.layerOrder;
    header->optionGroup = uint32_t(d.optionGroup);
    header->kindId = int32_t(TLHList::MakeTimeStampWord());
    header->magnitudeLimit = int16_t(std::trunc(d.magnitudeLimit * 100.0));
    // Arc minutes to radians: 60 gives one degree, about 0.01745. The largest first size is in
    // radians already.
    header->sizeValue = d.sizeValue * kAnglePi / 10800.0;
    header->largestFirstSize = d.largestFirstSize;
    for (int32_t i = 0; i < kCustomKinds; ++i) CopyText(d.kindNames[size_t(i)], header->kindNames[size_t(i)]);
    for (int32_t i = 0; i < kCustomColumns; ++i) CopyText(d.columnNames[size_t(i)], header->columnNames[size_t(i)]);
    for (int32_t i = 0; i < kCustomGroups; ++i) {
        CopyText(d.groupLabels[size_t(i)], header->groupLabels[size_t(i)]);
        CopyText(d.groupNotes[size_t(i)], header->groupNotes[size_t(i)]);
        header->groupColours[size_t(i)] = d.groupColours[size_t(i)];
    }
}
