#include "stars/layer/star_layer.h"

#include <cmath>
#include <limits>

#include "scene/view/grid_projection.h"
#include "stars/chunks/chunked_di.h"
#include "stars/chunks/stellar_di.h"
#include "stars/layer/star_handler.h"

namespace {

TSceneStarTargetSource gTargetSource = SceneStarTarget;

constexpr int32_t kStarFrame = 4;

}  // namespace

void SetSceneStarTargetSource(TSceneStarTargetSource source) {
    gTargetSource = source != nullptr ? source : SceneStarTarget;
}

TStarColors& GetProgramStarColors() {
    static TStarColors colours;
    return colours;
}

TStarLayer::TStarLayer(TSituation* situation, TStarLH* handler) : TChunkedLayer(situation, handler, kStarFrame, true) {
    for (size_t i = 0; i < handler->CountCatalogues(); ++i) {
        TChunkedDI* di = handler->GetCatalogue(i);
        TGridTables tables;
        di->GetTables(tables);
        AddChunker(std::make_unique<TChunker>(kStarFrame, di->GetColumns(), di->GetRows(), &tables, di));
    }
    auto options = std::make_unique<TStarOptions>();
    mStarOptions = options.get();
    SetOptions(std::move(options));
}

TStarLayer::~TStarLayer() = default;

void TStarLayer::Draw(TScene* scene, intptr_t, bool flag) {
    TSceneStarTarget target;
    if (!gTargetSource(scene, target) || target.projection == nullptr || target.canvas == nullptr ||
        target.magnitudes == nullptr)
        return;
    TStarFrame frame;
    frame.projection = target.projection;
    frame.canvas = target.canvas;
    frame.colours = &GetProgramStarColors();
    frame.pixelFormat = target.pixelFormat;
    frame.view = target.view;
    frame.centuriesTT = target.centuriesTT;
    frame.busy = target.busy;
    int16_t reference = 0, lesser = 0;
    const int16_t faint = mStarOptions->GetMagnitudeRange(*target.magnitudes, reference, lesser);
    frame.sizeReference = reference;
    frame.levelLimit = flag ? lesser : faint;
    frame.fadeIndex = GetProgramStarColors().GetFadeIndex();
    DrawFrame(frame, flag);
}

void TStarLayer::PrepareFrame(const TStarFrame& frame) {
    mFrame = frame;
    mView = FRect(float(frame.view.top), float(frame.view.left), float(frame.view.bottom), float(frame.view.right));
    mSizeReference = frame.sizeReference;
    mLevelLimit = frame.levelLimit;
    mFadeIndex = frame.fadeIndex;
    if (mStarOptions->magnitudeOffset > 0) mSizeReference = int16_t(mSizeReference + mStarOptions->magnitudeOffset / 8);
    SetStarPlotLevel(mSizeReference);
    mFarFromSun = frame.observerParsecs > 0.01;
    const double years = std::fabs(frame.centuriesTT * 100.0);
    mProperMotionThreshold = 0;
    mFastStarMode = false;
    if (years != 0 && mStarOptions->applyProperMotion && !mFarFromSun && frame.projection != nullptr) {
        // The proper motion (mas a year) that moves a star by 5 pixels since J2000.
        const double q = frame.projection->GetPixelAngle() * 1031324031.2354819 / years;
        if (q < 10000.0) {
            mProperMotionThreshold = int32_t(q * 2.5);
            mFastStarMode = true;
        }
    }
    if (mLevelLimit > int32_t(frame.skyLimit) + 100) mLevelLimit = int16_t(frame.skyLimit + 100);
}

void TStarLayer::DrawFrame(const TStarFrame& frame, bool flag) {
    mStarsDrawn = mStarsOutside = 0;
    if (!mStarOptions->IsEnabled() || frame.observerParsecs >= 100000.0) return;
    PrepareFrame(frame);
    DrawPasses(frame.projection, frame.view, flag);
}

TChunkAction* TStarLayer::ActionFor(TChunkedDI* di) const { return di->DrawAction(); }

void TStarLayer::DrawChunker(TChunker* chunker, TGridProjection*) {
    if (mFarFromSun && !mStarOptions->showFlatStarsAway) return;
    TChunkedDI* di = InterfaceOf(chunker);
    TChunkAction* action = ActionFor(di);
    if (action == nullptr) return;
    if (auto* meta = dynamic_cast<TMetaChunkedDI*>(di)) AddPendingBytes(meta->RunActionOnReadyChunks(this, chunker, action));
    else di->RunChunkAction(this, chunker, action);
}

void TStarLayer::SecondPass(TChunker* chunker, TGridProjection*) {
    TChunkedDI* di = InterfaceOf(chunker);
    auto* meta = dynamic_cast<TMetaChunkedDI*>(di);
    if (meta == nullptr) return;
    TChunkAction* action = ActionFor(di);
    if (action == nullptr) return;
    if (!(mFarFromSun && !mStarOptions->showFlatStarsAway)) meta->RunActionOnPendingChunks(this, chunker, action);
    if (auto* stellar = dynamic_cast<TStellarDIMixIn*>(di)) stellar->SecondPassAction(this, chunker, action);
}

bool TStarLayer::ProjectStar(const TCartesian& direction, FPoint& point) {
    const bool inFront = mFrame.projection->ProjectFromFrame(kStarFrame, direction, point);
    if (inFront && mView.left <= point.h && point.h < mView.right && mView.top <= point.v && point.v < mView.bottom)
        return true;
    ++mStarsOutside;
    return false;
}

bool TStarLayer::DrawStarGDI(float x, float y, int32_t level, uint32_t colour, bool& atMinimum, int32_t, int32_t,
                             int32_t, bool, const TCartesian&) {
    if (mFrame.skyLimit < 500) level += 500 - mFrame.skyLimit;   // a bright sky dims the stars
    int32_t size = 0;
    atMinimum = StarSizeFromMagnitude(level, mSizeReference, colour, true, mFadeIndex, size);
    ++mStarsDrawn;
    FPoint point;
    point.h = x;
    point.v = y;
    if (mFrame.canvas != nullptr) mFrame.canvas->DrawStarDisc(point, float(size) / 256.0f, colour, mFrame.busy);
    return false;
}
