/*
 * Keeps the one shared position record, zeroed when first asked for.
 */
#include "plugins/links/web_links.h"

TLinksPosition& LinksPositionRecord() {
    static TLinksPosition record;
    return record;
}
