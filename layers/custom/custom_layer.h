#pragma once
// The sky layer of one custom catalogue: the objects of the wanted cells, brightest first down
// to the frame's faint limit, drawn by type as symbols, outlines or images of extended objects,
// and star discs; their names queued as labels; picks, searches and plug-in hooks. The frame
// code gives it a projection and a canvas; everything it decides is made here.
#include <array>
#include <cstdint>
#include <memory>

#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include "layers/custom/custom_record.h"
#include "stars/chunks/chunked_di.h"
#include "stars/chunks/chunked_layer.h"

class TCustomDI;
class TCustomLH;
class TCustomOptions;
class TNameList;
class TStarCanvas;
class TMagnitudeFrame;

// What the layer draws with; screen points are (v, h).
class TCustomCanvas {
public:
    virtual ~TCustomCanvas() = default;
    // A dot of the size: a circle outline when asked, else filled (one pixel on a software
    // frame, a sprite under OpenGL).
    virtual void DrawDot(FPoint centre, float size, const TRGBColor& colour, bool circle) = 0;
    virtual void DrawLine(FPoint from, FPoint to, const TRGBColor& colour, float width) = 0;
    // A closed outline through the points.
    virtual void DrawOutline(const FPoint* points, int32_t count, const TRGBColor& colour, float width) = 0;
    // The ellipse inscribed in the quadrilateral (corners in drawing order).
    virtual void DrawInscribedEllipse(const std::array<FPoint, 4>& quad, const TRGBColor& colour) = 0;
    // The object's image (or its type's picture when typePicture) stretched over the quad
    // (corners first, third, fourth, second of the extent); false when there is none.
    virtual bool DrawImage(const CustomObjectRecord& record, const std::array<FPoint, 4>& quad, bool typePicture,
                           double brightness) = 0;
    // The type's picture at its own size centred on the point; false without one.
    virtual bool DrawTypePicture(FPoint centre, int32_t type) { return false; }
    // The discs and marks of star-like objects.
    virtual TStarCanvas* Stars() = 0;
};

// One frame of the layer.
struct TCustomView {
    TGridProjection* projection = nullptr;
    TCustomCanvas* canvas = nullptr;
    FRect viewRect;
    int16_t faintLimit = 32767;     // hundredths, from the options and the scene
    int16_t reference = 650;        // the level of the smallest disc
    int16_t levelLimit = 32767;     // the sky's faint limit
    double drawingScale = 1.0;      // printer pixels per screen pixel
    double resolutionFactor = 1.0;  // the printer's label offset factor
    bool printing = false;
    bool whiteBackground = false;   // printing, or the scene's white overlay
    bool softwareFrame = false;     // GDI offscreen: symbol dots are single pixels
    bool collectLabels = false;
    uintptr_t sceneId = 0;          // for the plug-in hooks
};

constexpr int32_t kCustomLayerFrame = 4;

class TCustomLayer : public TChunkedLayer {
public:
    TCustomLayer(TSituation* situation, TCustomLH* handler, TCustomDI* di);
    ~TCustomLayer() override;

    void Draw(TScene* scene, intptr_t argument, bool interactive) override;
    // A frame drawn with everything given.
    void DrawFrame(const TCustomView& view);
    bool IsShown() const override;
    int16_t LevelLimit() const override { return mLevelLimit; }
    int16_t GetMagnitudeLimit() const override { return mFaintLimit; }
    void DrawChunker(TChunker* chunker, TGridProjection* projection) override;
    void SecondPass(TChunker* chunker, TGridProjection* projection) override;

    TSelection* FindObjectAt(TScene* scene, int32_t v, int32_t h, bool tolerant, double limit) override;
    void ForEachObjectInView(TSelectionList& list, TScene* scene, float x, float y, double radius) override;
    // The object nearest the screen point (the brighter of equals); null when none is shown.
    std::unique_ptr<TSelection> PickAt(TGridProjection& projection, float x, float y, TSelectionList* list,
                                       double radius);
    void SearchByName(const TSearchQuery& query, TSelectionList& results) override;
    void SearchByIdentifier(const TSearchQuery& query, TSelectionList& results) override;
    bool IsSearchable() const override { return true; }
    // Whether the layer draws the object, one of its own, in a frame of these limits: the
    // field's faint limit and the sky's level limit (hundredths of a magnitude).
    bool ShowsObject(const TSelection& object, int16_t faintLimit, int16_t levelLimit) const;
    // The same in a frame of the scene as it stands now.
    bool ShowsObject(const TSelection& object, TScene* scene) const;
    // The catalogue's name, then its "# Drawn" and "# Not Drawn" rows while it is on.
    void DebugReportTitle() override;
    void DebugReportStatistics() override;

    TCustomOptions& Options() const { return *mOptions; }
    TCustomDI& DataInterface() const { return *mDI; }
    std::unique_ptr<TSelection> MakeSelection(const unsigned char* record) const;
    // The widened view of the frame: half the largest extent (at most 3 degrees, at most
    // 3000 pixels) on every side.
    static VRect WidenView(const FRect& view, double largestSize, double pixelsPerRadian);
    // The symbol of a type (taken modulo 8) at the point, unit s.
    void DrawTypeSymbol(TCustomCanvas& canvas, FPoint point, int32_t type, double scale, const TRGBColor& colour) const;
    // The amplitude class of a variable star: 1 (no mark) to 4.
    static int32_t VariableClass(const CustomObjectRecord& record);
    std::unique_ptr<TNameList> TakeLabels();

private:
    enum class EAction { kDraw, kPick };
    class TAction : public TChunkAction {
    public:
        TAction(TCustomLayer& layer, EAction what) : mLayer(layer), mWhat(what) {}
        void RunCell(const unsigned char* first, uint32_t byteSize, TChunkedLayer* layer) override;

    private:
        TCustomLayer& mLayer;
        EAction mWhat;
    };
    void DrawChunkObjects(const unsigned char* first, uint32_t byteSize);
    void HitTestChunkObjects(const unsigned char* first, uint32_t byteSize);
    // Whether the layer shows the record: valid indexes, type on, within the magnitudes.
    bool Shows(const CustomObjectRecord& record, int16_t magnitude) const;
    bool ShowsWithin(const CustomObjectRecord& record, int16_t magnitude, int16_t faintLimit, int16_t brightCut) const;
    bool IsShownAtLevel(int16_t levelLimit) const;
    // The bright limit of the options, -32768 when their limits are off.
    int16_t BrightCut() const;
    // The scene's faint limit for the layer (with the reference magnitude) and the sky's level
    // limit.
    int16_t FaintLimit(const TMagnitudeFrame& magnitudes, int16_t& reference) const;
    int16_t SkyLevelLimit() const;
    void DrawObject(FPoint point, const CustomObjectRecord& record, int16_t magnitude);
    void DrawObjectOutline(const CustomObjectRecord& record, double major, double minor, double angle);
    bool DrawObjectImage(FPoint point, const CustomObjectRecord& record, double major, double minor, double angle);
    void DrawStarObject(FPoint point, int16_t magnitude, int32_t variableClass);
    void DrawDoubleStar(FPoint point, const CustomObjectRecord& record, int16_t magnitude);
    float DiscSize(int16_t magnitude) const;
    bool InView(FPoint point) const;
    void AddLabel(FPoint point, const CustomObjectRecord& record, int16_t magnitude);
    void CallHook(FPoint point, const CustomObjectRecord& record);
    TRGBColor TypeColour(int32_t type, double scale) const;

    TCustomDI* mDI;
    TCustomOptions* mOptions;
    TAction mDrawAction{*this, EAction::kDraw};
    TAction mPickAction{*this, EAction::kPick};
    const TCustomView* mView = nullptr;
    int16_t mReference = 650;
    int16_t mFaintLimit = 32767;
    int16_t mLevelLimit = 32767;
    int16_t mBrightCut = -32768;
    FRect mViewRect;
    double mMarkerThreshold = 0.0;
    bool mExtended = true;
    std::unique_ptr<TNameList> mLabels;
    int32_t mLabelCutOff = 2147483647;
    int32_t mDrawn = 0;
    int32_t mNotDrawn = 0;
    // The hit test in progress.
    CustomObjectRecord mBest;
    double mBestDistance = 1.0;
    TSelectionList* mPickList = nullptr;
    double mPickRadius = 0.0;
    TCartesian mTarget;
};
