#pragma once
// The edition's About window, which the splash also shows while the program starts.
class LWindow;

// Puts the edition's version in place of the first "@3" of the window's title panes.
void ShowEditionVersion(LWindow& window);
