/*
 * Decides what a document's periodic snapshots write and upload, and words the countdown shown
 * meanwhile. WriteSnapshotOutputs fixes the sequence and leaves drawing, sending and timing to the
 * writer it is given, with MayWriteSnapshotFile asked before the chosen picture file is touched.
 * Whether a write succeeded is carried from the file step to the upload step of the same output.
 */
#include "scene/view/snapshot_outputs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/core/lstring.h"
#include "foundation/io/file_utilities.h"
#include "foundation/io/local_paths.h"
#include "plugins/online/netscape.h"
#include "scene/scene_string_lists.h"
#include "toolbox/data_files.h"
#include "toolbox/system/native_file.h"
#include "scene/options/situation_options.h"
#include "toolbox/file_spec.h"

int16_t SnapshotCountdown(double period, double elapsed) {
    const double left = period - elapsed;
    if (!(left > 0.0)) return 0;   // also NaN
    // The cap must precede the cast, since converting a double beyond the range of int16_t is
    // undefined. Fractions are dropped: 7.9 seconds left gives 7, and 0.5 gives 0.
    if (left >= 32767.0) return 32767;
    return int16_t(std::trunc(left));
}

bool IsSnapshotPictureName(const FSSpec& file) {
    std::string name(reinterpret_cast<const char*>(file.name + 1), file.name[0]);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    auto endsWith = [&name](const char* suffix) {
        const std::string s(suffix);
        // The name must be longer than the suffix, so a file called just ".jpg" is refused.
        return name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
    };
    return endsWith(".jpg") || endsWith(".jpeg");
}

bool MayWriteSnapshotFile(const FSSpec& file) {
    if (!IsSnapshotPictureName(file)) return false;
    const std::string path = NativePathOfSpec(file);
    // The path is queried only once it has passed as local. After that a free name is accepted, a
    // folder or other non-file is refused, and an existing file must carry both marks; if they
    // cannot be read, the answer is no.
    if (!IsLocalFilePath(path)) return false;
    const auto kind = toolbox_system::QueryNativePath(path.c_str());
    if (kind == toolbox_system::PathKind::kNothing) return true;
    if (kind != toolbox_system::PathKind::kFile) return false;
    OSType type = 0, creator = 0;
    return GetFileTypeAndCreator(file, &type, &creator) == noErr && type == kSnapshotFileType &&
           creator == kSnapshotCreator;
}

void WriteSnapshotOutputs(const TSituationOptions& options, TSnapshotWriter& writer) {
    bool pictureWritten = false;
    if (options.imageToFile) {
        // A refused file leaves pictureWritten false, which also stops the upload below. With both
        // outputs on, the picture is written once and the timer restarted twice.
        pictureWritten = MayWriteSnapshotFile(options.imageFile) && writer.WritePicture(options.imageFile);
        writer.RestartTimer();
    }
    if (options.imageUpload) {
        const FSSpec& file = options.imageToFile ? options.imageFile : options.imageTempFile;
        if (!options.imageToFile) pictureWritten = writer.WritePicture(file);
        if (pictureWritten) writer.Upload(file, options.imageUploadAddress);
        writer.RestartTimer();
    }
    bool secondWritten = false;
    if (options.secondToFile) {
        secondWritten = writer.WriteSecond(options.secondFile);
        writer.RestartTimer();
    }
    if (options.secondUpload) {
        const FSSpec& file = options.secondToFile ? options.secondFile : options.secondTempFile;
        if (!options.secondToFile) secondWritten = writer.WriteSecond(file);
        if (secondWritten) writer.Upload(file, options.secondUploadAddress);
        writer.RestartTimer();
    }
}

void PrepareSnapshotUpload(const LString& address) {
    const std::string url(reinterpret_cast<const char*>(address.TextPtr()), address.Length());
    UNetscape::PrepareFtpUpload(url.c_str());
}

void MakeSnapshotDisplayText(const LString& description, int16_t seconds, bool paused, LString& out) {
    LStr255 text(kToolbarTextsListID, paused ? kSnapshotsPausedItem : kSnapshotCountdownItem);
    // Each mark once: a place's name may hold either mark itself.
    const LStr255 number{int32_t(seconds)};
    // The seconds go in before the description: in the other order, a "*" in the place's name
    // could be taken for the mark. FindBytes counts from 1, so 0 means the mark is absent and
    // nothing is replaced.
    if (const uint8_t star = text.FindBytes("*", 1, 1)) text.ReplaceRange(star, 1, number.TextPtr(), number.Length());
    // Without the limit, a description of 300 bytes would have its length cut to 44 by the cast to
    // uint8_t.
    if (const uint8_t at = text.FindBytes("@1", 2, 1))
        text.ReplaceRange(at, 2, description.TextPtr(), uint8_t(std::min<size_t>(description.Length(), 255)));
    out.Assign(text);
}
