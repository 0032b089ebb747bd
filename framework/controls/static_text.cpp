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
    const char* text = reinterpret_cast<const char*>(mTitle.TextPtr());
    // A title wrapped to more lines than its frame has room for would lose its words past the
    // first line: it ends with an ellipsis on that line instead (a word alone stays whole).
    const GdiTextMeasurer measure;
    const TextFontMetrics metrics = measure.Metrics();
    const bool oneLineFrame = frame.bottom - frame.top < 2 * (metrics.ascent + metrics.descent + metrics.leading);
    const QDRect unbounded{frame.top, frame.left, int16_t(frame.top + 4 * (frame.bottom - frame.top) + 64), frame.right};
    if (oneLineFrame && mTitle.Length() > 0 &&
        LayoutJustifiedText(measure, text, mTitle.Length(), unbounded, justification).size() > 1) {
        DrawStringInBox(mTitle.PStringPtr(), frame, justification, true);
        return;
    }
    DrawTextJustified(text, mTitle.Length(), frame, justification);
}
