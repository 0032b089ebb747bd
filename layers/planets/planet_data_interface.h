#pragma once
// The planet layer's data interface at start-up: the static tree made from the records of
// the solar-system data files, ordered so that each moon follows its planet and linked by
// parent code.
#include "ephemeris/bodies/static_planet.h"
#include <memory>
#include <vector>

class LStream;

// Orders records by the sum of the semi-major axes of their orbits along the chain of
// primaries up to the Sun (the Sun's own orbit counts 0), found through parent codes.
class TPlanetSemiMajorComparator {
public:
    explicit TPlanetSemiMajorComparator(const std::vector<std::unique_ptr<TStaticPlanet>>& records);
    double ChainDistance(const TStaticPlanet& record) const;
    bool operator()(const std::unique_ptr<TStaticPlanet>& a, const std::unique_ptr<TStaticPlanet>& b) const {
        return ChainDistance(*a) < ChainDistance(*b);
    }

private:
    const std::vector<std::unique_ptr<TStaticPlanet>>& mRecords;
};

struct TStaticTreeReport {
    int32_t orphans = 0;      // records whose parent code names no record: put under the root
    int32_t duplicates = 0;   // records with the code of an earlier one: dropped
};

// Orders the records, links each to the record of its parent code and updates every
// shadow length. The root is the record of the Sun (code 1); null when there is none (the
// records are then all dropped).
std::unique_ptr<TStaticPlanet> LinkStaticTree(std::vector<std::unique_ptr<TStaticPlanet>> records,
                                              TStaticTreeReport* report = nullptr);

// Reads the records of each data file in turn (built-in first, then the user's) and links
// them. The files must stay open while the tree lives: term blocks load from them later.
// False when a file is damaged; the records read before the damage are still linked.
bool ReadStaticTree(const std::vector<LStream*>& files, std::unique_ptr<TStaticPlanet>& root,
                    TStaticTreeReport* report = nullptr);
