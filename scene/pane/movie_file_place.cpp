/*
 * Probes whether the file at a path could be replaced at this moment, and turns a Windows error
 * code into the alert's wording. The code MovieFileBlock returns is of the kind TellMovieNotSaved
 * takes as its reason.
 */
#include "scene/pane/movie_file_place.h"

#include <windows.h>

#include "foundation/core/lstring.h"
#include "framework/windows/alert.h"
#include "location/location_text.h"
#include "scene/scene_string_lists.h"

namespace {

constexpr int16_t kMovieNotSavedItem = 25;
constexpr int16_t kMovieFileInUseItem = 26;
constexpr int16_t kMovieFileNotWritableItem = 41;

// Cuts after the last slash of either kind, so "films/sky.avi" gives "sky.avi"; a path without one
// comes back whole.
std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

uint32_t MovieFileBlock(const std::string& path) {
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return 0;
    // Replacing needs the right to delete the file as it stands; a file opened elsewhere
    // without that share refuses it, as the rename at the end would.
    HANDLE file = CreateFileA(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A failure must not come back as 0, which callers read as a free name, so a missing error
    // code becomes ERROR_ACCESS_DENIED.
    if (file == INVALID_HANDLE_VALUE) return GetLastError() != 0 ? GetLastError() : ERROR_ACCESS_DENIED;
    CloseHandle(file);
    return 0;
}

void TellMovieNotSaved(const std::string& path, uint32_t reason) {
    LStr255 message(kDocumentQuestionsListID, kMovieNotSavedItem);
    ReplaceFirstToken(message, "*", LStr255(NameOf(path).c_str()));
    // Both codes give the in-use text; any other, such as ERROR_ACCESS_DENIED, gives the
    // not-writable one.
    const bool inUse = reason == ERROR_SHARING_VIOLATION || reason == ERROR_LOCK_VIOLATION;
    const LStr255 explanation(kDocumentQuestionsListID, inUse ? kMovieFileInUseItem : kMovieFileNotWritableItem);
    ShowAlertDialog(0, kDocumentQuestionsListID, message, explanation, kAlertKeepTitle, kAlertHideButton,
                    kAlertHideButton);
}
