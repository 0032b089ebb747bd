#pragma once
// File specifications. Our specification keeps the whole native path in its name
// (volume and folder id stay 0), so callers may append suffixes to the name directly.
// A relative path stays relative: it names a file of the current directory at the time
// of each use.
#include "toolbox/result_codes.h"
#include <cstdint>
#include <string>

struct FSSpec {
    int16_t vRefNum = 0;
    int32_t parID = 0;
    unsigned char name[256] = {0};   // length-prefixed full native path
};

// Fills spec from a native path. bdNamErr (and an empty spec) when the path is empty or
// does not fit in 255 bytes, paramErr for a null path; noErr when the file (or folder)
// exists, fnfErr when it does not (spec still filled).
OSErr MakeFileSpecFromPath(const char* nativePath, FSSpec* spec);
// The classic three-part form: a name that is a full path is taken as is; a relative
// name is taken relative to the current directory. Volume and folder are not used by
// our specifications and come out 0. A name holding a zero byte is bdNamErr. Results
// otherwise as MakeFileSpecFromPath.
OSErr MakeFileSpec(int16_t vRefNum, int32_t parID, const unsigned char* pascalName, FSSpec* spec);

enum FileSpecTextPart : int16_t {
    kSpecFullPath = 0,   // the whole native path
    kSpecNameOnly = 1,   // the file name after the last separator
    kSpecFolderOnly = 2, // the folder, ending with a separator ("" when the path has none)
};
// Writes the chosen part of the record's path as zero-terminated text (cut to fit a
// buffer of bufSize bytes); returns bdNamErr when it does not fit, paramErr without a
// buffer, noErr otherwise.
OSErr FileSpecToNativeText(const FSSpec& spec, char* buffer, int32_t bufSize, FileSpecTextPart part);
std::string FileSpecPath(const FSSpec& spec);
bool FileSpecExists(const FSSpec& spec);
