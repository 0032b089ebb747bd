#pragma once
// The planner's candidate lists, read from the built catalogues the way the layers name their
// objects: the named stars of the star catalogue brighter than a magnitude, brightest first,
// the objects of an image list in list order, and the bright asteroids of the element file. Each name is one line of the layer's
// object-list file, which the planner looks up by exact name.
#include <string>
#include <vector>

class THTStarsDI;

namespace object_lists {

// The proper names of the stars below the level (hundredths of a magnitude), brightest first;
// a name borne by a brighter star is not repeated.
std::vector<std::string> NamedBrightStars(THTStarsDI& catalogue, int32_t levelBelow);
// The names of the images of a binary image list ("Messier.dat"), in numbered order; the
// layer's name, which the list takes from its file name, goes into listName. Throws
// std::runtime_error when the file cannot be read.
std::vector<std::string> ImageListNames(const std::string& path, std::string& listName);
// The names of the asteroids of an element file ("Asteroids.txt", brightest first) whose
// absolute magnitude H is below the limit, in file order.
std::vector<std::string> BrightAsteroids(const std::string& elementText, double hBelow);
// The lines as an object-list file: one name a line, CR LF.
std::string ObjectListText(const std::vector<std::string>& names);

}  // namespace object_lists
