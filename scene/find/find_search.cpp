#include "scene/find/find_search.h"

#include "scene/find/search_query.h"
#include "scene/layers/layer.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"

void SearchLayersForFind(const TSearchQuery& query, const std::vector<TLayer*>& layers, TSelectionList& nameHits,
                         TSelectionList& identifierHits) {
    const uint32_t limit = query.GetHitLimit();
    for (TLayer* layer : layers) {
        if (uint32_t(nameHits.GetCount() + identifierHits.GetCount()) >= limit) break;
        layer->SearchByName(query, nameHits);
        layer->SearchByIdentifier(query, identifierHits);
    }
}

void SearchLayerIdentifiers(const TSearchQuery& query, const std::vector<TLayer*>& layers, TSelectionList& hits,
                            uint32_t listed) {
    for (TLayer* layer : layers) {
        if (listed + uint32_t(hits.GetCount()) >= query.GetHitLimit()) break;
        layer->SearchByIdentifier(query, hits);
    }
}

int32_t SearchByCommonName(TSearchQuery& query, const LString& name, const LString& identifier,
                           const std::vector<TLayer*>& layers, TSelectionList& nameHits, uint32_t listed) {
    LStr255 upper(name);
    upper.ToUpper();
    if (identifier.Length() == 0 || !query.Matches(upper, CompareByteRuns)) return 0;
    const int32_t before = nameHits.GetCount();
    const LStr255 typed(query.GetRawText());
    query.SetText(identifier);
    SearchLayerIdentifiers(query, layers, nameHits, listed);
    query.SetText(typed);
    for (int32_t i = 0; i < nameHits.GetCount(); ++i) nameHits.GetItem(i)->SetName(name);
    return nameHits.GetCount() - before;
}

std::vector<TSelection*> NarrowNameHits(const TSelectionList& nameHits, const LString& text, uint8_t mode,
                                        TSituation* situation) {
    std::vector<TSelection*> kept;
    for (int32_t i = 0; i < nameHits.GetCount(); ++i) {
        TSelection* hit = nameHits.GetItem(i);
        LStr255 name;
        hit->GetName(name, situation);
        name.ToUpper();
        if (MatchQueryText(text, name, mode, CompareByteRuns)) kept.push_back(hit);
    }
    return kept;
}
