#pragma once
// The options panel's ties to the program: the layers whose option sets list rows of their
// own and the documents its Go popups load into; the zoom slider's widest field.
void InstallPanelTies();
