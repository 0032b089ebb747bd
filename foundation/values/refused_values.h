#pragma once
// The values of a file being read that its readers could not take: a number that reads as
// none, or one past the range of what it sets. A document gathers them while it reads and
// tells the user once when it has opened; outside such a reading nothing is gathered.
#include <string>
#include <vector>

#include "foundation/core/lstring.h"

class StRefusedValues {
public:
    // The outermost one gathers; one made inside it adds to the same list.
    StRefusedValues();
    ~StRefusedValues();
    StRefusedValues(const StRefusedValues&) = delete;
    StRefusedValues& operator=(const StRefusedValues&) = delete;

    // Each refused value once, as key "text", in the order met.
    std::vector<std::string> Take();

private:
    friend void NoteRefusedValue(const LString& key, const LString& text);
    std::vector<std::string> mNoted;
};

// The value under the key was not taken as it stands.
void NoteRefusedValue(const LString& key, const LString& text);
void NoteRefusedValue(int16_t listID, int16_t keyItem, const LString& text);

// A whole number in the form the integer getters read: spaces, a sign and digits only.
bool IsWholeNumberValue(const LString& text);
