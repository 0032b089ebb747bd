#pragma once
#include <limits>
#include <utility>
// TCaelixDoc: the program's document, one sky window showing one situation, with an
// optional file behind it. It stands between the sky window and the application in the
// commander chain, handles the file commands, asks before unsaved changes are lost and is
// listed in one program-wide list through which others find the document of a situation.
//
// Files: the value-list text form is written and read; the older binary form is read.
// Reading goes to memory first and replaces the document only when the whole file was
// understood; saving goes through a temporary file that is swapped in whole.
#include "framework/documents/single_doc.h"
#include "app/app_commands.h"
#include "app/printing/document_printing.h"
#include "foundation/core/lstring.h"
#include "foundation/os/window_placement.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LFile;
class LWindow;
class LStream;
class TBaseWindow;
class TScene;
class TSituation;
class TValueList;

// The binary form's versions: the oldest read, the first with a window placement, and the
// in-memory snapshots.
inline constexpr int32_t kOldestLegacyVersion = 2;
inline constexpr int32_t kNewestLegacyVersion = 20;
inline constexpr int32_t kSnapshotVersion = 33;

class TCaelixDoc : public LSingleDoc {
public:
    // Command 4010: the white-sky view on or off; switching it on stops the time.
    void ToggleWhiteSky();
    bool ShowsWhiteSky() const;
    // The print style's way in and out: with Ctrl held, or while printing when the
    // preference asks for it, the option sets give way to the print option file and come
    // back on the way out. Printing uses these without switching the view's flag.
    void EnterWhiteSky();
    void LeaveWhiteSky();
    bool HasSavedOptionSets() const { return mSavedOptionSets != nullptr; }
    // Printing and the options dialog see the documents' white-sky view through these.
    static PrintStyleHooks WhiteSkyPrintStyle();
    // A new untitled document: its situation, its window, the default document read.
    explicit TCaelixDoc(LCommander* super);
    // A document for a file. A file it cannot read refuses the document: it then has no
    // file and its window was never shown; its maker deletes it and then tells the refusal
    // (TakeOpenRefusal), so that the alert shows with no window of it left.
    TCaelixDoc(LCommander* super, const FSSpec& spec);
    // The code of the failure that refused the file (0 for one of no code); none when the
    // file was read, or when the refusal was told already.
    std::optional<int32_t> TakeOpenRefusal() { return std::exchange(mOpenRefusal, std::nullopt); }
    ~TCaelixDoc() override;

    // ---- the document list ----
    static const std::vector<TCaelixDoc*>& GetDocuments();
    static int32_t CountDocumentsCreated();
    static TCaelixDoc* GetCurrentDocument();
    static TCaelixDoc* FindForSituation(const TSituation* situation);
    static TCaelixDoc* GetDocumentBeingBuilt();
    static TCaelixDoc* GetDocumentBeingRead();
    // True while a document asks whether to save its changes: a close or quit that arrives
    // then (a window's close posted beside the frame's) waits for that answer.
    static bool IsAskingToSave();
    // How many save questions were cancelled in this run: what waited for an answer learns
    // from it whether the user called off what it belongs to.
    static int32_t CountCancelledSaveQuestions();

    // ---- LDocument ----
    bool IsModified() const override;
    void SetModified(bool modified) override;
    bool UsesFileSpec(const FSSpec& spec) const override;
    int16_t AskSaveChanges(bool quitting) override;
    // The save dialog on document files; a failed save is told and answers false.
    bool AskSaveAs(FSSpec& spec, bool recordIt) override;
    // Without unsaved changes, or when the user does not want to be asked, the document goes.
    void RequestClose(bool recordIt) override;
    bool MayQuitSelf(OSType saveOption) override;
    void DisposeIfAllowed() override;
    void SaveAs(const FSSpec& spec, OSType fileType) override;
    void SaveFile() override;
    void Revert() override;
    bool HandleCommand(CommandT command, void* parameter) override;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;

    // ---- files ----
    // Writes to the file and leaves the document's own file, title and state as they were.
    void SaveACopy(const FSSpec& spec, OSType fileType);
    // Reads the file into this document and binds the document to it. A file that cannot be
    // read throws and leaves the document as it was; a refused file answers false.
    bool OpenFile(const FSSpec& spec, bool applyPlacement);
    // Before something replaces the document's contents: a modified document asks the save
    // question; false when the user cancelled or the save did not happen.
    bool MayReplaceContents();
    // Throws as a read does when the bytes have no document's form (the binary form's
    // version, the text form whole to its closing line); the values are not looked at.
    static void CheckDocumentForm(const std::vector<uint8_t>& bytes, const FSSpec& name);
    // Reads a whole file given as bytes; name decides the form. False: refused (too old).
    bool ReadFile(const std::vector<uint8_t>& bytes, const FSSpec& name, bool resetFirst, bool applyPlacement);
    // The edition's default document from its data folder, when there is one.
    void ReadDefaultDocument();
    // The space start's document from the data folder; without one the observer boards a
    // spaceship, above the place it stood on when that lies low on a large body.
    void StartInSpace();
    // Reads the named document of the data folder into this one; false when there is none.
    bool ReadStartDocument(const LString& name);
    void ReadSituationValues(const TValueList& list);
    void WriteSituationValues(TValueList& list);
    // The binary body: the situation record, then the count of scenes (at least one).
    void WriteSnapshot(LStream& stream, int32_t version);
    void ReadLegacyBinary(LStream& stream, int32_t version);
    // Puts back what WriteSnapshot wrote; a snapshot that cannot be read leaves the
    // document as it was.
    void ReadSnapshot(LStream& stream);
    // The whole text form the document would save now.
    std::vector<uint8_t> MakeFileText();

    // ---- parts ----
    TSituation* GetSituation() const { return mSituation; }
    TBaseWindow* GetBaseWindow() const;
    TScene* GetScene() const;
    // Shows the window and lays it out again.
    void ShowDocumentWindow();
    // The document's name: its file's name, else the window's title.
    void GetName(LString& name);

private:
    static TCaelixDoc*& BuildingSlot();
    void EnterDocumentList();
    void CreateSituationAndWindow(bool spaceStart);
    void MakeWindow(bool spaceStart);
    void SavePanelLayout();
    // The sky window's side tab strip: its scene, commanders, panels and listeners.
    void WireSidePanels(class TBaseWindow* window, class TScene* scene);
    void TitleFromSpec(const FSSpec& spec);
    void WriteTo(const FSSpec& spec);
    bool ChooseFileToSave(FSSpec& spec);
    void OpenIntoThisDocument();
    void ApplyPlacement(const TWindowPlacement& placement);
    // A document read from a file writes or uploads snapshots only once the user agreed;
    // otherwise its outputs are switched off.
    void ConfirmSnapshotOutputs();
    // A document dated outside the years this edition shows moves to the nearest day it
    // shows, and the user is told once, from the main loop (a drop waits for its answer).
    void MoveDateIntoEdition();
    // The values of the file that its readers could not take are told once, the same way.
    void TellRefusedValues();
    std::vector<std::string> mRefusedValues;   // as key "text", gathered while the file is read
    std::optional<int32_t> mOpenRefusal;        // why the file was refused, until it is told

    TSituation* mSituation = nullptr;   // a sub-commander of the window, deleted with it
    double mDayAsRead = std::numeric_limits<double>::quiet_NaN();   // the file's own day, before any clamp
    std::unique_ptr<class TFastHandleStream> mSavedOptionSets;   // while the print options stand in
};

// The same file: full paths compared after normalising, letter case ignored.
bool SameDocumentFile(const FSSpec& a, const FSSpec& b);

// The window of the time controls and panels that an edition puts beside a document's sky
// (a window of the scene's with the toolbar), or null.
LWindow* FindControlsWindow(TScene* scene);

// The controls window's frame height on the one display, whose work area is `workHeight`
// high: half of it, or on a short screen the least that shows the find list's header and
// several rows, and never more than its layout's own frame. `chromeHeight`: the frame's
// caption, menu bar and edges.
inline constexpr int kLeastControlsContentHeight = 300;
int ControlsWindowFrameHeight(int workHeight, int layoutFrameHeight, int chromeHeight);
