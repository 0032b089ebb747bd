// The comet, asteroid and satellite sets in their dialogs: each listens to its own panes (and
// to its label view, the set's labels pane), and fills them with listening suspended.
#include "framework/views/view.h"
#include "solarsystem/options/comet_options.h"
#include "solarsystem/options/minor_body_options.h"

namespace {

// The label part's panes within the set's labels pane, then the set's own panes.
template <class Set>
void AttachSetPanes(Set& set, LView& view) {
    set.SetLabelViewPaneId(set.GetLabelsPaneId());
    set.TLabelOptions::AttachPanes(view);
    AttachOptionFieldPanes(set, view, Set::Fields());
}

template <class Set>
void FillSetPanes(Set& set, LView& view) {
    set.TLabelOptions::UpdatePanes(view);
    UpdateOptionFieldPanes(set, view, Set::Fields());
}

}  // namespace

void TCometOptions::AttachPanes(LView& view) { AttachSetPanes(*this, view); }

void TCometOptions::UpdatePanes(LView& view) {
    FillSetPanes(*this, view);
    if (LPane* group = view.FindPaneWithId(PaneIDT(kPicturePanesGroup)))
        showTailPictures ? group->EnablePane() : group->DisablePane();
}

void TAsteroidOptions::AttachPanes(LView& view) { AttachSetPanes(*this, view); }
void TAsteroidOptions::UpdatePanes(LView& view) { FillSetPanes(*this, view); }
void TSatelliteOptions::AttachPanes(LView& view) { AttachSetPanes(*this, view); }
void TSatelliteOptions::UpdatePanes(LView& view) { FillSetPanes(*this, view); }
