#pragma once
// F6 and Shift+F6 turn a window's strip of panels to its next or previous panel, as the
// system's windows move between their panes, and hand the keys to the panel turned to.
#include <windows.h>

class LView;

class LPanelStrip {
public:
    virtual ~LPanelStrip() = default;
    // The native window the strip draws in.
    virtual HWND GetStripWindow() = 0;
    // Shows the next panel (the previous one when backward), round from the last to the
    // first; the panel now shown, or null when the strip shows none (hidden, closed, empty).
    virtual LView* TurnPanel(bool backward) = 0;
};

// A strip stays one F6 turns until it is removed, before it is destroyed.
void AddPanelStrip(LPanelStrip* strip);
void RemovePanelStrip(LPanelStrip* strip);

// F6 or Shift+F6 (without Ctrl or Alt) in the active window turned a strip of that window.
bool OfferPanelKeys(const MSG& message);
