/*
 * Draws rows of attributes with on/off icons and turns clicks into changes of a state list.
 * Drawing, colouring and clicking all fetch the row's attribute through AttributeAt, then ask the
 * virtual IsItemOn, ToggleItem and GetItemIndent where a family row may differ from a plain one.
 * The family view overrides these three, so a group's state is worked out from its members and not
 * stored. The state list and the scene are borrowed pointers that may be null.
 */
#include "layers/attributes/state_list_view.h"
#include "foundation/values/product_identity.h"
#include "framework/drawing/text_drawing.h"
#include "framework/drawing/text_traits.h"
#include "layers/attributes/nembra_attribute.h"
#include "layers/layer_string_lists.h"
#include "render/port/tavrin_gdi.h"
#include "scene/options/state_list.h"
#include "scene/selection/spot_selection.h"

namespace {
constexpr uint16_t kRowHeight = 20;
constexpr int16_t kBoxWidth = 30;
constexpr int16_t kIconSize = 32;
constexpr int16_t kNameLeft = 22;
constexpr int16_t kNameBaseline = 5;
constexpr int16_t kGroupTextStyle = 1;   // bold
constexpr int16_t kMemberIndent = 10;
}  // namespace

// ---- TStateListView -----------------------------------------------------------------------

TStateListView::TStateListView(LStream* stream) : TGrayTableView(stream) {
    SetSelector(new LTableSingleSelector(this));
    SetDragSelect(true);
    int16_t width = 0, height = 0;
    CopyFrameSize(width, height);
    // The column width is taken from the frame once, at construction.
    SetGeometry(new LTableMonoGeometry(this, uint16_t(width), kRowHeight));
}

TStateListView::~TStateListView() = default;

const TNembraAttribute* TStateListView::AttributeAt(const SCellPos& cell) const {
    const TNembraAttribute* attribute = nullptr;
    uint32_t size = sizeof(attribute);
    GetCellData(cell, &attribute, size);
    // The size goes in as the room available and is compared after the call, so a cell whose data
    // is not exactly one pointer counts as having no attribute.
    return size == sizeof(attribute) ? attribute : nullptr;
}

// The state list is not tested here or in ToggleItem; callers must do so first, as DrawCellContent
// and OnClick do.
bool TStateListView::IsItemOn(const TNembraAttribute& attribute) { return mStateList->IsOn(attribute.GetValue()); }

void TStateListView::ToggleItem(const TNembraAttribute& attribute) { mStateList->Toggle(attribute.GetValue()); }

int16_t TStateListView::GetItemIndent(const TNembraAttribute&) { return 0; }

void TStateListView::DrawContent() {
    if (mStateList == nullptr) return;
    const QDRect box = LocalDrawBox();
    StLocalClip clip(*this, box);
    const TRGBColor back = CurrentListLook().back;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetDrawColor(&back);
    // The whole visible box is painted first, so the area below the last row gets the background
    // too.
    gdi.FillRectNoOutline(FRect(box));
    TGrayTableView::DrawContent();
}

void TStateListView::DrawCellContent(const SCellPos& cell, const QDRect&, bool selected) {
    QDRect rect;
    GetLocalCellRect(cell, rect);
    const TNembraAttribute* attribute = AttributeAt(cell);
    if (attribute == nullptr || mStateList == nullptr) return;
    rect.left = int16_t(rect.left + GetItemIndent(*attribute));
    const SListLook look = CurrentListLook();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const TRGBColor black(0, 0, 0);
    gdi.SetDrawColor(&black);
    const bool on = IsItemOn(*attribute);
    gdi.DrawIconResource(on ? look.onIconId : look.offIconId,
                         FRect(rect.top + 1, rect.left, rect.top + 1 + kIconSize, rect.left + kIconSize));

    TRGBColor text;
    // The order sets the priority: a disabled look beats a group, a group beats the selection, and
    // the selection beats the on/off colours.
    if (!ActiveAndVisible() || !EnabledAndVisible()) {
        text = look.disabledText;
    } else if (attribute->IsGroup()) {
        gdi.SetTextStyle(kGroupTextStyle);
        text = look.groupText;
    } else if (selected) {
        text = look.selectedText;
    } else {
        text = mStateList->IsOn(attribute->GetValue()) ? look.onText : look.offText;
    }
    gdi.SetDrawColor(&text);

    LStr255 name;
    uint16_t word = 0x4000;
    attribute->FormatFamilyName(name, word, mNameFlag, kUniverseTextsListID, kFamilyNameTemplateItem);
    // In a row from 0 to 200 the name may be 168 wide; starting at 22 it ends by 190, which leaves
    // 10 free on the right. An indent of 10 cuts the width to 158, and the name still ends by 190.
    FitStringToWidth(int16_t(rect.right - rect.left - kIconSize), &name[0]);
    gdi.MovePenTo(int16_t(rect.left + kNameLeft), int16_t(rect.bottom - kNameBaseline));
    gdi.DrawPString(&name[0]);
}

void TStateListView::GetRowColour(const SCellPos& cell, bool selected, TRGBColor& colour) {
    const SListLook look = CurrentListLook();
    const TNembraAttribute* attribute = AttributeAt(cell);
    // The selection colour shows only while the view is active and enabled; otherwise the row
    // falls through to its group or on/off colour.
    if (selected && ActiveAndVisible() && EnabledAndVisible())
        colour = look.selectedRow;
    else if (attribute != nullptr && attribute->IsGroup())
        colour = look.groupRow;
    else if (attribute != nullptr && mStateList != nullptr && mStateList->IsOn(attribute->GetValue()))
        colour = look.row;
    else
        colour = look.offRow;
}

void TStateListView::OnClick(SMouseDownEvent& event) {
    if (mStateList == nullptr) return;
    EstablishFocus(nullptr);
    const SCellPos cell = CellAtLocalPoint(event.whereLocal);
    if (cell.IsNone()) return;   // below the rows: the selection stays
    const TNembraAttribute* attribute = AttributeAt(cell);
    if (attribute == nullptr) return;
    bool selectAsUsual = true;
    // While the state list reports everything as on, a click switches nothing and only selects.
    if (!mStateList->IsAllOn()) {
        const bool selected = CellIsSelected(cell);
        const bool on = IsItemOn(*attribute);
        int32_t left, top, right, bottom;
        GetCellImageBounds(cell, left, top, right, bottom);
        // The same indent is used in drawing, so the clickable box stays on the icon.
        left += GetItemIndent(*attribute);
        QDRect box;
        ImageRectToLocal(SImageRect{top, left, bottom, left + kBoxWidth}, box);
        const bool inBox = box.Contains(event.whereLocal);
        // A row that is off is switched on by a click anywhere in it; a row that is on is switched
        // off only through its box.
        if (!on || inBox) {
            // A row being switched off loses its selection, and selectAsUsual below keeps this
            // same click from selecting it again.
            if (selected && on) UnselectCell(cell);
            ToggleItem(*attribute);
            InvalidateCell(cell);
            // The message goes out after the toggle, so listeners that look at the state list find
            // the new state.
            TMessage message(GetPaneID(), 0, reinterpret_cast<intptr_t>(this));
            SendToListeners(&message);
            if (on) selectAsUsual = false;
        }
    }
    if (selectAsUsual) LTableView::OnClick(event);
    // A double click takes the view to the attribute's place.
    if (GetClickCount() >= 2 && mScene != nullptr) {
        // The selection belongs to the caller, so it is held here and freed once it has been
        // passed to the scene.
        const std::unique_ptr<TSpotSelection3D> place(attribute->MakeSpotSelection(mScene));
        if (place != nullptr) place->PassToScene(mScene, true);
    }
}

// ---- TFamilyListView ----------------------------------------------------------------------

TFamilyListView::TFamilyListView(LStream* stream) : TStateListView(stream) {}

bool TFamilyListView::IsItemOn(const TNembraAttribute& attribute) {
    const TNembraMembers* members = attribute.GetMembers();
    // A plain row in the family list has no members and is looked up by its own id.
    if (members == nullptr) return mStateList->IsOn(attribute.GetValue());
    for (ArrayIndexT i = 1; i <= members->values.GetCount(); ++i) {
        int32_t value = 0;
        members->values.CopyItemAt(i, &value);
        if (!mStateList->IsOn(value)) return false;
    }
    // One member that is off is enough to make the group off; a family without members counts as
    // on.
    return true;
}

void TFamilyListView::ToggleItem(const TNembraAttribute& attribute) {
    const TNembraMembers* members = attribute.GetMembers();
    if (members == nullptr) {
        mStateList->Toggle(attribute.GetValue());
    } else {
        // The state is read once before the loop. Asking again inside it would see members already
        // changed, and the rest could be treated the other way.
        const bool wasOn = IsItemOn(attribute);
        for (ArrayIndexT i = 1; i <= members->values.GetCount(); ++i) {
            int32_t value = 0;
            members->values.CopyItemAt(i, &value);
            if (wasOn)
                mStateList->Remove(value);
            else
                mStateList->SetState(value, false);
        }
    }
    // OnClick redraws just the clicked cell, which is not enough here.
    InvalidateFrame();   // members are rows of their own
}

int16_t TFamilyListView::GetItemIndent(const TNembraAttribute& attribute) {
    return attribute.IsGroup() ? 0 : kMemberIndent;
}

std::unique_ptr<LayoutObject> CreateStateListView(LStream& stream) { return std::make_unique<TStateListView>(&stream); }

std::unique_ptr<LayoutObject> CreateFamilyListView(LStream& stream) { return std::make_unique<TFamilyListView>(&stream); }
