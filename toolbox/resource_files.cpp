// Placeholder until the resource-file layer lands.
#include "toolbox/resource_files.h"
ResFileRefNum OpenResourceFile(const FSSpec&, int8_t) { return -1; }
void CloseResourceFile(ResFileRefNum) {}
OSErr LastResourceError() { return resFNotFound; }
void SetProgramResourceFile(ResFileRefNum) {}
