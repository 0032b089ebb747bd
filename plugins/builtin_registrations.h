#pragma once
// The layout classes of the built-in plug-ins' views and dialogs.
void RegisterBuiltinPluginClasses();
