#include "foundation/containers/handle_holder.h"
#include "foundation/os/program_folder.h"

void ReleaseOrForget(MemoryHandleHolder& holder) {
    // After the media layer has shut down (static containers at process exit) the block
    // is only forgotten.
    if (gQuickTimeRunning)
        holder.reset();
    else
        (void)holder.release();
}
