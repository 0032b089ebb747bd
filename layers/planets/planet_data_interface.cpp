/*
 * Turns the records of the data files into one tree of bodies under the Sun. ReadStaticTree
 * collects the records of all files into one list; LinkStaticTree takes that list over, sorts it
 * by distance along the chain of primaries, drops repeated codes and hands each record to its
 * parent. Shadow lengths come last because they need the finished links. The caller gets only the
 * root, which owns the rest through those links.
 */
#include "layers/planets/planet_data_interface.h"
#include "ephemeris/datafile/solar_system_data_file.h"
#include "foundation/io/stream.h"
#include <algorithm>
#include <unordered_map>

namespace {

const TStaticPlanet* FindByCode(const std::vector<std::unique_ptr<TStaticPlanet>>& records, int32_t code) {
    for (const auto& record : records)
        if (record->GetOwnCode() == code) return record.get();
    return nullptr;
}

}  // namespace

TPlanetSemiMajorComparator::TPlanetSemiMajorComparator(const std::vector<std::unique_ptr<TStaticPlanet>>& records)
    : mRecords(records) {}

// Adds up the axes while walking up by parent code: a moon at 0.003 round a planet at 1.0 gets
// 1.003 and so sorts after its planet. A record without elements adds nothing, and an unknown
// parent code ends the walk with the sum so far.
double TPlanetSemiMajorComparator::ChainDistance(const TStaticPlanet& record) const {
    double sum = 0.0;
    const TStaticPlanet* node = &record;
    // A chain never has more links than there are records; a loop of codes ends there.
    for (size_t steps = 0; node != nullptr && node->GetOwnCode() != kSunCode && steps <= mRecords.size(); ++steps) {
        if (const TKeplerianElements* set = node->GetElements()) sum += set->GetSemiMajorAxis();
        node = FindByCode(mRecords, node->GetParentCode());
    }
    return sum;
}

std::unique_ptr<TStaticPlanet> LinkStaticTree(std::vector<std::unique_ptr<TStaticPlanet>> records,
                                              TStaticTreeReport* report) {
    TStaticTreeReport local;
    TStaticTreeReport& counts = report != nullptr ? *report : local;
    {
        // Sort keys first: the comparator looks records up by code.
        const TPlanetSemiMajorComparator comparator(records);
        std::vector<std::pair<double, size_t>> keys;
        for (size_t k = 0; k < records.size(); ++k) keys.emplace_back(comparator.ChainDistance(*records[k]), k);
        // Equal sums keep the order of reading, so of two such records with one code the one read
        // first survives the duplicate check below.
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::unique_ptr<TStaticPlanet>> ordered;
        for (const auto& key : keys) ordered.push_back(std::move(records[key.second]));
        records = std::move(ordered);
    }
    // The raw pointers in the map stay valid while the owning pointers move from list to list.
    std::unordered_map<int32_t, TStaticPlanet*> byCode;
    std::vector<std::unique_ptr<TStaticPlanet>> kept;
    for (auto& record : records) {
        if (!byCode.emplace(record->GetOwnCode(), record.get()).second) {
            ++counts.duplicates;
            continue;
        }
        kept.push_back(std::move(record));
    }
    auto sun = byCode.find(kSunCode);
    if (sun == byCode.end()) return nullptr;
    TStaticPlanet* root = sun->second;
    std::unique_ptr<TStaticPlanet> owner;
    std::vector<TStaticPlanet*> linked;
    for (auto& record : kept) {
        TStaticPlanet* planet = record.get();
        if (planet == root) {
            owner = std::move(record);
            continue;
        }
        // When two records name each other, the first links to the second; the second then finds
        // itself above its target and goes under the root as an orphan.
        auto parent = byCode.find(planet->GetParentCode());
        TStaticPlanet* target = parent != byCode.end() ? parent->second : nullptr;
        // A parent below this record would close a loop: such records go under the root too.
        for (TFamilyObject* up = target; up != nullptr; up = up->GetParent())
            if (up == planet) target = nullptr;
        if (target == nullptr || target == planet) {
            ++counts.orphans;
            target = root;
        }
        record.release();   // the parent owns it from here
        planet->SetParent(target);
        linked.push_back(planet);
    }
    // Children may arrive before their parents are linked; the tree is whole only now.
    owner->UpdateShadowLength();
    for (TStaticPlanet* planet : linked) planet->UpdateShadowLength();
    return owner;
}

bool ReadStaticTree(const std::vector<LStream*>& files, std::unique_ptr<TStaticPlanet>& root,
                    TStaticTreeReport* report) {
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    bool whole = true;
    for (LStream* file : files) {
        TDataFileReadReport fileReport;
        // AddDataStream leaves a stream past the header it checked, so reading starts again from
        // the beginning.
        file->Seek(0, kStreamFromStart);
        if (!TPlanetDI::ReadBodies(*file, records, false, fileReport)) whole = false;
    }
    root = LinkStaticTree(std::move(records), report);
    return whole;
}
