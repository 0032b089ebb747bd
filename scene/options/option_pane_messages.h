#pragma once
// What option sets read from the messages of their dialog panes. The
// panes exist in the win build only: on the host no slider sends and no pane is found.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

class TMessage;

// The value shown by the slider that sent the message (its high value); false when the
// message did not come from a slider.
bool GetSliderMessageValue(const TMessage& message, double& value);
// Enables or disables the pane of that id within the outermost view of the pane that sent
// the message; nothing when either is missing.
void EnablePaneBesideSender(const TMessage& message, int32_t paneId, bool on);

// A slider's value truncated towards zero into an integer field, kept within the field's
// range; a message from no slider, or a value that is not a number, leaves the field alone.
template <class Integer>
void TakeTruncatedSliderValue(const TMessage& message, Integer& field) {
    double value = 0.0;
    if (!GetSliderMessageValue(message, value) || std::isnan(value)) return;
    constexpr double low = double(std::numeric_limits<Integer>::min());
    constexpr double high = double(std::numeric_limits<Integer>::max());
    field = Integer(std::trunc(std::clamp(value, low, high)));
}
