#pragma once
// TEditTimeView ('EdTi'): the date and time of its scene's situation as a row of fields
// in the locale's order (year with its era, month, day, hour, minute, second, AM/PM). Steps
// write the time at once or move it; typed digits write it through the time's delayed
// jump. Leaving the editor after a change posts one undoable time action.
#include "foundation/time/calendar.h"
#include "panels/time/date_field_rules.h"
#include "foundation/messaging/periodical.h"
#include "panels/time/field_view.h"
#include <memory>
#include <string>
#include <vector>

class TDateFormat;
class TEditTimeView;
class TLocation;
class TSelection;
class TTextureButton;
class TTimeField;

inline constexpr uint32_t kEditTimeViewClassID = 0x45645469;   // 'EdTi'
enum : int16_t { kBCWordItem = 1, kADWordItem = 2, kUniversalWordItem = 3 };

class TEditTimeView : public TFieldView, public LBroadcaster, public LPeriodical {
public:
    explicit TEditTimeView(LStream* stream);
    ~TEditTimeView() override;

    void OnCreationComplete() override;
    void ApplyEditedValue(bool immediately) override;
    void RefreshFromValue() override;
    void GetPictureIds(int16_t& activeItem, int16_t& inactiveItem, int16_t& width) override;
    void PictureClicked(SMouseDownEvent& event) override;
    void DrawDecorations() override;
    void OnGoOnDuty(LCommander* newTarget) override;
    void OnGoOffDuty() override;
    void ReceiveMessage(TMessage* message) override;
    void SetScene(TSceneAssociationHost* scene) override;
    // A typed date that was not taken as it stood is told once its entry ends.
    void Tick(ToolboxEventRecord* event) override;
    // The key is refused with the text of the date or of the time, as the part is.
    bool RefuseTypedCharacter(TField& field) override;
    // Ctrl+A selects the time or the date, whichever holds the field.
    std::vector<TField*> FieldsSelectedWith(TField& field) const override;
    // The hour, minute, second or half of the day (not a part of the date).
    static bool IsTimePart(const TField* field);
    // A typed part past its range was pulled in to it: told when the entry ends.
    void TellPulledIn(TypedRange range);
    // The answer of a part's rules to a digit typed into the field: what was replaced is told
    // when the entry ends, a lone 0 only if no digit follows it in the field ("05" is May).
    void AnswerTypedDigit(bool whole, const TField& field, TypedRange range);
    // A key typed into a part of the date, first offered to the whole date: typed with its
    // two separators, the date is read in the locale's order, whichever part had the focus,
    // and a date that does not exist is refused. True when the whole date took the key.
    bool TypeIntoWholeDate(char c);
    // A click on a part starts a new entry.
    void EndDateEntry() { mTypedDate.clear(); }
    // A date is being typed whole into the parts that hold the keys, within the timeout.
    bool WholeDateGoesOn() const;
    // A fresh entry of the year or the era begins: a date it makes that does not exist goes
    // back to the time shown before it.
    void BeginYearEntry() {
        mDayBeforeYearEntry = mSavedJulianDay;
        mShiftBeforeYearEntry = mTypedShift;
    }
    // A minus typed into a part of the date: the year is before Christ when the minus stands
    // in the year's place of a date typed whole, or was typed into the year or the era (where
    // it starts an entry of the year). False when the part steps down instead.
    bool TypeMinus(const TField& field);
    int16_t GetPendingRefusal() const { return mRefusal; }

    // Redraws the fields whose text changed.
    void RedrawChangedFields();
    // Moves the situation's time itself (no delayed jump), then shows it.
    void MoveTime(double days);

    DateTimeRecord& GetRecord() { return mRecord; }
    bool IsUniversal() const { return mUniversal; }
    HourClock GetHourClock() const;
    const TDateFormat& GetFormat() const { return *mFormat; }
    const std::vector<TTimeField*>& GetFields() const { return mFields; }
    TTextureButton* GetDaylightButton() const { return mDaylightButton; }

private:
    TLocation* GetLocation() const;
    void ListenToSituation(TSituation* situation, bool on);
    void SwitchDaylightSaving(bool on);
    void BuildTimeFields(int16_t& x, int16_t bottom);
    void BuildDateFields(int16_t x, int16_t bottom);
    void BuildDaylightButton();
    // The era stands one space after the year's digits, however many the year has.
    void PlaceEraAfterYear();
    // A one-digit month or day takes only its digit's width: the date reads "2/6/2027", the
    // parts and separators closed up against the date's right end.
    void CloseDateGaps();
    // The view's top left in its window, where the parts' built frames start from.
    QDPoint FrameOrigin() const;
    // The record names a day past its month's end (29 February of a common year, after its
    // year or era changed): nothing is written and the user is told; a typed entry keeps it
    // shown until the entry ends.
    bool RefuseMissingDay(bool immediately);
    // A held date that names no day goes back to the time before its entry.
    void DropMissingDay();
    // The date of the record as the fields show it, for a message.
    std::string RecordDateText() const;
    template <class Field>
    Field* MakeField(PaneIDT id, int16_t left, int16_t top, int16_t width, int16_t height);

    bool mShowDaylightButton = false;
    bool mShowTime = true;
    bool mShowDate = true;
    DateTimeRecord mRecord;
    bool mUniversal = false;
    double mSavedJulianDay = 0.0;
    double mJulianDayAtFocus = 0.0;
    // How far the person moved the time through the view since it took the focus (days):
    // only a shift makes leaving it an undo step, as a running clock moves on by itself and
    // the digits of a year typed again pass through other years on the way.
    double mTypedShift = 0.0;
    double mShiftAtShownRecord = 0.0;   // the shift the shown record already holds
    double mShiftBeforeYearEntry = 0.0;
    int32_t mYearDigits = 5;
    const TDateFormat* mFormat = nullptr;
    TTimeField* mHalfDayField = nullptr;
    TTimeField* mYearField = nullptr;
    TTimeField* mEraField = nullptr;
    TTextureButton* mDaylightButton = nullptr;   // owned by the view hierarchy
    QDRect mDateSeparators[2]{};
    QDRect mBuiltDateSeparators[2]{};   // as built for the widest parts
    TTimeField* mDateParts[3]{};        // in the order shown
    // Their frames as built, from the view's own top left: the toolbar moves the view (its
    // pages, the side panels), and the parts go with it.
    QDRect mBuiltDateFrames[3]{};
    QDRect mTimeSeparators[2]{};
    std::vector<TTimeField*> mFields;   // owned by the view hierarchy
    TSituation* mListenedSituation = nullptr;
    std::unique_ptr<TSelection> mSun;
    std::unique_ptr<TSelection> mMoon;
    int16_t mRefusal = 0;   // the refusal text of the typed date, told when its entry ends
    TypedRange mPulledRange;
    const TField* mZeroField = nullptr;   // the field that holds a lone 0, to be told
    TypedRange mZeroRange;
    // The keys of the date typed in this entry, the date before it and the last key's time.
    std::string mTypedDate;
    DateTimeRecord mDateBeforeEntry;
    uint32_t mLastDateKeyTime = 0;
    std::string mRefusedDate;   // the typed date that does not exist
    DateTimeRecord mShownRecord;   // the record as last read from the time
    bool mHoldsMissingDay = false;   // the typed record names no day: kept until the entry ends
    // Something was typed while the view has the keys: a running clock's ticks leave the
    // typed parts alone until Return, Escape or leaving writes them.
    bool mKeepsTypedRecord = false;
    bool mRefreshingForClock = false;
    double mDayBeforeYearEntry = 0.0;
};

// One field of the editor: it edits its part of the editor's record.
class TTimeField : public TField {
public:
    TTimeField(const PaneRecord& record, LCommander* super, int16_t fontID);

    // ---- virtual operations after TField's ----
    virtual bool HasChanged();
    virtual void FormatValue(LStr255& text) = 0;

    void DrawContent() override;
    void OnClick(SMouseDownEvent& event) override;
    // A minus may choose the era (see TEditTimeView::TypeMinus) before it steps the part.
    bool HandleKey(const ToolboxEventRecord& event) override;
    const LStr255& GetShownText() const { return mShown; }
    // Where the text stands in the field: -1 at its right end (the usual), 0 at its left.
    void SetJustification(int16_t justification) { mJustification = justification; }
    int16_t GetJustification() const { return mJustification; }

protected:
    TEditTimeView* Editor() const { return mEditor; }
    DateTimeRecord& Record() const;
    // A digit typed into the field, or -1.
    static int DigitOf(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

private:
    LStr255 mShown;
    int16_t mFontID;
    int16_t mJustification = -1;
    TEditTimeView* mEditor = nullptr;
};

#define CAELIX_TIME_FIELD(Name)                                  \
    class Name : public TTimeField {                             \
    public:                                                      \
        using TTimeField::TTimeField;                            \
        bool StepUp() override;                                  \
        bool StepDown() override;                                \
        bool TypeChar(char c, bool fresh) override;              \
        void FormatValue(LStr255& text) override;                \
    };
CAELIX_TIME_FIELD(TMonthField)
CAELIX_TIME_FIELD(TDayField)
CAELIX_TIME_FIELD(THourField)
CAELIX_TIME_FIELD(TMinuteField)
CAELIX_TIME_FIELD(TSecondField)
#undef CAELIX_TIME_FIELD

// The era and the half of the day take their letters (A or B, A or P), shown or not.
class TBCADField : public TTimeField {
public:
    using TTimeField::TTimeField;
    bool StepUp() override;
    bool StepDown() override;
    bool TypeChar(char c, bool fresh) override;
    bool TakesWithoutChange(char c) const override;
    void FormatValue(LStr255& text) override;
};

class TAMPMField : public TTimeField {
public:
    using TTimeField::TTimeField;
    bool StepUp() override;
    bool StepDown() override;
    bool TypeChar(char c, bool fresh) override;
    bool TakesWithoutChange(char c) const override;
    void FormatValue(LStr255& text) override;
};

class TYearField : public TTimeField {
public:
    using TTimeField::TTimeField;
    // The era's letters typed after the digits ("5000BC") choose the era, as in the era field.
    bool TakesWithoutChange(char c) const override;
    bool StepUp() override;
    bool StepDown() override;
    bool TypeChar(char c, bool fresh) override;
    void FormatValue(LStr255& text) override;
    // The digits of the entry typed so far read 0: no year.
    bool TypedNoYear() const { return mNoYear; }

private:
    int64_t mTyped = 0;   // the digits of this entry
    bool mNoYear = false;
};

inline constexpr PaneIDT kDaylightButtonID = 0x44535420;   // 'DST '
inline constexpr PaneIDT kYearFieldID = 0x59656172;    // 'Year'
inline constexpr PaneIDT kEraFieldID = 0x42434144;     // 'BCAD'
inline constexpr PaneIDT kMonthFieldID = 0x4D6F6E74;   // 'Mont'
inline constexpr PaneIDT kDayFieldID = 0x44617973;     // 'Days'
inline constexpr PaneIDT kHourFieldID = 0x486F7572;    // 'Hour'
inline constexpr PaneIDT kMinuteFieldID = 0x4D696E75;  // 'Minu'
