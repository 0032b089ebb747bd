#pragma once
// Data files named by specifications, with Mac-style type and creator codes.
// Open files live in a table indexed by their reference number (1 to 32767). The calls
// may come from several threads; one open file should be used by one thread at a time.
#include "toolbox/file_spec.h"

using FileRefNum = int16_t;

enum : int8_t { kReadPermission = 1, kWritePermission = 2, kReadWritePermission = 3 };
enum : int16_t { kFromStart = 1, kFromEnd = 2, kFromMark = 3 };

// Type and creator live in a hidden side file "<path>.#TYP" (8 bytes: type, then
// creator, big-endian; hidden attribute on Win32). Folder scans should pass over names
// ending with this suffix; GetFileTypeAndCreator gives the type of the others.
inline constexpr char kFileTypeSideSuffix[] = ".#TYP";

// Creates an empty file with its type record; dupFNErr when it exists, dirNFErr when
// the folder does not.
OSErr CreateDataFile(const FSSpec& spec, OSType creator, OSType fileType);
// Permission 1 read (others may read and write), 2 write, 3 read and write (others may
// only read). fnfErr when missing; opWrErr when this program has it open for writing
// already and writing is asked for again.
OSErr OpenDataFile(const FSSpec& spec, int8_t permission, FileRefNum* refNum);
// count is in/out: asked, then moved. End of file: eofErr with the bytes that were there.
OSErr ReadDataFile(FileRefNum refNum, int32_t* count, void* buffer);
// A file opened for reading only gives permErr. Files stop at 2^31 - 1 bytes (dskFulErr).
OSErr WriteDataFile(FileRefNum refNum, int32_t* count, const void* buffer);
OSErr GetDataFileSize(FileRefNum refNum, int32_t* size);
// Grows with zero bytes or cuts; a position past the new end moves to it.
OSErr SetDataFileSize(FileRefNum refNum, int32_t size);
OSErr GetDataFilePosition(FileRefNum refNum, int32_t* position);
// posErr (position unchanged) before the start; eofErr (position at the end) past it.
OSErr SetDataFilePosition(FileRefNum refNum, int16_t mode, int32_t offset);
OSErr CloseDataFile(FileRefNum refNum);
// Deletes the file and its type record. fBsyErr while this program has it open.
OSErr DeleteFileSpec(const FSSpec& spec);
// Moves a file to another name (in any folder of the same volume) with its type record;
// never replaces an existing file (dupFNErr).
OSErr RenameDataFile(const FSSpec& from, const FSSpec& to);
// fnfErr, with both codes 0, when the file or its type record is missing.
OSErr GetFileTypeAndCreator(const FSSpec& spec, OSType* fileType, OSType* creator);
// fnfErr when the file is missing.
OSErr SetFileTypeAndCreator(const FSSpec& spec, OSType fileType, OSType creator);
