#pragma once
// The alerts that tell a file's failure: the reason always comes from the error's code (one
// mapping for every alert, file_error_reasons.h), never guessed from what was being done.
#include "foundation/core/lstring.h"
#include "foundation/io/file_error_reasons.h"
#include <cstdint>
#include <exception>

// The result code a failure was thrown with (an LException's); 0 for any other exception.
int32_t FailureCode(std::exception_ptr failure);

// An alert of a file that could not be written: the list's message item, and why from the
// error, or the list's general advice item when the error has no known cause.
void TellFileNotWritten(int16_t listID, int16_t messageItem, int16_t adviceItem, int32_t code);

// "The document could not be saved", and why.
void TellFileNotSaved(int32_t code);
