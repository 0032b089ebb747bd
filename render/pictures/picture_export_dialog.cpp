/*
 * Asks the user for a file and exports a picture there in the format its name ends in.
 * ExportPictureWithDialog either goes through ExportPicture with the alerts silenced or, with Ctrl
 * held, first makes a JPEG in memory, adds a comment segment and then asks for the file. The
 * picture is used up on both paths, also when the dialog is cancelled. Windows are suspended just
 * for the time a dialog is open.
 */
#include "render/pictures/picture_export_dialog.h"

#include <algorithm>
#include <cstddef>
#include <cctype>

#include "framework/files/file_dialog.h"
#include "framework/windows/window_layering.h"
#include "foundation/io/safe_save.h"
#include "foundation/time/timers.h"
#include "render/pictures/image_codecs.h"
#include "render/pictures/picture_utilities.h"
#include "toolbox/pict_record.h"

namespace {

constexpr int32_t kExportQuality = 768;
constexpr uint8_t kMarker = 0xFF, kStartOfImage = 0xD8, kComment = 0xFE, kFirstApp = 0xE0, kLastApp = 0xEF;

// The text the Ctrl-held export carries, to show how much a picture's text can hold.
constexpr char kTrialText[] =
    "hello there is this enough room for all of our data.  This is a test to see how much room we have in "
    "\t\t\t\t"
    "this exif file to do what we need to do.  It doesn't seem as if there is a limit on how much stuff we can "
    "put in here.";

// Exports quietly while alive, then puts the previous setting back.
class StQuietExports {
public:
    // The previous setting comes in as an argument, read before this constructor overwrites it.
    explicit StQuietExports(bool previous) : mPrevious(previous) { SetQuietPictureExports(true); }
    ~StQuietExports() { SetQuietPictureExports(mPrevious); }

private:
    bool mPrevious;
};

}  // namespace

OSType ImageFormatOfName(const std::string& name) {
    // Photo.JPEG gives jpeg and so JPEG; a name without a dot gives an empty ending and so PNG.
    const size_t dot = name.find_last_of('.');
    std::string ending = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ending == "jpg" || ending == "jpeg") return kImageJPEG;
    if (ending == "bmp") return kImageBMP;
    if (ending == "tif" || ending == "tiff") return kImageTIFF;
    if (ending == "gif") return kImageGIF;
    if (ending == "pct" || ending == "pict") return kImagePICT;
    return kImagePNG;
}

bool AddJpegComment(std::vector<uint8_t>& jpeg, std::string_view text) {
    // The segment's 16-bit length counts its own two bytes, which leaves 65533 for the text.
    if (jpeg.size() < 4 || jpeg[0] != kMarker || jpeg[1] != kStartOfImage || text.size() > 0xFFFF - 2) return false;
    // After the application segments (JFIF, Exif), where readers look for the picture's texts.
    size_t at = 2;
    // Each step skips the two marker bytes and the stated length: a first segment of length 16
    // moves the position from 2 to 20. A length below 2, or one that runs past the end, refuses
    // the file before anything is changed.
    while (at + 4 <= jpeg.size() && jpeg[at] == kMarker && jpeg[at + 1] >= kFirstApp && jpeg[at + 1] <= kLastApp) {
        const size_t length = (size_t(jpeg[at + 2]) << 8) | jpeg[at + 3];
        if (length < 2 || at + 2 + length > jpeg.size()) return false;
        at += 2 + length;
    }
    const size_t length = text.size() + 2;
    // The length goes high byte first: the text abc gives FF FE 00 05 and then its three bytes.
    std::vector<uint8_t> segment{kMarker, kComment, uint8_t(length >> 8), uint8_t(length)};
    segment.insert(segment.end(), text.begin(), text.end());
    jpeg.insert(jpeg.begin() + std::ptrdiff_t(at), segment.begin(), segment.end());
    return true;
}

namespace {

// Held Ctrl: a JPEG carrying the trial text, to the file chosen in a save dialog.
bool ExportJpegWithTrialText(Handle& picture) {
    Handle jpeg = NewMemoryHandle(0);
    if (jpeg == nullptr) {
        DisposePicture(picture);
        return false;
    }
    // Made before the dialog opens, so the user is not asked for a name when the picture cannot be
    // encoded.
    const bool made = ExportPictureToHandle(jpeg, picture, kExportQuality, kImageJPEG);   // consumes the picture
    std::vector<uint8_t> file;
    if (made) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(*jpeg);
        file.assign(bytes, bytes + GetMemoryHandleSize(jpeg));
    }
    DisposeMemoryHandle(jpeg);
    if (!made || !AddJpegComment(file, kTrialText)) return false;
    FileDialogRecord dialog;
    dialog.SetFilterForType(kImagePICT);   // the picture formats, JPEG among them
    FSSpec spec{};
    LStr255 name;
    SuspendWindowsForModal(nullptr);
    const bool chosen = dialog.AskSave(spec, name, LStr255("GraphicsFile.jpg"), nullptr);
    ResumeWindowsAfterModal();
    return chosen && SaveFileSafely(spec, file.data(), int32_t(file.size()), 0, 0) == noErr;
}

}  // namespace

bool ExportPictureWithDialog(Handle& picture) {
    if (picture == nullptr) return false;
    if (IsControlKeyDownAtMessage()) return ExportJpegWithTrialText(picture);
    FileDialogRecord dialog;
    dialog.SetFilterForType(kImagePICT);
    FSSpec spec{};
    LStr255 name;
    SuspendWindowsForModal(nullptr);
    const bool chosen = dialog.AskSave(spec, name, LStr255("Picture.png"), nullptr);
    ResumeWindowsAfterModal();
    if (!chosen) {
        // ExportPicture is not reached after a cancel, so the picture is disposed of here.
        DisposePicture(picture);
        return false;
    }
    StQuietExports quiet(QuietPictureExports());
    ExportPicture(spec, picture, kExportQuality, ImageFormatOfName(FileSpecPath(spec)));
    return false;
}

bool SaveClipboardPicture(const FSSpec& spec, bool throughDialog) {
    if (!throughDialog) return SaveClipboardPicture(spec);
    // The dialog path does not use spec. Without a bitmap on the clipboard the picture is null,
    // which is answered with false before any dialog opens.
    Handle picture = GetClipboardPicture();
    return ExportPictureWithDialog(picture);
}
