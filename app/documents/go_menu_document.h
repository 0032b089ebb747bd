#pragma once
// The Go menu's commands for a document: true when the command is one of the Go menu's.
#include <cstdint>

class TCaelixDoc;

bool HandleGoMenuCommand(TCaelixDoc& document, int32_t command);
