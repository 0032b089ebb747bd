#pragma once
// Length-prefixed strings: one length byte, then at most capacity - 1 characters.
// Positions count from 1; nothing here throws: what does not fit is dropped.
#include "toolbox/memory_handles.h"
#include <cstddef>
#include <cstdint>
#include <string>

// Compares two byte runs: -1, 0 or 1.
using StringCompareProc = int16_t (*)(const void* first, const void* second, uint8_t firstLength,
                                      uint8_t secondLength);

int16_t CompareByteRuns(const void* first, const void* second, uint8_t firstLength, uint8_t secondLength);
int16_t CompareBytesIgnoringCase(const void* first, const void* second, uint8_t firstLength,
                                 uint8_t secondLength);
int16_t CompareTextProc(const void* first, const void* second, uint8_t firstLength, uint8_t secondLength);

class LStr255;
class LString;

// Whether two texts read the same, letter case aside (a name and an alias that would show
// as "Milky Way (Milky Way)").
bool SameTextIgnoringCase(const LString& first, const LString& second);

class LString {
public:
    virtual ~LString() = default;
    LString(const LString&) = delete;
    LString& operator=(const LString& other) { return Assign(other); }

    // Access.
    uint8_t Length() const { return mStorage[0]; }
    uint16_t Capacity() const { return mCapacity; }
    uint8_t GetMaxLength() const { return uint8_t(mCapacity - 1); }
    unsigned char* PStringPtr() { return mStorage; }                 // the length byte
    const unsigned char* PStringPtr() const { return mStorage; }
    unsigned char* TextPtr() { return mStorage + 1; }                // the first character
    const unsigned char* TextPtr() const { return mStorage + 1; }
    // Index 0 is the length byte; 1 .. Length() are the characters.
    unsigned char& operator[](uint8_t index) { return mStorage[index]; }
    unsigned char operator[](uint8_t index) const { return mStorage[index]; }
    StringCompareProc GetCompareProc() const { return mCompareProc; }
    void SetCompareProc(StringCompareProc proc) { mCompareProc = proc ? proc : CompareByteRuns; }

    // Assignment.
    LString& AssignRaw(const void* bytes, size_t count);
    // An empty string hands over no characters, not a pointer to bytes never written.
    LString& Assign(const LString& other) {
        return AssignRaw(other.Length() > 0 ? other.TextPtr() : nullptr, other.Length());
    }
    LString& Assign(const unsigned char* pascalText);
    LString& Assign(const void* bytes, uint8_t count) { return AssignRaw(bytes, count); }
    LString& AssignChar(unsigned char c) { return AssignRaw(&c, 1); }
    LString& AssignBoolean(bool flag);
    LString& AssignLong(int32_t value);
    // style 0: exponent notation; any other style: fixed notation.
    LString& AssignDouble(double value, char style, int16_t precision);
    LString& AssignSubstring(const LString& source, uint8_t start, uint8_t count);
    LString& AssignHandle(Handle h);
    LString& AssignFourCharCode(uint32_t code);
    LString& AssignResource(int16_t resID, int16_t index);
    LString& AssignStringListItem(int16_t listID, int16_t index);
    LString& AssignStringResource(int16_t resID);

    // Appending.
    LString& AppendChar(unsigned char c);
    LString& Append(const void* bytes, uint8_t count);
    LString& Append(const LString& other) { return Append(other.TextPtr(), other.Length()); }
    LString& AppendLong(int32_t value);
    LString& AppendCRLF();

    // Searching, through the compare procedure. Results are positions, 0 for none.
    uint8_t FindBytes(const void* pattern, uint8_t patternLength, uint8_t start) const;
    uint8_t FindBytesBackward(const void* pattern, uint8_t patternLength, uint8_t start) const;
    bool StartsWith(const void* bytes, uint8_t count) const;
    bool HasSuffix(const void* bytes, uint8_t count) const;
    // Where this whole string lies inside a separate run, searching from start.
    int32_t OccursIn(const void* bytes, int32_t totalLength, int32_t start) const;
    // Called on the word: its first occurrence in text when it stands alone, else 0.
    uint8_t FindWholeWord(const LString& text) const;

    // Editing.
    LString& InsertBytes(const void* bytes, uint8_t count, uint8_t position);
    LString& DeleteRange(uint8_t position, uint8_t count);
    LString& ReplaceRange(uint8_t position, uint8_t count, const void* bytes, uint8_t byteCount);
    LStr255 Substring(uint8_t position, uint8_t count) const;
    LString& RemoveAll(unsigned char c);
    LString& ReplaceCharWithString(unsigned char c, const LString& replacement);
    LString& ReplaceAll(const LString& search, const LString& replacement);
    LString& TrimLeadingSpaces();
    LString& TrimTrailingSpaces();
    LString& TrimTrailingNuls();
    LString& CollapseSpaces();
    void StripLeadingBlanks();
    void StripTrailingBlanks();

    // Case, translation, conversion.
    LString& ToUpper();
    LString& ToUpperCLocale();
    LString& TranslateChars();
    LString& TranslateCharsOutgoing();
    int32_t ToLong() const;
    double ToDouble() const;
    void ToCString(char* buffer) const;   // buffer holds at least Length() + 1 bytes
    bool IsAllDigits() const;
    uint32_t Hash() const;
    LString& Identity() { return *this; }

    // URL text.
    LString& EscapeForURL(bool escapePercent);
    LString& EscapeURLReserved();
    LString& URLDecode();

protected:
    LString(uint16_t capacity, unsigned char* storage) : mStorage(storage), mCapacity(capacity) {
        mStorage[0] = 0;
    }

private:
    unsigned char* mStorage;                          // not owned
    StringCompareProc mCompareProc = CompareByteRuns;
    uint16_t mCapacity;
};

class LStr255 : public LString {
public:
    LStr255() : LString(sizeof(mBuffer), mBuffer) {}
    LStr255(const LStr255& other) : LStr255() { Assign(other); }
    LStr255(const LString& other) : LStr255() { Assign(other); }
    LStr255(const unsigned char* pascalText) : LStr255() { Assign(pascalText); }
    explicit LStr255(unsigned char c) : LStr255() { AssignChar(c); }
    LStr255(const char* cText);
    LStr255(const void* bytes, uint8_t count) : LStr255() { AssignRaw(bytes, count); }
    LStr255(int16_t resID, int16_t index) : LStr255() { AssignResource(resID, index); }
    explicit LStr255(int32_t value) : LStr255() { AssignLong(value); }
    explicit LStr255(int16_t value) : LStr255() { AssignLong(value); }
    LStr255(double value, char style, int16_t precision) : LStr255() { AssignDouble(value, style, precision); }

    LStr255& operator=(const LStr255& other) {
        Assign(other);
        return *this;
    }
    LStr255& operator=(const LString& other) {
        Assign(other);
        return *this;
    }

private:
    unsigned char mBuffer[256];
};

LStr255 operator+(const LString& first, const LString& second);
LStr255 operator+(const unsigned char* first, const LString& second);
LStr255 operator+(const LString& first, unsigned char second);

// The characters, without the length byte.
inline std::string ToStdString(const LString& text) {
    return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
}

// Raw length-prefixed texts.
void NumToPString(int32_t value, unsigned char* buffer);
uint8_t CTextLength(const char* text);
char* NewCStringFromPString(const unsigned char* text);          // delete[] when done
unsigned char* NewPStringCopy(const unsigned char* text);        // delete[] when done
void CopyPStringMax(const unsigned char* source, unsigned char* destination, int16_t destinationSize);
unsigned char* AppendPStringMax(unsigned char* destination, const unsigned char* source, int16_t destinationSize);
void FourCharCodeToPString(uint32_t code, unsigned char* buffer);
void PStringToFourCharCode(const unsigned char* text, uint32_t* code);

// The character tables applied to text coming in from outside and going out to it.
// They map every byte to itself until LoadCharTranslationTables fills them.
void LoadCharTranslationTables();
const unsigned char* IncomingCharTable();
const unsigned char* OutgoingCharTable();
