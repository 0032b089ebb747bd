/*
 * Builds the 110 images of the Messier list from catalogue rows, photographs and distances.
 * DistancesByNumber prepares the distances in light years; MakeMessierImages then looks up row,
 * photograph and distance for each number and has MakeImage fill one image. A missing photograph
 * or distance is tolerated, a missing row is not. Angles arrive in degrees or arcminutes and are
 * turned into radians on the way into the image.
 */
#include "tools/messier/messier_list.h"

#include <cmath>

#include "foundation/geometry/unit_factors.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_object.h"

namespace messier {

namespace {

// Source distances are in kiloparsecs: 780 of them make about 2.54 million light years.
constexpr double kLightYearsPerKiloparsec = 3261.5637771674;

TCartesian Direction(double raDegrees, double decDegrees) {
    TCartesian v;
    v.SetFromSpherical(TSpherical(raDegrees * kRadiansPerDegree, decDegrees * kRadiansPerDegree, 1.0));
    return v;
}

LStr255 Text(const std::string& s) {
    LStr255 text;
    // A LStr255 holds at most 255 characters, so longer text is cut.
    text.AssignRaw(s.data(), std::min<size_t>(s.size(), 255));
    return text;
}

}  // namespace

std::map<int, double> DistancesByNumber(const std::vector<galaxies::SourceObject>& objects) {
    std::map<int, double> distances;
    for (const auto& object : objects)
        if (object.messier >= 1 && object.messier <= 110 && object.distance > 0.0)
            distances.emplace(int(object.messier), object.distance * kLightYearsPerKiloparsec);
    return distances;
}

void MakeImage(const CatalogueRow& row, const Photograph* photograph, double lightYears, TImageObject& image) {
    // A row without a size gets one arcminute, so the image never starts with zero extent.
    const double sizeArcminutes = row.major > 0.0 ? row.major : 1.0;
    // The magnitude is stored in whole hundredths, 10.5 as 1050; values from 90 up mean unknown. A
    // distance that is not positive is stored as -1.
    TImageObject made(Direction(row.ra, row.dec), sizeArcminutes / 60.0 * kRadiansPerDegree, uint8_t(ImageTypeOf(row)),
                      kImageConstellationNone, row.messier,
                      int16_t(row.magnitude < 90.0 ? std::trunc(row.magnitude * 100.0) : kImageMagnitudeUnknown),
                      lightYears > 0.0 ? lightYears : -1.0, Text("M" + std::to_string(row.messier)),
                      Text(row.commonName), Text(row.designation));
    image.CopyFrom(made);
    if (photograph != nullptr) {
        // The photograph's texture corners (0,0), (1,0), (1,1), (0,1) are its bottom-left,
        // bottom-right, top-right and top-left; the image's are top-left, top-right,
        // bottom-left, bottom-right.
        const auto& w = photograph->corners;
        const TCartesian corners[4] = {Direction(w[3][0], w[3][1]), Direction(w[2][0], w[2][1]),
                                       Direction(w[0][0], w[0][1]), Direction(w[1][0], w[1][1])};
        TCartesian centre;
        // The sum of the four unit vectors points to the middle of the photograph, without trouble
        // where right ascension wraps from 360 to 0 degrees.
        for (const TCartesian& c : corners) TCartesian::Add(centre, centre, c);
        image.SetCentre(centre);
        image.SetCorners(corners);
    } else if (row.minor > 0.0 && row.minor != row.major) {
        // Only an object without a photograph gets an oblong shape from its two axes.
        image.SetSize(row.major / 60.0 * kRadiansPerDegree, row.minor / 60.0 * kRadiansPerDegree);
    }
}

std::vector<std::unique_ptr<TImageObject>> MakeMessierImages(const std::vector<CatalogueRow>& rows,
                                                             const std::map<int, Photograph>& photographs,
                                                             const std::map<int, double>& distances) {
    std::map<int, const CatalogueRow*> byNumber;
    // The map points into rows and, for M102, at the local below, so both must outlive the loop.
    // The first row of a number wins.
    for (const CatalogueRow& row : rows) byNumber.emplace(row.messier, &row);
    // The catalogue leaves M102 out as doubtful; the list takes it as NGC 5866.
    CatalogueRow m102;
    m102.messier = 102;
    m102.kind = 8;
    m102.ra = 226.625;
    m102.dec = 55.75;
    m102.magnitude = 10.5;
    m102.designation = "NGC 5866";
    m102.major = 5.2;
    m102.minor = 2.3;
    // Has no effect if the rows already hold a 102.
    byNumber.emplace(102, &m102);
    std::vector<std::unique_ptr<TImageObject>> images;
    for (int number = 1; number <= 110; ++number) {
        const auto row = byNumber.find(number);
        // A gap would shift later objects, as number n must sit at index n - 1; the build stops
        // instead.
        if (row == byNumber.end()) throw SourceError("catalogue: M" + std::to_string(number) + " is missing");
        const auto photograph = photographs.find(number);
        const auto distance = distances.find(number);
        auto image = std::make_unique<TImageObject>();
        MakeImage(*row->second, photograph != photographs.end() ? &photograph->second : nullptr,
                  distance != distances.end() ? distance->second : -1.0, *image);
        images.push_back(std::move(image));
    }
    return images;
}

std::string PictureFolderName() { return PictureFolderNameFor(LStr255("Messier")); }

}  // namespace messier
