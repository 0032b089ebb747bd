#pragma once
// Colour swatches: controls showing one colour as a small button; a click opens the colour
// dialog with the swatch's prompt, and a confirmed colour is taken, drawn and announced in
// a TColourMessage. TColourSwatchControl is bevelled, LGAColorSwatchControl flatter.
#include "foundation/core/lstring.h"
#include "foundation/messaging/colour_message.h"
#include "foundation/values/rgb_color.h"
#include "framework/controls/control.h"

// What both swatches share: the colour, the prompt (the caption), the pressed look and the
// pick on release.
class LColourSwatchBase : public LControl {
public:
    explicit LColourSwatchBase(LStream* stream);
    LColourSwatchBase(const PaneRecord& pane, int32_t valueMessage, const TRGBColor& colour, const LString& prompt);
    ~LColourSwatchBase() override;

    LString& GetCaption(LString& text) override;
    void SetCaption(const LString& text) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;
    void ReleasePart(int16_t part, bool releasedInside) override;
    void AnnounceValue() override;

    virtual void GetSwatchColour(TRGBColor& colour) const { colour = mColour; }
    virtual bool IsPressed() const { return mPressed; }
    // A different colour is stored, drawn at once and announced; the same does nothing.
    virtual void SetSwatchColour(const TRGBColor& colour);
    virtual void SetPressed(bool pressed);

protected:
    bool EnabledActive() const { return EnabledAndVisible() && ActiveAndVisible(); }
    // The face: halved when pressed (white for black), lightened when dimmed.
    TRGBColor FaceColour(bool pressed, void (*lighten)(TRGBColor&, const TRGBColor&)) const;
    void DrawNow() { DrawPane(nullptr, true, true); }
    // The frame filled with the background, the inset shadow drawn twice (the second time
    // moved by secondShift), and the face's rectangle answered.
    QDRect DrawBackgroundAndShadow(int16_t secondShift);

    TRGBColor mColour;
    LStr255 mPrompt;
    bool mPressed = false;
};

class TColourSwatchControl : public LColourSwatchBase {
public:
    using LColourSwatchBase::LColourSwatchBase;
    void DrawContent() override;
    void OnActivate() override;
    void OnDeactivate() override;
};

class LGAColorSwatchControl : public LColourSwatchBase {
public:
    using LColourSwatchBase::LColourSwatchBase;
    void DrawContent() override;
    void OnActivate() override;
    void OnDeactivate() override;
};

// A display-only control painting colour table 1000 as a 16 x 16 grid of 9-pixel squares.
class TColourTableView : public LControl {
public:
    explicit TColourTableView(LStream* stream);
    ~TColourTableView() override;
    void DrawContent() override;
    int16_t GetTableID() const { return mTableID; }

private:
    int16_t mTableID = 1000;
};
