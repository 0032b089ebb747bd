#pragma once
// The handler makers and data-file kinds of every subsystem built so far: the tables the
// start hands to the handler list. A subsystem adds its line to the tables in
// handler_registry.cpp.
#include "scene/layers/handler_list.h"

const THandlerRegistry& ProgramHandlerRegistry();
