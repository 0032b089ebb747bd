// The keys of the preference record, in the order the record writes itself.
#include "app/app_string_lists.h"
#include "app/preferences/preferences.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list.h"
#include "framework/framework_string_lists.h"
#include <cstring>

namespace {

#define FIELD(member) [](TPreferences& p) -> void* { return &p.member; }

using K = PreferenceKind;
constexpr int16_t A = kPreferenceKeysListID;
constexpr int16_t B = kMorePreferenceKeysListID;
constexpr int16_t kDefaultStepWordItem = 12;

const PreferenceField kFields[] = {
    {A, 1, K::kLong, FIELD(mSpareLong1)},
    {A, 2, K::kBoolean, FIELD(mSpareFlag1)},
    {A, 3, K::kBoolean, FIELD(mSpareFlag2)},
    {A, 4, K::kReal, FIELD(mDefaultViewAzimuth)},
    {A, 39, K::kReal, FIELD(mDefaultViewAltitude)},
    {A, 5, K::kLong, FIELD(mSpareLong2)},
    {A, 6, K::kBoolean, FIELD(mShowScrollBars)},
    {A, 8, K::kByteLong, FIELD(mDefaultTool)},
    {A, 9, K::kLong, FIELD(mSpareLong3)},
    {A, 10, K::kLong, FIELD(mSpareLong4)},
    {A, 11, K::kLong, FIELD(mGotoSetting)},
    {A, 62, K::kLong, FIELD(mStSlSetting)},
    {A, 12, K::kBoolean, FIELD(mConstToolNames)},
    {A, 13, K::kBoolean, FIELD(mConstToolBoundaries)},
    {A, 14, K::kBoolean, FIELD(mConstToolStickFigures)},
    {A, 15, K::kBoolean, FIELD(mConstToolPictures)},
    {kValueListWordsListID, kDefaultStepWordItem, K::kTimeStep, FIELD(mDefaultTimeStep)},
    {A, 18, K::kByteLong, FIELD(mDefaultTimeFlowState)},
    {A, 20, K::kLong, FIELD(mAltitudeFormat)},
    {A, 21, K::kLong, FIELD(mAzimuthFormat)},
    {A, 22, K::kLong, FIELD(mRAFormat)},
    {A, 23, K::kLong, FIELD(mDeclinationFormat)},
    {A, 24, K::kBoolean, FIELD(mLabelMarkers)},
    {A, 25, K::kReal, FIELD(mPreferredFieldOfView)},
    {A, 26, K::kColour, FIELD(mSColColour)},
    {A, 29, K::kLong, FIELD(mSoundSetIndex)},
    {A, 30, K::kBoolean, FIELD(mInfoFlag)},
    {A, 31, K::kBoolean, FIELD(mShowToolbar)},
    {A, 32, K::kBoolean, FIELD(mFulDFlag)},
    {A, 33, K::kChar, FIELD(mSpareChar)},
    {A, 34, K::kBoolean, FIELD(mLiveAltFlag)},
    {A, 35, K::kBoolean, FIELD(mFiPaFlag)},
    {A, 36, K::kBoolean, FIELD(mCommand8011Switch)},
    {A, 37, K::kLong, FIELD(mViewOrientation)},
    {A, 38, K::kLong, FIELD(mViewFlip)},
    {A, 63, K::kBoolean, FIELD(mSpareFlag3)},
    {A, 64, K::kBoolean, FIELD(mSpareFlag4)},
    {A, 40, K::kBoolean, FIELD(mWholeSkyZoom)},
    {A, 41, K::kBoolean, FIELD(mSoundSetOpen)},
    {A, 42, K::kReal, FIELD(mFlightStepUp)},
    {A, 43, K::kReal, FIELD(mFlightStepDown)},
    {A, 44, K::kBoolean, FIELD(mZenithNadirMarkers)},
    {A, 45, K::kBoolean, FIELD(mAskToSaveChanges)},
    {A, 46, K::kByteLong, FIELD(mFindZoomFlag)},
    {A, 47, K::kBoolean, FIELD(mLiveFlag)},
    {A, 48, K::kBoolean, FIELD(mPanToObjects)},
    {A, 49, K::kLong, FIELD(mPanSpeed)},
    {A, 50, K::kReal, FIELD(mZoomStep)},
    {A, 51, K::kLong, FIELD(mTimeStepTicks)},
    {A, 52, K::kReal, FIELD(mRealSetting)},
    {A, 53, K::kLong, FIELD(mUndoLevels)},
    {A, 70, K::kLong, FIELD(mRecentLocationsLimit)},
    {A, 54, K::kReal, FIELD(mSpareDouble)},
    {A, 65, K::kBoolean, FIELD(mUseParsecs)},
    {A, 66, K::kBoolean, FIELD(mAnimateTravel)},
    {A, 71, K::kBoolean, FIELD(mAniPFlag)},
    {A, 67, K::kReal, FIELD(mGoSpeed)},
    {B, 28, K::kReal, FIELD(mGoApproachFactor)},
    {A, 69, K::kBoolean, FIELD(mPrPrFlag)},
    {A, 68, K::kText, FIELD(mOptionsFileName)},
    {B, 7, K::kBoolean, FIELD(mSnapFlag)},
    {B, 1, K::kShort, FIELD(mSnapDistance)},
    {B, 2, K::kReal, FIELD(mFieldCommitDelay)},
    {B, 4, K::kLong, FIELD(mLinkNumber)},
    {B, 5, K::kBoolean, FIELD(mGroundPictureLimit)},
    {B, 6, K::kBoolean, FIELD(mAniIFlag)},
    {B, 8, K::kBoolean, FIELD(mSpareFlag5)},
    {B, 9, K::kBoolean, FIELD(mSpareFlag6)},
    {B, 11, K::kReal, FIELD(mCalculatorValues[0])},
    {B, 12, K::kReal, FIELD(mCalculatorValues[1])},
    {B, 13, K::kReal, FIELD(mCalculatorValues[2])},
    {B, 14, K::kReal, FIELD(mCalculatorValues[3])},
    {B, 15, K::kBoolean, FIELD(mShowLabelPatches)},
    {B, 16, K::kBoolean, FIELD(mSpareFlag7)},
    {B, 17, K::kBoolean, FIELD(mSpareFlag8)},
    {B, 18, K::kBoolean, FIELD(mSpareFlag9)},
    {B, 19, K::kBoolean, FIELD(mSpareFlag10)},
    {B, 20, K::kBoolean, FIELD(mSpareFlag11)},
    {B, 31, K::kLong, FIELD(mMediaUpdateSwitch)},
    {B, 32, K::kLong, FIELD(mSpareLong6)},
    {B, 29, K::kBoolean, FIELD(mStampEveryFrame)},
    {B, 30, K::kLong, FIELD(mSpareLong5)},
    {B, 33, K::kBoolean, FIELD(mChunkerFlag)},
    {B, 34, K::kBoolean, FIELD(mHorizonHold)},
    {B, 47, K::kBoolean, FIELD(mUseOpenGL)},
    {B, 63, K::kBoolean, FIELD(mFaStFlag)},
    {B, 35, K::kBoolean, FIELD(mImageLayerFlag1)},
    {B, 36, K::kBoolean, FIELD(mImageLayerFlag2)},
    {B, 48, K::kBoolean, FIELD(mSceneToggle)},
    {B, 65, K::kBoolean, FIELD(mLabelFading)},
    {B, 66, K::kBoolean, FIELD(mSubPFlag)},
    {B, 58, K::kBoolean, FIELD(mSlideTabStrip)},
    {B, 37, K::kBoolean, FIELD(mSpareFlag12)},
    {B, 45, K::kReal, FIELD(mSpareDouble2)},
    {B, 49, K::kReal, FIELD(mFrameRate)},
    {B, 59, K::kReal, FIELD(mFrameTimeFraction)},
    {B, 50, K::kByteLong, FIELD(mMovieBrowserMode)},
    {B, 67, K::kBoolean, FIELD(mOqtPFlag)},
    {B, 68, K::kBoolean, FIELD(mImageServerEnabled)},
    {B, 61, K::kShort, FIELD(mMovieHeight)},
    {B, 62, K::kShort, FIELD(mMovieWidth)},
    {B, 60, K::kShort, FIELD(mTrackedPanelHeight)},
    {B, 64, K::kReal, FIELD(mNightVisionFactor)},
    {kPlacementPreferenceKeysListID, 2, K::kBoolean, FIELD(mHasDefaultWindowPlacement)},
    {kPlacementPreferenceKeysListID, 1, K::kPlacement, FIELD(mDefaultWindowPlacement)},
};

#undef FIELD

template <typename T>
T& At(const PreferenceField& f, TPreferences& p) {
    return *static_cast<T*>(f.field(p));
}

template <typename T>
const T& At(const PreferenceField& f, const TPreferences& p) {
    return *static_cast<const T*>(f.field(const_cast<TPreferences&>(p)));
}

// Reals are written in fixed form with 18 decimals, which reads back to the same text.
constexpr int8_t kRealStyle = 1;
constexpr int16_t kRealDigits = 18;

void WriteField(const PreferenceField& f, const TPreferences& p, TValueList& list) {
    switch (f.kind) {
    case K::kLong: list.SetLong(f.listID, f.item, At<int32_t>(f, p), false); break;
    case K::kByteLong: list.SetLong(f.listID, f.item, int32_t(At<uint8_t>(f, p)), false); break;
    case K::kShort: list.SetShort(f.listID, f.item, At<int16_t>(f, p), false); break;
    case K::kChar: list.SetChar(f.listID, f.item, At<uint8_t>(f, p), false); break;
    case K::kBoolean: list.SetBoolean(f.listID, f.item, At<bool>(f, p), false); break;
    case K::kReal: list.SetDouble(f.listID, f.item, At<double>(f, p), kRealStyle, kRealDigits, false); break;
    case K::kColour: list.SetRGBColor(f.listID, f.item, At<TRGBColor>(f, p), false); break;
    case K::kText: list.SetString(f.listID, f.item, At<LStr255>(f, p), false); break;
    case K::kTimeStep:
        At<TTimeStep>(f, p).WriteToValueList(list, LStr255(f.listID, f.item), LStr255());
        break;
    case K::kPlacement: At<TWindowPlacement>(f, p).Describe(list, f.listID, f.item); break;
    }
}

void ReadField(const PreferenceField& f, TPreferences& p, TValueList& list) {
    switch (f.kind) {
    case K::kLong: list.GetLong(f.listID, f.item, At<int32_t>(f, p)); break;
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

std::span<const PreferenceField> PreferenceFields() { return kFields; }

void CopyPreferenceField(const PreferenceField& f, const TPreferences& from, TPreferences& to) {
    switch (f.kind) {
    case K::kLong: At<int32_t>(f, to) = At<int32_t>(f, from); break;
    case K::kByteLong:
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

bool PreferenceFieldNumber(const PreferenceField& f, const TPreferences& p, double& out) {
    switch (f.kind) {
    case K::kLong: out = At<int32_t>(f, p); return true;
    case K::kByteLong: out = At<uint8_t>(f, p); return true;
    case K::kShort: out = At<int16_t>(f, p); return true;
    case K::kReal: out = At<double>(f, p); return true;
    default: return false;
    }
}

void TPreferences::WriteToValueList(TValueList& list) const {
    for (const PreferenceField& f : kFields) WriteField(f, *this, list);
}

void TPreferences::ReadFromValueList(TValueList& list) {
    for (const PreferenceField& f : kFields) ReadField(f, *this, list);
}
