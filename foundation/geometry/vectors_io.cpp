// The stream and value-list forms of vectors.
#include "foundation/geometry/comma_fields.h"
#include "foundation/geometry/vectors.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"

int32_t TCartesian::WriteFixed(LStream& stream, const TFixedCartesian& packed) {
    int32_t result = 0;
    for (const int32_t value : {packed.x, packed.y, packed.z}) {
        // A failed write does not stop the loop: the remaining components are still attempted, and
        // only the first nonzero code is kept.
        const int32_t code = stream.WriteLong(value);
        if (result == 0) result = code;
    }
    return result;
}

void TCartesian::ReadFixed(LStream& stream, TFixedCartesian& packed) {
    // Separate statements fix the order x, y, z; as arguments of a single call the reads could
    // happen in another order.
    packed.x = stream.ReadLong();
    packed.y = stream.ReadLong();
    packed.z = stream.ReadLong();
}

bool TCartesian::WriteToValueList(TValueList& list, const LString& key) const {
    LStr255 text;
    // Sixteen significant digits in all: a double can need 17 to come back exactly, so the last
    // bits may differ after reading.
    for (const double value : {x, y, z}) AppendExponentField(text, value, 15);
    return list.SetString(key, text, false);
}

bool TCartesian::WriteToValueList(TValueList& list, int16_t listID, int16_t index) const {
    return WriteToValueList(list, LStr255(listID, index));
}

bool TCartesian::ReadFromValueList(const TValueList& list, const LString& key) {
    LStr255 text;
    if (!list.GetString(key, text)) return false;
    double* const components[] = {&x, &y, &z};
    // Each field goes straight into its component, so "1.5, 2" sets x and y, leaves z as it was
    // and returns false. A caller that needs all or nothing should read into a spare vector.
    return ForEachCommaField(text, 3, [&](int i, const LString& field) {
               *components[i] = field.ToDouble();
           }) == 3;
}

bool TCartesian::ReadFromValueList(const TValueList& list, int16_t listID, int16_t index) {
    return ReadFromValueList(list, LStr255(listID, index));
}

bool TCartesian::WriteFixedToValueList(TValueList& list, const LString& key, const TFixedCartesian& packed) {
    LStr255 text;
    // AssignLong starts the text and the rest is appended, so (1, -2, 3) becomes "1,-2,3". Even
    // three values of eleven characters make only 35 with the commas.
    text.AssignLong(packed.x);
    text.AppendChar(',');
    text.AppendLong(packed.y);
    text.AppendChar(',');
    text.AppendLong(packed.z);
    return list.SetString(key, text, false);
}

bool TCartesian::WriteFixedToValueList(TValueList& list, int16_t listID, int16_t index,
                                       const TFixedCartesian& packed) {
    return WriteFixedToValueList(list, LStr255(listID, index), packed);
}

bool TCartesian::ReadFixedFromValueList(const TValueList& list, const LString& key, TFixedCartesian& packed) {
    LStr255 text;
    if (!list.GetString(key, text)) return false;
    int32_t* const components[] = {&packed.x, &packed.y, &packed.z};
    // Fields are parsed as integers, without passing through a double. As with the unpacked form,
    // a short text leaves packed partly changed.
    return ForEachCommaField(text, 3, [&](int i, const LString& field) {
               *components[i] = field.ToLong();
           }) == 3;
}

bool TCartesian::ReadFixedFromValueList(const TValueList& list, int16_t listID, int16_t index,
                                        TFixedCartesian& packed) {
    return ReadFixedFromValueList(list, LStr255(listID, index), packed);
}
