/*
 * Moves one option value at a time between a set's field and the value list, the stream, the
 * spec's default or a pane's message. The header's table walks call in here through std::visit, so
 * the member's type picks the overload and its spec picks the case. Where a number has a
 * fromDocument rule, that rule comes before plainRead and the range. Value-list reads and pane
 * messages that give nothing usable leave the field as it was, so whatever it held before the call
 * stands.
 */
#include "scene/options/option_fields.h"

#include <algorithm>
#include <cmath>

#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "scene/options/option_pane_messages.h"
#include "scene/options/option_values.h"

namespace option_fields {

void WriteValue(TValueList& list, const LString& key, bool value, bool category) {
    list.SetBoolean(key, value, category);
}
// Stored as a long from 0 to 255, which the matching read masks back to the same byte.
void WriteValue(TValueList& list, const LString& key, uint8_t value, bool category) {
    list.SetLong(key, int32_t(value), category);
}
void WriteValue(TValueList& list, const LString& key, int16_t value, bool category) {
    list.SetShort(key, value, category);
}
void WriteValue(TValueList& list, const LString& key, int32_t value, bool category) {
    list.SetLong(key, value, category);
}
void WriteValue(TValueList& list, const LString& key, const TRGBColor& value, bool category) {
    list.SetRGBColor(key, value, category);
}

// Takes the whole spec, unlike the other overloads, because it needs the number of decimals as
// well as the category.
void WriteValue(TValueList& list, const LString& key, double value, const TOptionFieldSpec& spec) {
    list.SetDouble(key, value, 'f', spec.precision, spec.category);
}

void ReadValue(const TValueList& list, const LString& key, const TOptionFieldSpec&, bool& field) {
    list.GetBoolean(key, field);
}
void ReadValue(const TValueList& list, const LString& key, const TOptionFieldSpec&, uint8_t& field) {
    int32_t value = 0;
    // The spec's range is not applied here: a listed 300 becomes 44 and -1 becomes 255.
    if (list.GetLong(key, value)) field = uint8_t(value & 0xFF);
}

namespace {

// A whole number of the list, as its own accessor reads it, through the field's fromDocument rule.
template <class Integer>
void ReadFromDocument(const TValueList& list, const LString& key, const TOptionFieldSpec& spec, Integer& field) {
    // Read as a long even for a short field, so the rule sees the number before it is narrowed.
    // The rule's result is cast unchecked and must fit the field's type.
    int32_t value = 0;
    if (list.GetLong(key, value)) field = Integer(spec.fromDocument(double(value), double(field)));
}

}  // namespace

void ReadValue(const TValueList& list, const LString& key, const TOptionFieldSpec& spec, int16_t& field) {
    if (spec.fromDocument != nullptr) {
        ReadFromDocument(list, key, spec, field);
        return;
    }
    if (spec.plainRead) {
        // The clamp runs in 32 bits because the default bounds are those of int32_t and would not
        // fit a short. With a range of -200 to 600, a listed 900 becomes 600.
        if (int16_t plain = 0; list.GetShort(key, plain))
            field = int16_t(std::clamp<int32_t>(plain, spec.low, spec.high));
        return;
    }
    // Works on a 32-bit copy, stored only on success. The bounds are cut to those of a short, so
    // default bounds become -32768 to 32767 and the cast back loses nothing.
    int32_t value = field;
    if (ReadBoundedLong(list, key, std::max<int32_t>(spec.low, INT16_MIN), std::min<int32_t>(spec.high, INT16_MAX),
                        value))
        field = int16_t(value);
}
void ReadValue(const TValueList& list, const LString& key, const TOptionFieldSpec& spec, int32_t& field) {
    // Same order of cases as for a short, but the spec's bounds already fit the field and need no
    // cutting.
    if (spec.fromDocument != nullptr) ReadFromDocument(list, key, spec, field);
    else if (!spec.plainRead) ReadBoundedLong(list, key, spec.low, spec.high, field);
    else if (int32_t plain = 0; list.GetLong(key, plain)) field = std::clamp(plain, spec.low, spec.high);
}
void ReadValue(const TValueList& list, const LString& key, const TOptionFieldSpec& spec, TRGBColor& field) {
    if (spec.plainRead) list.GetRGBColor(key, field);
    else ReadCheckedColour(list, key, field);
}
void ReadValue(const TValueList& list, const LString& key, const TOptionFieldSpec& spec, double& field) {
    if (spec.fromDocument != nullptr) {
        // The rule is handed the number even when it is NaN or infinite, so refusing such input is
        // up to the rule.
        double value = 0.0;
        if (list.GetDouble(key, value)) field = spec.fromDocument(value, field);
        return;
    }
    if (spec.plainRead) {
        list.GetDouble(key, field);   // text that is no number reads as 0
        return;
    }
    LStr255 text;
    // Reads the pair as text and tests the converted number before storing it, so a NaN or an
    // infinity cannot replace the field.
    if (list.GetString(key, text) && std::isfinite(text.ToDouble())) field = text.ToDouble();
}

void WriteValue(LStream& stream, bool value) { stream.WriteBoolean(value); }
// The cast keeps the bits: 200 is passed as -56, and the unsigned read gives 200 again.
void WriteValue(LStream& stream, uint8_t value) { stream.WriteByte(int8_t(value)); }
void WriteValue(LStream& stream, int16_t value) { stream.WriteShort(value); }
void WriteValue(LStream& stream, int32_t value) { stream.WriteLong(value); }
void WriteValue(LStream& stream, const TRGBColor& value) { stream.WriteRGBColor(value); }
void WriteValue(LStream& stream, double value) { stream.WriteDouble(value); }
void ReadValue(LStream& stream, bool& field) { field = stream.ReadBoolean(); }
void ReadValue(LStream& stream, uint8_t& field) { field = stream.ReadUByte(); }
void ReadValue(LStream& stream, int16_t& field) { field = stream.ReadShort(); }
void ReadValue(LStream& stream, int32_t& field) { field = stream.ReadLong(); }
void ReadValue(LStream& stream, TRGBColor& field) { stream.ReadRGBColor(field); }
void ReadValue(LStream& stream, double& field) {
    // The number is taken off the stream before it is tested, so the next field is read from the
    // right place even when this one is refused.
    const double value = stream.ReadDouble();
    if (std::isfinite(value)) field = value;
}
// Flags, bytes and colours have no use for the spec here; these overloads let the table walk make
// one call for every type.
void ReadValue(LStream& stream, const TOptionFieldSpec&, bool& field) { ReadValue(stream, field); }
void ReadValue(LStream& stream, const TOptionFieldSpec&, uint8_t& field) { ReadValue(stream, field); }
// Stream values are not held to the spec's low and high; a set that needs that calls
// ClampOptionFields afterwards. The value is read in both branches, which keeps the stream in
// step.
void ReadValue(LStream& stream, const TOptionFieldSpec& spec, int16_t& field) {
    if (spec.fromDocument == nullptr) ReadValue(stream, field);
    else field = int16_t(spec.fromDocument(stream.ReadShort(), field));
}
void ReadValue(LStream& stream, const TOptionFieldSpec& spec, int32_t& field) {
    if (spec.fromDocument == nullptr) ReadValue(stream, field);
    else field = int32_t(spec.fromDocument(stream.ReadLong(), field));
}
void ReadValue(LStream& stream, const TOptionFieldSpec&, TRGBColor& field) { ReadValue(stream, field); }
void ReadValue(LStream& stream, const TOptionFieldSpec& spec, double& field) {
    if (spec.fromDocument == nullptr) ReadValue(stream, field);
    else field = spec.fromDocument(stream.ReadDouble(), field);
}

void SetDefault(const TOptionFieldSpec& spec, bool& field) { field = spec.defaultValue != 0; }
// The default is a double in the table, so a fraction is dropped (2.7 becomes 2) and it must lie
// within the field's type.
void SetDefault(const TOptionFieldSpec& spec, uint8_t& field) { field = uint8_t(spec.defaultValue); }
void SetDefault(const TOptionFieldSpec& spec, int16_t& field) { field = int16_t(spec.defaultValue); }
void SetDefault(const TOptionFieldSpec& spec, int32_t& field) { field = int32_t(spec.defaultValue); }
void SetDefault(const TOptionFieldSpec& spec, TRGBColor& field) { field = spec.defaultColour; }
void SetDefault(const TOptionFieldSpec& spec, double& field) { field = spec.defaultValue; }

namespace {

// Shared by the three whole-number types. A mixed box, value 2, gives 1 for kCheckBox but 0 for
// kCheckBoxAtOne; other pane kinds leave the field alone.
template <class Integer>
void TakeNumber(const TMessage& message, TOptionPane pane, Integer& field) {
    if (pane == TOptionPane::kTruncatedSlider) TakeTruncatedSliderValue(message, field);
    else if (pane == TOptionPane::kCheckBox) field = Integer(message.GetFirstValue() != 0);
    else if (pane == TOptionPane::kCheckBoxAtOne) field = Integer(message.GetFirstValue() == 1);
}

}  // namespace

void TakePaneMessage(const TMessage& message, TOptionPane pane, bool& field) {
    if (pane == TOptionPane::kCheckBox) field = message.GetFirstValue() != 0;
    else if (pane == TOptionPane::kCheckBoxAtOne) field = message.GetFirstValue() == 1;
}
void TakePaneMessage(const TMessage& message, TOptionPane pane, uint8_t& field) { TakeNumber(message, pane, field); }
void TakePaneMessage(const TMessage& message, TOptionPane pane, int16_t& field) { TakeNumber(message, pane, field); }
void TakePaneMessage(const TMessage& message, TOptionPane pane, int32_t& field) { TakeNumber(message, pane, field); }
void TakePaneMessage(const TMessage& message, TOptionPane pane, TRGBColor& field) {
    if (pane != TOptionPane::kColour) return;
    // The cast gives null for a message of another class, and the colour is then kept.
    if (const auto* colour = dynamic_cast<const TColourMessage*>(&message)) field = colour->GetColour();
}
void TakePaneMessage(const TMessage& message, TOptionPane pane, double& field) {
    double value = 0.0;
    // The slider test must come first, as it fills the value. 7.9 becomes 7 and -7.9 becomes -7.
    // An infinite value is refused here, while the whole-number fields clamp it to their type's
    // limit.
    if (pane == TOptionPane::kTruncatedSlider && GetSliderMessageValue(message, value) && std::isfinite(value))
        field = std::trunc(value);
}

}  // namespace option_fields
