#include "stars/layer/star_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "scene/labels/name_list.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/situation.h"
#include "stars/catalogues/ht_star_record.h"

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
    frame.whiteSky = target.whiteSky;
    frame.drawingScale = target.drawingScale;
    frame.collectLabels = target.collectLabels;
    if (const TSkyBackground* sky = GetSituation() != nullptr ? GetSituation()->GetSkyBackground() : nullptr)
        frame.skyLimit = sky->GetSkyMagnitude();
    int16_t reference = 0, lesser = 0;
    const int16_t faint = mStarOptions->GetMagnitudeRange(*target.magnitudes, reference, lesser);
    frame.sizeReference = reference;
    frame.levelLimit = flag ? lesser : faint;
    frame.fadeIndex = GetProgramStarColors().GetFadeIndex();
    DrawFrame(frame, flag);
    if (std::unique_ptr<TNameList> labels = TakeLabels()) HandStarLabelsToScene(scene, labels);
}

void TStarLayer::StartLabels(const TStarFrame& frame) {
    mLabels.reset();
    if (!frame.collectLabels) return;
    mLabelAcceptance = 2147483647;
    if (!mStarOptions->AreLabelsShown()) return;
    mLabels = std::make_unique<TNameList>(mStarOptions->maxStarLabels, LabelFontOf(mStarOptions->GetTextStyle()),
                                          mStarOptions->GetLabelColour(), true, kStarLayerKind, 0);
}

std::unique_ptr<TNameList> TStarLayer::TakeLabels() { return std::move(mLabels); }

void TStarLayer::AddStarLabel(const TCartesian& direction, const LString& name, int32_t level, uint32_t key,
                              bool symbolFirst) {
    if (mLabels == nullptr || mFrame.projection == nullptr) return;
    FPoint point;
    if (!mFrame.projection->ProjectFromFrame(kStarFrame, direction, point)) return;
    mLabelAcceptance = mLabels->AddName(point.v, point.h, name, level + 100, symbolFirst, GetStarSize(level), key, 0, true);
}

void TStarLayer::PrepareFrame(const TStarFrame& frame) {
    StartLabels(frame);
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
    if (frame.canvas != nullptr) frame.canvas->Flush();
    mStarsLoaded = mStarsDrawn + mStarsOutside;
}

TChunkAction* TStarLayer::ActionFor(TChunkedDI* di) const {
    return mFrame.whiteSky ? di->DrawActionWhiteSky() : di->DrawAction();
}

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

bool TStarLayer::DrawStarGDI(float x, float y, int32_t level, uint32_t colour, bool& atMinimum, int32_t pmA,
                             int32_t pmB, int32_t variableClass, bool binary, const TCartesian& direction) {
    if (mFrame.skyLimit < 500) level += 500 - mFrame.skyLimit;   // a bright sky dims the stars
    int32_t size = 0;
    atMinimum = StarSizeFromMagnitude(level, mSizeReference, colour, true, mFadeIndex, size);
    const float disc = float(size) / 256.0f;
    const FPoint point{y, x};
    ++mStarsDrawn;
    TStarCanvas* canvas = mFrame.canvas;
    if (canvas == nullptr) return false;
    const TStarOptions& options = *mStarOptions;
    if (options.properMotionVectorsOn)
        DrawProperMotionVector(x, y, direction, pmA, pmB, disc, &options.vectorColour, mFrame.busy);
    if (options.markVariables && variableClass != 1 && disc > 1.0f)
        DrawVariableMark(*canvas, point, disc, colour, variableClass, mFrame.busy, false);
    if (options.markBinaries && binary && disc > 1.0f)
        DrawBinaryMark(*canvas, point, 4.0f, disc, &options.binaryMarkColour, mFrame.busy);
    canvas->DrawStarDisc(point, disc, colour, mFrame.busy);
    return WantsLabel(level);
}

bool TStarLayer::DrawStarWhiteSky(const TCartesian& direction, int32_t level, FPoint& point, bool& inView,
                                  int32_t pmA, int32_t pmB, int32_t variableClass, bool binary) {
    inView = ProjectStar(direction, point);
    if (!inView) return false;
    ++mStarsDrawn;
    TStarCanvas* canvas = mFrame.canvas;
    if (canvas == nullptr) return false;
    const TStarOptions& options = *mStarOptions;
    const float size = GetStarSize(level);
    const float scale = float(mFrame.drawingScale);
    if (options.properMotionVectorsOn)
        DrawProperMotionVector(point.h, point.v, direction, pmA, pmB, size, &options.vectorColour, true);
    if (options.markVariables && variableClass != 1 && size > scale)
        DrawVariableMark(*canvas, point, size, 0, variableClass, true, !canvas->UsesOpenGL());
    if (options.markBinaries && binary && size > scale)
        DrawBinaryMark(*canvas, point, 4.0f * scale, size, &options.binaryMarkColour, true);
    canvas->FillBlackDisc(point, size);
    return WantsLabel(level);
}

float TStarLayer::GetStarSize(int32_t level) const {
    StarBrightnessContext context;
    context.drawing = true;
    context.busy = mFrame.busy;
    const TStarColors* colours = mFrame.colours != nullptr ? mFrame.colours : &GetProgramStarColors();
    return float(colours->GetBrightnessFactor(context, level, mSizeReference));
}

void TStarLayer::DrawProperMotionVector(float x, float y, const TCartesian& direction, int32_t pmA, int32_t pmB,
                                        float size, const TRGBColor* colour, bool invert) {
    if ((pmA == 0 && pmB == 0) || mFrame.canvas == nullptr || mFrame.projection == nullptr) return;
    const TStarOptions& options = *mStarOptions;
    const double length = (std::abs(pmA) + std::abs(pmB)) * options.vectorScale * 0.4;
    if (length < 2.0) return;
    if (options.hideShortVectors && options.shortestVector > length) return;
    TCartesian offset;
    HTStarProperMotionOffset(direction, pmA, pmB, offset);
    offset.Scale(mFrame.projection->GetPixelAngle() * options.vectorScale);
    TCartesian end;
    TCartesian::Add(end, direction, offset);
    end.Normalize();
    FPoint e;
    mFrame.projection->ProjectFromFrame(4, end, e);
    const double dx = std::fabs(double(e.h) - x), dy = std::fabs(double(e.v) - y);
    const double distance = dx + dy - std::min(dx, dy) / 2.0;
    if (distance <= 1.0) return;
    if (size > 1.0f) {
        const double k = size / distance;
        e.h = float(e.h + (e.h - x) * k);
        e.v = float(e.v + (e.v - y) * k);
    }
    mFrame.canvas->DrawMarkLine(FPoint{y, x}, e, MarkColour(colour, invert));
}

void TStarLayer::DebugReportStatistics() {
    TFrameStatistics* statistics = GetFrameStatistics();
    if (statistics == nullptr || !mStarOptions->IsEnabled()) return;
    ReportTitle(*statistics);
    const TRGBColor black{0, 0, 0};
    for (const auto& [title, value] : {std::pair{"# Loaded", mStarsLoaded}, std::pair{"# Drawn", mStarsDrawn},
                                       std::pair{"# Drawn (outside)", mStarsOutside}}) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", int(value));
        statistics->AddValueText(title, text, false, black);
    }
    ReportPassStatistics(*statistics);
}
