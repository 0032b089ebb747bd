/*
 * Answers with a constant false; nothing is looked up at run time.
 */
#include "toolbox/system/native_host.h"

namespace toolbox_system {

bool IsRunningUnderWine() { return false; }

}  // namespace toolbox_system
