/*
 * Ties each directive word to the function that begins its resource, in one table handed out as a
 * span.
 */
#include "tools/rescomp/kinds.h"

namespace rescomp {

std::span<const KindHandler> KindHandlers() {
    // Static, so the returned span stays valid after the call.
    static const KindHandler handlers[] = {
        {"STR#", BeginStringList},
        {"STR", BeginString},
        {"TrAn", BeginCharTable},
        {"PICT", BeginPicture},
        {"PPob", BeginLayout},
        {"WIND", BeginWindow},
        {"RidL", BeginRidL},
        {"Txtr", BeginTxtr},
        {"tab#", BeginTabList},
        {"clut", BeginColourTable},
        {"MENU", BeginMenu},
        {"BLOB", BeginBlob},
        {"CURS", BeginCursor},
        {"crsr", BeginColourCursor},
        {"TONE", BeginTone},
        {"WAVE", BeginWave},
        {"pltt", BeginPalette},
    };
    return handlers;
}

}  // namespace rescomp
