#pragma once
// A sky view that can show its sky twice, side by side: while the pair is on, the sky is
// projected for the left half of the pane and the same picture fills the right half, with
// a white line between the two. Commands 7004 (off) and 7005 (on) switch it; it always
// starts off, and nothing of the switch is saved.
#include <cstdint>

#include "scene/pane/scene.h"
#include "scene/scene_commands.h"

class TStereoScene : public TScene {
public:
    TStereoScene(const PaneRecord& pane, const ViewRecord& view, TSituation* situation, double scale,
                 bool mayBecomeCurrent);

    bool IsStereo() const { return mStereo; }
    QDPoint GetEyeOffset() const { return mEyeOffset; }
    const QDRect& GetLeftEyeRect() const { return mLeftEyeRect; }
    const QDRect& GetRightEyeRect() const { return mRightEyeRect; }

    // While the pair is on: half the frame (the width one less than the half).
    void GetFrameSize(int16_t& width, int16_t& height) const override;
    void GetFrameRect(QDRect& rect) override;
    // Only what the left half needs for both pictures.
    void GetOffscreenBounds(QDRect& bounds) override;
    void RenderScene(const QDRect& updateRect, uint8_t mode) override;
    void FinishFrame(bool useOpenGL) override;
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    bool HandleCommand(CommandT command, void* parameter) override;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;

    // The halves and the distance between them, after construction and every resize.
    void UpdateEyeRects();

protected:
    // On OpenGL the right half is filled from the left half of the back buffer.
    void CompleteGLFrame() override;

private:
    void SetStereo(bool on);
    void DrawDivider();

    QDPoint mEyeOffset{};
    QDRect mLeftEyeRect{};
    QDRect mRightEyeRect{};
    bool mStereo = false;
    bool mDrawingSecondEye = false;
};
