#pragma once
// The program's planet handler over the built-in "Planets" file, behind a star handler whose
// layer draws nothing: the handler list of the benchmarks that run a whole situation.
#include <fstream>
#include <iterator>
#include <vector>

#include "bench/built_in_sky.h"
#include "bench/planet_handler_list.h"

namespace built_in_sky {

// Reads the file into bytes (which must outlive the list) and fills the list; false when the
// file is not there.
inline bool LoadPlanetHandlers(TLHList& list, std::vector<unsigned char>& bytes) {
    std::ifstream in(PlanetsPath(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return planet_handler_list::FillPlanetHandlers(list, bytes);
}

}  // namespace built_in_sky
