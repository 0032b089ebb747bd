#pragma once
// The data sets of the catalogue folder, each a catalogue of the star handler.
#include <cstdint>
#include <string>

class TLHList;

// Reads every description in the catalogue folder and gives the star handler a data set for
// each (the handler is made when there is none). Returns the number added.
int32_t LoadFileChunkedCatalogues(TLHList& list, const std::string& catalogueFolder);
