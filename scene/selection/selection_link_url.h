#pragma once
// The address of an object's page at the online service.
#include <string>

class TSelection;
class TSituation;

// As seen from the situation; without one the address has no place.
std::string MakeSelectionLinkURL(const TSelection& object, TSituation* situation);
