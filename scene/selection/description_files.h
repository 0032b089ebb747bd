#pragma once
// Object descriptions: text files named after the object in the descriptions folder, in
// UTF-16 with a byte-order mark or in the system code page (Windows-1252).
#include <cstdint>
#include <span>
#include <string>

#include "foundation/core/lstring.h"

constexpr int16_t kDescriptionFolderItem = 14;

// The file name of an object's description: the name with every character a file name may
// not hold, and every "..", made '_', then "_Long" for the long form and ".txt". Object
// names such as "C/2023 A3" thus stay inside the folder.
std::string DescriptionFileName(const LString& name, bool longForm);

// A description file's contents as text, by its first two bytes: 0x0000 and a UTF-8 mark
// give none; FE FF is big-endian UTF-16 (none when its first character is 0), FF FE
// little-endian; anything else is text of the system code page.
std::u16string DecodeDescription(std::span<const uint8_t> bytes);

// The object's description, the long form falling back to the short one; empty when there
// is none or it cannot be read (nothing escapes).
std::u16string LoadDescriptionText(const LString& name, bool longForm);

// Windows-1252 text as UTF-16, and back (characters the code page lacks become '?').
std::u16string SystemTextToUtf16(std::span<const uint8_t> bytes);
std::string Utf16ToSystemText(const std::u16string& text);
