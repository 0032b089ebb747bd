#pragma once
// Mac-style resource files: a resource map of typed, numbered blobs in a file of its
// own (the program's "Win32Data.qtr", or a ".qtr"/".#RES" side file of a document).
#include "toolbox/data_files.h"
#include "toolbox/memory_handles.h"

using ResFileRefNum = int16_t;

// Opens an existing resource file and puts it on top of the search chain (newest
// first). Returns -1 and sets LastResourceError() on failure (fnfErr, mapReadErr...).
ResFileRefNum OpenResourceFile(const FSSpec& spec, int8_t permission);
// Creates an empty resource file (an error when it exists).
OSErr CreateResourceFile(const FSSpec& spec, OSType creator, OSType fileType);
// Writes a modified map and data back (no-op for read-only files), then closes.
void CloseResourceFile(ResFileRefNum refNum);
OSErr UpdateResourceFile(ResFileRefNum refNum);
OSErr LastResourceError();

// Marks the program's own resource file: searched after every other open file.
void SetProgramResourceFile(ResFileRefNum refNum);
ResFileRefNum CurrentResourceFile();
void UseResourceFile(ResFileRefNum refNum);

// Fetches a resource from the open files, newest first, then the program's file.
// The handle belongs to the resource file until ReleaseResource or the file closes.
Handle GetResource(ResType type, int16_t id);
Handle GetResourceFromFile(ResFileRefNum refNum, ResType type, int16_t id);
void ReleaseResource(Handle h);
// Adds a copy of data as a new resource of the current file (written on update/close).
OSErr AddResource(ResType type, int16_t id, const unsigned char* pascalName, const void* data, int32_t size);
OSErr RemoveResource(ResType type, int16_t id);
int16_t CountResources(ResType type);

// Item index (from 1) of 'STR#' listId as a length-prefixed text into a 256-byte
// buffer; an empty text when the list or the item is missing.
void GetStringListItem(unsigned char* buffer, int16_t listId, int16_t index);
// The 'STR ' resource of that id (a handle to a length-prefixed text), or null.
Handle GetStringResource(int16_t id);
