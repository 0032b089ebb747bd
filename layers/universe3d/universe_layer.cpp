/*
 * Shows, picks and finds catalogue galaxies for one situation. SetFrame comes first: it turns the
 * observer, projector and options into the distances, magnitude limits and scales that drawing and
 * picking rely on. DrawFrame and PickAt then send a visitor through the visible cells of the
 * handler's index, and for each record that passes the filter PrepareObject fills mCurrent, the
 * shared state that the later steps read. Name searches do not use the view's cells but scan the
 * whole index.
 */
#include "layers/universe3d/universe_layer.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/clamps.h"
#include "foundation/time/localizer.h"
#include "foundation/time/timers.h"
#include "layers/universe3d/object_record.h"
#include "layers/universe3d/universe_edition.h"
#include "layers/universe3d/universe_handler.h"
#include "layers/universe3d/universe_options.h"
#include "layers/universe3d/universe_search.h"
#include "layers/universe3d/universe_selection.h"
#include "location/location.h"
#include "scene/find/search_query.h"
#include "scene/labels/name_list.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/selection/selection_geometry.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"

namespace {

constexpr double kCatalogueSphere = 0.8;
constexpr double kFadeDistance = 4000.0;
constexpr double kFadeDepth = 6.0;
constexpr double kVolumeFactor = 1.4;
constexpr double kCountDivisor = 100000.0;
constexpr double kDeferFactor = 100000.0 / 2.0;
constexpr int16_t kDaylightLimit = 500;

// The filter's id lists stay locked for a pass, however it ends.
class TLockedLists {
public:
    // Holds only a reference, so the filter must outlive this object.
    explicit TLockedLists(const T3dObjectArrayFilter& filter) : mFilter(filter) {
        mFilter.filaments.LockStorage();
        mFilter.types.LockStorage();
        mFilter.groups.LockStorage();
    }
    ~TLockedLists() {
        mFilter.groups.UnlockStorage();
        mFilter.types.UnlockStorage();
        mFilter.filaments.UnlockStorage();
    }
    // A copy would unlock the same lists a second time.
    TLockedLists(const TLockedLists&) = delete;
    TLockedLists& operator=(const TLockedLists&) = delete;

private:
    const T3dObjectArrayFilter& mFilter;
};

}  // namespace

T3dLayer::T3dLayer(TSituation* situation, T3dLayerHandler* handler)
    : TLayer(situation, handler), mHandler(handler) {
    auto options = std::make_unique<T3dOptions>(handler->GetKindId());
    options->ResetToDefaults();
    // The plain pointer is taken before ownership moves to the base class, and stays usable as
    // long as the base keeps these options.
    mOptions = options.get();
    SetOptions(std::move(options));
    mMagnitudeZero = mOptions->magnitudeOffset;
    // A handler without a catalogue leaves the layer empty: it draws, picks and finds nothing.
    mData = handler->GetDataInterface();
}

T3dLayer::~T3dLayer() = default;

// Gives the collected labels away and stops collecting, so it belongs after the drawing; the next
// SetFrame starts afresh.
std::unique_ptr<TNameList> T3dLayer::TakeNameList() {
    mCollectingNames = false;
    return std::move(mNameList);
}

// ---- the frame ------------------------------------------------------------------------------

double T3dLayer::GetViewDepth() const {
    const double option = mOptions->GetFilter().viewDepth;
    // The target distance comes in metres and is doubled. A target 30 million light years away
    // raises an option of 50 million to a depth of 60 million.
    const double target = mTargetDistance * kLightYearsPerMetre * 2.0;
    // Handled apart because std::max with a value that is not a number depends on the order of its
    // arguments.
    if (std::isnan(target)) return option;
    if (std::isnan(option)) return target;
    return std::max(option, target);
}

void T3dLayer::SetFrame(const T3dFrameInputs& inputs) {
    mProjector = inputs.projector;
    mPaneRect = inputs.paneRect;
    // Has to be stored before GetViewDepth is called below, which reads it.
    mTargetDistance = inputs.targetDistance;
    const double cellSize = mData != nullptr ? mData->GetCellSize() : 0.0;
    mLimitRadius = 0.5 * cellSize + mOptions->GetFilter().viewDepth;
    mViewDepth = GetViewDepth();
    // Cells farther than mLimitRadius show only objects up to this magnitude. For a view depth of
    // 50 million the volume passed is the cube of 70 million.
    mMagnitudeLimit = mData != nullptr ? mData->MagnitudeLimitFor(std::pow(kVolumeFactor * mViewDepth, 3.0),
                                                                  mLimitRadius / kCountDivisor)
                                       : kNoLimitMagnitude;
    mHighlightPixel = inputs.highlightPixel;
    mPrinting = inputs.printing;
    mBusy = inputs.busy;
    mStarBrightness = inputs.starBrightness;
    mOptions->GetFilter().highlightPixel = inputs.highlightPixel;
    // The catalogue is in light years, so the observer is converted once here and PrepareObject
    // can subtract directly.
    mObserver = TCartesian(inputs.observerAU.x * kLightYearsPerAU, inputs.observerAU.y * kLightYearsPerAU,
                           inputs.observerAU.z * kLightYearsPerAU);
    if (mProjector != nullptr) mProjector->GetFrameMatrix(kFrameSupergalactic, mFrameMatrix);
    const double d = mObserver.Length();
    const double r = (mData != nullptr ? mData->GetGreatestDistance() : 0.0) * kCatalogueSphere;
    // With a greatest distance of 100 million, r is 80 million. An observer at 200 million gets a
    // near side of 120 million and a far bound of 160 million; one at 30 million is within the
    // sphere and gets 0 and 110 million.
    mCatalogueNear = d > r ? d - r : 0.0;
    const double farBound = std::min(d + r, 2.0 * r);
    // ComputeVisualMagnitude picks between these two: objects fainter than mMagnitudeLimit appear
    // only in nearer cells, so their scale uses the smaller radius.
    mNearInverse = 1.0 / std::min(mLimitRadius, farBound);
    mFarInverse = 1.0 / std::min(mViewDepth, farBound);
    mMagnitudeZero = mOptions->magnitudeOffset;
    // Lowering the zero makes everything fainter as the observer nears the origin: at 1000 light
    // years by 3000 * 6 / 4000 = 4.5 magnitudes.
    if (d < kFadeDistance) mMagnitudeZero -= (kFadeDistance - d) * kFadeDepth / kFadeDistance;
    // This is the distance at which an object 100000 light years across has a screen radius of 1.
    // With projector scale 1000 and size scale 1 it is 50 million.
    mDeferDistance = (mProjector != nullptr ? mProjector->GetScale() : 0.0) * kDeferFactor * mOptions->sizeScale;
    mCollectingNames = false;
    mNameList.reset();
    if (inputs.collectingLabels) {
        // Starts at the largest integer so that the first label with a valid rank gets through.
        mLabelRankLimit = 2147483647;
        if (mOptions->AreLabelsShown()) {
            mNameList = std::make_unique<TNameList>(mOptions->greatestLabelCount, LabelFontOf(mOptions->GetTextStyle()),
                                                    mOptions->GetLabelColour(), true, GetKindId(), 0);
            mCollectingNames = true;
        }
    }
}

// Uses the observer stored by SetFrame. With the default edition rules an observer 150 light years
// out sees nothing, since the minimum is 200.
bool T3dLayer::IsShown() const {
    // Without a background layer there is no daylight limit.
    if (const TSkyBackground* sky = GetSituation() != nullptr ? GetSituation()->GetSkyBackground() : nullptr)
        if (sky->GetSkyMagnitude() < kDaylightLimit) return false;
    return mOptions->IsEnabled() && mObserver.Length() >= Get3dEditionRules().minimumDistance;
}

// ---- drawing --------------------------------------------------------------------------------

void T3dLayer::DrawFrame(const FRect& rect) {
    if (mData == nullptr || mProjector == nullptr) return;
    mDrawRect = rect;
    // Stays locked until the method returns, so the cell pass is covered as well as the marks
    // before it.
    const TLockedLists locked(mOptions->GetFilter());
    mData->ResetDrawList();
    DrawOriginCube();
    DrawAttributeMarks();
    const double observer[3] = {mObserver.x, mObserver.y, mObserver.z};
    // The mean of the pane's sides: 800 by 600 gives 700.
    const double meanViewSize = ((mPaneRect.right - mPaneRect.left) + (mPaneRect.bottom - mPaneRect.top)) * 0.5;
    mData->RunActionOnVisibleCells(*mProjector, rect, meanViewSize, observer, GetViewDepth(), mDrawVisitor);
    // Runs after the cell pass, because that pass fills the list; near objects therefore paint
    // over far ones.
    DrawDeferredObjects();
}

void T3dLayer::DrawAction(T3dObject* records, int32_t count, double cellDistance) {
    // Stands before the test for records, so that empty cells get their axes too.
    if (mOptions->cellAxes) DrawCellAxes(records, count);
    if (records == nullptr || count <= 0) return;
    const double limit = cellDistance > mLimitRadius ? mMagnitudeLimit : kNoLimitMagnitude;
    const T3dObjectArrayFilter& filter = mOptions->GetFilter();
    TSituation* situation = GetSituation();
    for (int32_t i = 0; i < count; ++i) {
        const T3dObject& record = records[i];
        // Correct only while the cell is sorted by magnitude, as the hook set in LoadTextCatalogue
        // arranges.
        if (record.absoluteMagnitude > limit) break;   // the rest of the cell is fainter
        if (!filter.Passes(&record) || !PrepareObject(record)) continue;
        if (situation != nullptr) {
            const float position[3] = {record.x, record.y, record.z};
            const int32_t kind = GetKindId(), order = GetOrder();
            // The situation receives a function instead of a finished selection, so one is built
            // only if it calls for it.
            situation->ConsiderNearGalaxy(record.absoluteMagnitude, position, [&record, kind, order] {
                return std::make_unique<T3dSelection>(record, kind, order);
            });
        }
        if (mCurrent.inFront) OfferToScene(record);
        // Near objects wait in the draw list, which is given mCurrent because the next record
        // overwrites it; the others are drawn at once.
        if (mCurrent.distance < mDeferDistance) mData->AddToDrawList(mCurrent);
        else DrawCurrentObject();
    }
}

void T3dLayer::DrawDeferredObjects() {
    int32_t count = 0;
    T3dDrawEntry** entries = mData->GetSortedDrawList(count);
    for (int32_t i = 0; i < count; ++i) {
        // The drawing methods read mCurrent, so each entry is put back there; nothing is projected
        // a second time.
        mCurrent = *entries[i];
        DrawCurrentObject();
    }
}

// ---- picking --------------------------------------------------------------------------------

void T3dLayer::BeginPick(FPoint point, TSelectionList* list, double radius) {
    // The score is an angle in radians, and pi is the largest there is, so a real candidate can
    // improve on it.
    mBestScore = 3.141592653589793;
    mBestMagnitude = kNoLimitMagnitude;
    mBestObject = nullptr;
    mPickPoint = point;
    mPickRadius = radius;
    // Without a list the pass looks for one best object; with a list it collects all within the
    // radius.
    mSingleBest = list == nullptr;
    mPickList = list;
}

std::unique_ptr<T3dSelection> T3dLayer::PickAt(FPoint point, TSelectionList* list, double radius) {
    if (!IsShown() || mData == nullptr || mProjector == nullptr) return nullptr;
    BeginPick(point, list, radius);
    // The collecting pick looks as far as its radius reaches, at least the pick box.
    const double reach = list != nullptr ? std::max(kPickBox, radius / mProjector->GetRadiansPerPixel()) : kPickBox;
    const FRect box(float(std::trunc(point.v - reach)), float(std::trunc(point.h - reach)),
                    float(std::trunc(point.v + reach)), float(std::trunc(point.h + reach)));
    // PrepareObject tests against mDrawRect, so with the pick box in its place only objects
    // reaching the box come through. DrawFrame sets its own rectangle again.
    mDrawRect = box;
    const double observer[3] = {mObserver.x, mObserver.y, mObserver.z};
    const double meanViewSize = ((mPaneRect.right - mPaneRect.left) + (mPaneRect.bottom - mPaneRect.top)) * 0.5;
    mData->RunActionOnVisibleCells(*mProjector, box, meanViewSize, observer, GetViewDepth(), mPickVisitor);
    // A collecting pick has already put its results into the list, so there is nothing to return.
    if (list != nullptr || mBestObject == nullptr) return nullptr;
    // The box's corners lie farther out than its sides, so the best score is tested again as an
    // angle. The negated form also refuses a score that is not a number.
    if (!(mBestScore <= kPickBox * mProjector->GetRadiansPerPixel())) return nullptr;
    auto selection = std::make_unique<T3dSelection>(*mBestObject, GetKindId(), GetOrder());
    selection->SetPickDistance(mBestScore);
    return selection;
}

void T3dLayer::PickAction(T3dObject* records, int32_t count, double cellDistance) {
    if (records == nullptr || count <= 0) return;
    const double limit = cellDistance > mViewDepth ? mMagnitudeLimit : kNoLimitMagnitude;
    const T3dObjectArrayFilter& filter = mOptions->GetFilter();
    const double radiansPerPixel = mProjector->GetRadiansPerPixel();
    for (int32_t i = 0; i < count; ++i) {
        const T3dObject& record = records[i];
        if (record.absoluteMagnitude > limit) break;
        if (!filter.Passes(&record) || !PrepareObject(record)) continue;
        const double d = ApproxDistance(mCurrent.screen.h, mCurrent.screen.v, mPickPoint.h, mPickPoint.v);
        const double r = std::min(0.5 * mCurrent.screenRadius, 60.0);
        // Distance counts less within the object. With a screen radius of 40, r is 20: at d = 30
        // the result is (30 / 40)^2 * 20 = 11.25, at d = 50 it is 30. Both forms give 20 at d =
        // 40, so there is no jump.
        double e = 2.0 * r > d ? (d / (2.0 * r)) * (d / (2.0 * r)) * r : d - r;
        if (!(e > 0.0)) e = 0.0;
        const double score = e * radiansPerPixel;
        int32_t rank = 0;
        const double m = ComputeVisualMagnitude(record.absoluteMagnitude, mCurrent.distance, rank) - mMagnitudeZero;
        if (mSingleBest) {
            // Clamped before the conversion, because the value has to fit into 16 bits.
            const auto hundredths = [](double v) { return int16_t(std::clamp(std::trunc(v * 100.0), -32768.0, 32767.0)); };
            if (CompareValueAndRank(mBestScore, hundredths(mBestMagnitude), score, hundredths(m), *mProjector)) {
                // Points into the index and is copied into a selection by PickAt as soon as the
                // pass ends.
                mBestObject = &record;
                mBestScore = score;
                mBestMagnitude = m;
            }
        } else if (score < mPickRadius) {
            auto selection = std::make_unique<T3dSelection>(record, GetKindId(), GetOrder());
            selection->SetPickDistance(score);
            // The list takes over the selection.
            mPickList->Append(std::move(selection));
        }
    }
}

// ---- finding --------------------------------------------------------------------------------

void T3dLayer::SearchByName(const TSearchQuery& query, TSelectionList& results) {
    if (mData == nullptr || !mOptions->IsEnabled() || !IsShown()) return;
    if (query.GetCategory() != kAllCategories && query.GetCategory() != mHandler->GetFindCategory()) return;
    for (int32_t cell = 0; cell < mData->GetCellCount(); ++cell) {
        T3dObject* records = nullptr;
        int32_t count = 0;
        mData->GetCell(cell, records, count);
        if (records != nullptr && count > 0) SearchRecords(query, results, records, count);
        // The count covers everything in the list, including results that were there before this
        // layer searched.
        if (uint32_t(results.GetCount()) >= query.GetHitLimit()) return;
    }
}

void T3dLayer::SearchRecords(const TSearchQuery& query, TSelectionList& results, const T3dObject* records,
                             int32_t count) {
    LStr255 matched;
    for (int32_t i = 0; i < count; ++i) {
        // matched receives the name that fitted the query, and the selection is given it below.
        if (!Match3dRecord(records[i], mHandler->GetTextPool(), query, matched)) continue;
        auto selection = std::make_unique<T3dSelection>(records[i], GetKindId(), GetOrder());
        if (query.GetHorizonFilter() && GetSituation() != nullptr) {
            TSpherical local;
            selection->GetPositionInSystem(local, GetSituation());
            // A negative latitude in the local system lies below the horizon; the selection is
            // discarded when it goes out of scope. Without a situation the horizon filter is not
            // applied.
            if (local.latitude < 0.0) continue;
        }
        selection->SetName(matched);
        results.Append(std::move(selection));
        // Tested after each hit as well, so that a single crowded cell cannot overrun the limit.
        if (uint32_t(results.GetCount()) >= query.GetHitLimit()) return;
    }
}

// ---- statistics -----------------------------------------------------------------------------

void T3dLayer::DebugReportTitle() {
    if (TFrameStatistics* statistics = GetFrameStatistics()) {
        LStr255 name;
        mHandler->GetName(name);
        char text[256];
        name.ToCString(text);
        statistics->AddTextLine(text);
    }
}

void T3dLayer::DebugReportStatistics() {
    TFrameStatistics* statistics = GetFrameStatistics();
    if (statistics == nullptr || !mOptions->IsEnabled()) return;
    DebugReportTitle();
    // Counts objects handed to drawing, including dots that turned out too small or off the
    // rectangle to be painted.
    statistics->AddValueLine("Number ->", double(mObjectsDrawn), true);
    statistics->AddValueLine("Total ->", std::round(mDrawTime), true);
}
