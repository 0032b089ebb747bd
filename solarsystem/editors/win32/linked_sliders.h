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
// The range a number typed into a plain number field, or into a slider's field, must lie in
// (a dragged slider is pulled in by the element setters without a word).
void SetFieldRange(LView& view, uint32_t id, double minimum, double maximum);
// The same for values the body clamps: a number typed past the range is pulled in to its
// nearer end and the user told, in place of being refused.
void SetFieldClamp(LView& view, uint32_t id, double minimum, double maximum);
// The value the message brings, from the slider or from its field; the other is brought in
// step. False when the view has no such slider, or the field's text is not the user's new
// number (text written into it, an empty or unfinished text, the slider's own value, a
// number below the range that more digits may still bring into it). A typed number that no
// more keys bring into the range is refused: the user is told (string list 10186, the field's
// label and range), the slider and its field go back to what the field held before the user
// began typing, and that value is answered, to be applied in place of the refused one.
bool ReadLinkedValue(LView& view, uint32_t id, const TMessage& message, double& value);
// A plain number field's value and text. Until the field is left, a text that is no number
// or lies outside the field's range is not read (false): the field refuses it when left.
bool ReadFloatField(LView& view, uint32_t id, double& value);
void WriteFloatField(LView& view, uint32_t id, double value);
