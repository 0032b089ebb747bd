#include "scene/find/find_search.h"

#include <algorithm>
#include <memory>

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

namespace {

// Enough hits for the numbers that begin like a designation's ("NGC 205" finds NGC 2050 too).
constexpr uint32_t kTwinSearchLimit = 40;

// The text without blanks, upper-cased: catalogue identifiers compared as the index keys are.
LStr255 PackedIdentifier(const LString& text) {
    LStr255 packed(text);
    packed.RemoveAll(' ');
    packed.ToUpper();
    return packed;
}

bool SameBytes(const LStr255& a, const LStr255& b) {
    return CompareByteRuns(a.TextPtr(), b.TextPtr(), a.Length(), b.Length()) == 0;
}

// A hit is the named object unless it tells a designation that is another identifier: the
// catalogues match identifiers by their beginnings ("NGC 224" finds NGC 2240 too).
bool IsIdentified(const TSelection& hit, const LStr255& identifier) {
    LStr255 designation;
    hit.GetDesignation(designation, nullptr);
    return designation.Length() == 0 || SameBytes(PackedIdentifier(designation), identifier);
}

// A found hit with its catalogue designations, packed once.
struct FoundObject {
    TSelection* hit;
    std::vector<LStr255> designations;
    explicit FoundObject(TSelection* selection) : hit(selection) {
        hit->GetCatalogueDesignations(designations);
        for (LStr255& designation : designations) designation = PackedIdentifier(designation);
    }
    // The same object, or one object found by two catalogues: hits of different layers that
    // share a designation.
    bool IsSameAs(const FoundObject& other) const {
        if (hit->IsSameObject(*other.hit)) return true;
        if (hit->GetLayerKind() == other.hit->GetLayerKind()) return false;
        for (const LStr255& mine : designations)
            for (const LStr255& theirs : other.designations)
                if (mine.Length() > 0 && SameBytes(mine, theirs)) return true;
        return false;
    }
};

}  // namespace

int32_t SearchByCommonName(TSearchQuery& query, const LString& name, const LString& identifier,
                           const std::vector<TLayer*>& layers, TSelectionList& nameHits, uint32_t listed) {
    LStr255 upper(name);
    upper.ToUpper();
    if (identifier.Length() == 0 || !query.Matches(upper, CompareByteRuns)) return 0;
    const LStr255 typed(query.GetRawText());
    query.SetText(identifier);
    TSelectionList found;
    SearchLayerIdentifiers(query, layers, found, listed + uint32_t(nameHits.GetCount()));
    query.SetText(typed);
    const LStr255 wanted = PackedIdentifier(identifier);
    int32_t added = 0;
    while (found.GetCount() > 0) {
        std::unique_ptr<TSelection> hit = found.Take(0);
        if (!IsIdentified(*hit, wanted)) continue;
        hit->SetName(name);
        nameHits.Append(std::move(hit));
        ++added;
    }
    return added;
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

void DropRepeatedHits(TSelectionList& hits, const std::vector<TSelection*>& before) {
    std::vector<FoundObject> kept(before.begin(), before.end());
    for (int32_t i = 0; i < hits.GetCount();) {
        FoundObject hit(hits.GetItem(i));
        if (std::any_of(kept.begin(), kept.end(), [&](const FoundObject& earlier) { return earlier.IsSameAs(hit); })) {
            hits.Remove(i);
            continue;
        }
        kept.push_back(std::move(hit));
        ++i;
    }
}

std::unique_ptr<TSelection> FindCatalogueTwin(TSelection& object, const std::vector<TLayer*>& layers) {
    const FoundObject mine(&object);
    std::vector<LStr255> designations;
    object.GetCatalogueDesignations(designations);
    for (const LStr255& designation : designations) {
        TSearchQuery query(designation, kMatchBeginsWith, kAllCategories, kTwinSearchLimit);
        TSelectionList found;
        SearchLayerIdentifiers(query, layers, found, 0);
        while (found.GetCount() > 0) {
            std::unique_ptr<TSelection> hit = found.Take(0);
            if (hit->GetLayerKind() != object.GetLayerKind() && mine.IsSameAs(FoundObject(hit.get()))) return hit;
        }
    }
    return nullptr;
}
