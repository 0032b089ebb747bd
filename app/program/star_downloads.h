#pragma once
// The background downloads of the star data sets: the queue and its worker thread, started
// with the handler list and stopped before it goes, and the start-up scan of the data sets.
#include <cstdint>

class TLHList;

void StartBackgroundDownloads();
// Waits for a running transfer (at most a minute); the waiting requests are dropped.
void StopBackgroundDownloads();
void LoadStarDataSets(TLHList& list);

// "Automatic Star Downloads" (8041) toggles the switch; "Download Stars Now" (8040) turns it
// on for one immediate redraw; "Stop Downloads" (8042) drops every waiting download and turns
// the switch off, so that nothing is asked again until the user does. False for other
// commands.
bool HandleStarDownloadCommand(int32_t command);
bool GetStarDownloadCommandStatus(int32_t command, bool& enabled, bool& usesMark, uint16_t& mark);
