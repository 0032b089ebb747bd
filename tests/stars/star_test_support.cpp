/*
 * Builds small star catalogues byte by byte and reads them back, so that tests know exactly what a
 * catalogue holds. Star descriptions become fixed-size records, which are sorted into the cells
 * and chunks of a coarse grid. The header needs offsets known only after that layout, so it is
 * written last and put in front. The bytes can go to a scratch file, which is then opened as an
 * ordinary catalogue. A stereographic projection, a switch for the data folder and readers for a
 * selection's rows and Hipparcos number complete the tools.
 */
#include "stars/star_test_support.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <tuple>

#include "foundation/io/byte_order.h"
#include "foundation/io/memory_streams.h"
#include "stars/catalogues/guide_star_di.h"
#include "stars/selections/ht_selection.h"
#include "stars/chunks/chunked_format.h"
#include "support/test_environment.h"

namespace star_test {

// Gives a unit vector: x points to right ascension 0 on the equator, y to 90 degrees, z to the
// north pole.
TCartesian Direction(double raDegrees, double decDegrees) {
    const double a = raDegrees * std::numbers::pi / 180, d = decDegrees * std::numbers::pi / 180;
    return TCartesian(std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d));
}

TTestProjection::TTestProjection(double raDegrees, double decDegrees, double fieldDegrees, int32_t width,
                                 int32_t height)
    : mForward(Direction(raDegrees, decDegrees)), mWidth(width), mHeight(height) {
    // East to the left as seen on the sky: right = north x forward... with north up.
    TCartesian north(0, 0, 1);
    // Close to a pole the forward vector is almost parallel to z, and their cross product would be
    // too short to normalise. A direction on the equator takes the place of north there.
    if (std::fabs(decDegrees) > 89.9) north = Direction(raDegrees + 180, 0);
    mRight.SetCross(mForward, north);
    mRight.Normalize();
    mUp.SetCross(mRight, mForward);
    // A point at angle t from the centre lands 2 tan(t/2) times the scale away. The edge, at half
    // the field, must fall at half the width, hence the quarter angle. 800 pixels over 30 degrees
    // give about 1519 pixels per radian at the centre.
    mScale = width / (4 * std::tan(fieldDegrees * std::numbers::pi / 180 / 4));
}

bool TTestProjection::ProjectFromFrame(int32_t, const TCartesian& v, FPoint& point) {
    const double x = TCartesian::Dot(v, mRight), y = TCartesian::Dot(v, mUp), z = TCartesian::Dot(v, mForward);
    // At the point opposite the centre z is -1 and the divisor would be 0, so it is held at 1e-9
    // or more.
    const double k = 2.0 / std::max(1.0 + z, 1e-9);
    point.h = float(mWidth / 2.0 + mScale * k * x);
    // Minus, because v grows downwards on the screen while mUp points up.
    point.v = float(mHeight / 2.0 - mScale * k * y);
    // True up to about 96 degrees from the centre. The point is filled in either way, so a caller
    // has to look at the result before using it.
    return z >= -0.1;
}

bool TTestProjection::UnprojectFPointToFrame(int32_t, float px, float py, TCartesian& direction) {
    const double x = (px - mWidth / 2.0) / mScale, y = -(py - mHeight / 2.0) / mScale;
    // r2 is the squared tangent of half the angle from the centre, which gives the vector without
    // trigonometry. For x = 2, y = 0 it is 1, so k is 0.5 and the result is mRight itself, 90
    // degrees from the centre.
    const double r2 = (x * x + y * y) / 4.0;
    const double k = 1.0 / (1.0 + r2);
    const double vx = x * k, vy = y * k, vz = (1.0 - r2) * k;
    direction.Set(vx * mRight.x + vy * mUp.x + vz * mForward.x, vx * mRight.y + vy * mUp.y + vz * mForward.y,
                  vx * mRight.z + vy * mUp.z + vz * mForward.z);
    return true;
}

FPoint TTestProjection::GetScreenCentre() const {
    FPoint p;
    p.h = float(mWidth / 2.0);
    p.v = float(mHeight / 2.0);
    return p;
}

// The height is the third argument and the width the fourth: the order is top, left, bottom,
// right.
FRect TTestProjection::GetViewRect() const { return FRect(0, 0, float(mHeight), float(mWidth)); }

namespace {

// The 18 x 36 test grid (10-degree cells, caps of 2 rows, bands of 2 rows, sectors of 6 columns).
void SetTestGrid(MetaChunkedHeader& header, uint8_t kind) {
    header.fileKind = kind;
    // The numbers must fit together: two caps of 2 rows and 7 bands of 2 make 18 rows, and 6
    // sectors of 6 columns make 36.
    header.rows = 18;
    header.columns = 36;
    header.capHeight = 2;
    header.bandHeight = 2;
    header.bandCount = 7;
    header.sectorWidth = 6;
    header.sectorsPerBand = 6;
    header.firstLevel = -200;
    header.lastLevel = 1500;
    header.SetName("Test stars");
}

void SetRecordDirection(unsigned char* r, double ra, double dec) {
    const TCartesian v = Direction(ra, dec);
    // Scaling by 2^31 - 1 maps -1..1 onto the 32-bit range without overflow at either end.
    StarRecordSetFixedDirection(r, int32_t(std::lround(v.x * 2147483647.0)), int32_t(std::lround(v.y * 2147483647.0)),
                                int32_t(std::lround(v.z * 2147483647.0)));
}

struct TPlacedRecord {
    int32_t chunk, local, level;
    std::vector<unsigned char> record;
};

TPlacedRecord Place(const TChunkLayout& layout, double ra, double dec, int32_t level, const unsigned char* record,
                    size_t size) {
    // fmod keeps the sign, so -5 stays -5 and needs the 360 added to become 355. A tiny negative
    // angle can round up to exactly 360 in that step, which is why the column is limited to 35.
    ra = std::fmod(ra, 360.0);
    if (ra < 0) ra += 360.0;
    int32_t column = std::min(int32_t(ra / 10.0), 35);
    // Rows count from the north pole: declination 10 is row 8. At -90 the division gives 18, which
    // the clamp brings back to the last row.
    const int32_t row = std::clamp(int32_t((90.0 - dec) / 10.0), 0, 17);
    // The first and last rows are a single cell each, so every star there goes to column 0
    // whatever its right ascension.
    if (row == 0 || row == 17) column = 0;
    return {layout.ChunkIndexFor(column, row), layout.LocalCellIndex(column, row), level,
            std::vector<unsigned char>(record, record + size)};
}

// The chunk directory and the chunks of the records, brightest first in their cells, after a
// header of headerSize bytes; the header's directory fields are set.
void LayOutChunks(MetaChunkedHeader& header, uint32_t headerSize, std::vector<TPlacedRecord> placed,
                  std::vector<unsigned char>& directory, std::vector<unsigned char>& body,
                  TTestCatalogueLayout* where) {
    const TChunkLayout layout(header);
    // Ordering by level within a cell puts the brightest first, since lower levels are brighter.
    // The sort is stable, so stars of equal level keep the order of the input.
    std::stable_sort(placed.begin(), placed.end(), [](const TPlacedRecord& a, const TPlacedRecord& b) {
        return std::tie(a.chunk, a.local, a.level) < std::tie(b.chunk, b.local, b.level);
    });
    const int32_t count = layout.ChunkCount();
    header.directoryOffset = headerSize;
    header.directorySize = uint32_t(count * kDirectoryEntrySize);
    // File offset of the first chunk, to which the size of the body so far is added below.
    const uint32_t at = header.directoryOffset + header.directorySize;
    if (where != nullptr) where->directoryOffset = header.directoryOffset;
    for (int32_t chunk = 0; chunk < count; ++chunk) {
        // A chunk begins with one zeroed cell record for each cell, and the stars follow. Cells
        // without stars keep their zeros.
        std::vector<unsigned char> block(size_t(layout.CellsInChunk(chunk)) * kCellRecordSize, 0);
        for (int32_t local = 0; local < layout.CellsInChunk(chunk); ++local) {
            const uint32_t start = uint32_t(block.size());
            int32_t brightest = 32767;
            for (const TPlacedRecord& p : placed)
                if (p.chunk == chunk && p.local == local) {
                    block.insert(block.end(), p.record.begin(), p.record.end());
                    brightest = std::min(brightest, p.level);
                }
            // The pointer into the block is formed only after the inserts, as these may move its
            // storage. Start counts from the beginning of the chunk, not of the file.
            if (block.size() > start)
                EncodeCellRecord2000(uint32_t(block.size()) - start, int16_t(brightest), start,
                                     &block[size_t(local) * kCellRecordSize]);
        }
        unsigned char entry[kDirectoryEntrySize];
        EncodeDirectoryEntry(at + uint32_t(body.size()), uint32_t(block.size()), entry);
        if (where != nullptr) where->chunkOffsets.push_back(at + uint32_t(body.size()));
        directory.insert(directory.end(), entry, entry + kDirectoryEntrySize);
        body.insert(body.end(), block.begin(), block.end());
    }
}

std::vector<unsigned char> Assemble(const MetaChunkedHeader& header, const std::vector<unsigned char>& directory,
                                    const std::vector<unsigned char>& body) {
    LHandleStream stream;
    // The offsets in the header assume that it takes up exactly the headerSize given to
    // LayOutChunks. If its written size changes, that argument must change too.
    header.Write(stream);
    std::vector<unsigned char> out(size_t(stream.Size()));
    stream.Seek(0, 1);
    stream.ReadOrThrow(out.data(), int32_t(out.size()));
    out.insert(out.end(), directory.begin(), directory.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace

std::vector<unsigned char> MakeTestCatalogue(const std::vector<TTestStar>& stars, TTestCatalogueLayout* where) {
    THTHeader header;
    SetTestGrid(header, kHTCatalogueKind);
    const TChunkLayout layout(header);
    std::vector<TPlacedRecord> placed;
    std::vector<unsigned char> fast, nearby;
    for (const TTestStar& s : stars) {
        std::array<unsigned char, 28> r{};
        SetRecordDirection(r.data(), s.ra, s.dec);
        // The magnitude field and the Tycho number share this word, the number beginning at bit
        // 14.
        StoreBigEndian32(MagnitudeFieldOf(s.level) | (uint32_t(s.tychoNumber) << 14), r.data() + 12);
        // Code 0 leaves the field empty, for a star without parallax. Any other code gets the
        // 0x4000 flag: 65 is stored as 0x4041.
        if (s.parallaxCode != 0) StoreBigEndian16(uint16_t(0x4000 | (s.parallaxCode & 0x3FFF)), r.data() + 16);
        StoreBigEndian16(uint16_t(s.bv), r.data() + 18);
        StoreBigEndian16(uint16_t(int16_t(s.pmDec)), r.data() + 20);
        StoreBigEndian16(uint16_t(int16_t(s.pmRA)), r.data() + 22);
        // The region has the low 14 bits and the Hipparcos number the 18 above, so the region must
        // be below 16384 and the number below 262144.
        StoreBigEndian32(uint32_t(s.hip) << 14 | uint32_t(s.tychoRegion), r.data() + 24);
        placed.push_back(Place(layout, s.ra, s.dec, s.level, r.data(), r.size()));
        // Fast and nearby stars are copied into extra blocks and also stay in their cells. The sum
        // of both motions counts: 600 and -500 make 1100 and qualify.
        if (std::abs(s.pmRA) + std::abs(s.pmDec) > 1000) fast.insert(fast.end(), r.begin(), r.end());
        if (s.nearby) nearby.insert(nearby.end(), r.begin(), r.end());
    }
    std::vector<unsigned char> directory, body;
    LayOutChunks(header, kHTHeaderSize, std::move(placed), directory, body, where);
    const uint32_t at = header.directoryOffset + header.directorySize;
    // The offset has to be taken before the block is appended, while the body's size still marks
    // its start. The parallax block below follows the same order.
    header.fastBlockOffset = int32_t(at + body.size());
    header.fastBlockSize = int32_t(fast.size());
    header.fastThreshold = 400.0;   // 1000 record units
    if (where != nullptr) where->fastOffset = uint32_t(header.fastBlockOffset);
    body.insert(body.end(), fast.begin(), fast.end());
    header.parallaxBlockOffset = int32_t(at + body.size());
    header.parallaxBlockSize = int32_t(nearby.size());
    body.insert(body.end(), nearby.begin(), nearby.end());
    return Assemble(header, directory, body);
}

std::vector<unsigned char> MakeGuideStarCatalogue(const std::vector<TTestGuideStar>& stars) {
    HubbleHeader header;
    SetTestGrid(header, kGuideStarCatalogueKind);
    const TChunkLayout layout(header);
    std::vector<TPlacedRecord> placed;
    for (const TTestGuideStar& s : stars) {
        unsigned char r[16] = {};
        SetRecordDirection(r, s.ra, s.dec);
        // The class code starts at bit 10, the number at bit 14, and bit 31 marks a matched star.
        // To keep them apart, the class must be below 16 and the number below 131072.
        StoreBigEndian32(MagnitudeFieldOf(s.level) | uint32_t(s.classCode) << 10 | uint32_t(s.number) << 14 |
                             (s.matched ? 0x80000000u : 0u),
                         r + 12);
        placed.push_back(Place(layout, s.ra, s.dec, s.level, r, sizeof r));
    }
    std::vector<unsigned char> directory, body;
    LayOutChunks(header, kMetaChunkedHeaderSize + 2, std::move(placed), directory, body, nullptr);
    return Assemble(header, directory, body);
}

std::string WriteTestFile(const std::vector<unsigned char>& bytes, const char* tag) {
    const std::string path = caelix_test::MakeScratchFolder(tag) + "Stars.dat";
    // The stream is closed when the function returns, so the bytes are written out before a caller
    // opens the path.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

}  // namespace star_test

#include "foundation/io/file_stream.h"
#include "stars/chunks/bitmap_chunker.h"

namespace star_test {

std::unique_ptr<THTStarsDI> OpenCatalogue(const std::string& path, bool mapped) {
    FSSpec spec;
    // A path that cannot be turned into a file spec gives null. Otherwise the file is opened for
    // reading before the catalogue takes it over, and the path goes along only if mapping is
    // wanted.
    if (PathToFileSpec(path.c_str(), spec) != noErr) return nullptr;
    auto file = std::make_unique<LFileStream>(spec);
    file->OpenData(kReadPermission);
    return THTStarsDI::Open(std::move(file), mapped ? path : std::string());
}

namespace {
class TCollect : public TChunkAction {
public:
    void RunCell(const unsigned char* first, uint32_t size, TChunkedLayer*) override {
        // Steps through whole records only; a remainder shorter than one record is ignored.
        for (uint32_t at = 0; at + kHTStarRecordSize <= size; at += kHTStarRecordSize) {
            HTStarRecord r;
            std::copy(first + at, first + at + kHTStarRecordSize, r.bytes.begin());
            records.push_back(r);
        }
    }
    std::vector<HTStarRecord> records;
};
}  // namespace

std::vector<HTStarRecord> ReadAllRecords(THTStarsDI& di) {
    TGridTables tables;
    di.GetTables(tables);
    TChunker chunker(4, di.GetColumns(), di.GetRows(), &tables, &di);
    // Marks the whole sky as wanted, so that the run below reaches every star. The records come
    // back in the order in which the cells are visited, not in that of the list the catalogue was
    // made from.
    chunker.WantAll();
    TCollect collect;
    di.RunChunkAction(nullptr, &chunker, &collect);
    return collect.records;
}

}  // namespace star_test

#include "foundation/io/find_data_file.h"
#include "stars/catalogues/ht_lookup_tables.h"
#include "support/test_environment.h"

namespace star_test {
TStarTablesInProgramFolder::TStarTablesInProgramFolder() {
    // The folder is set before the tables are reset, so whatever is loaded after the reset looks
    // in the program folder. The destructor goes through the same two steps to undo this.
    SetFolderKindLocation(kDataFolderKind, caelix_test::ProgramFolder());
    ResetHTLookupTables();
}
TStarTablesInProgramFolder::~TStarTablesInProgramFolder() {
    SetFolderKindLocation(kDataFolderKind, std::string());
    ResetHTLookupTables();
}
}  // namespace star_test

#include "foundation/values/info_atoms.h"
#include "scene/selection/selection.h"

namespace star_test {
std::map<int32_t, std::string> InfoRows(TSelection& object, TSituation* situation) {
    std::vector<std::unique_ptr<TInfoAtom>> atoms;
    object.BuildInfoAtoms(situation, atoms);
    std::map<int32_t, std::string> rows;
    for (const auto& atom : atoms) {
        LStr255 value;
        atom->GetValueText(value, nullptr);
        // The length is passed explicitly, so a zero byte inside the text does not cut it short.
        // If two atoms share an id, the later one replaces the earlier.
        rows[atom->GetId()] = std::string(reinterpret_cast<const char*>(value.TextPtr()), value.Length());
    }
    return rows;
}
}  // namespace star_test

namespace star_test {
int32_t HipOf(const TSelection* object) {
    // The cast gives null both for a null object and for a selection of another class, so -1
    // covers the two cases.
    auto* star = dynamic_cast<const THTSelection*>(object);
    if (star == nullptr) return -1;
    int32_t hip, region, number, component;
    HTStarGetCatalogueNumber(star->GetRecord().data(), star->GetNameText(), hip, region, number, component);
    return hip;
}
}  // namespace star_test
