#pragma once
// The alert of a page or file that was handed to the system and refused (no browser, no
// program for the file): what could not be opened, and the address or path itself, so that
// the user can open it by hand.
#include <string>

enum class NotOpenedKind { kHelpPage, kWebPage, kFile };

void TellNotOpened(NotOpenedKind kind, const std::string& addressOrPath);
