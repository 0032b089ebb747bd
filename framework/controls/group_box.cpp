#include "framework/controls/group_box.h"
#include "foundation/io/stream.h"
#include "framework/controls/win32_control.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_traits.h"
#include "render/port/tavrin_gdi.h"
#include <optional>
#include <string>

int32_t GroupBoxRaise(bool emptyTitle, int16_t ascent, int16_t descent, int16_t leading) {
    int32_t raise = 3;
    if (emptyTitle) raise += (int32_t(ascent) + descent + leading) / 2;
    return raise;
}

// After the view record: the place of a control record and a kind, both unused.
LTextGroupBox::LTextGroupBox(LStream* stream) : LView(stream) {
    uint8_t unused[18] = {};
    stream->ReadAvailable(unused, sizeof(unused));
    mTextTraitsID = stream->ReadShort();
    unsigned char text[256] = {};
    stream->ReadPascalString(text);
    mTitle.Assign(text);
    mTitle.TranslateChars();
}

// The traits' metrics on the pane's own port, whose text state and colour stay as they were.
FontMetricsRecord LTextGroupBox::MeasureTraits() {
    std::optional<StPortSaver> port;
    if (GrafPtr owner = GetOwnerPort()) port.emplace(owner);
    StTextStateSaver text;
    StColorSaver colours;
    ApplyTextStyleById(mTextTraitsID);
    FontMetricsRecord metrics;
    TTavrinGDI::Get().GetFontMetrics(metrics);
    return metrics;
}

// Subpanes are left alone: the group box's window is no parent for native controls.
void LTextGroupBox::CreateNativeParts() {
    if (mNativeWindow != nullptr) return;
    int32_t h = 0, v = 0;
    GetLocationInNativeParent(h, v);
    FontMetricsRecord metrics;
    const bool emptyTitle = mTitle.Length() == 0;
    if (emptyTitle) metrics = MeasureTraits();
    v -= GroupBoxRaise(emptyTitle, metrics.ascent, metrics.descent, metrics.leading);

    const std::string text(reinterpret_cast<const char*>(mTitle.TextPtr()), mTitle.Length());
    // Never disabled by its style: the shared creation leaves group boxes enabled.
    HWND window = CreateNativeControlWindowAt(*this, "button", text.c_str(), BS_GROUPBOX, kNativeIdGroupBox,
                                              WS_EX_TRANSPARENT, h, v, mWidth, mHeight);
    if (window == nullptr) return;
    SetNativeFontFromTraits(window, mTextTraitsID);
    if (IsVisible()) ShowWindow(window, SW_SHOWNA);
}
