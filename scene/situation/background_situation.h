#pragma once
// The application's situation that belongs to no window: computations that move a clock
// (the rise, transit and set solver) run on it after copying a scene's place and time, so
// that no document's own situation is disturbed.
#include <memory>

class TSituation;

// The application's, set once it is made (null withdraws it).
void SetBackgroundSituation(TSituation* situation);

// The scratch situation holding a copy of the source's place and instant: the application's
// when there is one, otherwise a new one that the holder deletes.
class TScratchSituation {
public:
    explicit TScratchSituation(TSituation& source);
    ~TScratchSituation();
    TScratchSituation(const TScratchSituation&) = delete;
    TScratchSituation& operator=(const TScratchSituation&) = delete;
    TSituation* Get() const { return mSituation; }

private:
    std::unique_ptr<TSituation> mOwn;
    TSituation* mSituation;
};
