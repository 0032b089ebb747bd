// The image editor's pictures: from a file the user chooses, from the clipboard, or
// downloaded from the online survey for the image's region. Every picture is written as a
// JPEG file in the images folder first and then takes the place of the image's picture in
// one step, so a picture that cannot be read or written leaves the old one; the outline is
// fitted to the picture's proportions.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/media/image_outline_fit.h"
#include "foundation/core/lstring.h"
#include "framework/files/file_dialog.h"
#include "framework/windows/alert.h"
#include "framework/windows/not_opened_alert.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_texts.h"
#include "app/media/win32/image_editor.h"
#include "plugins/online/netscape.h"
#include "plugins/online/online_string_lists.h"
#include "plugins/online/transfers.h"
#include "plugins/online/url_placeholders.h"
#include "plugins/online/url_templates.h"
#include "render/pictures/image_codecs.h"
#include "render/pictures/picture_utilities.h"
#include "scene/scene_string_lists.h"

namespace {

constexpr int16_t kSurveyAddressItem = 1;
constexpr int16_t kSurveyUnreadableItem = 33;   // 34 its second text
constexpr int16_t kSurveyEmptyItem = 35;        // 36 its second text
constexpr int16_t kSurveyShownSecondItem = 20;
constexpr int32_t kPictureQuality = 768;
// A survey answer of this many bytes or fewer is no picture.
constexpr size_t kSmallestSurveyAnswer = 100;
// The most a survey download may bring.
constexpr uint64_t kLargestSurveyAnswer = 16u << 20;
constexpr double kArcMinute = std::numbers::pi / 10800.0;
constexpr double kSurveySmallest = kArcMinute;
constexpr double kSurveyLargest = std::numbers::pi / 180.0;

std::string gSurveyAddress;   // empty: the program's (string list 10067)

// The image fitted to the survey's limits (its rotation goes, its handedness stays) and
// its framing: the centre's spherical angles and the extents.
TViewExtent FrameForSurvey(TImageObject& image) {
    image.SetSize(std::clamp(image.Width(), kSurveySmallest, kSurveyLargest),
                  std::clamp(image.Height(), kSurveySmallest, kSurveyLargest));
    TSpherical centre;
    centre.SetFromCartesian(image.Centre());
    TViewExtent view;
    view.longitude = centre.longitude;
    view.latitude = centre.latitude;
    view.width = image.Width();
    view.height = image.Height();
    return view;
}

std::string SurveyAddress(const TViewExtent& view, bool intoMemory) {
    std::string address = gSurveyAddress;
    if (address.empty()) {
        LStr255 item(kWebSearchListID, kSurveyAddressItem);
        address.assign(reinterpret_cast<const char*>(item.TextPtr()), item.Length());
    }
    address = MakeObjectURL(address, view, intoMemory);
    ExpandProgramURLPlaceholders(address);
    return address;
}

}  // namespace

void SetImageSurveyAddress(const std::string& address) { gSurveyAddress = address; }

bool TImageEditor::StorePicture(Handle picture) {
    if (picture == nullptr) picture = GetClipboardPicture();
    if (picture == nullptr) return false;
    PictPixels pixels;
    const bool read = PixelsOfPicture(picture, pixels);
    DisposeMemoryHandle(picture);
    TImageEditSession* session = GetSession();
    if (!read || session == nullptr || session->GetImage() == nullptr || pixels.width <= 0 || pixels.height <= 0)
        return false;
    std::vector<uint8_t> jpeg;
    const std::string temporary = session->TemporaryPicturePath();
    if (temporary.empty() || !EncodeImageBytes(pixels, kImageJPEG, kPictureQuality, jpeg)) return false;
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(jpeg.data(), 1, jpeg.size(), out) == jpeg.size();
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed || !session->ReplacePicture(temporary)) {
        std::remove(temporary.c_str());
        return false;
    }
    FitOutlineToPicture(*session->GetImage(), double(pixels.height) / double(pixels.width));
    FlagCommandStatusRefresh(true);
    RedrawPreview();
    ShowPictureState();
    return true;
}

bool TImageEditor::StorePictureFile(const std::string& path) {
    FSSpec spec{};
    if (MakeFileSpecFromPath(path.c_str(), &spec) != noErr) return false;
    PictPixels pixels;
    if (ReadImageFilePixels(spec, pixels) != noErr) return false;
    return StorePicture(PictureFromPixels(pixels));
}

void TImageEditor::ChoosePictureFile() {
    FileDialogRecord dialog;
    FSSpec spec{};
    LStr255 name;
    if (dialog.AskOpenMovieOrImage(spec, false, true, name)) StorePictureFile(FileSpecPath(spec));
    if (TImageObject* image = GetCurrentImage()) image->PurgeTextures();
    ShowPictureState();
}

void TImageEditor::ShowSurveyPicture() {
    TImageObject* image = GetCurrentImage();
    if (image == nullptr) return;
    // A page no browser took is not told as shown.
    const std::string address = SurveyAddress(FrameForSurvey(*image), false);
    if (!UNetscape::OpenURL(address)) {
        TellNotOpened(NotOpenedKind::kWebPage, address);
        return;
    }
    RedrawPreview();
    ShowListNoteAlert(kLayerMenuTextsListID, kImageSurveyShownItem, kSurveyShownSecondItem);
}

void TImageEditor::DownloadSurveyImage() {
    TImageObject* image = GetCurrentImage();
    if (image == nullptr) return;
    const std::string address = SurveyAddress(FrameForSurvey(*image), true);
    std::string answer;
    const bool fetched = DownloadToMemory(address, answer, [](uint64_t total) { return total <= kLargestSurveyAnswer; });
    RedrawPreview();
    if (!fetched || answer.size() <= kSmallestSurveyAnswer) {
        // An empty or failed answer is said, not passed over.
        ShowListNoteAlert(kDocumentQuestionsListID, kSurveyEmptyItem, kSurveyEmptyItem + 1);
    } else {
        PictPixels pixels;
        const auto* bytes = reinterpret_cast<const uint8_t*>(answer.data());
        if (!DecodeImageBytes({bytes, answer.size()}, pixels) || !StorePicture(PictureFromPixels(pixels)))
            ShowListNoteAlert(kDocumentQuestionsListID, kSurveyUnreadableItem, kSurveyUnreadableItem + 1);
    }
    ShowPictureState();
}
