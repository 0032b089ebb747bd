/*
 * Shows the common Open and Save dialogs and turns the chosen path into a file specification and a
 * name. Settings gather in a FileDialogRecord; Run joins them with fresh buffers, and ChooseFile
 * shows the dialog, or asks an installed chooser, between suspending and resuming the program's
 * windows. A choice confirmed through Run updates the remembered folder. AskOpenMovieOrImage also
 * goes through ChooseFile, but with a dialog structure of its own and without touching that
 * folder. The chooser and the remembered folder are shared by all records.
 */
#include "foundation/foundation_string_lists.h"
#include "framework/files/file_dialog.h"
#include "framework/files/file_finder.h"
#include "foundation/os/file_types.h"
#include "foundation/os/frame_window.h"
#include "framework/windows/alert.h"
#include "framework/windows/window_layering.h"
#include <algorithm>
#include <cstring>
#include <shlobj.h>

namespace {

FileChooser gChooser = nullptr;
std::string gRememberedFolder;

constexpr char kDocumentFilter[] = "Caelix Files (*.CXF)\0*.cxf\0";   // the literal adds the last NUL


// Where a dialog with no folder of its own opens before any file was chosen: the user's
// documents, as other programs do (the system's choice is the program's own folder).
std::string UserDocumentsFolder() {
    char path[MAX_PATH] = {0};
    // An empty answer reaches the dialog as a null folder, which leaves the choice to the system.
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    return path;
}

bool RunSystemDialog(OPENFILENAMEA& dialog, bool save) {
    // Both calls also return FALSE when the dialog fails, so an error looks the same as a cancel.
    return (save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog)) != FALSE;
}

// Runs the dialog (or the chooser in its place) as a modal phase. True with the chosen
// full path; a path a specification cannot hold is not cut to some other file's name:
// the choice counts as a cancel and the user is told.
bool ChooseFile(OPENFILENAMEA& dialog, const FileDialogRequest& request, std::string& chosen) {
    bool confirmed = false;
    SuspendWindowsForModal(nullptr);
    try {
        if (gChooser != nullptr) {
            confirmed = gChooser(request, chosen);
        } else {
            confirmed = RunSystemDialog(dialog, request.save);
            if (confirmed) chosen = dialog.lpstrFile;
        }
    } catch (...) {
        // The suspension must be undone on this way out too, or the windows would stay suspended
        // after the exception.
        ResumeWindowsAfterModal();
        throw;
    }
    ResumeWindowsAfterModal();
    // A path of 255 characters passes and one of 256 is refused. The test follows the resume, so
    // the modal phase is over before the alert opens.
    if (confirmed && chosen.size() > 255) {
        confirmed = false;
        ShowListNoteAlert(kFileAlertTexts, 1, 2);
    }
    return confirmed;
}

// The filter of the movie and image open dialog: movies first, then images.
std::string MovieImageFilter(bool movies, bool images) {
    static const char kMovies[] = "Movies (*.mov;*.avi)\0*.mov;*.avi\0";
    static const char kImages[] = "Images (*.qtif;*.jpg;*.jpeg;*.png;*.bmp;*.gif;*.tif)\0"
                                  "*.qtif;*.jpg;*.jpeg;*.png;*.bmp;*.gif;*.tif\0";
    static const char kAll[] = "All Files (*.*)\0*.*\0";
    std::string filter;
    filter.reserve(sizeof kMovies + sizeof kImages);   // the longest filter, in one allocation
    // The size less one drops the NUL the compiler adds but keeps the one written in the literal,
    // so the next pair follows directly. The single NUL pushed at the end then makes the double
    // one that closes the list.
    if (movies) filter.append(kMovies, sizeof kMovies - 1);
    if (images) filter.append(kImages, sizeof kImages - 1);
    if (filter.empty()) filter.append(kAll, sizeof kAll - 1);
    filter.push_back('\0');
    return filter;
}

}  // namespace

void SetFileChooser(FileChooser chooser) { gChooser = chooser; }
const std::string& GetRememberedFolder() { return gRememberedFolder; }
void SetRememberedFolder(const std::string& folder) { gRememberedFolder = folder; }

FileDialogRecord::FileDialogRecord() {
    // Copied by size, since a string copy would stop at the NUL after the first label.
    std::memcpy(mFilter, kDocumentFilter, sizeof kDocumentFilter);
    mDialog.lStructSize = sizeof(mDialog);
    // The structure points into this very object, which is why records cannot be copied: a copy
    // would still refer to the first one's buffer.
    mDialog.lpstrFilter = mFilter;
    mDialog.lpstrDefExt = "txt";
}

void FileDialogRecord::SetInitialFolder(int16_t volume, int32_t folderID, const LString& path) {
    // Once set, the remembered folder is out of play for this record, even with an empty path; the
    // system then picks the folder.
    mHasInitialFolder = true;
    mInitialVolume = volume;
    mInitialFolderID = folderID;
    mInitialFolderPath.Assign(path);
}

void FileDialogRecord::SetTitle(const LString& title) { mTitle.Assign(title); }

void FileDialogRecord::SetFilterForType(OSType fileType) {
    // Item 5 serves every type not listed below. The dialog structure already points at mFilter,
    // so replacing the bytes there is enough.
    int16_t item = 5;
    if (fileType == FourCC("xOPT")) item = 1;
    else if (fileType == FourCC("MooV")) item = 3;
    else if (fileType == FourCC("xDAT")) item = 7;
    else if (fileType == FourCC("TEXT")) item = 9;
    else if (fileType == FourCC("PICT")) item = 11;
    else if (fileType == kPrintFileType) item = 12;
    LStr255 filter;
    filter.AssignStringListItem(kFileSuffixesListID, item);
    std::memset(mFilter, 0, sizeof mFilter);
    // The item carries its own NULs; the zeroed tail ends the list whatever it holds.
    std::memcpy(mFilter, filter.TextPtr(), std::min<size_t>(filter.Length(), sizeof mFilter - 2));
}

bool FileDialogRecord::AskOpen(FSSpec& spec, LString& name) { return Run(false, spec, name, nullptr); }

bool FileDialogRecord::AskSave(FSSpec& spec, LString& name, const LString& suggested, int16_t* flag) {
    // Run is not given the flag, so the caller reads 0 whatever the outcome.
    if (flag != nullptr) *flag = 0;
    return Run(true, spec, name, &suggested);
}

bool FileDialogRecord::Run(bool save, FSSpec& spec, LString& name, const LString* suggested) {
    char file[1024] = {0};
    // The buffer is both input and output: it starts with the suggested name and ends with the
    // chosen path. A suggestion of one character is ignored, as is a title of that length.
    if (suggested != nullptr && suggested->Length() > 1) std::memcpy(file, suggested->TextPtr(), suggested->Length());
    std::string folder;
    // The record's own folder comes first, then the remembered one, then the user's documents.
    if (mHasInitialFolder)
        folder = ToStdString(mInitialFolderPath);
    else
        folder = gRememberedFolder.empty() ? UserDocumentsFolder() : gRememberedFolder;
    std::string title = mTitle.Length() > 1 ? ToStdString(mTitle) : std::string();
    char fileTitle[256] = {0};

    // Working on a copy keeps pointers to this call's local buffers out of the member, where they
    // would dangle after the return.
    OPENFILENAMEA dialog = mDialog;
    dialog.hwndOwner = static_cast<HWND>(gFrameWindow);
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.lpstrFileTitle = fileTitle;
    dialog.nMaxFileTitle = sizeof fileTitle;
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.Flags = save ? kSaveDialogFlags : kOpenDialogFlags;

    std::string chosen;
    FileDialogRequest request{save, dialog.Flags, mFilter, folder, title, file};
    const bool confirmed = ChooseFile(dialog, request, chosen);
    // Only bdNamErr rejects the path here; any other result goes on as a confirmed choice. A
    // cancel and a rejected path both blank the name and remake the specification from an empty
    // path.
    if (!confirmed || MakeFileSpecFromPath(chosen.c_str(), &spec) == bdNamErr) {
        name.AssignRaw("", 0);
        MakeFileSpecFromPath("", &spec);
        return false;
    }
    GetSpecName(spec, name, false);
    char chosenFolder[260] = {0};
    // If the folder cannot be written out, the old one is forgotten too, and the next dialog
    // without its own folder opens in the user's documents.
    if (FileSpecToNativeText(spec, chosenFolder, sizeof chosenFolder, kSpecFolderOnly) == noErr)
        gRememberedFolder = chosenFolder;
    else
        gRememberedFolder.clear();
    return true;
}

bool FileDialogRecord::AskOpenMovieOrImage(FSSpec& spec, bool movies, bool images, LString& name) {
    spec = FSSpec{};
    name.AssignRaw("", 0);
    const std::string filter = MovieImageFilter(movies, images);
    char file[1024] = {0};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = static_cast<HWND>(gFrameWindow);
    // The pointer covers the whole list, embedded NULs included, and holds because the string is
    // neither changed nor destroyed before the dialog ends.
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.Flags = kOpenDialogFlags;
    std::string chosen;
    FileDialogRequest request{false, dialog.Flags, filter.c_str(), {}, {}, {}};
    if (!ChooseFile(dialog, request, chosen)) return false;
    // Built in a local so that the caller's specification stays blank when the path is rejected.
    FSSpec made;
    if (MakeFileSpecFromPath(chosen.c_str(), &made) == bdNamErr) return false;
    spec = made;
    GetSpecName(spec, name, false);
    return true;
}
