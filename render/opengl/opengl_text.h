#pragma once
// Text on the OpenGL path: bitmap-font display lists made once per face, size and style
// for every view (the contexts share their lists), and text textures for labels that turn
// or sit at sub-pixel places, kept in two small caches that recycle the entry used longest
// ago.
#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "render/colour/float_colour.h"
#include <cstdint>
#include <string>

struct TOpenGLFontTableEntry {
    std::string name;
    int32_t style = 0;
    int32_t size = 0;
    uint32_t listBase = 0;
};

// By size, then style, then name byte by byte (a shorter prefix first).
bool TOpenGLFontComparator(const TOpenGLFontTableEntry& a, const TOpenGLFontTableEntry& b);

bool GetFontLists(const std::string& font, int32_t size, int32_t style, uint32_t& listBase);
// At the current raster position; text is length-prefixed.
bool DrawTextWithFontLists(const std::string& font, int32_t size, int32_t style, const unsigned char* text);
size_t FontTableSize();

struct TTextTextureEntry {
    // The whole key: different texts never share an entry.
    std::string font;
    std::string text;
    int32_t style = 0;
    int32_t size = 0;
    int32_t width = 0;
    // Where the text's ink ends in the texture: the quad spans it, since the drawing ran
    // past the caller's measure under Wine and its last glyph was cut to a dot.
    int32_t drawnWidth = 0;
    float texHeight = 0.0f;
    float texWidth = 0.0f;
    uint32_t texture = 0;
    uint32_t lastUsed = 0;
    bool valid = false;
};

enum { kSmallTextEntries = 50, kLargeTextEntries = 20 };
// The large cache for text wider than 128 or taller than 32 pixels.
bool UsesLargeTextCache(int32_t width, int32_t ascent, int32_t descent);

TTextTextureEntry* GetTextTexture(const std::string& font, int32_t size, int32_t ascent, int32_t descent,
                                  int32_t style, const std::string& text, int32_t width);
bool DrawTextWithTextureFont(const std::string& font, int32_t size, int32_t ascent, int32_t descent, int32_t style,
                             const std::string& text, int32_t width, FPoint anchor, const TFloatColour& colour,
                             double angle);
// Forgets both caches and their textures (tests).
void ResetTextTextureCaches();
