#pragma once
// The layout classes of the preferences window: the window, its panels, the star preview
// and the sound-set popup.
void RegisterPreferenceWindowClasses();
