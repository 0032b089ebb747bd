#include "location/spaceship_location.h"

// A US keyboard, as the tools and host tests see it.
uint16_t KeyOfCharacter(char c) {
    if (c >= 'a' && c <= 'z') return uint16_t(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return uint16_t(c);
    switch (c) {
        case '<': case ',': return 0xBC;
        case '>': case '.': return 0xBE;
        default: return 0;
    }
}
