/*
 * Presents one sky object as a browser row: its cell texts, marks, fold-out description, context
 * menu and selection box. Position and altitude text are cached against the situation's change
 * count, and sorting, styling and drawing all go through UpdatePosition. Drawing the name and
 * altitude also records what was shown, which HasCellChanged later compares with the present
 * state. The row listens to its object, and mObject becomes null when that object dies, so methods
 * test it before use. A description changes the row's height, so toggling it makes the browser
 * measure its image again.
 */
#include "panels/browsers/selection_item.h"

#include <cmath>

#include "foundation/text/sort_text.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "framework/controls/appearance_theme.h"
#include "framework/controls/theme_textures.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_drawing.h"
#include "framework/views/view.h"
#include "location/location.h"
#include "panels/browsers/selection_browser.h"
#include "panels/context_popup.h"
#include "render/opengl/texture.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_graph.h"
#include "scene/scene_messages.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kRowTextColour = 22;
constexpr int16_t kInactiveTextColour = 2;
constexpr int32_t kDistanceDigits = 3;
constexpr int16_t kContextMenuID = 0;
constexpr int16_t kDescriptionFont = 1;
constexpr int16_t kDescriptionLeft = 25;
constexpr int16_t kDescriptionGap = 2;
constexpr int16_t kDescriptionExtra = 4;
constexpr int32_t kActiveState = 1;
constexpr int32_t kInactiveState = 8;

// Whether the view is the root or lies below it.
bool IsInTree(const LView& root, const LView* view) {
    if (&root == view) return true;
    const TArray<LPane*>& panes = root.GetSubPanes();
    for (ArrayIndexT i = 1; i <= panes.GetCount(); ++i)
        if (const auto* sub = dynamic_cast<const LView*>(panes.ItemAt(i)); sub != nullptr && IsInTree(*sub, view))
            return true;
    return false;
}

// The view gets the drawing focus back, when it still lies in the browser's window (it may
// have gone meanwhile).
void RestoreFocus(LPane& browser, LView* focused) {
    // Nothing is done if no view had the focus or the same view still has it.
    if (focused == nullptr || LView::GetFocusedView() == focused) return;
    // Climbs to the outermost pane, so the search covers the whole window and not just the
    // browser.
    LPane* top = &browser;
    while (top->GetSuperView() != nullptr) top = top->GetSuperView();
    if (const auto* root = dynamic_cast<const LView*>(top); root != nullptr && IsInTree(*root, focused))
        focused->EstablishFocus(nullptr);
}

}  // namespace

void DrawCentredMark(TTexture& texture, const QDRect& box) {
    const QDPoint extent = texture.GetScaledExtent();
    // A mark 16 wide in a box from 10 to 40 starts at 10 + (30 - 16) / 2 = 17. A mark wider than
    // the box overhangs it on both sides.
    const int16_t left = int16_t(box.left + (box.right - box.left - extent.h) / 2);
    const int16_t top = int16_t(box.top + (box.bottom - box.top - extent.v) / 2);
    StPenColorSaver pen;
    pen.SetBlackOnWhite();
    texture.DrawAt(QDRect{top, left, int16_t(top + extent.v), int16_t(left + extent.h)}, kThemeBlendMode);
}

TSelectionItem::TSelectionItem(TSelection* object, TSituation* situation, bool ownsObject, bool selfOwned)
    : TDataBrowserItem(selfOwned), mSituation(situation), mObject(object), mOwnsObject(ownsObject) {
    if (mObject == nullptr) return;
    mObject->AttachListener(this);
    // The sort texts are made once here and not refreshed in this file, so comparing rows needs no
    // fresh name lookup.
    GetRowName(mSortName);
    FoldForSorting(mSortName);
    GetRowKind(mSortKind);
    FoldForSorting(mSortKind);
    // Equal names: a solar-system body first, a planet or the Sun before the other bodies.
    mBodyRank = !mObject->IsSolarSystemBody() ? 2 : (mObject->IsPlanet() ? 0 : 1);
    // The graph's changes of its own objects reach the row as the situation's do.
    const TScene* scene = TScene::FindSceneOf(mSituation);
    // Any link of this chain may be missing: a situation without a scene, a scene without a graph,
    // or a graph without a situation.
    const TSceneGraph* graph = scene != nullptr ? GraphOf(*scene) : nullptr;
    if (TSituation* graphed = graph != nullptr ? graph->GetGraphedSituation() : nullptr) graphed->AttachListener(this);
}

TSelectionItem::~TSelectionItem() {
    // After msg_SelectionDying mObject is null, which keeps an owned object that is already going
    // from being deleted a second time.
    if (mOwnsObject && mObject != nullptr) {
        // Its dying message must not reach this row while it goes.
        mObject->DetachListener(this);
        delete mObject;
    }
}

bool TSelectionItem::HasInfo(TSituation* situation) const {
    return mObject != nullptr && mObject->HasDescription(situation);
}

void TSelectionItem::GetRowName(LString& name) const {
    if (mObject != nullptr)
        mObject->GetName(name, mSituation);
    else
        name.AssignRaw("", 0);
}

void TSelectionItem::GetRowKind(LString& kind) const {
    kind.AssignRaw("", 0);
    if (mObject == nullptr) return;
    // The type first: a small body's kind name says where it is ("ISS above ..."), not what.
    mObject->GetTypeName(kind);
    // The kind name is used only when the type name came back empty.
    if (kind.Length() == 0) mObject->GetKindName(kind, mSituation);
}

double TSelectionItem::GetMeanDistance() const {
    return mObject != nullptr ? mObject->GetDistanceFromObserver(mSituation) : kUnknownDistance;
}

// Calculates at most once per change of the situation. A sort asks for the altitude many times,
// and all calls after the first return at the stamp test.
void TSelectionItem::UpdatePosition() {
    if (mObject == nullptr || mSituation == nullptr) return;
    const int32_t stamp = mSituation->GetChangeCount();
    if (stamp == mPositionStamp) return;
    mPositionStamp = stamp;
    mObject->GetPositionInSystem(mPosition, mSituation);
    // The text is made along with the position, so the two cannot drift apart.
    FormatDecimalDegrees(mPosition.latitude, mAltitudeText, 0);
}

// The value may be recalculated here, which is why the method is not const. Without an object or a
// situation it returns whatever mPosition already holds.
double TSelectionItem::GetAltitude() {
    UpdatePosition();
    return mPosition.latitude;
}

void TSelectionItem::PrepareCellStyle(ColumnID column) {
    if (column != kColumnName && column != kColumnAltitude) return;
    UpdatePosition();
    // An altitude of exactly 0 counts as not above the horizon; HasCellChanged and the name cell
    // use the same test.
    ThemeSetTextColor(mPosition.latitude > 0.0 ? kRowTextColour : kInactiveTextColour);
}

// Returns 0 when text holds the cell's content and kCellNotText when the column is drawn by
// DrawCell instead, or when the object is gone.
int32_t TSelectionItem::AccessCellData(ColumnID column, LString& text, int16_t&, int16_t&, QDRect&) {
    if (mObject == nullptr) return kCellNotText;
    switch (column) {
    case kColumnName:
        UpdatePosition();
        // Remembers which side of the horizon was drawn, so HasCellChanged can tell when the
        // colour has to change.
        mNameDrawnAbove = mPosition.latitude > 0.0;
        GetRowName(text);
        return 0;
    case kColumnAltitude:
        UpdatePosition();
        // Keeps the text as drawn; mAltitudeText itself moves on with the next UpdatePosition.
        mAltitudeDrawn.Assign(mAltitudeText);
        text.Assign(mAltitudeText);
        return 0;
    case kColumnDistance: {
        const double distance = HasDistance() ? GetMeanDistance() : 0.0;
        // Zero, negative, infinite and NaN distances leave the cell empty. A real one is converted
        // first: 1.5 AU reaches the formatter as about 2.24e11 metres.
        if (distance > 0.0 && std::isfinite(distance))
            FormatDistanceText(distance * kMetresPerAU, kDistanceDigits, text, kDistanceAutomatic);
        else
            text.AssignRaw("", 0);
        return 0;
    }
    case kColumnType: GetRowKind(text); return 0;
    case kColumnCatalogue: mObject->GetTypeName(text); return 0;
    default: return kCellNotText;
    }
}

bool TSelectionItem::IsCellEnabled(ColumnID column) {
    switch (column) {
    case kColumnDistance:
    case kColumnOrbit: return false;
    case kColumnInfo: return HasInfo(mSituation);
    // Special rows have no selection box; the drawing, reading and setting of this cell make the
    // same exception.
    case kColumnSelected: return !IsSpecial();
    default: return true;
    }
}

// The part of a cell beside the name, whatever the height of the row. Without it, marks would
// slide down to the middle of a shown description. With the fallback values it is 20 - 2 * 2 = 16
// high.
QDRect TSelectionItem::FirstLineOf(const QDRect& cell) const {
    const TDataBrowser* browser = GetBrowser();
    const int16_t height = browser != nullptr ? browser->GetRowHeight() : 20;
    const int16_t margin = browser != nullptr ? browser->GetCellVInset() : 2;
    return QDRect{cell.top, cell.left, int16_t(cell.top + height - 2 * margin), cell.right};
}

void TSelectionItem::DrawCheckSquare(const QDRect& cell, bool value) const {
    const TDataBrowser* browser = GetBrowser();
    const QDRect line = FirstLineOf(cell);
    const int16_t side = int16_t(line.bottom - line.top);
    ThemeButtonDrawInfo info;
    info.state = browser != nullptr && browser->ActiveAndVisible() ? kActiveState : kInactiveState;
    info.value = value ? 1 : 0;
    // Centred in the cell: a box columns narrower than the box with its margins would
    // otherwise run into the next column (under the name's disclosure triangle).
    const int16_t left = int16_t((cell.left + cell.right - side) / 2);
    // In a cell from 0 to 12 with a side of 16, the box runs from -2 to 14, overhanging equally at
    // both sides.
    ThemeDrawButtonPart(QDRect{cell.top, left, int16_t(cell.top + side), int16_t(left + side)}, kThemeCheckBox, info);
}

// Only the left and right edges matter to the callers: GetRowHeight takes the width, and
// DrawDescription replaces top and bottom.
void TSelectionItem::GetInfoRect(QDRect& rect) const {
    auto* browser = const_cast<TDataBrowser*>(GetBrowser());
    QDRect frame{};
    if (browser != nullptr) browser->GetFrameRectLocal(frame);
    const int16_t indent = browser != nullptr ? browser->GetCellHInset() : 7;
    rect = frame;
    rect.left = int16_t(frame.left + kDescriptionLeft);
    rect.right = int16_t(frame.right - indent);
    QDRect name;
    // In a flat list with a name column the description lines up with the name; an outline keeps
    // the fixed indent.
    if (browser != nullptr && browser->GetOutlineColumn() == 0 && browser->FindColumn(kColumnName) != nullptr &&
        browser->GetColumnCellRect(nullptr, kColumnName, name))
        rect.left = int16_t(name.left + indent);
}

int16_t TSelectionItem::GetRowHeight() const {
    const int16_t height = TDataBrowserItem::GetRowHeight();
    if (!mDescriptionShown) return height;
    QDRect extent;
    GetInfoRect(extent);
    const int16_t width = int16_t(extent.right - extent.left);
    // Measuring text is the costly part, so the height is kept until the width differs, as when
    // the browser is resized.
    if (width != mDescriptionWidth) {
        mDescriptionWidth = width;
        const TDataBrowser* browser = GetBrowser();
        const int16_t margin = browser != nullptr ? browser->GetCellVInset() : 2;
        // The font must be set before measuring and be the one DrawDescription uses, or the text
        // would not fit the height kept for it.
        ThemeSetFont(kDescriptionFont);
        // A text measured at 40 with a margin of 2 gives 40 + 4 + 4 = 48, so a 20 high row becomes
        // 68.
        mDescriptionHeight = int16_t(MeasureTextHeight(mDescriptionText.data(), int32_t(mDescriptionText.size()), width) +
                                     2 * margin + kDescriptionExtra);
    }
    return int16_t(height + mDescriptionHeight);
}

void TSelectionItem::DrawDescription(const QDRect& row) const {
    if (!mDescriptionShown || mDescriptionText.empty() || GetBrowser() == nullptr) return;
    QDRect box;
    GetInfoRect(box);
    // Starts below the ordinary row: for a row top of 100 and a height of 20, the text begins at
    // 122.
    box.top = int16_t(row.top + GetBrowser()->GetRowHeight() + kDescriptionGap);
    box.bottom = row.bottom;
    ThemeSetFont(kDescriptionFont);
    DrawTextJustified(mDescriptionText.data(), int32_t(mDescriptionText.size()), box, 0);
}

void TSelectionItem::DrawCell(ColumnID column, int16_t, const QDRect& rect) {
    const TDataBrowser* browser = GetBrowser();
    switch (column) {
    case kColumnPopup:
        DrawCentredMark(GetThemeArrowTexture(browser != nullptr && browser->ActiveAndVisible()), FirstLineOf(rect));
        return;
    case kColumnInfo:
        if (HasInfo(mSituation)) DrawCentredMark(ThemeTexture(kThemeMarkItem), FirstLineOf(rect));
        return;
    case kColumnSelected:
        if (!IsSpecial()) DrawCheckSquare(rect, GetCellBoolean(kColumnSelected));
        return;
    // The description spans several columns, so it is drawn in the whole-row pass and not in a
    // cell.
    case kWholeRowColumn: DrawDescription(rect); return;
    default: return;
    }
}

// Needs a live object the first time it opens; ClickCell tests for one before calling.
void TSelectionItem::ToggleDescription() {
    mDescriptionShown = !mDescriptionShown;
    // The text is fetched on first opening and then kept, so later changes of the situation do not
    // alter it.
    if (mDescriptionShown && mDescriptionText.empty()) mDescriptionText = mObject->GetDescriptionText(mSituation);
    // No real width equals -1, so the next GetRowHeight measures again.
    mDescriptionWidth = -1;
    if (TDataBrowser* browser = GetBrowser()) {
        // The row's height has changed, so the browser's image is sized anew before the redraw.
        browser->AdjustImageSize(false);
        browser->InvalidateFrame();
    }
}

// A click on the row as a whole acts like one on its popup cell and opens the context menu.
void TSelectionItem::Click(QDPoint point, uint16_t modifiers) {
    QDRect rect{};
    if (GetBrowser() != nullptr) GetBrowser()->GetItemRect(this, rect);
    ClickCell(kColumnPopup, rect, point, modifiers);
}

int32_t TSelectionItem::ClickCell(ColumnID column, const QDRect& contentRect, QDPoint, uint16_t) {
    if (column == kColumnInfo) {
        if (mObject != nullptr && HasInfo(mSituation)) ToggleDescription();
        return 1;
    }
    if (column != kColumnPopup) return 1;
    auto* browser = dynamic_cast<TSelectionBrowser*>(GetBrowser());
    // The menu needs a scene to act on, so a row in another kind of browser, or in one without a
    // scene, shows none.
    TScene* scene = browser != nullptr ? browser->GetScene() : nullptr;
    if (scene == nullptr || mObject == nullptr) return -1;
    TContextPopupHelper popup(kContextMenuID, true, QDPoint{0, 0}, scene, true, mObject, nullptr);
    popup.TrackPopup(browser, QDPoint{int16_t(contentRect.top + 4), contentRect.left});
    return -1;
}

void TSelectionItem::ReceiveNotification(int32_t message) {
    if (message == kRowRemoved) {
        // The browser must forget the row before the base class is told, since that call may
        // delete it.
        if (auto* browser = dynamic_cast<TSelectionBrowser*>(GetBrowser())) browser->ForgetNamedRow(this);
    } else if (message == kRowDoubleClicked && mObject != nullptr) {
        auto* browser = dynamic_cast<TSelectionBrowser*>(GetBrowser());
        // Going there draws the scene, which takes the drawing focus from the view that had it.
        LView* focused = LView::GetFocusedView();
        // GoToFoundObject takes what it is given, so it gets a clone and the row keeps its own
        // object.
        GoToFoundObject(browser != nullptr ? browser->GetScene() : nullptr, mObject->Clone().release());
        if (browser != nullptr) RestoreFocus(*browser, focused);
    }
    TDataBrowserItem::ReceiveNotification(message);   // may delete this row
}

bool TSelectionItem::GetCellBoolean(ColumnID column) {
    if (column != kColumnSelected || IsSpecial() || mSituation == nullptr) return false;
    return mSituation->IsSelected(mObject);
}

void TSelectionItem::SetCellBoolean(ColumnID column, bool value) {
    if (column != kColumnSelected || IsSpecial() || mSituation == nullptr || mObject == nullptr) return;
    // The row stops listening while it changes the selection, so messages its object sends
    // meanwhile do not come back to it.
    mObject->DetachListener(this);
    if (value)
        mSituation->AddToSelection(mObject, false, false);
    else
        mSituation->Deselect(mObject, false);
    mObject->AttachListener(this);
}

// Tells whether a cell would look different from its last drawing, which spares redrawing rows
// that have not visibly changed.
bool TSelectionItem::HasCellChanged(ColumnID column) {
    switch (column) {
    case kColumnAltitude:
        UpdatePosition();
        // Compares the texts and not the numbers, so a movement too small to alter the text does
        // not count.
        return CompareByteRuns(mAltitudeText.TextPtr(), mAltitudeDrawn.TextPtr(), mAltitudeText.Length(),
                               mAltitudeDrawn.Length()) != 0;
    case kColumnName:
        UpdatePosition();
        // Going from 0.5 to -0.2 counts as a change, going from 40 to 30 does not: only the colour
        // depends on altitude.
        return (mPosition.latitude > 0.0) != mNameDrawnAbove;
    // What was last drawn in the box is not recorded, so the cell is always reported as changed.
    case kColumnSelected: return true;
    default: return false;
    }
}

void TSelectionItem::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == msg_SelectionDying) {
        // The object goes: so does the row, and nothing here may touch it afterwards.
        mObject = nullptr;
        // Removing the row may delete it, so the method returns at once. With mObject already
        // null, the destructor leaves the dying object alone.
        if (TDataBrowser* browser = GetBrowser()) browser->RemoveItem(this);
        return;
    }
    if (number != msg_SelectionLeaving && number != msg_SelectionChanged) return;
    auto* record = dynamic_cast<TSelectionMessage*>(message);
    TSelection* named = record != nullptr ? record->GetSelection() : nullptr;
    // The row also listens to the graph's situation, whose messages can name other objects; only
    // those about this row's object matter.
    if (named != nullptr && mObject != nullptr && named->IsSameObject(*mObject)) {
        // A failure to redraw stays here and does not travel back into the sender of the message.
        try {
            Invalidate(kColumnChar);
        } catch (...) {
        }
    }
}
