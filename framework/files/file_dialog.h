#pragma once
// FileDialogRecord: the common Open and Save dialogs of Win32 over file specifications.
// The folder of the last confirmed choice is remembered for the next dialog that names no
// folder of its own.
#include "foundation/core/lstring.h"
#include "foundation/foundation_string_lists.h"
#include "toolbox/file_spec.h"
#include "toolbox/result_codes.h"
#include <string>
#include <windows.h>
#include <commdlg.h>

// What a dialog is asked to show; a chooser answers it.
struct FileDialogRequest {
    bool save = false;
    DWORD flags = 0;
    const char* filter = nullptr;        // NUL-separated pairs, ended by a second NUL
    std::string initialFolder;           // empty: the system's choice (the program's folder)
    std::string title;                   // empty: the system's title
    std::string suggestedName;
};
// Test seam: a chooser takes every dialog in place of the system's. It answers true and
// the full path of the chosen file, or false for a cancel.
using FileChooser = bool (*)(const FileDialogRequest& request, std::string& chosenPath);
void SetFileChooser(FileChooser chooser);

// The remembered folder (ends with a separator; empty when none).
const std::string& GetRememberedFolder();
void SetRememberedFolder(const std::string& folder);

// The type of a printer's output written to a file (the print dialog's print-to-file box).
inline constexpr OSType kPrintFileType = FourCC("PRNT");

class FileDialogRecord {
public:
    FileDialogRecord();
    FileDialogRecord(const FileDialogRecord&) = delete;
    FileDialogRecord& operator=(const FileDialogRecord&) = delete;

    void SetInitialFolder(int16_t volume, int32_t folderID, const LString& path);
    void SetTitle(const LString& title);
    void SetFilterForType(OSType fileType);
    bool AskOpen(FSSpec& spec, LString& name);
    bool AskSave(FSSpec& spec, LString& name, const LString& suggested, int16_t* flag);
    // The open dialog for movies and images, whatever the record's filter: movie files
    // first when movies is set, then image files when images is set. The outputs are
    // blanked first; the name keeps its extension.
    bool AskOpenMovieOrImage(FSSpec& spec, bool movies, bool images, LString& name);

    const char* GetFilter() const { return mFilter; }

private:
    bool Run(bool save, FSSpec& spec, LString& name, const LString* suggested);

    bool mHasInitialFolder = false;
    int16_t mInitialVolume = 0;
    int32_t mInitialFolderID = 0;
    LStr255 mInitialFolderPath;
    LStr255 mTitle;
    OPENFILENAMEA mDialog{};
    char mFilter[256] = {0};
};

// Open and save dialog flags.
inline constexpr DWORD kOpenDialogFlags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
inline constexpr DWORD kSaveDialogFlags = OFN_EXPLORER | OFN_NOREADONLYRETURN | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
