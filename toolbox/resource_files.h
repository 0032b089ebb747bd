#pragma once
// Mac-style resource files: a resource map of typed, numbered blobs in a file of its
// own (the program's "Win32Data.qtr", or a ".qtr"/".#RES" side file of a document).
#include "toolbox/data_files.h"
#include "toolbox/memory_handles.h"

using ResFileRefNum = int16_t;

// Opens the given file as a resource file, puts it on top of the search chain (newest
// first) and makes it current. With kWritePermission in permission its changes are
// written back on update or close. Returns -1 and sets LastResourceError() on failure
// (fnfErr, mapReadErr for anything that is not a sound resource file...).
ResFileRefNum OpenResourceFile(const FSSpec& spec, int8_t permission);
// Creates the given file holding an empty resource map (dupFNErr when it exists).
OSErr CreateResourceFile(const FSSpec& spec, OSType creator, OSType fileType);
// Writes a modified map and data back (no-op for read-only files), then closes.
void CloseResourceFile(ResFileRefNum refNum);
OSErr UpdateResourceFile(ResFileRefNum refNum);
OSErr LastResourceError();

// Marks the program's own resource file: searched after every other open file.
void SetProgramResourceFile(ResFileRefNum refNum);
ResFileRefNum ProgramResourceFile();   // -1 when none
// The current file receives AddResource and RemoveResource; it does not change the
// search order of GetResource.
ResFileRefNum CurrentResourceFile();
void UseResourceFile(ResFileRefNum refNum);

// Fetches a resource from the open files, newest first, then the program's file.
// The handle belongs to the resource file until ReleaseResource or the file closes.
Handle GetResource(ResType type, int16_t id);
Handle GetResourceFromFile(ResFileRefNum refNum, ResType type, int16_t id);
void ReleaseResource(Handle h);
// Adds a copy of data as a new resource of the current file (written on update/close);
// addResFailed when the file is read-only, the id is taken or the map is full.
OSErr AddResource(ResType type, int16_t id, const unsigned char* pascalName, const void* data, int32_t size);
OSErr RemoveResource(ResType type, int16_t id);   // rmvResFailed when not in the current file
// Distinct ids of that type that GetResource can reach.
int16_t CountResources(ResType type);

// Item index (from 1) of 'STR#' listId as a length-prefixed text into a 256-byte
// buffer; an empty text when the list or the item is missing.
void GetStringListItem(unsigned char* buffer, int16_t listId, int16_t index);
// The 'STR ' resource of that id (a handle to a length-prefixed text, owned like any
// resource), or null when missing or damaged.
Handle GetStringResource(int16_t id);
