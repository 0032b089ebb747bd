#pragma once
// The ids by which plug-ins name the program's documents, scenes and objects. An address
// never crosses to a plug-in: each object gets an id on first use, ids are never reused,
// and an id that comes back is looked up, so a stale or made-up one names nothing.
#include "plugins/sdk/caelix_plugin.h"
#include <cstdint>
#include <span>
#include <unordered_map>

enum class TPluginIdKind : uint8_t { kDocument = 1, kScene = 2, kSelection = 3 };

class TPluginIdTable {
public:
    // The object's id, made on first use; 0 for null.
    CxObjectId IdFor(const void* object, TPluginIdKind kind);
    // The object an id names, or null: unknown, forgotten, or of another kind.
    void* Find(CxObjectId id, TPluginIdKind kind) const;
    // The object has gone: its id names nothing from now on.
    void Forget(const void* object);
    // Forgets every object of the kind that is not among the living ones.
    void KeepOnly(TPluginIdKind kind, std::span<const void* const> living);

private:
    struct Entry {
        const void* object;
        TPluginIdKind kind;
    };
    std::unordered_map<CxObjectId, Entry> mById;
    std::unordered_map<const void*, CxObjectId> mByObject;
    CxObjectId mNext = 0x4C00;   // far from small numbers a plug-in might guess
};

// The program's one table.
TPluginIdTable& GetPluginIds();

// The document showing a situation, as the documents tell it through the bridge's services;
// 0 when none shows it or the program tells none.
class TSituation;
CxObjectId DocumentIdOfSituation(const TSituation* situation);
