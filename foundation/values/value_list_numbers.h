#pragma once
// Numbers read from a value list only when the whole text is one: settings whose text was
// damaged keep what they held instead of becoming 0.
#include <cstdint>

class TValueList;

// Decimal integer text (spaces around it allowed); false when missing or anything else.
bool ReadWholeLong(const TValueList& list, int16_t listID, int16_t item, int32_t& value);
// A finite decimal number; false when missing, not a number, or infinite.
bool ReadWholeDouble(const TValueList& list, int16_t listID, int16_t item, double& value);
