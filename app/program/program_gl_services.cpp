/*
 * Connects the OpenGL drawers and the frame statistics to the program. TProgramGLServices answers
 * the drawers from the preferences, the data folder and the recorded memory size; TProgramGraphics
 * publishes it and the statistics object when built and withdraws both when destroyed. It must
 * therefore live as long as anything draws through those pointers, and the preferences must
 * outlive it, since only a reference is kept. Each installation copies the current service record,
 * changes its own fields and puts the copy back, so that fields set elsewhere survive.
 */
#include "app/program/program_gl_services.h"

#include <windows.h>

#include <cstdio>

#include "app/preferences/gl_preferences.h"
#include "app/preferences/preferences.h"
#include "app/product/product.h"
#include "app/program/run_program.h"
#include "foundation/core/lstring.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/find_data_file.h"
#include "foundation/os/memory_margin.h"
#include "framework/windows/alert.h"
#include "layers/galaxies/win32/galaxy_drawer.h"
#include "layers/layers_services.h"
#include "render/debug/debug_floater.h"
#include "render/debug/gizmo_floater.h"
#include "scene/pane/scene.h"
#include "scene/scene_services.h"
#include "stars/layer/star_layer.h"
#include "stars/layer/win32/surface_star_disc.h"
#include "render/opengl/texture_budget.h"
#include "render/render_services.h"
#include "render/surface/screen_environment.h"
#include "render/surface/star_pictures.h"

namespace {

// The items form pairs of a message and its further text: ShowOpenGLFailure takes 15 and 16 after
// a crash, 19 and 20 otherwise.
constexpr int16_t kCrashItem = 15;
constexpr int16_t kCrashMoreItem = 16;
constexpr int16_t kNoContextItem = 19;
constexpr int16_t kNoContextMoreItem = 20;
constexpr double kBytesPerMB = 1048576.0;

// A null name, or one that fails the bare-name test, is refused before any search and leaves spec
// as it was. FindDataFile returns a result code, where 0 means found.
bool Found(const LString& folder, const char* name, FSSpec& spec) {
    if (name == nullptr) return false;
    const LStr255 file(name);
    if (!IsBareFileName(file)) return false;
    return ::FindDataFile(kDataFolderKind, folder, file, spec, false) == 0;
}

// The pixel value is made for the surface's own format, so it has to be asked for again when
// drawing on a surface of another format.
uint32_t GalaxyStarPixel(int32_t colourIndex, TScreenEnvironment& surface) {
    return GetProgramStarColors().GetStarPixel(colourIndex, surface.GetPixelFormat(), false);
}

// The painter's last argument is ignored: DrawStarDisc gets false whatever the caller passed.
void DrawGalaxyStar(FPoint point, float size, uint32_t colour, TScreenEnvironment& surface, bool) {
    DrawStarDisc(point, size, colour, surface, false);
}

// The services keep the address of this table, not a copy, so it needs static storage.
constexpr TGalaxyStarPainter kGalaxyStarPainter{GalaxyStarPixel, DrawGalaxyStar};

}  // namespace

void InstallGalaxyStarPainter(bool on) {
    TLayersServices layers = LayersServices();
    layers.galaxyStars = on ? &kGalaxyStarPainter : nullptr;
    InstallLayersServices(layers);
}

bool TProgramGLServices::OpenGLPreference() const { return mPreferences.mUseOpenGL; }
bool TProgramGLServices::FastStarsPreference() const { return mPreferences.mFaStFlag; }
bool TProgramGLServices::SubPixelTextPreference() const { return mPreferences.mSubPFlag; }

void TProgramGLServices::ReadGLPrefs(TGLPrefsRecord& prefs) {
    UserGLPrefs stored;
    stored.Read();
    // Only the record part of the stored preferences is copied to the caller.
    prefs = stored;
}

void TProgramGLServices::WriteGLPrefs(const TGLPrefsRecord& prefs) {
    UserGLPrefs stored;
    // The cast makes the record part the target of the assignment; anything else in the stored
    // object keeps the value it was constructed with.
    static_cast<TGLPrefsRecord&>(stored) = prefs;
    stored.Write();
}

// The second button of these alerts opens a web page through the downloader, which this
// program does not have: only OK is offered.
void TProgramGLServices::ShowOpenGLFailure(bool crash) {
    if (IsQuietStart()) return;
    LStr255 message(kFileWarningsListID, crash ? kCrashItem : kNoContextItem);
    LStr255 more(kFileWarningsListID, crash ? kCrashMoreItem : kNoContextMoreItem);
    // Without a product the alert still appears, with the macros in its texts left unexpanded.
    if (TProduct* edition = TProduct::Get(false)) {
        edition->ExpandTextMacros(message);
        edition->ExpandTextMacros(more);
    }
    ShowAlertDialog(0, kFileWarningsListID, message, more, kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}

bool TProgramGLServices::FindDataFile(const char* name, FSSpec& spec) { return Found(LStr255(""), name, spec); }

bool TProgramGLServices::FindDataFileIn(const char* folder, const char* name, FSSpec& spec) {
    if (folder == nullptr) return false;
    const LStr255 sub(folder);
    // The folder has to pass the same test as the file name, which Found applies afterwards.
    if (!IsBareFileName(sub)) return false;
    return Found(sub, name, spec);
}

double TProgramGLServices::PhysicalMemoryBytes() const { return ProbePhysicalMemoryBytes(); }

void RefreshCurrentScene() {
    if (TScene* scene = TScene::GetCurrentScene()) scene->ForceFullRedraw();
}

double ProbePhysicalMemoryBytes() {
    // A recorded size of 0 means not yet known, so a probe that yields nothing is tried again at
    // the next call.
    if (GetRecordedPhysicalMemory() == 0) ProbeSystemMemoryAndOS();
    return double(GetRecordedPhysicalMemory());
}

TProgramGraphics::TProgramGraphics(const TPreferences& preferences) : mServices(preferences) {
    TRenderServices render = RenderServices();
    render.openGL = &mServices;
    render.starAtDrawer = DrawStarAtMagnitude;
    render.refreshScene = RefreshCurrentScene;
    InstallRenderServices(render);
    // The budget is given in megabytes: 8589934592 bytes / 1048576 = 8192. A memory size that
    // cannot be found out arrives as 0.
    TTextureBudgetList::Get().SetBudgetFromMemory(ProbePhysicalMemoryBytes() / kBytesPerMB);
    TDebugFloater::RegisterClass();
    TGizmoFloater::RegisterClass();
    LoadStarPictures();
    InstallGalaxyStarPainter(true);
    TSceneServices scene = SceneServices();
    scene.frameStatistics = &mStatistics;
    InstallSceneServices(scene);
}

// The body runs before the members are destroyed, so the published pointers are cleared while
// mServices and mStatistics still exist.
TProgramGraphics::~TProgramGraphics() {
    InstallGalaxyStarPainter(false);
    TSceneServices scene = SceneServices();
    scene.frameStatistics = nullptr;
    InstallSceneServices(scene);
    TRenderServices render = RenderServices();
    render.openGL = nullptr;
    render.starAtDrawer = nullptr;
    render.refreshScene = nullptr;
    InstallRenderServices(render);
}

void TFloaterStatistics::AddFrameRate(double averageDrawMilliseconds) {
    if (TDebugFloater* window = TDebugFloater::Current()) window->AddFrameRate(averageDrawMilliseconds);
}

void TFloaterStatistics::AddTextLine(const char* text) {
    // The temporary string lives until the end of this statement, so the pointer is good only
    // during the call.
    if (TDebugFloater* window = TDebugFloater::Current()) window->AddTextLine(LStr255(text).PStringPtr());
}

void TFloaterStatistics::AddValueLine(const char* title, double value, bool boxed) {
    char text[32];
    // One decimal is kept, so 59.94 becomes "59.9"; snprintf cuts longer text to 31 characters and
    // the terminator.
    std::snprintf(text, sizeof text, "%.1f", value);
    AddValueText(title, text, boxed, TRGBColor{0, 0, 0});
}

void TFloaterStatistics::AddValueText(const char* title, const char* value, bool boxed, const TRGBColor& colour) {
    if (TDebugFloater* window = TDebugFloater::Current())
        window->AddValueLine(LStr255(title).PStringPtr(), LStr255(value).PStringPtr(), boxed, colour);
}
