#pragma once
// What a module file says of itself before it is loaded: the machine it was built for.
#include <cstdint>
#include <span>

enum class TModuleMachine : uint8_t { kUnreadable, kX64, kI386, kOther };

// Reads the file's image header (the DOS stub's pointer to the PE signature, then the
// machine field).
TModuleMachine ReadModuleMachine(std::span<const uint8_t> head);
