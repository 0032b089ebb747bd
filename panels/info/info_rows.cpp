/*
 * Draws and measures the rows of the information list and carries the open states of its groups
 * from one run to the next. The states travel as key and value pairs: loading copies them from the
 * preferences into the program's own list, a group row reads its state when added and writes it
 * when opened or closed, and saving copies them back. An atom row asks its atom for the value text
 * and keeps it, so that measuring and drawing work on the same text. That text is fetched again
 * when the value cell's data is asked for or checked for a change.
 */
#include "panels/info/info_rows.h"

#include <algorithm>

#include "foundation/values/info_atoms.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_pair.h"
#include "framework/controls/appearance_theme.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_drawing.h"
#include "panels/browser/data_browser.h"
#include "panels/info/info_browser.h"
#include "panels/panel_string_lists.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "toolbox/hook_list.h"

namespace {

constexpr int16_t kGroupKeyItem = 33;
constexpr int16_t kOptionRowKeyItem = 32;
constexpr int16_t kGroupBrushActive = 7;
constexpr int16_t kGroupBrushInactive = 8;
constexpr int16_t kGroupFont = 3;
constexpr int16_t kDescriptionFont = 1;
constexpr int16_t kTitleGap = 5;
constexpr int16_t kNarrowestDescription = 200;
constexpr int16_t kOneLineTruncation = 0x4000;

TValueList* gGroupStates = nullptr;
const THookName kGroupStatesHook("panels/info: info group states", [] { return gGroupStates != nullptr; });

// A missing browser counts as inactive, so callers may pass null.
bool IsShownActive(TDataBrowser* browser) { return browser != nullptr && browser->IsActive() && browser->IsVisible(); }

}  // namespace

// Only the pointer is kept: the list has to outlive the group rows that still send their
// notifications to it.
void SetInfoGroupStateList(TValueList* list) { gGroupStates = list; }
TValueList* GetInfoGroupStateList() { return gGroupStates; }

namespace {

// Built at the first call and kept until the program ends, so the pointer that LoadInfoGroupStates
// installs stays valid for the whole run.
TValueList& ProgramGroupStates() {
    static TValueList states(nullptr);
    return states;
}

// Every pair of the list whose key begins with the groups' prefix, or with the options
// list's (which keeps its rows' open states in the same list), copied into the other.
void CopyGroupStates(const TValueList& from, TValueList& to) {
    LStr255 prefix;
    // An empty title leaves just the part that all group keys share, which serves as the prefix to
    // look for.
    MakeInfoGroupKey(LStr255(""), prefix);
    const LStr255 optionRows(kOptionRowNamesListID, kOptionRowKeyItem);
    const TArray<TValuePair*>& pairs = from.Pairs();
    for (ArrayIndexT i = 1; i <= pairs.GetCount(); ++i) {
        LStr255 key, value;
        pairs.ItemAt(i)->GetKey(key);
        pairs.ItemAt(i)->GetValue(value);
        // An empty prefix would match every key and copy the whole list, hence the length test
        // below. One match is enough, so the loop stops at the first.
        for (const LStr255* start : {static_cast<const LStr255*>(&prefix), &optionRows})
            if (start->Length() > 0 && key.StartsWith(start->TextPtr(), start->Length())) {
                to.SetString(key, value, false);
                break;
            }
    }
}

}  // namespace

void LoadInfoGroupStates(const TValueList& preferences) {
    // The states are copied before the list is installed, so a group that is added afterwards
    // finds its saved state.
    CopyGroupStates(preferences, ProgramGroupStates());
    SetInfoGroupStateList(&ProgramGroupStates());
}

// This reads the program's own list, not the installed one: states written while another list was
// set by SetInfoGroupStateList are not saved here.
void SaveInfoGroupStates(TValueList& preferences) { CopyGroupStates(ProgramGroupStates(), preferences); }

// A group titled "Position" gets the text of item 33 followed by "Position". CopyGroupStates finds
// group keys by that beginning, so the title has to stay behind it.
void MakeInfoGroupKey(const LString& title, LString& key) {
    key.AssignStringListItem(kOptionRowNamesListID, kGroupKeyItem);
    key.Append(title);
}

// ---- group ----

bool TInfoGroup::DrawRowHilite(const QDRect& rect, bool active, bool& done) {
    done = false;
    TDataBrowser* browser = GetBrowser();
    QDRect band = rect;
    // The band covers one standard row from the top of the rectangle, whatever its bottom is: top
    // 40 with a row height of 18 ends at 58. Without a browser 20 is taken.
    band.bottom = int16_t(rect.top + (browser != nullptr ? browser->GetRowHeight() : 20));
    StColorSaver colours;
    ThemeSetBackground(active ? kGroupBrushActive : kGroupBrushInactive);
    TTavrinGDI::Get().FillWithBackground(band);
    return true;
}

void TInfoGroup::DrawCell(ColumnID column, int16_t, const QDRect& rect) {
    TDataBrowser* browser = GetBrowser();
    if (column != kInfoTitleColumn || browser == nullptr) return;
    QDRect box = rect;
    box.bottom = int16_t(box.top + browser->GetRowHeight());
    // The title may run on across the value column, so the box is widened by that column's width.
    if (const TColumnInfo* values = browser->FindColumn(kInfoValueColumn))
        box.right = int16_t(box.right + values->GetWidth());
    ThemeDrawTextBox(mTitle.PStringPtr(), box, kGroupFont, IsShownActive(browser) ? 1 : 8, 0, true,
                     kOneLineTruncation);
}

void TInfoGroup::ReceiveNotification(int32_t message) {
    if (gGroupStates != nullptr && (message == kRowAdded || message == kRowOpened || message == kRowClosed)) {
        LStr255 key;
        // The key depends on the title alone, so two groups with equal titles share one open
        // state.
        MakeInfoGroupKey(mTitle, key);
        if (message == kRowAdded) {
            bool open = false;
            // A group without a saved state is left as it was built.
            if (gGroupStates->GetBoolean(key, open)) SetOpen(open);
        } else {
            gGroupStates->SetBoolean(key, message == kRowOpened, false);
        }
    }
    TDataBrowserItem::ReceiveNotification(message);   // may delete this row
}

// ---- one atom ----

namespace {

constexpr int16_t kValueFont = 1, kTitleFont = 2;
constexpr int16_t kOneLineRowHeight = 15;

int16_t CellInset(TDataBrowser* browser) {
    auto* info = dynamic_cast<TInfoBrowser*>(browser);
    return info != nullptr ? info->GetCellHInset() : 7;
}

}  // namespace

// Fetches at most once until mFetched is cleared. The result refers to mValue itself, so the next
// fetch changes the text under a caller that still holds it.
const LStr255& TSingleLineAtomItem::Value() const {
    if (!mFetched) {
        auto* browser = dynamic_cast<TInfoBrowser*>(GetBrowser());
        // Emptied first, so an atom that writes nothing leaves an empty value and not the previous
        // one.
        mValue.AssignRaw("", 0);
        mAtom->GetValueText(mValue, browser != nullptr ? browser->GetScene() : nullptr);
        mFetched = true;
    }
    return mValue;
}

// The width the value's text has in its column.
int16_t TSingleLineAtomItem::ValueWidth() const {
    // Zero stands for an unknown width, and GetRowHeight then keeps the row at one line.
    TDataBrowser* browser = GetBrowser();
    const TColumnInfo* values = browser != nullptr ? browser->FindColumn(kInfoValueColumn) : nullptr;
    return values != nullptr ? int16_t(values->GetWidth() - CellInset(browser)) : 0;
}

int16_t TSingleLineAtomItem::GetRowHeight() const {
    const int16_t width = ValueWidth();
    const LStr255& value = Value();
    // The measured height holds for one pair of width and text. Either of them changing forces a
    // new measurement, as does a height of 0, which means that nothing was measured yet.
    if (width == mMeasuredWidth && mHeight > 0 &&
        CompareByteRuns(value.TextPtr(), mMeasuredValue.TextPtr(), value.Length(), mMeasuredValue.Length()) == 0)
        return mHeight;
    mMeasuredWidth = width;
    mMeasuredValue = value;
    mHeight = kOneLineRowHeight;
    int16_t baseline = 0;
    // Unwrapped, the text gives the height of a line and its full width; only a text wider than
    // the column needs the wrapped measurement below.
    const int16_t line = ThemeGetTextHeight(value.PStringPtr(), baseline, kValueFont, 1).v;
    const int16_t oneLine = ThemeGetTextHeight(value.PStringPtr(), baseline, kValueFont, 1).h;
    if (width > 0 && line > 0 && oneLine > width) {
        // The wrapped height holds a part of a line above the first: one line's own height.
        QDPoint extent{0, width}, single{0, width};
        ThemeMeasureText(value.PStringPtr(), kValueFont, 1, true, extent, baseline);
        ThemeMeasureText(LStr255("X").PStringPtr(), kValueFont, 1, true, single, baseline);
        // With a line of 12, a single wrapped line of 14 and a wrapped text of 38, (38 - 14) / 12
        // adds 2 lines to the first, so the row becomes 15 + 2 * 12 = 39 high.
        const int lines = std::max(1, 1 + (extent.v - single.v) / line);
        mHeight = int16_t(kOneLineRowHeight + (lines - 1) * line);
    }
    return mHeight;
}

int32_t TSingleLineAtomItem::AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                                            QDRect& textRect) {
    auto* browser = dynamic_cast<TInfoBrowser*>(GetBrowser());
    const int16_t inset = CellInset(browser);
    if (column == kInfoValueColumn) {
        // Dropping the kept text makes the atom answer anew, so the cell shows the present value;
        // the row height asked for below is then that of the new text.
        mFetched = false;
        text.Assign(Value());
        fontId = kValueFont;
        textRect.right = int16_t(textRect.right - inset);
        // A value longer than its column wraps onto the lines its row has for it.
        return GetRowHeight() > kOneLineRowHeight ? 1 : 0;
    }
    if (column == kInfoTitleColumn) {
        mAtom->GetTitle(text);
        if (text.Length() > 0) text.AppendChar(':');
        fontId = kTitleFont;
        textRect.left = int16_t(textRect.left + inset);
        // The gap keeps a long title from touching the value beside it.
        textRect.right = int16_t(textRect.right - kTitleGap);
        truncation = kOneLineTruncation;
        return 0;
    }
    return TDataBrowserItem::AccessCellData(column, text, fontId, truncation, textRect);
}

void TSingleLineAtomItem::DrawCell(ColumnID column, int16_t, const QDRect& rect) {
    TDataBrowser* browser = GetBrowser();
    if (column != kInfoValueColumn || browser == nullptr) return;
    QDRect box = rect;
    // The inset is the one ValueWidth takes off, so the text wraps at the width its lines were
    // counted for. The text is the one last fetched; nothing is fetched here.
    box.right = int16_t(box.right - CellInset(browser));
    ThemeDrawTextBox(mValue.PStringPtr(), box, kValueFont, IsShownActive(browser) ? 1 : 8, 0, false, 0);
}

bool TSingleLineAtomItem::HasCellChanged(ColumnID column) {
    if (column != kInfoValueColumn || !mAtom->IsDynamic()) return false;
    // A copy is needed, because Value() overwrites mValue and returns a reference to it. The old
    // height must likewise be taken before the kept text is dropped.
    const LStr255 before = mValue;
    const int16_t height = GetRowHeight();
    mFetched = false;
    const LStr255& now = Value();
    const bool changed = CompareByteRuns(before.TextPtr(), now.TextPtr(), before.Length(), now.Length()) != 0;
    // A value that takes another number of lines moves the rows below it.
    if (changed && GetRowHeight() != height) {
        if (TDataBrowser* browser = GetBrowser()) {
            browser->AdjustImageSize(false);
            browser->InvalidateFrame();
        }
    }
    return changed;
}

// ---- description ----

QDRect TDescriptionItem::TextRect() const {
    TDataBrowser* browser = GetBrowser();
    QDRect rect{0, 0, 0, 0};
    if (browser == nullptr) return rect;
    int16_t width = 0, height = 0;
    browser->CopyFrameSize(width, height);
    rect.left = browser->GetCellHInset();
    rect.right = int16_t(width - browser->GetCellHInset());
    return rect;
}

int16_t TDescriptionItem::GetRowHeight() const {
    TDataBrowser* browser = GetBrowser();
    const QDRect rect = TextRect();
    const int16_t width = std::max<int16_t>(int16_t(rect.right - rect.left), kNarrowestDescription);
    // The text is set once at construction, so the width alone decides whether the height must be
    // measured again.
    if (width != mMeasuredWidth) {
        mMeasuredWidth = width;
        // MeasureTextHeight is given no font, so the font has to be set first, and it must be the
        // one DrawCell sets.
        ThemeSetFont(kDescriptionFont);
        const int16_t inset = browser != nullptr ? browser->GetCellVInset() : 2;
        mHeight = int16_t(MeasureTextHeight(mText != nullptr ? mText : "", mText != nullptr ? mLength : 0, width) +
                          2 * inset + 4);
    }
    return mHeight;
}

void TDescriptionItem::DrawCell(ColumnID column, int16_t, const QDRect& rect) {
    if (column != kWholeRowColumn || mText == nullptr || mLength == 0) return;
    QDRect box = TextRect();
    box.top = int16_t(rect.top + 2);
    box.bottom = rect.bottom;
    ThemeSetFont(kDescriptionFont);
    DrawTextJustified(mText, mLength, box, 0);
}
