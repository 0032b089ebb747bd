/*
 * Gives objects numeric ids and finds them again by id and kind. Two maps, object to id and id to
 * object, mirror each other, so entries are added and removed in both together.
 */
#include "plugins/bridge/plugin_ids.h"
#include "plugins/bridge/plugins_bridge_services.h"

#include <algorithm>
#include <vector>

CxObjectId TPluginIdTable::IdFor(const void* object, TPluginIdKind kind) {
    if (object == nullptr) return 0;
    auto found = mByObject.find(object);
    if (found != mByObject.end()) {
        if (mById.at(found->second).kind == kind) return found->second;
        Forget(object);   // the address now holds an object of another kind
    }
    // Forget does not wind the counter back, so the id of a forgotten object is not given to a
    // later one, even at the same address.
    const CxObjectId id = ++mNext;
    mById.emplace(id, Entry{object, kind});
    mByObject.emplace(object, id);
    return id;
}

void* TPluginIdTable::Find(CxObjectId id, TPluginIdKind kind) const {
    auto found = mById.find(id);
    // The kind must match because the pointer comes back untyped: an id of another kind would be
    // cast to the wrong class.
    if (found == mById.end() || found->second.kind != kind) return nullptr;
    return const_cast<void*>(found->second.object);
}

void TPluginIdTable::Forget(const void* object) {
    auto found = mByObject.find(object);
    if (found == mByObject.end()) return;
    // This erase comes first because it reads the id through found, which the second erase
    // invalidates.
    mById.erase(found->second);
    mByObject.erase(found);
}

void TPluginIdTable::KeepOnly(TPluginIdKind kind, std::span<const void* const> living) {
    // Forget erases from mById, which would break the loop over it, so the objects are collected
    // first.
    std::vector<const void*> gone;
    for (const auto& [id, entry] : mById)
        if (entry.kind == kind && std::find(living.begin(), living.end(), entry.object) == living.end())
            gone.push_back(entry.object);
    for (const void* object : gone) Forget(object);
}

TPluginIdTable& GetPluginIds() {
    static TPluginIdTable table;
    return table;
}

// Returns 0 for no document, also when documentOf yields null, since IdFor answers null with 0.
CxObjectId DocumentIdOfSituation(const TSituation* situation) {
    const auto documentOf = PluginsBridgeServices().documentOf;
    if (documentOf == nullptr || situation == nullptr) return 0;
    return GetPluginIds().IdFor(documentOf(situation), TPluginIdKind::kDocument);
}
