#pragma once
// The three-dimensional horizon drawer: the elements of one scenery horizon, kept far to
// near, and its far horizon. Each pass it draws the far horizon (only while no profile stands
// nearer), then the profiles nearer than it from far to near with the pictures between
// them, in the colour of day or night or in a colour forced on the pass. It also converts
// between screen points and horizon coordinates. The program keeps one drawer without a file
// (the flat ground), whose only element is its far horizon.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "foundation/values/rgb_color.h"
#include "horizon/horizon_profile.h"
#include "toolbox/file_spec.h"

class TDynamicPlanet;
class TProjector;
class TScene;
class TTextureCache;

// What one pass reads of the scene, the observer and the horizon options.
struct THorizonPass {
    TProjector* projector = nullptr;
    TScene* scene = nullptr;          // the scene drawn into (null in computations alone)
    TDynamicPlanet* body = nullptr;   // the body the observer stands on
    FRect frame;                      // the scene's frame, pixels
    double elevation = 0.0;           // the observer's elevation, metres
    bool onEarth = false;             // horizon points are lowered by the refraction term
    bool skyRefracted = false;        // the air lifts the sky, and so the points, into view
    double horizonSine = 0.0;
    double sunSine = 0.0;
    bool dark = false;
    bool printing = false;
    bool busy = false;                // rendering for output
    uint8_t groundMode = 1;
    bool showPictures = true;
    bool picturesIgnoreDaylight = false;
    bool daylightShown = true;        // the background layer shows the daylight sky
    double printScale = 1.0;
    bool groundInView = true;         // the ground can be in the view at all
    QDPoint reflectionA, reflectionB;  // the Sun's reflection strip's half-axes (0 without one)
};

class T3DHorizonDrawer {
public:
    // The refraction term of horizon points on the Earth, per metre of distance.
    static constexpr double kEarthRefraction = 0.009890619607;

    T3DHorizonDrawer();
    virtual ~T3DHorizonDrawer();
    T3DHorizonDrawer(const T3DHorizonDrawer&) = delete;
    T3DHorizonDrawer& operator=(const T3DHorizonDrawer&) = delete;

    bool IsLoaded() const { return mLoaded; }
    bool IsModified() const { return mModified; }
    void SetModified(bool modified) { mModified = modified; }

    // ---- the scenery file (scenery_text.cpp) ----
    // A drawer made for a file reads it at once.
    explicit T3DHorizonDrawer(const FSSpec& file);
    bool HasFile() const { return mFile.name[0] != 0; }
    const FSSpec& GetFile() const { return mFile; }
    void SetFile(const FSSpec& file) { mFile = file; }
    // The file's name with its extension (empty without a file).
    std::string GetFileName() const;
    // Replaces the far horizon and the elements from the file; true when it was read to its
    // end or there is no file. A failed read shows its line in an alert.
    bool ReadFile();
    // The whole horizon written to a temporary file beside spec and swapped in; the
    // system's error when that failed (spec then keeps its former content).
    OSErr WriteText(const FSSpec& spec) const;
    // Writes the horizon to the user's copy of its file (in the user's scenery folder, where
    // it stands in for a shipped scenery of its name); from then on the drawer reads that
    // copy. The system's error when it failed: the file and the edits stay as they were.
    OSErr WriteFile();
    // Lets the user write the horizon to a file of their choice (the user's scenery folder
    // offered first); the drawer keeps its own file and modified flag. False when cancelled
    // or the write failed (the failure told).
    bool SaveAs();
    // A modified horizon asks whether to keep its edits: Save writes them to its file, Don't
    // Save reads the file again, and closing the question any other way keeps the edits and
    // leaves the horizon modified. False when the edits are still unsaved afterwards
    // (cancelled, or the save failed and was told).
    bool AskSaveChanges();
    // Changes with every read: selections kept by holders check it before using an element.
    uint32_t GetReadGeneration() const { return mReadGeneration; }
    void MarkElementsReplaced() { ++mReadGeneration; }
    // Replaces the far horizon by one of the default colours.
    void ResetFarHorizon();
    // Appends without putting the list in order (the reader sorts once at the end).
    void AppendElement(std::unique_ptr<THorizonElement> element);
    // The element's place in the list (-1 when it is not the drawer's).
    int32_t IndexOfElement(const THorizonElement* element) const;

    // Forced on every element of the next pass only.
    void SetGroundColour(const TRGBColor& colour);
    // The pass over the scene (win builds); nothing without a scene or body.
    void Draw(TScene* scene, TDynamicPlanet* body, bool translucent);
    // The same pass over a filled pass record.
    void DrawPass(const THorizonPass& pass, bool translucent);

    // Takes the element; the list is put in order again.
    void AddElement(std::unique_ptr<THorizonElement> element);
    void SortElements();
    const std::vector<std::unique_ptr<THorizonElement>>& Elements() const { return mElements; }
    TFarHorizonProfile& FarHorizon() { return *mFarHorizon; }
    int32_t CountProfilesNearerThan(double distance) const;
    // The colour of an element in this pass: forced, night or day, grey while rendering.
    TRGBColor ElementColour(const TRGBColor& day, const TRGBColor& night) const;

    // ---- geometry (degrees and metres; frame 1: x azimuth 0, y azimuth 90, z up) ----
    // The point's true direction, lowered by the refraction term on the Earth; the screen
    // functions take it to and from where it is seen, lifted with the sky when the pass says so.
    void MakeHorizonVector(double azimuth, double distance, double height, TCartesian& out) const;
    bool ProjectHorizonPoint(double azimuth, double height, double distance, FPoint& out) const;
    // False when the point cannot be unprojected or lies straight up or down.
    bool DistanceForScreenPoint(FPoint point, double& distance, double& azimuth, double height) const;
    bool AzimuthHeightForScreenPoint(FPoint point, double distance, double& azimuth, double& height) const;

    const THorizonPass& Pass() const { return mPass; }
    THorizonPass& Pass() { return mPass; }
    // The body's scaled radius and size factor, which the far horizon's distance reads.
    double bodyScaledRadius = 0.0;
    double bodySizeFactor = 1.0;
    // The pictures' textures (the program's cache, or none).
    TTextureCache* textureCache = nullptr;
    // Filled by the profile drawing, for the pass in progress.
    TRGBColor currentColour;

private:
    double RefractionTerm() const { return mPass.onEarth ? kEarthRefraction : 0.0; }

    FSSpec mFile;
    uint32_t mReadGeneration = 0;
    bool mForcedColour = false;
    TRGBColor mGroundColour;
    bool mModified = false;
    bool mLoaded = true;
    THorizonPass mPass;
    std::vector<std::unique_ptr<THorizonElement>> mElements;   // far to near
    std::unique_ptr<TFarHorizonProfile> mFarHorizon;
};

enum class THorizonSaveAnswer { kSave, kDiscard, kCancel };
// Asks about the edits of the horizon file of that name (the platform's alert by default;
// null puts it back).
using THorizonSaveAsker = THorizonSaveAnswer (*)(const std::string& fileName);
void SetHorizonSaveAsker(THorizonSaveAsker asker);
THorizonSaveAnswer AskToSaveHorizon(const std::string& fileName);
// The platform's side of saving: the save dialog for a horizon file (false when cancelled)
// and the alert that a save failed.
bool ChooseHorizonFileToSave(const std::string& folder, const std::string& suggestedName, FSSpec& chosen);
void TellHorizonSaveFailed(OSErr err);

// The program's flat-ground drawer (made on first use).
T3DHorizonDrawer& FlatHorizonDrawer();
