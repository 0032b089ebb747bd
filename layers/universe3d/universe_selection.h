#pragma once
// T3dSelection ('tSel'): one galaxy of the three-dimensional catalogue as a selected object.
// It keeps its own copy of the 52-byte record, so it stays valid while the layer redraws or
// the cells change, and reaches names and attributes through the handler. Documents name
// it by its catalogue designation; streams and undo snapshots carry the record itself.
#include <cstdint>
#include <memory>

#include "layers/universe3d/object_record.h"
#include "scene/selection/selection.h"
#include "foundation/geometry/unit_factors.h"

class T3dLayerHandler;
class T3dOptions;

constexpr uint32_t k3dSelectionClassId = 'tSel';
constexpr int16_t k3dSelectionKind = 2006;
constexpr int32_t k3dLowestLabelOrder = 9500;

// Contextual commands on the object's group or filament.
enum : int32_t {
    k3dToggleGroupHighlight = 1017,
    k3dToggleFilamentHighlight = 1018,
    k3dToggleTypeHighlight = 1019,
    k3dShowGroup = 1021,
    k3dShowFilament = 1022,
    k3dSelectFilamentQuietly = 1023,
};

constexpr double kAUPerLightYear = 63239.73489695299;
constexpr double kMetresPerLightYear3d = 9460529681687062.0;
constexpr double kStandOffLightYears = 120000.0;

class T3dSelection : public TSelection {
public:
    // Throws 'asrt' when no universe handler has the layer kind.
    T3dSelection(const T3dObject& record, int32_t layerKind, int32_t order);
    T3dSelection(const T3dSelection& other);
    // The record after the base's part; one that does not fit the loaded catalogue throws.
    explicit T3dSelection(LStream& stream);
    // The object named by its designation, searched in the catalogue; a miss throws.
    T3dSelection(const TValueList& list, int32_t n);
    static void Register();

    uint32_t GetClassId() const override { return k3dSelectionClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<T3dSelection>(*this); }

    void BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void FormatInfoField(int32_t id, TClockScene* scene, LString& text) const override;
    void AddContextMenuItems(TScene* scene, TSituation* situation, QDPoint point,
                             std::vector<TContextualMenuItem>& items, bool listRow) const override;
    bool DoSelectionCommand(int32_t command, TScene* scene, TSituation* situation) override;
    void MoveObserverTo(TSituation* situation) override;

    // Metres.
    double GetDistanceFromObserver(TSituation* situation) const override;
    void GetDirection(TSituation* situation, TCartesian& out, double) const override;
    // Astronomical units, J2000 equatorial; false without a situation.
    bool GetPosition(TCartesian& out, TSituation* situation) const override;
    // The absolute magnitude.
    double GetVisualMagnitude(TSituation*) const override { return mObject.absoluteMagnitude; }
    // Radians, within 0 .. pi / 2.
    double GetAngularDiameter(TSituation* situation) const override;
    // The catalogue number as text.
    void GetDesignation(LString& out, TSituation*) const override;
    void GetName(LString& out, TSituation* situation) const override;
    void GetDisplayName(LString& name, TSituation* situation, bool) const override { GetName(name, situation); }
    void GetTypeName(LString& out) const override;
    uint32_t GetLookupKey(TSituation*) const override;
    bool IsSameObject(const TSelection& other) const override;
    bool GetSpatialExtent(TSituation* situation, double& extent) const override;

    // 23 plus the type code; 28 for an unknown type.
    int32_t GetTypeCode() const;
    // Metres at which travel stops short of the object.
    double GetStandOffDistance(TSituation* situation) const;
    // The object from the observer (frame 4, astronomical units).
    void GetOffsetFromObserver(TCartesian& out, TSituation* situation) const;
    // The text documents name the object by.
    void GetDocumentDesignation(LString& out) const;

    const T3dObject& GetObject() const { return mObject; }
    T3dLayerHandler* GetHandler() const { return mHandler; }

protected:
    void WriteData(LStream& stream) const override;
    void WriteValues(TValueList& list, int32_t n) const override;

private:
    void BindHandler();
    void CheckRecordFits() const;
    T3dOptions* FindOptions(TSituation* situation) const;

    T3dLayerHandler* mHandler = nullptr;
    T3dObject mObject;
};

// Where travel to an object ends (astronomical units, frame 4): from a fixed point in
// space the object is approached along the line of sight until standOff away (false when
// the observer is already that close); otherwise the object's own position shortened by
// standOff, stopping at the origin.
bool ComputeTravelPoint(const TCartesian& object, const TCartesian& observer, double standOff, bool fixedInSpace,
                        TCartesian& out);

// The scene's side of the commands and of travel (nothing without scenes).
class TLocation;
class TScene;
TScene* Find3dScene(TSituation* situation);
class TNembraAttribute;
// A full redraw; with an attribute, the scene goes to its mass centre.
void Redraw3dScene(TScene* scene, const TNembraAttribute* goTo, bool passFlag);
void Apply3dViewChange(TScene* scene, std::unique_ptr<TLocation> place, const T3dSelection& target, int16_t undoText);
