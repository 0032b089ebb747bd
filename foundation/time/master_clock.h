#pragma once
// The process-wide master clock that every situation uses in the shared-clock mode.
class TFlowingTime;

// Made on the first call and kept, unchanged, to the end of the run.
TFlowingTime* GetMasterClock();
