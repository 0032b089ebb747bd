#pragma once
// The program's main body: the edition object, the program folders, the application object
// with its preferences, its main loop, then the teardown.
#include "app/preferences/preference_files.h"
#include "app/startup/startup_services.h"
#include "framework/app/application.h"

class TXApplication : public LApplication {
public:
    TXApplication();
    ~TXApplication() override;
    bool HandleCommand(CommandT command, void* parameter) override;

    // Reads the preferences (telling the user once when some could not be kept), builds the
    // grid tables and the processor code, and lists the sound sets.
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
};

void RunProgram();
