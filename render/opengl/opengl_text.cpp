/*
 * Draws text with OpenGL in two ways, each with its own process-wide cache. DrawTextWithFontLists
 * calls one display list per character, from a sorted table that GetFontLists fills when a font,
 * size and style are first asked for. DrawTextWithTextureFont draws a whole string as one quad,
 * which can be turned, from a texture that GetTextTexture finds or has GDI render. The textures
 * sit in two fixed arrays, for small and large texts, whose least recently used slot is refilled.
 * Both ways need a current OpenGL context.
 */
#include "render/opengl/opengl_text.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/win32/bitmap_info.h"
#include <GL/gl.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Reserved for each font, though only the first 256 are filled; glDeleteLists has to be given the
// same count.
constexpr int32_t kGlyphListCount = 1000;

// Kept sorted by TOpenGLFontComparator, as the binary search requires; refused fonts are in it
// too, with list base 0.
std::vector<TOpenGLFontTableEntry> gFontTable;
// The last font found with lists, so that a run of texts in one font skips the search; a refused
// font never gets here.
TOpenGLFontTableEntry gLastFont;

std::array<TTextTextureEntry, kSmallTextEntries> gSmallText;
std::array<TTextTextureEntry, kLargeTextEntries> gLargeText;

bool SameFont(const TOpenGLFontTableEntry& a, const TOpenGLFontTableEntry& b) {
    return a.size == b.size && a.style == b.style && a.name == b.name;
}

// Glyphs 0..255 of the font into 256 display lists; the driver's errors are read and
// cleared, so none is left behind for the next caller to trip over.
bool BuildGlyphLists(const TOpenGLFontTableEntry& key, uint32_t& base) {
    // Errors left by earlier calls must go first, or the check after wglUseFontBitmapsA would
    // blame them on this font.
    while (glGetError() != GL_NO_ERROR) {
    }
    TTavrinGDI& port = TTavrinGDI::Get();
    LStr255 name;
    name.AssignRaw(key.name.data(), std::min<size_t>(key.name.size(), 255));
    port.SetFontName(name);
    port.SetTextStyle(int16_t(key.style & 0xFF));
    port.SetTextSize(int16_t(key.size));
    HDC dc = port.CurrentDC();
    HDC scratch = nullptr;
    HFONT made = nullptr;
    if (dc != nullptr) {
        port.RealizeFont();
    } else {
        scratch = CreateCompatibleDC(nullptr);
        LOGFONTA logical{};
        logical.lfHeight = -(key.size != 0 ? key.size : 12);
        const FontRequest request = RequestForFamily(key.name);
        std::strncpy(logical.lfFaceName, request.face.c_str(), 31);
        logical.lfCharSet = request.charSet;
        made = CreateFontIndirectA(&logical);
        SelectObject(scratch, made);
        dc = scratch;
    }
    base = glGenLists(kGlyphListCount);
    bool built = base != 0 && wglUseFontBitmapsA(dc, 0, 256, base);
    if (glGetError() != GL_NO_ERROR) built = false;
    while (glGetError() != GL_NO_ERROR) {
    }
    if (scratch != nullptr) {
        // The DC goes first: GDI does not delete a font that is still selected into one.
        DeleteDC(scratch);
        DeleteObject(made);
    }
    return built;
}

}  // namespace

// Size decides first, then style, then name, so 9 comes before 12 whatever the names. Entries of
// which neither is less are the same to SameFont too, which the lookup relies on.
bool TOpenGLFontComparator(const TOpenGLFontTableEntry& a, const TOpenGLFontTableEntry& b) {
    if (a.size != b.size) return a.size < b.size;
    if (a.style != b.style) return a.style < b.style;
    return a.name < b.name;
}

size_t FontTableSize() { return gFontTable.size(); }

bool GetFontLists(const std::string& font, int32_t size, int32_t style, uint32_t& listBase) {
    const TOpenGLFontTableEntry key{font, style, size, 0};
    if (SameFont(gLastFont, key)) {
        listBase = gLastFont.listBase;
        return true;
    }
    auto at = std::lower_bound(gFontTable.begin(), gFontTable.end(), key, TOpenGLFontComparator);
    if (at != gFontTable.end() && SameFont(*at, key)) {
        // An entry without lists is a face the driver refused: not tried again.
        if (at->listBase == 0) return false;
        gLastFont = *at;
        listBase = at->listBase;
        return true;
    }
    uint32_t base = 0;
    const bool built = BuildGlyphLists(key, base);
    // The lists were reserved but not properly filled; base 0 marks the font as refused in the
    // entry stored below.
    if (!built && base != 0) {
        glDeleteLists(base, kGlyphListCount);
        base = 0;
    }
    TOpenGLFontTableEntry entry = key;
    entry.listBase = base;
    gFontTable.insert(std::lower_bound(gFontTable.begin(), gFontTable.end(), entry, TOpenGLFontComparator), entry);
    if (!built) return false;
    gLastFont = entry;
    listBase = base;
    return true;
}

// The text starts with its length byte, and each later byte c calls list base + c: the bytes 2,
// 65, 98 call base + 65 and base + 98. Drawing starts at the current raster position, which the
// caller sets. An empty text counts as drawn.
bool DrawTextWithFontLists(const std::string& font, int32_t size, int32_t style, const unsigned char* text) {
    uint32_t base = 0;
    if (!GetFontLists(font, size, style, base)) return false;
    if (text == nullptr || text[0] == 0) return true;
    glPushAttrib(GL_LIST_BIT);
    glListBase(base);
    glCallLists(text[0], GL_UNSIGNED_BYTE, text + 1);
    glPopAttrib();
    return true;
}

// ---- text textures ---------------------------------------------------------------------

bool UsesLargeTextCache(int32_t width, int32_t ascent, int32_t descent) { return width > 128 || ascent + descent > 32; }

void ResetTextTextureCaches() {
    for (std::span<TTextTextureEntry> cache : {std::span<TTextTextureEntry>(gSmallText), std::span<TTextTextureEntry>(gLargeText)})
        for (TTextTextureEntry& e : cache) {
            DeleteGLTexture(e.texture);
            e = TTextTextureEntry{};
        }
}

namespace {

// One past the last column with any coverage: where the drawn text really ends.
int32_t InkedWidth(const std::vector<uint8_t>& rgba, int w, int h) {
    for (int x = w - 1; x >= 0; --x)
        for (int y = 0; y < h; ++y)
            if (rgba[(size_t(y) * w + x) * 4 + 3] != 0) return x + 1;
    return 0;
}

// The text rendered white on black by GDI, as RGBA whose alpha is the glyph coverage.
bool RenderText(const std::string& font, int32_t size, const std::string& text, int w, int h,
                std::vector<uint8_t>& rgba, int32_t& drawnWidth) {
    const BITMAPINFO info = TopDownBitmapInfo(w, h, 24);
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP dib = dc != nullptr ? CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (dib == nullptr || bits == nullptr) {
        if (dc != nullptr) DeleteDC(dc);
        return false;
    }
    LOGFONTA logical{};
    logical.lfHeight = -size;
    const FontRequest request = RequestForFamily(font);
    logical.lfCharSet = request.charSet;
    logical.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    logical.lfQuality = ANTIALIASED_QUALITY;
    std::strncpy(logical.lfFaceName, request.face.c_str(), 31);
    HFONT hfont = CreateFontIndirectA(&logical);
    HGDIOBJ oldBitmap = SelectObject(dc, dib);
    HGDIOBJ oldFont = SelectObject(dc, hfont);
    SetBkColor(dc, RGB(0, 0, 0));
    SetTextColor(dc, RGB(255, 255, 255));
    // DIB rows are padded to a multiple of four bytes: 30 pixels take 90 bytes, but their row
    // takes 92.
    const int rowBytes = (w * 3 + 3) & ~3;
    std::memset(bits, 0, size_t(rowBytes) * h);
    RECT all{0, 0, w, h};
    DrawTextA(dc, text.c_str(), int(text.size()), &all, DT_SINGLELINE);
    // GDI may still hold the drawing in its batch; the bits can be read directly only after the
    // flush.
    GdiFlush();
    rgba.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* px = static_cast<const uint8_t*>(bits) + size_t(y) * rowBytes + size_t(x) * 3;
            uint8_t* out = rgba.data() + (size_t(y) * w + x) * 4;
            out[0] = px[0];
            out[1] = px[1];
            out[2] = px[2];
            // Colour and alpha carry the same coverage, a grey of 96 giving 96 in all four bytes:
            // the premultiplied form that preset 15 blends.
            out[3] = uint8_t((uint32_t(px[0]) + px[1] + px[2]) / 3);
        }
    drawnWidth = InkedWidth(rgba, w, h);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(hfont);
    DeleteObject(dib);
    DeleteDC(dc);
    return true;
}

}  // namespace

// Returns a slot owned by the cache; a later miss may refill it with another text, so the pointer
// is for use at once, not for keeping. Null without a drawer or when GDI fails.
TTextTextureEntry* GetTextTexture(const std::string& font, int32_t size, int32_t ascent, int32_t descent,
                                  int32_t style, const std::string& text, int32_t width) {
    TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer();
    if (drawer == nullptr) return nullptr;
    const bool large = UsesLargeTextCache(width, ascent, descent);
    std::span<TTextTextureEntry> cache = large ? std::span<TTextTextureEntry>(gLargeText) : std::span(gSmallText);
    const uint32_t frame = GetOpenGLServices().FrameNumber();
    TTextTextureEntry* oldest = &cache[0];
    for (TTextTextureEntry& e : cache) {
        if (e.valid && e.size == size && e.style == style && e.font == font && e.text == text) {
            e.lastUsed = frame;
            return &e;
        }
        if (e.lastUsed < oldest->lastUsed) oldest = &e;
    }
    TTextTextureEntry& entry = *oldest;
    // A slot's texture keeps one size, 128 by 32 or 512 by 64, so that a later text can replace
    // its pixels with glTexSubImage2D.
    if (entry.texWidth == 0 || entry.texHeight == 0) {
        entry.texWidth = large ? 512.0f : 128.0f;
        entry.texHeight = large ? 64.0f : 32.0f;
    }
    // Until the new text is in, the slot must match no lookup; a failed RenderText leaves it that
    // way.
    entry.valid = false;
    std::vector<uint8_t> rgba;
    const int w = int(entry.texWidth), h = int(entry.texHeight);
    int32_t drawnWidth = 0;
    if (!RenderText(font, size, text, w, h, rgba, drawnWidth)) return nullptr;
    const bool isNew = entry.texture == 0;
    if (isNew) {
        GLuint name = 0;
        glGenTextures(1, &name);
        entry.texture = name;
    }
    drawer->BindTexture(entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (isNew)
        glTexImage2D(GL_TEXTURE_2D, 0, 4, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    entry.font = font;
    entry.text = text;
    entry.style = style;
    entry.size = size;
    entry.width = width;
    entry.drawnWidth = drawnWidth;
    entry.lastUsed = frame;
    entry.valid = true;
    return &entry;
}

bool DrawTextWithTextureFont(const std::string& font, int32_t size, int32_t ascent, int32_t descent, int32_t style,
                             const std::string& text, int32_t width, FPoint anchor, const TFloatColour& colour,
                             double angle) {
    TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer();
    if (drawer == nullptr) return false;
    // Whole pixels keep texels on pixels, where linear filtering does not blur unturned text: 10.6
    // becomes 11.
    if (!GetOpenGLServices().SubPixelTextPreference()) {
        anchor.h = float(int32_t(anchor.h + 0.5f));
        anchor.v = float(int32_t(anchor.v + 0.5f));
    }
    TTextTextureEntry* entry = GetTextTexture(font, size, ascent, descent, style, text, width);
    if (entry == nullptr) return false;
    // The quad is ascent + descent high: ascent 12 and descent 3 make it run from -8 to 7 about
    // the anchor, the thirds being whole-number divisions.
    const float top = -float(ascent - ascent / 3), bottom = float(ascent / 3 + descent);
    // The drawn width counts when GDI's text came out wider than the width passed in: 60 passed
    // and 63 drawn give 63, and in a small texture sMax is 63 / 128.
    const float right = std::min(float(std::max(entry->width, entry->drawnWidth)), entry->texWidth);
    // Corners (x, y): top-left, bottom-left, bottom-right, top-right.
    float corners[4][2] = {{0, top}, {0, bottom}, {right, bottom}, {right, top}};
    // y grows downwards, so negating the angle, in radians, makes a positive one lift the text's
    // right end. The anchor is added after the turn and so is the pivot.
    const double c = std::cos(-angle), s = std::sin(-angle);
    for (auto& p : corners) {
        const double x = p[0], y = p[1];
        if (angle != 0.0) {
            p[0] = float(x * c - y * s);
            p[1] = float(x * s + y * c);
        }
        p[0] += anchor.h;
        p[1] += anchor.v;
    }
    const float sMax = std::clamp(right / entry->texWidth, 0.0f, 1.0f);
    const float tMax = std::clamp(float(ascent + descent) / entry->texHeight, 0.0f, 1.0f);
    drawer->BindTexture(entry->texture);
    // The texture multiplies the colour by the coverage: opaque red at half coverage gives (0.5,
    // 0, 0, 0.5), which over white becomes (1, 0.5, 0.5).
    drawer->SetMode(15);
    glColor4f(colour.red, colour.green, colour.blue, colour.alpha);
    const float tex[4][2] = {{0, 0}, {0, tMax}, {sMax, tMax}, {sMax, 0}};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2f(tex[i][0], tex[i][1]);
        glVertex2f(corners[i][0], corners[i][1]);
    }
    glEnd();
    return true;
}
