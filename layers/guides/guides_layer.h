#pragma once
// The coordinate-guide layers of one frame each: the grid of the frame with a spacing that
// follows the zoom and labels where its lines leave the view, the equator and the meridian
// in their own colour, and cross markers at the frame's poles. The grid lines are the cell
// edges of a sparse chunk grid whose cells are one spacing wide and high.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "layers/guides/guide_options.h"
#include "scene/layers/layer.h"
#include "stars/chunks/grid_canvas.h"

class TGridProjection;
class TSparseChunker;
class TChunkerBase;
class T3dLineCanvas;
struct TLabelFont;
class T3dLineDrawer;
class TSelection;

// One entry of a spacing table: above the threshold (radians of field) the sky is cut into
// this many divisions of a full circle.
struct TGridSpaceInfo {
    double threshold = 0.0;
    int32_t divisions = 18;
};
using TGridSpaceTable = std::vector<TGridSpaceInfo>;

// The observer's distance beyond which the sky guides are not drawn: 900 million light-years.
constexpr double kFarthestGuidesDistance = 56915761407257.695;

// What one frame of a guide layer draws with.
class TGuideCanvas : public TGridCanvas {
public:
    // A cross of two 8-pixel strokes at the point with the label 4 pixels right and below.
    virtual void DrawCrossMarker(FPoint point, const LString& label, const TRGBColor& colour) = 0;
};

struct TGuideView {
    TGridProjection* projection = nullptr;   // the scene's projector
    TGuideCanvas* canvas = nullptr;
    FRect viewRect;                  // the scene's view (also the labels' frame)
    VRect updateRect;                // where the chunk grid looks for cells
    double outputScale = 1.0;        // output pixels per screen pixel (printing)
    double lineWidthScale = 1.0;
    bool busy = false;               // printing or inverted: colours inverted
    // Labels: the registry while the scene collects label sources, the measuring port with
    // the label font applied, the drawer of claimed labels; none: no labels.
    TRealEstateRegistry* registry = nullptr;
    TLabelPort* port = nullptr;
    TRotatedTextDrawer* textDrawer = nullptr;
    bool angledLabels = false;
};

// The three-dimensional guides' distance scale around a centre seen from a distance: the
// half-length R of the axes and grid (0.55 of the distance) and three tick distances (AU),
// nice numbers of astronomical units, or of light-years from R = 10000 AU on.
struct T3dAxisScale {
    double radius = 0.0;
    double ticks[3] = {0, 0, 0};
    int32_t decimals[3] = {0, 0, 0};
    bool lightYears = false;
    // The innermost tick carries its distance only while five of it exceed R.
    bool innerLabelled = false;
};
T3dAxisScale Make3dAxisScale(double centreDistance);

// What the three-dimensional guides draw with.
struct TGuide3dView {
    TGridProjection* projection = nullptr;
    T3dLineCanvas* canvas = nullptr;
    FRect viewRect;
    TCartesian eye;             // the observer, in the layer's frame (AU)
    TCartesian viewDirection;   // the middle of the view, a unit vector in the layer's frame
    bool busy = false;
    bool openGL = false;
    bool collectingLabels = false;
    int32_t labelAscent = 0;
};

constexpr double kGalacticCentreDistance = 1770712577.1146839;   // 28000 light-years, AU

class TGuidesLayerBase : public TLayer {
public:
    enum TableSlot { kLongitudeHours = 0, kLatitudeSigned = 1, kLongitudeOther = 2, kLatitudeOther = 3 };

    TGuidesLayerBase(int32_t frame, TSituation* situation, TLayerHandler* handler,
                     std::unique_ptr<TGuideOptionsBase> options);
    ~TGuidesLayerBase() override;

    void Draw(TScene* scene, intptr_t argument, bool interactive) override;
    bool IsShown() const override;
    void DebugReportTitle() override;

    // The frame's drawing, on either drawing path or into a test canvas.
    void DrawGuides(const TGuideView& view);
    virtual void DrawPoles(const TGuideView& view);
    virtual void DrawSkyGrid(const TGuideView& view);
    // Longitude lines, latitude lines, meridian, equator; all 0 while labels are hidden.
    virtual std::array<int32_t, 4> GetLabelStyles() const;
    virtual void SetDefaultCentre() { SetCentreToOrigin(); }

    // ---- the three-dimensional guides ----
    void PrepareForDraw(TScene* scene, intptr_t argument, bool interactive) override;
    // The prepare pass: the centre, and the objects near it collected while axes are drawn.
    void Prepare3dGuides();
    bool WantsNearObjectsNow() const;
    // The centre chosen by the options' centre mode.
    void UpdateCentre();
    void SetCentreToOrigin() { mCentre = TCartesian(); }
    void SetCentreToFamilyBody();
    void SetCentreToGalacticCentre();
    void SetCentreToSelection();
    void SetCentreToObserver();
    void Draw3dGuides(const TGuide3dView& view);
    virtual void DrawPlaneGrid(const TGuide3dView& view);
    void Draw3dAxes(const TGuide3dView& view);
    void Draw3dObjectMarker(const TSelection& object, const TGuide3dView& view, T3dLineDrawer& drawer, double limit);
    void DrawOrientationIndicator(const TGuide3dView& view, double size);
    // The scene's side of the three-dimensional guides (the drawing path's canvas).
    void Draw3dFrame(TScene* scene, const TLabelFont& font, bool busy);

    // The angle 1000 output pixels cover, and the longitude extent that it spans at the
    // view's latitude in the layer's frame (the whole circle near a pole or in wide views).
    void GetGridExtents(const TGuideView& view, double& latitudeExtent, double& longitudeExtent) const;
    std::unique_ptr<TSparseChunker> MakeGridChunker(const TGuideView& view) const;
    // The columns and rows of the grid for the extents, the label styles and the density.
    static void ChooseGridSize(double latitudeExtent, double longitudeExtent, int32_t longitudeStyle,
                               int32_t latitudeStyle, uint8_t density, int32_t& columns, int32_t& rows);

    // Density 2, 3 and 6 double both counts, 5 and 7 halve them; never below 1.
    static void ApplyDensity(uint8_t density, int32_t& columns, int32_t& rows);
    static bool IsWithinGuidesDistance(double distanceAU);
    static const TGridSpaceTable& GetSpacingTable(TableSlot slot);
    // The entries of string list items "threshold, spacing"; entries whose spacing is not a
    // positive angle are skipped; none at all gives the built-in 20-degree entry.
    static TGridSpaceTable ParseSpacingTable(const std::vector<LStr255>& items);
    static int32_t ChooseDivisions(const TGridSpaceTable& table, double extent);

    TGuideOptionsBase& GuideOptions() const { return *mGuideOptions; }
    int32_t GetFrame() const { return mFrame; }
    const LString& GetPoleLabel(bool north) const { return north ? mNorthPoleLabel : mSouthPoleLabel; }
    const TCartesian& GetCentre() const { return mCentre; }

protected:
    void SetLongitudeLabelsDirect(bool direct) { mLongitudeLabelsDirect = direct; }
    // The centre's distance from the eye and the drawer every 3-D part starts from.
    T3dLineDrawer MakeDrawer(const TGuide3dView& view, const TRGBColor& colour, double nearDistance,
                             double farDistance) const;
    // A red cross with its label where the direction of the layer's frame projects into the view.
    void MarkDirection(const TGuideView& view, const TCartesian& direction, const LString& label) const;
    bool BaseIsShown() const;

private:
    TGuideOptionsBase* mGuideOptions;   // owned by the TLayer part
    bool mLongitudeLabelsDirect = true;
    LStr255 mSouthPoleLabel;
    LStr255 mNorthPoleLabel;
    int32_t mFrame;
    TCartesian mCentre;
    // Draws the layer's claimed labels; made by the frame's first drawing with labels.
    std::unique_ptr<TRotatedTextDrawer> mLabelDrawer;
};

// The five families' layers and handlers.
class TLocalLayer : public TGuidesLayerBase {
public:
    TLocalLayer(TSituation* situation, TLayerHandler* handler);
    // Only while the observer stands on a planet.
    bool IsShown() const override;
};

class TSkyGuidesLayer : public TGuidesLayerBase {
public:
    TSkyGuidesLayer(const TGuideFamily& family, TSituation* situation, TLayerHandler* handler);
    // The galactic guides default to the galactic centre, the supergalactic to the observer.
    void SetDefaultCentre() override;
};

// The ecliptic guides also mark the equinoxes and solstices.
class TEclipticLayer : public TSkyGuidesLayer {
public:
    TEclipticLayer(TSituation* situation, TLayerHandler* handler);
    void DrawPoles(const TGuideView& view) override;
};

class TGuidesLH : public TLayerHandler {
public:
    explicit TGuidesLH(const TGuideFamily& family);
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override;

private:
    const TGuideFamily& mFamily;
};

// New options of the family's class.
std::unique_ptr<TGuideOptionsBase> MakeGuideOptions(const TGuideFamily& family);
