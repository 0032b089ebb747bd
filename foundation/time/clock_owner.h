#pragma once
// What the clock and the coordinate frames need of the sky scene: the situation that owns
// a clock (its current clock, its location, its flow limit, its broadcaster) and the scene
// that redraws it. The situation and the scene implement these; the foundations see no more.
#include <cstdint>

class LBroadcaster;
class TDynamicPlanet;
class TFlowingTime;
class TLocalizer;
class TLocation;
class TObserverPlace;

class TClockOwner {
public:
    virtual ~TClockOwner() = default;

    // The clock every user of the situation's time reads (its own or the master clock).
    virtual TFlowingTime* GetCurrentClock() = 0;
    virtual TLocation* GetLocation() = 0;
    // The same place as the clock and the frames see it (null when there is none).
    virtual TObserverPlace* GetObserverPlace() = 0;
    // The situation's listeners hear the clock's and the location's messages through it.
    virtual LBroadcaster* GetBroadcaster() = 0;
    // The frame converter and the position-request stamp, when the owner has them.
    virtual TLocalizer* GetLocalizer() { return nullptr; }
    virtual int32_t GetChangeCount() const { return 0; }
    // The owner's solar-system body with that code, or null.
    virtual TDynamicPlanet* FindBodyByCode(int32_t /*code*/) { return nullptr; }

    // Situation options: the flow stops at the limit in mode 3, after the span (days).
    virtual int32_t GetFlowLimitMode() const { return kDefaultFlowLimitMode; }
    virtual double GetLimitSpan() const { return kDefaultLimitSpan; }

    // Stops listening to the current clock, takes the master clock (on) or its own (off)
    // and listens to that one.
    virtual void UseSharedClock(bool on) = 0;

    // The kind of the last undoable step, by which runs of like steps merge into one.
    virtual void SetLastActionKind(uint32_t /*kind*/) {}

    // Whether the ground is drawn solid, hiding what lies below the horizon.
    virtual bool ShowsSolidGround() { return false; }

    static constexpr int32_t kDefaultFlowLimitMode = 1;
    static constexpr int32_t kStopAtLimitMode = 3;
    static constexpr double kDefaultLimitSpan = 10.0;
};

class TClockScene {
public:
    virtual ~TClockScene() = default;

    virtual TClockOwner* GetClockOwner() = 0;
    // A full redraw was forced and no frame has been captured since.
    virtual bool IsFullRedrawPending() const = 0;
};

// The situation whose value list or stream is being read or written, else null.
TClockOwner* GetSituationBeingRead();
void SetSituationBeingRead(TClockOwner* situation);

// The file version of the document being read (stream forms depend on it).
int32_t GetDocumentFileVersion();
void SetDocumentFileVersion(int32_t version);

// Every open sky view's scene, and the scene of the active sky window (or null).
// Scenes register themselves when made and leave when destroyed.
void RegisterClockScene(TClockScene* scene);
void UnregisterClockScene(TClockScene* scene);
int32_t CountClockScenes();
TClockScene* GetClockScene(int32_t index);   // index from 0; null outside the list
TClockScene* GetCurrentClockScene();
void SetCurrentClockScene(TClockScene* scene);
