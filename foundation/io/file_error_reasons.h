#pragma once
// Why a file could not be read or written, in the user's words: each result code of the file
// calls has one text of the file alerts (kFileAlertTexts), so that every alert that tells a
// file's failure says the same of the same error.
#include <cstdint>

// The item of kFileAlertTexts that says why a file call failed with `code` (a result code
// of the toolbox, as the system's error was mapped to it); 0 for a code of no known cause,
// where the caller says what it says in general.
int16_t FileErrorReasonItem(int32_t code);
