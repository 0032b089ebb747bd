#pragma once
// What one document shows: its clock, the observer's location, one layer per registered
// handler, the option sets of those layers and of the situation itself, the selection,
// the coordinate-frame converter and the solar-system bodies. It relays what its clock
// and location announce, broadcasts every change of its own as a numbered message, counts
// the changes that make cached positions stale, and stands in the sky window's commander
// chain between the scene scroller and the window.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/messaging/broadcaster.h"
#include "foundation/time/calendar.h"
#include "framework/commander/commander.h"
#include "location/location_messages.h"
#include "scene/layers/layer.h"
#include "scene/options/situation_options.h"
#include "scene/scene_messages.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/near_objects.h"
#include "ephemeris/dynamic/body_situation.h"
#include "location/location.h"         // the location messages
#include "location/planet_location.h"  // msg_DaylightSavingChanged

class LAction;
class LStream;
class TFastHandleStream;
class TDynamicPlanet;
class TFlowingTime;
class TLHList;
class TLocalizer;
class TLocation;
class TPlanetLayerLinks;
class TScene;
class TSkyBackground;
class TValueList;

constexpr int32_t kStarKindId = 9000;
constexpr uint32_t kNoActionKind = 0x20202020;   // four blanks

class TSituation : public TBodySituation, public LListener, public LBroadcaster, public LCommander {
public:
    // A complete situation: its own clock, a location, one layer per handler of the
    // program's handler list (when there is one), an empty selection and an undo manager.
    explicit TSituation(LCommander* super = nullptr);
    ~TSituation() override;

    // ---- TClockOwner ----
    // The held instant's clock while one is held (instant_view.h), else the current clock.
    TFlowingTime* GetCurrentClock() override { return GetTime(); }
    TLocation* GetLocation() override { return mLocation.get(); }
    // The location when it is a place on a body, else null.
    TPlanetLocation* GetPlanetPlace() const { return mSurfacePlace; }
    LBroadcaster* GetBroadcaster() override { return this; }
    void UseSharedClock(bool on) override;

    void ReceiveMessage(TMessage* message) override;

    // ---- LCommander (commands: situation_commands.cpp) ----
    bool HandleCommand(CommandT command, void* parameter) override;
    // The view-option file commands (save as, other, the saved files); false for others.
    bool HandleOptionFileCommand(CommandT command);
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;
    void SubmitUndoableAction(LAction* action) override;
    // The window below decides through the document above.
    bool AllowSubCommanderRemoval(LCommander* sub) override;
    // Passes the action up without marking the situation modified and remembers its kind.
    void SubmitUndoableActionOfKind(LAction* action, uint32_t kind);
    uint32_t GetLastActionKind() const { return mLastActionKind; }
    void SetLastActionKind(uint32_t kind) override { mLastActionKind = kind; }

    TFlowingTime* GetTime() override { return mHeldClock != nullptr ? mHeldClock : mCurrentClock; }
    TLocalizer* GetLocalizer() override { return mLocalizer.get(); }
    // Takes the location, tells the listeners (9600, then 9501 naming it) and marks the
    // situation modified; with remember, the old place joins the recent locations.
    void SetLocation(std::unique_ptr<TLocation> location, bool remember = false);
    // Keeps a copy of the current place at the front of the recent locations, unless it is
    // the home location or already listed.
    void RememberLocation();
    // A copy of the other situation's place, and its instant.
    void CopyFrom(TSituation& other);
    // Whether the object lies below the ground as drawn: only where solid ground is shown
    // around an observer standing on a body of more than 5 km radius, in the local frame
    // mode; the body underfoot itself is never hidden.
    bool IsHiddenByGround(const TSelection* object);
    // As above, and also where the drawn ground rises over the horizon (a panorama's hills) in
    // front of the object: what the person sees at the object's place. The skyline gives the
    // altitude (radians) of the drawn ground's top in a local direction, NaN for none.
    using Skyline = std::function<double(TDynamicPlanet& body, const TCartesian& local)>;
    bool IsHiddenByDrawnGround(const TSelection* object, const Skyline& skyline);
    // As above for a bare direction (J2000): whether the drawn ground covers that point of the sky.
    bool IsDirectionHiddenByDrawnGround(const TCartesian& direction, const Skyline& skyline);
    TDynamicPlanet* FindBodyByCode(int32_t code) override;
    TObserverPlace* GetObserverPlace() override;

    int32_t GetChangeCount() const override { return int32_t(mChangeCount); }
    void IncrementChangeCount() override { ++mChangeCount; }
    // The motion of an observer standing on or over a body (situation_motion.cpp).
    bool GetObserverMotion(const TStaticPlanet* object, TCartesian& out) override;

    bool IsModified() const { return mModified; }
    // A change asks the framework to refresh the menus.
    void SetModified(bool modified);
    bool IsDocumentSituation() const { return mIsDocumentSituation; }
    void SetDocumentSituation(bool on) { mIsDocumentSituation = on; }

    // ---- layers ----
    int32_t CountLayers() const { return int32_t(mLayers.size()); }
    TLayer* GetLayer(int32_t index) const { return mLayers[size_t(index)].get(); }
    TLayer* FindLayer(int32_t kindId) const;
    // The first layer whose handler's name contains the text.
    TLayer* FindLayerByName(const LString& text) const;
    const std::vector<TLayer*>& GetSearchList() const { return mSearchList; }
    const TOptionsList& GetOptionsList() const { return mOptionsList; }
    TSituationOptions& GetOptions() { return mOptions; }
    void LoadOwnOptions();
    void StoreOwnOptions();

    // ---- bodies ----
    // A new family of bodies from the program's solar-system data (none without it), whose
    // list goes to the planet layer.
    void BuildFamily();
    TDynamicPlanet* GetRoot() const { return mRoot.get(); }
    void SetRoot(std::unique_ptr<TDynamicPlanet> root);
    void ForgetRoot(const TDynamicPlanet* body) override;
    TDynamicPlanet* GetFamilyChild(int32_t bodyCode) const;
    // The last body of the family whose name equals the name; null when none has it.
    TDynamicPlanet* FindBodyByName(const LString& name) const;
    std::vector<TDynamicPlanet*> CollectBodies() const;
    // Selections of the family's root and of the Moon, made on first request and kept with
    // the situation; null without a family (or without a Moon), or while the program has
    // no maker of body selections.
    TSelection* GetRootSelection();
    TSelection* GetMoonSelection();
    // A number no family of any situation had before: taken at construction and renewed
    // whenever a body of the family dies or a new family arrives, so that whoever keeps a
    // pointer to one of the bodies can tell it may be gone (situations' addresses are reused).
    uint64_t GetFamilySerial() const { return mFamilySerial; }

    TPlanetLayerLinks* GetPlanetLayer() const override { return mPlanetLayer; }
    // The solar-system layer's own option set and its horizon set are on, and the horizon
    // set draws solid ground (mode 1, read through the installed reader).
    bool ShowsSolidGround() override;
    void SetPlanetLayer(TPlanetLayerLinks* layer) { mPlanetLayer = layer; }
    // The sky background of the situation's background layer (null without one).
    TSkyBackground* GetSkyBackground() const { return mSkyBackground; }
    void SetSkyBackground(TSkyBackground* background) { mSkyBackground = background; }

    // 10200 for true, 10199 for false, to the situation's listeners.
    void BroadcastRefresh(bool full) override;
    // The scene's whole frame is drawn again at its next update (the flag makes no difference).
    void RefreshScene(TScene* scene, bool full);
    // Every selected object, in order, labels itself in the scene in the highlight colour.
    void DrawSelectionLabels(TScene* scene);

    // ---- selection (situation_selection.cpp) ----
    void SetSelection(const TSelection* object);
    void AddToSelection(const TSelection* object, bool atFront, bool quiet);
    void Deselect(const TSelection* object, bool quiet);
    bool IsSelected(const TSelection* object) const;
    bool FindSelected(const TSelection* object, TSelection*& item) const;
    bool HasSelection() const { return mSelection->GetCount() > 0; }
    int32_t GetSelectionCount() const { return mSelection->GetCount(); }
    TSelection* GetSingleSelection() const;
    std::unique_ptr<TSelectionList> CopySelectionList() const { return mSelection->Clone(); }
    void ReplaceSelectionList(std::unique_ptr<TSelectionList> list);
    TSelectionList& GetSelectionList() { return *mSelection; }

    // ---- space flight (situation_flight.cpp) ----
    // Entering puts the observer on a spaceship where the view is, with the flight option
    // set, the sky view closed to clicks and the keyboard accelerators off; leaving puts a
    // fixed observer there, looking at the Sun, with the option sets as they were.
    // Entering while flying and leaving while not flying do nothing; without a scene
    // nothing happens.
    void SetSpaceFlightMode(bool enter);
    bool IsInSpaceFlight() const { return mFlightOptions != nullptr; }

    // ---- persistence (situation_persistence.cpp) ----
    // A failed read throws and leaves the situation as it was.
    void WriteToValueList(TValueList& list);
    void ReadFromValueList(const TValueList& list);
    void WriteToStream(LStream& stream, int32_t version);
    void ReadFromStream(LStream& stream, int32_t version);

    // ---- objects near a target, for the labels (situation_near.cpp) ----
    // A new collection around the target given in the frame; its kind follows the
    // target's distance from the observer.
    void BeginNearObjects(const TCartesian& target, int32_t frame);
    // Offered by the layers for each object they draw (see TNearObjects).
    void ConsiderNearStar(int16_t magnitude, const TCartesian& parsecs, const TNearObjectMaker& make);
    void ConsiderNearGalaxy(float brightness, const float lightYears[3], const TNearObjectMaker& make);
    void ConsiderNearPlanet(int32_t bodyCode, double distance, const TNearObjectMaker& make);
    // At the start of every frame: the collection goes unless the nearby-objects switch is
    // on and a guide set asks for it.
    void CheckNearObjectsWanted();
    void ClearNearObjects() { mNear.Clear(); }
    const TSelectionList* GetNearObjects() const { return mNear.GetObjects(); }
    const TNearObjects& GetNearCollection() const { return mNear; }

    // ---- computing at another instant (instant_view.cpp; used through TInstantView) ----
    // Until released, everything asked of the situation is computed at the day (clamped to
    // the edition's range, as a clock is); its clock and its listeners hear nothing of it.
    void HoldInstant(JulianDay day);
    void ReleaseInstant();
    bool HoldsInstant() const { return mHeldClock != nullptr; }

    // Every live situation.
    static const std::vector<TSituation*>& GetSituationList();
    // Empties the selection of every document situation.
    static void ClearDocumentSelections();
    // An object about to be deleted leaves every selection, and a scene that follows it
    // stops following it.
    static void ForgetObject(const TSelection* object);

private:
    static uint64_t NextFamilySerial();
    void ListenToClock(TFlowingTime* clock);
    void CreateMembers();
    void SendSelectionMessage(int32_t number, TSelection* selection, TSituation* situation);
    void SendPlain(int32_t number);
    void ResetViewOptions();
    // The overlay object of the situation's scene (situation_scene.cpp).
    bool SceneHasOverlay() const;
    void RemoveSceneOverlay();
    void DeletePaths();
    // A situation that goes while flying gives the keyboard accelerators back.
    void EndSpaceFlightAtDeath() noexcept;
    // Persistence helpers.
    struct Snapshot;
    std::unique_ptr<Snapshot> TakeSnapshot();
    void RestoreSnapshot(Snapshot& snapshot);
    void ReadStreamBody(LStream& stream, int32_t version);
    void ReadValueListBody(const TValueList& list);
    // The body whose solid ground may hide the object (see IsHiddenByGround), or null; the
    // object's direction in the local horizon frame when there is one.
    TDynamicPlanet* GroundThatMayHide(const TSelection* object, TCartesian& local);
    // The body whose solid ground is drawn around the observer and may hide things, or null.
    TDynamicPlanet* SolidGroundUnderfoot();
    // Whether the body's drawn ground covers the local direction.
    bool IsLocalHiddenByDrawnGround(TDynamicPlanet& body, TCartesian local, const Skyline& skyline);

    bool mModified = false;
    void FollowHeldInstant();

    std::unique_ptr<TFlowingTime> mOwnClock;
    TFlowingTime* mCurrentClock = nullptr;
    // The held instant as a clock no one listens to, kept between holds; set while held.
    std::unique_ptr<TFlowingTime> mInstantClock;
    TFlowingTime* mHeldClock = nullptr;
    std::unique_ptr<TLocation> mLocation;
    TPlanetLocation* mSurfacePlace = nullptr;   // mLocation when it is a place on a body
    bool mIsDocumentSituation = true;
    std::unique_ptr<TSelectionList> mSelection;
    std::unique_ptr<TDynamicPlanet> mRoot;
    std::vector<std::unique_ptr<TLayer>> mLayers;
    std::vector<TLayer*> mSearchList;
    TPlanetLayerLinks* mPlanetLayer = nullptr;
    TSkyBackground* mSkyBackground = nullptr;
    TOptionsList mOptionsList;
    uint32_t mChangeCount = 0;
    struct TMotionCache {
        uint32_t changeCount = 0;
        double T = 0.0;
        const TStaticPlanet* object = nullptr;
        bool valid = false;
        bool moving = false;
        TCartesian motion;
    } mMotionCache;   // the last motion asked for: one per instant serves every star
    TSituationOptions mOptions;
    std::unique_ptr<TLocalizer> mLocalizer;
    uint32_t mLastActionKind = kNoActionKind;
    TNearObjects mNear;
    uint64_t mFamilySerial = NextFamilySerial();
    std::unique_ptr<TSelection> mRootSelection;
    std::unique_ptr<TSelection> mMoonSelection;
    // The option sets before the flight; present only while flying.
    std::unique_ptr<TFastHandleStream> mFlightOptions;
};

// Copies of recently left places, newest first, at most the limit (the scene record's).
const std::vector<std::unique_ptr<TLocation>>& GetRecentLocations();
void ClearRecentLocations();

// The program's handler list (the scene record's; null before the start made it).
TLHList* GetHandlerList();

// The two program-wide situation option sets of the options manager (current, scratch).
TSituationOptions& GetGlobalSituationOptions(int32_t which);

// The situation whose value list or stream is being transferred.
TSituation* GetCurrentSituation();

