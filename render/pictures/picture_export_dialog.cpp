#include "render/pictures/picture_export_dialog.h"

#include <algorithm>
#include <cctype>

#include "framework/files/file_dialog.h"
#include "framework/windows/window_layering.h"
#include "render/pictures/image_codecs.h"
#include "render/pictures/picture_utilities.h"
#include "toolbox/pict_record.h"

namespace {

constexpr int32_t kExportQuality = 768;

// Exports quietly while alive, then puts the previous setting back.
class StQuietExports {
public:
    explicit StQuietExports(bool previous) : mPrevious(previous) { SetQuietPictureExports(true); }
    ~StQuietExports() { SetQuietPictureExports(mPrevious); }

private:
    bool mPrevious;
};

}  // namespace

OSType ImageFormatOfName(const std::string& name) {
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

bool ExportPictureWithDialog(Handle& picture) {
    if (picture == nullptr) return false;
    FileDialogRecord dialog;
    dialog.SetFilterForType(kImagePICT);
    FSSpec spec{};
    LStr255 name;
    SuspendWindowsForModal(nullptr);
    const bool chosen = dialog.AskSave(spec, name, LStr255("Picture.png"), nullptr);
    ResumeWindowsAfterModal();
    if (!chosen) {
        DisposePicture(picture);
        return false;
    }
    StQuietExports quiet(QuietPictureExports());
    ExportPicture(spec, picture, kExportQuality, ImageFormatOfName(FileSpecPath(spec)));
    return false;
}

bool SaveClipboardPicture(const FSSpec& spec, bool throughDialog) {
    if (!throughDialog) return SaveClipboardPicture(spec);
    Handle picture = GetClipboardPicture();
    return ExportPictureWithDialog(picture);
}
