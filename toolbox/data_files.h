#pragma once
// Data files named by specifications, with Mac-style type and creator codes.
#include "toolbox/file_spec.h"

using FileRefNum = int16_t;

enum : int8_t { kReadPermission = 1, kWritePermission = 2, kReadWritePermission = 3 };
enum : int16_t { kFromStart = 1, kFromEnd = 2, kFromMark = 3 };

// Creates an empty file; dupFNErr when it exists. Type and creator are kept in a
// hidden side file "<path>.#TYP" (8 bytes: type, creator, big-endian), which file
// scans read with GetFileTypeAndCreator and which delete and rename carry along.
OSErr CreateDataFile(const FSSpec& spec, OSType creator, OSType fileType);
OSErr OpenDataFile(const FSSpec& spec, int8_t permission, FileRefNum* refNum);
// count is in/out: asked, then moved. End of file: eofErr with the bytes that were there.
OSErr ReadDataFile(FileRefNum refNum, int32_t* count, void* buffer);
OSErr WriteDataFile(FileRefNum refNum, int32_t* count, const void* buffer);
OSErr GetDataFileSize(FileRefNum refNum, int32_t* size);
OSErr SetDataFileSize(FileRefNum refNum, int32_t size);
OSErr GetDataFilePosition(FileRefNum refNum, int32_t* position);
OSErr SetDataFilePosition(FileRefNum refNum, int16_t mode, int32_t offset);
OSErr CloseDataFile(FileRefNum refNum);
OSErr DeleteFileSpec(const FSSpec& spec);
OSErr GetFileTypeAndCreator(const FSSpec& spec, OSType* fileType, OSType* creator);
OSErr SetFileTypeAndCreator(const FSSpec& spec, OSType fileType, OSType creator);
