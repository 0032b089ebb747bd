#pragma once
// The element text files of comets, asteroids and Earth satellites: each entry becomes a
// user body under the parent with a simple single-stage element set, or refreshes the
// elements of a body of the same display name and type. New bodies are attached, sorted,
// once the file is read; an entry that cannot be read is skipped and the rest still load.
#include <cstdint>
#include <string_view>

class LStream;
class TStaticPlanet;
struct TSolarSystemPreferences;

struct TElementFileReport {
    int32_t added = 0;            // new bodies attached under the parent
    int32_t refreshed = 0;        // existing bodies whose elements were set again
    int32_t skipped = 0;          // entries passed over: a field out of its range or not a number
    int32_t checksumErrors = 0;   // two-line lines whose column 69 is not their checksum
};

// Each reader reads the whole stream from its start; now is the reader's Julian day.
TElementFileReport ReadCometFile(TStaticPlanet& parent, LStream& file, const TSolarSystemPreferences& limits,
                                 double now);
TElementFileReport ReadAsteroidFile(TStaticPlanet& parent, LStream& file, const TSolarSystemPreferences& limits,
                                    double now);
TElementFileReport ReadSatelliteFile(TStaticPlanet& parent, LStream& file, const TSolarSystemPreferences& limits,
                                     double now);

// 267 or 268 when the first two records of that length end in the same byte; otherwise 0.
int32_t DetectRecordLength(LStream& file);

// count bytes of the record from offset, trimmed of NULs at the end and blanks at both
// ends. A number is wanted when value is given: it is set when the text is not empty (NaN
// for a text that holds no number) and left as it was otherwise.
std::string_view ExtractFixedField(std::string_view record, int32_t offset, int32_t count, double* value = nullptr);
