// The overlay pictures in a sky window.
#include <cmath>

#include "foundation/io/find_data_file.h"
#include "foundation/time/timers.h"
#include "layers/overlay_pictures/overlay_picture_layer.h"
#include "render/opengl/texture.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {
constexpr int16_t kTitleItem = 1;
constexpr int16_t kFolderItem = 2;
}  // namespace

// The header only declares TTexture, so the deletion is done here, where the type is complete.
void TOverlayTextureDeleter::operator()(TTexture* texture) const { delete texture; }

void TOverlayImage::Draw(TScene* scene, intptr_t, double distance, bool movingAway) {
    if (scene == nullptr) return;
    double targetAU = 0.0, ignored = 0.0;
    // The caller passes the observer's distance but not the target's, so the location is measured
    // again for the test around the Sun.
    if (!TOverlayLayer::MeasureLocation(scene->GetSituation(), ignored, targetAU)) return;
    if (!IsDue(distance, movingAway, targetAU)) return;
    // The file is sought at the first due draw and the result kept; a failure makes IsDue refuse
    // the picture from then on.
    if (mLookupStatus == kLookupNotTried)
        mLookupStatus = FindDataFile(kDataFolderKind, LStr255(kOverlayPictureTextsListID, kFolderItem), mFileName,
                                     mFileSpec, false);
    if (mLookupStatus != 0) return;
    if (mTexture == nullptr) mTexture.reset(new TTexture);
    // A failed load is not recorded in the lookup status, so a later due draw tries again while
    // the texture is still not loaded.
    if (!mTexture->IsLoaded() && !mTexture->LoadImageFile(mFileSpec, TTexture::kFull, 0, false)) return;
    const QDRect& bounds = mTexture->GetBounds();
    int32_t width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    if (mScaleWithDistance) {
        const double s = ScaleAt(distance);
        if (s != 1.0) {
            // Sizes are cut, not rounded: 512 at a scale of 0.3 is 153.6 and becomes 153.
            width = int32_t(std::trunc(width * s));
            height = int32_t(std::trunc(height * s));
        }
    }
    // At exactly the appear distance the scale is 0, which ends here with nothing to draw.
    if (width <= 0 || height <= 0) return;
    mTexture->DrawAt(Place(scene->GetViewRectF(), width, height), int16_t(mTransferMode));
}

void TOverlayLayer::Draw(TScene* scene, intptr_t argument, bool) {
    TTimer& stopwatch = GetProgramStopwatch();
    stopwatch.Start();
    double distance = 0.0, targetAU = 0.0;
    if (GetOptions() != nullptr && GetOptions()->IsEnabled() && mHandler != nullptr &&
        MeasureLocation(GetSituation(), distance, targetAU)) {
        // Works out the trend by NoteDistance's rule without storing it, so all pictures of this
        // frame get the same answer; NoteDistance then stores it. While the options are off
        // neither runs, and the first frame after switching on compares with the distance from
        // before.
        const double change = distance - mLastDistance;
        const bool away = std::abs(change) > 1e-8 ? change > 0 : mMovingAway;
        for (const auto& image : mHandler->GetImages()) image->Draw(scene, argument, distance, away);
        NoteDistance(distance);
    }
    // Set on every call, so a layer that is off reports only the time of the checks.
    mDrawMilliseconds = stopwatch.ElapsedMilliseconds();
}

void TOverlayLayer::DebugReportTitle() {
    TFrameStatistics* window = GetFrameStatistics();
    if (window == nullptr) return;
    char text[256];
    LStr255(kOverlayPictureTextsListID, kTitleItem).ToCString(text);
    window->AddTextLine(text);
}

// Shows the time stored by the latest Draw, under the title line.
void TOverlayLayer::DebugReportStatistics() {
    TFrameStatistics* window = GetFrameStatistics();
    if (window == nullptr) return;
    DebugReportTitle();
    LStr255 value;
    value.AssignDouble(mDrawMilliseconds, 1, 0);
    char text[256];
    value.ToCString(text);
    window->AddValueText("Total ->", text, true, TRGBColor{0, 0, 0});
}
