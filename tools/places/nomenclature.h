#pragma once
// The named features of the Moon, the planets and their moons from the IAU gazetteer as the
// nomenclature table of Debian's stellarium-data holds it (tab-separated: body, feature id,
// _("Name","type"), type code, planetocentric latitude, east longitude 0..360, size in km).
// Each body gets a built-in places file: the feature's name, its type where the Earth's file
// has the country, longitudes within -180..180, no zone.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace places {

struct NomenclaturePlaces {
    std::map<std::string, std::string> files;   // body name → places file text
    size_t features = 0;                        // features written
    size_t unrepresentable = 0;                 // names left out: not in the program's code page
    size_t malformed = 0;                       // lines that are not features
};

// The places files of every body of the table, in the table's order within each body.
NomenclaturePlaces ConvertNomenclature(std::string_view table);

}  // namespace places
