/*
 * Extracts object names from three kinds of catalogue and formats them as list text. Star names
 * are collected cell by cell, sorted, and then checked by searching the same catalogue again;
 * image names come from a list object built over the file's bytes; asteroid names are cut from
 * fixed columns. Each reader returns plain strings, which ObjectListText turns into lines. The
 * functions share no state and can run in any order.
 */
#include "tools/objectlists/object_lists.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_object.h"
#include "stars/catalogues/ht_star_names.h"
#include "stars/catalogues/ht_stars_di.h"
#include "stars/catalogues/packed_star_record.h"
#include "scene/find/search_query.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "stars/chunks/bitmap_chunker.h"
#include "tools/common/opposition_magnitude.h"
#include "tools/common/tool_support.h"

namespace object_lists {

namespace {


struct BrightStar {
    int32_t level;
    std::string name;
};

// Collects the named records below the level from every cell.
class TCollectNamed : public TChunkAction {
public:
    TCollectNamed(THTStarsDI& di, int32_t levelBelow) : mDI(di), mLevelBelow(levelBelow) {}
    void RunCell(const unsigned char* first, uint32_t size, TChunkedLayer*) override {
        // The bound admits whole records only, so leftover bytes at the end of a cell are not
        // read.
        for (uint32_t at = 0; at + kHTStarRecordSize <= size; at += kHTStarRecordSize) {
            const unsigned char* record = first + at;
            const int32_t level = StarRecordMagnitude(record);
            // Levels are hundredths of a magnitude and smaller is brighter. Testing this first
            // spares the name lookup for stars that are too faint.
            if (level >= mLevelBelow) continue;
            LStr255 entry, name;
            HTStarGetName(record, mDI, entry);
            HTStarNameField(entry, 0, name);
            if (name.Length() > 0) stars.push_back({level, ToStdString(name)});
        }
    }
    std::vector<BrightStar> stars;

private:
    THTStarsDI& mDI;
    int32_t mLevelBelow;
};

}  // namespace

std::vector<std::string> NamedBrightStars(THTStarsDI& catalogue, int32_t levelBelow) {
    TGridTables tables;
    catalogue.GetTables(tables);
    TChunker chunker(4, catalogue.GetColumns(), catalogue.GetRows(), &tables, &catalogue);
    chunker.WantAll();
    TCollectNamed collect(catalogue, levelBelow);
    catalogue.RunChunkAction(nullptr, &chunker, &collect);
    // Brightest first, then by name, so equal levels give a repeatable order. The duplicate check
    // below relies on this order to keep the brightest bearer of a name.
    std::stable_sort(collect.stars.begin(), collect.stars.end(), [](const BrightStar& a, const BrightStar& b) {
        return a.level != b.level ? a.level < b.level : a.name < b.name;
    });
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const BrightStar& star : collect.stars) {
        if (!seen.insert(star.name).second) continue;
        // The layer finds a name's first star: a name that leads to a fainter star of the
        // same name would put that one among the candidates.
        TSearchQuery query(LStr255(star.name.c_str()), kMatchEqual, kAllCategories, 1);
        TSelectionList found;
        catalogue.FindStarsByName(query, found, nullptr);
        // The count is checked before item 0 is touched. The magnitude is scaled to match the
        // level: with a limit of 300, a found star of 2.5 gives 250 and passes, while one of 3.4
        // gives 340 and drops the name.
        if (found.GetCount() == 1 && found.GetItem(0)->GetVisualMagnitude(nullptr) * 100.0 < levelBelow)
            names.push_back(star.name);
    }
    return names;
}

std::vector<std::string> ImageListNames(const std::string& path, std::string& listName) {
    std::string bytes;
    if (!tool_support::ReadWholeFile(path, bytes)) throw std::runtime_error(path + ": cannot read");
    // The first byte tells the kind of file; it is checked here and skipped by the seek below, so
    // the list reads from the byte after it.
    if (bytes.size() < 2 || bytes[0] != char(kImageDataFileKind)) throw std::runtime_error("not an image data file");
    std::vector<std::string> names;
    try {
        LHandleStream stream;
        stream.WriteOrThrow(bytes.data(), int32_t(bytes.size()));
        stream.Seek(1, kStreamFromStart);
        TImageLH list(stream, path);
        LStr255 text;
        list.GetName(text);
        listName = ToStdString(text);
        // Images are numbered from 1, so the count itself is a valid index.
        for (int32_t i = 1; i <= list.GetImageCount(); ++i) {
            list.GetImage(i)->GetLabelText(text, true, false, false);
            names.push_back(ToStdString(text));
        }
    } catch (const LException& e) {
        // Stream and list errors are turned into the exception type that the header promises.
        throw std::runtime_error("damaged image data file (" + std::to_string(e.GetErrorCode()) + ")");
    }
    return names;
}

namespace {

// The number in the record's columns (1-based, inclusive); NaN when there is none.
double NumberIn(const std::string& record, size_t first, size_t last) {
    if (record.size() < last) return std::nan("");
    // Columns 42 to 46, for example, become offset 41 and length 5. A record too short for the
    // columns has already given NaN.
    const std::string field = record.substr(first - 1, last - first + 1);
    char* stop = nullptr;
    const double value = std::strtod(field.c_str(), &stop);
    return stop == field.c_str() ? std::nan("") : value;
}

}  // namespace

std::vector<std::string> BrightAsteroids(const std::string& elementText, double magnitudeBelow) {
    // Records of 266 characters: the name in columns 7-24, H in 42-46, a in 171-180.
    std::vector<std::string> names;
    size_t start = 0;
    while (start < elementText.size()) {
        size_t end = elementText.find('\n', start);
        if (end == std::string::npos) end = elementText.size();
        const std::string record = elementText.substr(start, end - start);
        start = end + 1;
        const double h = NumberIn(record, 42, 46), a = NumberIn(record, 171, 180);
        // The negated comparison also rejects NaN, which a plain >= would let through. By the
        // formula in the header, H 3.0 with a 2.0 gives about 4.5 and passes a limit of 10.
        if (!(tool_support::MeanOppositionMagnitude(h, a) < magnitudeBelow)) continue;
        std::string name = record.substr(6, 18);
        // For an all-blank name the search returns npos, and adding 1 wraps to 0, so the whole
        // text is erased and the next test drops it.
        name.erase(name.find_last_not_of(' ') + 1);
        if (!name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]))) names.push_back(name);
    }
    return names;
}

std::string ObjectListText(const std::vector<std::string>& names) {
    std::string text;
    // The last name also gets its line ending, and an empty list gives an empty text.
    for (const std::string& name : names) text += name + "\r\n";
    return text;
}

}  // namespace object_lists
