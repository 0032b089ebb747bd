/*
 * Connects a plug-in to the layers of a scene. TPluginLH makes a TPluginLayer for a situation and
 * hands it the plug-in; Draw then sends the view's values and a device context with the draw
 * selector, lays any bitmap over the frame and asks for markers. The scene is described afresh for
 * each call, so the plug-in's changes to one record do not reach the next.
 */
#include "plugins/host/plugin_layer.h"

#include "plugins/host/plugin.h"
#include "plugins/host/plugin_gdi_overlay.h"
#include "plugins/host/plugin_records.h"
#include "render/port/tavrin_gdi.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include <cstring>

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr int32_t kEquatorialCode = 6;
}  // namespace

TPluginLH::TPluginLH(int32_t kindId, TPlugin* plugin, int32_t order) : TLayerHandler(kindId, order), mPlugin(plugin) {}

std::unique_ptr<TLayer> TPluginLH::CreateLayer(TSituation* situation) {
    return std::make_unique<TPluginLayer>(situation, this);
}

TPluginLayer::TPluginLayer(TSituation* situation, TPluginLH* handler)
    : TLayer(situation, handler), mPlugin(handler->GetPlugin()) {}

void TPluginLayer::Draw(TScene* scene, intptr_t, bool interactive) {
    if (scene == nullptr) return;
    SetScene(scene);
    PluginViewRecord view;
    FillViewRecord(scene, view);
    PluginLayerDrawRecord record{};
    // Stays empty when the scene has no frame rectangle; the overlay then makes no bitmap and the
    // current device context is used.
    QDRect frame{};
    if (scene->GetFrameRectLocal(frame)) {
        record.frame[0] = frame.top;
        record.frame[1] = frame.left;
        record.frame[2] = frame.bottom;
        record.frame[3] = frame.right;
    }
    record.flag = interactive ? 1 : 0;
    record.azimuth = view.azimuth;
    record.altitude = view.altitude;
    record.scale = view.scale;
    record.scene = SceneId(scene);
    record.rightAscension = view.rightAscension;
    record.declination = view.declination;
    record.document = view.document;
    // An OpenGL frame has no device context to draw on: a module gets a bitmap's, laid over
    // the frame afterwards (the program's own plug-ins draw otherwise).
    TOpenGLDrawer* drawer = dynamic_cast<TExternalPlugin*>(mPlugin) != nullptr ? TTavrinGDI::Get().GetDrawer() : nullptr;
    // Owns the device context put in the record, so it must outlive the call to the plug-in.
    TPluginGDIOverlay overlay(drawer, frame);
    record.deviceContext = overlay.DeviceContext() != nullptr ? overlay.DeviceContext() : TTavrinGDI::Get().CurrentDC();
    mPlugin->DoOperation(kSelLayerDraw, &record);
    overlay.LayOver();
    RequestAnnotations(scene);
}

// Returns the number of markers drawn. The record is preset before each question, with draw at 0
// and last at 1, so the plug-in has to set draw to 1 every time and clear last to be asked again.
// Answers with last 0, 0 and 1 give three markers and end the loop.
int32_t TPluginLayer::RequestAnnotations(TScene* scene) {
    int32_t drawn = 0;
    for (int32_t asked = 0; asked < kMaxAnnotations; ++asked) {
        PluginAnnotationRecord record;
        PresetAnnotation(scene, record);
        mPlugin->DoOperation(kSelAnnotations, &record);
        if (record.draw != 1) break;
        scene->DrawAnnotations(record);
        ++drawn;
        if (record.last != 0) break;
    }
    return drawn;
}

// Steps the sequence until a kind id is free; the seed itself is not tried. Unsigned arithmetic
// wraps, so overflow is harmless: seed 1 gives 1015568748 first. Without a handler list the first
// value is taken.
int32_t ChoosePluginLayerKind(uint32_t seed) {
    uint32_t candidate = seed;
    TLHList* handlers = GetHandlerList();
    do {
        candidate = candidate * 1664525u + 1013904223u;
    } while (handlers != nullptr && handlers->FindHandler(int32_t(candidate)) != nullptr);
    return int32_t(candidate);
}

void PresetAnnotation(TScene* scene, PluginAnnotationRecord& record) {
    std::memset(&record, 0, sizeof record);
    PluginViewRecord view;
    FillViewRecord(scene, view);
    record.last = 1;
    record.longitude = view.rightAscension;
    record.latitude = view.declination;
    // Angles are in radians, so one degree is about 0.01745.
    record.size = kDegree;
    record.width = kDegree;
    record.scale = view.scale;
    // Red, green and blue in 16 bits each: 0xB332 is about 70 percent, 0x1999 about 10.
    record.colour[0] = 0xB332;
    record.colour[1] = 0x1999;
    record.colour[2] = 0x1999;
    record.document = view.document;
    record.coordinateSystem = kEquatorialCode;
}
