/*
 * Finds two data files by name and reads 16-byte big-endian rows from them, indexed directly by
 * region or Hipparcos number. The region table is held whole in memory, while the Hipparcos index
 * stays an open stream that is read one row per lookup. Both live in function-local statics that
 * are filled on the first lookup and remember a failed attempt until the reset. The identifier
 * parser uses neither table and only splits text.
 */
#include "stars/catalogues/ht_lookup_tables.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/io/byte_order.h"
#include "foundation/io/find_data_file.h"
#include "foundation/geometry/unit_factors.h"
#include "stars/star_string_lists.h"

namespace {

constexpr int16_t kRegionTableItem = 7;
constexpr int16_t kHipparcosIndexItem = 9;
constexpr int32_t kRegions = 9537;
constexpr int32_t kHipparcosEnd = 120500;

// An empty path stands for a table that cannot be located; both lookups then answer false.
std::string TablePath(int16_t item) {
    LStr255 name;
    name.AssignStringListItem(kStarCatalogueWordsListID, item);
    std::string folder;
    if (name.Length() == 0 || !IsBareFileName(name) || !ResolveFolderKind(kDataFolderKind, LStr255(), false, folder))
        return {};
    // The folder is joined as it stands, so it has to end in its own path separator.
    return folder + std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
}

struct TRegionTable {
    // Set before the first attempt, so a missing file is looked for once and not again at later
    // lookups.
    bool tried = false;
    std::vector<unsigned char> bytes;   // read whole
};
struct THipparcosIndex {
    bool tried = false;
    std::unique_ptr<std::ifstream> file;
};

TRegionTable& Regions() {
    static TRegionTable table;
    return table;
}
THipparcosIndex& Index() {
    static THipparcosIndex index;
    return index;
}

float FloatAt(const unsigned char* p) { return BigEndianToFloat(p); }

}  // namespace

void ResetHTLookupTables() {
    Regions() = TRegionTable{};
    Index().tried = false;
    Index().file.reset();
}

bool HTRegionBounds(int32_t region, double& north, double& south, double& west, double& east) {
    north = south = west = east = 0.0;
    TRegionTable& table = Regions();
    if (!table.tried) {
        table.tried = true;
        const std::string path = TablePath(kRegionTableItem);
        if (!path.empty()) {
            std::ifstream in(path, std::ios::binary);
            if (in) table.bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
    }
    // Row 0 is not used: region n starts at byte 16n, and region 9537 needs 9538 rows, 152608
    // bytes. A table that was not found has no bytes and fails here too.
    if (region < 1 || region > kRegions || size_t(region + 1) * 16 > table.bytes.size()) return false;
    const unsigned char* r = table.bytes.data() + size_t(region) * 16;
    // The row stores south, east, north, west, which is not the order of the parameters.
    south = FloatAt(r);
    east = FloatAt(r + 4);
    north = FloatAt(r + 8);
    west = FloatAt(r + 12);
    return true;
}

bool HTHipparcosIndexLookup(int32_t hip, TCartesian& direction, double& magnitude) {
    direction = TCartesian(0.0, 0.0, 0.0);
    magnitude = 0.0;
    THipparcosIndex& index = Index();
    if (!index.tried) {
        index.tried = true;
        const std::string path = TablePath(kHipparcosIndexItem);
        if (!path.empty()) {
            auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
            if (*file) index.file = std::move(file);
        }
    }
    if (index.file == nullptr || hip < 1 || hip >= kHipparcosEnd) return false;
    unsigned char r[16];
    // A failed read leaves the stream's error bits set; without this, one short read would make
    // later lookups fail as well.
    index.file->clear();
    index.file->seekg(std::streamoff(hip) * 16);
    if (!index.file->read(reinterpret_cast<char*>(r), sizeof r)) return false;
    const float stored = FloatAt(r + 12);
    if (stored == -999.0f) return false;
    const double ra = FloatAt(r + 4) * kRadiansPerDegree;
    const double dec = FloatAt(r + 8) * kRadiansPerDegree;
    direction = TCartesian(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
    magnitude = stored;
    return true;
}

bool HTStarParseIdentifier(const LString& text, int32_t& region, int32_t& number, int32_t& component) {
    region = number = 0;
    component = 1;
    LStr255 separatorText;
    separatorText.AssignStringListItem(10060, 2);
    const std::string s(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    const std::string separator(reinterpret_cast<const char*>(separatorText.TextPtr()), separatorText.Length());
    if (separator.empty()) return false;
    // A part without leading digits gives 0, which the final test rejects for the region and the
    // number.
    auto value = [](const std::string& part) {
        long v = std::strtol(part.c_str(), nullptr, 10);
        return int32_t(v > 2147483647L ? 0 : v < -2147483647L ? 0 : v);
    };
    const size_t first = s.find(separator);
    if (first == std::string::npos || first == 0) return false;
    region = value(s.substr(0, first));
    // With "-" as the separator, 12-345-2 gives region 12, number 345 and component 2; text after
    // a third separator is ignored.
    const size_t start = first + separator.size();
    const size_t second = s.find(separator, start);
    number = value(s.substr(start, second == std::string::npos ? std::string::npos : second - start));
    if (second != std::string::npos) {
        const size_t c = second + separator.size();
        const size_t third = s.find(separator, c);
        component = value(s.substr(c, third == std::string::npos ? std::string::npos : third - c));
    }
    return region != 0 && number != 0;
}
