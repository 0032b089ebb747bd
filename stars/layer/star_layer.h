#pragma once
// The star layer: draws the stars of every catalogue the star handler holds, for one
// situation. Each frame it sets the level limit, the disc-size reference and the proper-motion
// state and drives the chunked passes with the catalogues' actions; the catalogues yield their
// shown stars to it, and it alone projects, draws, marks and labels them and offers them to
// the plug-ins.
#include <cstdint>
#include <memory>

#include "foundation/core/lstring.h"
#include "foundation/geometry/aberration.h"
#include "render/pixels/star_colors.h"
#include "stars/catalogues/shown_star.h"
#include "stars/chunks/chunked_layer.h"
#include "stars/layer/star_disc.h"
#include "stars/options/star_options.h"

class TGridProjection;
class TNameList;
class TSituation;
class TStarLH;
class TChunkAction;
class TChunkedDI;

// The scene's two nearest-object probes as the star actions see them: a pre-test, so that a
// selection is made only for a star a probe keeps, and the offer.
class TStarProbes {
public:
    virtual ~TStarProbes() = default;
    virtual bool WouldAccept(FPoint point, double lightYears) const = 0;
    // The probe that accepts keeps the star; otherwise it is dropped.
    virtual void Offer(FPoint point, double lightYears, std::unique_ptr<TSelection> star) = 0;
};

// Farther than this from the Sun (parsecs) the sky is the three-dimensional one: the flat sky
// of the catalogues, directions seen from the Sun, is not the observer's.
inline constexpr double kFlatSkyReachParsecs = 0.01;

// The situation's observer from the Sun in parsecs, in the catalogues' frame (4); the Sun's
// place without a location.
TCartesian ObserverFromSunInParsecs(TSituation* situation);

// What one frame of the star layer is drawn with.
struct TStarFrame {
    TGridProjection* projection = nullptr;
    TStarCanvas* canvas = nullptr;
    const TStarColors* colours = nullptr;
    uint32_t pixelFormat = 0;
    VRect view;
    int16_t levelLimit = 650;      // the faintest level drawn
    int16_t sizeReference = 650;   // the level of the smallest disc
    int32_t fadeIndex = 460;       // the knee of the size rule
    int16_t skyLimit = 32767;      // the faintest level visible against the sky
    double centuriesTT = 0.0;      // Julian centuries of dynamical time since J2000
    TCartesian observerPosition;   // the observer's place from the Sun, parsecs, equatorial
    double observerParsecs = 0.0;  // distance of the observer from the Sun
    TCartesian aberration;         // the observer's motion over c, J2000; zero draws catalogue places
    bool busy = false;
    bool whiteSky = false;         // black stars on a white sky (printing)
    double drawingScale = 1.0;     // printer pixels per screen pixel; 1 on the screen
    bool collectLabels = false;    // the scene places labels in this frame
    TStarProbes* probes = nullptr;  // while the scene's nearest-object probes are on
};

class TStarLayer : public TChunkedLayer, public TStarVisitor {
public:
    TStarLayer(TSituation* situation, TStarLH* handler);
    ~TStarLayer() override;

    // The scene's frame: its projection and canvas come through the program's scene seams.
    void Draw(TScene* scene, intptr_t argument, bool secondPass) override;
    // A frame drawn with everything given.
    void DrawFrame(const TStarFrame& frame, bool flag);
    void PrepareFrame(const TStarFrame& frame);

    // Picks and searches. A pick considers the chunks in memory only.
    TSelection* FindObjectAt(TScene* scene, int32_t v, int32_t h, bool tolerant, double limit) override;
    void ForEachObjectInView(TSelectionList& list, TScene* scene, float x, float y, double radius) override;
    void SearchByName(const TSearchQuery& query, TSelectionList& results) override;
    void SearchByIdentifier(const TSearchQuery& query, TSelectionList& results) override;
    bool IsSearchable() const override { return true; }
    // The pick at (x, y) with everything given: the best star (results null), or every star
    // within the radius (radians) into the results.
    std::unique_ptr<TSelection> PickFrame(const TStarFrame& frame, float x, float y, TSelectionList* results,
                                          double radius);

    int16_t LevelLimit() const override { return mLevelLimit; }
    int16_t GetMagnitudeLimit() const override { return mLevelLimit; }
    void DrawChunker(TChunker* chunker, TGridProjection* projection) override;
    void SecondPass(TChunker* chunker, TGridProjection* projection) override;

    // ---- the stars the catalogues yield ----
    TStarPass Pass() const override;
    void DrawShownStar(TStarSource& source, const TShownStar& star) override;
    void DrawShownStarWhiteSky(TStarSource& source, const TShownStar& star) override;

    // ---- how a star is drawn ----
    bool ProjectStar(const TCartesian& direction, FPoint& point);
    // A catalogue direction where the frame shows it: tilted by the observer's motion.
    TCartesian SeenDirection(const TCartesian& direction) const;
    // Draws one star; true when it wants a label.
    bool DrawStarGDI(float x, float y, int32_t level, uint32_t colour, bool& atMinimum, int32_t pmA, int32_t pmB,
                     int32_t variableClass, bool binary, const TCartesian& direction);
    // Draws one star black on a white sky, its disc sized by its brightness; false (and
    // inView false) when it falls outside the view.
    bool DrawStarWhiteSky(const TCartesian& direction, int32_t level, FPoint& point, bool& inView, int32_t pmA,
                          int32_t pmB, int32_t variableClass, bool binary);
    // The line from the star to where its proper motion takes it, scaled by the options;
    // colour null for white.
    void DrawProperMotionVector(float x, float y, const TCartesian& direction, int32_t pmA, int32_t pmB, float size,
                                const TRGBColor* colour, bool invert);
    // Queues the star's label at its projected point, ranked by its level; the list's answer
    // is the level a star must be brighter than to ask for a label from now on.
    void AddStarLabel(const TCartesian& direction, const LString& name, int32_t level, uint32_t key, bool symbolFirst);
    // This frame's star labels (null when the frame collected none); the caller takes them.
    std::unique_ptr<TNameList> TakeLabels();
    // How much larger than the faintest a star of the level is drawn (at least 1).
    float GetStarSize(int32_t level) const;
    void DebugReportStatistics() override;
    int32_t GetStarsLoaded() const { return mStarsLoaded; }
    TStarOptions& Options() const { return *mStarOptions; }
    const TStarFrame& Frame() const { return mFrame; }
    int16_t GetSizeReference() const { return mSizeReference; }
    bool IsFarFromSun() const { return mFarFromSun; }
    bool IsFastStarMode() const { return mFastStarMode; }
    int32_t GetProperMotionThreshold() const { return mProperMotionThreshold; }
    int32_t GetStarsDrawn() const { return mStarsDrawn; }
    int32_t GetStarsOutside() const { return mStarsOutside; }

private:
    TChunkAction* ActionFor(TChunkedDI* di) const;
    uint32_t PixelOf(const TShownStar& star) const;
    void QueueStarLabel(TStarSource& source, const TShownStar& star);
    void OfferStarInSpace(TStarSource& source, const TShownStar& star, FPoint point);
    void OfferStarToHooks(TStarSource& source, const TShownStar& star, FPoint point, bool flaggedOnly);
    // While the options ask: a ring in the mark colour round every planet host in view, with
    // a small disc at its centre.
    void DrawPlanetHostMarks();
    std::unique_ptr<TSelection> PickPlanetHost(std::unique_ptr<TSelection> star, float x, float y,
                                               TSelectionList* results, double radius);
    // The frame of the scene as its draw (or, between frames, a pick) sees it; false when the
    // scene gives none.
    bool FrameOfScene(TScene* scene, bool flag, bool picking, TStarFrame& frame) const;
    void StartLabels(const TStarFrame& frame);
    bool WantsLabel(int32_t level) const { return mLabels != nullptr && level + 100 < mLabelAcceptance; }

    TStarOptions* mStarOptions;   // owned by the TLayer part
    TStarFrame mFrame;
    FRect mView;
    int16_t mSizeReference = 650;
    int16_t mLevelLimit = 650;
    int32_t mFadeIndex = 460;
    bool mFarFromSun = false;
    TAberration mAberration;   // the frame's, none far from the Sun
    bool mFastStarMode = false;
    int32_t mProperMotionThreshold = 0;
    int32_t mStarsDrawn = 0;
    int32_t mStarsOutside = 0;
    int32_t mStarsLoaded = 0;
    std::unique_ptr<TNameList> mLabels;
    int32_t mLabelAcceptance = 2147483647;
};

// The scene's projection and software frame for the star layer; the program's scene supplies
// them (null when it cannot: nothing is drawn).
struct TSceneStarTarget {
    TGridProjection* projection = nullptr;
    TStarCanvas* canvas = nullptr;
    uint32_t pixelFormat = 0;
    VRect view;
    double centuriesTT = 0.0;
    bool busy = false;
    bool whiteSky = false;
    double drawingScale = 1.0;
    bool collectLabels = false;
    const TMagnitudeFrame* magnitudes = nullptr;   // the scene's limiting magnitude
    TStarProbes* probes = nullptr;
};
using TSceneStarTargetSource = bool (*)(TScene* scene, TSceneStarTarget& target);
// The program's source (the scene's software frame); false where there is none.
bool SceneStarTarget(TScene* scene, TSceneStarTarget& target);
// The same without a canvas, at any time (a pick between frames); false where there is none.
bool SceneStarView(TScene* scene, TSceneStarTarget& target);
// Null puts back the program's source.
void SetSceneStarTargetSource(TSceneStarTargetSource source);
// The frame's star labels go to the scene's label placement (the scene keeps them).
void HandStarLabelsToScene(TScene* scene, std::unique_ptr<TNameList>& labels);
// Lets the next OpenGL frame look for the planet-host mark picture again (tests).
void ForgetPlanetHostMarkPicture();

// The program's star colours.
TStarColors& GetProgramStarColors();
