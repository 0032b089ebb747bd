/*
 * Lists the movies with a title line and a poster each, and plays one on a double click. Showing
 * the browser fills it from a cache shared by the whole program, which scans the movie folder when
 * it is found empty. The rows hold plain pointers to the cache's items, so the cache has to
 * outlive them. Playing goes by the movie mode to the scene's overlay, the scene's media window or
 * the system; a movie kept on the data volume is looked for there instead, with an alert that can
 * try again.
 */
#include "panels/movies/win32/movies_panel.h"
#include "panels/panels_services.h"

#include <windows.h>
#include <shellapi.h>

#include <filesystem>
#include <memory>

#include "foundation/foundation_string_lists.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "framework/controls/appearance_theme.h"
#include "framework/drawing/savers.h"
#include "framework/layout/class_registry.h"
#include "framework/windows/alert.h"
#include "location/location_string_lists.h"
#include "panels/browser/column_info.h"
#include "panels/movies/movie_cache.h"
#include "panels/movies/win32/opengl_movie_player.h"
#include "panels/movies/win32/system_movies.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "toolbox/win32/bitmap_info.h"

namespace {
constexpr int16_t kMovieFolderItem = 15;
constexpr int16_t kMovieNotFoundItem = 20;   // 21 the explanation, 22 the OK button's title
constexpr int16_t kRowFont = 2;
constexpr int16_t kActiveRowBrush = 7;
constexpr int16_t kInactiveRowBrush = 8;

uint8_t gMovieMode = 3;
TSystemFileOpener gFileOpener = nullptr;
std::unique_ptr<TMovieCache> gCache;

bool ShellOpen(const std::string& path) {
    // ShellExecute reports success by a value above 32; lower ones are error codes.
    return reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}

}  // namespace

void SetMovieMode(uint8_t mode) { gMovieMode = mode; }
uint8_t GetMovieMode() { return gMovieMode; }
void SetSystemFileOpener(TSystemFileOpener opener) { gFileOpener = opener; }
// An opener that was set replaces the shell entirely: when it fails, the shell is not tried.
bool OpenFileWithSystem(const std::string& path) { return gFileOpener != nullptr ? gFileOpener(path) : ShellOpen(path); }

TMovieCache& GetMovieCache() {
    if (!gCache) gCache = std::make_unique<TMovieCache>(OpenSystemMovie);
    return *gCache;
}
// Rows made from the cache must be gone by now, as their movie pointers die with it. A later
// GetMovieCache starts again with an empty one.
void DeleteMovieCache() { gCache.reset(); }

// ---- the panel ----

void TMoviesPanel::SetScene(TSceneAssociationHost* scene) {
    TPanel::SetScene(scene);
    mBrowser = dynamic_cast<TMovieBrowser*>(FindPaneWithId(kMovieBrowserClassID));
    if (mBrowser == nullptr) return;
    mBrowser->SetScene(scene);
    // The scene is handed on at every call, but the column is set up only once; a second call
    // finds it and stops here.
    if (mBrowser->FindColumn(kMovieColumnID) != nullptr) return;
    QDRect frame;
    mBrowser->GetFrameRectLocal(frame);
    mBrowser->AddColumn(new TColumnInfo(kMovieColumnID, LStr255(), 20, 500, int16_t(frame.right - frame.left), true, 0,
                                        false, false),
                        false);
    mBrowser->SetOutlineColumn(0);
    // Row heights depend on each movie's poster, so the rows cannot share one height.
    mBrowser->SetVariableRows(true);
}

// ---- the browser ----

TMovieBrowser::TMovieBrowser(LStream* stream) : TDataBrowser(stream) {
    SetClickSelects(false);
    SetComparator(new TMovieItemComparator, true);
}

TMovieBrowser::TMovieBrowser(const PaneRecord& pane, const ViewRecord& view) : TDataBrowser(pane, view) {
    SetClickSelects(false);
    SetComparator(new TMovieItemComparator, true);
}

TScene* TMovieBrowser::GetScene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

// An indent is taken off on both sides: a frame 300 wide with an indent of 10 leaves 280. Row
// heights are worked out from this width.
int16_t TMovieBrowser::AvailableWidth() {
    QDRect frame;
    GetFrameRectLocal(frame);
    return int16_t(frame.right - frame.left - 2 * GetIndentPerLevel());
}

void TMovieBrowser::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    TDataBrowser::GrowFrameBy(dw, dh, refresh);
    // The column was made as wide as the frame, and growing it by the same amount keeps it so.
    if (TColumnInfo* column = FindColumn(kMovieColumnID)) column->SetWidth(int16_t(column->GetWidth() + dw));
}

void TMovieBrowser::OnShow() {
    // The rows have to exist before the image size is adjusted to them. Later showings find them
    // there and add none.
    FillFromCache();
    AdjustImageSize(true);
    TDataBrowser::OnShow();
}

void TMovieBrowser::DrawRowBackground(const QDRect& rect) {
    StColorSaver colours;
    ThemeSetBackground(IsActive() && IsVisible() ? kActiveRowBrush : kInactiveRowBrush);
    TTavrinGDI::Get().FillWithBackground(rect);
}

int32_t TMovieBrowser::FillFromCache() {
    // A browser that has rows is left alone, which keeps movies from being listed twice.
    const uint32_t rows = CountItems(-1, true);
    if (rows > 0) return int32_t(rows);
    TMovieCache& cache = GetMovieCache();
    // A folder that gave no movies leaves the cache empty, so it is scanned again at the next
    // showing.
    if (cache.CountItems() == 0) {
        std::string folder;
        if (!ResolveNamedFolder(kDataFolderKind, kFolderNamesListID, kMovieFolderItem, false, folder)) return 0;
        cache.ScanFolder(folder);
    }
    for (int32_t i = 0; i < cache.CountItems(); ++i) AddItem(new TMovieItem(cache.GetItem(i)), nullptr);
    return cache.CountItems();
}

// ---- the rows ----

TMovieItem::TMovieItem(TMovieCacheItem* movie) : TDataBrowserItem(true), mMovie(movie) {
    QDPoint extent{};
    int16_t baseline = 0;
    // One sample word gives the line height, which both the drawing and the row height use.
    ThemeMeasureText(LStr255("Test").PStringPtr(), kRowFont, 0, false, extent, baseline);
    mTextHeight = extent.v;
}

void TMovieItem::MakeLine(LString& line) const {
    LStr255 time;
    // True also for a movie without a length, whose time is then the unknown text; false picks the
    // line that has no place for a time.
    const bool hasTime = mMovie->GetDurationText(LStr255(kDataFoldersListID, kMovieUnknownTimeItem), time);
    line.AssignStringListItem(kDataFoldersListID, hasTime ? kMovieTimedLineItem : kMovieLineItem);
    // FindBytes gives 0 when the mark is absent, and the line then stays as it is. With a line
    // text of "@1 (@2)", the title "Eclipse" and a time of 00:01:30 would give "Eclipse
    // (00:01:30)".
    if (uint8_t at = line.FindBytes("@1", 2, 1)) line.ReplaceRange(at, 2, mMovie->GetTitle().TextPtr(), mMovie->GetTitle().Length());
    if (hasTime)
        if (uint8_t at = line.FindBytes("@2", 2, 1)) line.ReplaceRange(at, 2, time.TextPtr(), time.Length());
}

void TMovieItem::DrawCell(ColumnID column, int16_t selected, const QDRect& rect) {
    if (column == kMovieColumnID) DrawMovieCell(rect);
    else TDataBrowserItem::DrawCell(column, selected, rect);
}

void TMovieItem::DrawMovieCell(const QDRect& rect) {
    LStr255 line;
    MakeLine(line);
    QDRect text = rect;
    text.bottom = int16_t(text.top + mTextHeight);
    ThemeDrawTextBox(line.PStringPtr(), text, kRowFont, 0, 1 /* centred */, true, 1 /* ellipsis */);
    const TPosterImage* poster = mMovie->GetPosterImage();
    if (poster == nullptr) return;
    // The 2 here is part of the 22 that GetRowHeight adds: with text 12 high and a poster 150 high
    // the row is 184, the picture starts at 14 and 20 stay free below it.
    const int16_t top = int16_t(text.bottom + 2);
    const int16_t height = GetPosterHeight(int16_t(rect.right - rect.left));
    const BITMAPINFO info = TopDownBitmapInfo(poster->width, poster->height);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // COLORONCOLOR drops surplus lines of pixels when shrinking, where the default mode would
    // combine their colours.
    SetStretchBltMode(gdi.CurrentDC(), COLORONCOLOR);
    // The pane's device context maps local coordinates already.
    StretchDIBits(gdi.CurrentDC(), rect.left, top, rect.right - rect.left, height, 0, 0,
                  poster->width, poster->height, poster->pixels.get(), &info, DIB_RGB_COLORS, SRCCOPY);
}

int16_t TMovieItem::GetRowHeight() const {
    auto* browser = dynamic_cast<TMovieBrowser*>(GetBrowser());
    if (browser == nullptr) return TDataBrowserItem::GetRowHeight();
    return int16_t(GetPosterHeight(browser->AvailableWidth()) + mTextHeight + 22);
}

int16_t TMovieItem::GetPosterHeight(int16_t width) const {
    const TPosterImage* poster = nullptr;
    auto* browser = dynamic_cast<TMovieBrowser*>(GetBrowser());
    // Posters are made only for a browser that shows them.
    if (mMovie->HasPosterImage() || (browser != nullptr && browser->IsVisible())) poster = mMovie->GetPosterImage();
    return poster != nullptr ? PosterHeightForWidth(poster->width, poster->height, width)
                             : PosterHeightForWidth(0, 0, width);
}

void TMovieItem::ReceiveNotification(int32_t message) {
    if (message != kRowDoubleClicked) {
        TDataBrowserItem::ReceiveNotification(message);
        return;
    }
    // The double click is not passed on to the base class; the selection is cleared before the
    // movie starts.
    if (GetBrowser() != nullptr) GetBrowser()->SelectItem(nullptr);
    PlayMovie();
}

// True means that the request was dealt with, which includes having shown the alert for a movie
// that was not found.
bool TMovieItem::PlayMovie() {
    auto* browser = dynamic_cast<TMovieBrowser*>(GetBrowser());
    TScene* scene = browser != nullptr ? browser->GetScene() : nullptr;
    if (!mMovie->IsOnDataVolume()) {
        switch (GetMovieMode()) {
        case 1:
            // The overlay needs a scene that is drawing with OpenGL; without one, mode 1 falls
            // back to the system like the default. Mode 2 has no such fallback.
            if (scene != nullptr && scene->IsOpenGLActive()) {
                scene->SetOverlayObject(std::make_unique<TOpenGLMoviePlayer>(mMovie->GetPath()));
                return true;
            }
            return OpenWithSystemOrMedia();
        case 2: return PlayInSceneMedia();
        default: return OpenWithSystemOrMedia();
        }
    }
    if (OpenFromDataVolume()) return true;
    // The completion lives on this stack frame and points to this row, so it is good only until
    // the function returns. Its OK answer calls PlayMovie again, so each further try nests one
    // deeper.
    TMovieNotFoundCompletion completion(this);
    ShowAlertAndNotify(kDocumentQuestionsListID, LStr255(kDocumentQuestionsListID, kMovieNotFoundItem),
                       LStr255(kDocumentQuestionsListID, kMovieNotFoundItem + 1), kMovieNotFoundItem + 2,
                       kAlertKeepTitle, kAlertHideButton, &completion);
    return true;
}

bool TMovieItem::OpenWithSystem() { return !mMovie->GetPath().empty() && OpenFileWithSystem(mMovie->GetPath()); }

// Where the system has no program for movies, a double click would do nothing at all: the
// scene's own media window plays the file instead.
bool TMovieItem::OpenWithSystemOrMedia() { return OpenWithSystem() || PlayInSceneMedia(); }

bool TMovieItem::PlayInSceneMedia() {
    auto* browser = dynamic_cast<TMovieBrowser*>(GetBrowser());
    TScene* scene = browser != nullptr ? browser->GetScene() : nullptr;
    const TSceneMediaPlayer play = PanelsServices().playSceneMedia;
    // Without a scene or an installed player nothing is played, and the answer is false.
    return scene != nullptr && play != nullptr && play(scene, mMovie->GetPath());
}

bool TMovieItem::OpenFromDataVolume() {
    const LStr255& wanted = mMovie->GetFileName();
    if (wanted.Length() == 0) return false;
    std::string folder;
    if (!ResolveNamedFolder(kSecondDiscFolderKind, kFolderNamesListID, kMovieFolderItem, false, folder)) return false;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file(error) || !IsMovieFileName(name)) continue;
        // The names must agree byte for byte, letter case included, although the extension test
        // ignores case. The first match ends the search, and its opening decides the result.
        if (name.size() == wanted.Length() && name.compare(0, name.size(), reinterpret_cast<const char*>(wanted.TextPtr()), wanted.Length()) == 0)
            return OpenFileWithSystem(it->path().string());
    }
    return false;
}

int32_t TMovieItemComparator::CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const {
    // CompareMovies has no answer for equal and would give 1 for a row against itself, so that
    // case is settled here.
    if (a == b) return 0;
    // The casts are unchecked: a browser using this comparator may hold only TMovieItem rows.
    const TMovieCacheItem* ma = static_cast<const TMovieItem*>(a)->GetMovie();
    const TMovieCacheItem* mb = static_cast<const TMovieItem*>(b)->GetMovie();
    return CompareMovies(ma->GetSortOrder(), ma->GetFileName(), mb->GetSortOrder(), mb->GetFileName());
}

bool TMovieNotFoundCompletion::HandleCommand(CommandT command, void*) {
    // OK looks for the movie again, for instance after the disc was put in; Cancel counts as
    // handled without doing anything.
    if (command == CommandT(kAlertAnswerOK)) return mRow->PlayMovie();
    if (command == CommandT(kAlertAnswerCancel)) return true;
    return false;
}

void RegisterMoviePanelClasses() {
    RegisterLayoutClass(kMoviesPanelClassID, MakeLayoutObject<TMoviesPanel>);
    RegisterLayoutClass(kMovieBrowserClassID, MakeLayoutObject<TMovieBrowser>);
}
