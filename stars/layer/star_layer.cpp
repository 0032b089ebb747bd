/*
 * Turns one situation's view into star drawing, picks and searches over the catalogues its handler
 * holds. Draw fills a TStarFrame from the scene, and DrawFrame passes it to PrepareFrame, which
 * sets the members that the chunk passes, star drawing, labels and picks read afterwards. The
 * passes call DrawChunker and then SecondPass, where the catalogue's action runs over the chunks
 * with this layer as its argument. A pick goes through the same PrepareFrame with no canvas, so it
 * replaces the state of the last drawn frame. Levels grow towards fainter stars throughout, and
 * points are built v first, then h.
 */
#include "stars/layer/star_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "foundation/geometry/aberration.h"
#include "scene/find/search_query.h"
#include "scene/labels/name_list.h"
#include "scene/selection/selection_list.h"
#include "location/location.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/apparent_direction.h"
#include "scene/situation/situation.h"
#include "stars/catalogues/ht_star_record.h"

#include "scene/view/grid_projection.h"
#include "stars/chunks/chunked_di.h"
#include "stars/chunks/stellar_di.h"
#include "stars/layer/star_handler.h"
#include "stars/selections/star_selection.h"

namespace {

// Shared by all star layers. It is not null, because SetSceneStarTargetSource puts the program's
// source in place of null.
TSceneStarTargetSource gTargetSource = SceneStarTarget;

constexpr int32_t kStarFrame = 4;
// One astronomical unit in parsecs, the inverse of about 206265: an observer 206265 AU from the
// Sun comes out at 1 parsec.
constexpr double kParsecsPerAU = 4.848136811e-06;

}  // namespace

// A missing situation or location is not an error: the position then stays as constructed, and
// callers treat the observer as being at the Sun.
TCartesian ObserverFromSunInParsecs(TSituation* situation) {
    TCartesian position;
    if (TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr) {
        location->GetPosition(kStarFrame, position);
        position.Scale(kParsecsPerAU);
    }
    return position;
}

void SetSceneStarTargetSource(TSceneStarTargetSource source) {
    gTargetSource = source != nullptr ? source : SceneStarTarget;
}

// Built on first use and shared by every caller. The reference is mutable, and FrameOfScene keeps
// a pointer to the same object, so a change to the colours reaches later frames without being
// passed on.
TStarColors& GetProgramStarColors() {
    static TStarColors colours;
    return colours;
}

// Makes one chunker for each catalogue held at this moment. The chunkers get plain pointers to
// interfaces the handler owns, so the handler's catalogues have to live as long as the layer uses
// them.
TStarLayer::TStarLayer(TSituation* situation, TStarLH* handler) : TChunkedLayer(situation, handler, kStarFrame, true) {
    for (size_t i = 0; i < handler->CountCatalogues(); ++i) {
        TChunkedDI* di = handler->GetCatalogue(i);
        TGridTables tables;
        di->GetTables(tables);
        AddChunker(std::make_unique<TChunker>(kStarFrame, di->GetColumns(), di->GetRows(), &tables, di));
    }
    // The plain pointer is taken before the move, which empties the local one. It stays good only
    // while the base holds this same options object.
    auto options = std::make_unique<TStarOptions>();
    mStarOptions = options.get();
    SetOptions(std::move(options));
}

// Defined here, where TNameList is a complete type; the header only declares it, and destroying
// the unique_ptr to it needs the full definition.
TStarLayer::~TStarLayer() = default;

// Gathers the scene's target, the sky, the observer and the options into the frame. On false the
// frame is untouched, since the target is checked before the first assignment. A source installed
// in place of the program's serves picks as well as drawing. Without a sky background, skyLimit
// keeps its default of 32767, which neither dims stars nor lowers the level limit.
bool TStarLayer::FrameOfScene(TScene* scene, bool flag, bool picking, TStarFrame& frame) const {
    TSceneStarTarget target;
    // Picks come between frames: the program's source then gives the view without a canvas.
    const TSceneStarTargetSource source = picking && gTargetSource == SceneStarTarget ? SceneStarView : gTargetSource;
    if (!source(scene, target) || target.projection == nullptr || target.magnitudes == nullptr) return false;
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
    frame.probes = target.probes;
    if (const TSkyBackground* sky = GetSituation() != nullptr ? GetSituation()->GetSkyBackground() : nullptr)
        frame.skyLimit = sky->GetSkyMagnitude();
    frame.observerPosition = ObserverFromSunInParsecs(GetSituation());
    frame.observerParsecs = frame.observerPosition.Length();
    frame.aberration = StarAberrationMotion(GetSituation());
    // The call returns the faintest level and fills in the other two. A flagged draw stops at the
    // lesser limit instead of the faintest one.
    int16_t reference = 0, lesser = 0;
    const int16_t faint = mStarOptions->GetMagnitudeRange(*target.magnitudes, reference, lesser);
    frame.sizeReference = reference;
    frame.levelLimit = flag ? lesser : faint;
    frame.fadeIndex = GetProgramStarColors().GetFadeIndex();
    return true;
}

// Labels are taken straight after the frame is drawn, because the next PrepareFrame, even one for
// a pick, discards whatever is still held.
void TStarLayer::Draw(TScene* scene, intptr_t, bool flag) {
    TStarFrame frame;
    if (!FrameOfScene(scene, flag, false, frame) || frame.canvas == nullptr) return;
    DrawFrame(frame, flag);
    if (std::unique_ptr<TNameList> labels = TakeLabels()) HandStarLabelsToScene(scene, labels);
}

// ---- picks and searches ----

std::unique_ptr<TSelection> TStarLayer::PickFrame(const TStarFrame& given, float x, float y, TSelectionList* results,
                                                  double radius) {
    // With results null, each catalogue offers its best hit and the hits are ranked against each
    // other; with results given, hits go into that list and null is returned. Beyond 100000
    // parsecs nothing is picked, the same bound at which DrawFrame draws nothing.
    if (!mStarOptions->IsEnabled() || given.observerParsecs >= 100000.0 || given.projection == nullptr) return nullptr;
    TStarFrame frame = given;
    frame.canvas = nullptr;
    frame.collectLabels = false;
    // Has to come before the search: the level limit, the aberration and the stored frame that the
    // actions and PickPlanetHost read are set here.
    PrepareFrame(frame);
    TCartesian direction;
    if (!frame.projection->UnprojectFPointToFrame(kStarFrame, x, y, direction)) return nullptr;
    // Back to the catalogue's place (the opposite motion undoes the tilt to well under a mas),
    // and the cells searched around where that place is.
    FPoint at{y, x};
    if (mAberration.IsMoving()) {
        TCartesian back;
        ApplyAberration(TCartesian::Negated(back, frame.aberration), direction);
        if (!frame.projection->ProjectFromFrame(kStarFrame, direction, at)) at = FPoint{y, x};
    }
    // The cells wanted are those within 7 pixels of the catalogue place: for v 50 and h 100 the
    // box runs from 43 to 57 down and from 93 to 107 across.
    const VRect box(int32_t(at.v - 7.0f), int32_t(at.h - 7.0f), int32_t(at.v + 7.0f), int32_t(at.h + 7.0f));
    const double pixelAngle = frame.projection->GetPixelAngle();
    std::unique_ptr<TSelection> best;
    for (size_t i = 0; i < CountChunkers(); ++i) {
        TChunker* chunker = GetChunker(i);
        TChunkedDI* di = InterfaceOf(chunker);
        auto* stellar = dynamic_cast<TStellarDIMixIn*>(di);
        TChunkAction* action = di != nullptr ? di->PickAction() : nullptr;
        // A catalogue whose first level already lies beyond the limit has no star to offer, so its
        // cells are not even worked out.
        if (stellar == nullptr || action == nullptr || di->GetFirstLevel() > LevelLimit()) continue;
        chunker->UpdateWantedCells(frame.projection, box, false);
        // The interface keeps the search state between BeginSearch and EndSearch. The best hit
        // therefore has to be made into a selection before EndSearch, and nothing between the two
        // may leave the loop early.
        stellar->BeginSearch(direction, pixelAngle, results, radius);
        if (auto* meta = dynamic_cast<TMetaChunkedDI*>(di)) meta->RunActionOnReadyChunks(this, chunker, action);
        else di->RunChunkAction(this, chunker, action);
        stellar->SecondPassAction(this, chunker, action);
        std::unique_ptr<TSelection> candidate = results == nullptr ? stellar->MakeSelectionFromBestHit() : nullptr;
        stellar->EndSearch();
        if (!candidate) continue;
        int16_t bestLevel = 0, level = 0;
        if (best) StarLevelOfMagnitude(best->GetVisualMagnitude(GetSituation()), bestLevel);
        StarLevelOfMagnitude(candidate->GetVisualMagnitude(GetSituation()), level);
        const double tolerance = 2.0 * pixelAngle;
        const double a = best ? best->GetPickDistance() : 1.0, b = candidate->GetPickDistance();
        // Within two pixels brightness decides, beyond that nearness does. With a tolerance of
        // 0.002 and the best at 0.003, a candidate at 0.004 wins only with a lower level, one at
        // 0.0005 wins even if fainter, and one at 0.006 loses. A best at 1.0 or more gives way to
        // whatever is nearer.
        if (!best || (a >= 1.0 ? b < a : b < a + tolerance && (level < bestLevel || b < a - tolerance)))
            best = std::move(candidate);
    }
    if (mStarOptions->markExtrasolar) best = PickPlanetHost(std::move(best), x, y, results, radius);
    return best;
}

// Hosts are marked; within the ranking tolerance a host is preferred as if two magnitudes
// brighter.
std::unique_ptr<TSelection> TStarLayer::PickPlanetHost(std::unique_ptr<TSelection> star, float x, float y,
                                                       TSelectionList* results, double radius) {
    // Reads the frame and view that PrepareFrame stored, so it is only valid after that call. With
    // results given, the hosts are added to the list and the star comes back unchanged.
    auto* handler = static_cast<TStarLH*>(GetHandler());
    if (handler == nullptr || mFrame.projection == nullptr) return star;
    TExtraSolarPlanetsData& hosts = handler->GetPlanetHosts();
    if (results != nullptr) {
        hosts.CollectWithin(*results, *mFrame.projection, mView, FPoint{y, x}, radius);
        return star;
    }
    std::unique_ptr<TExtraSolarPlanetSelection> host = hosts.FindNearest(*mFrame.projection, mView, FPoint{y, x});
    if (!host) return star;
    if (!star) return host;
    int16_t starLevel = 0, hostLevel = 0;
    StarLevelOfMagnitude(star->GetVisualMagnitude(GetSituation()), starLevel);
    // A host of magnitude 7.0 is ranked as 5.0, so within two pixels it beats a star of 5.5. On
    // equal levels the star stays unless the host is nearer by more than the tolerance.
    StarLevelOfMagnitude(host->GetVisualMagnitude(GetSituation()) - 2.0, hostLevel);
    const double tolerance = 2.0 * mFrame.projection->GetPixelAngle();
    const double a = star->GetPickDistance(), b = host->GetPickDistance();
    if (a >= 1.0 ? b < a : b < a + tolerance && (hostLevel < starLevel || b < a - tolerance)) return host;
    return star;
}

// The caller owns the returned selection. The pick takes x before y, so h and v change places
// here.
TSelection* TStarLayer::FindObjectAt(TScene* scene, int32_t v, int32_t h, bool, double) {
    TStarFrame frame;
    if (!FrameOfScene(scene, false, true, frame)) return nullptr;
    return PickFrame(frame, float(h), float(v), nullptr, 0.0).release();
}

// The hits arrive through the list; the return value of PickFrame is null in this mode and is
// dropped.
void TStarLayer::ForEachObjectInView(TSelectionList& list, TScene* scene, float x, float y, double radius) {
    TStarFrame frame;
    if (FrameOfScene(scene, false, true, frame)) PickFrame(frame, x, y, &list, radius);
}

namespace {
constexpr int32_t kStarFindCategory = 1008;
}

// Catalogues are asked in the handler's order, so earlier ones fill the list first. The hit limit
// is tested here only before each catalogue; keeping to it within one is left to FindStarsByName.
void TStarLayer::SearchByName(const TSearchQuery& query, TSelectionList& results) {
    if (query.GetCategory() != kAllCategories && query.GetCategory() != kStarFindCategory) return;
    for (size_t i = 0; i < CountChunkers() && uint32_t(results.GetCount()) < query.GetHitLimit(); ++i)
        if (auto* stellar = dynamic_cast<TStellarDIMixIn*>(InterfaceOf(GetChunker(i))))
            stellar->FindStarsByName(query, results, GetSituation());
}

void TStarLayer::SearchByIdentifier(const TSearchQuery& query, TSelectionList& results) {
    if (query.GetCategory() != kAllCategories && query.GetCategory() != kStarFindCategory) return;
    for (size_t i = 0; i < CountChunkers() && uint32_t(results.GetCount()) < query.GetHitLimit(); ++i)
        if (auto* stellar = dynamic_cast<TStellarDIMixIn*>(InterfaceOf(GetChunker(i))))
            stellar->FindStarsByIdentifier(query, results, GetSituation());
}

// Drops the previous frame's list first. With no new list WantsLabel is false for every star, so
// no other test for hidden labels is needed. The acceptance starts at the largest integer so that
// the first stars are let through.
void TStarLayer::StartLabels(const TStarFrame& frame) {
    mLabels.reset();
    if (!frame.collectLabels) return;
    mLabelAcceptance = 2147483647;
    if (!mStarOptions->AreLabelsShown()) return;
    mLabels = std::make_unique<TNameList>(mStarOptions->maxStarLabels, LabelFontOf(mStarOptions->GetTextStyle()),
                                          mStarOptions->GetLabelColour(), true, kStarLayerKind, 0);
}

// Leaves the member null, so a second call gives null and no star asks for a label until the next
// StartLabels.
std::unique_ptr<TNameList> TStarLayer::TakeLabels() { return std::move(mLabels); }

// The rank is level + 100, the same sum WantsLabel compares with the list's answer, and the two
// must stay alike. After an answer of 700, a star of level 599 still asks for a label and one of
// level 600 does not.
void TStarLayer::AddStarLabel(const TCartesian& direction, const LString& name, int32_t level, uint32_t key,
                              bool symbolFirst) {
    if (mLabels == nullptr || mFrame.projection == nullptr) return;
    FPoint point;
    if (!mFrame.projection->ProjectFromFrame(kStarFrame, SeenDirection(direction), point)) return;
    mLabelAcceptance = mLabels->AddName(point.v, point.h, name, level + 100, symbolFirst, GetStarSize(level), key, 0, true);
}

// Derives the state of one frame; everything that projects, sizes or labels a star depends on it
// having run.
void TStarLayer::PrepareFrame(const TStarFrame& frame) {
    StartLabels(frame);
    mFrame = frame;
    mView = FRect(float(frame.view.top), float(frame.view.left), float(frame.view.bottom), float(frame.view.right));
    mSizeReference = frame.sizeReference;
    mLevelLimit = frame.levelLimit;
    mFadeIndex = frame.fadeIndex;
    // Only a positive offset counts, and an eighth of it is added: 16 raises the reference by 2.
    // This has to precede SetStarPlotLevel, which gets the raised value.
    if (mStarOptions->magnitudeOffset > 0) mSizeReference = int16_t(mSizeReference + mStarOptions->magnitudeOffset / 8);
    SetStarPlotLevel(mSizeReference);
    mFarFromSun = frame.observerParsecs > kFlatSkyReachParsecs;
    // Far from the Sun the motion is put to zero, and SeenDirection then leaves directions where
    // they are.
    mAberration = TAberration(mFarFromSun ? TCartesian() : frame.aberration);
    const double years = std::fabs(frame.centuriesTT * 100.0);
    mProperMotionThreshold = 0;
    mFastStarMode = false;
    // At J2000 itself years is zero, and the test keeps it out of the division below.
    if (years != 0 && mStarOptions->applyProperMotion && !mFarFromSun && frame.projection != nullptr) {
        // The proper motion (mas a year) that moves a star by 5 pixels since J2000.
        const double q = frame.projection->GetPixelAngle() * 1031324031.2354819 / years;
        // The constant is five times the milliarcseconds in a radian. With 0.0001 radian a pixel
        // and 100 years, q is about 1031 and the threshold 2578. The factor 2.5 is the inverse of
        // the 0.4 in DrawProperMotionVector, which brings q to the units of the catalogue's
        // motions. From 10000 up the mode stays off.
        if (q < 10000.0) {
            mProperMotionThreshold = int32_t(q * 2.5);
            mFastStarMode = true;
        }
    }
    // Stars up to 100 levels fainter than the sky limit are still let through: a sky limit of 500
    // cuts a level limit of 650 to 600. The cast back to 16 bits cannot overflow, as the new limit
    // is below the old one.
    if (mLevelLimit > int32_t(frame.skyLimit) + 100) mLevelLimit = int16_t(frame.skyLimit + 100);
}

// The passes need the prepared state, the host marks go over the stars, and the canvas is flushed
// once both have been given to it.
void TStarLayer::DrawFrame(const TStarFrame& frame, bool flag) {
    mStarsDrawn = mStarsOutside = 0;
    if (!mStarOptions->IsEnabled() || frame.observerParsecs >= 100000.0) return;
    PrepareFrame(frame);
    DrawPasses(frame.projection, frame.view, flag);
    if (mStarOptions->markExtrasolar) DrawPlanetHostMarks();
    if (frame.canvas != nullptr) frame.canvas->Flush();
    mStarsLoaded = mStarsDrawn + mStarsOutside;
}

// An OpenGL frame drawn at screen scale marks a host with the mark picture; every other frame,
// or one without the picture, draws a ring outline.
void TStarLayer::DrawPlanetHostMarks() {
    auto* handler = static_cast<TStarLH*>(GetHandler());
    TStarCanvas* canvas = mFrame.canvas;
    if (handler == nullptr || canvas == nullptr || mFrame.projection == nullptr) return;
    TExtraSolarPlanetsData& hosts = handler->GetPlanetHosts();
    // Four screen pixels: at a drawing scale of 6 this is 24 printer pixels.
    const float half = float(4.0 * mFrame.drawingScale);
    const TFloatColour colour = MarkColour(&mStarOptions->planetHostMarkColour, false);
    constexpr int kSegments = 24;
    const bool withPicture = canvas->UsesOpenGL() && mFrame.drawingScale == 1.0;
    for (size_t i = 0; i < hosts.Count(); ++i) {
        TCartesian direction;
        hosts.At(i).GetDirection(GetSituation(), direction, 0.0);
        FPoint centre;
        if (!mFrame.projection->ProjectFromFrame(kStarFrame, direction, centre)) continue;
        // Written as a negated test so that a coordinate that is not a number is skipped too. The
        // right and bottom edges count as outside, as in ProjectStar.
        if (!(mView.left <= centre.h && centre.h < mView.right && mView.top <= centre.v && centre.v < mView.bottom))
            continue;
        // The picture is tried only where it may be used, and a refusal from the canvas falls
        // through to the ring.
        if (!(withPicture && canvas->DrawMarkPicture(centre, half, colour))) {
            // The ring starts at its rightmost point and goes round in steps of 15 degrees. At k =
            // 6 the sine is 1 and the point lies straight above the centre, since v grows
            // downwards.
            FPoint from{centre.v, centre.h + half};
            for (int k = 1; k <= kSegments; ++k) {
                const double a = 2.0 * 3.141592653589793 * k / kSegments;
                const FPoint to{float(centre.v - half * std::sin(a)), float(centre.h + half * std::cos(a))};
                canvas->DrawMarkLine(from, to, colour);
                from = to;
            }
        }
        canvas->DrawStarDisc(centre, 1.0f, 0, mFrame.busy);
    }
}

TChunkAction* TStarLayer::ActionFor(TChunkedDI* di) const {
    return mFrame.whiteSky ? di->DrawActionWhiteSky() : di->DrawAction();
}

// A catalogue of the meta kind draws only its ready chunks here and reports the bytes still to
// come; SecondPass deals with its pending ones. Other catalogues are finished in this call.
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
    // Only the pending chunks depend on the flat sky being shown. The second-pass action below
    // runs in either case.
    if (!(mFarFromSun && !mStarOptions->showFlatStarsAway)) meta->RunActionOnPendingChunks(this, chunker, action);
    if (auto* stellar = dynamic_cast<TStellarDIMixIn*>(di)) stellar->SecondPassAction(this, chunker, action);
}

// Works on a copy, so the caller keeps the catalogue direction, which the proper-motion vector
// starts from.
TCartesian TStarLayer::SeenDirection(const TCartesian& direction) const {
    TCartesian seen = direction;
    mAberration.ApplyToUnit(seen);
    return seen;
}

// Each miss adds to the count of stars outside, so a star should come through here once a frame.
// AddStarLabel projects for itself and leaves the count alone.
bool TStarLayer::ProjectStar(const TCartesian& direction, FPoint& point) {
    const bool inFront = mFrame.projection->ProjectFromFrame(kStarFrame, SeenDirection(direction), point);
    if (inFront && mView.left <= point.h && point.h < mView.right && mView.top <= point.v && point.v < mView.bottom)
        return true;
    ++mStarsOutside;
    return false;
}

// Expects a point already projected; the direction serves only the proper-motion vector. The star
// counts as drawn and atMinimum is set even without a canvas, but then no label is wanted.
bool TStarLayer::DrawStarGDI(float x, float y, int32_t level, uint32_t colour, bool& atMinimum, int32_t pmA,
                             int32_t pmB, int32_t variableClass, bool binary, const TCartesian& direction) {
    // With a sky limit of 400, a star of level 600 is drawn as 700. The dimmed level also decides
    // about the label below.
    if (mFrame.skyLimit < 500) level += 500 - mFrame.skyLimit;   // a bright sky dims the stars
    int32_t size = 0;
    atMinimum = StarSizeFromMagnitude(level, mSizeReference, colour, true, mFadeIndex, size);
    // The size comes in 256ths: 640 gives a disc of 2.5.
    const float disc = float(size) / 256.0f;
    const FPoint point{y, x};
    ++mStarsDrawn;
    TStarCanvas* canvas = mFrame.canvas;
    if (canvas == nullptr) return false;
    const TStarOptions& options = *mStarOptions;
    // Vector and marks go first so that the disc is drawn over them. Stars with a disc of 1 or
    // less get no variable or binary mark.
    if (options.properMotionVectorsOn)
        DrawProperMotionVector(x, y, direction, pmA, pmB, disc, &options.vectorColour, mFrame.busy);
    if (options.markVariables && variableClass != 1 && disc > 1.0f)
        DrawVariableMark(*canvas, point, disc, colour, variableClass, mFrame.busy, false);
    if (options.markBinaries && binary && disc > 1.0f)
        DrawBinaryMark(*canvas, point, 4.0f, disc, &options.binaryMarkColour, mFrame.busy);
    canvas->DrawStarDisc(point, disc, colour, mFrame.busy);
    return WantsLabel(level);
}

// Unlike DrawStarGDI it projects the star itself and does not dim it for the sky. False can also
// mean that there is no canvas or no label is wanted, so callers must look at inView to learn
// whether the star was in view.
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
    // The bound is one screen pixel in printer pixels: at a scale of 6 only discs larger than 6
    // are marked.
    if (options.markVariables && variableClass != 1 && size > scale)
        DrawVariableMark(*canvas, point, size, 0, variableClass, true, !canvas->UsesOpenGL());
    if (options.markBinaries && binary && size > scale)
        DrawBinaryMark(*canvas, point, 4.0f * scale, size, &options.binaryMarkColour, true);
    canvas->FillBlackDisc(point, size);
    return WantsLabel(level);
}

// Falls back to the program's colours, so a size can be had before a frame has supplied any.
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
    // A cheap upper estimate in pixels, made before any projection: motions of 30 and -20 at a
    // vector scale of 0.5 give 10, which is dropped if the shortest vector allowed is 12.
    const double length = (std::abs(pmA) + std::abs(pmB)) * options.vectorScale * 0.4;
    if (length < 2.0) return;
    if (options.hideShortVectors && options.shortestVector > length) return;
    TCartesian offset;
    HTStarProperMotionOffset(direction, pmA, pmB, offset);
    // Scaling by the pixel angle keeps the vector about as long on the screen at every zoom.
    offset.Scale(mFrame.projection->GetPixelAngle() * options.vectorScale);
    TCartesian end;
    TCartesian::Add(end, direction, offset);
    end.Normalize();
    FPoint e;
    mFrame.projection->ProjectFromFrame(4, end, e);
    const double dx = std::fabs(double(e.h) - x), dy = std::fabs(double(e.v) - y);
    // Approximates the distance without a square root: 4 across and 3 down give 5.5 where the
    // exact value is 5. The test below also keeps the division by it from meeting zero.
    const double distance = dx + dy - std::min(dx, dy) / 2.0;
    if (distance <= 1.0) return;
    if (size > 1.0f) {
        // Lengthens the line by about the disc's size so that the disc does not hide it: with a
        // distance of 10 and a size of 5, k is 0.5 and an end 10 pixels away moves to 15.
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
        // Sixteen characters hold any 32-bit count, whose longest form takes 11 and the closing
        // null.
        char text[16];
        std::snprintf(text, sizeof text, "%d", int(value));
        statistics->AddValueText(title, text, false, black);
    }
    ReportPassStatistics(*statistics);
}
