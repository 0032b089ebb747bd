#pragma once
// A slider and the number field that shows its value, used as one control by the element
// editors: both send the slider's message, and whichever moved writes the other.
#include <cstdint>

class LListener;
class LView;
class TMessage;

// Marks the slider unbounded, sets its range and value, and writes its field.
void FillLinkedSlider(LView& view, uint32_t id, double minimum, double maximum, double value);
// A new value in the slider and its field; a field being typed in keeps its text while
// that text says the value.
void SetLinkedValue(LView& view, uint32_t id, double value);
// Listens to the slider and its field.
void ListenToLinked(LView& view, uint32_t id, LListener* listener);
// The value the message brings, from the slider or from its field; the other is brought in
// step. False when the view has no such slider, or the field's text is not the user's new
// number (text written into it, an empty or unfinished text, the slider's own value).
bool ReadLinkedValue(LView& view, uint32_t id, const TMessage& message, double& value);
// A value typed into a slider's field: within minimum .. maximum it is taken as it is.
// Outside, the user is told (string list 10186, the item naming the field and its range), the
// slider and its field go back to what the field held before the user began typing, and
// that value is answered, to be applied in place of the refused one.
double TakeTypedValueInRange(LView& view, uint32_t id, double value, double minimum, double maximum,
                             int16_t refusalItem);
// The same for a typed value, the refusal's item holding ^0 and ^1 for the range's ends; a
// slider dragged past the range is pulled in without a word.
double TakeTypedValueInRangeNamed(LView& view, uint32_t id, double value, double minimum, double maximum,
                                  int16_t refusalItem);
// A plain number field's value and text.
bool ReadFloatField(LView& view, uint32_t id, double& value);
void WriteFloatField(LView& view, uint32_t id, double value);
