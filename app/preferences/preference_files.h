#pragma once
// The three stores of the application's preferences, in the edition's sub-folder of the
// user's folder: the preferences text file (a value list), the panel-layout file (a second
// value list) and the record ('gPRF', 134) of the keyed data file. Read once at start,
// written at quit; a damaged store never stops the program and costs at most the values
// that were damaged.
#include "app/preferences/preferences.h"
#include "foundation/io/keyed_data_file.h"
#include "foundation/values/value_list.h"
#include "foundation/os/window_placement.h"
#include "toolbox/file_spec.h"
#include <functional>
#include <memory>
#include <vector>

class TProduct;

constexpr int kApplicationPlacementCount = 13;
constexpr int16_t kPlacementKeysID = 10071;
// The keyed record of the image-compression settings.
constexpr OSType kPreferencesRecordType = FourCC("gPRF");
constexpr int32_t kPreferencesRecordID = 134;
constexpr OSType kCompressionSettingsTag = FourCC("WN32");

// What the start found wrong; the application tells the user once.
struct PreferenceReadReport {
    bool damagedFile = false;   // a store could not be read whole; a copy of it was kept
    int32_t resetValues = 0;    // values out of range, back to their factory values
    bool NeedsTelling() const { return damagedFile || resetValues > 0; }
};

class TPreferenceFiles {
public:
    TPreferenceFiles(TPreferences& record, TProduct* edition);
    TPreferenceFiles(const TPreferenceFiles&) = delete;
    TPreferenceFiles& operator=(const TPreferenceFiles&) = delete;
    // The keyed data file settles what SaveAll could not save (and logs it) here.
    ~TPreferenceFiles();

    // Factory values, then the preferences text file, the edition's value, the checks,
    // the window placements, the panel-layout file and the keyed record. The parsed
    // preferences list is returned for the readers that run later in the start (null when
    // the preferences folder has no place for the file).
    std::unique_ptr<TValueList> ReadAtStart(PreferenceReadReport& report);

    // Writers of other subsystems that share the preferences text file; they run after the
    // record's own keys, in the order added.
    void AddWriter(std::function<void(TValueList&)> writer);

    // Writes the text file and the panel-layout file through temporary files and the keyed
    // record into the keyed file, which is saved too. 0, or the first failure: the previous
    // files then stay.
    OSErr SaveAll();

    TWindowPlacement& Placement(int index) { return mPlacements[index]; }
    const TValueList* PanelLayoutList() const { return mPanelLayout.get(); }
    const std::vector<uint8_t>* CompressionSettings() const { return mHaveBlock ? &mCompressionBlock : nullptr; }
    void SetCompressionSettings(std::vector<uint8_t> block);
    const FSSpec& PreferencesSpec() const { return mPrefsSpec; }

    // The items of (10071, item) of the thirteen placements, in their declared order.
    static int16_t PlacementItem(int index);

private:
    std::unique_ptr<TValueList> ReadPreferencesText(PreferenceReadReport& report);
    void ReadPanelLayout(PreferenceReadReport& report);
    void OpenKeyedFile(PreferenceReadReport& report);
    void ReadCompressionRecord();
    // The run's time-step list from the preferences (built in without them).
    void ReadTimeSteps(TValueList* list);
    void ReadWindowPlacements(TValueList& list);
    void WriteWindowPlacements(TValueList& list) const;
    OSErr SaveText();
    OSErr SavePanelLayout();
    OSErr SaveCompressionRecord();

    TPreferences& mRecord;
    TProduct* mEdition;
    FSSpec mPrefsSpec;
    bool mHavePrefsSpec = false;
    std::unique_ptr<TKeyedDataFile> mKeyedFile;
    std::vector<uint8_t> mCompressionBlock;
    bool mHaveBlock = false;
    std::unique_ptr<TValueList> mPanelLayout;
    TWindowPlacement mPlacements[kApplicationPlacementCount];
    std::vector<std::function<void(TValueList&)>> mWriters;
};

// A copy of a store that could not be read whole, beside it under the backup name; the
// store's own name is then free for a sound file. 0 or the copy's failure.
OSErr KeepDamagedCopy(const FSSpec& damaged);
