#pragma once
// The figure-set files made at build time from the western sky culture's line files: the stick
// figures of the 89 entries (Serpens split by the entry each line's stars lie nearer), the
// zodiac's twelve, the alternate figures (their sub-figures joined to their constellation)
// and the star-line asterisms. Every point carries its star's record from the built
// catalogue, so the program never looks a star up by name to read them; a Hipparcos number
// the catalogue lacks is an error.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/constellations/constellation_sources.h"

namespace figuresets {

using Record = std::array<uint8_t, 28>;
using Records = std::map<int32_t, Record>;

// The builder's records file: per star a big-endian number and its 28-byte record.
Records ReadRecords(std::string_view bytes);

struct Direction {
    double x, y, z;
};
// The catalogue-frame direction packed at the start of a record.
Direction DirectionOf(const Record& record);
// The star's record; throws constellations::SourceError for a number the catalogue lacks.
const Record& RecordOf(const Records& records, int32_t hip);

// One line of a figure file: its abbreviation (or asterism code) and its star pairs.
struct FabFigure {
    std::string code;
    std::vector<std::pair<int32_t, int32_t>> segments;
};
// Lines "code [type] count hip hip ...": a constellation file has no type; an asterism file
// has one and only type 1 (lines between stars) is kept. '#' lines and blank lines are
// skipped; a line whose pair count disagrees is an error.
std::vector<FabFigure> ReadFabFigures(std::string_view text, bool asterisms);
// "code<TAB>_("Name","context")" lines.
std::map<std::string, std::string> ReadAsterismNames(std::string_view text);

struct Figure {
    std::string name, altName;
    int32_t constellation = 100;
    bool hasLabel = false;
    double labelRa = 0, labelDec = 0;   // degrees
    std::vector<std::pair<int32_t, int32_t>> segments;
};

// The 89 entries' figures from a constellation file; sub-figures (".Xyzsuffix") join
// constellation Xyz; Serpens's lines go to the part whose label point lies nearer their first
// star. Entries without lines are left out.
std::vector<Figure> ConstellationFigures(const std::vector<FabFigure>& fab,
                                         const std::vector<constellations::Entry>& entries, const Records& records);
// Only the twelve of the zodiac.
std::vector<Figure> ZodiacFigures(const std::vector<Figure>& figures, const std::vector<constellations::Entry>& entries);
std::vector<Figure> AsterismFigures(const std::vector<FabFigure>& fab, const std::map<std::string, std::string>& names);

// The set as a value-list text; throws constellations::SourceError for a star with no record.
std::string FigureSetText(const std::string& setName, const std::vector<Figure>& figures, const Records& records);

}  // namespace figuresets
