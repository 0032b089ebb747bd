#pragma once
// Work asked for where it must not run: inside a system callback (a drop, a DDE execute)
// whose caller waits for the answer, so that an alert or a dialog shown there could never
// be answered, or would answer the caller late. The work waits for the main loop, which
// runs it between two messages, in the order it was posted.
#include <functional>

void PostMainLoopWork(std::function<void()> work);
// The main loop's side: runs the work posted before this call (work posted meanwhile waits
// for the next call). A failure ends only its own piece, reported. True when anything ran.
bool RunMainLoopWork();
bool HasMainLoopWork();
// Forgets what is waiting (a program's end; tests), with what the discarders added forget.
void DiscardMainLoopWork();
// Work that waits elsewhere (for the program to be idle) is forgotten with the rest.
void AddMainLoopWorkDiscarder(std::function<void()> discard);
