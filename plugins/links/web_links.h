#pragma once
// The object-links position, and the online services the links reach browsers with.
#include "plugins/online/netscape.h"
#include "plugins/online/url_placeholders.h"

// The object-links code's decoded position; the find panel clears it before each search.
struct TLinksPosition {
    double values[3] = {0.0, 0.0, 0.0};
};
TLinksPosition& LinksPositionRecord();
