/* A module the "needy" plug-in imports; the tests install the plug-in without it. */
__declspec(dllexport) int NeededHelperValue(void) { return 7; }
