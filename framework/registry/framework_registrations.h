#pragma once
// The framework's own layout classes, registered by class id. Classes arrive with their
// parts of the framework; the table lists those that exist.
#include "framework/layout/class_registry.h"

// Into the program's registry; a program class registered afterwards under one of these
// ids replaces the framework's creator.
void RegisterFrameworkClasses();
// Into a registry of the caller's.
void RegisterFrameworkClasses(LayoutClassRegistry& registry);
