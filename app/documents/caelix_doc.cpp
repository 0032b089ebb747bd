/*
 * Carries a sky document through its life: making the window and its first contents, asking before
 * changes are lost, answering commands and leaving the program-wide list. Two constructors lead
 * in: one reads a start document or boards a spaceship, the other reads a file and may end
 * refused, with the window still hidden. Closing and quitting both turn on IsModified, which joins
 * the document's own flag with the situation's, and on AskSaveChanges. The reading and writing of
 * bytes are left to ReadFile, OpenFile, SaveAs and SaveACopy, whose exceptions the command
 * handlers here turn into alerts.
 */
#include "app/documents/caelix_doc.h"
#include "app/app_commands.h"
#include "app/documents/go_menu_document.h"
#include "app/printing/document_printing.h"
#include "scene/options/win32/options_dialog.h"

#include <algorithm>
#include <exception>
#include <string>
#include <windows.h>

#include "app/documents/document_texts.h"
#include "app/documents/snapshot_action.h"
#include "app/preferences/preferences.h"
#include "app/product/product.h"
#include "app/server/image_server.h"
#include "app/windows/sky_window.h"
#include "foundation/foundation_string_lists.h"
#include "framework/files/file_error_alerts.h"
#include "framework/framework_string_lists.h"
#include "plugins/bridge/plugin_ids.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "foundation/time/flowing_time.h"
#include "framework/app/application.h"
#include "framework/files/file_dialog.h"
#include "framework/menus/window_menu.h"
#include "framework/windows/alert.h"
#include "horizon/horizon_editing.h"
#include "framework/windows/window_layering.h"
#include "planner/events/win32/events_dialog.h"
#include "scene/pane/scene.h"
#include "scene/layers/handler_list.h"
#include "scene/menus/go_menu.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "location/dialog/win32/location_dialog.h"
#include "location/planet_location.h"
#include "location/spaceship_location.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/localizer.h"
#include "foundation/time/timers.h"

namespace {

// The list holds plain pointers and owns none of them: EnterDocumentList adds a document and the
// destructor takes it out. Being a local static, it is built on first use, whatever order the
// program's globals start in.
std::vector<TCaelixDoc*>& Documents() {
    static std::vector<TCaelixDoc*> list;
    return list;
}
// Counts up with each document entered and is not lowered when one closes, so it can exceed the
// length of the list.
int32_t gDocumentsCreated = 0;
constexpr uint16_t kWhiteSkyCheckMark = 0x12;

// Both Shift and Ctrl held at this moment.
bool SpaceStartKeysDown() { return IsShiftKeyDown() && IsControlKeyDown(); }

// Lets the closing of the last document tell a running program from one that is starting or
// already ending.
bool ApplicationOnDuty() { return gApplication != nullptr && gApplication->IsRunning(); }

// The space start: its document's name, and where the ship starts from a low place.
constexpr int16_t kSpaceStartDocumentItem = 9;
constexpr double kSmallBodyRadiusAU = 3.342293562027895e-07;   // 50 km
constexpr double kLowElevationMetres = 100.0;
constexpr double kSpaceStartClimbMetres = 1000.0 * 1000.0;     // a thousand kilometres up

}  // namespace

// ---- the document list ----

const std::vector<TCaelixDoc*>& TCaelixDoc::GetDocuments() { return Documents(); }
int32_t TCaelixDoc::CountDocumentsCreated() { return gDocumentsCreated; }
// Returned by reference, so that the class's own code can set the slot through the same function
// that reads it.
TCaelixDoc*& TCaelixDoc::BuildingSlot() {
    static TCaelixDoc* building = nullptr;
    return building;
}
TCaelixDoc* TCaelixDoc::GetDocumentBeingBuilt() { return BuildingSlot(); }

void TCaelixDoc::EnterDocumentList() {
    InstallSceneDocumentLink();
    Documents().push_back(this);
    ++gDocumentsCreated;
}

// Goes from the current scene to its situation and from there to the document; null when there is
// no current scene or no listed document shows that situation.
TCaelixDoc* TCaelixDoc::GetCurrentDocument() {
    TScene* scene = TScene::GetCurrentScene();
    return scene != nullptr ? FindForSituation(scene->GetSituation()) : nullptr;
}

TCaelixDoc* TCaelixDoc::FindForSituation(const TSituation* situation) {
    for (TCaelixDoc* doc : Documents())
        if (doc->mSituation == situation) return doc;
    return nullptr;
}

// ---- life ----

TCaelixDoc::TCaelixDoc(LCommander* super) : LSingleDoc(super) {
    // The keys are sampled once: the window's making and the choice of contents below must follow
    // the same answer, even if the user lets go in between.
    const bool spaceStart = SpaceStartKeysDown();
    CreateSituationAndWindow(spaceStart);
    if (spaceStart) StartInSpace();
    else ReadDefaultDocument();
    ShowDocumentWindow();
}

TCaelixDoc::TCaelixDoc(LCommander* super, const FSSpec& spec) : LSingleDoc(super) {
    // A file that is missing or has no document's form is refused before any window is
    // made for it.
    try {
        // This first read checks the form and throws its bytes away; OpenFile below reads the file
        // again. The second try block is still needed, because values inside a well-formed file
        // can fail.
        CheckDocumentForm(ReadWholeFile(spec), spec);
    } catch (...) {
        mOpenRefusal = FailureCode(std::current_exception());
        return;
    }
    CreateSituationAndWindow(false);
    bool read = false;
    try {
        read = OpenFile(spec, true);
    } catch (...) {
        mOpenRefusal = FailureCode(std::current_exception());
    }
    // A refused file leaves the window hidden and the document without a file: its maker
    // deletes it, so that nothing can later be saved over the user's file.
    if (!read) return;
    TitleFromSpec(spec);
    ShowDocumentWindow();
}

// The document leaves the list first, so that a search made during the later steps no longer finds
// it. The window and the situation are still alive here, which the menu removals and the clearing
// of the selection depend on.
TCaelixDoc::~TCaelixDoc() {
    SavePanelLayout();
    std::erase(Documents(), this);
    GetPluginIds().Forget(this);   // an id a plug-in kept names nothing from now on
    ForgetServerDocument(this);    // the image server makes a new one when it needs one
    if (LWindow* window = GetWindow()) WindowMenu::RemoveWindow(window);
    if (LWindow* controls = FindControlsWindow(GetScene())) WindowMenu::RemoveWindow(controls);
    if (mSituation != nullptr) mSituation->SetSelection(nullptr);
}

void TCaelixDoc::ReadDefaultDocument() {
    TProduct* edition = TProduct::Get(false);
    if (edition == nullptr || !ProgramFoldersReady()) return;
    LStr255 name;
    edition->GetDefaultDocumentName(name);
    ReadStartDocument(name);
}

bool TCaelixDoc::ReadStartDocument(const LString& name) {
    FSSpec spec;
    // FindProductDataFolder answers 0 for success. Past this line the answer is true even when the
    // read fails: it says that the document exists, and StartInSpace then boards no ship.
    if (FindProductDataFolder(name, spec) != 0 || !FileSpecExists(spec)) return false;
    try {
        std::vector<uint8_t> bytes = ReadWholeFile(spec);
        ReadFile(bytes, spec, false, false);
    } catch (...) {
        // A start document that cannot be read leaves the factory sky.
    }
    // Reading the start contents is no change by the user; left marked, a new untitled document
    // would ask to be saved when closed.
    SetModified(false);
    return true;
}

void TCaelixDoc::StartInSpace() {
    if (ReadStartDocument(LStr255(kFolderNamesListID, kSpaceStartDocumentItem))) return;
    TCartesian above;
    bool raised = false;
    // The cast fails for a location that is not on a planet's surface; the ship then keeps the
    // position it was made with.
    if (auto* surface = dynamic_cast<TPlanetLocation*>(mSituation->GetLocation())) {
        TDynamicPlanet* body = surface->GetBody();
        const double elevation = surface->GetRange();
        if (body != nullptr && body->GetScaledRadius() > kSmallBodyRadiusAU && elevation < kLowElevationMetres) {
            // The surface location is lifted just long enough to read a position from it. With an
            // elevation of 40 m the range becomes 1000040 m, the point is taken in the J2000
            // frame, and 40 m is put back. This has to come before SetLocation below, which
            // replaces the situation's location.
            surface->SetRange(elevation + kSpaceStartClimbMetres);
            surface->GetPosition(kFrameJ2000, above);
            surface->SetRange(elevation);
            raised = true;
        }
    }
    auto made = std::make_unique<TSpaceShipLocation>();
    // The plain pointer is kept because ownership passes to the situation on the next line, while
    // the ship still has to be placed.
    TSpaceShipLocation* ship = made.get();
    mSituation->SetLocation(std::move(made));
    if (TScene* scene = GetScene(); raised && scene != nullptr)
        ship->SetPositionFrom(&scene->GetProjector(), kFrameJ2000, above);
    mSituation->SetModified(false);
}

void TCaelixDoc::ShowDocumentWindow() {
    LWindow* window = GetWindow();
    if (window == nullptr) return;
    window->ShowPane();
    // A growth of zero leaves the size alone and serves to run the layout again now that the
    // window is shown.
    window->GrowFrameBy(0, 0, true);
}

TBaseWindow* TCaelixDoc::GetBaseWindow() const { return dynamic_cast<TBaseWindow*>(GetWindow()); }

TScene* TCaelixDoc::GetScene() const {
    LWindow* window = GetWindow();
    return window != nullptr ? dynamic_cast<TScene*>(window->FindPaneWithId(kScenePaneID)) : nullptr;
}

void TCaelixDoc::GetName(LString& name) {
    // Room for a Pascal string at its longest: one length byte and 255 characters.
    unsigned char buffer[256];
    GetDescriptor(buffer);
    name.Assign(buffer);
}

// ---- modified state ----

bool TCaelixDoc::IsModified() const {
    // The situation keeps its own flag, so a change made there counts without the document being
    // told.
    return LSingleDoc::IsModified() || (mSituation != nullptr && mSituation->IsModified());
}

void TCaelixDoc::SetModified(bool modified) {
    // Clearing has to reach the situation too, or IsModified would go on answering true. Setting
    // marks the document alone.
    if (!modified && mSituation != nullptr) mSituation->SetModified(false);
    LSingleDoc::SetModified(modified);
}

bool TCaelixDoc::UsesFileSpec(const FSSpec& spec) const {
    return GetFile() != nullptr && HasFile() && SameDocumentFile(GetFile()->Spec(), spec);
}

// ---- closing and quitting ----

namespace {
int32_t gOpenSaveQuestions = 0;
int32_t gCancelledSaveQuestions = 0;
}  // namespace

bool TCaelixDoc::IsAskingToSave() { return gOpenSaveQuestions > 0; }
int32_t TCaelixDoc::CountCancelledSaveQuestions() { return gCancelledSaveQuestions; }

int16_t TCaelixDoc::AskSaveChanges(bool quitting) {
    // Raises the count for as long as the question is open and lowers it on each way out, an
    // exception included. A count left above zero would make RequestClose ignore every later
    // close.
    struct OpenQuestion {
        OpenQuestion() { ++gOpenSaveQuestions; }
        ~OpenQuestion() { --gOpenSaveQuestions; }
    } open;
    MakeCurrent();
    LStr255 name;
    GetName(name);
    LStr255 question(kDocumentQuestionsListID, kSaveChangesItem);
    ReplaceFirstStar(question, name);
    LStr255 message, second;
    // The two texts change places: on quitting, the quit message leads and the question naming the
    // document stands below it; on closing, the question leads.
    if (quitting) {
        message.AssignStringListItem(kDocumentQuestionsListID, kQuitSaveChangesItem);
        second = question;
    } else {
        message = question;
        second.AssignStringListItem(kDocumentQuestionsListID, kSaveChangesMoreItem);
    }
    if (TProduct* edition = TProduct::Get(false)) {
        edition->ExpandTextMacros(message);
        edition->ExpandTextMacros(second);
    }
    const uint32_t answer = ShowAlertDialog(0, kDocumentQuestionsListID, message, second, kSaveButtonItem,
                                            kAlertKeepTitle, kDontSaveButtonItem);
    if (answer == kAlertAnswerOK) return kSaveChangesSave;
    if (answer == kAlertAnswerOther) return kSaveChangesDiscard;
    // Whatever is neither Save nor Don't Save counts as a cancel. Code that waited for the answer
    // compares this count before and after.
    ++gCancelledSaveQuestions;
    return kSaveChangesCancel;
}

// Saving counts as permission just when the save succeeded, so a cancelled save dialog or a failed
// write keeps the old contents. Discarding falls to the default case.
bool TCaelixDoc::MayReplaceContents() {
    if (!IsModified()) return true;
    switch (AskSaveChanges(false)) {
    case kSaveChangesSave: return SaveOrAskSaveAs();
    case kSaveChangesCancel: return false;
    default: return true;
    }
}

// Answers whether the document agreed to go, and deletes it when it did: after true the caller
// must not use the pointer. The option "ask " puts the question and "yes " saves without asking;
// with another option the changes are dropped.
bool TCaelixDoc::MayQuitSelf(OSType saveOption) {
    bool allowed = true;
    if (ApplicationPreferences().mAskToSaveChanges && IsModified()) {
        if (saveOption == FourCC("ask ")) {
            switch (AskSaveChanges(true)) {
            // A save that fails or is called off stops the quit, since the changes would otherwise
            // go with the document.
            case kSaveChangesSave: allowed = SaveOrAskSaveAs(); break;
            case kSaveChangesCancel: allowed = false; break;
            default: break;
            }
        } else if (saveOption == FourCC("yes ")) {
            allowed = SaveOrAskSaveAs();
        }
    }
    if (allowed) delete this;
    return allowed;
}

void TCaelixDoc::RequestClose(bool recordIt) {
    // The question already open answers for this close too: asking again inside it would
    // let the inner answer dispose of the document the outer one still stands on.
    if (IsAskingToSave()) return;
    // With nothing to ask, the base class's closing steps are passed over and the document is
    // disposed of directly.
    if (!ApplicationPreferences().mAskToSaveChanges || !IsModified()) {
        DisposeIfAllowed();
        return;
    }
    LSingleDoc::RequestClose(recordIt);
}

void TCaelixDoc::DisposeIfAllowed() {
    // The base call may delete this document. What follows therefore uses the list and the
    // application, and no member of this object.
    LSingleDoc::DisposeIfAllowed();
    // Closing the last document quits the program.
    if (Documents().empty() && ApplicationOnDuty()) gApplication->HandleCommand(cmd_Quit, nullptr);
}

// ---- commands ----

bool TCaelixDoc::HandleCommand(CommandT command, void* parameter) {
    switch (command) {
    case cmd_Revert:
        // A document without a file has nothing to go back to; the command still counts as handled
        // and is not passed up the chain.
        if (!HasFile()) return true;
        try {
            Revert();
        } catch (...) {
            TellDocumentNotOpened(GetFile() != nullptr ? &GetFile()->Spec() : nullptr,
                                  FailureCode(std::current_exception()));
        }
        return true;
    case cmd_SaveACopy: {
        FSSpec spec;
        if (ChooseFileToSave(spec)) {
            try {
                SaveACopy(spec, FourCC("****"));
            } catch (...) {
                TellSaveFailed();
            }
        }
        return true;
    }
    case cmd_OpenIntoDocument:
        OpenIntoThisDocument();
        return true;
    case cmd_InterestingEvents:
        if (auto* window = dynamic_cast<TSkyWindow*>(GetWindow()); window != nullptr && window->GetScene() != nullptr)
            OpenInterestingEventsDialog(window->GetScene(), gApplication);
        return true;
    case cmd_ViewingLocation:
        OpenLocationDialog(mSituation, GetWindow());
        return true;
    case cmd_WhiteSky:
        ToggleWhiteSky();
        return true;
    case cmd_PrintSetup:
        RunPrintDialog(*this);
        return true;
    case cmd_Print:
    case cmd_PrintOne: {
        SuspendWindowsForModal(nullptr);
        PrintSelf(*this, true);
        ResumeWindowsAfterModal();
        if (TScene* scene = GetScene()) scene->SetPrinting(false);
        return true;
    }
    default:
        // The Go menu is tried before the base class, which gets what neither the switch nor that
        // menu took.
        if (HandleGoMenuCommand(*this, command)) return true;
        return LSingleDoc::HandleCommand(command, parameter);
    }
}

void TCaelixDoc::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                  unsigned char* itemText) {
    switch (command) {
    case cmd_Save:
    case cmd_SaveACopy:
    case cmd_OpenIntoDocument:
    case cmd_InterestingEvents:
    case cmd_ViewingLocation:
        enabled = true;
        return;
    case cmd_WhiteSky:
        enabled = true;
        usesMark = true;
        // The mark follows the view's own flag, so white-sky printing, which leaves that flag
        // alone, does not tick the item.
        mark = mSituation->GetOptions().whiteSky ? kWhiteSkyCheckMark : 0;
        return;
    default:
        // The Go menu's views read into this document.
        if (command >= cmd_FirstGoEntry && command <= cmd_LastGoEntry) {
            enabled = true;
            return;
        }
        LSingleDoc::GetCommandStatus(command, enabled, usesMark, mark, itemText);
    }
}

// The print style on the screen: black stars on a white sky, the time stopped while it shows.
void TCaelixDoc::ToggleWhiteSky() {
    // The flag is one of the option sets' values: the sets exchanged on the way in or out
    // carry their own, so the new value is settled first and set last.
    const bool on = !mSituation->GetOptions().whiteSky;
    if (on) {
        EnterWhiteSky();
    } else {
        // Horizon editing is ended before the option sets are exchanged, while the view is still
        // in its white-sky state.
        SetHorizonEditing(mSituation, false);
        LeaveWhiteSky();
    }
    mSituation->GetOptions().whiteSky = on;
    mSituation->BroadcastRefresh(false);
}

bool TCaelixDoc::ShowsWhiteSky() const { return mSituation != nullptr && mSituation->GetOptions().whiteSky; }

// The lambdas capture nothing and work on whichever document they are given. They enter and leave
// without touching the whiteSky flag that isOn reports.
PrintStyleHooks TCaelixDoc::WhiteSkyPrintStyle() {
    PrintStyleHooks hooks;
    hooks.isOn = [](TCaelixDoc& document) { return document.ShowsWhiteSky(); };
    hooks.enter = [](TCaelixDoc& document) { document.EnterWhiteSky(); };
    hooks.leave = [](TCaelixDoc& document) { document.LeaveWhiteSky(); };
    return hooks;
}

void TCaelixDoc::OpenIntoThisDocument() {
    FileDialogRecord dialog;
    dialog.SetFilterForType(kDocumentFileType);
    FSSpec spec;
    LStr255 name;
    if (!dialog.AskOpen(spec, name)) return;
    try {
        // The placement is not applied, so the window the user has open stays where it is. A false
        // answer needs no alert here, as ReadFile has dealt with that refusal.
        OpenFile(spec, false);
    } catch (...) {
        TellDocumentNotOpened(&spec, FailureCode(std::current_exception()));
    }
}

// Fills spec from the dialog. False covers both a cancelled dialog and a failed write, which is
// what lets the callers above keep the document open.
bool TCaelixDoc::AskSaveAs(FSSpec& spec, bool) {
    if (!ChooseFileToSave(spec)) return false;
    try {
        SaveAs(spec, FourCC("****"));
    } catch (...) {
        TellSaveFailed();
        return false;
    }
    return true;
}

bool TCaelixDoc::ChooseFileToSave(FSSpec& spec) {
    FileDialogRecord dialog;
    dialog.SetFilterForType(kDocumentFileType);
    // A document read from a file is saved beside it unless the user goes elsewhere.
    if (HasFile() && GetFile() != nullptr) {
        char folder[MAX_PATH * 2] = {0};
        // When the folder cannot be worked out, the dialog simply opens at its own default place.
        if (FileSpecToNativeText(GetFile()->Spec(), folder, sizeof folder, kSpecFolderOnly) == noErr && folder[0] != 0)
            dialog.SetInitialFolder(0, 0, LStr255(folder));
    }
    LStr255 name;
    GetName(name);
    LStr255 chosen;
    return dialog.AskSave(spec, chosen, name, nullptr);
}

bool SameDocumentFile(const FSSpec& a, const FSSpec& b) {
    // Brings a path to one spelling: made absolute, then with short names expanded, so that
    // TONIGH~1.TXT and "Tonight sky.txt" can compare equal. GetLongPathNameA fails for a file that
    // does not exist, and the absolute path then stands; if even that cannot be made, the path is
    // compared as given.
    auto normal = [](const FSSpec& spec) {
        char full[MAX_PATH * 2] = {0};
        const std::string path = FileSpecPath(spec);
        if (GetFullPathNameA(path.c_str(), sizeof full, full, nullptr) == 0) return path;
        char longer[MAX_PATH * 2] = {0};
        if (GetLongPathNameA(full, longer, sizeof longer) != 0) return std::string(longer);
        return std::string(full);
    };
    const std::string left = normal(a);
    const std::string right = normal(b);
    // The lengths are compared first, and the comparison uses the invariant locale, so the user's
    // language settings do not decide whether two files are the same.
    return left.size() == right.size() && CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, left.data(), int(left.size()),
                                                         right.data(), int(right.size())) == CSTR_EQUAL;
}
