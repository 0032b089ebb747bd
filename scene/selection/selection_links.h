#pragma once
// The values of an object's online-service address, as the object tells them.
#include "plugins/online/object_links.h"

class TSelection;
class TSituation;

// The key, list name and layer kind; with a situation also where the observer sees the
// object and its designation; the type's text.
TObjectLinkValues ObjectLinkValuesOf(const TSelection& object, TSituation* situation);
