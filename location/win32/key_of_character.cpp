#include <windows.h>

#include "location/spaceship_location.h"

uint16_t KeyOfCharacter(char c) {
    const SHORT key = VkKeyScanA(c);
    // -1: no key of this layout types it.
    return key == -1 ? 0 : uint16_t(key & 0xFF);
}
