// TGrayTableView: rows painted in the edition's list colours, the selection repainted.
#include "framework/tables/gray_table_view.h"
#include "foundation/values/product_identity.h"
#include "framework/controls/gray_ramp.h"
#include "framework/controls/theme_textures.h"
#include "framework/drawing/text_traits.h"
#include "render/port/tavrin_gdi.h"

namespace {
// Text of a list that is not active: entry 9 of the grey ramp.
constexpr int8_t kInactiveTextGrey = 9;
}  // namespace

TGrayTableView::TGrayTableView(LStream* stream) : LTableView(stream) { SetHiliteByCell(true); }

TGrayTableView::TGrayTableView(const PaneRecord& pane, const ViewRecord& view) : LTableView(pane, view) {
    SetHiliteByCell(true);
}

TGrayTableView::~TGrayTableView() = default;

// CopyLocalDrawRegion hands over a copy that must be disposed of here, so the bounds are read out
// first.
QDRect TGrayTableView::LocalDrawBox() {
    RgnHandle copy = CopyLocalDrawRegion();
    const QDRect box = GetRegionBounds(copy);
    DisposeRegion(copy);
    return box;
}

// Region coordinates are local ones less the port origin: with local.left 10 and origin.h 4, the
// clip starts at 6. The state is saved before the clip is selected, so the destructor brings back
// the previous clip. SelectClipRgn copies the region, which is why it can be deleted at once.
TGrayTableView::StLocalClip::StLocalClip(LView& view, const QDRect& local) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    mSaved = gdi.SaveDCState();
    QDPoint origin;
    view.CopyPortOrigin(origin);
    HRGN clip = CreateRectRgn(local.left - origin.h, local.top - origin.v, local.right - origin.h,
                              local.bottom - origin.v);
    if (HDC dc = gdi.CurrentDC()) SelectClipRgn(dc, clip);
    DeleteObject(clip);
}

TGrayTableView::StLocalClip::~StLocalClip() { TTavrinGDI::Get().RestoreDCState(mSaved); }

void TGrayTableView::DrawContent() {
    const QDRect box = LocalDrawBox();
    ApplyTextStyleById(mTextStyleID);
    StLocalClip clip(*this, box);
    LTableView::DrawContent();
}

// Paints every cell as unselected; the selected look comes from the hilite methods, which paint
// the cell again.
void TGrayTableView::DrawCell(const SCellPos& cell, const QDRect& rect) {
    ApplyTextStyleById(mTextStyleID);
    PaintCellBackground(cell, false);
    const TRGBColor text = ActiveAndVisible() ? TRGBColor(0, 0, 0) : GrayRampColour(kInactiveTextGrey);
    TTavrinGDI::Get().SetDrawColor(&text);
    DrawCellContent(cell, rect, false);
}

void TGrayTableView::PaintCellBackground(const SCellPos& cell, bool selected) {
    QDRect rect;
    if (!GetLocalCellRect(cell, rect)) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    TRGBColor colour;
    GetRowColour(cell, selected, colour);
    gdi.SetDrawColor(&colour);
    // The row colour stops one unit short of the bottom, leaving room for the white line. A cell
    // from top 0 to bottom 20 is coloured from 0 to 19 and white from 19 to 20. FRect takes top,
    // left, bottom, right.
    gdi.FillRectNoOutline(FRect(rect.top, rect.left, rect.bottom - 1, rect.right));
    const TRGBColor white(0xFFFF, 0xFFFF, 0xFFFF);
    gdi.SetDrawColor(&white);
    gdi.FillRectNoOutline(FRect(rect.bottom - 1, rect.left, rect.bottom, rect.right));
}

// The cell is ignored, so rows differ only by selection; a subclass overrides this to colour them
// individually.
void TGrayTableView::GetRowColour(const SCellPos&, bool selected, TRGBColor& colour) {
    const SListLook look = CurrentListLook();
    colour = selected ? look.selectedRow : look.row;
}

void TGrayTableView::DrawActiveHilite(const SCellPos& cell, bool hilite) {
    QDRect rect;
    if (!GetLocalCellRect(cell, rect) || !PrepareToDraw(false)) return;
    QDRect windowRect = rect;
    LocalRectToWindow(windowRect);
    // mRevealedRect is in window coordinates, so the cell's rectangle is converted, cut to it and
    // converted back. Without this, repainting a partly scrolled-out cell could draw outside the
    // revealed area.
    QDRect clipRect = windowRect.Intersection(mRevealedRect);
    WindowRectToLocal(clipRect);
    StLocalClip clip(*this, clipRect);
    PaintCellBackground(cell, hilite);
    ApplyTextStyleById(mTextStyleID);
    const TRGBColor text = hilite ? TRGBColor(0xFFFF, 0xFFFF, 0xFFFF) : TRGBColor(0, 0, 0);
    TTavrinGDI::Get().SetDrawColor(&text);
    DrawCellContent(cell, rect, hilite);
}

void TGrayTableView::DrawInactiveHilite(const SCellPos& cell, bool hilite) { DrawActiveHilite(cell, hilite); }

// DrawCell picks its text colour by ActiveAndVisible, so a change of state needs the whole frame
// redrawn. The three handlers below do the same.
void TGrayTableView::OnActivate() {
    InvalidateFrame();
    LTableView::OnActivate();
}

void TGrayTableView::OnDeactivate() {
    InvalidateFrame();
    LTableView::OnDeactivate();
}

void TGrayTableView::OnEnable() {
    InvalidateFrame();
    LTableView::OnEnable();
}

void TGrayTableView::OnDisable() {
    InvalidateFrame();
    LTableView::OnDisable();
}

// The message lives on the stack, so a listener must not keep its address.
void TGrayTableView::OnSelectionChanged() {
    TMessage message(msg_TableSelectionChanged, 0, 0);
    SendToListeners(&message);
}

void DrawDisclosureTriangle(const QDRect& rect, bool expanded, bool, const void*, LPane*) {
    ThemeDrawButtonPart(rect, kThemeDisclosureButton, ThemeButtonDrawInfo{1, uint16_t(expanded ? 1 : 0), 0});
}
