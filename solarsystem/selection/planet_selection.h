#pragma once
// The selection of one solar-system body, known only by its body code: the body is looked
// up when asked, in the static tree or in a situation's family. Documents keep the body's
// name (value lists) or its code (streams), and find the body again by name on reading.
#include <cstdint>

#include "foundation/geometry/vectors.h"
#include "scene/selection/selection.h"

class TDynamicPlanet;
class TStaticPlanet;

constexpr uint32_t kPlanetSelectionClassId = 'PSel';

// Value-list field of the body's name (string list 10107).
constexpr int16_t kPlanetSelectionKeyBody = 15;
// The string list of body type words and description file names.
constexpr int16_t kGeostationaryWordItem = 25;

// The contextual commands of a body.
enum : int32_t {
    kPlanetToggleOrbit = 1007,
    kPlanetToggleLocalTrail = 1008,
    kPlanetToggleSkyTrail = 1009,
    kPlanetSunEcliptic = 1015,
    kPlanetGraphWithMoons = 1030,
    kPlanetNewOrbiter = 1035,
    kPlanetNewAsteroid = 1036,
    kPlanetNewComet = 1037,
    kPlanetShowElements = 1038,
    kPlanetDeleteBody = 1039,
    kPlanetGlareMenu = 1041,
    kPlanetEnlargeMoon = 1046,
};

// Texts of the information rows that depend only on a number: the orbital period (years;
// -999 for an open orbit), a rotation period or solar day (hours), and the unit the mass
// row shows for a body code.
void FormatOrbitalPeriodRow(double years, LString& out);
void FormatRotationRow(double hours, LString& out);
uint8_t MassUnitForBody(int32_t bodyCode);
// A latitude or longitude of a surface point as the menu and the rows show it: signed
// degrees, minutes and seconds of the angle brought into [-180, 180) degrees.
void FormatSurfaceAngle(double angle, LString& out);

// The zoom measure that shows a body of that radius at that distance (AU) comfortably in a
// frame of that height (pixels), never below the current measure; Saturn's rings ask for
// half the size.
double PlanetFramingScale(double radius, double distance, double frameHeight, bool saturn, double currentScale);

class TPlanetSelection : public TSelection {
public:
    explicit TPlanetSelection(TDynamicPlanet* body);
    // Throws 'nilP' when the static tree has no body with the code.
    explicit TPlanetSelection(int32_t bodyCode);
    // Cache and surface point start empty.
    TPlanetSelection(const TPlanetSelection& other);
    // The record after its class id; throws 'nilP' when no body answers to it.
    explicit TPlanetSelection(LStream& stream);
    // Item n; throws 'asrt' when it names no body (or none at all).
    TPlanetSelection(const TValueList& list, int32_t n);

    // Lets documents make planet selections of class 'PSel' again.
    static void Register();

    // ---- lookups ----
    // The static body: without a situation from the program's static tree, with one that of
    // the situation's dynamic body; null when there is none.
    TStaticPlanet* GetObjectSlot(TSituation* situation) const override;
    // The situation's dynamic body with the code; the last answer is kept for the same
    // situation and family, so a lookup with another one searches again.
    TDynamicPlanet* GetCachedObject(TSituation* situation) const;
    // An Earth satellite on a geostationary orbit.
    bool IsGeostationary(TSituation* situation) const;
    // The static body's name; empty without one.
    void GetListName(LString& out, TSituation* situation) const override;
    // The item of string list 10049 that names the description shared by the body's class
    // (17 to 24), or 0 when it has none.
    int16_t GetClassDescriptionItem(TSituation* situation) const;
    int32_t GetBodyCode() const { return mBodyCode; }

    // ---- TSelection ----
    uint32_t GetClassId() const override { return kPlanetSelectionClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TPlanetSelection>(*this); }
    // Metres; refreshes the body's observer-relative values first.
    double GetDistanceFromObserver(TSituation* situation) const override;
    // A comet's label goes left of its head when its tail runs to the right.
    bool IsLabelLeftOfObject(TScene* scene) const override;
    void GetDirection(TSituation* situation, TCartesian& out, double precision) const override;
    bool GetPosition(TCartesian& out, TSituation* situation) const override;
    // For a body smaller than 50 km, the named place it is above.
    void GetKindName(LString& out, TSituation* situation) const override;
    double GetVisualMagnitude(TSituation* situation) const override;
    double GetAngularDiameter(TSituation* situation) const override;
    void GetDisplayName(LString& name, TSituation* situation, bool full) const override;
    double GetOrbitSemiMajorAxis(TSituation* situation) const override;
    // Body type + 5 for types 1 to 7.
    int32_t GetCategoryIndex() const override;
    void GetTypeName(LString& out) const override;
    int16_t GetKind() const override;
    // The static body's second kind number; -1 without a body.
    int32_t GetSelectSoundId() const override;
    bool IsPlanet() const override { return true; }
    bool IsSolarSystemBody() const override { return true; }
    double GetZoomScale(TScene* scene) const override;
    uint32_t GetLookupKey(TSituation*) const override { return uint32_t(mBodyCode); }
    bool IsSameObject(const TSelection& other) const override;

    // The framing scale for a frame of that height and the projector's current measure;
    // false when the situation has no such body.
    bool GetFramingScale(TSituation* situation, double frameHeight, double currentScale, double& out) const;

    // ---- information rows ----
    void BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void FormatInfoField(int32_t id, TClockScene* scene, LString& text) const override;

    // ---- contextual menu ----
    void AddContextMenuItems(TScene* scene, TSituation* situation, QDPoint point,
                             std::vector<TContextualMenuItem>& items, bool listRow) const override;
    bool DoSelectionCommand(int32_t command, TScene* scene, TSituation* situation) override;
    // Places the observer on the body: at the picked surface point, else where the observer
    // stands on its current body. Through the scene as one undoable step when there is one.
    void MoveObserverOn(TScene* scene, TSituation* situation);
    void MoveObserverTo(TSituation* situation) override { MoveObserverOn(nullptr, situation); }
    // The body-fixed point under the screen point of a disc larger than 140 pixels.
    bool FindSurfacePoint(TScene* scene, FPoint point, TSpherical& out) const;
    // The same under the mouse pointer, as the pointer monitor last saw it, in the scene
    // that shows the situation.
    bool FindSurfacePointUnderPointer(TSituation* situation, TSpherical& out) const;
    // The value of a surface-point row (110 the nearest named place, 115 the latitude, 120
    // the longitude) for a body-fixed point; false when the body has no place to name.
    bool FormatSurfaceRow(int16_t id, TSituation* situation, const TSpherical& point, LString& value) const;
    // Asks through the alert and deletes a user body; false without a body or when declined.
    bool ConfirmAndDeleteBody(TSituation* situation);

    // The surface point picked through the contextual menu.
    bool HasSurfacePoint() const { return mHasSurfacePoint; }
    const TSpherical& GetSurfacePoint() const { return mSurfacePoint; }
    bool UsesSurfaceElevation() const { return mUseSurfaceElevation; }

protected:
    void WriteData(LStream& stream) const override;
    void WriteValues(TValueList& list, int32_t n) const override;

private:
    // The static tree of the program's solar-system data; null without one.
    static TStaticPlanet* StaticRoot();
    // The static body of the situation's dynamic body, else the static tree's.
    TStaticPlanet* StaticBody(TSituation* situation) const;
    // The fixed kind and label order, then the legacy names, the rebinding by name and the
    // kind of the body found (the common end of both readers).
    void FinishReading(LStr255& storedName);
    void TakeKindOfBody();
    // The body's distance from the observer (AU), its observer-relative values refreshed
    // unless they are current.
    double CurrentDistance(TDynamicPlanet& body, TSituation* situation) const;
    // The kind name of a small body above the nearest named place of the body it circles.
    bool DescribeGroundPoint(TDynamicPlanet& body, TSituation* situation, LString& out) const;

    int32_t mBodyCode = 0;
    mutable TSituation* mCachedSituation = nullptr;   // compared, never followed
    mutable uint64_t mCachedFamily = 0;
    mutable TDynamicPlanet* mCachedBody = nullptr;
    // The rows computed once, when they are made; false when the body gives no such row.
    bool FormatFixedRow(int16_t id, TSituation* situation, LString& value) const;
    // The surface-point rows of the point under the cursor of the situation's scene.
    void AddSurfaceRow(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows);
    void AddSurfaceEntry(TScene* scene, TSituation* situation, TDynamicPlanet& body, QDPoint point, bool listRow,
                         std::vector<TContextualMenuItem>& items) const;

    // Picked when the menu is built (a const query), used by the move.
    mutable TSpherical mSurfacePoint{0.0, 0.0, 1.0};
    mutable bool mHasSurfacePoint = false;
    mutable bool mUseSurfaceElevation = false;
};
