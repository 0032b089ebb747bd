#pragma once
// Filling the placeholders of the location texts: each token is replaced once, at its
// first occurrence, over exactly its own length; a token the text lacks is passed over.
#include "foundation/core/lstring.h"

void ReplaceFirstToken(LString& text, const char* token, const LString& value);
