/*
 * Connects the graph window's controls to one graph pane. SetScene finds the pane, saves its
 * appearance, fills the list and starts listening; after that ReceiveMessage turns control
 * messages into edits of the pane's own appearance, time steps or engine calls. Edits take effect
 * at once, so OK merely closes, while Cancel first reads the saved appearance back. The pane is
 * borrowed and can die before the dialog, in which case the dialog forgets it and answers just OK
 * and Cancel.
 */
#include "planner/graphs/win32/graph_dialog.h"

#include "foundation/values/value_list.h"
#include "framework/controls/control.h"
#include "framework/framework_messages.h"
#include "framework/windows/alert.h"
#include "framework/windows/dialog_handler.h"
#include "panels/browser/column_info.h"
#include "panels/browsers/selection_browser.h"
#include "panels/browsers/selection_item.h"
#include "panels/neo_slider.h"
#include "panels/panel_messages.h"
#include "panels/panel_string_lists.h"
#include "planner/graphs/graph_texts.h"
#include "planner/graphs/win32/conjunction_button.h"
#include "planner/graphs/win32/graph_view.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"

namespace {

// Pane ids in the layout. Many serve also as message numbers, since a control's message is
// recognised by its pane id in ReceiveMessage and HandleAppearanceMessage.
constexpr PaneIDT kObjectList = 0x44617442;     // 'DatB'
constexpr PaneIDT kBrightness = 0x42726967;     // 'Brig'
constexpr PaneIDT kValueLabels = 0x4C61626C;    // 'Labl'
constexpr PaneIDT kDimGrid = 0x44696D4C;        // 'DimL'
constexpr PaneIDT kGridLines = 0x47726964;      // 'Grid'
constexpr PaneIDT kRadiusCurves = 0x5365537A;   // 'SeSz'
constexpr PaneIDT kFillArea = 0x46696C6C;       // 'Fill'
constexpr PaneIDT kSkyBackground = 0x4461794C;  // 'DayL'
constexpr PaneIDT kQuantity = 0x56657274;       // 'Vert'
constexpr PaneIDT kScale = 0x5653636C;          // 'VScl'
constexpr PaneIDT kLinear = 0x4C696E65;         // 'Line'
constexpr PaneIDT kSquareRoot = 0x53717561;     // 'Squa'
constexpr PaneIDT kClear = 0x436C6561;          // 'Clea'
constexpr PaneIDT kAddSelected = 0x41646453;    // 'AddS'
constexpr PaneIDT kCopy = 0x436F7079;           // 'Copy'
constexpr PaneIDT kExport = 0x4578706F;         // 'Expo'
constexpr PaneIDT kBackwards = 0x476F4C65;      // 'GoLe'
constexpr PaneIDT kForwards = 0x476F5269;       // 'GoRi'

TColumnInfo* Column(ColumnID id, int16_t title, int16_t least, int16_t most, int16_t width, bool sortable,
                    int16_t justification) {
    return new TColumnInfo(id, LStr255(kColumnTitlesListID, title), least, most, width, sortable, justification, false,
                           false);
}

}  // namespace

TGraphDialog::TGraphDialog(LStream* stream) : LDialogBox(stream), mSavedAppearance(std::make_unique<TValueList>(nullptr)) {}

TGraphDialog::~TGraphDialog() {
    // The rows hold copies bound to the scene's situation: they go before the association.
    if (auto* list = dynamic_cast<TSelectionBrowser*>(FindPaneWithId(kObjectList))) list->RemoveAllItems();
    // The qualified call drops the association alone; an unqualified one would run this class's
    // own SetScene.
    TSceneAssociationMixin::SetScene(nullptr);
}

// The slider type is tried first, then any other control; an id with no matching pane is skipped.
void TGraphDialog::ListenTo(PaneIDT id) {
    LPane* pane = FindPaneWithId(id);
    if (auto* slider = dynamic_cast<TNeoSlider*>(pane)) slider->AttachListener(this);
    else if (auto* control = dynamic_cast<LControl*>(pane)) control->AttachListener(this);
}

void TGraphDialog::SetControl(PaneIDT id, int32_t value) {
    if (LPane* pane = FindPaneWithId(id)) pane->SetNumericValue(value);
}

void TGraphDialog::EnableControl(PaneIDT id, bool on) {
    if (LPane* pane = FindPaneWithId(id)) {
        if (on) pane->EnablePane();
        else pane->DisablePane();
    }
}

void TGraphDialog::SetScene(TSceneAssociationHost* host) {
    TSceneAssociationMixin::SetScene(host);
    auto* scene = dynamic_cast<TScene*>(host);
    mPane = scene != nullptr ? dynamic_cast<TGraphView*>(scene->GetGraphPane()) : nullptr;
    if (mPane == nullptr) return;
    mPane->AttachListener(this);
    // A fresh list for each scene, written before any control is listened to, so Cancel returns to
    // the state from before the first edit.
    mSavedAppearance = std::make_unique<TValueList>(nullptr);
    mPane->GetAppearance().WriteToValueList(*mSavedAppearance);
    FillObjectList();
    for (PaneIDT id : {kBrightness, kFillArea, kSkyBackground, kRadiusCurves, kValueLabels, kDimGrid, kGridLines, kClear,
                       kBackwards, kForwards, msg_RangeLess, msg_RangeMore, kQuantity, kLinear, kSquareRoot})
        ListenTo(id);
    UpdatePanes();
}

// Needs mPane set; SetScene calls it after its null test.
void TGraphDialog::FillObjectList() {
    auto* list = dynamic_cast<TSelectionBrowser*>(FindPaneWithId(kObjectList));
    if (list == nullptr) return;
    list->SetComparator(new TSelectionItemComparator(false), true);
    list->AddColumn(Column(kColumnPopup, 6, 25, 25, 25, false, 0), true);
    list->AddColumn(Column(kColumnName, 1, 25, 400, 100, true, 0), true);
    list->AddColumn(Column(kColumnDistance, 4, 20, 200, 90, true, -1), true);
    list->SetSortColumn(kColumnName);
    TSituation* sceneSituation = mPane->GetEngine().GetSceneSituation();
    TSelectionList& graphed = mPane->GetEngine().GetSituation().GetSelectionList();
    for (int32_t i = 0; i < graphed.GetCount(); ++i)
        list->AddItem(new TSelectionItem(graphed.GetItem(i)->Clone().release(), sceneSituation, true, true), nullptr);
}

void TGraphDialog::UpdatePanes() {
    if (mPane == nullptr) return;
    const SGraphAppearance& a = mPane->GetAppearance();
    // The slider's high value carries the brightness, and HandleAppearanceMessage reads it back
    // from the same place.
    if (auto* slider = dynamic_cast<TNeoSlider*>(FindPaneWithId(kBrightness))) slider->SetHighValue(a.brightness, true);
    SetControl(kValueLabels, a.valueLabels);
    SetControl(kDimGrid, a.dimGrid);
    SetControl(kGridLines, a.gridLines);
    EnableControl(kDimGrid, a.valueLabels);
    EnableControl(kGridLines, a.valueLabels);
    SetControl(kRadiusCurves, a.radiusCurves);
    SetControl(kQuantity, a.quantity);
    SetControl(kScale, a.scale);
    SetControl(kFillArea, a.fillArea);
    SetControl(kSkyBackground, a.skyBackground);
    // The two buttons show one setting: with the linear scale the first gets 1 and the second 0.
    SetControl(kLinear, a.scale == kGraphScaleLinear);
    SetControl(kSquareRoot, a.scale == kGraphScaleSquareRoot);
    EnablePanesForQuantity();
}

// Filling is offered for every quantity except the longitude offset, and radius curves just for
// separation and longitude offset. The stored settings stay as they are; this changes which
// controls can be used.
void TGraphDialog::EnablePanesForQuantity() {
    if (mPane == nullptr) return;
    const int32_t quantity = mPane->GetAppearance().quantity;
    EnableControl(kFillArea, quantity != kGraphLongitudeOffset);
    EnableControl(kRadiusCurves, quantity == kGraphSeparation || quantity == kGraphLongitudeOffset);
}

void TGraphDialog::Refresh() { mPane->InvalidateFrame(); }

// For settings that change what a sample holds, such as sky background and radius curves, which
// ComputeSample takes as arguments. Scale, fill, labels and grid affect the drawing alone, so
// Refresh is enough for them.
void TGraphDialog::Recompute() {
    mPane->GetEngine().Recompute();
    Refresh();
}

// The controls that edit the appearance; false for any other message.
bool TGraphDialog::HandleAppearanceMessage(int32_t number, int32_t value) {
    SGraphAppearance& a = mPane->GetAppearance();
    switch (number) {
    case kBrightness:
        if (auto* slider = dynamic_cast<TNeoSlider*>(FindPaneWithId(kBrightness)))
            a.brightness = int32_t(slider->GetHighValue());
        Refresh();
        return true;
    case kSkyBackground: a.skyBackground = value != 0; Recompute(); return true;
    case kDimGrid: a.dimGrid = value != 0; Refresh(); return true;
    case kFillArea: a.fillArea = value != 0; Refresh(); return true;
    case kGridLines: a.gridLines = value != 0; Refresh(); return true;
    case kValueLabels: a.valueLabels = value != 0; Refresh(); return true;
    case kRadiusCurves: a.radiusCurves = value != 0; Recompute(); return true;
    case kLinear:
    case kSquareRoot:
        // Only the button that becomes set chooses.
        if (value == 1) a.scale = number == kLinear ? kGraphScaleLinear : kGraphScaleSquareRoot;
        Refresh();
        return true;
    case kScale:
        // Other values leave the scale as it was.
        if (value == kGraphScaleLinear || value == kGraphScaleSquareRoot) a.scale = value;
        Refresh();
        return true;
    case kQuantity:
        // The test relies on separation and apparent size being the ends of the quantity range; a
        // value outside it keeps the old quantity.
        if (value >= kGraphSeparation && value <= kGraphApparentSize) a.quantity = value;
        mPane->GetEngine().Recompute();
        // The new quantity may allow other controls, so they are updated along with the graph.
        EnablePanesForQuantity();
        Refresh();
        return true;
    default: return false;
    }
}

void TGraphDialog::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    // The number is tested before the cast to the broadcaster message. The pane is cast to
    // LBroadcaster as well, so that both sides compare the address of the same base.
    if (number == msg_BroadcasterDied && mPane != nullptr &&
        static_cast<TBraodcasterMessage*>(message)->GetBroadcaster() == static_cast<LBroadcaster*>(mPane)) {
        mPane = nullptr;   // the sky window went first
        return;
    }
    // OK and Cancel close the window even when its sky window went first.
    if (mPane == nullptr) {
        if (number == msg_OK || number == msg_Cancel) PerformClose();
        return;
    }
    // From here on mPane is set, which Refresh, Recompute and HandleAppearanceMessage rely on
    // without testing it.
    const int32_t value = int32_t(message->GetFirstValue());
    switch (number) {
    case msg_OK: PerformClose(); return;
    case msg_Cancel:
        // The saved list holds the appearance alone, so objects added or removed and time steps
        // made meanwhile remain. The samples are invalidated because the restored quantity or
        // curves may differ.
        mPane->GetAppearance().ReadFromValueList(*mSavedAppearance);
        Recompute();
        PerformClose();
        return;
    case msg_ConjunctionEnded: Refresh(); return;
    // While a button is held the pane is drawn directly instead of being invalidated; the message
    // at the end of the press asks for an ordinary redraw.
    case msg_ConjunctionHeld: mPane->DrawPane(nullptr, false, true); return;
    case msg_ConjunctionZoomIn:
    case msg_RangeLess: mPane->ZoomTime(true); return;
    case msg_ConjunctionZoomOut:
    case msg_RangeMore: mPane->ZoomTime(false); return;
    case msg_ConjunctionForwards:
    case msg_ConjunctionBackwards: {
        // The message carries the number of steps sent earlier in the press; one of another type
        // counts as 1.
        const auto* pan = dynamic_cast<TConjunctionPanMessage*>(message);
        mPane->ShiftTime(number == msg_ConjunctionForwards, pan != nullptr ? pan->GetStepCount() : 1);
        return;
    }
    case msg_GraphSceneSet: return;
    case msg_GraphQuantityChosen: UpdatePanes(); return;
    case kAddSelected: {
        TScene* scene = dynamic_cast<TScene*>(GetAssociatedScene());
        TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
        // Exactly one selected object is accepted: none, or two, brings the note. The engine may
        // still decline an object that is graphed already or finds the graph full.
        if (situation != nullptr && situation->GetSelectionList().GetCount() == 1)
            mPane->GetEngine().AddSelection(*situation->GetSelectionList().GetItem(0));
        else
            // The button did nothing to see: the user is told what it takes.
            ShowListNoteAlert(kGraphTextsListID, kGraphNothingSelectedMessage, kGraphNothingSelectedExplanation);
        return;
    }
    case kClear: mPane->GetEngine().RemoveAllSelections(); return;
    case kCopy:
        mPane->RequestCopy();
        Refresh();
        return;
    case kExport: mPane->ExportText(nullptr); return;
    default:
        // Messages that no control here claims go on to the inherited dialog.
        if (!HandleAppearanceMessage(number, value)) LDialogBox::ReceiveMessage(message);
        return;
    }
}

// Climbs the views first, then the commanders, since the outermost view is where the chain of
// commanders is picked up. If that view is no commander, super stays null and is passed on as
// such.
TGraphDialog* OpenGraphWindow(TScene* scene) {
    if (scene == nullptr || dynamic_cast<TGraphView*>(scene->GetGraphPane()) == nullptr) return nullptr;
    // The dialog answers to the top of the scene's chain of commanders: the application.
    LPane* top = scene;
    while (top->GetSuperView() != nullptr) top = top->GetSuperView();
    LCommander* super = dynamic_cast<LCommander*>(top);
    while (super != nullptr && super->GetSuperCommander() != nullptr) super = super->GetSuperCommander();
    auto* dialog = OpenLayoutDialog<TGraphDialog>(kGraphDialogLayout, super);
    if (dialog == nullptr) return nullptr;
    // The scene is set before the window is shown, so that it appears with its list and controls
    // already filled.
    dialog->SetScene(scene);
    dialog->ShowPane();
    return dialog;
}
