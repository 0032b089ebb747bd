/*
 * Keeps a queue of callables that PostMainLoopWork fills and RunMainLoopWork empties a batch at a
 * time. The queue has no lock and the wake-up goes to the posting thread itself, so posting and
 * running belong on one thread.
 */
#include "framework/app/main_loop_work.h"
#include "framework/app/exception_report.h"
#include <deque>
#include <utility>
#include <vector>
#include <windows.h>

namespace {

std::deque<std::function<void()>>& Waiting() {
    static std::deque<std::function<void()>> waiting;
    return waiting;
}

std::vector<std::function<void()>>& Discarders() {
    static std::vector<std::function<void()>> discarders;
    return discarders;
}

}  // namespace

void PostMainLoopWork(std::function<void()> work) {
    if (!work) return;
    Waiting().push_back(std::move(work));
    // A loop waiting for a message wakes up for it.
    PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
}

bool RunMainLoopWork() {
    std::deque<std::function<void()>> now;
    // Swapping first leaves the shared queue empty, so a piece that posts more work cannot disturb
    // the batch being walked.
    now.swap(Waiting());
    for (std::function<void()>& work : now)
        CallGuarded("work of the main loop", 0, [&] {
            work();
            return 0;
        });
    return !now.empty();
}

bool HasMainLoopWork() { return !Waiting().empty(); }

void DiscardMainLoopWork() {
    Waiting().clear();
    for (const std::function<void()>& discard : Discarders()) discard();
}

void AddMainLoopWorkDiscarder(std::function<void()> discard) {
    if (discard) Discarders().push_back(std::move(discard));
}
