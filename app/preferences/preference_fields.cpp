// The keys of the preference record, in the order the record writes itself, each with its
// factory value and the range its readers accept.
#include "app/app_string_lists.h"
#include "app/preferences/preferences.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list.h"
#include "framework/framework_string_lists.h"
#include <cstring>
#include <limits>

namespace {

// Gives a row a captureless function that returns the member's address without its type. The kind
// in the same row is the sole record of that type, so the two must be changed together.
#define FIELD(member) [](TPreferences& p) -> void* { return &p.member; }

using K = PreferenceKind;
constexpr int16_t A = kPreferenceKeysListID;
constexpr int16_t B = kMorePreferenceKeysListID;
// This key comes from the value-list words, so its item 12 is a different key from item 12 of list
// A, which belongs to mConstToolNames.
constexpr int16_t kDefaultStepWordItem = 12;
// A wide bound against absurd numbers, not a tight limit: a view azimuth of 725 degrees lies
// within it as well as the factory 180.
constexpr double kLargest = 1000000.0;
// The low bound is plus infinity and the high one minus infinity, so no number lies between them.
// A row without a range uses the pair to fill those two places when it has to reach the last one,
// the mark that a reset leaves the field alone.
constexpr double kNoLow = std::numeric_limits<double>::infinity();
constexpr double kNoHigh = -std::numeric_limits<double>::infinity();
// The inward step is derived from this value in its own row, 1.0 / (1.0 + 1.0) = 0.5, so that (1 +
// up) * (1 - down) = 2 * 0.5 = 1. Changing this constant keeps the pair matched; typing a number
// into one of the rows would not.
constexpr double kFlightStepUp = 1.0;

// Each row holds the list and item of the key, the kind, the member, then optionally the factory
// value, the low and high bounds and the mark that exempts it from a reset. Writing, reading,
// copying and resetting all walk or take these rows, so a new preference of a plain kind needs
// just one more row. The pair of list and item must be unique, or two members would share one
// stored value. Rows of the colour, text, time-step and placement kinds carry no factory value
// because SetFactoryFieldValues passes over them.
const PreferenceField kFields[] = {
    {A, 1, K::kLong, FIELD(mSpareLong1), 1},
    {A, 2, K::kBoolean, FIELD(mSpareFlag1), true},
    {A, 3, K::kBoolean, FIELD(mSpareFlag2), true},
    {A, 4, K::kReal, FIELD(mDefaultViewAzimuth), 180.0, -kLargest, kLargest},   // default view azimuth, degrees
    {A, 39, K::kReal, FIELD(mDefaultViewAltitude), 25.0, -kLargest, kLargest},   // default view altitude, degrees
    {A, 5, K::kLong, FIELD(mSpareLong2), 10000},
    {A, 6, K::kBoolean, FIELD(mShowScrollBars), false},
    {A, 8, K::kByteLong, FIELD(mDefaultTool), 9},
    {A, 9, K::kLong, FIELD(mSpareLong3), 1},
    {A, 10, K::kLong, FIELD(mSpareLong4), 1},
    {A, 11, K::kLong, FIELD(mGotoSetting), 2},
    {A, 62, K::kLong, FIELD(mStSlSetting), 1},
    {A, 12, K::kBoolean, FIELD(mConstToolNames), true},
    {A, 13, K::kBoolean, FIELD(mConstToolBoundaries), false},
    {A, 14, K::kBoolean, FIELD(mConstToolStickFigures), false},
    {A, 15, K::kBoolean, FIELD(mConstToolPictures), true},
    {kValueListWordsListID, kDefaultStepWordItem, K::kTimeStep, FIELD(mDefaultTimeStep)},
    {A, 18, K::kByteLong, FIELD(mDefaultTimeFlowState), 3},
    {A, 20, K::kLong, FIELD(mAltitudeFormat), 2},
    {A, 21, K::kLong, FIELD(mAzimuthFormat), 5},
    {A, 22, K::kLong, FIELD(mRAFormat), 2},
    {A, 23, K::kLong, FIELD(mDeclinationFormat), 2},
    {A, 24, K::kBoolean, FIELD(mLabelMarkers), true},
    {A, 25, K::kReal, FIELD(mPreferredFieldOfView), 1.7453292519943295, -kLargest, kLargest},   // preferred field of view
    {A, 26, K::kColour, FIELD(mSColColour)},
    {A, 29, K::kLong, FIELD(mSoundSetIndex), 1, -500, 500},   // sound set
    {A, 30, K::kBoolean, FIELD(mInfoFlag), true},
    {A, 31, K::kBoolean, FIELD(mShowToolbar), true},
    {A, 32, K::kBoolean, FIELD(mFulDFlag), false},
    {A, 33, K::kChar, FIELD(mSpareChar), 0},
    {A, 34, K::kBoolean, FIELD(mLiveAltFlag), false},
    {A, 35, K::kBoolean, FIELD(mFiPaFlag), false},
    {A, 36, K::kBoolean, FIELD(mCommand8011Switch), true},
    {A, 37, K::kLong, FIELD(mViewOrientation), 4805},
    {A, 38, K::kLong, FIELD(mViewFlip), 5812},
    {A, 63, K::kBoolean, FIELD(mSpareFlag3), false},
    {A, 64, K::kBoolean, FIELD(mSpareFlag4), false},
    {A, 40, K::kBoolean, FIELD(mWholeSkyZoom), false},
    {A, 41, K::kBoolean, FIELD(mSoundSetOpen), false, kNoLow, kNoHigh, true},   // a reset leaves it
    {A, 42, K::kReal, FIELD(mFlightStepUp), kFlightStepUp, 0, kLargest},   // flight step outward
    {A, 43, K::kReal, FIELD(mFlightStepDown), kFlightStepUp / (1.0 + kFlightStepUp), 0, 1},   // flight step inward: v / (1 + v)
    {A, 44, K::kBoolean, FIELD(mZenithNadirMarkers), true},
    {A, 45, K::kBoolean, FIELD(mAskToSaveChanges), true},
    {A, 46, K::kByteLong, FIELD(mFindZoomFlag), 1},
    {A, 47, K::kBoolean, FIELD(mLiveFlag), true},
    {A, 48, K::kBoolean, FIELD(mPanToObjects), true},
    {A, 49, K::kLong, FIELD(mPanSpeed), 200, 0, kLargest},   // panning speed
    {A, 50, K::kReal, FIELD(mZoomStep), 0.12, 0, kLargest},   // zoom step
    {A, 51, K::kLong, FIELD(mTimeStepTicks), 0, 0, kLargest},   // least time between steps, 60ths of a second
    {A, 52, K::kReal, FIELD(mRealSetting), 5.0, -kLargest, kLargest},   // the 'Real' setting
    {A, 53, K::kLong, FIELD(mUndoLevels), 50, 0, kLargest},   // undo levels
    {A, 70, K::kLong, FIELD(mRecentLocationsLimit), 10},
    {A, 54, K::kReal, FIELD(mSpareDouble), 0.5},
    {A, 65, K::kBoolean, FIELD(mUseParsecs), false},
    {A, 66, K::kBoolean, FIELD(mAnimateTravel), true},
    {A, 71, K::kBoolean, FIELD(mAniPFlag), false},
    {A, 67, K::kReal, FIELD(mGoSpeed), 1.0, 0, kLargest},   // go speed
    {B, 28, K::kReal, FIELD(mGoApproachFactor), 0.7},
    {A, 69, K::kBoolean, FIELD(mPrPrFlag), true},
    {A, 68, K::kText, FIELD(mOptionsFileName)},
    {B, 7, K::kBoolean, FIELD(mSnapFlag), false},
    {B, 1, K::kShort, FIELD(mSnapDistance), 15},
    {B, 2, K::kReal, FIELD(mFieldCommitDelay), 2.0},
    {B, 4, K::kLong, FIELD(mLinkNumber), 10},
    {B, 5, K::kBoolean, FIELD(mGroundPictureLimit), true},
    {B, 6, K::kBoolean, FIELD(mAniIFlag), true},
    {B, 8, K::kBoolean, FIELD(mSpareFlag5), true},
    {B, 9, K::kBoolean, FIELD(mSpareFlag6), true},
    {B, 11, K::kReal, FIELD(mCalculatorValues[0]), 50.0},
    {B, 12, K::kReal, FIELD(mCalculatorValues[1]), 1000.0},
    {B, 13, K::kReal, FIELD(mCalculatorValues[2]), 25.0},
    {B, 14, K::kReal, FIELD(mCalculatorValues[3]), 40.0},
    {B, 15, K::kBoolean, FIELD(mShowLabelPatches), false},
    {B, 16, K::kBoolean, FIELD(mSpareFlag7), false},
    {B, 17, K::kBoolean, FIELD(mSpareFlag8), false},
    {B, 18, K::kBoolean, FIELD(mSpareFlag9), true},
    {B, 19, K::kBoolean, FIELD(mSpareFlag10), true},
    {B, 20, K::kBoolean, FIELD(mSpareFlag11), true},
    {B, 31, K::kLong, FIELD(mMediaUpdateSwitch), 1423925},
    {B, 32, K::kLong, FIELD(mSpareLong6), 4},
    {B, 29, K::kBoolean, FIELD(mStampEveryFrame), false},
    {B, 30, K::kLong, FIELD(mSpareLong5), 3},
    {B, 33, K::kBoolean, FIELD(mChunkerFlag), true},
    {B, 34, K::kBoolean, FIELD(mHorizonHold), true},
    {B, 47, K::kBoolean, FIELD(mUseOpenGL), true},
    {B, 63, K::kBoolean, FIELD(mFaStFlag), false},
    {B, 35, K::kBoolean, FIELD(mImageLayerFlag1), false},
    {B, 36, K::kBoolean, FIELD(mImageLayerFlag2), false},
    {B, 48, K::kBoolean, FIELD(mSceneToggle), false},
    {B, 65, K::kBoolean, FIELD(mLabelFading), true},
    {B, 66, K::kBoolean, FIELD(mSubPFlag), false},
    {B, 58, K::kBoolean, FIELD(mSlideTabStrip), false},
    {B, 37, K::kBoolean, FIELD(mSpareFlag12), false},
    {B, 45, K::kReal, FIELD(mSpareDouble2), 10.0},
    {B, 49, K::kReal, FIELD(mFrameRate), 35.0, 1, 1000},   // frame rate: every scene divides by it
    {B, 59, K::kReal, FIELD(mFrameTimeFraction), 0.2},
    {B, 50, K::kByteLong, FIELD(mMovieBrowserMode), 3},
    {B, 67, K::kBoolean, FIELD(mOqtPFlag), true},
    {B, 68, K::kBoolean, FIELD(mImageServerEnabled), false},
    {B, 61, K::kShort, FIELD(mMovieHeight), 240, 1, 32767},   // movie height
    {B, 62, K::kShort, FIELD(mMovieWidth), 400, 1, 32767},   // movie width
    {B, 60, K::kShort, FIELD(mTrackedPanelHeight), 470},
    {B, 64, K::kReal, FIELD(mNightVisionFactor), 0.5, 0, 10},   // night-vision strength
    {kPlacementPreferenceKeysListID, 2, K::kBoolean, FIELD(mHasDefaultWindowPlacement), false},
    {kPlacementPreferenceKeysListID, 1, K::kPlacement, FIELD(mDefaultWindowPlacement)},
};

#undef FIELD

// The cast is unchecked, so T must be the member's real type. A row marked kLong on an int16_t
// member, for example, would read and write two bytes beyond it.
template <typename T>
T& At(const PreferenceField& f, TPreferences& p) {
    return *static_cast<T*>(f.field(p));
}

// The accessor in the table takes a record that is not const, hence the const_cast. It does no
// more than form an address, and the result is const again, so the record is not changed through
// this path.
template <typename T>
const T& At(const PreferenceField& f, const TPreferences& p) {
    return *static_cast<const T*>(f.field(const_cast<TPreferences&>(p)));
}

// Reals are written in fixed form with 18 decimals, which reads back to the same text.
constexpr int8_t kRealStyle = 1;
constexpr int16_t kRealDigits = 18;

// Chooses the list's setter by the row's kind. The kind therefore fixes the stored form as well as
// the member's type, and ReadField must use the matching getter for each case.
void WriteField(const PreferenceField& f, const TPreferences& p, TValueList& list) {
    switch (f.kind) {
    case K::kLong: list.SetLong(f.listID, f.item, At<int32_t>(f, p), false); break;
    // The byte is widened as an unsigned number: 200 is written as 200, not as -56.
    case K::kByteLong: list.SetLong(f.listID, f.item, int32_t(At<uint8_t>(f, p)), false); break;
    case K::kShort: list.SetShort(f.listID, f.item, At<int16_t>(f, p), false); break;
    case K::kChar: list.SetChar(f.listID, f.item, At<uint8_t>(f, p), false); break;
    case K::kBoolean: list.SetBoolean(f.listID, f.item, At<bool>(f, p), false); break;
    case K::kReal: list.SetDouble(f.listID, f.item, At<double>(f, p), kRealStyle, kRealDigits, false); break;
    case K::kColour: list.SetRGBColor(f.listID, f.item, At<TRGBColor>(f, p), false); break;
    case K::kText: list.SetString(f.listID, f.item, At<LStr255>(f, p), false); break;
    // A time step and a placement write themselves. The time step is handed the text of its key,
    // the placement the list and item numbers, and ReadField passes the same to each.
    case K::kTimeStep:
        At<TTimeStep>(f, p).WriteToValueList(list, LStr255(f.listID, f.item), LStr255());
        break;
    case K::kPlacement: At<TWindowPlacement>(f, p).Describe(list, f.listID, f.item); break;
    }
}

// Stores what the list holds without comparing it with the row's range.
// TPreferenceFiles::ReadAtStart calls CheckValues once the whole record and the edition's value
// have been read.
void ReadField(const PreferenceField& f, TPreferences& p, TValueList& list) {
    switch (f.kind) {
    case K::kLong: list.GetLong(f.listID, f.item, At<int32_t>(f, p)); break;
    // The getter needs a 32-bit variable and the member is one byte, so the value goes through a
    // local one; passing the member itself would overwrite its neighbours. The low eight bits are
    // kept, so 259 becomes 3 and -1 becomes 255. When the getter reports false the byte keeps its
    // value.
    case K::kByteLong: {
        int32_t value = 0;
        if (list.GetLong(f.listID, f.item, value)) At<uint8_t>(f, p) = uint8_t(value & 0xFF);
        break;
    }
    case K::kShort: list.GetShort(f.listID, f.item, At<int16_t>(f, p)); break;
    case K::kChar: list.GetChar(f.listID, f.item, At<uint8_t>(f, p)); break;
    case K::kBoolean: list.GetBoolean(f.listID, f.item, At<bool>(f, p)); break;
    case K::kReal: list.GetDouble(f.listID, f.item, At<double>(f, p)); break;
    case K::kColour: {
        // A colour with a channel missing is damage: keep the one we had.
        TRGBColor colour = At<TRGBColor>(f, p);
        if (list.GetRGBColor(f.listID, f.item, colour)) At<TRGBColor>(f, p) = colour;
        break;
    }
    case K::kText: list.GetString(f.listID, f.item, At<LStr255>(f, p)); break;
    case K::kTimeStep:
        At<TTimeStep>(f, p).ReadFromValueList(list, LStr255(f.listID, f.item), LStr255());
        break;
    case K::kPlacement: At<TWindowPlacement>(f, p).ReadFromValueList(list, f.listID, f.item); break;
    }
}

}  // namespace

// The span looks at a static table, so it stays valid for the whole run and callers need not copy
// it. The rows are const.
std::span<const PreferenceField> PreferenceFields() { return kFields; }

// Copies one member between two records, with the row saying which and of what type. The value is
// taken as it is, without a range check, and a row marked as kept by a reset is copied like the
// others.
void CopyPreferenceField(const PreferenceField& f, const TPreferences& from, TPreferences& to) {
    switch (f.kind) {
    case K::kLong: At<int32_t>(f, to) = At<int32_t>(f, from); break;
    case K::kByteLong:
    // Both kinds keep one unsigned byte in the record and differ in how the value list stores it,
    // so one copy serves them.
    case K::kChar: At<uint8_t>(f, to) = At<uint8_t>(f, from); break;
    case K::kShort: At<int16_t>(f, to) = At<int16_t>(f, from); break;
    case K::kBoolean: At<bool>(f, to) = At<bool>(f, from); break;
    case K::kReal: At<double>(f, to) = At<double>(f, from); break;
    case K::kColour: At<TRGBColor>(f, to) = At<TRGBColor>(f, from); break;
    case K::kText: At<LStr255>(f, to) = At<LStr255>(f, from); break;
    case K::kTimeStep: At<TTimeStep>(f, to) = At<TTimeStep>(f, from); break;
    case K::kPlacement: At<TWindowPlacement>(f, to) = At<TWindowPlacement>(f, from); break;
    }
}

// Sets the plain kinds from the table. The factory value is held as a double for all of them,
// which is exact for the whole numbers used here, such as 1423925, and is converted to the
// member's type.
void SetFactoryFieldValues(TPreferences& p) {
    for (const PreferenceField& f : kFields) {
        // Must come before the switch: mSoundSetOpen carries this mark, and its row's false would
        // otherwise replace the current state at each reset.
        if (f.keptByReset) continue;
        switch (f.kind) {
        case K::kLong: At<int32_t>(f, p) = int32_t(f.factory); break;
        case K::kByteLong:
        case K::kChar: At<uint8_t>(f, p) = uint8_t(f.factory); break;
        case K::kShort: At<int16_t>(f, p) = int16_t(f.factory); break;
        // A factory value of true sits in the table as 1.0, so any value other than zero means
        // true.
        case K::kBoolean: At<bool>(f, p) = f.factory != 0; break;
        case K::kReal: At<double>(f, p) = f.factory; break;
        default: break;   // the other kinds are set by the record itself
        }
    }
}

// Gives a numeric field as a double, whatever its width, so that a caller can compare it with the
// row's bounds without knowing the type. An int32_t fits a double exactly. For Booleans,
// characters and the compound kinds it returns false and leaves out untouched.
bool PreferenceFieldNumber(const PreferenceField& f, const TPreferences& p, double& out) {
    switch (f.kind) {
    case K::kLong: out = At<int32_t>(f, p); return true;
    // A kByteLong is a number kept in a byte and counts here; a kChar has the same size but is a
    // character and falls to the default.
    case K::kByteLong: out = At<uint8_t>(f, p); return true;
    case K::kShort: out = At<int16_t>(f, p); return true;
    case K::kReal: out = At<double>(f, p); return true;
    default: return false;
    }
}

// Writes each row, including those still at their factory value, so the list ends up with a key
// for every field of the table.
void TPreferences::WriteToValueList(TValueList& list) const {
    for (const PreferenceField& f : kFields) WriteField(f, *this, list);
}

// Does not reset the record first. The caller sets the factory values beforehand, as ReadAtStart
// does, so that they are in place before the stored ones are laid over them.
void TPreferences::ReadFromValueList(TValueList& list) {
    for (const PreferenceField& f : kFields) ReadField(f, *this, list);
}
