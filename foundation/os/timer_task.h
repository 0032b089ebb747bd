#pragma once
// Win32 timers as objects. A task's timer id is the task's own address, and the one timer
// callback of all tasks finds the task by that id and calls its Fire. Every task is in a
// process-wide list from construction to destruction.
#include "foundation/os/frame_window.h"
#include <cstdint>

class LTimerTask {
public:
    LTimerTask();
    virtual ~LTimerTask();
    LTimerTask(const LTimerTask&) = delete;
    LTimerTask& operator=(const LTimerTask&) = delete;

    virtual void SetUserValue(int32_t value) { mUserValue = value; }
    virtual int32_t GetUserValue() const { return mUserValue; }
    // Called when the timer elapses.
    virtual void Fire() = 0;

    // Sets the timer on the window with the period in seconds (the first delay is not
    // used: the first tick comes after one period); a running timer is stopped first.
    // 0, or -50 when the system refused the timer.
    int32_t StartTimer(OSWindowHandle window, double firstDelay, double period);
    void StopTimer();
    bool IsRunning() const { return mTimerId != 0; }
    uintptr_t GetTimerId() const { return mTimerId; }
    OSWindowHandle GetWindow() const { return mWindow; }

private:
    uintptr_t mTimerId = 0;   // 0 when not running
    int32_t mUserValue = 0;
    OSWindowHandle mWindow = nullptr;
};

// A timer task that calls a member operation of an object, with the task as argument.
template <class T>
class TTimerTask : public LTimerTask {
public:
    using Method = void (T::*)(LTimerTask* task);

    TTimerTask(T* object, Method method) : mObject(object), mMethod(method) {}

    void Fire() override {
        if (mObject != nullptr && mMethod != nullptr) (mObject->*mMethod)(this);
    }

private:
    T* mObject;
    Method mMethod;
};

// The timer interval in milliseconds: period x 1000.0 truncated toward zero.
uint32_t TimerIntervalMilliseconds(double period);

// The common part of the timer callback: fires the first task whose timer id is the given
// one. An exception thrown by Fire is dropped; an id of no task is ignored.
void DispatchTimerTask(uintptr_t timerId);

// The system side (timer_task_win32.cpp / timer_task_posix.cpp): sets a timer that makes
// the callback dispatch the returned id every interval; 0 when refused.
uintptr_t SystemSetTimer(OSWindowHandle window, uintptr_t requestedId, uint32_t milliseconds);
void SystemKillTimer(OSWindowHandle window, uintptr_t timerId);
