// The surface's picture onto the clipboard.
#include "render/pictures/picture_utilities.h"
#include "render/surface/screen_environment.h"

// The copy comes first: if it cannot be made the clipboard keeps what it holds.
bool TScreenEnvironment::CopyToClipboard() const { return PutDIBOnClipboard(MakePackedDIB()); }
