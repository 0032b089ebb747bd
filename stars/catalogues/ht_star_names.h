#pragma once
// What a Hipparcos-Tycho star is called: the text of its name entry, its catalogue designation,
// and the label made from them in one of the label styles.
#include <cstdint>

#include "foundation/core/lstring.h"

class THTStarsDI;
class TStarOptions;

// The text of the star's name entry; empty when it has none or the catalogue has no names.
void HTStarGetName(const unsigned char* record, THTStarsDI& di, LString& out);
// "HIP n", or the Tycho designation region-number-component when there is no Hipparcos number.
void HTStarDesignation(const unsigned char* record, const LString& nameText, LString& out);
// The label in the style (1 best available, 2 none, 3 proper name, 4 designation, 5 Bayer,
// 6 Flamsteed, 7 magnitude); the constellation from list 10056 for selection lists, else
// 10055. True when the text begins with the Bayer letter (drawn in the symbol font).
bool HTStarFormatLabel(const unsigned char* record, LString& out, int16_t style, const LString& nameText,
                       bool selectionList);
// The label in the option set's style (style 1 without options).
bool HTStarGetNameString(const unsigned char* record, THTStarsDI& di, const TStarOptions* options, LString& out);
// The spelled name of a Bayer letter (its symbol-font character, list 10057); a defined
// "unknown" text for a character outside a to z.
void SpellGreekLetter(unsigned char symbol, LString& out);
// The constellation of a name entry's code character (99 + item) from the list; empty for a
// code outside the 88.
void ConstellationOfCode(unsigned char code, int16_t listID, LString& out);
// The first four tab-separated fields of a name entry's text (its 8-byte tail left out).
void HTStarNameField(const LString& nameText, int index, LString& out);
