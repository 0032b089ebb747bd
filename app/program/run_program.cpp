/*
 * Runs the program from its first checks to the clean-exit mark. RunProgram sets up the edition,
 * the folders and the graphics, then keeps one application object alive for the length of the
 * event loop. StartUp reads the preferences file once into a value list, hands that list to one
 * subsystem after another and registers writers that put their settings back at a save. Commands
 * pass along a chain of handlers until one takes them. Quitting saves through those writers, and
 * the destructor then takes the parts down in an order that keeps shared pointers valid.
 */
#include "app/program/run_program.h"

#include "foundation/foundation_string_lists.h"
#include "foundation/time/time_step.h"
#include "foundation/values/translator.h"
#include "framework/framework_string_lists.h"
#include "toolbox/hook_list.h"
#include "toolbox/sound.h"
#include "panels/movies/win32/movies_panel.h"
#include "app/media/messier_table.h"
#include "framework/files/file_dialog.h"
#include "framework/files/file_error_alerts.h"
#include "foundation/core/exceptions.h"
#include "app/printing/document_printing.h"
#include "app/program/online_setup.h"
#include "app/program/star_downloads.h"
#include "plugins/online/netscape.h"
#include "app/documents/caelix_doc.h"
#include "app/program/dde_service.h"
#include "app/program/program_classes.h"
#include "horizon/ground_view.h"
#include "app/program/program_gl_services.h"
#include "app/program/library_services.h"
#include "app/program/program_hooks.h"
#include "layers/universe3d/universe_edition.h"
#include "app/program/run_record.h"
#include "app/program/startup_reporting.h"
#include "app/server/image_server.h"
#include "app/product/product.h"
#include "app/preferences/scene_preference_sharing.h"
#include "framework/app/program_entry.h"
#include "framework/app/startup_alert.h"
#include "framework/drawing/text_traits.h"
#include "planner/planner/planner_lists.h"
#include "planner/planner/planner_settings.h"
#include "plugins/host/plugin_manager.h"
#include "framework/menus/menu_bar.h"
#include "framework/menus/window_menu.h"
#include "framework/windows/alert.h"
#include "framework/windows/window.h"
#include "framework/windows/window_layering.h"
#include "framework/windows/window_settings.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "foundation/os/event_record.h"
#include "foundation/os/memory_margin.h"
#include "foundation/values/value_list.h"
#include "scene/layers/handler_list.h"
#include "scene/menus/go_menu.h"
#include "scene/options/options_manager.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/scene_services.h"
#include "location/home_location.h"
#include "layers/constellations/win32/const_tool_options.h"
#include "location/dialog/win32/location_dialog.h"
#include "app/media/win32/image_editor.h"
#include "panels/calendar/mouse_tracker.h"
#include "panels/finder/calculator_dialog.h"
#include "panels/browsers/selection_browser.h"
#include "panels/info/goto_dialog.h"
#include "panels/info/info_rows.h"
#include "panels/options/option_browser_row.h"
#include "panels/tools/field_presets.h"
#include "panels/tools/tools.h"
#include "panels/widgets/font_popup.h"
#include "scene/tracking/scene_tools.h"
#include "solarsystem/planet_handler.h"
#include "app/preferences/factory_defaults.h"
#include "app/preferences/win32/preference_dialog.h"
#include "app/mouse/win32/object_under_mouse.h"
#include "stars/converters/win32/converter_command.h"
#include "plugins/hrdiagram/hr_settings.h"
#include "plugins/builtin_links/links_plugin.h"
#include "plugins/hrdiagram/hr_diagram_plugin.h"
#include "plugins/hud/hud_plugin.h"
#include "solarsystem/editors/win32/oe_window.h"
#include "solarsystem/editors/win32/placement.h"
#include <windows.h>

#include <algorithm>
#include <string>
#include <memory>

namespace {

constexpr int16_t kResumeSnapshotsItem = 22, kPauseSnapshotsItem = 23;
constexpr int16_t kFatalStartItem = 7;
constexpr int16_t kStartupSound = 9031;
constexpr int16_t kPreferencesDamagedItem = 78;
constexpr int16_t kPreferencesDamagedMoreItem = 79;
constexpr int16_t kPreferencesNotSavedItem = 68;
constexpr int16_t kPreferencesNotSavedMoreItem = 69;
constexpr int16_t kSettingsNotWrittenAdviceItem = 102;
constexpr int16_t kQuitAnywayItem = 70;
constexpr int16_t kDontQuitItem = 71;
constexpr int16_t kBodiesNotSavedItem = 32;
constexpr int16_t kBodiesNotSavedMoreItem = 31;
constexpr int16_t kSoundSetFolderItem = 17;
// Seconds between two looks of the mouse tracker.
constexpr double kMouseTrackerPeriod = 0.1;
constexpr int16_t kProgressSystem = 4;
constexpr int16_t kProgressPreferences = 2;
constexpr int16_t kProgressSky = 3;
constexpr int16_t kProgressDocument = 17;

void Progress(int16_t item) { GetStartupReporter().ShowProgress(kStartupProgressListID, item); }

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

// The reverse of ShareWindowSettings, called before a save. Without it the file would keep the
// values shared at the start and lose what changed in the windows since. Any toolbar number other
// than 0 counts as shown.
void TakeWindowSettings(TPreferences& p) {
    const WindowSettings& settings = ApplicationWindowSettings();
    p.mSnapFlag = settings.snapping;
    p.mSnapDistance = settings.snapDistance;
    p.mShowToolbar = settings.toolbarShown != 0;
}

// The windows that show a sky of their own (location dialogs, elements windows); a quit
// that asks nothing leaves them open, and their situations need the layer handlers.
void CloseWindowsWithOwnSky() {
    // Deleting a window may change the list being walked, so the walk stops after each deletion
    // and starts again from the front. With two such windows the list is walked three times, and
    // the last pass finds none and ends the loop.
    for (bool found = true; found;) {
        found = false;
        for (LWindow* window : LWindow::GetWindowList())
            if (dynamic_cast<TLocationDialog*>(window) != nullptr || dynamic_cast<TOEWindow*>(window) != nullptr) {
                delete window;
                found = true;
                break;
            }
    }
}

// PrepareToolbox finds the menu by this title, so it has to match the text in the menu bar
// exactly.
constexpr char kWindowMenuTitle[] = "&Window";
constexpr uint16_t kFrontWindowMark = 0xA5;

}  // namespace

// The preferences are held by reference and not owned here. The edition asked for with false can
// be null, so the movie mode is set only when there is one.
TXApplication::TXApplication()
    : mPreferences(ApplicationPreferences()), mPreferenceFiles(mPreferences, TProduct::Get(false)) {
    WindowMenu::Reset();
    RegisterDdeService(this);
    if (const TProduct* edition = TProduct::Get(false)) SetMovieMode(uint8_t(edition->GetMovieBrowserMode()));
}

// The fonts of text traits live as long as the application object.
TXApplication::~TXApplication() {
    // The converter would delete its subcommander, the application itself.
    if (mConverter != nullptr) AttachToSuperCommander(nullptr);
    RemoveDdeService();
    if (TPreferenceDialog* preferences = GetPreferenceDialog()) preferences->PerformClose();
    RemoveApplicationServices();
    // The global pointer leads to mSoundSets, a member, so it is taken back before the member is
    // destroyed.
    SetProgramSoundSets(nullptr);
    SetGeneralTranslator(nullptr);
    TServer::ShutDown();
    LeaveNightVision(false);
    // The documents go while the layer handlers their situations use still exist.
    while (!TCaelixDoc::GetDocuments().empty()) delete TCaelixDoc::GetDocuments().back();
    CloseWindowsWithOwnSky();
    ReleasePlannerLists();
    // The shared pointer is cleared before the window goes, so nobody can reach a deleted splash
    // through it.
    SetSplashWindow(nullptr);
    mSplash.reset();
    if (LWindow* about = GetAboutWindow()) {
        // The watch on the button is dropped first, because closing the window takes the button
        // with it.
        mAboutButton.Reset(nullptr);
        about->PerformClose();
    }
    // A quit that did not pass through the quit question still keeps the preferences.
    if (!mPreferencesSaved) SavePreferenceStores();
    // Comes after the save, which still collects the shared scene values into the preferences.
    FollowScenePreferences(nullptr);
    mCursor.reset();
    mPlugins.reset();
    // The shared field is cleared only while it still points at this object's menu, so a menu
    // installed by someone else stays. It has to happen before the reset below, or the field would
    // point at freed memory. The handler list further down follows the same pattern.
    if (SceneServices().goMenu == mGoMenu.get())
        InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::goMenu, nullptr);
    mGoMenu.reset();
    ReleasePrintRecord();
    mMenuBar.reset();
    WindowMenu::Reset();
    StopBackgroundDownloads();
    DeleteMovieCache();
    RemoveOnlineServices();
    if (::GetHandlerList() == mHandlerList.get())
        InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::handlerList, nullptr);
    // The save above must already be done: the handlers' writer goes through the global list and
    // writes nothing once that is gone.
    mHandlerList.reset();
    DisposeFontTable();
}

void TXApplication::PrepareToolbox() {
    const int16_t id = TProduct::Get(true)->GetMenuBarID();
    mMenuBar = std::make_unique<LMenuBar>(id);
    // A menu bar without this title gives null: the menu number becomes -1 and no placeholder is
    // removed.
    LMenu* windowMenu = mMenuBar->FindTopLevelMenu(kWindowMenuTitle);
    WindowMenu::SetMenuNumber(windowMenu != nullptr ? windowMenu->GetMenuNumber() : -1);
    // The resource's placeholder item goes: the menu lists the windows alone.
    if (windowMenu != nullptr) windowMenu->DeleteItemAt(1);
}

// The built-in Messier table as an image data file, where the user saves it. A file that
// cannot be written throws, which ends the command.
void BuildMessierImageFile() {
    FileDialogRecord dialog;
    FSSpec spec{};
    LStr255 name;
    // A cancelled dialog ends the command quietly, with no file and no error.
    if (!dialog.AskSave(spec, name, LStr255("Messier"), nullptr)) return;
    if (const int32_t result = WriteMessierImageFile(FileSpecPath(spec)); result != 0) throw LException(result);
}

// Offers the command to the plug-ins, the option sets, the application's own cases, the helper
// handlers and at last the base class. The first to return true ends the search, so an earlier
// handler can take a command away from a later one.
bool TXApplication::HandleCommand(CommandT command, void* parameter) {
    // Until the start has made both managers no command is taken.
    if (!mOptionsManager || !mPlugins) return false;
    if (mPlugins->HandleCommand(command, parameter)) return true;
    // A listed window comes to the front; its number still goes on down the line.
    if (command >= WindowMenu::kFirstWindowCommand) WindowMenu::ShowWindow(command);
    if (mOptionsManager->HandleCommand(command)) return true;
    switch (command) {
    case cmd_New:
        NewDocument();
        return true;
    case cmd_Open:
        ChooseAndOpenDocument();
        return true;
    case cmd_Quit:
        // A second quit command during a running quit does nothing, yet still counts as handled,
        // so it goes no further.
        if (!mQuitting) RequestQuit(FourCC("ask "));
        return true;
    case cmd_SetHomeLocation:
        OpenHomeLocationDialog();
        return true;
    case cmd_PreviousTool:
        TTools::Get()->PreviousTool();
        return true;
    case cmd_NextTool:
        TTools::Get()->NextTool();
        return true;
    case cmd_ConstToolOptions:
        OpenConstToolOptions(this);
        return true;
    case cmd_BuildMessierImages:
        BuildMessierImageFile();
        return true;
    case cmd_AutoSnapshots:
        TScene::SetAutoSnapshot(!TScene::IsAutoSnapshotOn());
        return true;
    case cmd_Preferences:
    case cmd_UpdatePreferences:
        // Both commands lead to the same dialog and the number is passed on to tell them apart. A
        // null result means there is no window to bring forward.
        if (TPreferenceDialog* window = ShowPreferenceDialog(command)) {
            window->ShowPane();
            window->BringToFront();
        }
        return true;
    default:
        break;
    }
    if (HandleNightVisionCommand(command)) return true;
    if (HandleStarDownloadCommand(command)) return true;
    if (HandleOnlineCommand(command)) return true;
    if (HandleSettingCommand(command)) return true;
    return LApplication::HandleCommand(command, parameter);
}

// Asks in much the same order as HandleCommand, but here a source settles the matter by setting
// enabled. A plug-in or option set that leaves the item disabled lets the later sources answer,
// and they may overwrite what it wrote.
void TXApplication::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                     unsigned char* itemText) {
    if (mPlugins) {
        mPlugins->GetCommandStatus(command, enabled, usesMark, mark, itemText);
        if (enabled) return;
    }
    if (command >= WindowMenu::kFirstWindowCommand && LMenuBar::GetCurrent() != nullptr) {
        // A listed window: its item shows a bullet while that window is in front.
        if (LWindow* window = WindowMenu::SelectItem(command)) {
            enabled = true;
            usesMark = true;
            mark = window == FetchTopVisibleWindow() ? kFrontWindowMark : 0;
            return;
        }
    }
    // Without a document the option sets answer for their own commands.
    if (TCaelixDoc::GetDocuments().empty() && mOptionsManager) {
        LStr255 name;
        // The caller's buffer holds a length byte followed by the text, while the options manager
        // works on an LStr255. The text is therefore copied in here and back afterwards with one
        // byte more than its length: a title of 3 characters takes 4 bytes.
        if (itemText != nullptr) name.Assign(itemText);
        mOptionsManager->GetCommandStatus(command, enabled, usesMark, mark, name);
        // The set's title counts while its item is greyed too.
        if (itemText != nullptr) std::copy_n(name.PStringPtr(), name.Length() + 1, itemText);
        if (enabled) return;
    }
    switch (command) {
    case cmd_New:
    case cmd_Open:
    case cmd_SetHomeLocation:
    case cmd_PreviousTool:
    case cmd_NextTool:
    case cmd_ConstToolOptions:
    case cmd_BuildMessierImages:
    case cmd_Preferences:
    case cmd_UpdatePreferences:
        enabled = true;
        return;
    case cmd_Quit:
        enabled = !mQuitting;
        return;
    case cmd_AutoSnapshots: {
        // The command is offered only while some scene has snapshot outputs. Its text names what
        // choosing it will do: pause while snapshots are on, resume while they are off.
        enabled = TScene::AnySceneHasSnapshotOutputs();
        const LStr255 text(kGeneralTextsListID, TScene::IsAutoSnapshotOn() ? kPauseSnapshotsItem : kResumeSnapshotsItem);
        if (itemText != nullptr) std::copy_n(text.PStringPtr(), text.Length() + 1, itemText);
        return;
    }
    default:
        if (IsOnlineCommand(command)) {
            enabled = true;
            return;
        }
        if (GetNightVisionCommandStatus(command, enabled, usesMark, mark)) return;
        if (GetStarDownloadCommandStatus(command, enabled, usesMark, mark)) return;
        if (GetSettingCommandStatus(command, enabled, usesMark, mark, itemText)) return;
        LApplication::GetCommandStatus(command, enabled, usesMark, mark, itemText);
    }
}

void TXApplication::InitializeProgram() {
    try {
        StartUp();
    } catch (...) {
        // A start that ends part-way takes its splash along.
        SetSplashWindow(nullptr);
        mSplash.reset();
        throw;
    }
}

// The order matters throughout. The preferences are read first, each subsystem then loads from the
// list and adds its writer, and the menus, plug-ins and first document follow once the things they
// use exist. The list may be null, so every reader is either skipped or given an empty list.
void TXApplication::StartUp() {
    // The catalogue converter takes the commands the application declines.
    mConverter = std::make_unique<UConverter>();
    AttachToSuperCommander(mConverter.get());
    // A refused display ends the start before mPlugins is made, so HandleCommand goes on declining
    // every command.
    if (RefuseShallowDisplay()) return;
    PlaySoundResource(kStartupSound);
    ShowSplash();
    InstallGeneralTranslator();
    Progress(kProgressSystem);
    gProcessorCode = SystemProcessorCode();
    BuildGridTrigTables();
    Progress(kProgressPreferences);
    PreferenceReadReport report;
    std::unique_ptr<TValueList> preferences = mPreferenceFiles.ReadAtStart(report);
    FollowScenePreferences(&mPreferences);
    // Has to follow the reading of the preferences, which supplies the tool.
    SetDefaultSceneTool(mPreferences.mDefaultTool);
    BuildFontMenu();
    {
        // Loading runs even when no list was read; the presets then come from an empty one.
        TValueList none(nullptr);
        TFieldPresets::Get().Load(preferences ? *preferences : none, TProduct::Get(true)->HasExtendedControls());
    }
    mPreferenceFiles.AddWriter([](TValueList& list) { TFieldPresets::Get().Save(list); });
    // Skipped without a list, but the writer below is added in either case, so the next save
    // includes the home location.
    if (preferences) LoadHomeLocation(*preferences);
    mPreferenceFiles.AddWriter(SaveHomeLocation);
    TPlannerSettingsValues::ReadSettings(preferences.get());
    mPreferenceFiles.AddWriter([](TValueList& list) { TPlannerSettingsValues::WriteSettings(&list); });
    InstallOnlineServices(preferences.get());
    mPreferenceFiles.AddWriter([](TValueList& list) { UNetscape::WriteUpdatePreferences(&list); });
    if (preferences)
        LoadInfoGroupStates(*preferences);
    else
        LoadInfoGroupStates(TValueList(nullptr));
    mPreferenceFiles.AddWriter(SaveInfoGroupStates);
    if (preferences) ReadHRDiagramSettings(*preferences);
    mPreferenceFiles.AddWriter(WriteHRDiagramSettings);
    SetOptionRowStateList(GetInfoGroupStateList());
    InstallApplicationHooks();
    ShareWindowSettings(mPreferences);
    StartSceneryManager();
    std::string soundFolder;
    if (ResolveNamedFolder(kDataFolderKind, kGeneralTextsListID, kSoundSetFolderItem, false, soundFolder))
        mSoundSets = BuildSoundSets(soundFolder, mPreferences);
    // Hands out the address of a member, which the destructor takes back. When the folder was not
    // found, the sets are still published as they were constructed.
    SetProgramSoundSets(&mSoundSets);
    if (report.NeedsTelling()) {
        ShowAlertDialog(0, kProgramMessagesListID, LStr255(kProgramMessagesListID, kPreferencesDamagedItem),
                        LStr255(kProgramMessagesListID, kPreferencesDamagedMoreItem), kAlertKeepTitle, kAlertHideButton,
                        kAlertHideButton);
    }
    AskFirstStartQuestions();
    if (!IsQuietStart()) RunStartupUpdateCheck();
    // From here until a clean end the record says this run has not ended properly.
    // The edition is kept with it: the next start may be of another edition.
    MarkRunUnended(TProduct::Get()->GetEditionLetter());
    Progress(kProgressSky);
    // Used below wherever the file gave no list. It is declared at this level because the plug-ins
    // are given its address, which must stay valid while they are built.
    TValueList empty(nullptr);
    CreateHandlerList(preferences ? *preferences : empty);
    // Each handler keeps its own settings (the planet handler's most bodies read, among them):
    // read from the file at the start, they are written back with the rest.
    mPreferenceFiles.AddWriter([](TValueList& list) {
        // The list is looked up at the time of the save and not captured, so a save made while
        // there is no handler list passes over these settings without failing.
        if (const TLHList* handlers = ::GetHandlerList())
            for (int32_t i = 0; i < handlers->CountHandlers(); ++i) handlers->GetHandler(i)->WritePreferences(list);
    });
    const TProduct* edition = TProduct::Get(true);
    // The values are given in the order of the structure's fields. The last is false for edition
    // letter 'd' alone and true for any other letter.
    THUDEdition hudEdition{edition->HasProfessionalFeatures(), edition->GetEditionLetter(),
                           edition->GetEditionLetter() != 'd'};
    UPlugins::BuiltIns builtIns;
    builtIns.emplace_back(std::make_unique<THUDPlugin>(preferences ? preferences.get() : &empty, hudEdition), L"HUD");
    auto links = std::make_unique<TSorvelPlugin>(preferences ? preferences.get() : &empty);
    // Has to be set before the plug-in is moved into the list on the next line, after which this
    // pointer is empty.
    links->SetEditionHasOnlineLinks(edition->HasOnlineLinks());
    builtIns.emplace_back(std::move(links), L"Links");
    // Takes no value list, because the diagram's settings were already read further up.
    builtIns.emplace_back(std::make_unique<THRDiagramPlugin>(), L"HR diagram");
    mPreferenceFiles.AddWriter([](TValueList& list) {
        // Either plug-in may be absent when a save runs, so each is tested. The destructor saves
        // before it releases the plug-ins, or their latest settings would be lost.
        if (gHUDPlugin != nullptr) gHUDPlugin->SaveSettings(list);
        if (TSorvelPlugin* links = TSorvelPlugin::Get()) links->SaveSettings(list);
    });
    // The last reader is done and the list is freed here. A new subsystem that loads from it has
    // to be placed above this line.
    preferences.reset();
    SetNamedOptionsFileName(mPreferences.mOptionsFileName);
    // Needs the options manager to exist by now; the pointer is not tested.
    mOptionsManager->RebuildOptionFilesMenu();
    mGoMenu = std::make_unique<TGoMenu>();
    mGoMenu->BuildGoMenu();
    // The shared field only borrows the menu, which mGoMenu owns. The destructor clears it again.
    InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::goMenu, mGoMenu.get());
    // HandleCommand refuses commands until this pointer is set, so the plug-ins come after the
    // handler list and the Go menu are in place.
    mPlugins = std::make_unique<UPlugins>(std::wstring(), std::move(builtIns));
    mCursor = std::make_unique<NCursor>();
    gCursor = mCursor.get();
    WindowMenu::RecordFixedItemCount();
    // A first start without a home place asks for one before the first document is made.
    if (!IsQuietStart() && !IsQuitWaiting() && !WasHomeLocationStored() &&
        TProduct::Get(true)->ShowsLocationDialog2003()) {
        // The splash is only hidden so that it does not cover the question; it stays owned by
        // mSplash until the end of the start. It may also be missing.
        if (mSplash) mSplash->HidePane();
        AskHomeLocation();
    }
    mMouseTracker = std::make_unique<LMouseTracker>();
    // The period is in seconds, so 0.1 gives about ten looks a second.
    mMouseTracker->StartTimerAlt(kMouseTrackerPeriod);
    Progress(kProgressDocument);
    // Opens or prints documents, so it waits until the handlers, menus and plug-ins are ready.
    ActOnCommandLine(gProgramCommandLine);
    TServer::StartIfServerFolder();
    SetSplashWindow(nullptr);
    mSplash.reset();
}

// Collects the values held by the windows and the scenes first, then writes everything. The flag
// records whether that worked: after a failure it is false, and the destructor tries once more.
OSErr TXApplication::SavePreferenceStores() {
    TakeWindowSettings(mPreferences);
    TakeSharedPreferences(mPreferences);
    const OSErr result = mPreferenceFiles.SaveAll();
    mPreferencesSaved = result == noErr;
    return result;
}

namespace {
// The user's bodies go into their files; when some cannot, the user may stay.
bool SaveUserBodiesOrStay() {
    // Without a planet handler there are no user bodies to lose, and the quit may go on.
    if (gPlanetHandler == nullptr) return true;
    TPlanetDataStreams& data = gPlanetHandler->GetPlanetData();
    if (!data.HasUserChanges()) return true;
    const TUserChangesResult result = data.SaveUserChanges();
    if (result.Succeeded()) return true;
    std::string names;
    // Joins the names with a comma and a space, with nothing before the first: "A" and "B" give
    // "A, B".
    for (const std::string& name : result.unwritten) names += (names.empty() ? "" : ", ") + name;
    LStr255 message(kProgramMessagesListID, kBodiesNotSavedItem);
    // A result of 0 means the message has no "@1", and it is then shown without the names. At most
    // 200 bytes of names go in, since the whole message has room for 255. The limit is applied
    // before the narrowing cast, which would turn 300 into 44. A long list can therefore end in
    // the middle of a name.
    if (const uint8_t at = message.FindBytes("@1", 2, 1))
        message.ReplaceRange(at, 2, names.data(), uint8_t(std::min<size_t>(names.size(), 200)));
    const uint32_t answer =
        ShowAlertDialog(0, kProgramMessagesListID, message, LStr255(kProgramMessagesListID, kBodiesNotSavedMoreItem),
                        kQuitAnywayItem, kDontQuitItem, kAlertHideButton);
    // Only the answer "not!" keeps the program running; any other lets the quit continue although
    // some bodies were not written.
    return answer != FourCC("not!");
}
}  // namespace

// Three steps can each stop the quit: the base class, the user's bodies and the preferences. The
// preferences come last, so a quit stopped earlier has not written them.
bool TXApplication::MayQuitSelf(OSType saveOption) {
    if (!LApplication::MayQuitSelf(saveOption)) return false;
    if (!SaveUserBodiesOrStay()) return false;
    const OSErr saved = SavePreferenceStores();
    if (saved == noErr) return true;
    const LStr255 explanation = FileFailureExplanation(LStr255(kProgramMessagesListID, kPreferencesNotSavedMoreItem),
                                                       kProgramMessagesListID, kSettingsNotWrittenAdviceItem, saved);
    const uint32_t answer =
        ShowAlertDialog(0, kProgramMessagesListID, LStr255(kProgramMessagesListID, kPreferencesNotSavedItem),
                        explanation, kQuitAnywayItem, kDontQuitItem, kAlertHideButton);
    if (answer == FourCC("not!")) return false;
    // Without this the destructor would repeat the save that has just failed.
    mPreferencesSaved = true;   // the user chose to quit without them
    return true;
}

void TXApplication::SavePreferences() { SavePreferenceStores(); }

// Does the same work as SavePreferenceStores but leaves mPreferencesSaved alone. The program goes
// on running after this save, and changes made later must still be written at the end.
OSErr TXApplication::SavePreferencesNow() {
    TakeWindowSettings(mPreferences);
    TakeSharedPreferences(mPreferences);
    return mPreferenceFiles.SaveAll();
}

void TXApplication::InstallApplicationHooks() {
    InstallApplicationServices(*this);
}

void TXApplication::ResetToFactoryDefaults(bool force) {
    ::ResetToFactoryDefaults(mPreferences, TProduct::Get(false), force);
    // The scenes get the values only after the reset above has replaced them.
    ShareScenePreferences(mPreferences);
    if (gHUDPlugin != nullptr) gHUDPlugin->RestoreDefaults();
    ResetHRDiagramSettings();
    // The plug-ins are told last, when the defaults are already in place. During the start there
    // may be none yet.
    if (mPlugins) mPlugins->SendDefaultsRestored();
}

void ProbeSystemMemoryAndOS() {
    MEMORYSTATUSEX status{};
    // Windows requires the size to be filled in before the call, which fails otherwise. After a
    // failure nothing is recorded.
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status)) RecordPhysicalMemory(status.ullTotalPhys);
}

void RunProgram() {
    ProbeSystemMemoryAndOS();
    StartQuickTimeMovies();
    if (!IsQuickTimeReady()) return;
    RegisterProgramClasses();
    // Owns the edition for the whole run. It is declared before the graphics and the application,
    // so it is destroyed after both, and their teardown can still ask for it.
    std::unique_ptr<TProduct> edition(TProduct::Get(true));
    // Without its folders the program cannot go on: the user gets one alert, with the edition's
    // macros filled in, and no application object is made.
    if (!InitProgramFolders(FolderNamesOf(*edition))) {
        LStr255 message(kProgramMessagesListID, kFatalStartItem);
        edition->ExpandTextMacros(message);
        ShowStopAlert(FromPascal(message.PStringPtr()), "");
        return;
    }
    edition->ReadNameFile();
    // The middle value is true for each edition except those of type TTaviskProduct.
    Set3dEditionRules(T3dEditionRules{edition->GetMinUniverseDistance(),
                                      dynamic_cast<TTaviskProduct*>(edition.get()) == nullptr,
                                      edition->Get3dSelectionPassFlag()});
    TProgramGraphics graphics(ApplicationPreferences());
    auto application = std::make_unique<TXApplication>();
    application->RunEventLoop();
    // Destroyed explicitly so that the whole teardown, with its last save, is over before the run
    // is marked as properly ended. An exception from the loop skips that mark.
    application.reset();
    SetShutDownProperly(true);
}
