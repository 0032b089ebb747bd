#pragma once
// Plain-text data files read line by line, the value of one tagged mark-up line, and the
// writers of tab-separated report fields. A line is at most 255 bytes; its line end (CR,
// LF, CR LF or LF CR) is never part of it. Line counters are the caller's: each reader
// adds one per line and names it in its warnings. None of these readers throws.
#include "foundation/core/lstring.h"
#include "foundation/io/stream.h"
#include <cstdint>

// The next line. False at the end of the stream (empty line), and false with 255 bytes in
// the line when the line is longer than that (the next call goes on after those bytes).
// A last line without a line end gives true.
bool ReadTextLine(LStream& stream, LString& line);

// The next usable line: lines beginning with "//", lines of one or two characters and
// blank lines are skipped. An over-long line is reported once and skipped whole; the lines
// after it are read. False at the end of the stream.
bool ReadDataLine(LStream& stream, LString& line, int32_t* counter);

// Reads lines until one holds '<' followed by tag and gives the text after the tag up to
// the first '>' (joining the next line when this one has none), trimmed of spaces.
// False when the stream ends first.
bool ReadTagValue(LStream& stream, const LString& tag, LString& value, int32_t* counter);

// Removes every blank, tab, CR and LF.
void RemoveBlanks(LString& text);
bool IsBlankLine(const LString& text);

// The text's characters, then a tab.
void WriteStringTab(LStream& stream, const LString& text);
// style 0 exponent notation, otherwise fixed; a negative precision counts as 0.
void WriteTabField(LStream& stream, double value, int8_t style, int16_t precision);

// Where the readers' warnings go: message and further text. The program's start installs
// its alert; without one the warnings are dropped (tests install their own).
// Gives the handler that was in place.
using DataFileWarningProc = void (*)(const LString& message, const LString& further);
DataFileWarningProc SetDataFileWarningProc(DataFileWarningProc proc);
