#pragma once
// The label views' font popups belong to the panels, above the option sets: the panels tell
// the sets which panes are font popups, read the chosen family and select one by name.
class LPane;
class LString;

struct TFontPaneHooks {
    // False when the pane is no font popup; else its chosen family is in the text.
    bool (*familyOf)(const LPane* pane, LString& family) = nullptr;
    // Selects the family in a font popup (other panes are left alone).
    void (*selectFamily)(LPane* pane, const LString& family) = nullptr;

    explicit operator bool() const { return familyOf != nullptr && selectFamily != nullptr; }
};

// The scene services' hooks.
const TFontPaneHooks& GetFontPaneHooks();
