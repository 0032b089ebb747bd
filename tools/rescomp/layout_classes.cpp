#include "tools/rescomp/layout_classes.h"

namespace rescomp {

namespace {

using F = FieldSpec;
using T = FieldType;
using Fields = std::vector<FieldSpec>;

Fields Join(std::initializer_list<Fields> parts) {
    Fields all;
    for (const Fields& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

const Fields kPane = {
    {"id", T::i32, 1, nullptr},       {"size", T::i16, 2, nullptr},    {"visible", T::u8, 1, "1"},
    {"enabled", T::u8, 1, "1"},       {"bind", T::u8, 4, "0,0,0,0"},   {"at", T::i32, 2, nullptr},
    {"user", T::i32, 1, "0"},         {"super", T::i32, 1, "-1"},
};
const Fields kView = {
    {"image", T::i32, 2, "0,0"}, {"scroll", T::i32, 2, "0,0"}, {"units", T::i32, 2, "1,1"}, {"reconcile", T::i16, 1, "0"},
};
const Fields kControl = {
    {"message", T::i32, 1, "0"}, {"value", T::i32, 1, "0"}, {"min", T::i32, 1, "0"}, {"max", T::i32, 1, "0"},
};
const Fields kWindow = {
    {"template", T::i16, 1, nullptr},   {"layer", T::layer, 1, nullptr},     {"attributes", T::attributes, 1, "0"},
    {"min-size", T::i16, 2, "0,0"},     {"max-size", T::i16, 2, "-1,-1"},    {"standard-size", T::i16, 2, "-1,-1"},
    {"user", T::i32, 1, "0"},
};
const Fields kAttachment = {{"message", T::i32, 1, "0"}, {"continue", T::u8, 1, "1"}, {"owned", T::u8, 1, "1"}};
const Fields kColours = {{"foreground", T::u16, 3, "0,0,0"}, {"background", T::u16, 3, "65535,65535,65535"}};
const Fields kPen = {{"pen-size", T::i16, 2, "1,1"}, {"pen-mode", T::i16, 1, "8"}, {"pattern", T::i16, 1, "3"}};
const Fields kKindTraitsTitle = {{"kind", T::i16, 1, "0"}, {"traits", T::i16, 1, "0"}, {"title", T::text, 1, "\"\""}};

Fields Zeros(int n) { return {{nullptr, T::zeros, n, nullptr}}; }

// The control record's minimum holds the menu id and its maximum the title width.
Fields Popup() {
    return Join({kPane, kControl,
                 {{"flags", T::i16, 1, "0"}, {"traits", T::i16, 1, "0"}, {"title", T::text, 1, "\"\""},
                  {"reference", T::i32, 1, "0"}, {"item", T::i16, 1, "1"}}});
}

// The divider's minimums of its two panes and their ids.
Fields Divider() {
    return Join({kPane, kControl,
                 {{"first-minimum", T::i16, 1, "0"}, {"second-minimum", T::i16, 1, "0"}, {"first", T::i32, 1, nullptr},
                  {"second", T::i32, 1, "0"}}});
}

Fields EditField() {
    return Join({kPane, kControl, kKindTraitsTitle, {{"max-chars", T::i16, 1, "255"}, {"options", T::u8, 1, "0"}}, Zeros(1)});
}

// The drawn buttons' record: the base button's kind and auto-repeat, then the choice
// button's skin, image, label and joins.
Fields ChoiceButton() {
    return Join({kPane, kControl,
                 {{"kind", T::i32, 1, "0"}, {"repeat", T::u8, 1, "0"}, {"alternate", T::u8, 1, "0"},
                  {"image", T::text, 1, "\"\""}, {"label", T::text, 1, "\"\""}, {"fit", T::u8, 1, "0"},
                  {"join-left", T::u8, 1, "0"}, {"join-right", T::u8, 1, "0"}}});
}

// A go-to panel's view record, then its latitude field, longitude field and sky frame.
Fields GotoPanel() {
    return Join({kPane, kView,
                 {{"latitude-field", T::i32, 1, nullptr}, {"longitude-field", T::i32, 1, nullptr},
                  {"frame", T::i32, 1, nullptr}}});
}

// The program's slider of real values: its message, bounds, values, linked fields and detent.
Fields NeoSliderFields() {
    return Join({kPane,
                 {{"message", T::i32, 1, "0"}, {"min", T::text, 1, "\"0\""}, {"max", T::text, 1, "\"1\""},
                  {"low", T::text, 1, "\"0\""}, {"high", T::text, 1, "\"0\""}, {"has-low", T::u8, 1, "0"},
                  {"has-high", T::u8, 1, "1"}, {"low-field", T::i32, 1, "0"}, {"high-field", T::i32, 1, "0"},
                  {"fixed", T::u8, 1, "1"}, {"decimals", T::i16, 1, "0"}, {"ticks", T::i16, 1, "0"},
                  {"has-detent", T::u8, 1, "0"}, {"detent", T::text, 1, "\"0\""}}});
}

std::vector<LayoutClass> MakeClasses() {
    using R = LayoutRole;
    return {
        {FourCC("pane"), R::pane, kPane},
        {FourCC("view"), R::view, Join({kPane, kView})},
        {FourCC("offv"), R::view, Join({kPane, kView})},
        {FourCC("wind"), R::view, kWindow},
        {FourCC("dlog"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        // attachments
        {FourCC("eras"), R::attachment, kAttachment},
        {FourCC("cers"), R::attachment, Join({kAttachment, kColours})},
        {FourCC("brda"), R::attachment, Join({kAttachment, kPen, kColours})},
        {FourCC("pnta"), R::attachment, Join({kAttachment, kPen, kColours})},
        {FourCC("wtha"), R::attachment,
         Join({kAttachment, {{"active-brush", T::i16, 1, "0"}, {"inactive-brush", T::i16, 1, "0"}}, Zeros(4)})},
        // native buttons and simple controls
        {FourCC("chbx"), R::pane, Join({kPane, kControl, kKindTraitsTitle})},
        {FourCC("sbar"), R::pane, Join({kPane, kControl})},
        {FourCC("rdbt"), R::pane, Join({kPane, kControl, kKindTraitsTitle})},
        {FourCC("push"), R::pane, Join({kPane, kControl, kKindTraitsTitle, {{"default", T::u8, 1, "0"}}})},
        {FourCC("tgbx"), R::view, Join({kPane, kView, Zeros(18), {{"traits", T::i16, 1, "0"}, {"title", T::text, 1, "\"\""}}})},
        {FourCC("stxt"), R::pane, Join({kPane, kControl, kKindTraitsTitle})},
        {FourCC("sepl"), R::pane, kPane},
        {FourCC("bbut"), R::pane, Join({kPane, kControl, Zeros(4), {{"title", T::text, 1, "\"\""}}, Zeros(15)})},
        // the short control records
        {FourCC("capt"), R::pane, Join({kPane, {{"title", T::text, 1, "\"\""}, {"traits", T::i16, 1, "0"}}})},
        {FourCC("gbox"), R::view, Join({kPane, {{"title", T::text, 1, "\"\""}, {"traits", T::i16, 1, "0"}}})},
        {FourCC("gchk"), R::pane, Join({kPane, kControl, kKindTraitsTitle, Zeros(4)})},
        {FourCC("grad"), R::pane, Join({kPane, kControl, kKindTraitsTitle, Zeros(4)})},
        {FourCC("gpsh"), R::pane, Join({kPane, kControl, kKindTraitsTitle, Zeros(4)})},
        {FourCC("popm"), R::pane,
         Join({kPane, kControl, kKindTraitsTitle, {{"reference", T::i32, 1, "0"}, {"item", T::i16, 1, "1"}}})},
        // edit field, popup (min: menu id, max: title width)
        {FourCC("etxt"), R::pane,
         Join({kPane, kControl, kKindTraitsTitle, {{"max-chars", T::i16, 1, "255"}, {"options", T::u8, 1, "0"}}, Zeros(1)})},
        {FourCC("popb"), R::pane, Popup()},
        {FourCC("Comb"), R::pane, Popup()},   // the program's combo box reads the popup's record
        {FourCC("LoSc"), R::pane, Popup()},   // the scenery popup, filled from the sceneries
        {FourCC("TFon"), R::pane, Popup()},   // the font popup, filled from the installed families
        // buttons and radio groups
        {FourCC("butn"), R::pane,
         Join({kPane, kControl, {{"graphic-kind", T::u32, 1, nullptr}, {"normal", T::i16, 1, nullptr}, {"pushed", T::i16, 1, nullptr}}})},
        {FourCC("TeRa"), R::pane,
         Join({kPane, kControl, {{"graphic-kind", T::u32, 1, nullptr}, {"normal", T::i16, 1, nullptr}, {"pushed", T::i16, 1, nullptr}}})},
        {FourCC("cicn"), R::pane, Join({kPane, kControl, {{"normal", T::i16, 1, nullptr}, {"pushed", T::i16, 1, nullptr}}})},
        {FourCC("txbt"), R::pane,
         Join({kPane, kControl, {{"title", T::text, 1, "\"\""}, {"traits", T::i32, 1, "0"}, {"selected-style", T::i16, 1, "0"}}})},
        {FourCC("tbut"), R::pane, Join({kPane, kControl, {{"graphic-kind", T::u32, 1, nullptr}, {"graphics", T::i16, 5, nullptr}}})},
        {FourCC("radg"), R::other, {{"radios", T::idList, 0, nullptr}}},
        {FourCC("rgpv"), R::view, Join({kPane, kView})},
        {FourCC("buHe"), R::pane,
         Join({kPane, kControl,
               {{"graphic-kind", T::u32, 1, nullptr}, {"normal", T::i16, 1, nullptr}, {"pushed", T::i16, 1, nullptr},
                {"topic", T::text, 1, "\"\""}}})},
        {FourCC("tabg"), R::commander, {}},
        {FourCC("dtri"), R::pane, Join({kPane, kControl, kKindTraitsTitle})},
        // picture, icon and placeholder panes
        {FourCC("icnp"), R::pane, Join({kPane, {{"icon", T::i16, 1, nullptr}}})},
        {FourCC("pict"), R::view, Join({kPane, kView, {{"picture", T::i16, 1, nullptr}}})},
        {FourCC("plac"), R::view, Join({kPane, kView, {{"align", T::i16, 1, "0"}}})},
        // a picture of the textures folder: its file name, then whether it fills the frame
        {FourCC("TTpa"), R::pane, Join({kPane, {{"texture", T::text, 1, nullptr}, {"fill", T::u8, 1, "0"}}})},
        // views of controls and panels
        {FourCC("tabs"), R::view,
         Join({kPane, kView, kControl, kKindTraitsTitle, {{"initial", T::i16, 1, "1"}}})},
        {FourCC("mpvw"), R::view,
         Join({kPane, kView,
               {{"panels", T::shortList, 0, nullptr}, {"initial", T::u16, 1, "1"}, {"switch-message", T::i32, 1, "0"},
                {"listen", T::u8, 1, "0"}}})},
        {FourCC("sclv"), R::view,
         Join({kPane, kView,
               {{"horizontal-bar", T::i16, 2, "-1,0"}, {"vertical-bar", T::i16, 2, "-1,0"}, {"scrolled", T::i32, 1, nullptr}},
               Zeros(1)})},
        // the sky window's scroller: the scroller's record and two switches nothing reads
        {FourCC("SSce"), R::view,
         Join({kPane, kView,
               {{"horizontal-bar", T::i16, 2, "-1,0"}, {"vertical-bar", T::i16, 2, "-1,0"}, {"scrolled", T::i32, 1, nullptr}},
               Zeros(3)})},
        // the program's sky window and the scene pane it holds
        {FourCC("SkyW"), R::view, kWindow},
        // a sky window's controls in a window of their own, which its close box hides
        {FourCC("CoWi"), R::view, kWindow},
        {FourCC("FloT"), R::view, kWindow},
        {FourCC("Scen"), R::view, Join({kPane, kView})},
        {FourCC("dVid"), R::pane, Divider()},
        {FourCC("sVid"), R::pane, Divider()},
        {FourCC("rSiz"), R::view, Join({kPane, kView})},
        // panels side by side that scroll sideways once the row is narrower than they are
        {FourCC("PnRw"), R::view, Join({kPane, kView})},
        {FourCC("cswt"), R::pane,
         Join({kPane, kControl, {{"colour", T::u16, 3, "0,0,0"}, {"prompt", T::text, 1, "\"\""}}})},
        {FourCC("ncoS"), R::pane,
         Join({kPane, kControl, {{"colour", T::u16, 3, "0,0,0"}, {"prompt", T::text, 1, "\"\""}}})},
        {FourCC("TcoS"), R::pane, Join({kPane, kControl})},
        // the program's real-valued slider and the tuning window that holds nine of them
        // the time controls: the date and time field, the time step, the flow buttons
        {FourCC("EdTi"), R::view,
         Join({kPane, kView,
               {{"frame", T::u8, 1, "1"}, {"linked", T::i32, 1, "32767"}, {"daylight", T::u8, 1, "0"},
                {"show-time", T::u8, 1, "1"}, {"show-date", T::u8, 1, "1"}}})},
        {FourCC("TiSt"), R::view,
         Join({kPane, kView, {{"frame", T::u8, 1, "1"}, {"linked", T::i32, 1, "32767"}}, Zeros(2)})},
        {FourCC("cTog"), R::pane, ChoiceButton()},
        {FourCC("TCon"), R::pane, ChoiceButton()},
        // the unit editors and their list of units (with the list's text style)
        {FourCC("UnLi"), R::view, Join({kPane, kView, {{"text-style", T::i16, 1, "0"}}})},
        {FourCC("Unit"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        {FourCC("FUni"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        // the drawn button with a centred caption: the base button's kind and auto-repeat
        {FourCC("ZTex"), R::pane,
         Join({kPane, kControl,
               {{"kind", T::i32, 1, "0"}, {"repeat", T::u8, 1, "0"}, {"text-style", T::i16, 1, "0"},
                {"title", T::text, 1, "\"\""}}})},
        // the toolbar's tool icon and menu
        {FourCC("ToPo"), R::pane, kPane},
        {FourCC("FOVd"), R::pane, kPane},
        // clusters: an etched box whose title is a check box or a popup
        {FourCC("CChe"), R::view,
         Join({kPane, kView, {{"checked", T::u8, 1, "0"}, {"text-style", T::i16, 1, "0"}, {"title", T::text, 1, "\"\""}}})},
        {FourCC("CpoP"), R::view,
         Join({kPane, kView,
               {{"initial", T::u8, 1, "0"}, {"text-style", T::i16, 1, "0"}, {"title", T::text, 1, "\"\""},
                {"menu", T::i16, 1, "-12345"}, {"popup-width", T::i16, 1, "120"}}})},
        // the observer's place, with or without its menu
        {FourCC("EleS"), R::view, Join({kPane, kView, {{"popup", T::u8, 1, "1"}}})},
        // the toolbar's zoom and elevation icons: buttons whose user value 1 zooms in or raises
        {FourCC("ZooI"), R::pane,
         Join({kPane, kControl, {{"graphic-kind", T::u32, 1, nullptr}, {"normal", T::i16, 1, nullptr}, {"pushed", T::i16, 1, nullptr}}})},
        {FourCC("EleI"), R::pane,
         Join({kPane, kControl, {{"graphic-kind", T::u32, 1, nullptr}, {"normal", T::i16, 1, nullptr}, {"pushed", T::i16, 1, nullptr}}})},
        // the number fields: the edit field's record, then their own values
        {FourCC("nInt"), R::pane,
         Join({EditField(), {{"value-message", T::i32, 1, "0"}, {"minimum", T::i32, 1, "0"},
                             {"maximum", T::i32, 1, "0"}, {"initial", T::i32, 1, "0"}}})},
        {FourCC("nFlo"), R::pane, Join({EditField(), {{"value-message", T::i32, 1, "0"}, {"decimals", T::i16, 1, "0"}}})},
        {FourCC("Live"), R::pane, EditField()},
        {FourCC("SupS"), R::pane, NeoSliderFields()},
        // the scene toolbar's field-of-view slider: a slider record
        {FourCC("ZoSl"), R::pane, NeoSliderFields()},
        // the media window's position in its movie: a slider record
        {FourCC("MPos"), R::pane, NeoSliderFields()},
        {FourCC("Gizm"), R::view, kWindow},
        // the preferences window, its panels, the star preview and the sound-set popup
        {FourCC("Pref"), R::view, kWindow},
        {FourCC("PrfP"), R::view, Join({kPane, kView})},
        {FourCC("StBr"), R::view, Join({kPane, kView})},
        {FourCC("SoPo"), R::pane, Popup()},
        // the program's lists of catalogue attributes
        {FourCC("AtLi"), R::view, Join({kPane, kView})},
        {FourCC("FaLi"), R::view, Join({kPane, kView})},
        // side panels, the views that hold them, the side tab strip and the popup dialog
        {FourCC("PaEl"), R::view, Join({kPane, kView})},
        {FourCC("MuSc"), R::view,
         Join({kPane, kView,
               {{"panels", T::shortList, 0, nullptr}, {"initial", T::u16, 1, "1"}, {"switch-message", T::i32, 1, "0"},
                {"listen", T::u8, 1, "0"}}})},
        {FourCC("tabS"), R::view, Join({kPane, kView})},
        {FourCC("PDLG"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        // the observing planner's panel and its list
        // the month calendar: the styles of its title, arrows, weekday names and days
        {FourCC("CDRP"), R::pane,
         Join({kPane, kControl,
               {{"title-style", T::i16, 1, "0"}, {"arrow-style", T::i16, 1, "0"}, {"weekday-style", T::i16, 1, "0"},
                {"day-style", T::i16, 1, "0"}, {"other-day-style", T::i16, 1, "0"}}})},
        {FourCC("pLPa"), R::view, Join({kPane, kView})},
        {FourCC("TePa"), R::view, Join({kPane, kView})},
        {FourCC("PBrw"), R::view, Join({kPane, kView})},
        // the graph pane under the scene and the list of graphed objects
        {FourCC("Conj"), R::view, Join({kPane, kView})},
        {FourCC("GrDB"), R::view, Join({kPane, kView})},
        // the interesting-events dialog and its list
        {FourCC("InDi"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        {FourCC("PSet"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        // what is drawn of a highlighted constellation
        {FourCC("CoTo"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        {FourCC("GrDl"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        {FourCC("CoPu"), R::pane,
         Join({kPane, kControl, {{"graphic-kind", T::u32, 1, nullptr}, {"normal", T::i16, 1, nullptr}, {"pushed", T::i16, 1, nullptr}}})},
        {FourCC("evDB"), R::view, Join({kPane, kView})},
        // the location dialog, its body popup, field groups and place list
        {FourCC("JulD"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        // the catalogue converter's progress dialog
        {FourCC("Feed"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        {FourCC("LoDi"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        {FourCC("PlPo"), R::pane, Popup()},
        {FourCC("PaPl"), R::view, Join({kPane, kView})},
        {FourCC("PaFi"), R::view, Join({kPane, kView})},
        {FourCC("lBRw"), R::view, Join({kPane, kView})},
        {FourCC("loDB"), R::view, Join({kPane, kView})},
        // the find panel, its field and its list of objects
        {FourCC("Find"), R::view, Join({kPane, kView})},
        {FourCC("Ftxt"), R::pane,
         Join({kPane, kControl, kKindTraitsTitle, {{"max-chars", T::i16, 1, "255"}, {"options", T::u8, 1, "0"}}, Zeros(1)})},
        {FourCC("DBRw"), R::view, Join({kPane, kView})},
        // the options dialog and the view that binds the option sets to its panes
        {FourCC("OpDl"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        {FourCC("OpVw"), R::view, Join({kPane, kView})},
        // the orbital-elements window, its four element editors and the add-body dialog
        {FourCC("OEdi"), R::view, kWindow},
        {FourCC("CEdi"), R::view, Join({kPane, kView})},
        {FourCC("AsEd"), R::view, Join({kPane, kView})},
        {FourCC("AMEd"), R::view, Join({kPane, kView})},
        {FourCC("NAEd"), R::view, Join({kPane, kView})},
        {FourCC("AdDP"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        // the movies panel and its list, the picture view and the media window
        {FourCC("Mvie"), R::view, Join({kPane, kView})},
        {FourCC("MvBr"), R::view, Join({kPane, kView})},
        {FourCC("QPic"), R::view, Join({kPane, kView})},
        {FourCC("LoSu"), R::view, Join({kPane, kView})},
        {FourCC("SuLo"), R::view, Join({kPane, kView})},
        {FourCC("Movi"), R::view, kWindow},
        // the image editor, its outline buttons and the image details dialog
        {FourCC("ImEd"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        {FourCC("MsEd"), R::pane,
         Join({kPane, kControl, {{"graphic-kind", T::u32, 1, nullptr}, {"normal", T::i16, 1, nullptr}, {"pushed", T::i16, 1, nullptr}}})},
        {FourCC("ImDe"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        // the information panel and its list
        {FourCC("InPa"), R::view, Join({kPane, kView})},
        {FourCC("DBin"), R::view, Join({kPane, kView})},
        // the options panel and its list
        {FourCC("LaPl"), R::view, Join({kPane, kView})},
        {FourCC("DBRl"), R::view, Join({kPane, kView})},
        // the go-to dialog, its panels view and its coordinate panels
        {FourCC("Goto"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        {FourCC("GoMu"), R::view,
         Join({kPane, kView,
               {{"panels", T::shortList, 0, nullptr}, {"initial", T::u16, 1, "1"}, {"switch-message", T::i32, 1, "0"},
                {"listen", T::u8, 1, "0"}}})},
        {FourCC("PaGo"), R::view, GotoPanel()},
        {FourCC("PaEq"), R::view, GotoPanel()},
        {FourCC("PaLo"), R::view, GotoPanel()},
        // the finder indicators' panel and list, their add and edit dialogs and the field calculator
        {FourCC("FOVp"), R::view, Join({kPane, kView})},
        {FourCC("FOVb"), R::view, Join({kPane, kView})},
        {FourCC("AdIn"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        {FourCC("EdIn"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        {FourCC("fovC"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        // the link editor
        {FourCC("EncE"), R::view, Join({kWindow, {{"default", T::i32, 1, "-1"}, {"cancel", T::i32, 1, "-1"}}})},
        // the heads-up display's tracking panel and its list of rows
        {FourCC("TraP"), R::view, Join({kPane, kView})},
        {FourCC("TrBr"), R::view, Join({kPane, kView})},
        // the toolbars: a view record, then the kept flag and the pane that follows a slide
        {FourCC("xToo"), R::view, Join({kPane, kView, {{"kept", T::u8, 1, "0"}, {"follower", T::i32, 1, "0"}}})},
        {FourCC("CXTo"), R::view, Join({kPane, kView, {{"kept", T::u8, 1, "0"}, {"follower", T::i32, 1, "0"}}})},
        {FourCC("TiTo"), R::view, Join({kPane, kView, {{"kept", T::u8, 1, "0"}, {"follower", T::i32, 1, "0"}}})},
        // the date popup's calendar with the Moon's phases: the month calendar's record
        {FourCC("TCal"), R::pane,
         Join({kPane, kControl,
               {{"title-style", T::i16, 1, "0"}, {"arrow-style", T::i16, 1, "0"}, {"weekday-style", T::i16, 1, "0"},
                {"day-style", T::i16, 1, "0"}, {"other-day-style", T::i16, 1, "0"}}})},
        // the telescope panel's status display and the panels view that grows to each panel
        {FourCC("StpA"), R::pane, kPane},
        {FourCC("aMuP"), R::view,
         Join({kPane, kView,
               {{"panels", T::shortList, 0, nullptr}, {"initial", T::u16, 1, "1"}, {"switch-message", T::i32, 1, "0"},
                {"listen", T::u8, 1, "0"}}})},
        // the H-R diagram and its options
        {FourCC("HRpa"), R::view, Join({kPane, kView})},
        {FourCC("HRfl"), R::view, Join({kPane, kView})},
    };
}

}  // namespace

const std::vector<LayoutClass>& LayoutClasses() {
    static const std::vector<LayoutClass> classes = MakeClasses();
    return classes;
}

const LayoutClass* FindLayoutClass(OSType id) {
    for (const LayoutClass& c : LayoutClasses())
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace rescomp
