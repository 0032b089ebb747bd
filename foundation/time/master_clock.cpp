#include "foundation/time/master_clock.h"

#include "foundation/time/flowing_time.h"

TFlowingTime* GetMasterClock() {
    // Never destroyed: listeners and situations may still hold it while the run ends.
    static TFlowingTime* master = new TFlowingTime();
    return master;
}
