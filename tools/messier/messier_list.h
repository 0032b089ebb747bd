#pragma once
// The Messier picture list: every object of the catalogue rows in
// Messier order, hung by its photograph's corners when it has one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/galaxies/galaxy_sources.h"
#include "tools/messier/messier_sources.h"

class TImageObject;
class TValueList;

namespace messier {

// Light years by Messier number, from the deep-sky catalogue's distances.
std::map<int, double> DistancesByNumber(const std::vector<galaxies::SourceObject>& objects);

// The image of one object (number = Messier number).
void MakeImage(const CatalogueRow& row, const Photograph* photograph, double lightYears, TImageObject& image);

// The list's images, in Messier order.
std::vector<std::unique_ptr<TImageObject>> MakeMessierImages(const std::vector<CatalogueRow>& rows,
                                                             const std::map<int, Photograph>& photographs,
                                                             const std::map<int, double>& distances);

// The folder of the list's pictures, beside the list file.
std::string PictureFolderName();

}  // namespace messier
