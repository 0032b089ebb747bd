// The document's files: the value-list text form written and read, the older binary form
// read, and the binary body of the in-memory snapshots.
#include "app/documents/caelix_doc.h"

#include <windows.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "app/app_string_lists.h"
#include "app/documents/document_texts.h"
#include "app/documents/snapshot_action.h"
#include "app/product/product.h"
#include "app/windows/sky_divider.h"
#include "app/windows/sky_window.h"
#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/strict_read_stream.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "framework/files/file_error_alerts.h"
#include "framework/app/application.h"
#include "framework/framework_string_lists.h"
#include "framework/windows/alert.h"
#include "framework/app/main_loop_work.h"
#include "foundation/time/date_text.h"
#include "foundation/time/edition_limits.h"
#include "foundation/time/flowing_time.h"
#include "location/location.h"
#include "foundation/values/refused_values.h"
#include "panels/panel_string_lists.h"
#include "panels/widgets/validated_fields.h"
#include "layers/info/info_options.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "scene/view/scene_settings.h"

namespace {

constexpr int16_t kDocumentExtensionItem = 6;
constexpr int16_t kClosingLineItem = 4;
constexpr int16_t kCallerLineItem = 7;
constexpr int16_t kDocumentPlacementItem = 1;
constexpr int32_t kSnapshotBlockSize = 2000;
constexpr int16_t kRevertUndoItem = 59;

// Set by ReadSituationValues while it runs, so that readers deeper down can ask which document
// their values belong to; null otherwise.
TCaelixDoc* gDocumentBeingRead = nullptr;

bool HasDocumentExtension(const FSSpec& spec) {
    LStr255 extension(kFileSuffixesListID, kDocumentExtensionItem);
    char text[256] = {0};
    extension.ToCString(text);
    // An empty suffix counts as no match, so a missing list entry does not make each file look
    // like a document.
    return text[0] != 0 && NameHasSuffix(spec.name, text);
}

// The writer always ends the text with the closing line: a text without it was cut short,
// and what it lacks would silently stay at the defaults.
bool EndsWithClosingLine(const std::vector<uint8_t>& bytes) {
    // Line ends, blanks and zero bytes after the closing line are passed over, so a file with an
    // extra empty line is still whole.
    size_t end = bytes.size();
    while (end > 0 && (bytes[end - 1] == '\r' || bytes[end - 1] == '\n' || bytes[end - 1] == ' ' || bytes[end - 1] == '\t' ||
                       bytes[end - 1] == 0))
        --end;
    const LStr255 closing(kValueListWordsListID, kClosingLineItem);
    const size_t length = closing.Length();
    if (length == 0 || end < length) return false;
    // The closing words must start a line of their own or be the whole text. Found at the end of a
    // longer line, they do not count.
    if (end > length && bytes[end - length - 1] != '\n') return false;
    return std::equal(closing.TextPtr(), closing.TextPtr() + length, bytes.begin() + std::ptrdiff_t(end - length));
}

int32_t BigEndianLong(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 4) ThrowLException(-39);   // too short to hold a version
    // The bytes are widened to unsigned before shifting, which keeps a high first byte out of the
    // sign bit of an int. For example, 00 00 00 14 gives 20, the newest binary version.
    return int32_t(uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]));
}

}  // namespace

TCaelixDoc* TCaelixDoc::GetDocumentBeingRead() { return gDocumentBeingRead; }

// ---- shared helpers ----

std::string FileNameShown(const FSSpec& spec) {
    // spec.name is a Pascal string, its length in byte 0. With no separator find_last_of gives
    // npos, and adding 1 wraps to 0, so the whole name is returned.
    const std::string path(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
    return path.substr(path.find_last_of("\\/") + 1);
}

LStr255 DocumentAlertText(int16_t item, const FSSpec* spec) {
    constexpr size_t kMostNameBytes = 120;   // the message keeps its end
    LStr255 text(kProgramMessagesListID, item);
    if (spec == nullptr) {
        // Without a file the quoted placeholder goes together with the blank after it, five bytes
        // in all, so no double space is left. Positions count from 1, and 0 means not found.
        if (const uint8_t at = text.FindBytes("\"@1\" ", 5, 1)) text.ReplaceRange(at, 5, "", 0);
        return text;
    }
    std::string name = FileNameShown(*spec);
    // A long name loses its middle and keeps its start and its ending: one of 150 bytes becomes
    // 60, three dots and 60, 123 in all, which also fits the one-byte length used below.
    if (name.size() > kMostNameBytes)
        name = name.substr(0, kMostNameBytes / 2) + "..." + name.substr(name.size() - kMostNameBytes / 2);
    if (const uint8_t at = text.FindBytes("@1", 2, 1)) text.ReplaceRange(at, 2, name.data(), uint8_t(name.size()));
    return text;
}

// Chooses the message by the failure code, the most specific first: missing, busy, then a refusal
// with a reason, and the general text when no reason is known. The missing text needs a name to
// show, so without a spec that code falls through to the later tests.
void TellDocumentNotOpened(const FSSpec* spec, int32_t code) {
    int16_t item = kDocumentUnreadableItem;
    const LStr255 reason = FileErrorReason(code);
    if (code == fnfErr && spec != nullptr) item = kDocumentMissingItem;
    else if (code == opWrErr) item = kDocumentBusyItem;
    else if (reason.Length() > 0) item = kDocumentRefusedItem;
    LStr255 message = DocumentAlertText(item, spec);
    if (TProduct* edition = TProduct::Get(false)) edition->ExpandTextMacros(message);
    ShowAlertDialog(0, kProgramMessagesListID, message, item == kDocumentRefusedItem ? reason : LStr255(),
                    kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}

// Replaces the first star alone, so a star inside the inserted name stays as it is. A text without
// one is left unchanged.
void ReplaceFirstStar(LString& text, const LString& insert) {
    if (const uint8_t at = text.FindBytes("*", 1, 1)) text.ReplaceRange(at, 1, insert.TextPtr(), insert.Length());
}

std::vector<uint8_t> ReadWholeFile(const FSSpec& spec) {
    LFile file(spec);
    file.OpenData(1);
    int32_t size = 0;
    std::unique_ptr<unsigned char[]> data;
    try {
        data = file.ReadAllDataPtr(size);
    } catch (...) {
        // Closed here as well as below, so that a failed read does not keep the file open while
        // its alert shows.
        file.CloseData();
        throw;
    }
    file.CloseData();
    // A negative size is taken as zero and gives an empty vector, which the form checks then
    // refuse.
    return std::vector<uint8_t>(data.get(), data.get() + std::max(size, 0));
}

// ---- reading ----

void TCaelixDoc::CheckDocumentForm(const std::vector<uint8_t>& bytes, const FSSpec& name) {
    if (HasDocumentExtension(name)) {
        // The first four bytes tell the two forms apart under the same extension. Text beginning
        // with a printable ASCII character reads as at least 0x20000000, far above 20, and so goes
        // on to the text checks; 2 to 20 is the binary form.
        const int32_t version = BigEndianLong(bytes);
        if (version < kOldestLegacyVersion) ThrowLException(-39);
        if (version <= kNewestLegacyVersion) return;   // the binary body is checked as it is read
    }
    std::vector<uint8_t> copy(bytes);
    LDataStream stream(copy.data(), int32_t(copy.size()));
    if (!TValueListText::IsValueListText(&stream) || !EndsWithClosingLine(bytes)) ThrowLException(-39);
    stream.Seek(0, kStreamFromStart);
    // The list is built just to prove that the whole text parses, and is dropped at once.
    if (TValueListText::NewFromStream(&stream, false, nullptr, false) == nullptr) ThrowLException(kNilPointerCode);
}

// Picks the form by name and version, reads it into the situation and scene, and applies the
// placement last. False means too old, with nothing changed; other failures throw after the
// selection and the modified state are put back.
bool TCaelixDoc::ReadFile(const std::vector<uint8_t>& bytes, const FSSpec& name, bool resetFirst, bool applyPlacement) {
    TWindowPlacement placement;
    bool legacy = false;
    int32_t version = 0;
    if (HasDocumentExtension(name)) {
        version = BigEndianLong(bytes);
        if (version < kOldestLegacyVersion) {
            // While the program is still starting, the refusal shows no alert here and is left to
            // the caller.
            if (gApplication != nullptr && gApplication->IsRunning()) TellDocumentNotOpened(&name, 0);
            return false;
        }
        legacy = version <= kNewestLegacyVersion;
    }
    // The situation's own readers leave it as it was when they fail; what is cleared before
    // them is put back here.
    std::vector<uint8_t> copy(bytes);
    LDataStream stream(copy.data(), int32_t(copy.size()));
    // Taken before the read, because the text branch clears the selection before the readers run
    // and they would not restore it.
    std::unique_ptr<TSelectionList> selection = mSituation->CopySelectionList();
    const bool wasModified = IsModified();
    try {
        if (legacy) {
            LStrictReadStream strict(stream);
            // Steps over the version number already read from the bytes.
            strict.Seek(4, kStreamFromStart);
            // Of the binary versions read here, just version 20 carries a window placement, and it
            // stands ahead of the body; it must be consumed before ReadLegacyBinary.
            if (version == kNewestLegacyVersion) placement.ReadFrom(strict);
            ReadLegacyBinary(strict, version);
        } else {
            if (!TValueListText::IsValueListText(&stream)) ThrowLException(-39);   // not the document's text
            if (!EndsWithClosingLine(bytes)) ThrowLException(-39);                   // cut short
            stream.Seek(0, kStreamFromStart);
            std::unique_ptr<TValueList> list = TValueListText::NewFromStream(&stream, false, nullptr, false);
            if (list == nullptr) ThrowLException(kNilPointerCode);
            // Comes after parsing, so a text that cannot be parsed fails before the selection is
            // touched.
            if (resetFirst) mSituation->SetSelection(nullptr);
            placement.ReadFromValueList(*list, kPlacementPreferenceKeysListID, kDocumentPlacementItem);
            ReadSituationValues(*list);
        }
    } catch (...) {
        mSituation->ReplaceSelectionList(std::move(selection));
        mSituation->SetModified(wasModified);
        throw;
    }
    // MakeFileText sets secondFlag for a zoomed window or one in a special mode; such a rectangle
    // is not forced on the window.
    if (applyPlacement && placement.IsSet() && !placement.secondFlag) ApplyPlacement(placement);
    return true;
}

namespace {

// The day a document's file names as a number (not "Now" or "Noon"), or NaN.
double DocumentDayOf(const TValueList& list) {
    constexpr int16_t kDocumentDayKey = 1;   // of the time keys
    LStr255 text;
    if (!list.GetString(kTimeKeysListID, kDocumentDayKey, text)) return std::nan("");
    const std::string digits = ToStdString(text);
    char* end = nullptr;
    const double day = std::strtod(digits.c_str(), &end);
    // "2451545.5" gives that day. "Now" leaves strtod at the start of the text and gives NaN, and
    // an infinite value is turned into NaN as well.
    return end != digits.c_str() && std::isfinite(day) ? day : std::nan("");
}

// While a document reads its own file, empty overlay notes take the file's name.
class StNotesFileName {
public:
    // Hands out the address of its own member, so the object must outlive the reading and must not
    // be copied. The destructor takes the address back.
    explicit StNotesFileName(const FSSpec& spec) : mName(FileNameShown(spec)) {
        SetInfoNotesDocumentName(&mName);
    }
    ~StNotesFileName() { SetInfoNotesDocumentName(nullptr); }
    StNotesFileName(const StNotesFileName&) = delete;
    StNotesFileName& operator=(const StNotesFileName&) = delete;

private:
    std::string mName;
};

}  // namespace

void TCaelixDoc::ApplyPlacement(const TWindowPlacement& placement) {
    if (LWindow* window = GetWindow()) window->ApplyNativeBounds(placement.Rect());
}

bool TCaelixDoc::OpenFile(const FSSpec& spec, bool applyPlacement) {
    if (TScene* scene = GetScene()) scene->RunAttachments(10700, nullptr);
    // Everything is read before the document is bound to the file.
    std::vector<uint8_t> bytes = ReadWholeFile(spec);
    // The inner block ends the notes' file name as soon as the reading is done, before any of the
    // steps that talk to the user.
    bool read = false;
    {
        StNotesFileName notes(spec);
        read = ReadFile(bytes, spec, true, applyPlacement);
    }
    // A refused file is never bound: a later save would overwrite it.
    if (!read) return false;
    SetFile(new LFile(spec));
    SetHasFile(true);
    TitleFromSpec(spec);
    ConfirmSnapshotOutputs();
    MoveDateIntoEdition();
    TellRefusedValues();
    // Last on purpose: moving the date or switching outputs off changes the situation, and a
    // freshly opened document must not count as modified for it.
    SetModified(false);
    return true;
}

void TCaelixDoc::MoveDateIntoEdition() {
    enum : int16_t { kDocumentDateMovedItem = 19 };
    // The day is taken out as it is used, so that it cannot be applied a second time.
    const double read = std::exchange(mDayAsRead, std::numeric_limits<double>::quiet_NaN());
    TFlowingTime* time = mSituation != nullptr ? mSituation->GetTime() : nullptr;
    TLocation* location = mSituation != nullptr ? mSituation->GetLocation() : nullptr;
    if (time == nullptr || location == nullptr) return;
    // The clock may have been clamped while the file was read: the file's own day decides.
    const double day = std::isnan(read) ? time->GetJulianDay() : read;
    const double moved = std::clamp(day, GetEarliestJulianDay(), GetLatestJulianDay());
    if (!(moved != day)) return;
    time->StoreJulianDay(moved, true);
    DateTimeRecord date;
    // Read after the new day is stored, so the message names the date the document now shows.
    location->GetLocalDate(date);
    LStr255 dateText, timeText;
    FormatDateTime(date, dateText, timeText, false, 0);
    const LStr255 message = EditionDateRefusal(),
                  told = FieldRefusalText(kDocumentDateMovedItem, {ToStdString(dateText) + " " + ToStdString(timeText)});
    // The texts are captured by value and the document is not captured at all, so the alert can
    // still be shown if the document has been closed by then.
    PostMainLoopWork([message, told] {
        ShowAlertDialog(0, kFieldRefusalsListID, message, told, kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
    });
}

void TCaelixDoc::TellRefusedValues() {
    enum : int16_t { kRefusedValuesItem = 26, kRestOpenedItem = 27 };
    // Emptying the member keeps the same values from being told again after the next read.
    const std::vector<std::string> refused = std::exchange(mRefusedValues, {});
    if (refused.empty()) return;
    std::string named;
    for (const std::string& value : refused) named += (named.empty() ? "" : ", ") + value;
    const LStr255 told = FieldRefusalText(kRefusedValuesItem, {named}), explanation(kFieldRefusalsListID, kRestOpenedItem);
    PostMainLoopWork([told, explanation] {
        ShowAlertDialog(0, kFieldRefusalsListID, told, explanation, kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
    });
}

void TCaelixDoc::Revert() {
    LFile* file = GetFile();
    if (file == nullptr) return;
    // Read before the snapshot is taken: a file that has gone missing throws here, with the
    // document untouched and no undo step made.
    std::vector<uint8_t> bytes = ReadWholeFile(file->Spec());
    // The state before the read becomes one undo step, so a revert can be taken back; the
    // command adds no second step over the same state (undoing it would change nothing).
    auto before = std::make_unique<TFastHandleStream>(kSnapshotBlockSize);
    WriteSnapshot(*before, kSnapshotVersion);
    StNotesFileName notes(file->Spec());
    // The placement is not applied: a revert changes the contents and leaves the window in place.
    if (ReadFile(bytes, file->Spec(), true, false)) {
        mSituation->SubmitUndoableAction(
            new TUberAction(std::move(before), this, kRevertUndoItem, true, TUberAction::Clock::kRestored));
        ConfirmSnapshotOutputs();
        MoveDateIntoEdition();
        TellRefusedValues();
    }
    SetModified(false);
}

void TCaelixDoc::ReadLegacyBinary(LStream& stream, int32_t version) {
    // The scene's record comes after the situation: a scene that cannot read it puts the
    // situation back as it was.
    TFastHandleStream before(2000);
    // The situation is kept in snapshot form, whatever version the file has. Its own reader undoes
    // its own failure; this copy covers the case where the situation was read and the scene then
    // fails.
    mSituation->WriteToStream(before, kSnapshotVersion);
    mSituation->ReadFromStream(stream, version);
    try {
        // Version 2 keeps the scene's record inside the situation's, where its reader left
        // the stream; later versions count the scene records first.
        const int32_t scenes = version > 2 ? stream.ReadLong() : 1;
        if (scenes > 0) {
            if (TScene* scene = GetScene()) scene->ReadState(stream, version);
        }
    } catch (...) {
        before.Seek(0, kStreamFromStart);
        mSituation->ReadFromStream(before, kSnapshotVersion);
        throw;
    }
}

void TCaelixDoc::WriteSnapshot(LStream& stream, int32_t version) {
    mSituation->WriteToStream(stream, version);
    TScene* scene = GetScene();
    // The count is written even when it is 0, because ReadSnapshot reads it in every case.
    stream.WriteLong(scene != nullptr ? 1 : 0);
    if (scene != nullptr) scene->WriteState(stream, version);
}

void TCaelixDoc::ReadSnapshot(LStream& stream) {
    TFastHandleStream before(2000);
    // The present state is saved through the same writer, so the way back below follows the same
    // order: situation, count, scene.
    WriteSnapshot(before, kSnapshotVersion);
    try {
        mSituation->ReadFromStream(stream, kSnapshotVersion);
        if (stream.ReadLong() > 0) {
            if (TScene* scene = GetScene()) scene->ReadState(stream, kSnapshotVersion);
        }
    } catch (...) {
        before.Seek(0, kStreamFromStart);
        // The situation's reader stops before the count, which has to be read past to reach the
        // scene's record.
        mSituation->ReadFromStream(before, kSnapshotVersion);
        (void)before.ReadLong();
        if (TScene* scene = GetScene()) scene->ReadState(before, kSnapshotVersion);
        throw;
    }
}

// Reads settings, situation and divider from a parsed list, in an order that lets bad scene
// settings fail first. The previous document is remembered and put back on both ways out, so one
// read may run inside another.
void TCaelixDoc::ReadSituationValues(const TValueList& list) {
    TCaelixDoc* previous = gDocumentBeingRead;
    gDocumentBeingRead = this;
    try {
        // Gathers the values that readers turn down while it is in scope; Take must therefore come
        // after the last reader and before the block ends.
        StRefusedValues refused;
        // The scene's settings are checked before anything changes.
        TSceneSettings settings;
        TScene* scene = GetScene();
        if (scene != nullptr) TScene::ReadSettings(list, settings);
        // Noted straight from the list, before the situation's clock reads it and may clamp it,
        // for MoveDateIntoEdition.
        mDayAsRead = DocumentDayOf(list);
        mSituation->ReadFromValueList(list);
        // Applied after the situation has been read, so the settings checked above go onto the new
        // contents.
        if (scene != nullptr) scene->ApplySettings(settings);
        if (scene != nullptr) ReadSkyDivider(GetWindow(), list);
        mRefusedValues = refused.Take();
    } catch (...) {
        gDocumentBeingRead = previous;
        throw;
    }
    gDocumentBeingRead = previous;
}

void TCaelixDoc::WriteSituationValues(TValueList& list) {
    TScene* scene = GetScene();
    TSceneWriteScope writing(scene, scene != nullptr ? mSituation : nullptr);
    mSituation->WriteToValueList(list);
    if (scene != nullptr) scene->SaveSettings(list);
    if (scene != nullptr) WriteSkyDivider(GetWindow(), list);
}

// ---- saving ----

std::vector<uint8_t> TCaelixDoc::MakeFileText() {
    // Builds the text in memory from a value list: window placement first, then the situation and
    // scene values, then the closing line added by the writer. Nothing on disk is touched, so a
    // failure here leaves the user's file as it was.
    TValueList list(nullptr);
    list.SetMark(true);
    TWindowPlacement placement;
    if (TBaseWindow* window = GetBaseWindow()) {
        const QDRect rect = window->GetUserRect();
        placement.top = rect.top;
        placement.left = rect.left;
        placement.bottom = rect.bottom;
        placement.right = rect.right;
        placement.firstFlag = true;
        // Marks a window that is zoomed or not in its normal mode, so that ReadFile does not apply
        // this rectangle on opening.
        placement.secondFlag = IsZoomed(window->GetWindowHandle()) != FALSE || window->GetWindowMode() != cmd_WindowModeNormal;
    }
    placement.Describe(list, kPlacementPreferenceKeysListID, kDocumentPlacementItem);
    WriteSituationValues(list);
    TFastHandleStream stream(2000);
    TValueListText::WriteText(list, stream, kValueListWordsListID, kCallerLineItem);
    const int32_t size = stream.Size();
    std::vector<uint8_t> bytes(size_t(std::max(size, 0)));
    // Writing left the stream at its end; without going back to the start there would be nothing
    // to read.
    stream.Seek(0, kStreamFromStart);
    int32_t count = size;
    stream.ReadRaw(bytes.data(), count);
    return bytes;
}

void TCaelixDoc::WriteTo(const FSSpec& spec) {
    const std::vector<uint8_t> bytes = MakeFileText();
    // No type record beside the file: its name tells its type.
    WriteFileSafely(spec, bytes.data(), int32_t(bytes.size()), 0, 0);
}

void TCaelixDoc::SaveFile() {
    LFile* file = GetFile();
    // There is no file to fall back on here: a document without one has to go through SaveAs.
    if (file == nullptr) ThrowLException(kNilPointerCode);
    // A failure throws before the modified state changes: the document stays modified.
    WriteTo(file->Spec());
    SetModified(false);
}

void TCaelixDoc::SaveAs(const FSSpec& spec, OSType) {
    // A failed write throws at this point, and the document keeps its old file, title and modified
    // state.
    WriteTo(spec);
    // The document takes the new file only once it is written whole.
    SetFile(new LFile(spec));
    SetHasFile(true);
    TitleFromSpec(spec);
    SetModified(false);
}

// Writes and stops there: file, title and modified state are not touched, so a modified document
// stays modified after a copy.
void TCaelixDoc::SaveACopy(const FSSpec& spec, OSType) { WriteTo(spec); }

void TCaelixDoc::TitleFromSpec(const FSSpec& spec) {
    LWindow* window = GetWindow();
    TProduct* edition = TProduct::Get(false);
    if (window == nullptr) return;
    LFile file(spec);
    LStr255 name;
    file.GetName(name, false);
    // The name is cut from its first dot on, positions counting from 1. In "Orion.txt" the dot is
    // at 6 of 9, so 9 - 6 + 1 = 4 bytes go and "Orion" stays.
    if (const uint8_t dot = name.FindBytes(".", 1, 1)) name.DeleteRange(dot, uint8_t(name.Length() - dot + 1));
    LStr255 title;
    // The edition may build a fuller title around the name; with no edition the bare name is the
    // caption.
    if (edition != nullptr) edition->GetEditionStringExpanded(name, title);
    else title = name;
    window->SetCaption(title);
}
