#pragma once
// A font description applied to the drawing object, and the family names that faces
// without a name of their own take.
#include "foundation/core/lstring.h"
#include <cstdint>

class TFontFace {
public:
    enum Kind : int16_t { kSystemFamily = 0, kDefaultFamily = 1, kNamedFamily = 2 };

    void SetSystemFamily() { mKind = kSystemFamily; }
    void SetSize(int16_t size) { mSize = size; }
    void SetKind(int16_t kind) { mKind = kind; }
    void SetStyle(int16_t style) { mStyle = style; }
    // A non-empty name makes the face a named family.
    void SetName(const LString& name);

    int16_t GetSize() const { return mSize; }
    int16_t GetKind() const { return mKind; }
    int16_t GetStyle() const { return mStyle; }
    const LStr255& GetName() const { return mName; }

    // Size times scale (rounded), the family's name and the style go to the drawing object.
    void ApplyToPort(double scale) const;

private:
    LStr255 mName;
    int16_t mSize = 9;
    int16_t mKind = kDefaultFamily;
    int16_t mStyle = 0;
};

// Chosen on first use: the system family is the face of the default GUI font; the default
// family is the first installed of a few candidates, else the system family.
const LStr255& SystemFamilyName();
const LStr255& DefaultFamilyName();
// A number for an installed family (1 and up, the same for the same name during a run),
// 0 when there is none; an empty name looks up "Terminal".
int16_t FindFontFamily(const LString& familyName);
