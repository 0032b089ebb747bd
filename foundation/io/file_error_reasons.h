#pragma once
// Why a file could not be read or written, in the user's words: each result code of the file
// calls has one text of the file alerts (kFileAlertTexts), so that every alert that tells a
// file's failure says the same of the same error.
#include "foundation/core/lstring.h"
#include <cstdint>

// The item of kFileAlertTexts that says why a file call failed with `code` (a result code
// of the toolbox, as the system's error was mapped to it); 0 for a code of no known cause,
// where the caller says what it says in general.
int16_t FileErrorReasonItem(int32_t code);

// The text of kFileAlertTexts that says why `code` failed; empty for a code of no known cause.
LStr255 FileErrorReason(int32_t code);

// What follows the message of a file that could not be read or written: lead (when not
// empty, e.g. what the failure leaves behind), then why from the error, or the list's
// general advice item when the error has no known cause.
LStr255 FileFailureExplanation(const LString& lead, int16_t listID, int16_t adviceItem, int32_t code);
