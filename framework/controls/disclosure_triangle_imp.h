#pragma once
// LGADisclosureTriangleImp: the disclosure triangle of the grey appearance, drawn pixel by
// pixel in grey-ramp colours in a 12 x 12 square centred in the control, with pressed,
// dimmed and black-and-white looks and a two-frame animation when it flips.
#include "framework/controls/control_imp.h"
#include <array>

// The 19 pictures: a ramp index per cell of the 12 x 12 square, -1 where nothing is drawn.
using TrianglePicture = std::array<std::array<int8_t, 12>, 12>;
TrianglePicture GetTrianglePicture(int16_t choice);
// The picture for a device depth and the triangle's state.
int16_t ChooseTrianglePicture(int16_t depth, bool hilited, bool normal, bool on, bool pointsLeft);

class LGADisclosureTriangleImp : public LGAControlImp {
public:
    explicit LGADisclosureTriangleImp(LStream* stream = nullptr);

    void InitFromStream(LControlPane* pane, LStream* stream) override;
    void InitFromValues(LControlPane* pane, int16_t kind, const LString& title, int16_t textTraits,
                        int32_t value) override;
    void ValueWillChange(int32_t value) override;
    void ValueChanged() override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;
    void SetPartData(int16_t part, uint32_t tag, int32_t size, const void* data) override;
    void GetPartData(int16_t part, uint32_t tag, int32_t bufferSize, void* buffer, int32_t* actualSize) override;
    void DrawContent() override;
    // Stores the flag without redrawing.
    void SetHilited(bool hilited) override;

    virtual bool IsOn() const;
    virtual bool PointsLeft() const { return mPointsLeft; }
    virtual bool TracksHilite() const { return mTracksHilite; }
    virtual void GetTriangleRect(QDRect& rect) const;
    virtual void AnimateToggle();
    virtual void EraseFrame();
    virtual void DrawTriangleChoice(int16_t choice);

private:
    bool mPointsLeft = false;
    bool mTracksHilite = true;
};
