/*
 * Feeds one constant table of class ids and creator functions into a layout registry. Both public
 * overloads go through the same template and differ just in the callable that receives each pair,
 * so the program's registry and a caller's registry are offered the same ids in the same order.
 * The table holds plain function pointers, and each is wrapped in a LayoutCreator at the moment it
 * is handed over. To add a framework class, add a table entry; neither overload needs a change.
 */
#include "framework/registry/framework_registrations.h"
#include "framework/attachments/drawing_attachments.h"
#include "framework/commander/tab_group.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/buttons.h"
#include "framework/controls/bevel_button.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/popup_button.h"
#include "framework/controls/scroll_bar.h"
#include "framework/controls/control_creators.h"
#include "framework/controls/control_pane.h"
#include "framework/controls/disclosure_triangle_imp.h"
#include "framework/controls/divider_control.h"
#include "framework/controls/group_box.h"
#include "framework/controls/picture_buttons.h"
#include "framework/controls/radio_group.h"
#include "framework/controls/separator_line.h"
#include "framework/controls/static_text.h"
#include "framework/controls/tabs_control.h"
#include "framework/controls/window_theme_attachment.h"
#include "framework/panes/picture_panes.h"
#include "framework/views/offscreen_view.h"
#include "framework/views/place_holder.h"
#include "framework/views/multi_panel_view.h"
#include "framework/views/radio_group_view.h"
#include "framework/views/panel_row.h"
#include "framework/views/scroller_view.h"
#include "framework/views/view.h"
#include "framework/views/view_with_location.h"
#include "framework/windows/dialog_box.h"
#include "framework/windows/window.h"
#include "toolbox/result_codes.h"

namespace {

// One table row. Because create is a plain function pointer, an entry written as a lambda must
// capture nothing. The entries 'tabs' and 'dtri' are lambdas since their constructors take a
// second argument besides the stream: the id 'itab' or 'idtr'. Those ids have entries of their own
// further on, so a change to one of them has to be made in both places.
struct Registration {
    uint32_t classID;
    std::unique_ptr<LayoutObject> (*create)(LStream&);
};

// In the order of the framework's full table, leaving out classes not built yet.
const Registration kRegistrations[] = {
    {FourCC("capt"), CreateCaptionFromRecord},
    {FourCC("gchk"), CreateCheckBoxFromRecord},
    {FourCC("gpsh"), CreatePushButtonFromRecord},
    {FourCC("grad"), CreateRadioButtonFromRecord},
    {FourCC("gbox"), CreateGroupBoxFromRecord},
    {FourCC("popm"), CreatePopupFromRecord},
    {FourCC("butn"), MakeLayoutObject<LButton>},
    {FourCC("pane"), MakeLayoutObject<LPane>},
    {FourCC("pict"), MakeLayoutObject<LPicture>},
    {FourCC("plac"), MakeLayoutObject<LPlaceHolder>},
    {FourCC("view"), MakeLayoutObject<LView>},
    {FourCC("ViLo"), MakeLayoutObject<TViewWithLocation>},
    {FourCC("wind"), MakeLayoutObject<LWindow>},
    {FourCC("radg"), MakeLayoutObject<LRadioGroup>},
    {FourCC("tabg"), MakeLayoutObject<LTabGroup>},
    {FourCC("cicn"), MakeLayoutObject<LCicnButton>},
    {FourCC("icnp"), MakeLayoutObject<LIconPane>},
    {FourCC("txbt"), MakeLayoutObject<LTextButton>},
    {FourCC("tbut"), MakeLayoutObject<LToggleButton>},
    {FourCC("offv"), MakeLayoutObject<LOffscreenView>},
    {FourCC("eras"), MakeLayoutObject<LEraseAttachment>},
    {FourCC("cers"), MakeLayoutObject<LColorEraseAttachment>},
    {FourCC("brda"), MakeLayoutObject<LBorderAttachment>},
    {FourCC("pnta"), MakeLayoutObject<LPaintAttachment>},
    {FourCC("TeRa"), MakeLayoutObject<TRadioButton>},
    {FourCC("rgpv"), MakeLayoutObject<LRadioGroupView>},
    {FourCC("mpvw"), MakeLayoutObject<LMultiPanelView>},
    {FourCC("sclv"), MakeLayoutObject<LScrollerView>},
    {FourCC("wtha"), MakeLayoutObject<LWindowThemeAttachment>},
    {FourCC("dlog"), MakeLayoutObject<LDialogBox>},
    {FourCC("cswt"), MakeLayoutObject<LGAColorSwatchControl>},
    {FourCC("tabs"), [](LStream& s) { return std::unique_ptr<LayoutObject>(new LTabsControl(&s, FourCC("itab"))); }},
    {FourCC("itab"), MakeLayoutObject<LGATabsControlImp>},
    {FourCC("dtri"), [](LStream& s) { return std::unique_ptr<LayoutObject>(new LDisclosureTriangle(&s, FourCC("idtr"))); }},
    {FourCC("idtr"), MakeLayoutObject<LGADisclosureTriangleImp>},
    {FourCC("etxt"), MakeLayoutObject<LEditText>},
    {FourCC("popb"), MakeLayoutObject<LPopupButton>},
    {FourCC("chbx"), MakeLayoutObject<LCheckBox>},
    {FourCC("tgbx"), MakeLayoutObject<LTextGroupBox>},
    {FourCC("stxt"), MakeLayoutObject<LStaticText>},
    {FourCC("push"), MakeLayoutObject<LPushButton>},
    {FourCC("rdbt"), MakeLayoutObject<LRadioButton>},
    {FourCC("sepl"), MakeLayoutObject<LSeparatorLine>},
    {FourCC("bbut"), MakeLayoutObject<LBevelButton>},
    {FourCC("sbar"), MakeLayoutObject<LScrollBar>},
    // The program's colour controls and the dividers of the scene window.
    {FourCC("ncoS"), MakeLayoutObject<TColourSwatchControl>},
    {FourCC("TcoS"), MakeLayoutObject<TColourTableView>},
    {FourCC("dVid"), MakeLayoutObject<TDividerControl>},
    {FourCC("sVid"), MakeLayoutObject<TSceneGraphDivider>},
    {FourCC("rSiz"), MakeLayoutObject<TRightView>},
    {FourCC("PnRw"), MakeLayoutObject<TPanelRow>},
};

// Add is any callable taking an id and a LayoutCreator. It is called in table order, so if an id
// were listed twice, the later entry would be offered last.
template <typename Add>
void RegisterAll(Add add) {
    // A fresh LayoutCreator is built for each call, which lets the callable move from it without
    // touching the constant table.
    for (const Registration& r : kRegistrations) add(r.classID, LayoutCreator(r.create));
}

}  // namespace

// Call this before the program registers its own classes: a later registration replaces an earlier
// one under the same id, so running it afterwards would put the framework's creators back.
void RegisterFrameworkClasses() {
    RegisterAll([](uint32_t id, LayoutCreator creator) { RegisterLayoutClass(id, std::move(creator)); });
}

// Capturing the registry by reference is enough here, because RegisterAll uses the callable before
// it returns and does not keep it.
void RegisterFrameworkClasses(LayoutClassRegistry& registry) {
    RegisterAll([&registry](uint32_t id, LayoutCreator creator) { registry.Register(id, std::move(creator)); });
}
