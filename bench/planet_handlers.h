#pragma once
// The program's planet handler over the built-in "Planets" file, behind a star handler whose
// layer draws nothing: the handler list of the benchmarks that run a whole situation.
#include <vector>

#include "bench/built_in_sky.h"
#include "tools/common/planet_handler_list.h"

namespace built_in_sky {

// Reads the file into bytes (which must outlive the list) and fills the list; false when the
// file is not there.
inline bool LoadPlanetHandlers(TLHList& list, std::vector<unsigned char>& bytes) {
    return planet_handler_list::FillPlanetHandlersFromFile(list, bytes, PlanetsPath().string());
}

}  // namespace built_in_sky
