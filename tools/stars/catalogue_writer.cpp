#include "tools/stars/catalogue_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <string>

#include "foundation/io/byte_order.h"
#include "foundation/io/memory_streams.h"
#include "stars/catalogues/guide_star_regions.h"
#include "stars/catalogues/ht_star_record.h"
#include "stars/chunks/chunked_format.h"

namespace starsource {
namespace {

struct Placed {
    const SourceStar* star;
    int32_t column, row;
    std::array<unsigned char, 28> record{};
};

void CellOf(const SourceStar& s, const CatalogueGrid& g, int32_t& column, int32_t& row) {
    double longitude = std::atan2(s.y, s.x);
    if (longitude < 0) longitude += 2 * std::numbers::pi;
    const double latitude = std::atan2(s.z, std::sqrt(std::fabs(1 - s.z * s.z)));
    column = int32_t(std::floor(g.columns * longitude / (2 * std::numbers::pi)));
    if (column >= g.columns) column = g.columns - 1;
    row = std::clamp(int32_t(g.rows * (0.5 - latitude / std::numbers::pi)), 0, g.rows - 1);
    if (row == 0 || row == g.rows - 1) column = 0;
}

int16_t Clamp16(double v) { return int16_t(std::clamp<long>(std::lround(v), -32767, 32767)); }

void EncodeRecord(const SourceStar& s, unsigned char* r) {
    StarRecordSetFixedDirection(r, int32_t(std::lround(s.x * 2147483647.0)), int32_t(std::lround(s.y * 2147483647.0)),
                                int32_t(std::lround(s.z * 2147483647.0)));
    uint32_t info = MagnitudeFieldOf(s.level);
    info |= uint32_t(s.variability & 3) << 11;
    if (s.multiple) info |= 1u << 13;
    StoreBigEndian32(info, r + 12);
    uint32_t code = uint32_t(std::clamp<long>(std::lround(s.parallax / 0.05), 0, 0x3FFF));
    uint16_t word = uint16_t(code);
    if (s.parallaxUsable && code > 0) word |= 0x4000;
    StoreBigEndian16(word, r + 16);
    StoreBigEndian16(uint16_t(s.bv == -32768 ? 0x8000 : Clamp16(s.bv)), r + 18);
    StoreBigEndian16(uint16_t(Clamp16(s.pmDec / 0.4)), r + 20);
    StoreBigEndian16(uint16_t(Clamp16(s.pmRA / 0.4)), r + 22);
    StoreBigEndian32(uint32_t(s.hip) << 14, r + 24);   // no Tycho identifier in the sources: region 0
}

bool HasNames(const SourceStar& s) { return !s.name.empty() || !s.bayer.empty() || !s.flamsteed.empty(); }

std::string NameText(const SourceStar& s) {
    std::string text = s.name + '\t' + s.bayer + '\t' + s.flamsteed + '\t';
    if (s.constellation > 0) text += char(99 + s.constellation);
    unsigned char tail[8];
    StoreBigEndian32(uint32_t(s.hip) << 14, tail);
    StoreBigEndian32(1, tail + 4);   // component 1
    text.append(reinterpret_cast<const char*>(tail), 8);
    return text.substr(0, 255);
}

void Append(std::vector<unsigned char>& out, const void* bytes, size_t n) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    out.insert(out.end(), p, p + n);
}

}  // namespace

std::vector<unsigned char> BuildCatalogueFile(const std::vector<SourceStar>& stars, const CatalogueGrid& grid,
                                              HipparcosRecords* records) {
    THTHeader header;
    header.fileKind = kHTCatalogueKind;
    header.layout = kLayoutMetaChunked;
    header.rows = grid.rows;
    header.columns = grid.columns;
    header.bandHeight = grid.bandHeight;
    header.sectorWidth = grid.sectorWidth;
    header.capHeight = grid.capHeight;
    header.bandCount = grid.bandCount;
    header.sectorsPerBand = grid.sectorsPerBand;
    header.SetName("Hipparcos-Tycho");
    const TChunkLayout layout(header);

    // Stars by chunk, and in each chunk by cell, brightest first.
    std::vector<Placed> placed;
    placed.reserve(stars.size());
    int32_t brightest = 32767, faintest = -32768;
    for (const SourceStar& s : stars) {
        Placed p{&s, 0, 0, {}};
        CellOf(s, grid, p.column, p.row);
        EncodeRecord(s, p.record.data());
        placed.push_back(p);
        brightest = std::min(brightest, s.level);
        faintest = std::max(faintest, s.level);
    }
    header.firstLevel = int16_t(brightest);
    header.lastLevel = int16_t(faintest);
    auto key = [&](const Placed& p) {
        int32_t x, y, z;
        StarRecordFixedDirection(p.record.data(), x, y, z);
        return std::make_tuple(layout.ChunkIndexFor(p.column, p.row), layout.LocalCellIndex(p.column, p.row),
                               StarRecordMagnitude(p.record.data()), p.star->level, p.star->hip, x, y, z);
    };
    std::stable_sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) { return key(a) < key(b); });

    const int32_t chunkCount = layout.ChunkCount();
    header.directoryOffset = kHTHeaderSize;
    header.directorySize = uint32_t(chunkCount * kDirectoryEntrySize);
    std::vector<unsigned char> body;   // everything after the header and the directory
    const uint32_t bodyStart = header.directoryOffset + header.directorySize;
    std::vector<TChunkEntry> entries(static_cast<size_t>(chunkCount));
    std::vector<unsigned char> names;
    size_t next = 0;
    for (int32_t chunk = 0; chunk < chunkCount; ++chunk) {
        const int32_t cells = layout.CellsInChunk(chunk);
        std::vector<unsigned char> block(size_t(cells) * kCellRecordSize, 0);
        const size_t first = next;
        while (next < placed.size() && layout.ChunkIndexFor(placed[next].column, placed[next].row) == chunk) ++next;
        size_t i = first;
        while (i < next) {
            const int32_t local = layout.LocalCellIndex(placed[i].column, placed[i].row);
            const uint32_t runOffset = uint32_t(block.size());
            const int16_t level = StarRecordMagnitude(placed[i].record.data());
            size_t end = i;
            while (end < next && layout.LocalCellIndex(placed[end].column, placed[end].row) == local) {
                Placed& p = placed[end];
                if (HasNames(*p.star)) {
                    const std::string text = NameText(*p.star);
                    unsigned char head[10];
                    StoreBigEndian32(uint32_t(block.size()) - runOffset, head);
                    StoreBigEndian16(uint16_t(p.column), head + 4);
                    StoreBigEndian16(uint16_t(p.row), head + 6);
                    StoreBigEndian16(uint16_t(text.size()), head + 8);
                    StoreBigEndian32(uint32_t(names.size()), p.record.data() + 24);
                    StoreBigEndian16(uint16_t(LoadBigEndian16(p.record.data() + 16) | 0x8000), p.record.data() + 16);
                    Append(names, head, sizeof head);
                    Append(names, text.data(), text.size());
                }
                Append(block, p.record.data(), p.record.size());
                ++end;
            }
            EncodeCellRecord2000(uint32_t(block.size()) - runOffset, level, runOffset,
                                 &block[size_t(local) * kCellRecordSize]);
            i = end;
        }
        entries[size_t(chunk)] = {bodyStart + uint32_t(body.size()), uint32_t(block.size())};
        Append(body, block.data(), block.size());
    }
    header.nameBlockOffset = int32_t(bodyStart + body.size());
    header.nameBlockSize = int32_t(names.size());
    Append(body, names.data(), names.size());

    if (records != nullptr)
        for (const Placed& p : placed)
            if (p.star->hip > 0) records->emplace(p.star->hip, p.record);

    // The fast and the near stars, copied whole (with their name flags), in catalogue order.
    std::vector<unsigned char> fast, near;
    double largest = 0, nearFaintest = -99;
    for (const Placed& p : placed) {
        const double motion = std::fabs(p.star->pmRA) + std::fabs(p.star->pmDec);
        largest = std::max(largest, motion);
        if (motion > kFastThresholdMas) Append(fast, p.record.data(), p.record.size());
        if (p.star->parallaxUsable && p.star->parallax >= kNearParallaxMas) {
            Append(near, p.record.data(), p.record.size());
            nearFaintest = std::max(nearFaintest, p.star->level / 100.0);
        }
    }
    header.fastBlockOffset = int32_t(bodyStart + body.size());
    header.fastBlockSize = int32_t(fast.size());
    Append(body, fast.data(), fast.size());
    header.parallaxBlockOffset = int32_t(bodyStart + body.size());
    header.parallaxBlockSize = int32_t(near.size());
    Append(body, near.data(), near.size());
    header.fastThreshold = kFastThresholdMas;
    header.largestProperMotion = largest;
    header.parallaxBlockMagnitude = nearFaintest;
    header.parallaxBlockParallax = kNearParallaxMas;

    LHandleStream stream;
    header.Write(stream);
    for (const TChunkEntry& e : entries) {
        unsigned char bytes[kDirectoryEntrySize];
        EncodeDirectoryEntry(e.offset, e.size, bytes);
        stream.WriteOrThrow(bytes, sizeof bytes);
    }
    std::vector<unsigned char> out(size_t(stream.Size()));
    stream.Seek(0, 1);
    stream.ReadOrThrow(out.data(), int32_t(out.size()));
    Append(out, body.data(), body.size());
    return out;
}

std::vector<unsigned char> HipparcosRecordsFile(const HipparcosRecords& records) {
    std::vector<unsigned char> out;
    out.reserve(records.size() * 32);
    for (const auto& [hip, record] : records) {
        unsigned char number[4];
        StoreBigEndian32(uint32_t(hip), number);
        Append(out, number, sizeof number);
        Append(out, record.data(), record.size());
    }
    return out;
}

std::vector<unsigned char> BuildRegionTable() {
    std::vector<unsigned char> out(size_t(GuideStarRegionTable::kSmallRegions + 1) * 16, 0);
    for (int32_t n = 1; n <= GuideStarRegionTable::kSmallRegions; ++n) {
        double north, south, west, east;
        GuideStarRegionTable::RegionBounds(n, north, south, west, east);
        unsigned char* r = &out[size_t(n) * 16];
        FloatToBigEndian(float(south), r);
        FloatToBigEndian(float(east), r + 4);
        FloatToBigEndian(float(north), r + 8);
        FloatToBigEndian(float(west), r + 12);
    }
    return out;
}

std::vector<unsigned char> BuildHipparcosIndex(const std::vector<SourceStar>& stars) {
    constexpr int32_t kEnd = 120500;
    std::vector<unsigned char> out(size_t(kEnd) * 16, 0);
    for (int32_t n = 0; n < kEnd; ++n) FloatToBigEndian(-999.0f, &out[size_t(n) * 16 + 12]);
    std::map<int32_t, const SourceStar*> first;   // the entry the fine magnitude went to
    for (const SourceStar& s : stars)
        if (s.hip > 0 && s.hip < kEnd) first.emplace(s.hip, &s);
    for (const auto& [hip, s] : first) {
        double ra = std::atan2(s->y, s->x) * 180.0 / std::numbers::pi;
        if (ra < 0) ra += 360.0;
        const double dec = std::asin(std::clamp(s->z, -1.0, 1.0)) * 180.0 / std::numbers::pi;
        unsigned char* r = &out[size_t(hip) * 16];
        FloatToBigEndian(float(ra), r + 4);
        FloatToBigEndian(float(dec), r + 8);
        FloatToBigEndian(float(s->level / 100.0), r + 12);
    }
    return out;
}

}  // namespace starsource
