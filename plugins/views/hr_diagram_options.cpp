/*
 * Keeps a panel of controls in step with the shared diagram settings and with the distance limits
 * of a scene's star layer. SetScene fills the controls while listening is off; after that a
 * control's message goes through ReceiveMessage to Apply, which stores the new value and reports
 * whether the diagram's frame must be invalidated. Changes to the magnitude mode or the distance
 * cut also force a full redraw of the scene. FindHRMarkPoint stands apart from the panel and turns
 * a selection into diagram coordinates.
 */
#include "plugins/views/hr_diagram_options.h"

#include <cmath>

#include "framework/controls/control.h"
#include "framework/layout/class_registry.h"
#include "framework/windows/dialog_handler.h"
#include "panels/neo_slider.h"
#include "plugins/hrdiagram/hr_diagram_pane.h"
#include "plugins/hrdiagram/hr_diagram_plugin.h"
#include "plugins/hrdiagram/hr_mark_points.h"
#include "plugins/hrdiagram/hr_settings.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "stars/layer/star_layer.h"
#include "stars/options/star_options.h"
#include "stars/catalogues/ht_star_record.h"
#include "stars/selections/ht_selection.h"

namespace {

// Packs four characters with the first in the highest byte, so "Grid" gives 0x47726964. The array
// of five admits only a literal of four characters and its terminator; the uint8_t casts keep a
// character with its top bit set from spreading sign bits over the others.
constexpr PaneIDT Id(const char (&id)[5]) {
    return PaneIDT(uint32_t(uint8_t(id[0])) << 24 | uint32_t(uint8_t(id[1])) << 16 | uint32_t(uint8_t(id[2])) << 8 |
                   uint32_t(uint8_t(id[3])));
}

constexpr PaneIDT kAbsolute = Id("Abso"), kMainSequence = Id("Main"), kRegions = Id("Regi"), kAutoRange = Id("MagR");
constexpr PaneIDT kLabels = Id("Labl"), kLabelGroup = Id("Ldis"), kDim = Id("DimL"), kGrid = Id("Grid");
constexpr PaneIDT kColourIndex = Id("BMiV"), kSpectral = Id("Spec"), kTemperature = Id("Temp");
constexpr PaneIDT kDotSize = Id("Brig"), kDistanceCut = Id("DCut"), kDistance = Id("CutO");
constexpr PaneIDT kCopy = Id("Copy"), kExport = Id("Expo");
constexpr int16_t kControlList = 933;

// A missing scene and a pane of another type both give nullptr, so callers need a single test.
THRDiagramPane* DiagramOf(TScene* scene) {
    return scene != nullptr ? dynamic_cast<THRDiagramPane*>(scene->GetHRDiagramPane()) : nullptr;
}

}  // namespace

THRDiagramOptions::THRDiagramOptions(LStream* stream) : LView(stream) {}

THRDiagramOptions::~THRDiagramOptions() = default;

TScene* THRDiagramOptions::GetScene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

TStarLayer* THRDiagramOptions::GetStarLayer() const {
    TScene* scene = GetScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    return situation != nullptr ? dynamic_cast<TStarLayer*>(situation->FindLayer(kStarLayerKind)) : nullptr;
}

void THRDiagramOptions::Join(PaneIDT id) {
    // A pane that is absent or cannot broadcast is passed over, so a layout may leave controls
    // out.
    if (auto* broadcaster = dynamic_cast<LBroadcaster*>(FindPaneWithId(id))) broadcaster->AttachListener(this);
}

void THRDiagramOptions::SetValue(PaneIDT id, bool on) {
    if (LPane* pane = FindPaneWithId(id)) pane->SetNumericValue(on ? 1 : 0);
}

void THRDiagramOptions::Enable(PaneIDT id, bool on) {
    LPane* pane = FindPaneWithId(id);
    if (pane == nullptr) return;
    if (on)
        pane->EnablePane();
    else
        pane->DisablePane();
}

int32_t THRDiagramOptions::ValueOf(PaneIDT id) {
    LPane* pane = FindPaneWithId(id);
    // A missing control reads as 0, which Apply takes as off.
    return pane != nullptr ? pane->GetNumericValue() : 0;
}

void THRDiagramOptions::SetScene(TSceneAssociationHost* scene) {
    TSceneAssociationMixin::SetScene(scene);
    // Listening stays off while the controls are filled. The settings reference below is the very
    // record Apply writes, so a message sent by a half-filled panel could otherwise overwrite
    // values not yet copied to their controls.
    StopListening();
    ConnectListenerToPanes(this, this, kControlList);
    Join(kLabels);
    const HRDiagramSettings& settings = GetHRDiagramSettings();
    if (auto* slider = dynamic_cast<TNeoSlider*>(FindPaneWithId(kDotSize))) {
        slider->SetHighValue(settings.dotSize, true);
        Join(kDotSize);
    }
    SetValue(kAbsolute, settings.absoluteMagnitudes);
    SetValue(kMainSequence, settings.mainSequence);
    // The main sequence and the region labels can be chosen only with absolute magnitudes; their
    // stored values are kept while they are disabled.
    Enable(kMainSequence, settings.absoluteMagnitudes);
    SetValue(kRegions, settings.regionLabels);
    Enable(kRegions, settings.absoluteMagnitudes);
    SetValue(kAutoRange, settings.automaticRange);
    SetValue(kLabels, settings.axesAndLabels);
    Enable(kLabelGroup, settings.axesAndLabels);
    SetValue(kDim, settings.dimLabels);
    Enable(kDim, settings.axesAndLabels);
    SetValue(kGrid, settings.grid);
    Enable(kGrid, settings.axesAndLabels);
    // Modes 2 and 3 have their own radio button; any other value falls back to the colour index,
    // which Apply stores as 1.
    const PaneIDT radio = settings.axisMode == 2 ? kSpectral : settings.axisMode == 3 ? kTemperature : kColourIndex;
    SetValue(radio, true);
    Join(kDistanceCut);
    Join(kDistance);
    StartListening();
    // Listening is already on here, and the sync puts back the state it finds, so the panel ends
    // up listening.
    SyncDistanceControls();
}

void THRDiagramOptions::SyncDistanceControls() {
    TStarLayer* layer = GetStarLayer();
    if (layer == nullptr) return;
    const TStarOptions& options = layer->Options();
    // The state is saved rather than simply switched on again at the end, so a call made while
    // listening is off leaves it off.
    const bool listening = IsListening();
    StopListening();
    SetValue(kDistanceCut, options.distanceCutOn);
    if (auto* slider = dynamic_cast<TNeoSlider*>(FindPaneWithId(kDistance))) {
        // The layer stores parallax bounds and the slider works in light years. Near goes with the
        // low handle and far with the high one; Apply converts back with the same pairing, so both
        // places must change together.
        slider->SetLowValue(ParallaxBoundToLightYears(options.nearParallaxLimit), true);
        slider->SetHighValue(ParallaxBoundToLightYears(options.farParallaxLimit), true);
    }
    Join(kDistance);
    Enable(kDistance, options.distanceCutOn);
    SetListening(listening);
}

bool THRDiagramOptions::Apply(PaneIDT id, intptr_t value) {
    HRDiagramSettings& settings = GetHRDiagramSettings();
    TScene* scene = GetScene();
    // Read from the control itself, not from the message's value, so a check box must already hold
    // its new state when its message arrives.
    const bool on = ValueOf(id) != 0;
    if (id == kAbsolute) {
        settings.absoluteMagnitudes = on;
        Enable(kMainSequence, on);
        Enable(kRegions, on);
        // The stars to gather change.
        if (scene != nullptr) scene->ForceFullRedraw();
    } else if (id == kColourIndex || id == kSpectral || id == kTemperature) {
        // Only the button being switched on counts. Going from the spectral to the temperature
        // button stores 3 whichever of the two reports first, because a message with value 0 is
        // dropped.
        if (value != 1) return false;
        settings.axisMode = id == kSpectral ? 2 : id == kTemperature ? 3 : 1;
    } else if (id == kDotSize) {
        auto* slider = dynamic_cast<TNeoSlider*>(FindPaneWithId(kDotSize));
        if (slider == nullptr) return false;
        // The fraction is cut, not rounded: 3.9 is stored as 3.
        settings.dotSize = int32_t(std::trunc(slider->GetHighValue()));
    } else if (id == kMainSequence) {
        settings.mainSequence = on;
    } else if (id == kRegions) {
        settings.regionLabels = on;
    } else if (id == kAutoRange) {
        settings.automaticRange = on;
    } else if (id == kLabels) {
        settings.axesAndLabels = on;
        Enable(kLabelGroup, on);
    } else if (id == kDim) {
        settings.dimLabels = on;
    } else if (id == kGrid) {
        settings.grid = on;
    } else if (id == kDistance) {
        TStarLayer* layer = GetStarLayer();
        auto* slider = dynamic_cast<TNeoSlider*>(FindPaneWithId(kDistance));
        if (layer == nullptr || slider == nullptr) return false;
        // Both limits are written at each message, whichever handle moved.
        layer->Options().nearParallaxLimit = LightYearsToParallaxBound(slider->GetLowValue());
        layer->Options().farParallaxLimit = LightYearsToParallaxBound(slider->GetHighValue());
        if (scene != nullptr) scene->ForceFullRedraw();
    } else if (id == kDistanceCut) {
        TStarLayer* layer = GetStarLayer();
        if (layer == nullptr) return false;
        layer->Options().distanceCutOn = on;
        if (scene != nullptr) scene->ForceFullRedraw();
        // Enables or disables the distance slider to match the box. The sync stops listening while
        // it sets the controls, so this does not come back into Apply.
        SyncDistanceControls();
    } else if (id == kCopy) {
        THRDiagramPane* pane = DiagramOf(scene);
        if (pane == nullptr) return false;
        // Falls through to true, so ReceiveMessage invalidates the frame after the request.
        pane->RequestCopy();
    } else if (id == kExport) {
        if (THRDiagramPlugin* plugin = THRDiagramPlugin::Get(); plugin != nullptr && DiagramOf(scene) != nullptr)
            plugin->AskAndExportSkyData(scene);
        // An export alters nothing the diagram shows, so no new frame is asked for.
        return false;
    } else {
        return false;
    }
    return true;
}

void THRDiagramOptions::ReceiveMessage(TMessage* message) {
    if (!IsListening()) return;
    const PaneIDT id = PaneIDT(message->GetNumber());
    if (!Apply(id, message->GetFirstValue())) return;
    if (THRDiagramPane* pane = DiagramOf(GetScene())) pane->InvalidateFrame();
}

namespace {

}  // namespace

// Where a selection lies on the diagram: a Hipparcos-Tycho star with a colour index (and an
// absolute magnitude in absolute mode), or the Sun in absolute mode.
bool FindHRMarkPoint(const TSelection& selection, bool absolute, double& colourIndex, double& magnitude) {
    if (const auto* star = dynamic_cast<const THTSelection*>(&selection)) {
        const unsigned char* record = star->GetRecord().data();
        bool present = false;
        // The output is written before the presence test, so callers must not use colourIndex or
        // magnitude after a false result.
        colourIndex = HTStarSecondFieldScaled(record, present);
        if (!present) return false;
        if (absolute) return HTStarAbsoluteMagnitude(record, magnitude);
        // The record's magnitude is scaled from hundredths: 145 becomes 1.45.
        magnitude = StarRecordMagnitude(record) * 0.01;
        return true;
    }
    if (const auto* planet = dynamic_cast<const TPlanetSelection*>(&selection)) {
        // Body code 1 is the Sun, the one planet selection with a point here; it is placed from
        // fixed constants, and only in absolute mode.
        if (!absolute || planet->GetBodyCode() != 1) return false;
        colourIndex = kSunColourIndex;
        magnitude = kSunAbsoluteMagnitude;
        return true;
    }
    return false;
}

void RegisterHRDiagramClasses() {
    RegisterHRDiagramPaneClass();
    RegisterLayoutClass(kHRDiagramOptionsClassID, [](LStream& stream) -> std::unique_ptr<LayoutObject> {
        return std::make_unique<THRDiagramOptions>(&stream);
    });
}

void ExportSkyDataOf(TScene& scene) {
    // Does nothing when there is no plug-in.
    if (THRDiagramPlugin* plugin = THRDiagramPlugin::Get()) plugin->AskAndExportSkyData(&scene);
}
