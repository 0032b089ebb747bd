#include "plugins/host/plugin_layer.h"

#include "foundation/geometry/vectors.h"
#include "plugins/bridge/coordinate_codes.h"
#include "plugins/host/plugin.h"
#include "plugins/host/plugin_records.h"
#include "render/colour/float_colour.h"
#include "render/port/tavrin_gdi.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include <cmath>
#include <cstring>

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr int32_t kEquatorialCode = 6;
constexpr int32_t kMinimumMarker = 6;

TFloatColour FloatColour(const uint16_t (&colour)[3]) {
    TFloatColour out;
    out.red = float(colour[0]) / 65535.0f;
    out.green = float(colour[1]) / 65535.0f;
    out.blue = float(colour[2]) / 65535.0f;
    return out;
}

void DrawMarkerText(TTavrinGDI& gdi, FPoint at, const unsigned char* text, const uint16_t (&colour)[3]) {
    if (text[0] == 0) return;
    const TRGBColor rgb(colour[0], colour[1], colour[2]);
    gdi.SetDrawColor(&rgb);
    gdi.MovePenTo(int16_t(at.h), int16_t(at.v));
    gdi.DrawPString(text);
}

// The rectangle's corners about the centre, turned by the rotation.
void DrawRotatedRect(TTavrinGDI& gdi, FPoint centre, double width, double height, double rotation,
                     const TFloatColour& colour) {
    const double c = std::cos(rotation), s = std::sin(rotation);
    FPoint corners[4];
    const double dx[4] = {-width / 2, width / 2, width / 2, -width / 2};
    const double dy[4] = {-height / 2, -height / 2, height / 2, height / 2};
    for (int i = 0; i < 4; ++i) {
        corners[i].h = float(centre.h + dx[i] * c - dy[i] * s);
        corners[i].v = float(centre.v + dx[i] * s + dy[i] * c);
    }
    for (int i = 0; i < 4; ++i) gdi.DrawLine(corners[i], corners[(i + 1) % 4], colour, 1.0f, 0xFFFF);
}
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
    QDRect frame;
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
    record.deviceContext = TTavrinGDI::Get().CurrentDC();
    mPlugin->DoOperation(kSelLayerDraw, &record);
    RequestAnnotations(scene);
}

int32_t TPluginLayer::RequestAnnotations(TScene* scene) {
    int32_t drawn = 0;
    for (int32_t asked = 0; asked < kMaxAnnotations; ++asked) {
        PluginAnnotationRecord record;
        PresetAnnotation(scene, record);
        mPlugin->DoOperation(kSelAnnotations, &record);
        if (record.draw != 1) break;
        DrawPluginAnnotation(scene, record);
        ++drawn;
        if (record.last != 0) break;
    }
    return drawn;
}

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
    record.size = kDegree;
    record.width = kDegree;
    record.scale = view.scale;
    record.colour[0] = 0xB332;
    record.colour[1] = 0x1999;
    record.colour[2] = 0x1999;
    record.document = view.document;
    record.coordinateSystem = kEquatorialCode;
}

void DrawPluginAnnotation(TScene* scene, const PluginAnnotationRecord& record) {
    const int32_t frame = FrameForCoordinateCode(record.coordinateSystem);
    if (frame < 0 || !std::isfinite(record.longitude) || !std::isfinite(record.latitude)) return;
    TCartesian direction;
    direction.SetFromSpherical(TSpherical(record.longitude, record.latitude, 1.0));
    TProjector& projector = scene->GetProjector();
    FPoint at;
    if (!projector.ProjectFromFrame(frame, direction, at)) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const TFloatColour colour = FloatColour(record.colour);
    const double scale = projector.GetScale();
    const double marker = std::isfinite(record.size) ? std::trunc(record.size * 0.5 * scale) : 0.0;
    if (marker < kMinimumMarker) {
        const float arm = 3.0f;
        gdi.DrawLine({at.v, at.h - arm}, {at.v, at.h + arm}, colour, 1.0f, 0xFFFF);
        gdi.DrawLine({at.v - arm, at.h}, {at.v + arm, at.h}, colour, 1.0f, 0xFFFF);
        DrawMarkerText(gdi, {at.v, at.h + arm + 2.0f}, record.text, record.colour);
        return;
    }
    switch (record.shape) {
    case 1:
    case 4:
        DrawRotatedRect(gdi, at, std::isfinite(record.width) ? record.width * scale : 0.0, record.size * scale,
                        std::isfinite(record.rotation) ? record.rotation : 0.0, colour);
        break;
    default:
        gdi.DrawCircle(at, marker, colour, 1.0f, true);
        break;
    }
    DrawMarkerText(gdi, {at.v, float(at.h + marker + 2.0)}, record.text, record.colour);
}
