/*
 * Answers 65307, since architecture 0xFFFF matches no listed processor.
 */
#include "app/startup/startup_services.h"

int32_t SystemProcessorCode() { return ProcessorCodeFor(0xFFFF, 0, false); }
