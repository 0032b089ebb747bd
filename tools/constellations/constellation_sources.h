#pragma once
// The constellation sources the build turns into the boundary resources and name lists:
// Roman's table of boundary spans (B1875.0: right ascension from and to, the lowest
// declination, the constellation's abbreviation; the first span that holds a direction
// names its constellation) and the list of the 89 entries with their names and label
// points, whose order is the order of the program's entries.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace constellations {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Span {
    int32_t raLow = 0;    // seconds of time, 0..86400
    int32_t raHigh = 0;
    int32_t decLow = 0;   // minutes of arc, -5400..5400
    std::string abbreviation;
};

struct Entry {
    std::string abbreviation;
    std::string latin, english, genitive;   // UTF-8 with plain spaces
    double labelRa = 0.0, labelDec = 0.0;   // degrees, J2000.0
};

std::vector<Span> ReadSpans(std::string_view text);
std::vector<Entry> ReadEntries(std::string_view json);

// Roman's lookup: the first span that holds (right ascension in hours, declination in
// degrees, both B1875.0); -1 when none does.
int RomanSpanAt(const std::vector<Span>& spans, double raHours, double decDegrees);

// The resources and the readable resource source that lists them with the name lists.
struct Resources {
    std::vector<uint8_t> outlines, directory, grid;
    std::string source;   // STR# 9500, 10055, 10056, 10058 and the BLOB lines of the five 'CoD2'
    int maxCandidates = 0;
};
// Throws SourceError when the sources do not make one outline per entry (Serpens in two),
// or a lookup cell needs more than four candidates, or an outline does not give back the
// table's answer at the middle of every piece of the sky the table cuts.
Resources BuildResources(const std::vector<Span>& spans, const std::vector<Entry>& entries,
                         std::string_view blobPrefix);

}  // namespace constellations
