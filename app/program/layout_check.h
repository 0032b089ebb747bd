#pragma once
// A window layout checked before it is built: every class it names must be registered.
// The layout reader would leave an unknown class out and build a window without it; the
// program's own windows are refused instead, with the class and the layout named.
#include "framework/layout/class_registry.h"
#include <cstdint>
#include <span>
#include <string>

// The first class id of the layout data (after its format version) that the registry
// does not hold, or 0 when all are known. Damaged data answers 0: the reader reports it.
uint32_t FindUnknownLayoutClass(std::span<const uint8_t> resource, const LayoutClassRegistry& registry);
// Throws an LException whose message names the layout and the unknown class.
void CheckLayoutClasses(int16_t layoutID, const LayoutClassRegistry& registry = ProgramLayoutRegistry());
