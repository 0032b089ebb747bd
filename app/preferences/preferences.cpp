#include "app/preferences/preferences.h"
#include "app/preferences/preference_ranges.h"
#include "app/product/product.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list.h"
#include "foundation/io/find_data_file.h"
#include "framework/framework_string_lists.h"
#include <cmath>
#include <numbers>

namespace {

constexpr int16_t kOptionsFileItem = 8;
constexpr double kOneMinuteDays = 1.0 / 1440.0;
constexpr int16_t kMinutesNameItem = 7;
constexpr double kLargestStepMultiplier = 500.0;

TTimeStep FactoryTimeStep() {
    TTimeStep step;
    step.SetUnitLength(kOneMinuteDays);
    step.GetName().AssignStringListItem(kDateTimeWordsListID, kMinutesNameItem);
    return step;
}

bool Within(double value, double low, double high) { return value >= low && value <= high; }   // NaN: false

}  // namespace

TPreferences::TPreferences() = default;

void TPreferences::SetFactoryDefaults(const TProduct* edition) {
    SetPreferenceFlagAndNotify(false);
    mFlightStepUp = 1.0;
    mFlightStepDown = mFlightStepUp / (1.0 + mFlightStepUp);
    mZenithNadirMarkers = true;
    mAskToSaveChanges = true;
    mFindZoomFlag = 1;
    mLiveFlag = true;
    mPanToObjects = true;
    mPanSpeed = 200;
    mZoomStep = 0.12;
    mTimeStepTicks = 0;
    mRealSetting = 5.0;
    mUndoLevels = 50;
    mRecentLocationsLimit = 10;
    mSpareLong1 = 1;
    mSpareFlag1 = true;
    mSpareFlag2 = true;
    mSpareLong2 = 10000;
    mShowScrollBars = false;
    mFramingHoldAzimuth = 180.0;
    mFramingHoldAltitude = 80.0;
    mDefaultViewAzimuth = mFramingHoldAzimuth;
    mDefaultViewAltitude = 25.0;
    mHorizonHold = true;
    mDefaultTool = 9;
    mConstToolNames = true;
    mConstToolBoundaries = false;
    mConstToolStickFigures = false;
    mConstToolPictures = true;
    mDefaultTimeStep = FactoryTimeStep();
    mDefaultStepRate = 3.0;
    mDefaultTimeFlowState = 3;
    mAltitudeFormat = 2;
    mAzimuthFormat = 5;
    mRAFormat = 2;
    mDeclinationFormat = 2;
    mLabelMarkers = true;
    mPreferredFieldOfView = 1.7453292519943295;
    mSColColour = TRGBColor{0xDDDD, 0, 0};
    mSoundSetIndex = 1;
    mInfoFlag = true;
    mShowToolbar = true;
    mFulDFlag = false;
    mSpareChar = 0;
    mLiveAltFlag = false;
    mFiPaFlag = false;
    mCommand8011Switch = true;
    mViewOrientation = 4805;
    mViewFlip = 5812;
    mSpareDouble = 0.5;
    mSpareLong3 = 1;
    mSpareLong4 = 1;
    mGotoSetting = 2;
    mStSlSetting = 1;
    mSpareFlag3 = false;
    mSpareFlag4 = false;
    mUseParsecs = false;
    mAnimateTravel = true;
    mAniPFlag = false;
    mAniIFlag = true;
    mGoSpeed = 1.0;
    mGoApproachFactor = 0.7;
    mPrPrFlag = true;
    mOptionsFileName.AssignResource(kFileNamesListID, kOptionsFileItem);
    mSnapFlag = false;
    mSnapDistance = 15;
    mFieldCommitDelay = 2.0;
    mLinkNumber = edition != nullptr ? edition->GetPreferenceDefaultB() : 10;
    mGroundPictureLimit = true;
    mSpareFlag5 = true;
    mSpareFlag6 = true;
    mCalculatorValues[0] = 50.0;
    mCalculatorValues[1] = 1000.0;
    mCalculatorValues[2] = 25.0;
    mCalculatorValues[3] = 40.0;
    mShowLabelPatches = false;
    mSpareFlag7 = mSpareFlag8 = false;
    mSpareFlag9 = mSpareFlag10 = mSpareFlag11 = true;
    mStampEveryFrame = false;
    mSpareLong5 = 3;
    mMediaUpdateSwitch = 1423925;
    mSpareLong6 = 4;
    mChunkerFlag = true;
    mTextureFlag = 0;
    mImageLayerFlag1 = false;
    mImageLayerFlag2 = false;
    mSpareFlag12 = false;
    mSpareDouble2 = 10.0;
    mSharedPanelSwitch = true;
    const int16_t panels[7] = {0, 300, 300, 300, 200, 300, 250};
    std::copy(std::begin(panels), std::end(panels), mPanelLayout);
    mSceneToggle = false;
    mSlideTabStrip = false;
    mUseOpenGL = true;
    mFaStFlag = false;
    mFrameRate = 35.0;
    mFrameTimeFraction = 0.2;
    mMovieBrowserMode = uint8_t(edition != nullptr ? edition->GetPreferenceDefaultA() : 3);
    mTrackedPanelHeight = 470;
    mOqtPFlag = true;
    mMovieHeight = 240;
    mMovieWidth = 400;
    mNightVisionFactor = 0.5;
    mHasDefaultWindowPlacement = false;
    mLabelFading = true;
    mSubPFlag = false;
    mImageServerEnabled = false;
    if (edition != nullptr) edition->AdjustPreferenceDefaults(*this);
}

void TPreferences::SetPreferenceFlagAndNotify(bool wholeSkyZoom) {
    mWholeSkyZoom = wholeSkyZoom;
    TMessage message(msg_WholeSkyZoomChanged);
    SendToListeners(&message);
}

double TPreferences::GetAngleSetting() const { return mWholeSkyZoom ? std::numbers::pi : mPreferredFieldOfView; }

int32_t TPreferences::CheckValues(const TProduct* edition) {
    TPreferences factory;
    factory.StopBroadcasting();
    factory.SetFactoryDefaults(edition);
    int32_t resets = 0;
    auto resetIf = [&](bool bad, int16_t listID, int16_t item) {
        if (!bad) return;
        CopyPreferenceKey(listID, item, factory, *this);
        ++resets;
    };
    for (const PreferenceRange& range : PreferenceRanges()) {
        for (const PreferenceField& f : PreferenceFields()) {
            double value = 0;
            if (f.listID != range.listID || f.item != range.item || !PreferenceFieldNumber(f, *this, value)) continue;
            resetIf(!Within(value, range.low, range.high), range.listID, range.item);
        }
    }
    const double multiplier = mDefaultTimeStep.GetMultiplier();
    resetIf(!(multiplier <= kLargestStepMultiplier), kValueListWordsListID, 12);
    // The options file is looked up by this name inside its folder: nothing else may come in.
    resetIf(!IsBareFileName(mOptionsFileName), kPreferenceKeysListID, 68);
    return resets;
}

void CopyPreferenceKey(int16_t listID, int16_t item, const TPreferences& from, TPreferences& to) {
    for (const PreferenceField& f : PreferenceFields()) {
        if (f.listID == listID && f.item == item) CopyPreferenceField(f, from, to);
    }
}

void ResetPreferenceKeys(TPreferences& record, std::initializer_list<PreferenceKey> keys) {
    TPreferences factory;
    factory.SetFactoryDefaults(nullptr);
    for (const PreferenceKey& key : keys) CopyPreferenceKey(key.listID, key.item, factory, record);
}

TPreferences& ApplicationPreferences() {
    static TPreferences* record = [] {
        auto* made = new TPreferences;
        made->SetFactoryDefaults(nullptr);
        return made;
    }();
    return *record;
}
