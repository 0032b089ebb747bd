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
#include "framework/views/scroller_view.h"
#include "framework/views/view.h"
#include "framework/views/view_with_location.h"
#include "framework/windows/dialog_box.h"
#include "framework/windows/window.h"
#include "toolbox/result_codes.h"

namespace {

// Each creator runs the class's layout-stream constructor.
template <typename T>
std::unique_ptr<LayoutObject> Make(LStream& stream) {
    return std::make_unique<T>(&stream);
}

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
    {FourCC("butn"), Make<LButton>},
    {FourCC("pane"), Make<LPane>},
    {FourCC("pict"), Make<LPicture>},
    {FourCC("plac"), Make<LPlaceHolder>},
    {FourCC("view"), Make<LView>},
    {FourCC("ViLo"), Make<TViewWithLocation>},
    {FourCC("wind"), Make<LWindow>},
    {FourCC("radg"), Make<LRadioGroup>},
    {FourCC("tabg"), Make<LTabGroup>},
    {FourCC("cicn"), Make<LCicnButton>},
    {FourCC("icnp"), Make<LIconPane>},
    {FourCC("txbt"), Make<LTextButton>},
    {FourCC("tbut"), Make<LToggleButton>},
    {FourCC("offv"), Make<LOffscreenView>},
    {FourCC("eras"), Make<LEraseAttachment>},
    {FourCC("cers"), Make<LColorEraseAttachment>},
    {FourCC("brda"), Make<LBorderAttachment>},
    {FourCC("pnta"), Make<LPaintAttachment>},
    {FourCC("TeRa"), Make<TRadioButton>},
    {FourCC("rgpv"), Make<LRadioGroupView>},
    {FourCC("mpvw"), Make<LMultiPanelView>},
    {FourCC("sclv"), Make<LScrollerView>},
    {FourCC("wtha"), Make<LWindowThemeAttachment>},
    {FourCC("dlog"), Make<LDialogBox>},
    {FourCC("cswt"), Make<LGAColorSwatchControl>},
    {FourCC("tabs"), [](LStream& s) { return std::unique_ptr<LayoutObject>(new LTabsControl(&s, FourCC("itab"))); }},
    {FourCC("itab"), Make<LGATabsControlImp>},
    {FourCC("dtri"), [](LStream& s) { return std::unique_ptr<LayoutObject>(new LDisclosureTriangle(&s, FourCC("idtr"))); }},
    {FourCC("idtr"), Make<LGADisclosureTriangleImp>},
    {FourCC("etxt"), Make<LEditText>},
    {FourCC("popb"), Make<LPopupButton>},
    {FourCC("chbx"), Make<LCheckBox>},
    {FourCC("tgbx"), Make<LTextGroupBox>},
    {FourCC("stxt"), Make<LStaticText>},
    {FourCC("push"), Make<LPushButton>},
    {FourCC("rdbt"), Make<LRadioButton>},
    {FourCC("sepl"), Make<LSeparatorLine>},
    {FourCC("bbut"), Make<LBevelButton>},
    {FourCC("sbar"), Make<LScrollBar>},
    // The program's colour controls and the dividers of the scene window.
    {FourCC("ncoS"), Make<TColourSwatchControl>},
    {FourCC("TcoS"), Make<TColourTableView>},
    {FourCC("dVid"), Make<TDividerControl>},
    {FourCC("sVid"), Make<TSceneGraphDivider>},
    {FourCC("rSiz"), Make<TRightView>},
};

template <typename Add>
void RegisterAll(Add add) {
    for (const Registration& r : kRegistrations) add(r.classID, LayoutCreator(r.create));
}

}  // namespace

void RegisterFrameworkClasses() {
    RegisterAll([](uint32_t id, LayoutCreator creator) { RegisterLayoutClass(id, std::move(creator)); });
}

void RegisterFrameworkClasses(LayoutClassRegistry& registry) {
    RegisterAll([&registry](uint32_t id, LayoutCreator creator) { registry.Register(id, std::move(creator)); });
}
