/*
 * Loads a string list item and compares it with the start of the text.
 */
#include "stars/search/list_item_prefix.h"

bool StartsWithListItem(const LString& text, int16_t list, int16_t item, uint8_t& length) {
    LStr255 prefix;
    prefix.AssignStringListItem(list, item);
    length = prefix.Length();
    return length > 0 && text.StartsWith(prefix.TextPtr(), prefix.Length());
}
