#pragma once
// What a module file says of itself before it is loaded: the machine it was built for and
// the modules it needs.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class TModuleMachine : uint8_t { kUnreadable, kX64, kI386, kOther };

// Reads the file's image header (the DOS stub's pointer to the PE signature, then the
// machine field).
TModuleMachine ReadModuleMachine(std::span<const uint8_t> head);

// The names of the modules the file imports from, in the order of its import table; empty
// when the file is not a readable image. Every offset is checked against the file's size.
std::vector<std::string> ReadModuleImports(std::span<const uint8_t> image);
