/* A plug-in that imports a module of its own, which the tests leave out: the host must name
 * the module it lacks. */
#include "plugins/sdk/caelix_plugin.h"

__declspec(dllimport) int NeededHelperValue(void);

__declspec(dllexport) int32_t DoOperation(int32_t selector, void* param) {
    (void)param;
    return selector == kSelOpen ? NeededHelperValue() - 7 : 0;
}
