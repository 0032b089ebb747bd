/*
 * Links the diagram pane with its scene in both directions, turns a click on a star into a flash
 * in the sky view, and marks the selected object on the finished picture. The mark is painted over
 * the diagram after its pixels have been saved, so it can be taken away without a redraw. Its
 * place comes from the layout of the last draw and from a finder supplied by the plug-in services.
 */
#include "plugins/hrdiagram/hr_diagram_pane.h"

#include <cstdlib>

#include "framework/drawing/savers.h"
#include "framework/layout/class_registry.h"
#include "plugins/bridge/plugin_ids.h"
#include "plugins/hrdiagram/hr_mark_points.h"
#include "plugins/plugins_services.h"
#include "plugins/hrdiagram/hr_settings.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"

THRDiagramPane::THRDiagramPane(LStream* stream) : LOffscreenView(stream) {}

THRDiagramPane::THRDiagramPane(const PaneRecord& pane, const ViewRecord& view) : LOffscreenView(pane, view) {}

THRDiagramPane::~THRDiagramPane() {
    // The link is cleared only if it still points here, since another pane may have taken it over.
    if (TScene* scene = GetScene(); scene != nullptr && scene->GetHRDiagramPane() == this)
        scene->SetHRDiagramPane(nullptr);
}

TScene* THRDiagramPane::GetScene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

void THRDiagramPane::SetScene(TSceneAssociationHost* host) {
    // The old scene must not keep a link to a pane that may die before it.
    if (TScene* old = GetScene(); old != nullptr && old->GetHRDiagramPane() == this) old->SetHRDiagramPane(nullptr);
    // This changes what GetScene returns, so the old link has to be cleared before it and the new
    // one set after it.
    TSceneAssociationMixin::SetScene(host);
    if (TScene* scene = GetScene()) scene->SetHRDiagramPane(this);
}

void THRDiagramPane::OnClick(SMouseDownEvent& event) {
    if (mSet.Points().empty()) return;
    // A negative result means no star was hit. Otherwise the flash uses the star's stored sky
    // position, not its place on the diagram.
    const int32_t hit = mSet.FindClickedPoint(event.whereLocal.v, event.whereLocal.h);
    TScene* scene = GetScene();
    if (hit < 0 || scene == nullptr) return;
    const THRDataPoint& point = mSet.Points()[size_t(hit)];
    scene->FlashPointAt(float(point.skyV), float(point.skyH));
}

void THRDiagramPane::EraseMark() {
    if (mSaveUnder.empty()) return;
    if (HDC dc = TTavrinGDI::Get().CurrentDC()) {
        size_t i = 0;
        // Walks row by row exactly as MarkObject saved, since the pixels carry no position of
        // their own. Pixels that could not be read hold CLR_INVALID and are skipped, but still
        // advance the index.
        for (int16_t v = mSaveUnderRect.top; v < mSaveUnderRect.bottom; ++v)
            for (int16_t h = mSaveUnderRect.left; h < mSaveUnderRect.right; ++h, ++i)
                if (mSaveUnder[i] != CLR_INVALID) SetPixelV(dc, h, v, mSaveUnder[i]);
    }
    mSaveUnder.clear();
}

void THRDiagramPane::MarkObject(const PluginObjectRecord& record) {
    // The stamp is the right ascension of the last object marked; a repeated call for it ends
    // before anything is erased or drawn.
    if (record.rightAscension == mSet.GetMarkStamp()) return;
    if (!IsVisible() || !EstablishFocus(nullptr)) return;
    // Has to precede the new save: overlapping marks would otherwise store the old mark as
    // background. It also empties the buffer that the save below appends to.
    EraseMark();
    if (record.selection == 0) return;
    const HRDiagramSettings& settings = GetHRDiagramSettings();
    double colourIndex = 0.0, magnitude = 0.0;
    if (!FindMarkPoint(record, settings.absoluteMagnitudes, colourIndex, magnitude)) return;
    StClipRegionSaver clip;
    QDRect revealed;
    if (GetRevealedFrameRect(revealed)) {
        WindowRectToLocal(revealed);
        clip.ClipToIntersection(revealed);
    }
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const int16_t size = int16_t(settings.markSize);
    const int16_t half = int16_t(size / 2);
    const THRPanePoint at = mLayout.DiagramToPane(colourIndex, magnitude);
    // Size 6 at 100 covers 97 up to but not including 103. An odd size of 7 has half 3 and reaches
    // to 104.
    mSaveUnderRect = QDRect{int16_t(at.v - half), int16_t(at.h - half), int16_t(at.v - half + size),
                            int16_t(at.h - half + size)};
    // The pixels must be read before the ellipse is painted, or erasing would bring the mark back.
    if (HDC dc = gdi.CurrentDC()) {
        for (int16_t v = mSaveUnderRect.top; v < mSaveUnderRect.bottom; ++v)
            for (int16_t h = mSaveUnderRect.left; h < mSaveUnderRect.right; ++h) mSaveUnder.push_back(GetPixel(dc, h, v));
    }
    StColorSaver colours;
    gdi.SetDrawColor(&settings.overlayColour);
    gdi.FillEllipse(FRect{float(at.v - half), float(at.h - half), float(at.v + half), float(at.h + half)});
    mSet.SetMarkStamp(record.rightAscension);
}

void RegisterHRDiagramPaneClass() {
    // The factory lets a layout stream create the pane by its class ID, so registration must come
    // before such a layout is loaded.
    RegisterLayoutClass(kHRDiagramPaneClassID, [](LStream& stream) -> std::unique_ptr<LayoutObject> {
        return std::make_unique<THRDiagramPane>(&stream);
    });
}

// The record carries an ID, which is looked up on each call and may find nothing. The outputs
// count only when the result is true; the finder is called only once both pointers are known to be
// non-null.
bool THRDiagramPane::FindMarkPoint(const PluginObjectRecord& record, bool absolute, double& colourIndex,
                                   double& magnitude) {
    const auto* selection =
        static_cast<const TSelection*>(GetPluginIds().Find(record.selection, TPluginIdKind::kSelection));
    const auto finder = PluginsServices().hrMarkPoint;
    return selection != nullptr && finder != nullptr && finder(*selection, absolute, colourIndex, magnitude);
}
