#pragma once
// Number fields on the native edit control. TValidationField filters keys, remembers the
// last valid value and broadcasts its value message on every change and when left;
// TIntegerField ('nInt') keeps a range, clamped when the field is left or on Return;
// TFloatField ('nFlo') writes a number of decimals and falls back to its last valid value
// when its text is no number or lies outside the range its owner gave it; either refuses a
// key it cannot take with a beep and a word, and tells the user when it did not take the text
// as it stood; TLiveField ('Live') broadcasts its own pane id on each change.
#include "framework/controls/edit_text.h"
#include <initializer_list>
#include <optional>
#include <string>

inline constexpr uint32_t kIntegerFieldClassID = 0x6E496E74;   // 'nInt'
inline constexpr uint32_t kFloatFieldClassID = 0x6E466C6F;     // 'nFlo'
inline constexpr uint32_t kLiveFieldClassID = 0x4C697665;      // 'Live'

// A field left with a value it did not take as it stands tells the user once the program is
// idle again (from its focus change an alert would stand in the way): the message and the
// explanation, items of the field refusals' string list. A field given gets the keyboard
// back once the user has read it.
void TellFieldRefusalLater(const LString& message, const LString& explanation, HWND field = nullptr);
// An item of the field refusals with its marks "^0", "^1", ... replaced by the values.
LStr255 FieldRefusalText(int16_t item, std::initializer_list<std::string> values);
// The same for an item of any string list.
LStr255 ListTextWithValues(int16_t listID, int16_t item, std::initializer_list<std::string> values);
// The message of a date outside the edition's range, naming its first and last date.
LStr255 EditionDateRefusal();
// The message of an elevation the place does not take, naming the lowest one it takes.
LStr255 ElevationRefusal(double lowestMetres);
// Makes the number fields answer RefuseFieldsBeforeOK; done where their classes register.
void InstallNumberFieldRefusals();
// The message of a whole number outside its range: "... from low to high", naming the
// field when its label is given.
LStr255 WholeNumberRefusal(int32_t low, int32_t high, const std::string& label = {});
// The message of an angle from an equator (a latitude, an altitude, a declination) that does
// not read within 90° either way, naming the field by its label when it has one.
LStr255 PoleAngleRefusal(LPane* field);
// The message of a text that reads as no angle (or none above 0°, `aboveZero`), naming the
// field by its label when it has one.
LStr255 AngleRefusal(LPane* field, bool aboveZero = false);
// The words that name a field: the static text nearest its left on its row, without the
// colon ("Undo levels"); empty without one.
std::string FieldLabelOf(LPane& field);

class TValidationField : public LEditText {
public:
    explicit TValidationField(LStream* stream);

    // ---- virtual operations after LEditText's, in slot order ----
    virtual void RememberValue() = 0;
    virtual bool RejectsMinus() { return false; }
    virtual void Validate() = 0;

    bool HandleKey(const ToolboxEventRecord& event) override;
    // A text longer than the field holds (typed or pasted) is refused whole, not cut.
    void AnnounceTextChange() override;
    void SetMaxChars(int16_t maxChars) override;
    void FocusNativeWindow() override;
    void OnResignTarget() override;
    // Entered (by Tab, a click or the program): the text a cancel goes back to.
    void OnGoOnDuty(LCommander* newTarget) override;

    std::string GetTextString();

protected:
    void Broadcast();
    // A typed key the field does not take: a beep, and the user told what the field takes.
    void RefuseTypedKey();
    // A typed key refused: told once for the keys refused in a row, with the explanation item.
    void TellKeyRefusal(int16_t explanation);
    // A text or key not taken, told once the program is idle, with the explanation item; the
    // field gets the keyboard back then, from wherever the user went on to.
    void TellRefusal(int16_t explanation);
    // A key typed past the field's length refused: what the field holds is settled and told,
    // or the key alone is refused and told.
    void RefuseKeyPastLength();
    // The message that names the field and what it takes.
    virtual LStr255 RangeMessage() = 0;

private:
    // The native control cuts nothing: the field's own length check refuses instead.
    void LiftNativeLimit();
    // A character typed now would make the text longer than the field holds.
    bool TypedPastLength();
    bool HasSelection();
    std::string mTextBefore;   // the text before the last change
    std::optional<std::string> mTextEntered;
    bool mKeyRefusalTold = false;
    bool mPastLengthRefused = false;   // keys at the caret are refused until the text is edited
};

class TIntegerField : public TValidationField {
public:
    explicit TIntegerField(LStream* stream);

    bool HandleKey(const ToolboxEventRecord& event) override;
    void CreateNativeParts() override;
    void SetNumericValue(int32_t value) override;
    int32_t GetNumericValue() const override;
    void RememberValue() override;
    void Validate() override;
    LStr255 RangeMessage() override;

    int32_t GetLastValidValue() const { return mLastValid; }
    int32_t GetMinimum() const { return mMinimum; }
    int32_t GetMaximum() const { return mMaximum; }

private:
    int32_t mLastValid = 0;
    int32_t mInitial = 0;
    int32_t mMinimum = 0;
    int32_t mMaximum = 0;
};

class TFloatField : public TValidationField {
public:
    explicit TFloatField(LStream* stream);

    bool HandleKey(const ToolboxEventRecord& event) override;
    virtual void SetValue(double value);
    double GetValue();
    void RememberValue() override;
    void Validate() override;
    LStr255 RangeMessage() override;

    double GetLastValidValue() const { return mLastValid; }
    int16_t GetDecimals() const { return mDecimals; }

    // The values the owner takes (the layout gives none): a typed number outside them is
    // refused when the field is left, as a text that is no number is.
    void SetRange(double minimum, double maximum);
    bool HasRange() const { return mHasRange; }
    // A number outside the range is pulled in to its nearer end, and the user told, in place
    // of being refused: for values whose owner clamps them.
    void SetClampsToRange(bool clamps) { mClampsToRange = clamps; }
    bool ClampsToRange() const { return mClampsToRange; }
    // The message of a number pulled in: the range's message and what became of the text.
    void TellPulledIn();
    bool InRange(double value) const { return !mHasRange || (value >= mMinimum && value <= mMaximum); }
    double GetMinimum() const { return mMinimum; }
    double GetMaximum() const { return mMaximum; }
    // The field is being left: what it broadcasts now is the user's last word.
    bool IsBeingLeft() const { return mBeingLeft; }
    // The value for a listener that follows the typing: false while the text is on its way to
    // a number ("-" before "-5") or past the range, which only leaving the field refuses.
    bool ReadTypedValue(double& value);
    void OnResignTarget() override;

private:
    // The text is the last valid value as the field writes it.
    bool ShowsLastValid();
    double mLastValid = 0.0;
    double mMinimum = 0.0;
    double mMaximum = 0.0;
    int16_t mDecimals = 0;
    bool mHasRange = false;
    bool mClampsToRange = false;
    bool mBeingLeft = false;
};

// A number as a range's end is written in a refusal: 0.0047 or 232.5, as a person types it.
std::string RangeEndText(double value);

class TLiveField : public LEditText {
public:
    explicit TLiveField(LStream* stream) : LEditText(stream) {}
    void AnnounceTextChange() override;
};
