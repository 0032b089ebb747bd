#pragma once
// The program's own drawn buttons. ZBaseButton knows the three behaviours (push button,
// check box 'chec', radio button 'radi'), the pressed look while tracked and the optional
// auto-repeat; TChoiceButton ('cTog') draws a bar-button face with a label or an image and
// is the base of the time-flow buttons.
#include "framework/controls/control.h"
#include "foundation/core/lstring.h"
#include "framework/framework_messages.h"
#include <memory>

class TTexture;

inline constexpr uint32_t kChoiceButtonClassID = 0x63546F67;   // 'cTog'
inline constexpr uint32_t kRadioKind = 0x72616469;             // 'radi'
inline constexpr uint32_t kCheckKind = 0x63686563;             // 'chec'

class ZBaseButton : public LControl {
public:
    explicit ZBaseButton(LStream* stream);
    ZBaseButton(const PaneRecord& pane, int32_t valueMessage, int32_t value, uint32_t kind, bool autoRepeat);

    // ---- drawing operations, in slot order; nothing here ----
    virtual void DrawNormalFace(const QDRect&) {}
    virtual void DrawNormalLabel(const QDRect&) {}
    virtual void DrawDimmedFace(const QDRect&) {}
    virtual void DrawDimmedLabel(const QDRect&) {}
    virtual void DrawPressedFace(const QDRect&) {}
    virtual void DrawPressedLabel(const QDRect&) {}

    void SetNumericValue(int32_t value) override;
    void DrawContent() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool TrackPart(int16_t part, QDPoint localStart, uint32_t modifiers) override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;
    void ReleasePart(int16_t part, bool inside) override;
    void OnPartClicked(int16_t part) override;

    uint32_t GetKind() const { return mKind; }

private:
    void PaintStateNow();
    void DrawLook(bool pressed);

    uint32_t mKind = 0;
    bool mAutoRepeat = false;
    uint8_t mRepeatDelay = 60;
    uint32_t mNextRepeat = 0;
};

class TChoiceButton : public ZBaseButton {
public:
    explicit TChoiceButton(LStream* stream);
    ~TChoiceButton() override;

    virtual void SetImageName(const LString& name);
    void SetCaption(const LString& text) override;

    void DrawNormalFace(const QDRect& frame) override { DrawFace(frame, 1); }
    void DrawDimmedFace(const QDRect& frame) override { DrawFace(frame, 0); }
    void DrawPressedFace(const QDRect& frame) override { DrawFace(frame, 2); }

    const LStr255& GetLabel() const { return mLabel; }

private:
    void DrawFace(const QDRect& frame, int16_t face);

    bool mAlternateSkin = false;
    LStr255 mImageName;
    LStr255 mLabel;
    bool mFitToLabel = false;
    bool mJoinedLeft = false;
    bool mJoinedRight = false;
    std::unique_ptr<TTexture> mImage;
};
