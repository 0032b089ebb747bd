#pragma once
// What the OpenGL drawer asks of the application: its preferences, the ini record of the
// OpenGL settings, the alerts of a failed start and the program's data files. The
// application's graphics install their own in TRenderServices; until then the defaults
// below answer (OpenGL on, hardware allowed, no ini file, no alerts).
#include "render/opengl/gl_prefs_record.h"
#include "toolbox/file_spec.h"
#include <cstdint>

class TOpenGLServices {
public:
    virtual ~TOpenGLServices() = default;
    virtual bool OpenGLPreference() const { return true; }
    virtual bool FastStarsPreference() const { return true; }
    virtual bool SubPixelTextPreference() const { return false; }
    virtual void ReadGLPrefs(TGLPrefsRecord& prefs) { prefs = mPrefs; }
    virtual void WriteGLPrefs(const TGLPrefsRecord& prefs) { mPrefs = prefs; }
    // crash: the previous run died inside the driver; otherwise no context could be made.
    virtual void ShowOpenGLFailure(bool crash) { (void)crash; }
    // A file of the program's data folder (folder kind 1, no subfolder); false when absent.
    virtual bool FindDataFile(const char* name, FSSpec& spec) { (void)name; (void)spec; return false; }
    // A file of a named folder inside the data folder.
    virtual bool FindDataFileIn(const char* folder, const char* name, FSSpec& spec) {
        (void)folder; (void)name; (void)spec; return false;
    }
    // Megabytes of physical memory and whether Windows is of the NT family.
    virtual double PhysicalMemoryBytes() const { return 4.0e9; }
    virtual bool IsNTFamily() const { return true; }
    // The frame counter the scene advances once per frame.
    virtual uint32_t FrameNumber() const { return 0; }

private:
    TGLPrefsRecord mPrefs;
};

// The services in force: those of the render services' record, else the defaults.
TOpenGLServices& GetOpenGLServices();

// The application's OpenGL preference, unless OpenGL failed earlier in this run.
bool OpenGLEnabledInPreferences();
// A context could not be made: OpenGL stays off for the rest of this run only; the saved
// preference is left as it is, so the next run tries again.
void RecordOpenGLFailure();
void ForgetOpenGLFailure();
bool OpenGLFailedThisRun();
