/*
 * The list is rebuilt from the handler's indicators whenever the panel gets a scene, and after
 * that it is kept up by messages. The handler's messages add a row or sort and redraw the list,
 * while the button's message opens the add dialog. Rows leave by themselves when their indicator
 * dies, so no message here removes one. The comparator reads the indicators live and asks the
 * browser for the sort column and direction.
 */
#include "panels/finder/indicator_panel.h"

#include "foundation/text/sort_text.h"
#include "framework/controls/control.h"
#include "layers/finder/indicator.h"
#include "layers/finder/indicator_texts.h"
#include "layers/finder/telrad_handler.h"
#include "panels/finder/indicator_dialogs.h"
#include "panels/finder/indicator_item.h"
#include "panels/panel_string_lists.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

struct ColumnSpec {
    ColumnID id;
    int16_t title;   // 0: no title
    int16_t minWidth, maxWidth, width;
    bool checkbox, spans;
};
// The columns are added in this order. Equal minimum and maximum widths fix a column, as with the
// checkbox at 30, while the name starts at 100 and may range from 25 to 400.
constexpr ColumnSpec kColumns[] = {
    {kIndicatorShownColumn, 29, 30, 30, 30, true, false},
    {kIndicatorNameColumn, 28, 25, 400, 100, false, true},
    {kIndicatorColourColumn, 0, 40, 40, 40, false, false},
    {kIndicatorSizeColumn, 32, 25, 200, 50, false, true},
    {kIndicatorPlaceColumn, 31, 25, 200, 100, false, true},
    {kIndicatorTypeColumn, 30, 25, 200, 100, false, true},
};

// Keeps small differences alive: sizes 1.5 and 1.2 differ by 0.3, which a plain cast to an integer
// would turn into 0, a tie.
int32_t Sign(double d) { return d < 0.0 ? -1 : (d > 0.0 ? 1 : 0); }

// Folds copies, so the texts handed in stay as they are.
int32_t CompareTexts(const LString& a, const LString& b) {
    LStr255 ua(a), ub(b);
    FoldForSorting(ua);
    FoldForSorting(ub);
    return CompareByteRuns(ua.TextPtr(), ub.TextPtr(), ua.Length(), ub.Length());
}

// Packs the high byte of each 16-bit channel, red weighing most, then green, then blue: red
// 0xFFFF, green 0x8000 and blue 0 give 0xFF8000. Keys stay within 24 bits, so subtracting two
// cannot overflow.
int32_t ColourKey(const TRGBColor& c) { return (int32_t(c.Red() >> 8) << 16) | (int32_t(c.Green() >> 8) << 8) | (c.Blue() >> 8); }

}  // namespace

// ---- comparator ----

int32_t TIndicatorItemComparator::CompareRows(const TDataBrowserItem* rowA, const TDataBrowserItem* rowB) const {
    if (rowA == rowB) return 0;
    auto* a = dynamic_cast<const TIndicatorItem*>(rowA);
    auto* b = dynamic_cast<const TIndicatorItem*>(rowB);
    int32_t result = 0;
    if (a != nullptr && b != nullptr && a->GetIndicator() != nullptr && b->GetIndicator() != nullptr) {
        const TIndicator& ia = *a->GetIndicator();
        const TIndicator& ib = *b->GetIndicator();
        // One situation serves both rows, so that their places are described under the same
        // conditions.
        TSituation* situation = a->GetScene() != nullptr ? a->GetScene()->GetSituation() : nullptr;
        LStr255 ta, tb;
        switch (GetBrowser() != nullptr ? GetBrowser()->GetSortColumn() : kIndicatorNameColumn) {
        // The operands are swapped to put shown indicators first: a shown and b hidden give 0 - 1
        // = -1.
        case kIndicatorShownColumn: result = int32_t(ib.IsShown()) - int32_t(ia.IsShown()); break;
        case kIndicatorColourColumn: result = Sign(double(ColourKey(ia.GetColour()) - ColourKey(ib.GetColour()))); break;
        case kIndicatorSizeColumn: result = Sign(ia.GetSize() - ib.GetSize()); break;
        case kIndicatorPlaceColumn:
            DescribeIndicatorPlace(ia, situation, ta);
            DescribeIndicatorPlace(ib, situation, tb);
            result = CompareTexts(ta, tb);
            break;
        case kIndicatorTypeColumn:
            ia.GetTypeName(ta);
            ib.GetTypeName(tb);
            result = CompareTexts(ta, tb);
            break;
        default: result = CompareTexts(ia.GetIndicatorName(), ib.GetIndicatorName()); break;
        }
    }
    // Equal keys, or a row without an indicator, fall back on the rows' addresses, so two
    // different rows never compare equal. The order among them is arbitrary but stays the same
    // while the rows live.
    if (result == 0) result = std::less<const void*>()(rowA, rowB) ? -1 : 1;
    // Descending order flips the address fallback too, so swapping the two rows still swaps the
    // sign.
    return GetBrowser() != nullptr && GetBrowser()->IsDescending() ? -result : result;
}

// ---- panel ----

TIndicatorPanel::~TIndicatorPanel() = default;

TScene* TIndicatorPanel::GetScene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

TDataBrowser* TIndicatorPanel::GetBrowser() { return dynamic_cast<TDataBrowser*>(FindPaneWithId(kIndicatorListID)); }

void TIndicatorPanel::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    TPanel::GrowFrameBy(dw, dh, refresh);
    if (LPane* button = FindPaneWithId(kAddIndicatorButtonID)) button->ShiftFrameBy(dw / 2, 0, refresh);
}

void TIndicatorPanel::SetScene(TSceneAssociationHost* host) {
    // The base class goes first, because GetScene below reads the association.
    TPanel::SetScene(host);
    TDataBrowser* browser = GetBrowser();
    // Rows keep the scene: a change of scene lists afresh.
    if (browser != nullptr) browser->RemoveAllItems();
    TScene* scene = GetScene();
    TTelradLH* handler = GetTelradHandler();
    if (scene == nullptr) return;
    if (auto* add = dynamic_cast<LControl*>(FindPaneWithId(kAddIndicatorButtonID)); add != nullptr && !add->ContainsListener(this))
        add->AttachListener(this);
    // This runs again at each change of scene; the check keeps the panel from being attached twice
    // and hearing each message twice.
    if (handler != nullptr && !handler->ContainsListener(this)) handler->AttachListener(this);
    if (browser == nullptr) return;
    SetUpColumns(*browser);
    // Only a scene that shows the finder layer lists the indicators.
    TSituation* situation = scene->GetSituation();
    if (handler == nullptr || situation == nullptr || situation->FindLayer(kFinderLayerKind) == nullptr) return;
    for (const auto& indicator : handler->GetIndicators()) AddRow(indicator.get());
}

void TIndicatorPanel::SetUpColumns(TDataBrowser& browser) {
    // Columns and comparator are made only once, but the lines after this block run on each call,
    // so a new scene puts the sort back to the name column.
    if (browser.GetColumns().GetCount() == 0) {
        for (const ColumnSpec& c : kColumns) {
            const LStr255 title = c.title != 0 ? LStr255(kColumnTitlesListID, c.title) : LStr255();
            browser.AddColumn(new TColumnInfo(c.id, title, c.minWidth, c.maxWidth, c.width, true, 0, c.checkbox, c.spans),
                              true);
        }
        browser.SetComparator(new TIndicatorItemComparator, true);
    }
    browser.SetOutlineColumn(0);
    browser.SetSortColumn(kIndicatorNameColumn);
    browser.SetClickSelects(false);
}

TIndicatorItem* TIndicatorPanel::FindRow(const TIndicator* indicator) {
    TDataBrowser* browser = GetBrowser();
    if (browser == nullptr) return nullptr;
    const BrowserRowList& rows = browser->GetRows();
    // Browser rows count from 1, so the last index is the count itself.
    for (ArrayIndexT i = 1; i <= rows.GetCount(); ++i)
        if (auto* row = dynamic_cast<TIndicatorItem*>(rows.ItemAt(i)); row != nullptr && row->GetIndicator() == indicator)
            return row;
    return nullptr;
}

void TIndicatorPanel::AddRow(TIndicator* indicator) {
    TDataBrowser* browser = GetBrowser();
    // An indicator that already has a row gets no second one, so a repeated listing message does
    // no harm.
    if (browser == nullptr || indicator == nullptr || FindRow(indicator) != nullptr) return;
    browser->AddItem(new TIndicatorItem(indicator, GetScene()), nullptr);
}

void TIndicatorPanel::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == int32_t(kAddIndicatorButtonID)) {
        OpenAddIndicatorDialog(GetScene());
    } else if (number == msg_IndicatorListed) {
        TScene* scene = GetScene();
        TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
        // The message's first value is cast unchecked, so the sender must pass a TIndicator
        // pointer.
        if (situation != nullptr && situation->FindLayer(kFinderLayerKind) != nullptr)
            AddRow(reinterpret_cast<TIndicator*>(message->GetFirstValue()));
    } else if (number == msg_IndicatorChanged) {
        if (TDataBrowser* browser = GetBrowser()) {
            // The change may have touched the sort key, so the current sort column is set again
            // before the redraw.
            browser->SetSortColumn(browser->GetSortColumn());
            browser->InvalidateFrame();
        }
    }
}
