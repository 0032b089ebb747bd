/*
 * Draws one option as a row of the browser and turns clicks, pointer moves and open or close
 * notices into changes of the option. The row owns its item and reads titles, flags and
 * descriptions from it at each drawing; of these it caches only the description's measurements.
 * TrackPointer sets the hot flag, and that flag then decides what DrawCell paints, what ClickCell
 * tracks and whether the name column counts as a check box. A container's children are made by
 * AddOptionRows when the row is first opened.
 */
#include "panels/options/option_browser_row.h"
#include "panels/panels_services.h"

#include <algorithm>

#include "foundation/values/value_list.h"
#include "framework/controls/appearance_theme.h"
#include "framework/controls/theme_textures.h"
#include "framework/drawing/text_drawing.h"
#include "panels/browser/column_info.h"
#include "panels/browser/data_browser.h"
#include "panels/panel_string_lists.h"
#include "render/opengl/texture.h"
#include "render/port/tavrin_gdi.h"
#include "scene/options/options.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kRowKeyItem = 32;
constexpr int16_t kGoLinkFormItem = 31;
constexpr int16_t kLabelsCaptionItem = 16;
constexpr int16_t kGroupRowActiveItem = 6;
constexpr int16_t kGroupRowInactiveItem = 7;
constexpr int16_t kSmallCheckboxWidth = 17;
constexpr int16_t kTitleGap = 10;
constexpr int16_t kCaptionGap = 5;
constexpr int16_t kDescriptionIndent = 25;
constexpr uint16_t kRowFont = 3;
constexpr uint16_t kSmallFont = 1;
constexpr int16_t kAvailable = 1;
constexpr int16_t kUnavailable = 8;
constexpr int16_t kMiddleTruncation = 0x4001;
constexpr int16_t kEndTruncation = 0x4000;
constexpr int16_t kCentredDrawMode = 0x102;

TValueList* gRowStates = nullptr;

void DrawText(const LString& text, const QDRect& box, uint16_t font, int16_t state, int16_t truncation) {
    LStr255 copy(text);
    ThemeDrawTextBox(copy.PStringPtr(), box, font, state, 0, true, truncation);
}

void DrawCheckbox(const QDRect& box, bool value, int16_t state) {
    ThemeButtonDrawInfo info;
    info.state = state;
    info.value = value ? 1 : 0;
    QDRect square = box;
    square.right = int16_t(box.left + kSmallCheckboxWidth);
    ThemeDrawButtonPart(square, kThemeCheckBox, info);
}

// The texture at its natural size, vertically centred in the box, its left edge at left.
void DrawTextureInBox(TTexture& texture, const QDRect& box, int16_t left) {
    const QDPoint extent = texture.GetScaledExtent();
    // A box from 100 to 120 puts a texture 12 high at 104. One 26 high starts at 97 and overhangs
    // both edges by 3.
    const int16_t top = int16_t(box.top + (box.bottom - box.top - extent.v) / 2);
    texture.DrawAt(QDRect{top, left, int16_t(top + extent.v), int16_t(left + extent.h)}, kCentredDrawMode);
}

// The text with its first '*' replaced by the name (appended unchanged without one).
void FillStar(const LString& form, const LString& name, LString& out) {
    std::string text;
    bool replaced = false;
    for (int i = 1; i <= form.Length(); ++i) {
        if (form[i] == '*' && !replaced) {
            text.append(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
            replaced = true;
        } else {
            text.push_back(char(form[i]));
        }
    }
    // The length is passed as one byte, so a longer text is cut at 255; without the bound a length
    // of 300 would wrap to 44.
    out.AssignRaw(reinterpret_cast<const uint8_t*>(text.data()), uint8_t(std::min<size_t>(text.size(), 255)));
}

TSituation* SituationOf(TOptionItem& item) {
    if (auto* set = dynamic_cast<TOptionObjectItem*>(&item)) return set->GetSituation();
    if (auto* group = dynamic_cast<TGroupItem*>(&item)) return group->GetSituation();
    return nullptr;
}

}  // namespace

void SetOptionRowStateList(TValueList* list) { gRowStates = list; }
TValueList* GetOptionRowStateList() { return gRowStates; }

void MakeOptionRowKey(const LString& name, LString& key) {
    key.AssignStringListItem(kOptionRowNamesListID, kRowKeyItem);
    key.Append(name);
}

TTexture* GetGroupRowTexture(bool active) {
    return SharedTextureOfItem(active ? kGroupRowActiveItem : kGroupRowInactiveItem);
}

// Makes new rows at each call without looking for present ones, so a caller has to make sure the
// parent isn't already filled. One option set may yield several rows or none.
void AddOptionRows(TSituation* situation, TDataBrowser& browser, int32_t group, TDataBrowserItem* parent) {
    if (situation == nullptr) return;
    for (TOptions* options : situation->GetOptionsList()) {
        if (options == nullptr) continue;
        std::vector<std::unique_ptr<TOptionItem>> items;
        MakeOptionItems(*options, situation, group, items);
        for (auto& item : items) browser.AddItem(new TOptionBrowserRow(std::move(item)), parent);
    }
}

TOptionBrowserRow::TOptionBrowserRow(std::unique_ptr<TOptionItem> item)
    : TDataBrowserItem(true), mItem(std::move(item)) {
    // The callback holds a bare pointer to the row, which is why the destructor clears it while
    // the item still exists.
    mItem->SetInvalidator([this] { Invalidate(0); });
}

TOptionBrowserRow::~TOptionBrowserRow() { mItem->SetInvalidator(nullptr); }

bool TOptionBrowserRow::Available() const {
    const TDataBrowser* browser = GetBrowser();
    return browser != nullptr && browser->ActiveAndVisible();
}

// The content rect of an expanded row also spans its description, while the cells draw in the
// first line only. With a row height of 20 and an inset of 2 the box is 16 high.
QDRect TOptionBrowserRow::FirstLine(const QDRect& content) const {
    const TDataBrowser* browser = GetBrowser();
    QDRect box = content;
    if (browser != nullptr) box.bottom = int16_t(box.top + browser->GetRowHeight() - 2 * browser->GetCellVInset());
    return box;
}

// A row with a parent leaves its highlight to the base. The bar is limited to one row height, so
// that it doesn't stretch behind an open description, and done is false whether or not a picture
// was found.
bool TOptionBrowserRow::DrawRowHilite(const QDRect& rect, bool active, bool& done) {
    if (GetParent() != nullptr) return TDataBrowserItem::DrawRowHilite(rect, active, done);
    done = false;
    if (TTexture* bar = GetGroupRowTexture(active)) {
        QDRect band = rect;
        if (const TDataBrowser* browser = GetBrowser()) band.bottom = int16_t(rect.top + browser->GetRowHeight());
        bar->DrawAt(band, 0);
    }
    return true;
}

bool TOptionBrowserRow::IsCellEnabled(ColumnID column) {
    if (column == kOptionInfoColumn) return mItem->HasDescription();
    if (column == kOptionLabelsColumn) return mItem->HasLabelsBox();
    return true;
}

void TOptionBrowserRow::DrawCell(ColumnID column, int16_t, const QDRect& rect) {
    TDataBrowser* browser = GetBrowser();
    if (browser == nullptr) return;
    if (column == kWholeRowColumn) {
        DrawDescription(rect);
        return;
    }
    const QDRect box = FirstLine(rect);
    const bool available = Available();
    if (column == kOptionNameColumn) {
        if (mHot) {
            DrawGoLink(false, box);
            return;
        }
        QDRect text = box;
        text.top = int16_t(text.top + 1);
        if (mItem->HasShowCheckbox()) {
            // Check box and title dim by different rules: hiding an option greys its title but
            // leaves the box live, so that it can be shown again.
            DrawCheckbox(box, mItem->IsShown(), available && mItem->IsEnabled() ? kAvailable : kUnavailable);
            text.left = int16_t(text.left + kSmallCheckboxWidth + kTitleGap);
        }
        LStr255 title;
        mItem->GetTitle(title);
        DrawText(title, text, kRowFont,
                 available && mItem->IsShown() && mItem->IsEnabled() ? kAvailable : kUnavailable, kMiddleTruncation);
    } else if (column == kOptionLabelsColumn && mItem->HasLabelsBox()) {
        const int16_t state = available && mItem->IsShown() ? kAvailable : kUnavailable;
        DrawCheckbox(box, mItem->AreLabelsShown(), state);
        QDRect text = box;
        text.top = int16_t(text.top + 1);
        text.left = int16_t(text.left + kSmallCheckboxWidth + kCaptionGap);
        if (text.right > text.left) DrawText(LStr255(kColumnTitlesListID, kLabelsCaptionItem), text, kRowFont, state,
                                             kEndTruncation);
    } else if (column == kOptionInfoColumn) {
        // The marker is placed by the arrow's width, not its own, so that both kinds of sign start
        // at the same left edge.
        const int16_t arrowWidth = GetThemeArrowTexture(available).GetScaledExtent().h;
        if (mItem->IsContainer() && dynamic_cast<TGroupItem*>(mItem.get()) != nullptr) {
            TTexture& arrow = GetThemeArrowTexture(available);
            DrawTextureInBox(arrow, box, int16_t(box.right - arrowWidth));
        } else if (mItem->HasDescription()) {
            TTexture& marker = ThemeTexture(kThemeMarkItem);
            SharedTextureOfItem(kThemeMarkItem);
            DrawTextureInBox(marker, box, int16_t(box.right - arrowWidth));
        }
    }
}

void TOptionBrowserRow::DrawDescription(const QDRect& rowRect) {
    const TDataBrowser* browser = GetBrowser();
    const std::string& text = mItem->GetDescription();
    if (!mExpanded || text.empty() || browser == nullptr) return;
    GetRowHeight();   // measures for the current width
    QDRect box = rowRect;
    box.top = int16_t(rowRect.top + browser->GetRowHeight());
    box.left = int16_t(rowRect.left + kDescriptionIndent);
    box.right = int16_t(box.left + mMeasuredWidth);
    ThemeSetFont(kSmallFont);
    DrawTextJustified(text.data(), int32_t(text.size()), box, 0);
}

// An unexpanded row has the browser's plain height. An expanded one adds the description's, which
// is measured again only when the available width differs from the last one; the result is kept in
// mutable fields because the method is const. The 20 serves a row that has no browser.
int16_t TOptionBrowserRow::GetRowHeight() const {
    const TDataBrowser* browser = GetBrowser();
    if (browser == nullptr) return 20;
    if (!mExpanded) return browser->GetRowHeight();
    int16_t width = 0, height = 0;
    browser->CopyFrameSize(width, height);
    // A frame 300 wide with a cell inset of 4 leaves 300 - 25 - 8 = 267 for the text. If that text
    // is 30 high and the vertical inset is 2, the addition is 30 + 4 + 5 = 39, and a row of 20
    // grows to 59.
    const int16_t available = int16_t(width - kDescriptionIndent - 2 * browser->GetCellHInset());
    if (available != mMeasuredWidth) {
        mMeasuredWidth = available;
        const std::string& text = mItem->GetDescription();
        ThemeSetFont(kSmallFont);
        mDescriptionHeight = int16_t(MeasureTextHeight(text.data(), int32_t(text.size()), available) +
                                     2 * browser->GetCellVInset() + 5);
    }
    return int16_t(browser->GetRowHeight() + mDescriptionHeight);
}

// Returns -1 for the clicks it handles itself. Info cells never reach the base, and the group
// arrow is tested before the description, so a click can't expand a group row.
int32_t TOptionBrowserRow::ClickCell(ColumnID column, const QDRect& contentRect, QDPoint point, uint16_t modifiers) {
    TDataBrowser* browser = GetBrowser();
    if (column == kOptionInfoColumn) {
        if (dynamic_cast<TGroupItem*>(mItem.get()) != nullptr) {
            ClickGroupArrow(contentRect);
            return -1;
        }
        if (!mItem->HasDescription() || browser == nullptr) return -1;
        mExpanded = !mExpanded;
        // The row's height has just changed and the rows below it move, so the whole frame is
        // redrawn, not only this row.
        browser->AdjustImageSize(true);
        browser->InvalidateFrame();
        return -1;
    }
    if (column == kOptionNameColumn && mHot) return TrackGoLink(contentRect, point);
    return TDataBrowserItem::ClickCell(column, contentRect, point, modifiers);
}

void TOptionBrowserRow::ClickGroupArrow(const QDRect& content) {
    if (const TGroupGoHandler go = PanelsServices().groupGo) go(*this, content);
    if (TDataBrowser* browser = GetBrowser()) browser->InvalidateFrame();
}

void TOptionBrowserRow::DrawGoLink(bool pressed, const QDRect& box) {
    LStr255 name, text;
    mItem->GetName(name);
    FillStar(LStr255(kOptionRowNamesListID, kGoLinkFormItem), name, text);
    QDRect textBox = box;
    textBox.left = int16_t(box.left + 10);
    textBox.right = int16_t(box.right - 10);
    textBox.top = int16_t(box.top + 1);
    QDPoint extent{0, 0};
    int16_t baseline = 0;
    ThemeMeasureText(text.PStringPtr(), kSmallFont, kAvailable, false, extent, baseline);
    // Ten pixels stay free on both sides of the text. In a box 120 wide the text gets at most 100:
    // one of 60 makes a button 80 wide, one of 140 is truncated and the button fills the 120. A
    // box narrower than 20 gives a text width of 0 instead of a negative one.
    const int16_t textWidth = std::min<int16_t>(extent.h, int16_t(std::max(0, textBox.right - textBox.left)));
    const bool enabled = Available() && mItem->IsEnabled();
    QDRect button{int16_t(box.top - 2), box.left, int16_t(box.bottom + 1), int16_t(box.left + textWidth + 20)};
    ThemeButtonDrawInfo info;
    info.state = enabled ? 1 : 0;
    info.value = pressed ? 1 : 0;
    ThemeDrawButtonPart(button, kThemeBevelPushButton, info);
    DrawText(text, textBox, kSmallFont, enabled ? kAvailable : kUnavailable, kEndTruncation);
}

// Follows the mouse until PollMouse reports false, repainting only when the pointer crosses the
// cell's edge. The link is carried out only if the pointer was inside at the end, so dragging off
// cancels it.
int32_t TOptionBrowserRow::TrackGoLink(const QDRect& content, QDPoint point) {
    TDataBrowser* browser = GetBrowser();
    if (browser == nullptr) return -1;
    bool inside = PointInRect(point, content);
    if (inside) DrawGoLink(true, FirstLine(content));
    QDPoint where = point;
    while (browser->PollMouse(where)) {
        const bool now = PointInRect(where, content);
        if (now != inside) {
            inside = now;
            DrawGoLink(inside, FirstLine(content));
        }
    }
    // The redraw is requested before DoGo, so nothing of the row is needed after it.
    Invalidate(0);
    if (inside) mItem->DoGo();
    return -1;
}

void TOptionBrowserRow::TrackPointer(QDPoint point) {
    TDataBrowser* browser = GetBrowser();
    bool hot = false;
    if (browser != nullptr && RedrawOnActivate() && mItem->HasGoEntry() && Available() && mItem->IsEnabled()) {
        QDRect cell;
        const TColumnInfo* column = browser->ColumnAtPointInRow(this, point, cell);
        // Off the columns the hot flag keeps its old value; the other failed tests clear it.
        if (column == nullptr) return;
        if (column->GetID() == kOptionNameColumn) {
            QDRect content = cell;
            GetCellContentRect(column, GetDepth(), content);
            // With a check box the link begins to the right of it, or the box could no longer be
            // clicked: for a content left of 10, the pointer at 38 is hot and at 37 isn't.
            hot = !mItem->HasShowCheckbox() || point.h > content.left + kSmallCheckboxWidth + kTitleGap;
        }
    }
    if (hot != mHot) {
        mHot = hot;
        Invalidate(0);
    }
}

void TOptionBrowserRow::Deactivate() {
    mHot = false;
    TDataBrowserItem::Deactivate();
}

bool TOptionBrowserRow::IsCheckboxColumn(ColumnID column) const {
    // While hot, the cell acts as a button, and a click mustn't toggle the box that the button
    // hides.
    if (column == kOptionNameColumn && mHot) return false;
    if (column == kOptionNameColumn && !mItem->HasShowCheckbox()) return false;
    if (column == kOptionLabelsColumn && !mItem->HasLabelsBox()) return false;
    return TDataBrowserItem::IsCheckboxColumn(column);
}

bool TOptionBrowserRow::GetCellBoolean(ColumnID column) {
    if (column == kOptionNameColumn) return mItem->HasShowCheckbox() && mItem->IsShown();
    if (column == kOptionLabelsColumn) return mItem->HasLabelsBox() && mItem->AreLabelsShown();
    return false;
}

void TOptionBrowserRow::SetCellBoolean(ColumnID column, bool value) {
    if (column == kOptionNameColumn) {
        mItem->SetShown(value);
    } else if (column == kOptionLabelsColumn) {
        // Labels of a hidden layer stay as they are.
        if (!mItem->IsShown() || value == mItem->AreLabelsShown()) return;
        mItem->SetLabelsShown(value);
    } else {
        return;
    }
    TSituation* situation = SituationOf(*mItem);
    if (TScene* scene = situation != nullptr ? TScene::FindSceneOf(situation) : nullptr) scene->ForceFullRedraw();
}

void TOptionBrowserRow::ReceiveNotification(int32_t message) {
    if (message != kRowAdded && message != kRowOpened && message != kRowClosed) {
        TDataBrowserItem::ReceiveNotification(message);   // may delete this row
        return;
    }
    LStr255 name, key;
    mItem->GetName(name);
    // The key is made from the name alone, so rows of the same name share one remembered state.
    MakeOptionRowKey(name, key);
    if (message == kRowAdded) {
        bool open = false;
        if (gRowStates != nullptr && gRowStates->GetBoolean(key, open)) SetOpen(open);
        return;
    }
    // Only a childless row is filled: nothing here removes the children on closing, and filling
    // again would list the sets twice.
    if (message == kRowOpened && CountChildren() == 0 && GetBrowser() != nullptr) {
        AddOptionRows(SituationOf(*mItem), *GetBrowser(), mItem->GetId(), this);
    }
    // Reached by opening and closing only: adding a row reads the state and returns above, so it
    // doesn't overwrite the stored value with closed.
    if (gRowStates != nullptr) gRowStates->SetBoolean(key, message == kRowOpened, false);
}
