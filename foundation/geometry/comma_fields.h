#pragma once
// The comma-separated text forms that vectors and matrices keep in value lists.
#include "foundation/core/lstring.h"
#include "foundation/core/text_fields.h"

// Hands the first count fields of text (blanks trimmed) to store(index, field) in order,
// stopping early where the text runs out. Returns how many were handed over; a caller
// that stops short keeps what was stored so far.
template <typename Store>
int ForEachCommaField(const LString& text, int count, Store&& store) {
    int32_t position = 1;
    LStr255 field;
    for (int i = 0; i < count; ++i) {
        if (position > text.Length()) return i;
        NextCommaField(text, position, field, true);
        store(i, field);
    }
    return count;
}

// Appends value in exponent notation with precision digits after the point, after a ", "
// unless it is the first of its text.
inline void AppendExponentField(LString& text, double value, int16_t precision) {
    if (text.Length() > 0) text.Append(", ", 2);
    LStr255 field;
    field.AssignDouble(value, 0, precision);
    text.Append(field);
}
