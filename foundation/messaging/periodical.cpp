/*
 * Keeps two process-wide lists of objects to tick and gives each object an optional timer of its
 * own. Joining makes a list on demand, and a pass hands the caller's event to Tick of the members.
 * A timer tick has no such event, so OnTimer builds one before it takes the same path into Tick.
 * The lists hold plain pointers, so an object has to leave them before it dies.
 */
#include "foundation/messaging/periodical.h"
#include "foundation/containers/tarray.h"
#include "foundation/os/frame_window.h"
#include "toolbox/clock.h"

namespace {

// The two lists are made on first use and live until the process ends.
TArray<LPeriodical*>*& IdleList() {
    static TArray<LPeriodical*>* list = nullptr;
    return list;
}

TArray<LPeriodical*>*& RepeatList() {
    static TArray<LPeriodical*>* list = nullptr;
    return list;
}

void Join(TArray<LPeriodical*>*& list, LPeriodical* periodical) {
    if (list == nullptr) list = new TArray<LPeriodical*>();
    if (list->FetchIndexOf(periodical) == kIndexNone) list->AddItem(periodical);
}

// A list that nobody joined is still null, so the destructor can call this for an object that
// never joined.
void Leave(TArray<LPeriodical*>* list, LPeriodical* periodical) {
    if (list != nullptr) list->Remove(periodical);
}

void RunList(TArray<LPeriodical*>* list, ToolboxEventRecord* event) {
    if (list == nullptr) return;
    TArrayIterator<LPeriodical*> walk(*list);
    LPeriodical* periodical = nullptr;
    while (walk.Advance(periodical)) periodical->Tick(event);
}

}  // namespace

// Leaves both lists, since a pointer left behind would be ticked after the object is gone.
LPeriodical::~LPeriodical() {
    LPeriodical::LeaveIdlers();
    LPeriodical::LeaveRepeaters();
}

void LPeriodical::JoinIdlers() { Join(IdleList(), this); }

void LPeriodical::LeaveIdlers() {
    Leave(IdleList(), this);
    StopTimer();
}

void LPeriodical::JoinRepeaters() { Join(RepeatList(), this); }

// An object that is also in the idle list stays there, so it can still count as active though its
// timer has stopped.
void LPeriodical::LeaveRepeaters() {
    Leave(RepeatList(), this);
    StopTimer();
}

void LPeriodical::StartTimer(double period) { TimerStart(period); }
void LPeriodical::StartTimerAlt(double period) { TimerStart(period); }

bool LPeriodical::IsActive() const {
    TArray<LPeriodical*>* idlers = IdleList();
    LPeriodical* self = const_cast<LPeriodical*>(this);
    return (idlers != nullptr && idlers->FetchIndexOf(self) != kIndexNone) || IsTimerRunning();
}

void LPeriodical::TimerStart(double period) {
    if (!mTimerTask) mTimerTask = std::make_unique<TTimerTask<LPeriodical>>(this, &LPeriodical::OnTimer);
    mPeriod = period;
    // A refused timer leaves the periodical without timer ticks; nobody is told.
    mTimerTask->StartTimer(gFrameWindow, period, period);
}

void LPeriodical::StopTimer() {
    if (mTimerTask) mTimerTask->StopTimer();
}

void LPeriodical::OnTimer(LTimerTask*) {
    // The tick is lost, not put off; the next one comes with the next period.
    if (gTimerTicksSuspended) return;
    ToolboxEventRecord event;
    event.what = 0;
    event.message = 0;
    event.when = TickCount();
    GetGlobalMousePoint(event.where);
    // A timer brings no key state, so the modifiers come from the main loop's record.
    event.modifiers = gToolboxEventRecord.modifiers;
    Tick(&event);
}

void LPeriodical::RunIdlers(ToolboxEventRecord* event) { RunList(IdleList(), event); }

void LPeriodical::RunRepeaters(ToolboxEventRecord* event) { RunList(RepeatList(), event); }
