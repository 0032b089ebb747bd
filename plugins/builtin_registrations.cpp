/*
 * Passes on to the link editor, the one class registered here.
 */
#include "plugins/builtin_registrations.h"

#include "plugins/builtin_links/enclosure_editor.h"

void RegisterBuiltinPluginClasses() {
    RegisterEnclosureEditorClass();
}
