#pragma once
// T3dLayer: the galaxies of the three-dimensional catalogue at their places in space, seen
// from an observer far from the Sun. Each frame it walks the cells in view nearest first
// and draws every object within the frame's magnitude limit that the filter passes, as a
// tinted dot or a galaxy picture with a label; objects nearer than the defer distance are
// drawn last, far to near. It also answers clicks, the find panel and the statistics.
// Positions are light years in the supergalactic frame.
#include <cstdint>
#include <limits>
#include <memory>

#include "foundation/geometry/matrices.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/universe3d/data_interface.h"
#include "scene/layers/layer.h"

class T3dLineCanvas;
class TNameList;
class TStateList;
class TScreenEnvironment;
class TProjector;
class TSelectionList;
class T3dLayerHandler;
class T3dOptions;
class T3dSelection;
struct T3dObject;

// What one frame of the layer is made from: the scene gives it, tests make their own.
struct T3dFrameInputs {
    TProjector* projector = nullptr;
    FRect paneRect;
    TCartesian observerAU;   // supergalactic frame
    // Metres from the observer to its location's target; NaN for a spacecraft.
    double targetDistance = std::numeric_limits<double>::quiet_NaN();
    bool collectingLabels = false;
    uint32_t highlightPixel = 0;
    // On paper dots are black discs as large as the star brightness makes them.
    bool printing = false;
    bool busy = false;
    double starBrightness = 1.0;
};

class T3dLayer : public TLayer {
public:
    static constexpr double kPickBox = 7.0;
    static constexpr double kNoLimitMagnitude = 50.0;
    static constexpr double kLightYearsPerMetre = 1.0 / 149597870660.0 * 1.581284301127236e-05;

    T3dLayer(TSituation* situation, T3dLayerHandler* handler);
    ~T3dLayer() override;

    void Draw(TScene* scene, intptr_t argument, bool interactive) override;
    bool IsShown() const override;
    TSelection* FindObjectAt(TScene* scene, int32_t v, int32_t h, bool tolerant, double limit) override;
    void ForEachObjectInView(TSelectionList& list, TScene* scene, float x, float y, double radius) override;
    void SearchByName(const TSearchQuery& query, TSelectionList& results) override;
    bool IsSearchable() const override { return true; }
    void SetScene(TScene* scene) override;
    void DebugReportTitle() override;
    void DebugReportStatistics() override;

    // ---- the frame, without a scene ----
    void SetFrame(const T3dFrameInputs& inputs);
    // The walk over the visible cells and the deferred objects into the rectangle.
    void DrawFrame(const FRect& rect);
    // The best object within the pick box of the point (null when none within 7 pixels),
    // or, with a list, every object within radius (radians) appended to it.
    std::unique_ptr<T3dSelection> PickAt(FPoint point, TSelectionList* list, double radius);
    double GetViewDepth() const;

    // ---- one object (universe_drawing.cpp) ----
    bool PrepareObject(const T3dObject& record);
    double ComputeVisualMagnitude(double absoluteMagnitude, double distance, int32_t& rank) const;
    int32_t GetSizeClass() const { return SizeClassOf(mCurrent.screenRadius); }
    static int32_t SizeClassOf(double screenRadius);
    void DrawCurrentObject();
    // The dot's size in 1/256 pixel; offers the label. Answers the magnitude in hundredths.
    int16_t ComputeDotSize(int32_t& size);
    // How much smaller than the font a label at that distance is drawn.
    static int32_t LabelReduction(double distance, bool distanceFont, int32_t fontSize);

    // ---- the line overlays (universe_overlays.cpp) ----
    // What the lines go through, and the label font's ascent and line height; none: no lines.
    void SetLineCanvas(T3dLineCanvas* canvas, int32_t labelAscent = 0, int32_t lineHeight = 0);
    // The edges and/or the three axes of the box about the centre, fading from near to far.
    void DrawBox(const TCartesian& centre, const TCartesian& size, bool edges, bool axes, double nearDistance,
                 double farDistance);
    void DrawOriginCube();
    void DrawCellAxes(const T3dObject* records, int32_t count);
    // The boxes and names of the highlighted filaments or groups.
    void DrawAttributeMarks();
    void DrawMarksOfList(const TStateList& ids, TAttributeList& attributes);

    const T3dDrawEntry& GetCurrentObject() const { return mCurrent; }
    T3dOptions& Options() const { return *mOptions; }
    const TCartesian& GetObserver() const { return mObserver; }
    double GetMagnitudeZero() const { return mMagnitudeZero; }
    double GetFrameMagnitudeLimit() const { return mMagnitudeLimit; }
    double GetLimitRadius() const { return mLimitRadius; }
    double GetDeferDistance() const { return mDeferDistance; }
    int32_t GetObjectsDrawn() const { return mObjectsDrawn; }
    double GetDrawTime() const { return mDrawTime; }
    int32_t GetLabelRankLimit() const { return mLabelRankLimit; }
    TNameList* GetNameList() const { return mNameList.get(); }
    std::unique_ptr<TNameList> TakeNameList();
    T3dDataInterface* GetDataInterface() const { return mData; }

private:
    class TDrawVisitor : public T3dCellVisitor {
    public:
        explicit TDrawVisitor(T3dLayer& layer) : mLayer(layer) {}
        void VisitCell(T3dObject* records, int32_t count, double distance) override {
            mLayer.DrawAction(records, count, distance);
        }

    private:
        T3dLayer& mLayer;
    };
    class TPickVisitor : public T3dCellVisitor {
    public:
        explicit TPickVisitor(T3dLayer& layer) : mLayer(layer) {}
        void VisitCell(T3dObject* records, int32_t count, double distance) override {
            mLayer.PickAction(records, count, distance);
        }

    private:
        T3dLayer& mLayer;
    };

    void BeginPick(FPoint point, TSelectionList* list, double radius);
    void DrawAction(T3dObject* records, int32_t count, double cellDistance);
    void PickAction(T3dObject* records, int32_t count, double cellDistance);
    void DrawDeferredObjects();
    void OfferToScene(const T3dObject& record);
    void SearchRecords(const TSearchQuery& query, TSelectionList& results, const T3dObject* records, int32_t count);
    // The dot and the picture go to the screen through the drawing port (per build).
    void DrawObjectAsDot();
    void DrawObjectAsPicture();
    // Tinted by the type's parameter set, highlighted by the filter.
    void PaintDot(FPoint point, int32_t size);
    TScreenEnvironment* FrameEnvironment() const;

    T3dLayerHandler* mHandler;
    T3dDataInterface* mData = nullptr;
    T3dOptions* mOptions;
    TDrawVisitor mDrawVisitor{*this};
    TPickVisitor mPickVisitor{*this};
    TScene* mFrameScene = nullptr;
    TProjector* mProjector = nullptr;
    FRect mPaneRect;
    T3dLineCanvas* mLineCanvas = nullptr;
    int32_t mLabelAscent = 0;
    int32_t mLineHeight = 0;

    double mDrawTime = 0.0;
    int32_t mObjectsDrawn = 0;
    // The pick in progress.
    bool mSingleBest = true;
    TSelectionList* mPickList = nullptr;
    FPoint mPickPoint;
    double mPickRadius = 0.0;
    const T3dObject* mBestObject = nullptr;
    double mBestScore = 3.141592653589793;
    double mBestMagnitude = kNoLimitMagnitude;
    // Labels of the frame.
    std::unique_ptr<TNameList> mNameList;
    bool mCollectingNames = false;
    int32_t mLabelRankLimit = 2147483647;
    // The frame.
    TCartesian mObserver;
    TMatrix3x3 mFrameMatrix;
    FRect mDrawRect;
    double mNearInverse = 0.0;
    double mFarInverse = 0.0;
    double mCatalogueNear = 0.0;
    double mMagnitudeZero = -1.5;
    double mDeferDistance = 0.0;
    double mLimitRadius = 0.0;
    double mViewDepth = 0.0;
    double mMagnitudeLimit = kNoLimitMagnitude;
    double mTargetDistance = std::numeric_limits<double>::quiet_NaN();
    uint32_t mHighlightPixel = 0;
    bool mPrinting = false;
    bool mBusy = false;
    double mStarBrightness = 1.0;
    T3dDrawEntry mCurrent;
};
