#pragma once
// The automatic snapshots of a document: once every period the scene writes its picture to
// the chosen file and/or uploads it, and a second output of the same shape does the same
// with a kind of file that has no writer yet. What runs when is decided here, apart from
// the drawing, so that the order and the uploads can be checked without a window.
#include <cstdint>

#include "toolbox/result_codes.h"

class LString;
class TSituationOptions;
struct FSSpec;

// What the scene does for the outputs; each write answers whether the file now holds this
// period's output.
class TSnapshotWriter {
public:
    virtual ~TSnapshotWriter() = default;
    virtual bool WritePicture(const FSSpec& file) = 0;
    // The second kind of output has no content yet: nothing is written.
    virtual bool WriteSecond(const FSSpec&) { return false; }
    virtual void Upload(const FSSpec& file, const LString& address) = 0;
    virtual void RestartTimer() = 0;
};

// Whole seconds left until the next snapshot: 0 once the period has passed, at most 32767.
int16_t SnapshotCountdown(double period, double elapsed);

// Writes the outputs that are on, in their order: the picture file, the uploaded picture
// (the picture file itself when that is on too, else the temporary file), the second
// file and the uploaded second output. A file is uploaded only when it was written in
// this call, so a failed or empty write never sends an older file again. The timer
// restarts after each output whether it succeeded or not: a failure waits a whole period.
void WriteSnapshotOutputs(const TSituationOptions& options, TSnapshotWriter& writer);

// A picture file that a document names is written only under a picture file's name
// (".jpg" or ".jpeg", any letter case): a document cannot make the program overwrite
// other files with pictures.
bool IsSnapshotPictureName(const FSSpec& file);

// The type and creator every snapshot picture is written with: the mark by which a file
// is known as one this program wrote.
constexpr OSType kSnapshotFileType = FourCC("JPEG");
constexpr OSType kSnapshotCreator = FourCC("Cxlx");

// The picture output writes only a picture's name, on this machine (no other host's
// share, no device), and there either no file yet or a snapshot this program wrote: a
// document never makes it replace a picture of the user's.
bool MayWriteSnapshotFile(const FSSpec& file);

// Lets the uploader ask now what uploads to the address need (a password): while the user
// sets an upload output up, never from the snapshots' timer.
void PrepareSnapshotUpload(const LString& address);

// The place's description as the location display shows it while a document writes
// snapshots: the seconds to the next one in front of it, or that the snapshots are paused
// (list 10022, "*" the seconds, "@1" the description).
constexpr int16_t kSnapshotCountdownItem = 30;
constexpr int16_t kSnapshotsPausedItem = 31;
void MakeSnapshotDisplayText(const LString& description, int16_t seconds, bool paused, LString& out);
