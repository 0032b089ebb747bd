/*
 * Turns a short list of stars in degrees into the 12-byte records of a chunk file, and a header
 * with a name into the description file of a data set. The record builder makes bytes in memory,
 * which a test then hands to the byte writer. File names and folders are the test's to choose, and
 * the folders must already exist.
 */
#include "stars/usno_test_support.h"

#include <fstream>
#include <numbers>

#include "foundation/io/file_stream.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "stars/catalogues/usno_star_record.h"
#include "stars/chunks/file_chunked_di.h"

namespace usno_test {

// The levels are 2.85, 3.60, 3.70, 3.85 and 4.15. The order matters, as the draw takes the first
// record's level for up to a hundred records.
const std::vector<TFixtureStar>& Pleiades() {
    static const std::vector<TFixtureStar> stars = {
        {"Alcyone", 56.871150, 24.105136, 28029},  {"Atlas", 57.290597, 24.053415, 35037},
        {"Electra", 56.218904, 24.113336, 36038},  {"Maia", 56.456695, 24.367751, 38039},
        {"Merope", 56.581552, 23.948348, 41042}};
    return stars;
}

// Records keep the order of the list; nothing sorts them by brightness here.
std::vector<unsigned char> ChunkBytes(const std::vector<TFixtureStar>& stars) {
    std::vector<unsigned char> bytes(stars.size() * kUSNOFileRecordSize);
    const double r = std::numbers::pi / 180.0;
    for (size_t i = 0; i < stars.size(); ++i)
        USNOFileRecordFromPosition(stars[i].ra * r, stars[i].dec * r, stars[i].magnitudeWord,
                                   bytes.data() + i * kUSNOFileRecordSize);
    return bytes;
}

ChunkedHeader DataSetHeader(int16_t rows, int16_t columns) {
    ChunkedHeader header;
    header.fileKind = 12;
    header.layout = kLayoutMetaChunked;
    header.firstLevel = 0;
    header.lastLevel = 2200;
    header.rows = rows;
    header.columns = columns;
    return header;
}

// A failed ASSERT ends this function but not the calling test, which runs on.
void WriteDescription(const std::string& folder, const std::string& file, const std::string& name,
                      const ChunkedHeader& header, bool isCache) {
    TValueList values(nullptr);
    header.WriteText(values);
    LStr255 text;
    text.AssignRaw(name.data(), name.size());
    values.SetString(kDataSetKeysListID, 1, text, false);
    values.SetBoolean(kDataSetKeysListID, 4, isCache, false);
    const std::string path = folder + file;
    std::ofstream(path, std::ios::binary);   // a file spec is made only for an existing file
    FSSpec spec;
    ASSERT_EQ(PathToFileSpec(path.c_str(), spec), noErr);
    ASSERT_EQ(TValueListText::WriteToFile(values, &spec), noErr);
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace usno_test
