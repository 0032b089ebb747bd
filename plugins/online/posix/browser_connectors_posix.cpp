#include "plugins/online/browser_connectors.h"

// No browser is reached from the host builds.
TInternetConnector* MakeBrowserConnector(int32_t) { return nullptr; }
