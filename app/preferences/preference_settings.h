#pragma once
// Makes the application's preference record the foundations' settings (display formats, a
// new clock's and sky view's defaults, undo levels); the start of the program (and of the
// tests) calls it first.
void InstallPreferenceSettings();
