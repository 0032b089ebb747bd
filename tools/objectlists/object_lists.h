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
// a name borne by a brighter star is not repeated, and a name whose exact search finds a
// fainter star of that name first is left out.
std::vector<std::string> NamedBrightStars(THTStarsDI& catalogue, int32_t levelBelow);
// The names of the images of a binary image list ("Messier.dat"), in numbered order; the
// layer's name, which the list takes from its file name, goes into listName. Throws
// std::runtime_error when the file cannot be read.
std::vector<std::string> ImageListNames(const std::string& path, std::string& listName);
// The names of the numbered asteroids of an element file ("Asteroids.txt") that shine
// brighter than the limit at a mean opposition: H + 5 log10(a (a - 1)), the distances from
// the Sun and the Earth taken as a and a - 1 AU. In file order (brightest first); a name
// that begins with a digit is a provisional designation, not a numbered asteroid's name.
std::vector<std::string> BrightAsteroids(const std::string& elementText, double magnitudeBelow);
// The lines as an object-list file: one name a line, CR LF.
std::string ObjectListText(const std::vector<std::string>& names);

}  // namespace object_lists
