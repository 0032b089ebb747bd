#include "scene/view/projector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scene/view/field_of_view.h"

TScenePreferences& GetScenePreferences() {
    static TScenePreferences preferences;
    return preferences;
}

TProjector::TProjector(int32_t width, int32_t height, double scale) : mWidth(width), mHeight(height) {
    SetScale(scale, true);
}

double TProjector::GetZoomScale() const { return std::max(1, std::max(mWidth, mHeight)) / (2.0 * std::numbers::pi); }

void TProjector::SetScale(double scale, bool clamp) {
    if (scale == -1.0) scale = DefaultScale(mWidth, mHeight, GetScenePreferences().standardField);
    if (clamp || !std::isfinite(scale) || scale <= 0.0) scale = ClampScale(scale, GetZoomScale());
    mScale = scale;
    mRadiansPerPixel = 1.0 / scale;
    TMessage message(msg_ScaleChanged);
    SendToListeners(&message);
}

void TProjector::SetPaneSize(int32_t width, int32_t height) {
    mWidth = width;
    mHeight = height;
}
