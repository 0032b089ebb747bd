/*
 * Splits a scene's pane into two side-by-side halves showing the same view, with a thin black
 * divider between them. While stereo is on, the frame size and rectangle report only the left
 * half, so the inherited drawing works there unchanged. The right half is then filled by a second
 * rendering pass shown shifted, or under OpenGL by copying the left picture. The eye rectangles
 * and offset behind this must be measured again whenever the frame changes size.
 */
#include "scene/pane/stereo_scene.h"

#include <algorithm>

#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene_frame_parts.h"

namespace {

constexpr uint16_t kBulletMark = 0xA5;

// An empty intersection is the empty rectangle at the origin.
QDRect Intersect(const QDRect& a, const QDRect& b) {
    const QDRect r{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
                   std::min(a.right, b.right)};
    // The strict tests make rectangles that merely touch count as empty.
    return r.top < r.bottom && r.left < r.right ? r : QDRect{0, 0, 0, 0};
}

QDRect Union(const QDRect& a, const QDRect& b) {
    return QDRect{std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom),
                  std::max(a.right, b.right)};
}

}  // namespace

TStereoScene::TStereoScene(const PaneRecord& pane, const ViewRecord& view, TSituation* situation, double scale,
                           bool mayBecomeCurrent)
    : TScene(pane, view, situation, scale, mayBecomeCurrent) {
    SyncProjectorToPane();
    // SetStereo does not measure the halves, so they must be ready before stereo is first switched
    // on.
    UpdateEyeRects();
}

void TStereoScene::GetFrameSize(int16_t& width, int16_t& height) const {
    TScene::GetFrameSize(width, height);
    if (mStereo) width = int16_t(width / 2 - 1);
}

void TStereoScene::GetFrameRect(QDRect& rect) {
    TScene::GetFrameRect(rect);
    if (mStereo) rect.right = int16_t(rect.left + (rect.right - rect.left) / 2);
}

void TStereoScene::GetOffscreenBounds(QDRect& bounds) {
    QDRect whole;
    TScene::GetOffscreenBounds(whole);
    if (!mStereo) {
        bounds = whole;
        return;
    }
    // The right half is moved back over the left one, so a single buffer in left-eye coordinates
    // serves both passes.
    QDRect right = Intersect(mRightEyeRect, whole);
    right.left = int16_t(right.left - mEyeOffset.h);
    right.right = int16_t(right.right - mEyeOffset.h);
    bounds = Union(right, Intersect(mLeftEyeRect, whole));
}

void TStereoScene::UpdateEyeRects() {
    const bool saved = mStereo;
    // The size and rectangle getters halve only in stereo, so the flag is raised while measuring
    // and then put back. With a frame 401 wide starting at 0, the width is 199 and the offset 201:
    // the left eye spans 0 to 200, the right 201 to 401, and column 200 is left for the divider.
    mStereo = true;
    int16_t width = 0;
    int16_t height = 0;
    GetFrameSize(width, height);
    mEyeOffset = QDPoint{0, int16_t(width + 2)};
    GetFrameRect(mLeftEyeRect);
    mRightEyeRect = mLeftEyeRect;
    mRightEyeRect.left = int16_t(mRightEyeRect.left + mEyeOffset.h);
    mRightEyeRect.right = int16_t(mRightEyeRect.right + mEyeOffset.h);
    mStereo = saved;
}

void TStereoScene::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    TScene::GrowFrameBy(dw, dh, refresh);
    UpdateEyeRects();
}

// ---- the frame ----

void TStereoScene::RenderScene(const QDRect& updateRect, uint8_t mode) {
    if (!mStereo) {
        TScene::RenderScene(updateRect, mode);
        return;
    }
    mDrawingSecondEye = false;
    TScene::RenderScene(updateRect, mode);
    // OpenGL completed the pair inside the first frame, before its swap.
    if (IsOpenGLActive() && !IsPrinting()) return;
    // FinishFrame reads this flag during the second pass; the destructor clears it even if
    // rendering throws.
    struct SecondEye {
        bool& flag;
        explicit SecondEye(bool& f) : flag(f) { flag = true; }
        ~SecondEye() { flag = false; }
    } second(mDrawingSecondEye);
    TScene::RenderScene(updateRect, mode);
    DrawDivider();
}

void TStereoScene::FinishFrame(bool useOpenGL) {
    if (!mStereo || !mDrawingSecondEye) {
        TScene::FinishFrame(useOpenGL);
        return;
    }
    // The second picture only goes to the right half: no capture, no plug-in message.
    LeaveFrame();
    ShowOffscreenShifted(mEyeOffset);
}

void TStereoScene::CompleteGLFrame() {
    if (!mStereo) return;
    if (TSceneGLDrawer* drawer = GetGLDrawer()) drawer->CopyRectRightward(mLeftEyeRect, mEyeOffset.h);
    DrawDivider();
}

void TStereoScene::DrawDivider() {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    static const TRGBColor black{0, 0, 0};
    gdi.SetDrawColor(nullptr);
    // One column of pixels, exactly, on either path.
    const auto right = float(mLeftEyeRect.right);
    gdi.FillRectNoOutline(FRect{float(mLeftEyeRect.top), right, float(mLeftEyeRect.bottom), right + 1.0f});
    gdi.SetDrawColor(&black);
}

// ---- commands ----

void TStereoScene::SetStereo(bool on) {
    if (mStereo == on) return;
    mStereo = on;
    // The mode must change first, because GetFrameSize depends on it.
    SyncProjectorToPane();
    InvalidateFrame();
}

bool TStereoScene::HandleCommand(CommandT command, void* parameter) {
    switch (command) {
        case cmd_StereoOff:
            SetStereo(false);
            return true;
        case cmd_StereoOn:
            SetStereo(true);
            return true;
        default:
            return TScene::HandleCommand(command, parameter);
    }
}

void TStereoScene::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                    unsigned char* itemText) {
    if (command != cmd_StereoOff && command != cmd_StereoOn) {
        TScene::GetCommandStatus(command, enabled, usesMark, mark, itemText);
        return;
    }
    enabled = true;
    usesMark = true;
    // The mark goes to the command matching the present mode: with stereo off, the Off command
    // compares false with false and gets the bullet.
    mark = (command == cmd_StereoOn) == mStereo ? kBulletMark : 0;
}
