#pragma once
// What runs the program: a few system implementations carry operations out differently.

namespace toolbox_system {

// True when the program runs on wine rather than on Windows itself (never on other hosts).
bool IsRunningUnderWine();

}  // namespace toolbox_system
