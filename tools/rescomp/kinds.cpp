#include "tools/rescomp/kinds.h"

namespace rescomp {

std::span<const KindHandler> KindHandlers() {
    static const KindHandler handlers[] = {
        {"STR#", BeginStringList},
        {"STR", BeginString},
        {"TrAn", BeginCharTable},
        {"PICT", BeginPicture},
    };
    return handlers;
}

}  // namespace rescomp
