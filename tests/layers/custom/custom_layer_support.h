#pragma once
// Small custom catalogues built by the program's converter for the catalogue layer's tests,
// opened as the start-up scan opens them, with a handler list made the program's.
#include <memory>
#include <string>

#include "layers/custom/custom_handler.h"
#include "scene/layers/handler_list.h"

namespace custom_layer_test {

// Two prefixes (1 NGC, 2 IC), named types 0 "Open cluster", 5 "Galaxy" and 6 "Nebula", a name
// column; the objects given as data lines of the converter's text form.
std::string SourceWith(const std::string& objects, const std::string& extraHeader = "");
// The catalogue built from the source into the folder; empty when the build failed.
std::string Build(const std::string& folder, const std::string& source, const char* name = "catalogue.dat");

// A handler list that is the program's while it lives, holding the catalogues loaded.
class CatalogueList {
public:
    CatalogueList();
    ~CatalogueList();
    // Loads the file as the start-up scan does; the handler made, or null.
    TCustomLH* Load(const std::string& path, bool editionLoadsAll = true);
    TLHList list;

private:
    TLHList* mPrevious;
    int32_t mCommands;
};

}  // namespace custom_layer_test
