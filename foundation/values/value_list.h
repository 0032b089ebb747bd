#pragma once
// TValueList: ordered key and value pairs, both short texts, with typed accessors that
// turn numbers, Booleans, colours, reals and file specifications into text and back.
// Keys are given as text or as a (string-list id, item) pair whose item text is the key.
// Lookups take the key exactly as given; stored keys are trimmed of spaces.
// Getters return false and leave the destination alone when the key is absent or its
// value is empty, so a default set before the call stays.
#include "foundation/containers/tarray.h"
#include "foundation/core/lstring.h"
#include "foundation/values/value_pair.h"
#include "foundation/values/rgb_color.h"
#include "toolbox/file_spec.h"
#include <cstdint>

class TValueList {
public:
    // An empty keep-sorted list. The comparator is not owned (null: the shared fast one).
    explicit TValueList(LComparator* comparator);
    // Maps the items of a string list to their numbers: item text -> decimal item index,
    // up to the first empty item; the keys are then passed through the incoming table.
    TValueList(int16_t listID, LComparator* comparator);
    TValueList(const TValueList&) = delete;
    TValueList& operator=(const TValueList&) = delete;
    virtual ~TValueList();

    // Text.
    bool GetString(const LString& key, LString& value) const;
    bool GetString(int16_t listID, int16_t index, LString& value) const;
    // True when the key was present (its pair is updated in place), false when added.
    bool SetString(const LString& key, const LString& value, bool category);
    bool SetString(int16_t listID, int16_t index, const LString& value, bool category);
    // Texts over 255 characters are cut.
    void SetCStringPair(const char* key, const char* value);
    // Stores the arguments of name=value&name=value; modifies query ('+' becomes a space).
    void SetFromQuery(char* query);
    // Passes every key through the incoming character table (no trimming, no re-sorting).
    void TranslateKeys();

    // Integers (decimal text; the destination keeps the low bits).
    bool GetLong(const LString& key, int32_t& value) const;
    bool GetLong(const LString& key, uint32_t& value) const;
    bool GetLong(int16_t listID, int16_t index, int32_t& value) const;
    bool GetShort(const LString& key, int16_t& value) const;
    bool GetShort(const LString& key, uint16_t& value) const;
    bool GetShort(int16_t listID, int16_t index, int16_t& value) const;
    bool GetShort(int16_t listID, int16_t index, uint16_t& value) const;
    bool GetChar(const LString& key, uint8_t& value) const;
    bool GetChar(const LString& key, int8_t& value) const;
    bool GetChar(int16_t listID, int16_t index, uint8_t& value) const;
    bool SetLong(const LString& key, int32_t value, bool category);
    bool SetLong(const LString& key, uint32_t value, bool category);   // the same 32 bits, signed
    bool SetLong(int16_t listID, int16_t index, int32_t value, bool category);
    bool SetShort(const LString& key, int16_t value, bool category);
    bool SetShort(const LString& key, uint16_t value, bool category);
    bool SetShort(int16_t listID, int16_t index, int16_t value, bool category);
    bool SetChar(const LString& key, uint8_t value, bool category);
    bool SetChar(const LString& key, int8_t value, bool category);
    bool SetChar(int16_t listID, int16_t index, uint8_t value, bool category);

    // "Yes" is true; any other text is false.
    bool GetBoolean(const LString& key, bool& value) const;
    bool GetBoolean(int16_t listID, int16_t index, bool& value) const;
    bool SetBoolean(const LString& key, bool value, bool category);
    bool SetBoolean(int16_t listID, int16_t index, bool value, bool category);

    // "red, green, blue". A short text fails but keeps the channels already read.
    bool GetRGBColor(const LString& key, TRGBColor& value) const;
    bool GetRGBColor(int16_t listID, int16_t index, TRGBColor& value) const;
    bool SetRGBColor(const LString& key, const TRGBColor& value, bool category);
    bool SetRGBColor(int16_t listID, int16_t index, const TRGBColor& value, bool category);

    // A text that is not a number reads as 0.0 (and succeeds).
    bool GetDouble(const LString& key, double& value) const;
    bool GetDouble(int16_t listID, int16_t index, double& value) const;
    // style 0: exponent notation, any other: fixed; a negative precision counts as 0.
    bool SetDouble(const LString& key, double value, int8_t style, int16_t precision, bool category);
    bool SetDouble(int16_t listID, int16_t index, double value, int8_t style, int16_t precision, bool category);

    // "volume, directory, name".
    bool GetFileSpec(const LString& key, FSSpec& value) const;
    bool SetFileSpec(const LString& key, const FSSpec& value, bool category);

    // A flag no operation of the list consults; owners use it while they fill a list.
    // Which categories the setters store (0: what is shown, 1: how it looks); both at first.
    // A setter of a switched-off category stores nothing and reports false.
    void SetCategorySwitches(bool category0, bool category1) {
        mCategoryOn[0] = category0;
        mCategoryOn[1] = category1;
    }
    bool IsCategoryOn(bool category) const { return mCategoryOn[category ? 1 : 0]; }
    // Set while an options file is written; some option sets write otherwise then.
    void SetOptionsFile(bool on) { mOptionsFile = on; }
    bool IsOptionsFile() const { return mOptionsFile; }

    bool GetMark() const { return mMark; }
    void SetMark(bool mark) { mMark = mark; }

    LComparator* GetComparator() const { return mComparator; }
    const LString& ElementWord() const { return mElementWord; }
    const LString& KeyWord() const { return mKeyWord; }
    const LString& ValueWord() const { return mValueWord; }
    // The pairs, owned by the list, in list order.
    TArray<TValuePair*>& Pairs() { return mPairs; }
    const TArray<TValuePair*>& Pairs() const { return mPairs; }
    uint32_t CountPairs() const { return mPairs.GetCount(); }

private:
    // The pair under key exactly as given, or null.
    TValuePair* FindPair(const LString& key) const;
    void LoadWords();

    bool mMark = false;
    bool mCategoryOn[2] = {true, true};
    bool mOptionsFile = false;
    LComparator* mComparator;
    LStr255 mElementWord;
    LStr255 mKeyWord;
    LStr255 mValueWord;
    TArray<TValuePair*> mPairs;
};
