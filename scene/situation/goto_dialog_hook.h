#pragma once
// The situation's go-to command opens a dialog that the panels build; the program installs
// the opener at start. Without one the command does nothing.
using TGotoDialogOpener = void (*)();
void SetGotoDialogOpener(TGotoDialogOpener opener);
TGotoDialogOpener GetGotoDialogOpener();
