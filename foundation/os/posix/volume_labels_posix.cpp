#include "foundation/os/volume_labels.h"

// Native builds have no labelled volumes: the discs are absent.
bool FindVolumeByLabel(const std::string&, std::string&) { return false; }
