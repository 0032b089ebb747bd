/*
 * Finds catalogue objects by text. ForEach3dRecord walks the handler's cells in order and hands
 * over their records, Match3dRecord compares one record's texts with a query, and
 * Find3dRecordByText joins the two and stops at the first hit. The texts come from the handler's
 * text pool, so a record can't be matched without it.
 */
#include "layers/universe3d/universe_search.h"

#include "foundation/io/stream.h"
#include "layers/universe3d/data_interface.h"
#include "layers/universe3d/object_record.h"
#include "layers/universe3d/universe_handler.h"
#include "scene/find/search_query.h"

namespace {

// ASCII letters only, as the find field upper-cases what is typed.
LStr255 UpperCased(const LString& text) {
    LStr255 out(text);
    unsigned char* p = out.TextPtr();
    for (uint8_t i = 0; i < out.Length(); ++i)
        if (p[i] >= 'a' && p[i] <= 'z') p[i] = uint8_t(p[i] - 'a' + 'A');
    return out;
}

}  // namespace

bool Match3dRecord(const T3dObject& record, LStream& textPool, const TSearchQuery& query, LString& matched) {
    T3dObjectInfo info;
    record.ReadInfo(textPool, info);
    // An empty common name is passed over here, so it never reaches the query as blank text.
    if (info.commonName.Length() > 0 && query.Matches(UpperCased(info.commonName))) {
        matched.Assign(info.commonName);
        return true;
    }
    if (query.Matches(UpperCased(info.name))) {
        matched.Assign(info.name);
        return true;
    }
    LStr255 designation;
    uint8_t style = kShowCatalogueNumber;
    record.GetDisplayName(textPool, designation, style, true);
    // Compared in the case GetDisplayName gives, without the upper-casing the two names get.
    if (query.Matches(designation)) {
        matched.Assign(designation);
        return true;
    }
    return false;
}

void ForEach3dRecord(const T3dLayerHandler& handler, const std::function<bool(const T3dObject&)>& visit) {
    const T3dDataInterface* data = handler.GetDataInterface();
    if (data == nullptr) return;
    for (int32_t cell = 0; cell < data->GetCellCount(); ++cell) {
        T3dObject* records = nullptr;
        int32_t count = 0;
        data->GetCell(cell, records, count);
        // A false answer leaves both loops, not just this cell.
        for (int32_t i = 0; i < count && records != nullptr; ++i)
            if (!visit(records[i])) return;
    }
}

bool Find3dRecordByText(const T3dLayerHandler& handler, const LString& text, T3dObject& found) {
    const TSearchQuery query(text, kMatchEqual, kAllCategories, 1);
    bool hit = false;
    LStr255 matched;
    ForEach3dRecord(handler, [&](const T3dObject& record) {
        // The visitor's answer is the reverse of the match: true means keep looking. found is
        // written on a hit alone, so after a miss the caller's record is unchanged.
        if (!Match3dRecord(record, handler.GetTextPool(), query, matched)) return true;
        found = record;
        hit = true;
        return false;
    });
    return hit;
}
