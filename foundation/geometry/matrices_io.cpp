// The value-list form of matrices.
#include "foundation/geometry/comma_fields.h"
#include "foundation/geometry/matrices.h"
#include "foundation/values/value_list.h"

void TMatrix3x3::WriteToValueList(TValueList& list, int16_t listID, int16_t index) const {
    LStr255 text;
    for (const auto& row : m) {
        for (const double element : row) AppendExponentField(text, element, 12);
    }
    list.SetString(listID, index, text, false);
}

void TMatrix3x3::ReadFromValueList(const TValueList& list, int16_t listID, int16_t index) {
    LStr255 text;
    if (!list.GetString(listID, index, text)) return;
    // Field i = 5 lands in m[1][2]. Elements are stored straight into this matrix, so a text of
    // four fields replaces the first row and m[1][0] and leaves a mixture with the old values.
    ForEachCommaField(text, 9, [&](int i, const LString& field) { m[i / 3][i % 3] = field.ToDouble(); });
}
