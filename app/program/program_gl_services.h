#pragma once
// What the OpenGL drawers get from the application: its OpenGL, fast-star and sub-pixel text
// preferences, the "UserGLPrefs" section of the initialisation file, the alerts of a failed
// start, the program's data files and the machine's memory. Installed by the start of the
// program, together with the texture budget and the statistics and tuning windows' classes.
#include "render/opengl/gl_services.h"
#include "scene/pane/scene_frame_parts.h"

class TPreferences;

class TProgramGLServices : public TOpenGLServices {
public:
    explicit TProgramGLServices(const TPreferences& preferences) : mPreferences(preferences) {}

    bool OpenGLPreference() const override;
    bool FastStarsPreference() const override;
    bool SubPixelTextPreference() const override;
    void ReadGLPrefs(TGLPrefsRecord& prefs) override;
    void WriteGLPrefs(const TGLPrefsRecord& prefs) override;
    // The alert, unless the start is quiet (a test or a scripted run asks nothing).
    void ShowOpenGLFailure(bool crash) override;
    bool FindDataFile(const char* name, FSSpec& spec) override;
    bool FindDataFileIn(const char* folder, const char* name, FSSpec& spec) override;
    double PhysicalMemoryBytes() const override;

private:
    const TPreferences& mPreferences;
};

// The machine's physical memory in bytes as recorded at the start (probed now when it was
// not; 0 when it cannot be asked).
double ProbePhysicalMemoryBytes();

// Galaxy pictures draw their stars with the star layer's colours and discs (undone by
// passing false).
void InstallGalaxyStarPainter(bool on);

// The tuning window's change asks the current scene, when there is one, to redraw.
void RefreshCurrentScene();

// The frame's statistics go to the developer statistics window while it exists.
class TFloaterStatistics : public TFrameStatistics {
public:
    void AddFrameRate(double averageDrawMilliseconds) override;
    void AddTextLine(const char* text) override;
    void AddValueLine(const char* title, double value, bool boxed) override;
    void AddValueText(const char* title, const char* value, bool boxed, const TRGBColor& colour) override;
};

// The program's OpenGL start: the services above become the drawers', the texture budget
// follows the physical memory, the statistics window can be made from its layout and the
// frames report to it.
// Undone by the returned object's end.
class TProgramGraphics {
public:
    explicit TProgramGraphics(const TPreferences& preferences);
    ~TProgramGraphics();
    TProgramGraphics(const TProgramGraphics&) = delete;
    TProgramGraphics& operator=(const TProgramGraphics&) = delete;

    TProgramGLServices& Services() { return mServices; }

private:
    TProgramGLServices mServices;
    TFloaterStatistics mStatistics;
};
