/*
 * Decodes percent escapes and swaps single bytes inside a zero-terminated buffer, whose text never
 * gets longer.
 */
#include "foundation/text/url_text.h"

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

char* URLDecodeInPlace(char* text) {
    if (text == nullptr) return text;
    // Reading ahead of writing is the same as moving the rest left after each escape.
    char* out = text;
    for (const char* in = text; *in != 0;) {
        // The second digit is read only after the first proved valid, so a text ending in "%" or
        // "%4" is not read past its terminator and keeps those characters.
        int high = in[0] == '%' ? HexValue(in[1]) : -1;
        int low = high >= 0 ? HexValue(in[2]) : -1;
        if (low >= 0) {
            *out++ = char(high * 16 + low);
            in += 3;
        } else {
            *out++ = *in++;
        }
    }
    *out = 0;
    return text;
}

void ReplaceChar(char* text, char from, char to) {
    if (text == nullptr) return;
    for (; *text != 0; ++text)
        if (*text == from) *text = to;
}
