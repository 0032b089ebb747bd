#pragma once
// The base of every selectable sky object, and the registry that makes objects of a class
// id back from a stream or a value list. A selection is value-like: one holder owns it, a
// holder that keeps one takes a Clone, and it announces its destruction (10400).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "foundation/messaging/broadcaster.h"
#include "foundation/values/rgb_color.h"
#include "scene/scene_messages.h"

class LStream;
class TBlitter;
class TChooserAtom;
class TInfoAtom;
class TClockScene;
class TScene;
class TStaticPlanet;
class TSituation;
class TValueList;

// The information lines of an object's rising, transit and setting.
constexpr int32_t kInfoRising = 200;
constexpr int32_t kInfoTransit = 205;
constexpr int32_t kInfoSetting = 210;
// The other standard rows: names, the local, equatorial, ecliptic and galactic positions,
// brightness and size.
constexpr int32_t kInfoListName = 100;
constexpr int32_t kInfoDesignation = 135;
constexpr int32_t kInfoTypeName = 140;
constexpr int32_t kInfoAltitude = 511;
constexpr int32_t kInfoAzimuth = 510;
constexpr int32_t kInfoRightAscensionOfDate = 620;
constexpr int32_t kInfoDeclinationOfDate = 621;
constexpr int32_t kInfoRightAscensionJ2000 = 630;
constexpr int32_t kInfoDeclinationJ2000 = 631;
constexpr int32_t kInfoEclipticLongitude = 740;
constexpr int32_t kInfoEclipticLatitude = 741;
constexpr int32_t kInfoGalacticLongitude = 850;
constexpr int32_t kInfoGalacticLatitude = 851;
constexpr int32_t kInfoMagnitude = 2705;
constexpr int32_t kInfoAngularDiameter = 2910;

// Commands of the sky view's contextual menu that every object knows: select or deselect
// it, its own entry, select or deselect the constellation at the click, and the display
// submenu with its four choices.
constexpr int32_t kContextSelectObject = 1000;
constexpr int32_t kContextDeselectAll = 1001;
constexpr int32_t kContextCentreObject = 1002;
constexpr int32_t kContextObjectEntry = 1003;
constexpr int32_t kContextSelectConstellation = 1004;
constexpr int32_t kContextZoomToObject = 1005;
constexpr int32_t kContextShowInfo = 1006;
constexpr int32_t kContextMoveObserver = 1010;
constexpr int32_t kContextImageWindow = 1013;
constexpr int32_t kContextBackToSun = 1020;
constexpr int32_t kContextRiseTime = 1025;
constexpr int32_t kContextTransitTime = 1026;
constexpr int32_t kContextSetTime = 1027;
constexpr int32_t kContextGraphAdd = 1028;
constexpr int32_t kContextGraphRemove = 1029;
constexpr int32_t kContextPlannerToggle = 1031;
constexpr int32_t kContextFinderIndicator = 1040;
constexpr int16_t kContextCheckMark = 18;

// The application's pan-to-objects preference, which the go-to commands pass on: the scene
// services' field (the preferences record, so that it is saved with it); off without it.
bool GetPanToObjects();
constexpr int32_t kContextDisplayMenu = 1041;
constexpr int32_t kContextDisplayFirst = 1042;
constexpr int32_t kContextDisplayLast = 1045;

// One entry an object gives the contextual menu; entries are grouped by order / 1000.
struct TContextualMenuItem {
    LStr255 text;
    int32_t command = 0;
    bool enabled = true;
    int16_t mark = 0;     // non-zero: shown checked
    int32_t order = 0;
};

// Sentinels.
constexpr double kNoPickDistance = -999999.9;
constexpr double kNoMagnitude = -9999.0;      // also an unknown angular diameter
constexpr double kUnknownDistance = -1.0;
constexpr float kNoLabelScale = -999.0f;

// The string list of the selections' value-list keys and the base's items in it.
constexpr int16_t kSelectionKeyPrefix = 1;         // followed by n, for 1 <= n < 10000
constexpr int16_t kSelectionKeyClass = 2;
constexpr int16_t kSelectionKeyLayerKind = 13;
constexpr int16_t kSelectionKeyName = 26;
constexpr int16_t kSelectionKeyCurrentPrefix = 28;   // n = 0: the scene's own selection
constexpr int16_t kSelectionKeyListName = 31;
constexpr int16_t kSelectionKeyLinkTemplate = 34;   // read: the template of the object's link
constexpr int16_t kSelectionKeyLink = 35;           // written: the template filled in
constexpr int16_t kSelectionKeyLinkQuery = 37;      // written: the object's link query
constexpr int16_t kSelectionKeyGraphedPrefix = 38;   // followed by n - 10000

class TSelection : public LBroadcaster {
public:
    TSelection() = default;
    TSelection(int16_t kind, int32_t layerKind, int32_t labelOrder)
        : mKind(kind), mLabelOrder(labelOrder), mLayerKind(layerKind) {}
    // The kind, layer kind, label order, validity, pick distance and mark, and the names;
    // neither the description nor the listeners.
    TSelection(const TSelection& other);
    // Reading: kind 0, label order 9500, then the base's part of the record (the stream's
    // layer kind after what older file versions kept before it).
    explicit TSelection(LStream& stream);
    TSelection(const TValueList& list, int32_t n);
    TSelection& operator=(const TSelection&) = delete;
    // Sends 10400 (a TSelectionMessage with this object) to the listeners first.
    ~TSelection() override;

    virtual uint32_t GetClassId() const { return 'Sele'; }
    virtual std::unique_ptr<TSelection> Clone() const = 0;
    // Class id and layer kind as big-endian 32-bit values (with the 16-bit placeholders of
    // file versions below 21 and 6 between them), then the object's data.
    virtual void WriteToStream(LStream& stream) const;
    // The base keys of item n (class id, name, list name, layer kind), then the object's.
    virtual void WriteToValueList(TValueList& list, int32_t n) const;
    // ---- information rows and the heads-up box (selection_info.cpp, selection_hover.cpp) ----
    // Whether the heads-up display may describe the object.
    virtual bool WantsHoverInfo(TScene*) const { return true; }
    // The heads-up box of the chosen rows near the window point (v, h); the save-under
    // buffer (may be null) gets the pixels beneath it. True when the box was drawn or a
    // redraw was asked for.
    virtual bool DrawHoverInfo(TScene* scene, const std::vector<TChooserAtom*>& choices, float v, float h,
                               TBlitter* saveUnder);
    // The standard rows, one AddInfoAtom call per id in the rows' order.
    virtual void BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows);
    // The row of one id; nothing for an id the object does not know or has no value for.
    // The situation gives the values of the fixed rows.
    virtual void AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows);
    // Called before the view closes in on the object (the image selection readies its
    // picture); nothing in the base.
    virtual void PrefetchData() const {}
    virtual void MoveObserverTo(TSituation*) {}
    virtual bool IsSelectable() const { return true; }
    virtual double GetDistanceFromObserver(TSituation*) const { return kUnknownDistance; }
    // The line the object adds to the information overlay; empty for most kinds.
    virtual void GetOverlayLine(LString& out, TSituation*) const { out.AssignRaw(nullptr, 0); }
    // The direction seen from the observer in the J2000 equatorial frame, exact to the
    // precision (radians; 0 for full precision).
    virtual void GetDirection(TSituation*, TCartesian& out, double) const { out = TCartesian(0.0, 0.0, 1.0); }
    virtual bool GetPosition(TCartesian&, TSituation*) const { return false; }
    // The unit vector toward the object: its position when it has one, else its direction;
    // a zero vector stays zero.
    virtual void GetUnitVector(TCartesian& out, TSituation* situation) const;
    // The direction in the local horizon frame.
    void GetPositionInSystem(TSpherical& out, TSituation* situation) const;
    // The object's point in the scene, exact to a pixel; true when it was projected and lies
    // inside the scene's frame (the right and bottom edges outside).
    bool GetScreenPoint(TScene* scene, FPoint& point) const;
    // Whether a label of the object can be seen; its screen point, and the horizontal offset
    // at which the label starts (0 in the base).
    virtual bool GetLabelAnchor(TScene* scene, FPoint& anchor, float& offset) const;
    // Whether the label starts left of the object rather than right of it (a comet's, whose
    // tail runs to the right); false in the base.
    virtual bool IsLabelLeftOfObject(TScene*) const { return false; }
    // While the scene collects its labels: the object's name in the colour, in the label
    // face of its layer, as a label source of its own that nothing outranks.
    virtual void DrawNameLabel(TScene* scene, const TRGBColor& colour) const;
    virtual void GetKindName(LString& out, TSituation*) const { out.AssignRaw("", 0); }
    virtual double GetVisualMagnitude(TSituation*) const { return kNoMagnitude; }
    virtual double GetAngularDiameter(TSituation*) const { return kNoMagnitude; }
    virtual void GetDisplayName(LString& name, TSituation* situation, bool full) const = 0;
    virtual void GetDesignation(LString& out, TSituation*) const { out.AssignRaw("", 0); }
    // The catalogue designations the object is also known by in other catalogues, so that one
    // object found in two of them is listed once; the base gives its own designation.
    virtual void GetCatalogueDesignations(std::vector<LStr255>& out) const;
    // The object's own name when it has one, else its short display name.
    virtual void GetName(LString& out, TSituation* situation) const;
    // The name used in lists; the base's is GetName.
    virtual void GetListName(LString& out, TSituation* situation) const;
    virtual double GetOrbitSemiMajorAxis(TSituation*) const { return 0.0; }
    virtual int32_t GetCategoryIndex() const { return 0; }
    virtual void GetTypeName(LString& out) const { out.AssignRaw("", 0); }
    virtual int16_t GetKind() const { return mKind; }
    virtual int32_t GetSelectSoundId() const { return 0; }
    virtual bool IsPlanet() const { return false; }
    virtual bool IsSolarSystemBody() const { return false; }
    // The projector scale at which centring on the object shows it well; the base frames it
    // by its magnitude (the pane's scale when it has none).
    virtual double GetZoomScale(TScene* scene) const;
    virtual bool GetSpatialExtent(TSituation*, double& extent) const {
        extent = 1.0;
        return false;
    }
    // A key that tells the object apart among the labels of one draw pass.
    virtual uint32_t GetLookupKey(TSituation*) const { return 0; }
    virtual float GetLabelScale(TSituation*) const { return kNoLabelScale; }
    virtual bool GetTypeDescription(LString& out) const {
        out.AssignRaw("", 0);
        return false;
    }
    virtual bool IsSameObject(const TSelection& other) const = 0;
    // The value text of an information row (the row's id) for the view's situation; an id
    // the object does not know leaves the text as it was.
    virtual void FormatInfoField(int32_t id, TClockScene* scene, LString& text) const;
    // The object's entries of the contextual menu of a click in the scene (the situation
    // is the scene's): its own entry, then what the edition, the place and the panes offer.
    virtual void AddContextMenuItems(TScene* scene, TSituation* situation, QDPoint point,
                                     std::vector<TContextualMenuItem>& items, bool listRow) const;
    // Carries out a contextual command on the object; false for a command it does not know
    // (and for a few that act but leave the choice to others).
    virtual bool DoSelectionCommand(int32_t command, TScene* scene, TSituation* situation);
    // Whether the menu may offer the object's image window: the edition has the professional
    // features, a list takes new pictures and the object is valid.
    virtual bool HasImage(TSituation* situation) const;
    // Opens the image window for a new picture of the object, when one is installed.
    virtual void OpenImageWindow(TScene* scene);
    // Switches the option set of the situation's layer of the object's layer kind on or off.
    void SetLayerShown(TSituation* situation, bool shown) const;
    // Hand the object to the scene's go-to: select it and move the view to it (code 8), the
    // same without following it (code 50), or zooming to frame it (code 6).
    void PassToScene(TScene* scene, bool pan) const;
    void PassToSceneCode50(TScene* scene, bool pan) const;
    void PassToSceneCode6(TScene* scene, bool pan) const;
    virtual bool IsValid() const { return mValid; }

    // ---- rising, transit and setting (visibility_solver.cpp, event_texts.cpp) ----
    // Each runs the solver, which evaluates at its trial instants through a view of the
    // situation it is given (instant_view.h): no clock moves and no listener hears of them.
    // The static record of a solar-system body; null for every other object.
    virtual TStaticPlanet* GetObjectSlot(TSituation*) const { return nullptr; }
    // Fills "*" with the name and "@1".."@6" with the rise, transit and set dates and times
    // (first occurrences only); true when all three events exist, else the text is untouched.
    virtual bool ExpandInfoTemplate(TSituation* situation, LStr255& text) const;
    // The three texts of the information rows, each always set; true when the rise or the
    // set exists or the object stays up (statuses 0, 2, 4 and 5).
    virtual bool FormatRiseTransitSet(TSituation* situation, LStr255& rise, LStr255& transit, LStr255& set) const;
    // A TVisibilityStatus. Rise and set are written only when found; the transit whenever
    // the transit search ran.
    virtual uint8_t SolveVisibilityTimes(TSituation* situation, double& rise, double& transit, double& set) const;
    // The altitude at the instant (radians), 0 when the observer does not stand on a body.
    double ComputeVisibility(TSituation* situation, double julianDay) const;
    // The altitude of the observer's rise-and-set horizon (radians).
    double GetRiseSetAltitude(TSituation* situation) const;
    double GetHeightAbove(TSituation* situation, double julianDay, double level) const;
    double GetRiseSetHeight(TSituation* situation, double julianDay) const;
    // The rough time after which the object is back at the same place in the sky (days);
    // infinite when neither body turns nor moves.
    double GetApparentDayLength(TSituation* situation) const;
    bool FindAltitudeExtremum(TSituation* situation, double start, double& out, bool highest) const;
    bool StepToHorizonCrossing(TSituation* situation, double& start, double& out, bool forward) const;
    double BisectHorizonCrossing(TSituation* situation, double a, double b, double tolerance, double level) const;

    void SetValid(bool valid) { mValid = valid; }
    int32_t GetLayerKind() const { return mLayerKind; }
    void SetLayerKind(int32_t kind) { mLayerKind = kind; }
    int32_t GetLabelOrder() const { return mLabelOrder; }
    double GetPickDistance() const { return mPickDistance; }
    void SetPickDistance(double distance) { mPickDistance = distance; }
    uint8_t GetPickMark() const { return mPickMark; }
    void SetPickMark(uint8_t mark) { mPickMark = mark; }
    // Null while unset.
    const LStr255* GetOwnName() const { return mName.get(); }
    void SetName(const LString& name);
    const LStr255* GetStoredListName() const { return mStoredListName.get(); }
    bool IsDescriptionTried() const { return mDescriptionTried; }
    void SetDescription(std::u16string text);
    const std::u16string& GetDescription() const { return mDescription; }
    // The object's description file (named by its designation, else its list name), read
    // on the first call only, in the form that call asks for.
    const std::u16string& LoadDescription(TSituation* situation, bool longForm);
    virtual bool HasDescription(TSituation* situation);
    // The description in the system code page, made once.
    const std::string& GetDescriptionText(TSituation* situation);
    // For objects that compose a description from pieces: the text, then the trailer.
    void AppendDescription(const std::u16string& trailer, const std::u16string& text);

protected:
    // While a scene is written: the link template of item n filled with the object's online
    // address and list name, and the object's link query.
    void WriteLinkValues(TValueList& list, int32_t n, TSituation* situation) const;
    // For subclasses that learn their kind and label order only after reading the base.
    void SetKind(int16_t kind) { mKind = kind; }
    void SetLabelOrder(int32_t order) { mLabelOrder = order; }
    // The object's own record after the base's, in each form.
    virtual void WriteData(LStream&) const {}
    virtual void WriteValues(TValueList&, int32_t) const {}

private:
    bool mValid = true;
    int16_t mKind = 0;
    double mPickDistance = kNoPickDistance;
    uint8_t mPickMark = 0;
    bool mDescriptionTried = false;
    std::u16string mDescription;
    std::string mDescription8;
    int32_t mLabelOrder = 9500;
    int32_t mLayerKind = 0;
    std::unique_ptr<LStr255> mName;
    mutable std::unique_ptr<LStr255> mStoredListName;   // filled by the first value-list write
};

// The scene whose settings are being written, named by the document writer and the scene's
// settings writer for the duration of the write; objects written meanwhile take their list
// names from its situation and write their online links.
class TSceneWriteScope {
public:
    TSceneWriteScope(TScene* scene, TSituation* situation);
    ~TSceneWriteScope();
    TSceneWriteScope(const TSceneWriteScope&) = delete;
    TSceneWriteScope& operator=(const TSceneWriteScope&) = delete;
    // Null outside a write.
    static TScene* GetScene();
    static TSituation* GetSituation();

private:
    TScene* mPreviousScene;
    TSituation* mPreviousSituation;
};

// The value-list key of a field of item n: the prefix (item 28 for n = 0, item 1 and n up
// to 9999, item 38 and n - 10000 from 10000), then the field item, both from the list.
void MakeSelectionValueKey(int16_t listID, int16_t field, LString& key, int32_t n);
// The same with the field given as text.
void MakeSelectionValueKey(int16_t listID, const char* field, LString& key, int32_t n);

// Creators are given the stream after the class id, or the value list and n.
using TSelectionStreamCreator = std::function<std::unique_ptr<TSelection>(LStream&)>;
using TSelectionValueCreator = std::function<std::unique_ptr<TSelection>(const TValueList&, int32_t)>;

void RegisterSelectionClass(uint32_t classId, TSelectionStreamCreator fromStream, TSelectionValueCreator fromValues);
// Null when the class id has no creator.
std::unique_ptr<TSelection> CreateSelectionFromStream(uint32_t classId, LStream& stream);
// The object of item n, by its class id key; null when the key is missing, the class has no
// creator or the creator fails (nothing escapes).
std::unique_ptr<TSelection> ReadRegisteredObjectFromValueList(const TValueList& list, int32_t n);
