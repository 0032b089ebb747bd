#pragma once
// The DDE service through which the shell and other programs ask the running program to
// open or print a document: service "Caelix", topic "System", and two execute commands,
//     Open("<full path>")   Print("<full path>")
// read strictly: the verb, one quoted absolute path of an existing file, nothing before or
// after, the text ended by a NUL inside the data. Nothing else is done for a peer: no
// option files, no sound sets, no reverting of a modified document.
#include "framework/app/dde_command.h"

class TXApplication;

DdeTexts LoadDdeTexts();


// Registers the service for the application (the first one constructed owns it); the
// program runs without one when the system refuses.
void RegisterDdeService(TXApplication* application);
void RemoveDdeService();
bool IsDdeServiceRegistered();
