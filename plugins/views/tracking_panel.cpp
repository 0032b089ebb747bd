/*
 * Fills a settings panel from the heads-up display's plug-in and writes each change back to it. On
 * creation the browser gets one row per chooser atom, then the other controls are set and, last of
 * all, listened to. From then on ReceiveMessage finds the control by the message's number, stores
 * its value in the settings or the box style and has the plug-in apply them. Ticks in the
 * browser's rows do not pass this way: they go through the row item to its atom. Without the
 * plug-in the panel stays unfilled and ignores messages.
 */
#include "plugins/views/tracking_panel.h"

#include <memory>

#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "framework/controls/popup_button.h"
#include "framework/layout/class_registry.h"
#include "panels/browser/column_header.h"
#include "panels/browser/data_browser.h"
#include "panels/neo_slider.h"
#include "panels/widgets/font_popup.h"
#include "plugins/hud/hud_plugin.h"
#include "plugins/views/chooser_item.h"

namespace {

// Packs four characters into an id, the first in the highest byte: "Font" gives 0x466F6E74.
constexpr PaneIDT Id(const char (&id)[5]) {
    return PaneIDT(uint32_t(uint8_t(id[0])) << 24 | uint32_t(uint8_t(id[1])) << 16 | uint32_t(uint8_t(id[2])) << 8 |
                   uint32_t(uint8_t(id[3])));
}

constexpr PaneIDT kBrowserID = Id("InfA"), kBrowserFrameID = Id("dbFR");
constexpr PaneIDT kCornerID = Id("Corn"), kRealOnlyID = Id("Obje"), kShowDelayID = Id("ShDe");
constexpr PaneIDT kDelayGroupID = Id("DeDi"), kDelayID = Id("Dela"), kKeysID = Id("ShKe"), kKeysGroupID = Id("KeDi");
constexpr PaneIDT kShiftID = Id("Shif"), kControlID = Id("Cont"), kOptionID = Id("Opti"), kCommandID = Id("Comm");
constexpr PaneIDT kFontID = Id("Font"), kStyleID = Id("Styl"), kSizeID = Id("Size");
constexpr PaneIDT kValueColourID = Id("NamC"), kSecondColourID = Id("NaCC");
// The theme's check box width and the gap beside it.
constexpr int16_t kCheckColumnWidth = 17 + 6;

// A null result also tells callers that gHUDPlugin is null, so one test covers their later uses of
// both.
THUDSettings* Settings() { return gHUDPlugin != nullptr ? &gHUDPlugin->GetSettings() : nullptr; }

// The field's text as a decimal integer (digits after an optional sign; empty gives 0),
// cut to 16 bits as the font size keeps it.
int16_t SizeFromText(const LString& text) {
    int64_t value = 0;
    bool negative = false;
    // Characters count from 1. "12pt" stops at the p and gives 12, "-9" gives -9, and a lone sign
    // gives 0.
    for (int i = 1; i <= text.Length(); ++i) {
        const uint8_t c = text[i];
        if (i == 1 && (c == '-' || c == '+')) {
            negative = c == '-';
            continue;
        }
        if (c < '0' || c > '9') break;
        // Masking to 32 bits at each digit keeps a long run of digits from overflowing the 64-bit
        // value. The low 16 bits come out the same as without the mask: "70000" ends as 4464.
        value = (value * 10 + (c - '0')) & 0xFFFFFFFF;
    }
    return int16_t(uint16_t(negative ? -value : value));
}

}  // namespace

TTrackingPanel::TTrackingPanel(LStream* stream) : LView(stream) {}

TTrackingPanel::~TTrackingPanel() = default;

void TTrackingPanel::OnCreationComplete() {
    LView::OnCreationComplete();
    BuildChooserBrowser();
    BindControls();
}

void TTrackingPanel::BuildChooserBrowser() {
    auto* browser = dynamic_cast<TDataBrowser*>(FindPaneWithId(kBrowserID));
    if (browser == nullptr || gHUDPlugin == nullptr) return;
    int16_t width = 0, height = 0;
    browser->CopyFrameSize(width, height);
    // The name column takes what the check column leaves: a browser 200 wide gives it 177.
    const int16_t nameWidth = int16_t(width - kCheckColumnWidth);
    browser->AddColumn(new TColumnInfo(kChooserCheckColumn, LStr255(), kCheckColumnWidth, kCheckColumnWidth,
                                       kCheckColumnWidth, false, 0, true, false),
                       false);
    browser->AddColumn(new TColumnInfo(kChooserNameColumn, LStr255(), nameWidth, nameWidth, nameWidth, false, 0, false, false),
                       false);
    if (LPane* frame = FindPaneWithId(kBrowserFrameID)) frame->Attach(new TDataBrowserFrameAttachment(false, browser));
    // Listed by title; the display keeps its list in id order.
    TChooserList& list = gHUDPlugin->GetChooserList();
    // This sorts the display's own list in place, not a copy, so the sort by id below must follow
    // before anything else reads it. The rows hold shared pointers to the atoms and keep their
    // title order when the list is sorted back.
    SortChooserListByTitle(list);
    for (const auto& atom : list) browser->AddItem(new TChooserItem(atom), nullptr);
    SortChooserListById(list);
}

void TTrackingPanel::BindControls() {
    THUDSettings* settings = Settings();
    if (settings == nullptr) return;
    const THoverBoxStyle& style = gHUDPlugin->GetStyle();
    const struct {
        PaneIDT id;
        bool on;
    } boxes[] = {{kCornerID, settings->corner},          {kRealOnlyID, settings->realObjectsOnly},
                 {kShowDelayID, settings->showAfterDelay}, {kKeysID, settings->keyActivation},
                 {kShiftID, settings->shiftRequired},      {kControlID, settings->controlRequired},
                 {kOptionID, settings->optionRequired},    {kCommandID, settings->commandRequired}};
    for (const auto& box : boxes)
        if (auto* control = dynamic_cast<LControl*>(FindPaneWithId(box.id))) control->SetNumericValue(box.on ? 1 : 0);
    // These two are hidden but still set above and attached below, so their stored settings are
    // left as they were.
    for (PaneIDT hidden : {kOptionID, kCommandID})
        if (LPane* pane = FindPaneWithId(hidden)) pane->HidePane();
    if (auto* slider = dynamic_cast<TNeoSlider*>(FindPaneWithId(kDelayID))) slider->SetHighValue(settings->delay, true);
    if (auto* popup = dynamic_cast<TFontPopup*>(FindPaneWithId(kFontID))) popup->SelectFontByName(style.font.GetName());
    if (auto* popup = dynamic_cast<LPopupButton*>(FindPaneWithId(kStyleID))) {
        const int32_t fontStyle = style.font.GetStyle();
        // Menu items count from 1 and styles from 0: style 2 selects item 3. A style outside 0..3
        // selects item 1.
        popup->SetNumericValue(fontStyle >= 0 && fontStyle <= 3 ? fontStyle + 1 : 1);
    }
    // The size travels as text; ReceiveMessage reads the caption back through SizeFromText.
    if (auto* combo = dynamic_cast<TComboBox*>(FindPaneWithId(kSizeID))) combo->SetCaption(LStr255(int32_t(style.font.GetSize())));
    if (auto* swatch = dynamic_cast<LColourSwatchBase*>(FindPaneWithId(kValueColourID)))
        swatch->SetSwatchColour(settings->valueColour);
    if (auto* swatch = dynamic_cast<LColourSwatchBase*>(FindPaneWithId(kSecondColourID)))
        swatch->SetSwatchColour(settings->secondColour);
    EnableGroup(kDelayGroupID, settings->showAfterDelay);
    EnableGroup(kKeysGroupID, settings->keyActivation);
    // Attached only after every control has its value, so that filling the panel does not send its
    // own settings back through ReceiveMessage and apply them once per control.
    for (PaneIDT id : {kCornerID, kRealOnlyID, kShowDelayID, kDelayID, kKeysID, kShiftID, kControlID, kOptionID,
                       kCommandID, kFontID, kStyleID, kSizeID, kValueColourID, kSecondColourID})
        if (auto* broadcaster = dynamic_cast<LBroadcaster*>(FindPaneWithId(id))) broadcaster->AttachListener(this);
}

void TTrackingPanel::EnableGroup(PaneIDT group, bool on) {
    LPane* pane = FindPaneWithId(group);
    if (pane == nullptr) return;
    if (on)
        pane->EnablePane();
    else
        pane->DisablePane();
}

void TTrackingPanel::ReceiveMessage(TMessage* message) {
    THUDSettings* settings = Settings();
    if (settings == nullptr) return;
    const PaneIDT id = PaneIDT(message->GetNumber());
    LPane* pane = FindPaneWithId(id);
    if (pane == nullptr) return;
    THoverBoxStyle& style = gHUDPlugin->GetStyle();
    // Meaningful for the check boxes only; the slider, menus, size field and swatches are read
    // from the pane instead.
    const bool on = message->GetFirstValue() != 0;
    if (id == kCornerID) settings->corner = on;
    else if (id == kRealOnlyID) settings->realObjectsOnly = on;
    else if (id == kShiftID) settings->shiftRequired = on;
    else if (id == kControlID) settings->controlRequired = on;
    else if (id == kOptionID) settings->optionRequired = on;
    else if (id == kCommandID) settings->commandRequired = on;
    else if (id == kShowDelayID) {
        settings->showAfterDelay = on;
        // Only the group's panes are disabled; the stored delay survives switching the box off and
        // on.
        EnableGroup(kDelayGroupID, on);
    } else if (id == kKeysID) {
        settings->keyActivation = on;
        EnableGroup(kKeysGroupID, on);
    } else if (id == kDelayID) {
        if (auto* slider = dynamic_cast<TNeoSlider*>(pane)) {
            // Within the display's range, as the preferences keep it.
            const double ticks = slider->GetHighValue();
            // The limits are tested on the double, before the cast, so a value too large for an
            // int32_t is never converted. The fraction is dropped: 30.7 becomes 30.
            settings->delay = ticks < 0.0 ? 0 : ticks > kLongestHoverDelay ? kLongestHoverDelay : int32_t(ticks);
        }
    } else if (id == kSizeID) {
        LStr255 text;
        pane->GetCaption(text);
        style.font.SetSize(SizeFromText(text));
    } else if (id == kStyleID) {
        const int32_t item = static_cast<LControl*>(pane)->GetNumericValue();
        // The reverse of the mapping in BindControls: item 3 gives style 2, and an item outside
        // 1..4 gives 0.
        style.font.SetStyle(item >= 1 && item <= 4 ? item - 1 : 0);
    } else if (id == kFontID) {
        if (auto* popup = dynamic_cast<LPopupButton*>(pane)) {
            LStr255 name;
            // The font is stored by the name shown in the menu, not by its item number, which
            // depends on the menu's contents.
            popup->GetItemText(int16_t(popup->GetNumericValue()), name);
            style.font.SetName(name);
        }
    } else if (id == kValueColourID || id == kSecondColourID) {
        auto* swatch = dynamic_cast<LColourSwatchBase*>(pane);
        // Leaves without applying, since no colour could be read.
        if (swatch == nullptr) return;
        TRGBColor colour;
        swatch->GetSwatchColour(colour);
        // Both swatches share the reading above; the id decides which colour is replaced.
        if (id == kValueColourID)
            settings->SetValueColour(colour);
        else
            settings->SetSecondColour(colour);
    } else {
        // A number that matches none of the controls changes nothing, so the settings are not
        // applied again.
        return;
    }
    // Reached once per handled message, after the value is stored; a new branch above must fall
    // through to here to take effect.
    gHUDPlugin->ApplySettings();
}

void RegisterTrackingPanelClasses() {
    RegisterLayoutClass(kTrackingPanelClassID, [](LStream& stream) -> std::unique_ptr<LayoutObject> {
        return std::make_unique<TTrackingPanel>(&stream);
    });
    // The layout can create the browser by its own class id; BuildChooserBrowser later finds it by
    // pane id and adds the columns and rows.
    RegisterLayoutClass(kChooserBrowserClassID, [](LStream& stream) -> std::unique_ptr<LayoutObject> {
        return std::make_unique<TDataBrowser>(&stream);
    });
}
