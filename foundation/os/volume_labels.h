#pragma once
// Finding a mounted volume by its label.
#include <string>

// The root path (ending with a separator) of a volume whose label equals label, letter
// case ignored; drives A and B are never searched. False when none is mounted.
bool FindVolumeByLabel(const std::string& label, std::string& rootPath);
