/*
 * Writes source texts for custom catalogues and reads a built catalogue back into plain objects
 * that tests can compare. The reader loads the whole file, decodes the header, and follows each
 * chunk's directory entry to its cell records, their runs of objects and any text. Every offset is
 * resolved against that one byte buffer, which is kept in the result. No state is shared between
 * calls.
 */
#include "tests/stars/custom_catalogue_support.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

#include "foundation/io/byte_order.h"
#include "foundation/io/memory_streams.h"

namespace custom_test {

// An unreadable file gives an empty vector, which ReadBuiltCatalogue then turns away by its size
// check.
std::vector<unsigned char> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The folder must end in a separator, as the name is simply appended. The temporary stream closes
// at the end of its statement, so the text is written out before the path is returned.
std::string WriteSource(const std::string& folder, const char* name, const std::string& text) {
    const std::string path = folder + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

void ObjectPlace(const TCustomObject& object, double& ra, double& dec) {
    // Full-scale 32-bit integers become components between about -1 and 1.
    const double x = object.x / 2147483647.0, y = object.y / 2147483647.0, z = object.z / 2147483647.0;
    ra = std::atan2(y, x) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180, so a negative y needs a full turn added: -90 becomes 270.
    if (ra < 0.0) ra += 360.0;
    dec = std::atan2(z, std::hypot(x, y)) * 180.0 / std::numbers::pi;
}

BuiltCatalogue ReadBuiltCatalogue(const std::string& path) {
    BuiltCatalogue built;
    built.bytes = ReadFileBytes(path);
    // A file shorter than the header comes back with a null header and no objects, so check header
    // before using it.
    if (built.bytes.size() < size_t(kCustomHeaderSize)) return built;
    LDataStream stream(built.bytes.data(), int32_t(built.bytes.size()));
    built.header = std::make_unique<CustomHeader>(stream);
    const CustomHeader& h = *built.header;
    const TChunkLayout layout(h);
    const unsigned char* file = built.bytes.data();
    for (int32_t chunk = 0; chunk < layout.ChunkCount(); ++chunk) {
        const TChunkEntry entry = DecodeDirectoryEntry(file + h.directoryOffset + size_t(chunk) * kDirectoryEntrySize);
        int32_t firstRow, endRow, firstColumn, endColumn;
        layout.ChunkCells(chunk, firstRow, endRow, firstColumn, endColumn);
        for (int32_t row = firstRow; row < endRow; ++row)
            for (int32_t column = firstColumn; column < endColumn; ++column) {
                // A band reaching into a cap leaves its rows to the cap's chunk.
                if (layout.ChunkIndexFor(column, row) != chunk || layout.GridColumn(column, row) != column) continue;
                // Each cell record takes 8 bytes from the chunk's start, and the run's own offset
                // counts from that same start.
                const TCellRun run =
                    DecodeCellRecord2000(file + entry.offset + size_t(layout.LocalCellIndex(column, row)) * 8);
                // Only whole objects are decoded; an empty run adds none.
                for (uint32_t at = 0; at + kCustomObjectSize <= run.size; at += kCustomObjectSize) {
                    FoundObject found;
                    found.object = DecodeCustomObject(file + entry.offset + run.offset + at);
                    found.row = row;
                    found.column = column;
                    found.cellLevel = run.level;
                    found.indexInCell = at / kCustomObjectSize;
                    if (found.object.textPosition != kNoObjectText) {
                        // A text entry is big-endian: a 4-byte offset, 2-byte column, 2-byte row
                        // and 2-byte length, then the characters from byte 10. Its position counts
                        // from the text block, not from the chunk.
                        const unsigned char* text = file + h.textBlockOffset + found.object.textPosition;
                        found.text.assign(reinterpret_cast<const char*>(text + 10), LoadBigEndian16(text + 8));
                        found.entryOffset = int32_t(LoadBigEndian32(text));
                        found.entryColumn = int16_t(LoadBigEndian16(text + 4));
                        found.entryRow = int16_t(LoadBigEndian16(text + 6));
                    }
                    built.objects.push_back(found);
                }
            }
    }
    return built;
}

}  // namespace custom_test
