#pragma once
// Attachments that decorate their host pane as it draws or prints (message 811, whose
// parameter is the host's frame rectangle): erase with the background colour, erase with
// colours of their own, outline with a pen of their own, fill with that pen.
#include "framework/attachments/layout_attachment.h"
#include "foundation/values/rgb_color.h"
#include "toolbox/win32/ports.h"

class LStream;

class LEraseAttachment : public LLayoutAttachment {
public:
    explicit LEraseAttachment(bool continueToHost = true);
    explicit LEraseAttachment(LStream* stream);
    ~LEraseAttachment() override;
    void Perform(int32_t message, void* parameter) override;
};

class LColorEraseAttachment : public LLayoutAttachment {
public:
    LColorEraseAttachment(const TRGBColor& fore, const TRGBColor& back, bool continueToHost = true);
    explicit LColorEraseAttachment(LStream* stream);
    ~LColorEraseAttachment() override;
    void Perform(int32_t message, void* parameter) override;

    const TRGBColor& GetForeColor() const { return mForeColor; }
    const TRGBColor& GetBackColor() const { return mBackColor; }

private:
    TRGBColor mForeColor;
    TRGBColor mBackColor;
};

class LBorderAttachment : public LLayoutAttachment {
public:
    // Null pen: a 1 x 1 black pen in copy mode; null foreground: black; null background: white.
    LBorderAttachment(const ToolboxPenState* pen, const TRGBColor* fore, const TRGBColor* back,
                      bool continueToHost = true);
    explicit LBorderAttachment(LStream* stream);
    ~LBorderAttachment() override;
    void Perform(int32_t message, void* parameter) override;

    const ToolboxPenState& GetPenState() const { return mPenState; }
    const TRGBColor& GetForeColor() const { return mForeColor; }
    const TRGBColor& GetBackColor() const { return mBackColor; }

protected:
    // Pen and colours as the host draws: saved, set to ours, then the drawing.
    template <typename Draw>
    void DrawWithOwnPen(Draw draw);

private:
    void InitPenAndColours(const ToolboxPenState* pen, const TRGBColor* fore, const TRGBColor* back);

    ToolboxPenState mPenState;
    TRGBColor mForeColor;
    TRGBColor mBackColor;
};

class LPaintAttachment : public LBorderAttachment {
public:
    LPaintAttachment(const ToolboxPenState* pen, const TRGBColor* fore, const TRGBColor* back,
                     bool continueToHost = true);
    explicit LPaintAttachment(LStream* stream);
    ~LPaintAttachment() override;
    void Perform(int32_t message, void* parameter) override;
};
