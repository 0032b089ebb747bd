#pragma once
// Fields of delimited text lines, blank trimming and raw byte-run primitives.
// A blank is the byte 0x20 only.
#include "foundation/core/lstring.h"
#include <cstddef>
#include <cstdint>

// Reads the field that starts at position (1-based) up to the next separator or the end,
// and moves position past the separator. Past the end: an empty field, position length + 2.
void NextField(const LString& text, unsigned char separator, int32_t& position, LString& field, bool trim);
void NextCommaField(const LString& text, int32_t& position, LString& field, bool trim);
void NextTabField(const LString& text, int32_t& position, LString& field, bool trim);
// Field n (from 0) of a tab-separated text: its start and its length + 1 (span).
bool LocateTabField(const LString& text, int32_t n, LString& field, int32_t& start, int32_t& span);
void SplitFourCommaFields(const LString& text, LString& first, LString& second, LString& third, LString& fourth);

int16_t TrimLeadingBlanks(LString& text);   // returns how many were removed
void TrimTrailingBlanks(LString& text);
// Indents by three blanks (list panels).
void PadWithBlanks(LString& text);

// Raw length-prefixed texts (a length byte, then up to 255 characters).
void AppendPString(unsigned char* destination, const unsigned char* source);
void CopyPString(unsigned char* destination, const unsigned char* source);
// Byte-wise from the length bytes on: the first difference (a - b), or 0.
int32_t ComparePStringBytes(const unsigned char* a, const unsigned char* b);
int32_t ToUpperAscii(int32_t c);

// Overlap-safe copy; the source comes first.
void BlockCopy(const void* source, void* destination, size_t count);
// A new malloc'ed block holding both runs (free it), or null.
void* ConcatenateBlocks(const void* first, int32_t firstLength, const void* second, int32_t secondLength);
