#pragma once
// A font description applied to the drawing object, and the program's font families,
// chosen once at start-up among the installed ones.
#include "foundation/core/lstring.h"
#include <cstdint>
#include <string>

class TFontFace {
public:
    enum Kind : int16_t { kSystemFamily = 0, kDefaultFamily = 1, kNamedFamily = 2 };

    TFontFace() { Reset(); }
    virtual ~TFontFace() = default;

    void Reset();   // the default family at 9 points, plain
    void CopyFrom(const TFontFace* other);
    void SetDefaultFamily();
    void SetSystemFamily();
    void SetSize(int32_t size) { mSize = size; }
    void SetKind(int32_t kind) { mKind = kind; }
    void SetStyle(int32_t style) { mStyle = style; }
    // A non-empty name makes the face a named family; an empty one keeps the kind.
    void SetName(const LString& name);

    int32_t GetSize() const { return mSize; }
    int32_t GetKind() const { return mKind; }
    int32_t GetStyle() const { return mStyle; }
    const LStr255& GetName() const { return mName; }

    // Size times scale (truncated), the name and the style go to the drawing object.
    void ApplyToPort(double scale) const;
    // The symbol family at size times scale; the style stays as it is.
    void ApplySymbolToPort(double scale) const;

private:
    LStr255 mName;
    int32_t mSize = 9;
    int32_t mKind = kDefaultFamily;
    int32_t mStyle = 0;
};

// Sets the three family names; later calls change nothing. The accessors call it.
void InitDefaultFonts();
const LStr255& SymbolFamilyName();
// The face and character set GDI is asked for when the port holds this family. The symbol family
// has only its own set (asked for in another, the mapper takes some other face); where it is not
// installed, the default family in its Greek set stands in for it.
struct FontRequest {
    std::string face;
    uint8_t charSet = 0;
};
FontRequest RequestForFamily(const std::string& family);
// A text to draw in the symbol family as the face standing in for it needs it: the symbol font's
// Greek letters a to z in the Greek code page when the stand-in is used, else unchanged.
std::string SymbolFamilyText(const std::string& text);
// The first installed of a few common faces, else the face GDI substitutes for them.
const LStr255& DefaultFamilyName();
const LStr255& SystemFamilyName();   // the default family
// Some installed font's full name is exactly this one (case included).
bool IsFontInstalled(const LString& familyName);
// A number for an installed family (1 and up, the same for the same name during a run),
// 0 when there is none; an empty name looks up "Terminal".
int16_t FindFontFamily(const LString& familyName);
