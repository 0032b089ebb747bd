#include "framework/controls/static_text.h"
#include "framework/controls/buttons.h"
#include "framework/drawing/text_drawing.h"
#include "framework/drawing/text_traits.h"
#include "render/port/tavrin_gdi.h"
#include <string>

// Its record has the shape of the buttons' title record: a skipped kind, the traits, the title.
LStaticText::LStaticText(LStream* stream) : LControl(stream) {
    ButtonTitleRecord record;
    ReadButtonTitleRecord(*stream, record);
    mTitle.Assign(record.title);
    mTextTraitsID = record.textTraitsID;
}

LStaticText::LStaticText(const PaneRecord& pane, const LString& title, int16_t textTraitsID)
    : LControl(pane, 0, 0, 0, 0), mTitle(title), mTextTraitsID(textTraitsID) {}

LString& LStaticText::GetCaption(LString& text) {
    text.Assign(mTitle);
    return text;
}

void LStaticText::SetCaption(const LString& text) {
    mTitle.Assign(text);
    SyncNativeText();
    InvalidateFrame();
}

void LStaticText::SyncNativeText() {
    if (mNativeWindow == nullptr) return;
    const std::string text(reinterpret_cast<const char*>(mTitle.TextPtr()), mTitle.Length());
    SetWindowTextA(mNativeWindow, text.c_str());
}

void LStaticText::DrawContent() {
    QDRect frame;
    GetFrameRectLocal(frame);
    const int16_t justification = ApplyTextStyleById(mTextTraitsID);
    // The window colours bring the background; the text keeps the colour of its traits.
    TTavrinGDI& gdi = TTavrinGDI::Get();
    TRGBColor textColour;
    gdi.GetDrawColor(textColour);
    ApplyWindowColours();
    gdi.SetDrawColor(&textColour);
    DrawTextJustified(reinterpret_cast<const char*>(mTitle.TextPtr()), mTitle.Length(), frame, justification);
}
