#pragma once
// Where a message's keys go before the window procedures see them: the system's dialog keys
// of a modal window that asks for them, the standard dialog keys (Tab, Shift+Tab, Return,
// Escape) of a modeless dialog, F6 between a window's panels, and the menu shortcuts typed
// while a child control has the keyboard.
#include <windows.h>
#include <vector>

class LCommander;
class LControl;
class LView;
class LWindow;

// One place Tab stops at: a control with a window of its own, or a pane that draws in its
// window and takes the keys as the target (a list, a table), which has no control window to
// hold the focus.
struct DialogTabStop {
    HWND control = nullptr;
    LCommander* pane = nullptr;
    bool operator==(const DialogTabStop&) const = default;
    bool operator<(const DialogTabStop& other) const {
        return control != other.control ? control < other.control : pane < other.pane;
    }
};

// The shown and enabled controls and keyboard panes of a window that Tab visits, in the
// order it visits them: as a person reads them, rows top to bottom and left to right within
// a row, the controls of a child that holds controls of its own in that child's place.
std::vector<DialogTabStop> TabStopsInReadingOrder(HWND window);

// The stop has the keys: its control (or a part of it, a combo box's text) has the focus, or
// its pane is the target while its window has the focus.
bool StopHasKeyboard(const DialogTabStop& stop);

// A view whose controls and lists Tab and Shift+Tab go round, in reading order, in a window
// that takes no dialog keys (a side panel of the sky window); the view stays one until it is
// removed, before it is destroyed.
void AddTabScope(const LView* view);
void RemoveTabScope(const LView* view);

// The keys go to the first control or list of the scope, in reading order, with its focus
// mark shown; false when the scope has none.
bool MoveKeyboardInto(const LView& scope);

// The button Escape presses in a window that is no dialog: its Cancel, else its Close, else
// its OK, whichever is shown and enabled; null without one.
LControl* FindEscapeButton(LWindow& window);

// Escape typed, or a click on a push button that cancels its window (a Cancel).
bool IsCancellingMessage(const MSG& message);

// The message was used by the active modal window's dialog-message handling (when its flag
// asks for it), as F6 by a strip of panels, by the active modeless dialog's standard keys, as
// Tab in the side panel that has the keys in another window, or as Escape by the active
// window's closing button.
bool OfferToDialogKeys(MSG& message);

// Whether the window is a text field (the system's edit control).
bool IsTextField(HWND window);

// The keys a text field uses itself: select all, copy, cut, paste and undo (of its own
// typing). No menu shortcut takes them, in a modal pass as in the main loop.
bool IsTextEditingKey(const MSG& message);

// A shortcut of the menus typed while a native child control of a framework window has the
// keyboard goes to that window's menus; the editing keys of a text field stay with it.
bool OfferShortcutFromChild(MSG& message, HACCEL table);
