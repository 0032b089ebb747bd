/*
 * Captures the three static framework defaults in a closure that can put them back repeatedly; it
 * holds plain pointers and owns none of the objects they point to.
 */
#include "framework/registry/framework_layout_defaults.h"
#include "framework/commander/commander.h"
#include "framework/panes/pane.h"

std::function<void()> FrameworkLayoutDefaults::Remember() {
    LView* superView = LPane::GetDefaultSuperView();
    LCommander* commander = LCommander::GetDefaultCommander();
    LAttachable* host = LAttachable::GetDefaultHost();
    return [superView, commander, host] {
        LPane::SetDefaultSuperView(superView);
        LCommander::SetDefaultCommander(commander);
        LAttachable::SetDefaultHost(host);
    };
}
