/*
 * Supplies a handler of kind kStarKindId whose CreateLayer gives a situation a new layer, tied to
 * that situation and the handler, with a Draw that does nothing.
 */
#include "app/program/star_stand_in.h"

#include "scene/situation/situation.h"

namespace {

class TEmptyStarLayer : public TLayer {
public:
    using TLayer::TLayer;
    void Draw(TScene*, intptr_t, bool) override {}
};

class TStarStandInLH : public TLayerHandler {
public:
    TStarStandInLH() : TLayerHandler(kStarKindId, kStarKindId) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        return std::make_unique<TEmptyStarLayer>(situation, this);
    }
};

}  // namespace

std::unique_ptr<TLayerHandler> MakeStarStandInHandler() { return std::make_unique<TStarStandInLH>(); }
