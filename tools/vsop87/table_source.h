#pragma once
// The compiled-in Moon and Pluto tables as one C++ source, written at build time.
#include "tools/vsop87/package_data.h"
#include <string>

namespace vsop87 {

// A self-contained header: row types and constexpr arrays in namespace ephemeris_tables.
std::string MakeTableSource(const MoonTables& moon, const std::vector<PlutoRow>& pluto);

}  // namespace vsop87
