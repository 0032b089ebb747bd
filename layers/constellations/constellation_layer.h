#pragma once
// The constellation layer (kind 6000): for the current view the boundaries of the
// constellations whose lookup cells the view covers, the stick figures of the current figure
// set and their names, and the name of the constellation at the centre fading in as the view
// settles there. Its handler owns the kind's option sets. The drawing decisions are made
// here against a canvas; the scene's frame gives the canvas that draws through the port.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "foundation/values/rgb_color.h"
#include "layers/constellations/constellation_options.h"
#include "stars/chunks/chunked_layer.h"

class TAsterism;
class TAsterismGroup;
class TConstellationDI;
class TConstellationSelection;
class TGridProjection;
class TLHList;
class LStream;
class TSkyIllustration;

// What one frame draws with.
class TConstellationCanvas {
public:
    virtual ~TConstellationCanvas() = default;
    virtual void DrawSegment(FPoint from, FPoint to, const TRGBColor& colour, float width) = 0;
    // The text centred horizontally on the point, its baseline through it.
    virtual void DrawLabel(FPoint point, const LString& text, const TRGBColor& colour) = 0;
    // Loads the picture asked at level (0 quarter, 1 half, 2 full size); gives its loaded
    // size and the level it was loaded at. False when it cannot be loaded now.
    virtual bool LoadPicture(TSkyIllustration&, uint8_t& level, int32_t& width, int32_t& height) {
        (void)level, (void)width, (void)height;
        return false;
    }
    // Top-left, bottom-left, bottom-right, top-right; alpha 0..1.
    virtual void DrawPicture(TSkyIllustration&, const std::array<FPoint, 4>& quad, double alpha) {
        (void)quad, (void)alpha;
    }
};

struct TConstellationView {
    TGridProjection* projection = nullptr;
    TConstellationCanvas* canvas = nullptr;
    FRect viewRect;
    bool busy = false;          // printing or inverted: colours inverted
    bool printing = false;
    bool colourPort = true;     // false: a monochrome printer, everything black
    double printScale = 1.0;
    bool openGL = false;        // boundary lines are 1.3 wide there
    int32_t labelSize = 24;     // the label font's size times the scene's label scale
    bool stillImage = false;    // a still image: the centre's name at full strength at once
    bool unnamedHighlight = false;   // a scene that never becomes current: highlights unnamed
    TRGBColor background{0, 0, 0};   // the sky's colour at the centre: fading names blend into it
};

class TConstellationLayer : public TChunkedLayer {
public:
    enum ColourMode : uint8_t { kLeaveColours = 0, kHighlightColours = 1, kOptionColours = 2 };

    TConstellationLayer(TSituation* situation, TLayerHandler* handler, TConstellationDI* di);
    ~TConstellationLayer() override;

    void Draw(TScene* scene, intptr_t argument, bool interactive) override;
    bool IsShown() const override;
    bool IsSearchable() const override { return true; }
    // One entry highlighted in the scene's frame, as a selection shows it.
    void DrawHighlightedIn(TScene* scene, const TAsterism* figure, uint32_t index, uint8_t colourMode,
                           const LString& name);
    // The constellation under the point, its hit distance 0; none off the sky.
    TSelection* FindObjectAt(TScene* scene, int32_t v, int32_t h, bool tolerant, double limit) override;
    // Categories 1000 (all, ending at the hit limit), 1001 (constellations), 1002 (free
    // asterisms) and 1003 (both), over the searchable sets but the zodiac and the one of the
    // default and alternate sets not in use.
    void SearchByName(const TSearchQuery& query, TSelectionList& results) override;
    void DebugReportTitle() override;
    void DrawChunker(TChunker* chunker, TGridProjection* projection) override;

    // The frame on any canvas; false when nothing was drawn because the layer is off.
    // True in redraw when the centre's name is still fading in.
    bool DrawFrame(const TConstellationView& view, bool& redraw);

    // The parts of one entry: its boundary, then its figure when given (or when asked to draw
    // it anyway), unless the zodiac set is current and the entry lies off the zodiac.
    void DrawConstellationParts(const TConstellationView& view, const TAsterism* figure, uint32_t index,
                                bool drawFigureAnyway);
    void DrawBoundaryPolygon(const TConstellationView& view, const std::vector<TCartesian>& outline);
    // The entry's picture, when it has one that suits the view; true when drawn.
    bool DrawIllustration(const TConstellationView& view, uint32_t index, bool crowded);
    void DrawFigure(const TConstellationView& view, const TAsterism& figure);
    void DrawLabel(const TConstellationView& view, const TCartesian& direction, const LString& text,
                   bool passesZodiacFilter);
    // The entry drawn for a selection: boundary, figure and label from the highlight
    // preferences, in the highlight colour; the options come back as they were.
    void DrawHighlighted(const TConstellationView& view, const TAsterism* figure, uint32_t index, uint8_t colourMode,
                         const LString& name);

    std::unique_ptr<TConstellationSelection> SelectionAt(TGridProjection& projection, float x, float y);
    // The entry with the figure of the default set (the alternate set when that is in use).
    std::unique_ptr<TConstellationSelection> MakeConstellationSelection(uint8_t index) const;
    std::unique_ptr<TConstellationSelection> IdentifyConstellationAt(const TCartesian& direction) const;

    // The marks of the entries whose lookup cells the chunker wants; crowded when the view
    // covers more than 180 cells on a machine with less than 24,000,000 bytes.
    void MarkVisibleConstellations(TChunker& chunker, bool& crowded);

    TConstellationOptions& Options() const { return *mOptions; }
    TConstellationDI* GetDataInterface() const { return mDI; }
    bool UsesDefaultFigureSet() const { return !mOptions->IsAlternateFigureSetCurrent(); }
    // The set drawn now, null when none.
    TAsterismGroup* CurrentFigureSet() const;
    // The default set's figure of the entry unless the alternate set is current.
    const TAsterism* FigureOfConstellation(uint32_t index) const;

    // Share of history entry k: 0 when a newer entry holds the same index, else the number
    // of entries equal to it over 5.
    static double HistoryShare(const std::array<uint8_t, 5>& history, int k);
    const std::array<uint8_t, 5>& GetHistory() const { return mHistory; }
    uint8_t GetColourMode() const { return mColourMode; }

private:
    void DrawMarkedBoundaries(const TConstellationView& view);
    bool IsObserverNearTheSun() const;
    void DrawParallelEdge(const TConstellationView& view, const TCartesian& a, const TCartesian& b, const TRGBColor& c,
                          float width);
    void DrawArc(const TConstellationView& view, const std::vector<TCartesian>& points, const TRGBColor& colour,
                 float width);
    // Fades the names of the last five centres; true while the newest is below 0.9.
    bool AutoIdentify(const TConstellationView& view);
    TRGBColor BoundaryColour(const TConstellationView& view) const;
    TRGBColor FigureColour(const TConstellationView& view) const;
    TRGBColor LabelColour(const TConstellationView& view) const;

    TConstellationOptions* mOptions;   // owned by the TLayer part
    TConstellationDI* mDI;
    uint8_t mColourMode = kOptionColours;
    std::array<uint8_t, 5> mHistory{100, 100, 100, 100, 100};
    const TConstellationView* mView = nullptr;   // the frame's view while the grid walk runs
    bool mCrowded = false;                        // this walk's pictures load a level lower
    std::vector<TCartesian> mOutline;
};

class TConstellationLH : public TLayerHandler {
public:
    TConstellationLH();
    ~TConstellationLH() override;
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override;
    void AddMenuEntries(std::vector<TFindMenuEntry>& entries) override;
    TConstellationDI* GetDataInterface() const;
};

// The figure sets of the program's data folder, read once the handlers exist; the artwork
// entries are made then too when no artwork file made them.
void LoadConstellationFigureSets();
// The data-folder scan's reader of the artwork file (kind 9): the data interface keeps it.
void LoadConstellationArtworkFile(TLHList& list, std::unique_ptr<LStream>& stream);
