#pragma once
// The online services at start-up and quit: the update settings from the preferences, the
// browser connector, the files the
// program may hand to the system and the uploader of snapshots; and the commands that open
// the program's web pages and files.
#include <cstdint>

class TValueList;
struct TProgramURLValues;

void InstallOnlineServices(const TValueList* preferences);
void RemoveOnlineServices();
// The values of the program's address placeholders (the online services' record).
bool ProgramURLValues(TProgramURLValues& values);

// The web-page and file commands (8003, 8014, 8050, 8051-8053, 8055, 8056) and the update
// of the element files (8054); false for others.
bool HandleOnlineCommand(int32_t command);
// Whether the command is one of those: they are always offered.
bool IsOnlineCommand(int32_t command);

// The update check (command 8054, and at start-up when one is due): true when a data file
// was refreshed.
bool CheckForUpdates();
bool HandleUpdateCommand();
void RunStartupUpdateCheck();
