#pragma once
// The program's main body: the edition object, the program folders, the application object
// with its preferences, its main loop, then the teardown.
#include "app/preferences/preference_files.h"
#include "app/startup/startup_services.h"
#include "framework/app/application.h"
#include <memory>

class LMenuBar;

class TXApplication : public LApplication {
public:
    TXApplication();
    ~TXApplication() override;
    bool HandleCommand(CommandT command, void* parameter) override;

    // The edition's menu bar.
    void PrepareToolbox() override;
    // Reads the preferences (telling the user once when some could not be kept), builds the
    // grid tables and the processor code, lists the sound sets and takes the Window menu's
    // fixed item count.
    void InitializeProgram() override;
    // Saves the preferences before the loop ends; when that fails, the user may cancel the
    // quit so that nothing is lost.
    bool MayQuitSelf(OSType saveOption) override;
    void SavePreferences() override;

    TPreferences& GetPreferences() { return mPreferences; }
    TPreferenceFiles& GetPreferenceFiles() { return mPreferenceFiles; }
    const SoundSetState& GetSoundSets() const { return mSoundSets; }

private:
    OSErr SavePreferenceStores();

    TPreferences& mPreferences;
    TPreferenceFiles mPreferenceFiles;
    SoundSetState mSoundSets;
    bool mPreferencesSaved = false;
    std::unique_ptr<LMenuBar> mMenuBar;
};

void RunProgram();
