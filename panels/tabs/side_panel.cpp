/*
 * Both constructors enter the panel as a tab scope, and the destructor removes it.
 */
#include "panels/tabs/side_panel.h"
#include "framework/app/dialog_keys.h"

TPanel::TPanel(LStream* stream) : LView(stream) { AddTabScope(this); }

TPanel::TPanel(const PaneRecord& pane, const ViewRecord& view) : LView(pane, view) { AddTabScope(this); }

TPanel::~TPanel() { RemoveTabScope(this); }
