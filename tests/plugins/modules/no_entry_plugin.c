/* A module without the DoOperation function: the host keeps it and says it can do nothing. */
#include <windows.h>

__declspec(dllexport) int NotTheEntryPoint(void) { return 1; }
