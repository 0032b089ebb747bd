#pragma once
// Text traits: the 'Txtr' resources that give panes their face, size, style, colour and
// justification, applied to the drawing object or made into Win32 fonts. Fonts are kept in
// one table for the program's life, one per traits id or per logical font.
#include "framework/layout/layout_resources.h"
#include "render/port/font_face.h"
#include <optional>
#include <windows.h>

class LString;

// 'Txtr' id with its font number resolved; nothing when the resource is missing.
std::optional<TextTraitsRecord> LoadTextTraits(int16_t id);

// Sets the drawing object's text state from the record (null: the system default) and
// answers the record's justification (0 for the default).
int16_t ApplyTextTraitsRecord(const TextTraitsRecord* record);
// Id 0 and a missing record both give the default style.
int16_t ApplyTextStyleById(int16_t id);
// A record naming "Verdana" gives way to the record after it where that face is not
// installed; any other id (and 0) stays.
int16_t TraitsIDWithVerdanaFallback(int16_t id);

// The font of traits id (0: the system family at 12 points). Owned by the font table.
HFONT GetTraitsFont(int16_t id);
// The font of a logical font; two requests for the same one answer the same font.
HFONT GetLogFontFont(const LOGFONTA& logical);
// A new font the caller owns: the family name cut to 31 characters, height -size.
HFONT CreateTraitsFont(const LString& familyName, int16_t size, LOGFONTA* out, int16_t angle);
// Deletes every font of the table.
void DisposeFontTable();

// A native control window takes the font of traits id (WM_SETFONT).
void SetNativeFontFromTraits(HWND window, int16_t id, bool redraw = false);
