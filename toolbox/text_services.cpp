/*
 * Checks only the arguments; the text itself is not read.
 */
#include "toolbox/text_services.h"

bool IsSingleByteCharacter(const void* text, int16_t offset) {
    return text != nullptr && offset >= 0;
}
