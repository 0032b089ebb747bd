/*
 * Turns the flat body records of the data files into one linked static tree, and that tree into a
 * matching family of dynamic bodies. ReadStaticTree gathers the records of the files that read
 * whole, and LinkStaticTree then sorts and links them together, so a body may hang under a parent
 * from another file. MakeDynamicFamily walks the finished tree and links its bodies through the
 * same helper. Bodies are plain pointers while they are being linked; afterwards the root and the
 * detached tops own them.
 */
#include "solarsystem/data/planet_data_interface.h"

#include <algorithm>

#include "ephemeris/dynamic/dynamic_body_factory.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "solarsystem/planet_comparators.h"

namespace {

// Space set aside ahead, not a limit.
constexpr size_t kReservedBodies = 70;

// Links the nodes; every node that ends without a parent, the root aside, is returned.
template <typename Node>
std::vector<Node*> LinkAndCollectDetached(const std::vector<Node*>& nodes, Node*& root) {
    // LinkTree works on the base class, so the pointers are copied into a list of that type. The
    // root it answers is one of these nodes, or null, which makes the cast back valid.
    std::vector<TFamilyObject*> family(nodes.begin(), nodes.end());
    root = static_cast<Node*>(TFamilyObject::LinkTree(family));
    // Only tops are listed: a node under a detached one has a parent, so no body gets two owners.
    std::vector<Node*> detached;
    for (Node* node : nodes)
        if (node->GetParent() == nullptr && node != root) detached.push_back(node);
    return detached;
}

}  // namespace

TStaticTree LinkStaticTree(std::vector<std::unique_ptr<TStaticPlanet>> records) {
    std::vector<TStaticPlanet*> nodes;
    nodes.reserve(std::max(records.size(), kReservedBodies));
    for (auto& record : records)
        if (record != nullptr) nodes.push_back(record.release());   // the tree owns them from here
    // Sorted before linking, so the linker meets the bodies in body order and not in file order.
    std::sort(nodes.begin(), nodes.end(), TPlanetOrder());
    TStaticTree tree;
    TStaticPlanet* root = nullptr;
    for (TStaticPlanet* node : LinkAndCollectDetached(nodes, root)) tree.detached.emplace_back(node);
    // Null when no root was found; the parentless bodies are then all in detached.
    tree.root.reset(root);
    // Children may arrive before their parents are linked; the chains are whole only now.
    for (TStaticPlanet* node : nodes) node->UpdateShadowLength();
    return tree;
}

bool ReadFileBodies(LStream& file, std::vector<std::unique_ptr<TStaticPlanet>>& records, TDataFileReadReport& report) {
    // Records and counts are gathered apart and handed over only after the whole file has read, so
    // a failure halfway leaves the caller's list and report untouched.
    std::vector<std::unique_ptr<TStaticPlanet>> read;
    TDataFileReadReport fileReport;
    try {
        file.Seek(0, kStreamFromStart);
        if (!TPlanetDI::ReadBodies(file, read, false, fileReport)) return false;
    } catch (const LException&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
    // Added, not assigned: one report collects the counts of all the files.
    report.skippedTags += fileReport.skippedTags;
    report.unknownElementClasses += fileReport.unknownElementClasses;
    report.shortRecords += fileReport.shortRecords;
    report.repairedFrameCodes += fileReport.repairedFrameCodes;
    report.badSeries += fileReport.badSeries;
    for (auto& record : read) records.push_back(std::move(record));
    return true;
}

TStaticTree ReadStaticTree(const std::vector<LStream*>& files) {
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    TDataFileReadReport report;
    // Positions in files, not names, so the caller must keep the same order to tell which file
    // failed.
    std::vector<size_t> dropped;
    for (size_t k = 0; k < files.size(); ++k)
        if (!ReadFileBodies(*files[k], records, report)) dropped.push_back(k);
    TStaticTree tree = LinkStaticTree(std::move(records));
    // Set after linking, because LinkStaticTree returns a fresh tree with an empty report and
    // list.
    tree.records = report;
    tree.droppedFiles = std::move(dropped);
    return tree;
}

std::unique_ptr<TDynamicPlanet> MakeDynamicFamily(TStaticPlanet* staticRoot, TBodySituation* situation) {
    if (staticRoot == nullptr) return nullptr;
    std::vector<TFamilyObject*> statics;
    statics.reserve(kReservedBodies);
    staticRoot->CollectDescendants(statics);
    std::vector<TDynamicPlanet*> bodies;
    bodies.reserve(statics.size());
    for (TFamilyObject* node : statics) {
        auto* record = dynamic_cast<TStaticPlanet*>(node);
        if (record == nullptr) continue;
        // A static body for which no dynamic one is made is left out. Bodies whose parent code
        // named it then find no parent, end up detached and are deleted below.
        if (std::unique_ptr<TDynamicPlanet> body = NewDynamicBody(record, situation)) bodies.push_back(body.release());
    }
    TDynamicPlanet* root = nullptr;
    // Only a body the static tree already reached can be left over: delete it with its own.
    for (TDynamicPlanet* node : LinkAndCollectDetached(bodies, root)) delete node;
    return std::unique_ptr<TDynamicPlanet>(root);
}
