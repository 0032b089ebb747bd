#pragma once
// The fixed records of windows, dialogs and attachments in layout streams (big-endian).
// Like the pane and view records, each reader takes what the stream delivers and never
// throws; fields the stream does not deliver keep their earlier content.
#include "foundation/io/layout_records.h"
#include "foundation/io/stream.h"
#include <cstdint>

struct WindowRecord {        // 24 bytes
    int16_t templateID = 0;  // the 'WIND' resource
    int16_t layer = 2;       // 0 modal, 1 floating, other regular
    uint32_t attributes = 0;
    int16_t minimumWidth = 0;
    int16_t minimumHeight = 0;
    int16_t maximumWidth = -1;   // negative: 16000
    int16_t maximumHeight = -1;
    int16_t standardWidth = -1;  // negative: 32767
    int16_t standardHeight = -1;
    int32_t userValue = 0;
};

struct DialogRecord {        // 32 bytes: the window record and two button pane ids
    WindowRecord window;
    int32_t defaultButtonID = -1;
    int32_t cancelButtonID = -1;
};

struct AttachmentRecord {    // 6 bytes
    int32_t message = 0;
    uint8_t continueToHost = 1;
    uint8_t takeOwnership = 1;
};

inline constexpr int32_t kWindowRecordBytes = 24;
inline constexpr int32_t kDialogRecordBytes = 32;
inline constexpr int32_t kAttachmentRecordBytes = 6;

void ReadWindowRecord(LStream& stream, WindowRecord& record);
void ReadDialogRecord(LStream& stream, DialogRecord& record);
void ReadAttachmentRecord(LStream& stream, AttachmentRecord& record);
