#pragma once
// The file name of a specification as an LString.
#include "foundation/core/lstring.h"
#include "toolbox/file_spec.h"

// The name alone (no folder); with dropExtension everything from the first "." on goes.
void GetSpecName(const FSSpec& spec, LString& name, bool dropExtension);
