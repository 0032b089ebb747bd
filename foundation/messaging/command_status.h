#pragma once
#include "foundation/foundation_commands.h"
// The record a commander offers its attachments (message 815) when asked for a command's
// status; an attachment that answers for the command fills what it knows.
#include <cstdint>

struct SCommandStatus {
    bool* enabled;
    bool* usesMark;
    uint16_t* mark;
    unsigned char* name;   // 256 bytes, length-prefixed
    int32_t command;
};

