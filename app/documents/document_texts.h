#pragma once
// Texts and small helpers the document code shares: the string lists of its questions and
// alerts, the document file type, and reading a whole file into memory.
#include "foundation/core/lstring.h"
#include "toolbox/file_spec.h"
#include <cstdint>
#include <string>
#include <vector>

inline constexpr OSType kDocumentFileType = 0x78444F43;   // 'xDOC'
inline constexpr OSType kDocumentCreator = 0x76495A45;    // 'vIZE'

// List 10032: the questions about unsaved documents and the memory alert.
inline constexpr int16_t kNoMemoryItem = 1;
inline constexpr int16_t kSaveChangesItem = 2;        // '*' is the document's name
inline constexpr int16_t kSaveChangesMoreItem = 3;
inline constexpr int16_t kSaveButtonItem = 4;
inline constexpr int16_t kDontSaveButtonItem = 5;
inline constexpr int16_t kNoMemoryMoreItem = 6;
inline constexpr int16_t kSeveralModifiedItem = 8;    // '@1' is their number
inline constexpr int16_t kSeveralModifiedMoreItem = 9;
inline constexpr int16_t kDiscardAllButtonItem = 10;
inline constexpr int16_t kReviewButtonItem = 11;
inline constexpr int16_t kQuitSaveChangesItem = 12;
inline constexpr int16_t kRevertOpenDocumentItem = 13;   // '*' is the document's name
inline constexpr int16_t kRevertOpenDocumentMoreItem = 14;
inline constexpr int16_t kRevertButtonItem = 15;
inline constexpr int16_t kSnapshotOutputsItem = 37;   // '*' is the document's name
inline constexpr int16_t kSnapshotOutputsMoreItem = 38;
inline constexpr int16_t kWriteSnapshotsButtonItem = 39;
inline constexpr int16_t kDontWriteSnapshotsButtonItem = 40;

// List 10030 items of documents ('@1' is the file's name): 5 already open, 6 cannot be read,
// 76 missing, 80 refused by the system (its reason follows).
inline constexpr int16_t kDocumentBusyItem = 5;
inline constexpr int16_t kDocumentUnreadableItem = 6;
inline constexpr int16_t kDocumentMissingItem = 76;
inline constexpr int16_t kDocumentRefusedItem = 80;

// The file's name as the user sees it in a folder: the last part of its path.
std::string FileNameShown(const FSSpec& spec);
// The text of an item of list 10030 with its "@1" the file's name; with no file (null), the
// quoted mark and the blank after it go.
LStr255 DocumentAlertText(int16_t item, const FSSpec* spec);
// The alert of a document file that could not be opened, naming it (null: no file is known),
// by the code of the failure: missing, in use, refused by the system (and why), or damaged.
void TellDocumentNotOpened(const FSSpec* spec, int32_t code);
// Replaces the first '*' of text by insert.
void ReplaceFirstStar(LString& text, const LString& insert);
// The whole data of the file; a failure throws.
std::vector<uint8_t> ReadWholeFile(const FSSpec& spec);
