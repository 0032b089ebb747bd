#pragma once
// The find's walk over a situation's searchable layers, shared by the find panel and the
// find benchmarks: a full search (names, then identifiers, layer by layer while the hits
// stay under the query's limit), an identifier-only pass, and the narrowing of the name
// hits of the last full search to a longer text.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/lstring.h"

class TLayer;
class TSearchQuery;
class TSelection;
class TSelectionList;
class TSituation;

// Each layer in order is asked for names, then for identifiers, until the two lists hold
// the query's limit; the layer that crosses it fills its own list up to the limit.
void SearchLayersForFind(const TSearchQuery& query, const std::vector<TLayer*>& layers, TSelectionList& nameHits,
                         TSelectionList& identifierHits);

// Identifiers only, into hits, while listed + the hits stay under the query's limit.
void SearchLayerIdentifiers(const TSearchQuery& query, const std::vector<TLayer*>& layers, TSelectionList& hits,
                            uint32_t listed);

// The common-name step of a full search, for the index line (name, identifier) found for
// the query's text: when the upper-cased name matches the query, the layers are searched
// for the identifier (while listed + the name hits stay under the limit), and the objects
// whose designation is that identifier (or who tell none) join nameHits under the common
// name; the catalogues' other objects whose numbers merely begin alike are dropped. The
// query's text is put back. The hits added.
int32_t SearchByCommonName(TSearchQuery& query, const LString& name, const LString& identifier,
                           const std::vector<TLayer*>& layers, TSelectionList& nameHits, uint32_t listed);

// The hits (not owned by the answer) whose upper-cased names match the text as the mode says.
std::vector<TSelection*> NarrowNameHits(const TSelectionList& nameHits, const LString& text, uint8_t mode,
                                        TSituation* situation);

// Each object once: the hits that are the same object as one of `before` or as a hit before
// them in the list are deleted (the common name's hit, found first, stays). Hits of two
// layers that share a catalogue designation are one object listed by both.
void DropRepeatedHits(TSelectionList& hits, const std::vector<TSelection*>& before);

// The object of another layer that one of the object's catalogue designations names ("NGC
// 205" of a Messier picture in a deep-sky catalogue), found by identifier; null when none.
std::unique_ptr<TSelection> FindCatalogueTwin(TSelection& object, const std::vector<TLayer*>& layers);
