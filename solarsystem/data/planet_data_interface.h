#pragma once
// The static body tree made from the records of the solar-system data files: the records
// ordered (planets by orbit size, then the small bodies by name) and linked by parent code.
// A file that cannot be read whole gives no bodies; the others still load.
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/datafile/solar_system_data_file.h"
#include <memory>
#include <vector>

class LStream;

struct TStaticTree {
    std::unique_ptr<TStaticPlanet> root;   // the last body with parent code 0
    // The top of every linked group outside the tree, with what hangs under it: bodies whose
    // parent code names no body or whose codes form a loop, and roots other than the one kept.
    std::vector<std::unique_ptr<TStaticPlanet>> detached;
    std::vector<size_t> droppedFiles;      // positions in the file list of files not loaded
    TDataFileReadReport records;           // what the files' readers passed over
};

// Sorts the records with the body comparator, links them and updates every shadow length.
TStaticTree LinkStaticTree(std::vector<std::unique_ptr<TStaticPlanet>> records);

// Every record of one file, or none: false when the file is damaged or a body cannot be
// made from its record (the records read so far are dropped).
bool ReadFileBodies(LStream& file, std::vector<std::unique_ptr<TStaticPlanet>>& records, TDataFileReadReport& report);

// Reads the files in turn (built-in first, then the user's) and links their records. The
// files must stay open while the tree lives: term blocks load from them later.
TStaticTree ReadStaticTree(const std::vector<LStream*>& files);

class TBodySituation;
class TDynamicPlanet;
// One dynamic body for every static body of the tree, linked in the same way; the caller
// owns the root. Null without a root.
std::unique_ptr<TDynamicPlanet> MakeDynamicFamily(TStaticPlanet* staticRoot, TBodySituation* situation);
