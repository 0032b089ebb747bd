// A selected object's own name label: one name in a list of its own, handed to the scene
// while it collects the frame's labels, placed before every layer's names.
#include <climits>
#include <cmath>
#include <memory>

#include "scene/labels/name_list.h"
#include "scene/layers/layer.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"

namespace {
// Anchors farther out than this are off any screen.
constexpr float kFarthestAnchor = 30000.0f;
constexpr int32_t kFrontLabelOrder = 10000;
constexpr int32_t kFrontLabelClass = 5;
}  // namespace

void TSelection::DrawNameLabel(TScene* scene, const TRGBColor& colour) const {
    if (scene == nullptr || !scene->IsCollectingLabelSources()) return;
    FPoint anchor;
    float offset = 0.0f;
    if (!GetLabelAnchor(scene, anchor, offset)) return;
    if (std::fabs(std::trunc(anchor.h)) > kFarthestAnchor || std::fabs(std::trunc(anchor.v)) > kFarthestAnchor) return;
    TSituation* situation = scene->GetSituation();
    const TLayer* layer = situation != nullptr ? situation->FindLayer(GetLayerKind()) : nullptr;
    const TLabelOptions::TextStyle* layerStyle = layer != nullptr ? layer->GetLabelStyle() : nullptr;
    const TLabelOptions::TextStyle style = layerStyle != nullptr ? *layerStyle : TLabelOptions::TextStyle{};
    LStr255 text;
    GetDisplayName(text, situation, true);
    auto list = std::make_unique<TNameList>(1, LabelFontOf(style), colour, false, GetLayerKind(),
                                            GetLabelOrder() >= kFrontLabelOrder ? kFrontLabelClass : 0);
    list->AddName(anchor.v, anchor.h, text, INT32_MIN, false, offset, GetLookupKey(situation), 0, false,
                  IsLabelLeftOfObject(scene));
    scene->AddLabelSource(list);
}
