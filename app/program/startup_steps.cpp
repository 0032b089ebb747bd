// Steps of the start that follow the preferences: the splash with its progress line, the
// first-start questions, the layer handlers and the first document from the command line.
#include "app/program/run_program.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "app/documents/caelix_doc.h"
#include "app/documents/document_texts.h"
#include "app/preferences/gl_preferences.h"
#include "app/product/product.h"
#include "app/program/about_window.h"
#include "app/program/run_record.h"
#include "app/program/star_downloads.h"
#include "app/program/startup_reporting.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "foundation/time/time_step.h"
#include "foundation/values/translator.h"
#include "foundation/values/value_list.h"
#include "framework/app/single_instance.h"
#include "framework/framework_string_lists.h"
#include "framework/windows/alert.h"
#include "framework/windows/window.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/layer_string_lists.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_manager.h"
#include "scene/situation/situation.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace {

constexpr int16_t kUncleanExitItem = 23;
constexpr int16_t kUncleanExitMoreItem = 24;
constexpr int16_t kFirstRunItem = 21;
constexpr int16_t kFirstRunMoreItem = 22;
constexpr int16_t kKeepOpenGLItem = 25;
constexpr int16_t kNoOpenGLItem = 26;
constexpr int16_t kInterfaceLanguageItem = 9;   // of the data file names: the interface's language file

constexpr PaneIDT kProgressPaneID = PaneIDT(0x53746174);   // 'Stat'
constexpr PaneIDT kHiddenSplashPaneIDs[] = {PaneIDT(0x4D6F7265), PaneIDT(900)};   // 'More', OK

// Names the edition that did not quit, which may not be the one starting now.
LStr255 UncleanExitMessage() {
    LStr255 message(kFileWarningsListID, kUncleanExitItem);
    if (const char ran = RecordedRunEdition(); ran != 0) TProduct::ExpandTextMacrosAs(ran, message);
    return message;
}

}  // namespace

bool IsQuietStart() {
    const char* value = std::getenv("CAELIX_QUIET_START");
    return value != nullptr && value[0] != 0 && std::strcmp(value, "0") != 0;
}

void ShowStartupProgress(const LString& text, LWindow* splash) {
    if (splash == nullptr || !splash->IsVisible()) return;
    LPane* pane = splash->FindPaneWithId(kProgressPaneID);
    QDRect frame;
    if (pane == nullptr || !pane->GetFrameRectLocal(frame)) return;
    // The text draws without erasing: the last step's text goes first.
    if (pane->PrepareToDraw(false)) {
        pane->ApplyWindowColours();
        pane->FillBackground(frame);
    }
    pane->SetCaption(text);
    pane->DrawPane(nullptr, true, true);
}

void TXApplication::ShowSplash() {
    TProduct* edition = TProduct::Get(false);
    if (edition == nullptr) return;
    try {
        mSplash.reset(LWindow::CreateFromLayout(edition->GetAboutWindowID(), this));
    } catch (...) {
        return;   // an edition without its splash starts without one
    }
    for (PaneIDT id : kHiddenSplashPaneIDs)
        if (LPane* pane = mSplash->FindPaneWithId(id)) pane->HidePane();
    ShowEditionVersion(*mSplash);
    mSplash->ShowPane();
    mSplash->DrawPane(nullptr, true, true);
    SetSplashWindow(mSplash.get());
}

void TXApplication::InstallGeneralTranslator() {
    // A damaged language file leaves the texts untranslated rather than stopping the start.
    try {
        mTranslator = std::make_unique<TLanguageTranslator>(LStr255(kDataFileNamesListID, kInterfaceLanguageItem));
    } catch (...) {
        mTranslator.reset();
    }
    SetGeneralTranslator(mTranslator.get());
}

bool TXApplication::AllowSubCommanderRemoval(LCommander* sub) {
    if (mSplash != nullptr && sub == static_cast<LCommander*>(mSplash.get())) return false;
    return LApplication::AllowSubCommanderRemoval(sub);
}

// After an unclean end, or on the first run, the user may turn OpenGL drawing off.
void TXApplication::AskFirstStartQuestions() {
    if (IsQuietStart() || IsQuitWaiting() || !mPreferences.mUseOpenGL) return;
    UserGLPrefs gl;
    gl.Read();
    if (!gl.UseHardware) return;
    if (!DidShutDownProperly()) {
        const uint32_t answer = ShowAlertDialog(0, kFileWarningsListID, UncleanExitMessage(),
                                                LStr255(kFileWarningsListID, kUncleanExitMoreItem), kNoOpenGLItem,
                                                kKeepOpenGLItem, kAlertHideButton);
        // A question the quit ended was not answered: the preference stays as it was.
        if (IsQuitWaiting()) return;
        if (answer == kAlertAnswerOK) mPreferences.mUseOpenGL = false;
        else if (answer == kAlertAnswerCancel) mPreferences.mUseOpenGL = true;
    } else if (IsFirstRun()) {
        const uint32_t answer = ShowAlertDialog(0, kFileWarningsListID, LStr255(kFileWarningsListID, kFirstRunItem),
                                                LStr255(kFileWarningsListID, kFirstRunMoreItem), kKeepOpenGLItem,
                                                kNoOpenGLItem, kAlertHideButton);
        if (IsQuitWaiting()) return;
        if (answer == kAlertAnswerOK) mPreferences.mUseOpenGL = true;
        else if (answer == kAlertAnswerCancel) mPreferences.mUseOpenGL = false;
    }
    if (mSplash) mSplash->DrawPane(nullptr, true, true);
}

void TXApplication::CreateHandlerList(const TValueList& preferences) {
    mHandlerList = std::make_unique<TLHList>();
    InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::handlerList, mHandlerList.get());
    std::vector<std::string> folders;
    std::string data;
    int16_t status = 0;
    GetFolderLocation(kDataFolderKind, data, status);
    if (status == 0 && !data.empty()) folders.push_back(data);
    // The user's folder after the program's: it holds the user-body file.
    std::string user;
    GetFolderLocation(kPreferencesFolderKind, user, status);
    if (status == 0 && !user.empty() && user != data) folders.push_back(user);
    mHandlerList->Initialize(preferences, ProgramHandlerRegistry(), folders);
    StartBackgroundDownloads();
    LoadStarDataSets(*mHandlerList);
    LoadConstellationFigureSets();
    mOptionsManager = std::make_unique<UOptions>(mHandlerList.get());
}

void TXApplication::ActOnCommandLine(const std::string& line) {
    if (line.size() < 2) {
        NewDocument();
        return;
    }
    // Read as a second start's hand-over is read: a quoted path, or the plain words beside
    // "/p" (the system quotes no path without blanks, so "C:\sky.cxf /p" asks for a print).
    const ProgramArguments arguments = ParseProgramCommandLine(line);
    FSSpec spec;
    // A missing file still makes a specification: the open tells it, as a later open does.
    const OSErr named = arguments.path.empty() ? OSErr(bdNamErr) : MakeFileSpecFromPath(arguments.path.c_str(), &spec);
    if (named != noErr && named != fnfErr) {
        NewDocument();
        return;
    }
    // Only a document is printed: any other file goes by its type, as a plain open.
    mUntoldOpenRefusal.reset();
    if (arguments.print && IsPeerDocumentFile(spec)) PrintDocumentFile(spec);
    else OpenFileByType(spec);
    // A refused file opens no window; the program still starts with one, and says why as
    // every other open does (the document tells only once the program runs).
    if (TCaelixDoc::GetDocuments().empty()) NewDocument();
    if (const std::optional<int32_t> refusal = std::exchange(mUntoldOpenRefusal, std::nullopt))
        TellDocumentNotOpened(&spec, *refusal);
}
