#pragma once
// The movies side panel: the movie folder's movies as one column of rows, each its title
// and running time over its poster; a double click plays the movie as the edition says (in
// the scene, in the scene's media window, or in the system's movie program).
#include <string>

#include "framework/commander/commander.h"
#include "panels/browser/data_browser.h"
#include "panels/tabs/side_panel.h"
#include "scene/options/scene_association.h"

class TMovieCache;
class TMovieCacheItem;
class TMovieBrowser;
class TScene;

inline constexpr uint32_t kMoviesPanelClassID = 0x4D766965;   // 'Mvie'
inline constexpr uint32_t kMovieBrowserClassID = 0x4D764272;  // 'MvBr'
inline constexpr ColumnID kMovieColumnID = 0x4D764E50;        // 'MvNP'
inline constexpr int16_t kMovieLineItem = 10;         // "@1": the title alone
inline constexpr int16_t kMovieTimedLineItem = 11;    // "@1" and "@2", the running time
inline constexpr int16_t kMovieUnknownTimeItem = 12;

// 1 in the scene when it draws through OpenGL, 2 in the scene's media window, 3 (and any
// other value) with the system's movie program. Set once at start-up from the edition.
void SetMovieMode(uint8_t mode);
uint8_t GetMovieMode();
// Opens a file with the program the system associates with it (null: the shell's).
using TSystemFileOpener = bool (*)(const std::string& path);
void SetSystemFileOpener(TSystemFileOpener opener);
bool OpenFileWithSystem(const std::string& path);
// The run's one cache, made on first use; the main body deletes it at the end.
TMovieCache& GetMovieCache();
void DeleteMovieCache();

class TMoviesPanel : public TPanel {
public:
    explicit TMoviesPanel(LStream* stream) : TPanel(stream) {}
    TMoviesPanel(const PaneRecord& pane, const ViewRecord& view) : TPanel(pane, view) {}
    void SetScene(TSceneAssociationHost* scene) override;
    TMovieBrowser* GetBrowser() const { return mBrowser; }

private:
    TMovieBrowser* mBrowser = nullptr;   // a sub-pane
};

class TMovieBrowser : public TDataBrowser, public TSceneAssociationMixin {
public:
    explicit TMovieBrowser(LStream* stream);
    TMovieBrowser(const PaneRecord& pane, const ViewRecord& view);
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    void OnShow() override;
    void DrawRowBackground(const QDRect& rect) override;
    // Rows for the cache's movies the first time; the number of rows.
    int32_t FillFromCache();
    TScene* GetScene() const;
    int16_t AvailableWidth();
};

class TMovieItem : public TDataBrowserItem {
public:
    explicit TMovieItem(TMovieCacheItem* movie);
    void DrawCell(ColumnID column, int16_t selected, const QDRect& rect) override;
    void ReceiveNotification(int32_t message) override;
    int16_t GetRowHeight() const override;
    virtual void DrawMovieCell(const QDRect& rect);

    int16_t GetPosterHeight(int16_t width) const;
    bool PlayMovie();
    bool OpenWithSystem();
    bool OpenWithSystemOrMedia();
    bool PlayInSceneMedia();
    bool OpenFromDataVolume();
    TMovieCacheItem* GetMovie() const { return mMovie; }
    // The row's text line: the title and, when shown, the running time.
    void MakeLine(LString& line) const;

private:
    int16_t mTextHeight = 0;
    TMovieCacheItem* mMovie;   // the cache's
};

class TMovieItemComparator : public TDataBrowserItemComparator {
public:
    int32_t CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const override;
};

// Hears the answer of the movie-not-found alert: OK tries the movie again.
class TMovieNotFoundCompletion : public LCommander {
public:
    explicit TMovieNotFoundCompletion(TMovieItem* row) : LCommander(nullptr), mRow(row) {}
    bool HandleCommand(CommandT command, void* parameter) override;

private:
    TMovieItem* mRow;
};

void RegisterMoviePanelClasses();
