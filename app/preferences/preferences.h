#pragma once
// TPreferences: the user's program-wide settings, one record for the whole run. Its values
// start from the factory defaults, are read from the preferences file at start, edited in
// place by the preferences window and written back at quit. Panes listen to it: the
// whole-sky zoom switch announces itself with message 14000.
#include "foundation/core/lstring.h"
#include "foundation/messaging/broadcaster.h"
#include "foundation/time/time_step.h"
#include "foundation/os/window_placement.h"
#include "foundation/values/rgb_color.h"
#include "panels/panel_messages.h"
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

class TProduct;
class TValueList;

class TPreferences : public LBroadcaster {
public:
    TPreferences();

    // Every field back to its factory value, then the edition's own adjustments (none
    // without an edition).
    void SetFactoryDefaults(const TProduct* edition);
    // Stores the whole-sky zoom switch and announces it (14000).
    void SetPreferenceFlagAndNotify(bool wholeSkyZoom);
    // π while whole-sky zoom is on, else the preferred field of view.
    double GetAngleSetting() const;

    void WriteToValueList(TValueList& list) const;
    // Keys that are missing leave their fields as they are.
    void ReadFromValueList(TValueList& list);
    // Values a damaged or hostile file may hold that the program cannot use (NaN included)
    // go back to their factory values, each on its own; the others stay. The result is
    // the number of values reset.
    int32_t CheckValues(const TProduct* edition);

    bool mSoundSetOpen = false;
    double mFlightStepUp = 0;
    double mFlightStepDown = 0;
    bool mZenithNadirMarkers = false;
    bool mAskToSaveChanges = false;
    uint8_t mFindZoomFlag = 0;
    bool mLiveFlag = false;
    bool mPanToObjects = false;
    int32_t mPanSpeed = 0;
    double mZoomStep = 0;
    int32_t mTimeStepTicks = 0;
    double mRealSetting = 0;
    int32_t mUndoLevels = 0;
    int32_t mRecentLocationsLimit = 0;
    int32_t mSpareLong1 = 0;
    bool mSpareFlag1 = false;
    bool mSpareFlag2 = false;
    int32_t mSpareLong2 = 0;
    bool mShowScrollBars = false;
    double mDefaultViewAzimuth = 0;
    double mDefaultViewAltitude = 0;
    bool mHorizonHold = false;
    double mFramingHoldAzimuth = 0;
    double mFramingHoldAltitude = 0;
    uint8_t mDefaultTool = 0;
    bool mConstToolNames = false;
    bool mConstToolBoundaries = false;
    bool mConstToolStickFigures = false;
    bool mConstToolPictures = false;
    TTimeStep mDefaultTimeStep;
    double mDefaultStepRate = 0;
    uint8_t mDefaultTimeFlowState = 0;
    int32_t mAltitudeFormat = 0;
    int32_t mAzimuthFormat = 0;
    int32_t mRAFormat = 0;
    int32_t mDeclinationFormat = 0;
    bool mLabelMarkers = false;
    double mPreferredFieldOfView = 0;
    TRGBColor mSColColour {};
    int32_t mSoundSetIndex = 0;
    bool mInfoFlag = false;
    bool mShowToolbar = false;
    bool mFulDFlag = false;
    uint8_t mSpareChar = 0;
    bool mLiveAltFlag = false;
    bool mFiPaFlag = false;
    bool mCommand8011Switch = false;
    int32_t mViewOrientation = 0;
    int32_t mViewFlip = 0;
    double mSpareDouble = 0;
    int32_t mSpareLong3 = 0;
    int32_t mSpareLong4 = 0;
    int32_t mGotoSetting = 0;
    int32_t mStSlSetting = 0;
    bool mSpareFlag3 = false;
    bool mSpareFlag4 = false;
    bool mUseParsecs = false;
    bool mAnimateTravel = false;
    bool mAniPFlag = false;
    bool mAniIFlag = false;
    double mGoSpeed = 0;
    double mGoApproachFactor = 0;
    bool mPrPrFlag = false;
    // A bare file name (IsBareFileName); the options manager finds it in its folder.
    LStr255 mOptionsFileName;
    bool mSnapFlag = false;
    int16_t mSnapDistance = 0;
    double mFieldCommitDelay = 0;
    int32_t mLinkNumber = 0;
    bool mGroundPictureLimit = false;
    bool mSpareFlag5 = false;
    bool mSpareFlag6 = false;
    double mCalculatorValues[4] = {0, 0, 0, 0};
    bool mShowLabelPatches = false;
    bool mSpareFlag7 = false;
    bool mSpareFlag8 = false;
    bool mSpareFlag9 = false;
    bool mSpareFlag10 = false;
    bool mSpareFlag11 = false;
    bool mStampEveryFrame = false;
    int32_t mSpareLong5 = 0;
    int32_t mMediaUpdateSwitch = 0;
    int32_t mSpareLong6 = 0;
    bool mChunkerFlag = false;
    uint8_t mTextureFlag = 0;
    bool mImageLayerFlag1 = false;
    bool mImageLayerFlag2 = false;
    bool mSpareFlag12 = false;
    double mSpareDouble2 = 0;
    bool mSharedPanelSwitch = false;
    int16_t mPanelLayout[7] = {0, 0, 0, 0, 0, 0, 0};
    bool mSceneToggle = false;
    bool mSlideTabStrip = false;
    bool mUseOpenGL = false;
    bool mFaStFlag = false;
    double mFrameRate = 0;
    double mFrameTimeFraction = 0;
    uint8_t mMovieBrowserMode = 0;
    int16_t mTrackedPanelHeight = 0;
    bool mOqtPFlag = false;
    int16_t mMovieHeight = 0;
    int16_t mMovieWidth = 0;
    TValueList* mGroupStateList = nullptr;   // not owned
    double mNightVisionFactor = 0;
    bool mHasDefaultWindowPlacement = false;
    TWindowPlacement mDefaultWindowPlacement;
    bool mLabelFading = false;
    bool mSubPFlag = false;
    bool mWholeSkyZoom = false;
    // The image server answers a gateway program only while this is on.
    bool mImageServerEnabled = false;
};

// How one field is kept in the preferences file.
enum class PreferenceKind : uint8_t {
    kLong,        // int32_t, integer
    kByteLong,    // uint8_t, written and read as an integer (the low byte kept)
    kShort,       // int16_t, short integer
    kChar,        // uint8_t, one character
    kBoolean,     // bool
    kReal,        // double
    kColour,      // TRGBColor
    kText,        // LStr255
    kTimeStep,    // TTimeStep under the default-step element word
    kPlacement,   // TWindowPlacement
};

struct PreferenceField {
    int16_t listID;   // 10070, 10108 or 10088; 10093 for the time step's element word
    int16_t item;
    PreferenceKind kind;
    void* (*field)(TPreferences&);
    double factory = 0;   // a number's or a switch's value after a factory reset
    // The values its readers accept: the file's check resets one outside to the factory
    // value and the preferences window holds what it takes inside. An empty range (low
    // above high) takes any value.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    bool keptByReset = false;   // a factory reset leaves it as it is
    constexpr bool HasRange() const { return low <= high; }
};

// Every field the file keeps, in the order the record writes them.
std::span<const PreferenceField> PreferenceFields();
// Every number and switch of the table to its factory value (the other kinds and the
// values the file does not keep are the record's own to set).
void SetFactoryFieldValues(TPreferences& record);
// Copies one field's value between two records.
void CopyPreferenceField(const PreferenceField& field, const TPreferences& from, TPreferences& to);
// The value of a numeric field (whole or real); false for the other kinds.
bool PreferenceFieldNumber(const PreferenceField& field, const TPreferences& record, double& out);
// The field under the key takes its value in from.
void CopyPreferenceKey(int16_t listID, int16_t item, const TPreferences& from, TPreferences& to);

struct PreferenceKey {
    int16_t listID;
    int16_t item;
};
// The fields under the keys back to their factory values (no edition's changes).
void ResetPreferenceKeys(TPreferences& record, std::initializer_list<PreferenceKey> keys);

// The one record of the run. The application owns its lifetime; code that runs without an
// application (tools, tests) gets a record with the factory values of no edition.
TPreferences& ApplicationPreferences();

