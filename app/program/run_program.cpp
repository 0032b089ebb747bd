#include "app/program/run_program.h"
#include "app/program/program_classes.h"
#include "app/product/product.h"
#include "framework/app/program_entry.h"
#include "framework/app/startup_alert.h"
#include "framework/drawing/text_traits.h"
#include "framework/menus/menu_bar.h"
#include "framework/menus/window_menu.h"
#include "framework/windows/alert.h"
#include "framework/windows/window_settings.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "ephemeris/bodies/static_planet.h"
#include "location/home_location.h"
#include "scene/data_files/user_places.h"
#include <memory>

namespace {

constexpr int16_t kProgramMessagesID = 10030;
constexpr int16_t kFatalStartItem = 7;
constexpr int16_t kPreferencesDamagedItem = 66;
constexpr int16_t kPreferencesDamagedMoreItem = 67;
constexpr int16_t kPreferencesNotSavedItem = 68;
constexpr int16_t kPreferencesNotSavedMoreItem = 69;
constexpr int16_t kQuitAnywayItem = 70;
constexpr int16_t kDontQuitItem = 71;
constexpr int16_t kGeneralTextsID = 10000;
constexpr int16_t kSoundSetFolderItem = 17;

EditionFolderNames FolderNamesOf(const TProduct& edition) {
    EditionFolderNames names;
    edition.GetPrefsFolderName(names.prefsFolder);
    edition.GetDataFolderName(names.dataFolder);
    edition.GetDiscFolderName(names.discFolder);
    edition.GetDiscVolumeLabel(names.discLabel);
    return names;
}

// The framework's windows read these three values of the preferences.
void ShareWindowSettings(const TPreferences& p) {
    WindowSettings& settings = ApplicationWindowSettings();
    settings.snapping = p.mSnapFlag;
    settings.snapDistance = p.mSnapDistance;
    settings.toolbarShown = p.mShowToolbar ? 1 : 0;
}

void TakeWindowSettings(TPreferences& p) {
    const WindowSettings& settings = ApplicationWindowSettings();
    p.mSnapFlag = settings.snapping;
    p.mSnapDistance = settings.snapDistance;
    p.mShowToolbar = settings.toolbarShown != 0;
}

void ExpandProductPlaceholders(LString& text) {
    if (TProduct* product = TProduct::Get(false)) product->ExpandTextMacros(text);
}

// The Window menu's number in each bar of the program file: the menus and submenus before it.
int16_t WindowMenuNumberOfBar(int16_t menuBarID) {
    switch (menuBarID) {
    case 130: return 8;
    case 131: return 7;
    case 133: return 9;   // that bar has no Window menu
    default: return 5;
    }
}

}  // namespace

TXApplication::TXApplication()
    : mPreferences(ApplicationPreferences()), mPreferenceFiles(mPreferences, TProduct::Get(false)) {
    WindowMenu::Reset();
}

// The fonts of text traits live as long as the application object.
TXApplication::~TXApplication() {
    // A quit that did not pass through the quit question still keeps the preferences.
    if (!mPreferencesSaved) SavePreferenceStores();
    mMenuBar.reset();
    WindowMenu::Reset();
    DisposeFontTable();
}

void TXApplication::PrepareToolbox() {
    const int16_t id = TProduct::Get(true)->GetMenuBarID();
    mMenuBar = std::make_unique<LMenuBar>(id);
    WindowMenu::SetMenuNumber(WindowMenuNumberOfBar(id));
    WindowMenu::SetTitleExpander(ExpandProductPlaceholders);
}

bool TXApplication::HandleCommand(CommandT command, void* parameter) {
    // A new document is asked for; documents come with their own class.
    if (command == cmd_New) return true;
    if (command >= WindowMenu::kFirstWindowCommand) {
        WindowMenu::ShowWindow(command);
        return true;
    }
    return LApplication::HandleCommand(command, parameter);
}

void TXApplication::InitializeProgram() {
    gProcessorCode = SystemProcessorCode();
    BuildGridTrigTables();
    PreferenceReadReport report;
    mPreferenceFiles.ReadAtStart(report);
    mPreferenceFiles.AddWriter(SaveHomeLocation);
    SetPlacesFileFinder([](const LString& body, bool user, FSSpec& spec) { return LocatePlacesFile(std::string(reinterpret_cast<const char*>(body.TextPtr()), body.Length()), spec, user) == noErr; });
    ShareWindowSettings(mPreferences);
    std::string soundFolder;
    if (ResolveNamedFolder(kDataFolderKind, kGeneralTextsID, kSoundSetFolderItem, false, soundFolder))
        mSoundSets = BuildSoundSets(soundFolder, mPreferences);
    if (report.NeedsTelling()) {
        ShowAlertDialog(0, kProgramMessagesID, LStr255(kProgramMessagesID, kPreferencesDamagedItem),
                        LStr255(kProgramMessagesID, kPreferencesDamagedMoreItem), kAlertKeepTitle, kAlertHideButton,
                        kAlertHideButton);
    }
    WindowMenu::RecordFixedItemCount();
}

OSErr TXApplication::SavePreferenceStores() {
    TakeWindowSettings(mPreferences);
    const OSErr result = mPreferenceFiles.SaveAll();
    mPreferencesSaved = result == noErr;
    return result;
}

bool TXApplication::MayQuitSelf(OSType saveOption) {
    if (!LApplication::MayQuitSelf(saveOption)) return false;
    if (SavePreferenceStores() == noErr) return true;
    const uint32_t answer =
        ShowAlertDialog(0, kProgramMessagesID, LStr255(kProgramMessagesID, kPreferencesNotSavedItem),
                        LStr255(kProgramMessagesID, kPreferencesNotSavedMoreItem), kQuitAnywayItem, kDontQuitItem,
                        kAlertHideButton);
    if (answer == FourCC("not!")) return false;
    mPreferencesSaved = true;   // the user chose to quit without them
    return true;
}

void TXApplication::SavePreferences() { SavePreferenceStores(); }

void RunProgram() {
    StartQuickTimeMovies();
    if (!IsQuickTimeReady()) return;
    RegisterProgramClasses();
    std::unique_ptr<TProduct> edition(TProduct::Get(true));
    if (!InitProgramFolders(FolderNamesOf(*edition))) {
        LStr255 message(kProgramMessagesID, kFatalStartItem);
        edition->ExpandTextMacros(message);
        ShowStopAlert(FromPascal(message.PStringPtr()), "");
        return;
    }
    edition->ReadNameFile();
    auto application = std::make_unique<TXApplication>();
    application->RunEventLoop();
}
