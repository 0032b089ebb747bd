#pragma once
// The program's scratch situation: the searches over many instants (rise, transit and set)
// run on a copy of a view's place and time in it, never on the view's own situation, whose
// cached positions they would turn over.
#include <memory>

class TSituation;

// Made on first use, with the layers and bodies of the handler list of that moment; not a
// document's situation.
TSituation& GetBackgroundSituation();
// The next use makes a new one; a change of handler list does this, since the old
// situation's layers belong to the old list.
void ReleaseBackgroundSituation();

// The scratch situation holding a copy of the source's place and instant: the program's
// background situation, or a new one of its own when the source is that situation.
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
