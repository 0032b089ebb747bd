// The alert: texts and titles fitted into layout 3091, the modal passes, and the answer.
#include "framework/windows/alert.h"

#include <algorithm>
#include <initializer_list>

#include "foundation/values/product_identity.h"
#include "framework/app/application.h"
#include "framework/controls/static_text.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_drawing.h"
#include "framework/drawing/text_traits.h"
#include "framework/windows/dialog_handler.h"
#include "framework/windows/window.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/resource_files.h"

namespace {

AlertAnswerer gAlertAnswerer = nullptr;

// Room a title needs beside its text; the room between two buttons of the row, and
// between the row and the window's left edge.
constexpr int16_t kTitleMargin = 20;
constexpr int32_t kButtonGap = 10, kRowMargin = 20;

int16_t PaneWidth(const LPane& pane) {
    int16_t width = 0, height = 0;
    pane.CopyFrameSize(width, height);
    return width;
}

int16_t PaneHeight(const LPane& pane) {
    int16_t width = 0, height = 0;
    pane.CopyFrameSize(width, height);
    return height;
}

int16_t TextHeightInPane(const LStaticText& pane, const LString& text) {
    StTextStateSaver saver;
    ApplyTextStyleById(pane.GetTextTraitsID());
    return MeasureTextHeight(reinterpret_cast<const char*>(text.TextPtr()), text.Length(), PaneWidth(pane));
}

// The text goes into the pane and the dialog grows or shrinks by what the text needs
// beyond the pane's height; the other text pane keeps its height and moves.
struct Anchors {
    uint8_t left, top, right, bottom;
};
void FitTextPane(LWindow& dialog, LStaticText& pane, LStaticText* other, Anchors otherAnchors, const LString& text) {
    pane.SetCaption(text);
    if (other != nullptr) other->SetEdgeAnchors(otherAnchors.left, otherAnchors.top, otherAnchors.right, otherAnchors.bottom);
    pane.SetEdgeAnchors(1, 1, 1, 1);
    const int32_t delta = int32_t(TextHeightInPane(pane, text)) - PaneHeight(pane);
    dialog.ResizeContentBy(0, int16_t(delta));
}

int16_t TitleWidth(const LString& title) {
    return TTavrinGDI::Get().MeasureText(reinterpret_cast<const char*>(title.TextPtr()), title.Length());
}

// Widens the button leftwards (its right edge stays) when the title needs more room;
// answers by how much.
int16_t WidenLeftwards(LPane& button, const LString& title) {
    const int32_t grow = int32_t(TitleWidth(title)) + kTitleMargin - PaneWidth(button);
    if (grow <= 0) return 0;
    button.GrowFrameBy(int16_t(grow), 0, true);
    button.ShiftFrameBy(-grow, 0, true);
    return int16_t(grow);
}

LStr255 ListItem(int16_t listID, int16_t index) {
    LStr255 text;
    unsigned char buffer[256] = {};
    GetStringListItem(buffer, listID, index);
    text.Assign(buffer);
    return text;
}

int16_t FitCancelButton(LPane* button, const AlertRequest& request) {
    if (button == nullptr || request.cancelIndex == kAlertKeepTitle) return 0;
    if (request.cancelIndex == kAlertHideButton) {
        button->HidePane();
        return 0;
    }
    const LStr255 title = ListItem(request.stringListID, request.cancelIndex);
    const int16_t grown = WidenLeftwards(*button, title);
    button->SetCaption(title);
    return grown;
}

int16_t FitOKButton(LPane* button, const AlertRequest& request) {
    if (button == nullptr || request.okIndex == kAlertKeepTitle || request.okIndex == kAlertHideButton) return 0;
    const LStr255 title = ListItem(request.stringListID, request.okIndex);
    if (title.Length() == 0) return 0;
    const int16_t grown = WidenLeftwards(*button, title);
    button->SetCaption(title);
    return grown;
}

// The third button keeps its left edge.
void FitOtherButton(LPane* button, const AlertRequest& request) {
    if (button == nullptr || request.otherIndex == kAlertKeepTitle) return;
    if (request.otherIndex == kAlertHideButton) {
        button->HidePane();
        return;
    }
    const LStr255 title = ListItem(request.stringListID, request.otherIndex);
    button->SetCaption(title);
    const int32_t grow = int32_t(TitleWidth(title)) + kTitleMargin - PaneWidth(*button);
    if (grow > 0) button->GrowFrameBy(int16_t(grow), 0, true);
    button->ShowPane();
}

int32_t LeftOf(LPane* pane) {
    QDRect frame{};
    pane->GetFrameRectInWindow(frame);
    return frame.left;
}

int32_t RightOf(LPane* pane) {
    QDRect frame{};
    pane->GetFrameRectInWindow(frame);
    return frame.right;
}

// The room between the buttons of the row as laid out (the narrower of the two gaps).
int32_t ButtonGap(LPane* ok, LPane* cancel, LPane* other) {
    int32_t gap = kButtonGap;
    if (ok != nullptr && cancel != nullptr) gap = std::min(gap, LeftOf(ok) - RightOf(cancel));
    if (cancel != nullptr && other != nullptr) gap = std::min(gap, LeftOf(cancel) - RightOf(other));
    return std::max<int32_t>(gap, 0);
}

// The buttons shown, from OK leftwards, keep the layout's gap: a widened third button keeps
// its left edge only while it does not run into the button on its right (it covered Cancel
// when both were widened). A row that then passes the left margin widens the dialog, whose
// buttons follow its right edge.
void KeepButtonsApart(LWindow& dialog, int32_t gap, std::initializer_list<LPane*> rightToLeft) {
    bool first = true;
    int32_t limit = 0;   // the left edge of the button to the right
    for (LPane* button : rightToLeft) {
        if (button == nullptr || button->GetVisibleState() == triState_Off) continue;
        int32_t left = LeftOf(button);
        if (!first && RightOf(button) > limit - gap) {
            const int32_t shift = limit - gap - RightOf(button);
            button->ShiftFrameBy(shift, 0, true);
            left += shift;
        }
        first = false;
        limit = left;
    }
    if (!first && limit < kRowMargin) dialog.ResizeContentBy(int16_t(kRowMargin - limit), 0);
}

}  // namespace

void SetAlertAnswerer(AlertAnswerer answerer) { gAlertAnswerer = answerer; }

uint32_t AlertAnswerForMessage(int32_t message) {
    switch (message) {
    case msg_OK: return kAlertAnswerOK;
    case kAlertOtherButton: return kAlertAnswerOther;
    default: return kAlertAnswerCancel;
    }
}

void FitAlertToRequest(LWindow& dialog, const AlertRequest& request) {
    if (request.stringListID == kAlertLayoutTexts) return;
    auto* message = dynamic_cast<LStaticText*>(dialog.FindPaneWithId(FourCC("MSG ")));
    auto* info = dynamic_cast<LStaticText*>(dialog.FindPaneWithId(FourCC("Info")));
    // The explanation follows the bottom while the message grows; then the message stays
    // put while the explanation grows.
    if (message != nullptr) FitTextPane(dialog, *message, info, Anchors{1, 0, 1, 1}, request.message);
    if (info != nullptr) FitTextPane(dialog, *info, message, Anchors{1, 0, 1, 0}, request.explanation);

    StTextStateSaver saver;
    ApplyTextStyleById(0);
    LPane* cancel = dialog.FindPaneWithId(msg_Cancel);
    LPane* ok = dialog.FindPaneWithId(msg_OK);
    LPane* other = dialog.FindPaneWithId(kAlertOtherButton);
    const int32_t gap = ButtonGap(ok, cancel, other);
    const int16_t cancelGrown = FitCancelButton(cancel, request);
    const int16_t okGrown = FitOKButton(ok, request);
    FitOtherButton(other, request);
    if (okGrown > 0) {
        if (cancel != nullptr) cancel->ShiftFrameBy(-okGrown, 0, true);
        if (other != nullptr) other->ShiftFrameBy(-(int32_t(okGrown) + cancelGrown), 0, true);
    }
    KeepButtonsApart(dialog, gap, {ok, cancel, other});
}

uint32_t RunAlert(StDialogHandler& handler) {
    handler.GetDialog()->ShowPane();
    int32_t message = 0;
    while ((message = handler.RunOnce()) == 0) {
    }
    return AlertAnswerForMessage(message);
}

uint32_t ShowAlertDialog(int32_t, int16_t stringListID, const LString& message, const LString& explanation,
                         int16_t okIndex, int16_t cancelIndex, int16_t otherIndex) {
    AlertRequest request;
    request.stringListID = stringListID;
    request.message.Assign(message);
    request.explanation.Assign(explanation);
    request.okIndex = okIndex;
    request.cancelIndex = cancelIndex;
    request.otherIndex = otherIndex;
    if (const TProductIdentity* product = GetProductIdentity(false)) {
        product->ExpandTextMacros(request.message);
        product->ExpandTextMacros(request.explanation);
    }
    if (gAlertAnswerer != nullptr) return gAlertAnswerer(request);
    StDialogHandler handler(kAlertLayout, gApplication);
    FitAlertToRequest(*handler.GetDialog(), request);
    return RunAlert(handler);
}

void ShowListNoteAlert(int16_t stringListID, int16_t messageIndex, int16_t explanationIndex) {
    LStr255 message;
    LStr255 explanation;
    message.AssignStringListItem(stringListID, messageIndex);
    explanation.AssignStringListItem(stringListID, explanationIndex);
    // The list's own id: the layout's texts would leave the message out.
    ShowAlertDialog(0, stringListID, message, explanation, kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}

void ShowAlertAndNotify(int16_t stringListID, const LString& message, const LString& explanation, int16_t okIndex,
                        int16_t cancelIndex, int16_t otherIndex, LCommander* commander) {
    LStr255 messageCopy(message);
    LStr255 explanationCopy(explanation);
    if (const TProductIdentity* product = GetProductIdentity(true)) {
        product->ExpandTextMacros(messageCopy);
        product->ExpandTextMacros(explanationCopy);
    }
    const uint32_t answer =
        ShowAlertDialog(0, stringListID, messageCopy, explanationCopy, okIndex, cancelIndex, otherIndex);
    if (commander != nullptr) commander->HandleCommand(CommandT(answer), nullptr);
}
