#pragma once
// Objects ticked again and again without a message of their own: from the main loop's
// idle list, from the repeat list (main loop and modal dialog loops), or from a Win32
// timer on the frame window. The three ways are independent; all run on the UI thread.
#include "foundation/os/event_record.h"
#include "foundation/os/timer_task.h"
#include <memory>

class LPeriodical {
public:
    LPeriodical() = default;
    virtual ~LPeriodical();
    LPeriodical(const LPeriodical&) = delete;
    LPeriodical& operator=(const LPeriodical&) = delete;

    // Joining twice keeps one entry. Leaving either list also stops the timer.
    virtual void JoinIdlers();
    virtual void LeaveIdlers();
    virtual void JoinRepeaters();
    virtual void LeaveRepeaters();
    virtual void Tick(ToolboxEventRecord* event) = 0;
    // Starts (or restarts) the timer with the period in seconds.
    virtual void StartTimer(double period);
    virtual void StartTimerAlt(double period);

    // In the idle list, or its timer runs; the repeat list does not count.
    bool IsActive() const;
    bool IsTimerRunning() const { return mTimerTask && mTimerTask->IsRunning(); }
    double GetPeriod() const { return mPeriod; }
    // The timer task, made on the first start; null before.
    const LTimerTask* GetTimerTask() const { return mTimerTask.get(); }

    void TimerStart(double period);
    // Stops the timer; the task stays for the next start.
    void StopTimer();
    // A timer tick: dropped while gTimerTicksSuspended, else a Tick with a null event.
    void OnTimer(LTimerTask* task);

    // One pass over a list: every member in joining order, including members that join
    // during the pass; a member that leaves before it is reached is skipped.
    static void RunIdlers(ToolboxEventRecord* event);
    static void RunRepeaters(ToolboxEventRecord* event);

private:
    std::unique_ptr<TTimerTask<LPeriodical>> mTimerTask;
    double mPeriod = 1.0;
};
