// The heads-up box of an object: the rows the user chose, titles right-aligned against
// their values, drawn over the scene's window near the mouse and off the object's disc.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/geometry/sky_frames.h"
#include "foundation/time/scenery_switch.h"
#include "foundation/values/info_atoms.h"
#include "foundation/values/rgb_color.h"
#include "framework/drawing/text_drawing.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/blitter.h"
#include "scene/pane/scene.h"
#include "scene/selection/hover_box_layout.h"
#include "scene/selection/hover_box_style.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_atoms.h"
#include "scene/view/projector.h"

namespace {

constexpr int16_t kDescriptionWidth = 420;
constexpr int16_t kRightAligned = -1;
constexpr int16_t kDefaultJustification = 0;

struct TMeasuredRow {
    TInfoAtom* atom;
    LStr255 title;
    LStr255 value;
    const std::string* description = nullptr;
    int32_t titleWidth = 0;
};

QDRect ToQDRect(int32_t top, int32_t left, int32_t bottom, int32_t right) {
    auto clamp = [](int32_t value) { return int16_t(std::clamp<int32_t>(value, -32000, 32000)); };
    return QDRect{clamp(top), clamp(left), clamp(bottom), clamp(right)};
}

// The object's disc as the scene shows it, from its direction and its angular size; none for
// an object without a size.
THoverDisc DiscOf(const TSelection& object, TScene& scene) {
    TSituation* situation = scene.GetSituation();
    const double diameter = object.GetAngularDiameter(situation);
    if (!(diameter > 0.0)) return {};
    TCartesian direction;
    object.GetDirection(situation, direction, 0.0);
    TProjector& projector = scene.GetProjector();
    FPoint at;
    if (!projector.ProjectFromFrame(kFrameJ2000, direction, at)) return {};
    return THoverDisc{at.v, at.h, float(0.5 * diameter * projector.GetScale())};
}

bool HasVisibleText(const char* text, size_t length) {
    return std::any_of(text, text + length, [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

}  // namespace

bool TSelection::DrawHoverInfo(TScene* scene, const std::vector<TChooserAtom*>& choices, float v, float h,
                               TBlitter* saveUnder) {
    if (scene == nullptr) return false;
    if (scene->IsOpenGLActive() && saveUnder != nullptr) {
        scene->InvalidateFrame();
        return true;
    }
    // Only the horizon itself is described while its editor is on; no other object is.
    if (IsHorizonEditing()) return false;

    TSituation* situation = scene->GetSituation();
    std::vector<std::unique_ptr<TInfoAtom>> atoms;
    for (const TChooserAtom* choice : choices)
        if (choice != nullptr && choice->IsChosen()) AddInfoAtom(int16_t(choice->GetId()), situation, atoms);

    const THoverBoxStyle& style = GetHoverBoxStyle();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // Inside a GDI frame the box goes into the frame being drawn, which is copied to the
    // window at its end (drawn on the window it would be wiped by that copy); its pixels
    // are saved from there, without the box.
    if (!scene->IsInFrame() || scene->IsOpenGLActive()) gdi.SelectPaneDC(scene);
    style.font.ApplyToPort(1.0);
    const GdiTextMeasurer measurer;
    const TextFontMetrics metrics = measurer.Metrics();
    const int32_t lineHeight = metrics.ascent + metrics.descent + metrics.leading;

    std::vector<TMeasuredRow> rows;
    int32_t widestTitle = 0, widestValue = 0, lineRows = 0, descriptionHeight = 0;
    for (const auto& atom : atoms) {
        TMeasuredRow row{atom.get(), {}, {}};
        auto* description = dynamic_cast<TDescriptionAtom*>(atom.get());
        if (description != nullptr) {
            if (description->GetSource() == nullptr) continue;
            row.description = &description->GetSource()->GetDescriptionText(situation);
            if (!HasVisibleText(row.description->data(), row.description->size())) continue;
        } else {
            atom->GetValueText(row.value, scene);
            if (!HasVisibleText(reinterpret_cast<const char*>(row.value.TextPtr()), row.value.Length())) continue;
        }
        // A title alone, with nothing after it, tells the user nothing: such rows are left out.
        atom->GetTitle(row.title);
        row.titleWidth = measurer.Width(reinterpret_cast<const char*>(row.title.TextPtr()), row.title.Length());
        widestTitle = std::max(widestTitle, row.titleWidth);
        if (row.description != nullptr) {
            descriptionHeight = MeasureTextHeight(row.description->data(), int32_t(row.description->size()),
                                                  kDescriptionWidth);
            widestValue = std::max<int32_t>(widestValue, kDescriptionWidth);
        } else {
            widestValue = std::max(widestValue, measurer.Width(reinterpret_cast<const char*>(row.value.TextPtr()),
                                                               row.value.Length()));
            ++lineRows;
        }
        rows.push_back(row);
    }
    const THoverBoxSize size = MeasureHoverBox(lineHeight, widestTitle, widestValue, lineRows, descriptionHeight);
    const FRect bounds = scene->GetViewRectF();
    THoverBoxRect box;
    if (!PlaceHoverBox(size, bounds, v, h, style.corner, box, DiscOf(*this, *scene))) return false;

    if (saveUnder != nullptr && !scene->IsOpenGLActive()) {
        const int32_t top = std::max<int32_t>(box.top, int32_t(bounds.top));
        const int32_t left = std::max<int32_t>(box.left, int32_t(bounds.left));
        const int32_t bottom = std::min<int32_t>(box.bottom, int32_t(bounds.bottom));
        const int32_t right = std::min<int32_t>(box.right, int32_t(bounds.right));
        saveUnder->Allocate(int16_t(std::max(right - left, 0)), int16_t(std::max(bottom - top, 0)));
        if (!saveUnder->IsEmpty()) saveUnder->GrabFromWindow(top, left);
    }

    // Nothing is drawn past the view: the saved pixels must cover every drawn one.
    const int dcState = gdi.SaveDCState();
    if (HDC dc = gdi.CurrentDC())
        IntersectClipRect(dc, std::max<int32_t>(box.left, int32_t(bounds.left)), std::max<int32_t>(box.top, int32_t(bounds.top)),
                          std::min<int32_t>(box.right, int32_t(bounds.right)), std::min<int32_t>(box.bottom, int32_t(bounds.bottom)));
    const TRGBColor& valueColour = scene->IsDrawingOnWhite() ? kBlackRGB : style.valueColour;
    int32_t top = box.top;
    // A box wider or taller than the view: its values end at the view's edge with an
    // ellipsis, and a row that would be cut by the view's bottom is left out.
    const int32_t viewRight = int32_t(bounds.right), viewBottom = int32_t(bounds.bottom);
    for (TMeasuredRow& row : rows) {
        const bool isDescription = row.description != nullptr;
        if (top + (isDescription ? descriptionHeight : lineHeight) > viewBottom) break;
        if (row.title.Length() > 0) row.title.AppendChar(':');
        int32_t valueLeft = style.corner ? box.left : box.left + size.titleColumn + kHoverColumnGap;
        const int32_t valueRight = std::min(style.corner ? box.right : valueLeft + size.valueColumn, viewRight);
        gdi.SetDrawColor(&style.titleColour);
        if (style.corner) {
            if (!isDescription) {
                DrawStringInBox(row.title.PStringPtr(), ToQDRect(top, valueLeft, top + lineHeight, valueRight),
                                kDefaultJustification, true);
                valueLeft += row.titleWidth + kHoverColumnPadding + kHoverColumnGap;
            }
        } else {
            DrawStringInBox(row.title.PStringPtr(),
                            ToQDRect(top, box.left, top + lineHeight, box.left + size.titleColumn), kRightAligned, true);
        }
        gdi.SetDrawColor(&valueColour);
        if (isDescription) {
            DrawTextJustified(row.description->data(), int32_t(row.description->size()),
                              ToQDRect(top, valueLeft, top + descriptionHeight, valueLeft + kDescriptionWidth),
                              kDefaultJustification);
            top += descriptionHeight;
        } else {
            DrawStringInBox(row.value.PStringPtr(), ToQDRect(top, valueLeft, top + lineHeight, valueRight),
                            kDefaultJustification, true);
            top += lineHeight;
        }
    }
    gdi.RestoreDCState(dcState);
    return true;
}
