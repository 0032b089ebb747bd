#pragma once
// The program's main body: the edition object, the program folders, the application object
// with its preferences, its main loop, then the teardown.
#include "app/preferences/preference_files.h"
#include "app/app_commands.h"
#include "app/startup/startup_services.h"
#include "foundation/messaging/watched_pointer.h"
#include "framework/app/application.h"
#include "framework/controls/control.h"
#include <memory>
#include <optional>
#include <string>

class LMenuBar;
class LMouseTracker;
class LWindow;
class TCaelixDoc;
class TLHList;
class TLanguageTranslator;
class UOptions;
class TGoMenu;
class TValueList;
struct FSSpec;

void BuildMessierImageFile();

// Start-up steps a test or a scripted run leaves out: the first-start questions and the
// update check. Set by the environment variable CAELIX_QUIET_START (any value but "0").
bool IsQuietStart();

class UPlugins;
class UConverter;
class NCursor;

class TXApplication : public LApplication, public LListener {
public:
    TXApplication();
    ~TXApplication() override;
    bool HandleCommand(CommandT command, void* parameter) override;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;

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

    // ---- documents (application_documents.cpp) ----
    // True when memory allows a further document; otherwise an alert and false.
    bool CanOpenAnotherDocument();
    virtual TCaelixDoc* NewDocument();
    // The open document of the file comes to the front (reverted only when the user asks);
    // otherwise a new document reads the file.
    // A peer's request (DDE) passes false: it never reverts a document.
    TCaelixDoc* OpenDocumentFile(const FSSpec& spec, bool mayAskToRevert = true);
    virtual TCaelixDoc* OpenFileByType(const FSSpec& spec);
    virtual TCaelixDoc* ChooseAndOpenDocument();
    virtual TCaelixDoc* PrintDocumentFile(const FSSpec& spec);
    // For another program or a second start: the file printed in a document of its own,
    // which goes once it has printed or said why it could not.
    void PrintAndCloseDocumentFile(const FSSpec& spec);
    // A file handed over by a second start.
    void OpenFileByType(const FSSpec& spec, bool print) override;

    // ---- quitting (quit_sequence.cpp) ----
    void RequestQuit(OSType saveOption) override;
    void ContinueQuit();
    void FinishQuit();
    virtual bool CountModifiedDocuments();
    bool IsQuitting() const { return mQuitting; }
    void SetQuitting(bool quitting) { mQuitting = quitting; }

    // ---- start-up (startup_steps.cpp) ----
    // The command line: none gives a new document, a path opens it, with "/p" prints it.
    void ActOnCommandLine(const std::string& line);
    LWindow* GetSplashWindow() const { return mSplash.get(); }
    // The splash is the start's to end: a close sent to it meanwhile (the system ending the
    // program, which asks the frame to quit too) leaves it up.
    bool AllowSubCommanderRemoval(LCommander* sub) override;
    TLHList* GetHandlerList() const { return mHandlerList.get(); }
    // Tells the pane under the pointer when the pointer enters, moves and leaves it.
    LMouseTracker* GetMouseTracker() const { return mMouseTracker.get(); }

    // ---- the About window (about_window.cpp) ----
    // Opens the edition's About window unless it is open already.
    void ShowAboutWindow() override;
    LWindow* GetAboutWindow() const;
    // Its OK (or 'Away') button closes it.
    void ReceiveMessage(TMessage* message) override;

    // ---- night vision (night_vision.cpp) ----
    // The screen faded to red; on only when the fade succeeded.
    void EnterNightVision();
    // Back from red; with ask, only after the user agrees.
    void LeaveNightVision(bool ask);
    bool IsNightVisionOn() const { return mNightVisionOn; }
    // Command 4018's switch and its check mark.
    bool HandleNightVisionCommand(CommandT command);
    bool GetNightVisionCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark) const;

    // ---- settings commands (application_commands.cpp) ----
    // The orientation and flip new views start with, the palettes, the compression
    // settings, switch 8011 and the preferences written now; false for other commands.
    bool HandleSettingCommand(CommandT command);
    // Their states, and those of the items the application answers for alone; false for
    // other commands.
    bool GetSettingCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                 unsigned char* itemText) const;
    // Hiding only records the state; showing resumes every window as after a switch back
    // to the program.
    void HidePalette();
    void ShowPalette();
    bool ArePalettesHidden() const { return mPalettesHidden; }

    // The preferences' built-in values, the plug-ins' defaults and, with force, the
    // settings files; the plug-ins are told.
    void ResetToFactoryDefaults(bool force);

    TPreferences& GetPreferences() { return mPreferences; }
    // The preferences stores written now (the preferences window's close); 0 or the failure.
    OSErr SavePreferencesNow();
    TPreferenceFiles& GetPreferenceFiles() { return mPreferenceFiles; }
    const SoundSetState& GetSoundSets() const { return mSoundSets; }
    // The placement under item 10, shared by the preferences and options windows.
    static constexpr int kDialogPlacementIndex = 1;
    // The eyepiece field calculator's, under item 16.
    static constexpr int kCalculatorPlacementIndex = 11;
    // The go-to dialog's, under item 6.
    static constexpr int kGotoPlacementIndex = 3;
    // The orbital-elements windows', under item 11.
    static constexpr int kElementsPlacementIndex = 8;
    // The image editors', under item 17.
    static constexpr int kImageEditorPlacementIndex = 12;

private:
    OSErr SavePreferenceStores();
    // The hooks that live as long as the application, installed once the preferences are
    // read: the tools (with the default tool), the fields of library_services.h that point
    // into it, and what the preferences window reaches of the application (its save, its
    // reset, its places).
    void InstallApplicationHooks();
    void StartUp();
    void ShowSplash();
    // The program-wide translator of interface texts, from the data folder's language file.
    void InstallGeneralTranslator();
    void AskFirstStartQuestions();
    void CreateHandlerList(const TValueList& preferences);
    // Asks for the several-documents answer: 'ok  ', 'not!' or 'othr'.
    uint32_t AskAboutSeveralModified(int32_t count);

    TPreferences& mPreferences;
    TPreferenceFiles mPreferenceFiles;
    SoundSetState mSoundSets;
    bool mPreferencesSaved = false;
    std::unique_ptr<LMenuBar> mMenuBar;
    std::unique_ptr<LWindow> mSplash;
    std::unique_ptr<TLHList> mHandlerList;
    std::unique_ptr<UOptions> mOptionsManager;   // holds the handlers' option sets: goes first
    std::unique_ptr<TGoMenu> mGoMenu;
    bool mQuitting = false;
    bool mNightVisionOn = false;
    bool mPalettesHidden = false;
    std::unique_ptr<LMouseTracker> mMouseTracker;
    std::unique_ptr<UPlugins> mPlugins;
    std::unique_ptr<NCursor> mCursor;   // made after the plug-ins, gone before them
    std::unique_ptr<UConverter> mConverter;   // the application's supercommander
    std::unique_ptr<TLanguageTranslator> mTranslator;   // the interface texts' translations
    LWindow* mAboutWindow = nullptr;            // valid while its OK button lives
    TWatchedPointer<LControl> mAboutButton;
    std::optional<int32_t> mUntoldOpenRefusal;   // why the start's file was refused, until told
};

// Records the machine's total physical memory for the memory margin.
void ProbeSystemMemoryAndOS();
void RunProgram();
