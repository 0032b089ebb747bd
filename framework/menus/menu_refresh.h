#pragma once
// Enables, greys, checks and retitles every menu item from the target's command status.
class LCommander;

// False when there is no menu bar (nothing was done).
bool RefreshMenuBarFromTarget(LCommander* target);
