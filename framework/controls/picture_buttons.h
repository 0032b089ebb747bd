#pragma once
// Buttons the framework draws itself: a picture button with a normal and a pushed look, the
// picture button that stays on (a radio), an on/off button with five looks, and a text
// button that inverts while pressed.
#include "foundation/core/lstring.h"
#include "framework/controls/control.h"
#include <memory>

class LStream;
class TTexture;

// What a button's graphic ids name.
constexpr uint32_t kGraphicIconList = 0x49434E23;   // 'ICN#': a 32 x 32 icon, centred
constexpr uint32_t kGraphicPicture = 0x50494354;    // 'PICT': a bitmap stretched to the frame
constexpr uint32_t kGraphicIcon = 0x49434F4E;       // 'ICON': an icon drawn in the frame
// The graphic id of the default look; in a toggle's tracking or transition slot, no look.
constexpr int16_t kNoGraphic = 32767;
// A user value that makes a radio picture button act as a push button.
constexpr int32_t kRadioActsAsPush = 999;
// A user value that leaves the themed bevel out.
constexpr int32_t kButtonWithoutBevel = 1000;

class LButton : public LControl {
public:
    explicit LButton(LStream* stream);
    LButton(const PaneRecord& pane, int32_t valueMessage, uint32_t graphicKind, int16_t normalId, int16_t pushedId);
    ~LButton() override;

    // ---- virtual operations after those of LControl, in slot order ----
    virtual void ChangeGraphicKind(uint32_t kind) { mGraphicKind = kind; }
    virtual void ChangeGraphicIds(int16_t normalId, int16_t pushedId);
    virtual void PaintGraphic(int16_t graphicId);

    void DrawContent() override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;
    void OnPartClicked(int16_t part) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnEnable() override;
    void OnDisable() override;

    uint32_t GetGraphicKind() const { return mGraphicKind; }
    int16_t GetNormalId() const { return mNormalId; }
    int16_t GetPushedId() const { return mPushedId; }

protected:
    // Draws the state now instead of waiting for a paint.
    void ShowStateNow();

    uint32_t mGraphicKind = 0;
    int16_t mNormalId = 0;
    int16_t mPushedId = 0;

private:
    // The themed look's pictures, by id from the textures folder, loaded at the first paint.
    std::unique_ptr<TTexture> mNormalTexture;
    std::unique_ptr<TTexture> mPushedTexture;
};

class TRadioButton : public LButton {
public:
    using LButton::LButton;

    void SetNumericValue(int32_t value) override;
    void DrawContent() override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;
    void OnPartClicked(int16_t part) override;
};

class LToggleButton : public LControl {
public:
    struct Graphics {
        int16_t on = 0, onPressed = 0, off = 0, offPressed = 0, transition = kNoGraphic;
    };
    explicit LToggleButton(LStream* stream);
    LToggleButton(const PaneRecord& pane, int32_t valueMessage, int32_t value, uint32_t graphicKind,
                  const Graphics& graphics);

    // ---- virtual operations after those of LControl, in slot order ----
    virtual void ChangeGraphicKind(uint32_t kind) { mGraphicKind = kind; }
    virtual void ChangeGraphicIds(const Graphics& graphics) { mGraphics = graphics; }
    virtual void PaintGraphic(int16_t graphicId);

    void SetNumericValue(int32_t value) override;
    void DrawContent() override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;
    void OnPartClicked(int16_t part) override;

    const Graphics& GetGraphics() const { return mGraphics; }

private:
    uint32_t mGraphicKind = 0;
    Graphics mGraphics;
};

// A button of two icons of the program file: the normal one, and the pushed one while the
// pointer is pressed inside.
class LCicnButton : public LControl {
public:
    explicit LCicnButton(LStream* stream);

    virtual void ChangeIconIds(int16_t normalId, int16_t pushedId);

    void DrawContent() override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;
    void OnPartClicked(int16_t part) override;

    int16_t GetNormalIconId() const { return mNormalId; }
    int16_t GetPushedIconId() const { return mPushedId; }

private:
    int16_t mNormalId = 0;
    int16_t mPushedId = 0;
};

class LTextButton : public LControl {
public:
    explicit LTextButton(LStream* stream);

    LString& GetCaption(LString& text) override;
    void SetCaption(const LString& text) override;
    void SetNumericValue(int32_t value) override;
    void DrawContent() override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;
    void OnPartClicked(int16_t part) override;

    int16_t GetTextTraitsID() const { return mTextTraitsID; }
    int16_t GetSelectedStyle() const { return mSelectedStyle; }

private:
    LStr255 mTitle;
    int16_t mTextTraitsID = 0;
    int16_t mSelectedStyle = 0;
};

// Tells the listeners that the control has turned on: {203, value, the control}.
void AnnounceTurnedOn(LControl& control);
