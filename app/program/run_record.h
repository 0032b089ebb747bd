#pragma once
// The registry record of the last run, under the current user's file-type key (the key the
// user sees as HKEY_CLASSES_ROOT\cxffile1, writable without administrator rights):
// "ShutdownProperly" (1 when the previous run ended cleanly) and "FirstRun" (1 until the
// program has run once since it was installed or reset). Values that are missing, cannot
// be read or are not DWORDs count as 1; failed writes are ignored. Beside them "RunEdition",
// the letter of the edition the last unended run was started as.
#include <cstdint>

bool DidShutDownProperly();
void SetShutDownProperly(bool properly);
// The run has begun and not yet ended cleanly, as the edition of this letter.
void MarkRunUnended(char editionLetter);
// The letter MarkRunUnended recorded last; 0 when none is recorded.
char RecordedRunEdition();
// Answers the flag, then records that the program has run: a second call answers false.
bool IsFirstRun();
void SetFirstRunFlag(bool firstRun);

// Test seam: the key path under HKEY_CURRENT_USER (null puts back the program's own).
void SetRunRecordKeyForTesting(const char* subKey);
