/*
 * Turns the field's text and the query's category into rows of the browser. A change in the field
 * arms the trigger, whose tick calls SearchNow; that narrows the last search or starts a full one,
 * then refreshes the field and the status. The two hit lists own the selections found and the flat
 * rows merely point at them, so rows must be removed before hits are deleted. An empty text in a
 * tree category shows a tree of bodies instead, whose rows own their selections.
 */
#include "panels/find/find_panel.h"

#include <algorithm>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/product_identity.h"
#include "framework/controls/control.h"
#include "panels/browser/column_info.h"
#include "panels/browsers/selection_browser.h"
#include "panels/browsers/selection_item.h"
#include "panels/find/common_names.h"
#include "panels/find/find_edit_text.h"
#include "panels/find/find_menu.h"
#include "panels/find/planet_item.h"
#include "panels/panels_services.h"
#include "panels/panel_string_lists.h"
#include "plugins/bridge/plugin_events.h"
#include "plugins/links/web_links.h"
#include "scene/find/find_search.h"
#include "scene/layers/layer.h"
#include "scene/pane/scene.h"
#include "scene/scene_services.h"
#include "scene/situation/situation.h"
#include "toolbox/clock.h"

namespace {

enum : int16_t {
    kNoResultItem = 9,
    kTooManyItem = 10,
    kFoundItem = 11,
    kEmptyTextItem = 13,
    kEmptyTreeItem = 14,
    kNoResultNumberItem = 15,
    kSearchingOneItem = 16,
    kSearchingAllItem = 17,
};
constexpr double kTriggerPeriod = 0.1;

struct ColumnSpec {
    ColumnID id;
    int16_t title;
    int16_t minWidth, maxWidth, width;
    bool sortable;
    int16_t justification;
    bool checkbox;
    bool spans;
};

// 'Sele' is left out in editions without it.
constexpr ColumnSpec kColumns[] = {
    {kColumnPopup, 6, 25, 25, 25, false, 0, false, false},
    {kColumnSelected, 27, 17, 17, 17, false, 0, true, false},
    {kColumnName, 1, 25, 400, 100, true, 0, false, true},
    {kColumnOrbit, 5, 20, 20, 20, false, 0, true, false},
    {kColumnInfo, 26, 20, 20, 20, false, 0, false, false},
    {kColumnAltitude, 2, 45, 45, 45, true, -1, false, false},
    {kColumnType, 3, 25, 200, 100, true, 0, false, true},
    {kColumnDistance, 4, 20, 200, 90, true, -1, false, false},
    {kColumnCatalogue, 22, 20, 200, 90, true, 0, false, false},
};

// No identity to ask counts as an edition without the column.
bool HasSelectColumn() {
    const TProductIdentity* edition = GetProductIdentity(false);
    return edition != nullptr && edition->HasFindSelectColumn();
}

// Replaces the first "@1" of the text.
void ReplaceFirstMarker(LString& text, const LString& value) {
    // Positions count from 1, so 0 means that the text has no marker and stays as it is.
    const uint8_t at = text.FindBytes("@1", 2, 1);
    if (at != 0) text.ReplaceRange(at, 2, value.TextPtr(), value.Length());
}

// The categories that show the tree of bodies while the field is empty; the others then show a
// flat list.
bool IsTreeCategory(int32_t category) { return category == kAllCategories || category == kSolarSystemCategory; }

}  // namespace

// ---- the trigger ----

void TTrigger::Arm() {
    mFireTick = TickCount() + uint32_t(mDelay);
    // 0 means disarmed, so a moment that wraps round to exactly 0 is put off by one tick.
    if (mFireTick == 0) mFireTick = 1;
    if (!IsTimerRunning()) StartTimerAlt(kTriggerPeriod);
}

void TTrigger::Disarm() {
    mFireTick = 0;
    LeaveRepeaters();
}

void TTrigger::Tick(ToolboxEventRecord*) {
    // The signed difference keeps the test right when the tick count wraps. With mFireTick at 5
    // and the count at 0xFFFFFFFE the difference is -7, not yet due; with the count at 6 it is 1,
    // and the search starts.
    if (mFireTick == 0 || int32_t(TickCount() - mFireTick) < 0) return;
    // Disarmed before the search, so one arming gives one search, and an Arm made during the
    // search is not wiped out afterwards.
    Disarm();
    if (mTarget != nullptr) mTarget->SearchNow();
}

// ---- the panel ----

TFindPanel::TFindPanel(LStream* stream)
    : TPanel(stream), mTrigger(std::make_unique<TTrigger>(this, kFindDelayTicks)) {
    mQuery.SetHitLimit(kFindHitLimit);
}

// The order matters. The trigger goes first, so that no tick reaches a panel half taken down, and
// the rows go before the hits they point at.
TFindPanel::~TFindPanel() {
    mTrigger.reset();
    if (TSelectionBrowser* browser = GetBrowser()) browser->RemoveAllItems();
    ClearHits();
    // The mixin's version is named outright because a plain SetScene call would run this class's
    // own, which fills the browser again.
    TSceneAssociationMixin::SetScene(nullptr);
}

// Looked up afresh at each call and null when the pane is absent or of another type, so callers
// have to check it.
TSelectionBrowser* TFindPanel::GetBrowser() const {
    return dynamic_cast<TSelectionBrowser*>(const_cast<TFindPanel*>(this)->FindPaneWithId(kFindListPaneID));
}

TScene* TFindPanel::GetScene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

// With a field present, the field stands in for the panel as commander.
LCommander* TFindPanel::AsCommander() {
    return mField != nullptr ? static_cast<LCommander*>(mField) : TPanel::AsCommander();
}

void TFindPanel::OnCreationComplete() {
    TPanel::OnCreationComplete();
    if (auto* animate = dynamic_cast<LControl*>(FindPaneWithId(kFindAnimatePaneID))) {
        // The value is set before the panel listens, here and for the zoom box, so the initial
        // state cannot come back through ReceiveMessage as if the user had clicked.
        animate->SetNumericValue(GetPanToObjects() ? 1 : 0);
        animate->AttachListener(this);
    }
    if (auto* zoom = dynamic_cast<LControl*>(FindPaneWithId(kFindZoomPaneID))) {
        zoom->SetNumericValue(GetZoomToFoundObjects() ? 1 : 0);
        zoom->AttachListener(this);
    }
    if (auto* web = dynamic_cast<LControl*>(FindPaneWithId(kFindWebPaneID))) web->AttachListener(this);
    mField = dynamic_cast<TFindEditText*>(FindPaneWithId(kFindFieldPaneID));
    if (mField != nullptr) {
        mField->AttachListener(this);
        mField->SetOwnerPanel(this);
        // The query reports its progress to the field, which must therefore outlive any search the
        // query runs.
        mQuery.SetProgressField(mField);
    }
    SetPaneText(kFindStatusPaneID, LStr255(kFindCategoriesListID, kEmptyTreeItem));
    UpdateStatus();
}

// Also runs with a null host: the search then empties the list and finds nothing, as there is no
// situation to search.
void TFindPanel::SetScene(TSceneAssociationHost* host) {
    TPanel::SetScene(host);
    TSelectionBrowser* browser = GetBrowser();
    TScene* scene = GetScene();
    if (browser == nullptr) return;
    browser->SetScene(scene);
    // The scene can be set more than once, but the columns are added just the first time.
    if (browser->GetColumns().GetCount() == 0) {
        for (const ColumnSpec& c : kColumns) {
            if (c.id == kColumnSelected && !HasSelectColumn()) continue;
            browser->AddColumn(new TColumnInfo(c.id, LStr255(kColumnTitlesListID, c.title), c.minWidth, c.maxWidth,
                                               c.width, c.sortable, c.justification, c.checkbox, c.spans),
                               true);
        }
    }
    browser->SetOutlineColumn(0);
    browser->SetSortColumn(kColumnName);
    browser->SetClickSelects(false);
    if (scene != nullptr) {
        if (TSituation* situation = scene->GetSituation()) situation->AttachListener(browser);
        scene->AttachListener(browser);
    }
    // The rows still describe the previous scene, so the list is made anew even though the text is
    // the same.
    DoFullSearch();
}

// A text that left the list empty is dropped when the panel is shown, and the empty field is
// searched in its place, which brings back the tree in a tree category. Selecting the whole text
// afterwards lets the next key replace it.
void TFindPanel::OnShow() {
    TSelectionBrowser* browser = GetBrowser();
    if (browser != nullptr && browser->GetRows().GetCount() == 0 && GetFieldText().Length() > 0) {
        if (mField != nullptr) mField->SetText("", 0);
        DoFullSearch();
        if (mField != nullptr) mField->Redraw();
        UpdateStatus();
    }
    TPanel::OnShow();
    if (mField != nullptr) mField->SelectAllText();
}

// The controls announce themselves by their pane ids, so the message number tells which one
// changed. The field merely arms the trigger, and each further change puts the search off again.
void TFindPanel::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
    case kFindFieldPaneID: mTrigger->Arm(); return;
    case kFindAnimatePaneID:
        if (bool* pan = SceneServices().panToObjects) *pan = message->GetFirstValue() == 1;
        return;
    case kFindZoomPaneID: SetZoomToFoundObjects(message->GetFirstValue() == 1); return;
    case kFindWebPaneID:
        mQuery.SetText(GetFieldText());
        mQuery.SearchWeb();
        return;
    default: return;
    }
}

LStr255 TFindPanel::GetFieldText() const {
    LStr255 text;
    if (mField == nullptr) return text;
    char buffer[256];
    int32_t length = 0;
    mField->GetText(buffer, sizeof(buffer), length);
    // The length is held between 0 and 255 before the copy, since an LStr255 has room for no more.
    text.AssignRaw(buffer, size_t(std::max<int32_t>(0, std::min<int32_t>(length, 255))));
    text.TrimLeadingSpaces().TrimTrailingSpaces();
    return text;
}

// The trigger's way in. It does nothing when the text, blanks trimmed and in capitals, is the one
// already shown, so typing a letter and deleting it again within the delay costs no search.
void TFindPanel::SearchNow() {
    LStr255 newText = GetFieldText();
    newText.ToUpper();
    // Compared with the text last shown, so that deleting back to the text of the last full
    // search after a refinement still searches again.
    if (CompareByteRuns(newText.TextPtr(), mShownText.TextPtr(), newText.Length(), mShownText.Length()) == 0) return;
    const LStr255& old = mQuery.GetText();
    // Narrowing needs a complete list to start from. After MAR with 12 name hits, MARS narrows
    // them; after MAR with 40, the limit, more objects may match than were gathered, so MARS is
    // searched in full. So is VENUS, which does not contain MAR, and so is any text after an empty
    // one.
    const bool refine = old.Length() > 0 && uint32_t(mNameHits.GetCount()) < mQuery.GetHitLimit() &&
                        newText.Length() > 0 && newText.FindBytes(old.TextPtr(), old.Length(), 1) != 0;
    if (refine)
        RefineSearch(newText);
    else
        DoFullSearch();
    if (mField != nullptr) mField->Redraw();
    UpdateStatus();
}

// Call it once the browser's rows are gone, because they still point at these selections.
void TFindPanel::ClearHits() {
    mNameHits.DeleteAll();
    mIdentifierHits.DeleteAll();
}

// A hit that resolves to a solar-system body gets a planet row, with its orbit box and altitude
// rules; the others get a plain one. Neither kind owns the hit, which stays with its hit list.
void TFindPanel::AddRowFor(TSelection* hit) {
    TSelectionBrowser* browser = GetBrowser();
    TScene* scene = GetScene();
    if (browser == nullptr || hit == nullptr) return;
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    const auto& planetOf = PanelsServices().planetOf;
    if (planetOf && planetOf(*hit, situation) != nullptr)
        browser->AddItem(new TPlanetItem(hit, situation, false, true, kAnyBodyKind, false), nullptr);
    else
        browser->AddItem(new TSelectionItem(hit, situation, false, true), nullptr);
}

void TFindPanel::ShowBodyTree(TSelectionBrowser& browser, TSituation* situation) {
    // Outline column 0 marks the flat list. Its sort column is noted as the panel leaves it, so
    // that the next flat search takes it up again; DoFullSearch does the same for the tree's.
    if (browser.GetOutlineColumn() == 0 && browser.GetSortColumn() != 0) sFlatSortColumn = browser.GetSortColumn();
    browser.SetOutlineColumn(kColumnName);
    browser.SetSortColumn(sTreeSortColumn);
    const auto& make = PanelsServices().makePlanetSelection;
    TDynamicPlanet* root = situation != nullptr ? situation->GetFamilyChild(kSunBodyCode) : nullptr;
    if (root == nullptr || !make) return;
    std::unique_ptr<TSelection> selection = make(root->GetOwnCode());
    if (!selection) return;
    // Unlike a search hit, this selection is in no hit list, so the row takes ownership of it.
    auto* row = new TPlanetItem(selection.release(), situation, false, true, kAnyBodyKind, true);
    browser.AddItem(row, nullptr);
    // The row must already be in the browser, as FillChildren returns at once without one. The
    // null parent puts the Sun's satellites at the top level, beside the Sun's row and not beneath
    // it.
    row->FillChildren(nullptr);
}

void TFindPanel::DoFullSearch() {
    const LStr255 text = GetFieldText();
    LinksPositionRecord() = TLinksPosition{};
    TSelectionBrowser* browser = GetBrowser();
    if (browser == nullptr) return;
    // Holds back drawing while the rows are replaced. Each way out from here on must switch it off
    // again.
    browser->SetUpdatesDeferred(true);
    browser->RemoveAllItems();
    browser->ScrollImageTo(0, 0);
    // Follows RemoveAllItems, since the old rows point into these lists.
    ClearHits();
    mQuery.SetText(text);
    // Takes the query's normalised text, not the field's, because SearchNow compares it with a
    // text in capitals.
    mShownText.Assign(mQuery.GetText());
    TScene* scene = GetScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    if (text.Length() == 0 && IsTreeCategory(mQuery.GetCategory())) {
        ShowBodyTree(*browser, situation);
        browser->SetUpdatesDeferred(false);
        return;
    }
    // Read before the outline column is cleared, which would hide that the list was a tree until
    // now.
    if (browser->GetOutlineColumn() != 0 && browser->GetSortColumn() != 0) sTreeSortColumn = browser->GetSortColumn();
    browser->SetOutlineColumn(0);
    browser->SetSortColumn(sFlatSortColumn);
    mQuery.SetMatchMode(kMatchBeginsWith);
    mQuery.SetHorizonFilter(false);
    SendFindPanelEvent();   // the plug-ins hear of the search before the layers are searched
    if (situation != nullptr) {
        LookUpCommonName(situation->GetSearchList());
        SearchLayersForFind(mQuery, situation->GetSearchList(), mNameHits, mIdentifierHits);
    }
    // A star found by its common name and by its own is one row.
    DropRepeatedHits(mNameHits, {});
    // Gathered after the name hits have lost their repeats, so it holds no hit just dropped. An
    // object found both by name and by identifier then keeps its name row.
    std::vector<TSelection*> named;
    for (int32_t i = 0; i < mNameHits.GetCount(); ++i) named.push_back(mNameHits.GetItem(i));
    DropRepeatedHits(mIdentifierHits, named);
    // Rows are added with the name hits first, then the identifier hits.
    for (int32_t i = 0; i < mNameHits.GetCount(); ++i) AddRowFor(mNameHits.GetItem(i));
    for (int32_t i = 0; i < mIdentifierHits.GetCount(); ++i) AddRowFor(mIdentifierHits.GetItem(i));
    browser->SetUpdatesDeferred(false);
}

void TFindPanel::LookUpCommonName(const std::vector<TLayer*>& layers) {
    LStr255 identifier, name;
    if (LookupCommonName(mQuery.GetText(), identifier, false, name))
        SearchByCommonName(mQuery, name, identifier, layers, mNameHits, uint32_t(mIdentifierHits.GetCount()));
}

// Lists the name hits that still fit the longer text, but searches the identifiers anew. The match
// mode stays that of the last full search, and the browser's scroll position is not reset.
void TFindPanel::RefineSearch(const LString& text) {
    TSelectionBrowser* browser = GetBrowser();
    if (browser == nullptr) return;
    browser->SetUpdatesDeferred(true);
    browser->RemoveAllItems();
    TScene* scene = GetScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    const std::vector<TSelection*> named = NarrowNameHits(mNameHits, text, mQuery.GetMatchMode(), situation);
    for (TSelection* hit : named) AddRowFor(hit);
    // The query takes the new text for the identifier search alone and then gets the old one back.
    // Its text thus remains that of the last full search, which SearchNow tests against: after MAR
    // and a narrowing to MARS, MART is still compared with MAR.
    const LStr255 saved = mQuery.GetRawText();
    mQuery.SetText(text);
    mIdentifierHits.DeleteAll();
    // The rows listed so far are the name hits, and their number goes along to the search.
    if (situation != nullptr)
        SearchLayerIdentifiers(mQuery, situation->GetSearchList(), mIdentifierHits, browser->GetRows().GetCount());
    DropRepeatedHits(mIdentifierHits, named);
    for (int32_t i = 0; i < mIdentifierHits.GetCount(); ++i) AddRowFor(mIdentifierHits.GetItem(i));
    mQuery.SetText(saved);
    // Set apart from the query's text, which is back to the older one; without this SearchNow
    // would take the narrowed text for a new one each time.
    mShownText.Assign(text);
    browser->SetUpdatesDeferred(false);
}

void TFindPanel::SetPaneText(PaneIDT id, const LString& text) {
    if (LPane* pane = FindPaneWithId(id)) pane->SetCaption(text);
}

// Counts the browser's rows, so it has to follow the search whose result it reports.
void TFindPanel::UpdateStatus() {
    const int32_t category = mQuery.GetCategory();
    LStr255 set(kFindCategoriesListID, category == kAllCategories ? kSearchingAllItem : kSearchingOneItem);
    if (const TFindMenuEntry* entry = FindMenuEntryFor(category)) ReplaceFirstMarker(set, entry->name);
    SetPaneText(kFindSetPaneID, set);
    TSelectionBrowser* browser = GetBrowser();
    const uint32_t rows = browser != nullptr ? browser->CountRows(browser->GetRows(), true) : 0;
    LStr255 status(kFindCategoriesListID, FindStatusItem(rows, GetFieldText(), category, mQuery.GetHitLimit()));
    ReplaceFirstMarker(status, LStr255(int32_t(rows)));
    SetPaneText(kFindStatusPaneID, status);
}

// The order of the tests decides. An empty text is settled first, so the tree's rows are not
// reported as finds. 40 rows with a limit of 40 give kTooManyItem, 39 give kFoundItem. With no
// rows, 4565 in all categories gives kNoResultNumberItem and MARZ gives kNoResultItem, while stars
// and categories above 2000 give the number item whatever the text.
int16_t FindStatusItem(uint32_t rows, const LString& text, int32_t category, uint32_t hitLimit) {
    if (text.Length() == 0) return IsTreeCategory(category) ? kEmptyTreeItem : kEmptyTextItem;
    if (rows >= hitLimit) return kTooManyItem;
    if (rows == 0) {
        const bool number = text.IsAllDigits() && category == kAllCategories;
        return number || category == kStarCategory || category > 2000 ? kNoResultNumberItem : kNoResultItem;
    }
    return kFoundItem;
}
