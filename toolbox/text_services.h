#pragma once
// Character-set queries of the system code page.
#include <cstdint>

// Whether the byte at offset (from 0) of text is a character of its own rather than
// one byte of a double-byte character. The system code page is Windows-1252, where
// every byte is, but callers still ask so that the rule stays visible where it applies.
bool IsSingleByteCharacter(const void* text, int16_t offset);
