/*
 * Checks object names against a typed query and turns the same text into a selection or a web
 * address. Setting the text fills a raw copy and a trimmed, upper-cased copy, and both matching
 * and the web search work on the second. The lookup by name builds a short-lived query, lets the
 * layer collect hits into a list and hands the first one out.
 */
#include "scene/find/search_query.h"

#include "plugins/links/web_links.h"
#include "plugins/online/online_string_lists.h"
#include "scene/layers/layer.h"
#include "scene/selection/selection_list.h"

bool MatchQueryText(const LString& query, const LString& candidate, uint8_t mode, StringCompareProc compare) {
    // Tested before the mode, so an empty query matches even under a mode the switch does not
    // know.
    if (query.Length() == 0) return true;
    LStr255 local;
    local.Assign(candidate);
    // StartsWith and FindBytes take no compare argument, so the routine is set on a copy; the
    // candidate itself is const.
    local.SetCompareProc(compare);
    switch (mode) {
    case kMatchEqual:
        return compare(local.TextPtr(), query.TextPtr(), local.Length(), query.Length()) == 0;
    case kMatchBeginsWith: return local.StartsWith(query.TextPtr(), query.Length());
    case kMatchContains: return local.FindBytes(query.TextPtr(), query.Length(), 1) != 0;
    default: return false;
    }
}

// Both constructors go through the setters, as a subclass's overrides would not be reached
// from here anyway.
TSearchQuery::TSearchQuery() {
    TSearchQuery::SetCategory(kAllCategories);
    TSearchQuery::SetMatchMode(kMatchContains);
}

TSearchQuery::TSearchQuery(const LString& text, uint8_t mode, int32_t category, uint32_t hitLimit)
    : mHitLimit(hitLimit) {
    TSearchQuery::SetText(text);
    TSearchQuery::SetCategory(category);
    TSearchQuery::SetMatchMode(mode);
}

void TSearchQuery::SetText(const LString& text) {
    // " mars " stays as typed in mRaw and becomes "MARS" in mNormalised; a text of spaces alone
    // normalises to empty and so matches everything.
    mRaw.Assign(text);
    mNormalised.Assign(text);
    mNormalised.TrimLeadingSpaces().TrimTrailingSpaces().ToUpper();
}

TSelection* FindObjectByName(const LString& name, TLayer& layer) {
    TSearchQuery query(name, kMatchEqual, kAllCategories, 25);
    TSelectionList found;
    layer.SearchByName(query, found);
    if (found.GetCount() == 0) return nullptr;
    // Released from the list's ownership, or the selection would be destroyed with the local list
    // on return.
    return found.Take(0).release();
}

std::string MakeWebSearchAddress(const LString& templateText, const LString& text) {
    std::string address(reinterpret_cast<const char*>(templateText.TextPtr()), templateText.Length());
    if (!IsWebAddress(address)) return {};
    ExpandProgramURLPlaceholders(address);
    const size_t at = address.find("_n_");
    if (at != std::string::npos) address.replace(at, 3, EscapeURLValue(text.TextPtr(), text.Length()));
    return address;
}

void TSearchQuery::SearchWeb() const {
    if (UNetscape::GetConnector() == nullptr) return;
    const std::string address = MakeWebSearchAddress(LStr255(kWebSearchListID, kWebSearchTemplateItem), mNormalised);
    if (!address.empty()) UNetscape::OpenURL(address);
}
