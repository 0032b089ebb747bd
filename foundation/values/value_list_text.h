#pragma once
// The text form of a value list, in which documents, preferences, option and language
// files are stored. One pair per line:
//     <E K"key" V"value">
// with the words E, K and V of string list 10093; header lines, generated entries (the
// product's name and code, the character-set label) and a closing line around them.
// Inside keys and values a double quote, '>', CR and LF are written as "\$hh" (hh the
// byte in hex), so that no value can end its line early; a backslash that would start
// such a sequence is written as "\$5C". Lines end in CR LF and have at most 254 bytes.
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "toolbox/file_spec.h"
#include <cstdint>
#include <memory>

struct TValueListText {
    // The whole text at the stream's position; a failed write is thrown. listID and index
    // name the caller line (none when listID is 32767). A pair whose line would be too
    // long for the reader is left out; the result is how many were.
    static uint32_t WriteText(const TValueList& list, LStream& stream, int16_t listID, int16_t index);

    // Reads the text from the stream's start into the list. Entries keyed like the
    // generated ones are kept only with keepGenerated; keys are passed through the
    // incoming character table unless the text is labelled with this system's set. The
    // list keeps itself sorted afterwards exactly when sorted is set.
    static void ReadText(TValueList& list, LStream& stream, bool keepGenerated, bool sorted);

    // The next element's key and value (empty when the element has none). False when no
    // further element line exists.
    static bool ReadPair(const TValueList& list, LStream& stream, LString& key, LString& value,
                         int32_t* lineCounter);

    // A new list read from the stream (an empty one for a null stream). The comparator is
    // not owned; null is the shared fast one.
    static std::unique_ptr<TValueList> NewFromStream(LStream* stream, bool keepGenerated, LComparator* comparator,
                                                     bool sorted);

    // The list in the file: an empty list when the file is missing (nothing is created),
    // null when it exists but cannot be opened. Read errors are thrown.
    static std::unique_ptr<TValueList> CreateFromFile(const FSSpec* spec, bool sorted);

    // Writes the list's text in the file's place (a new file is of type 'TEXT'). 0, or the
    // failure, with the file as it was. droppedPairs, when given, receives the number of
    // pairs too long to be written.
    static OSErr WriteToFile(const TValueList& list, const FSSpec* spec, uint32_t* droppedPairs = nullptr);

    // Whether the stream, from its position, holds an element line within its first
    // 2000 bytes. The position is kept.
    static bool IsValueListText(LStream* stream);
};
