#pragma once
// The values of an object's online-service address, as the object tells them.
#include <string>

#include "plugins/online/object_links.h"

class TSelection;
class TSituation;

// The key, list name and layer kind; with a situation also where the observer sees the
// object and its designation; the type's text.
TObjectLinkValues ObjectLinkValuesOf(const TSelection& object, TSituation* situation);

// The address of the object's page at the online service, as seen from the situation;
// without one the address has no place.
std::string MakeSelectionLinkURL(const TSelection& object, TSituation* situation);
