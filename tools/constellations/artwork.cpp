/*
 * Turns art lines into the bytes of the artwork file. Each parsed line is joined with its
 * picture's size from the PNG header and with the star records to give a placement, and the writer
 * then packs the placements in entry order. The steps share no state, so a caller must keep the
 * placements alive until the file is built. Bad input is reported by throwing SourceError.
 */
#include "tools/constellations/artwork.h"

#include <cmath>
#include <sstream>

#include "layers/constellations/constellation_geometry.h"

namespace artwork {
namespace {

using constellations::SourceError;
using figuresets::Direction;

// The length must not be zero, since nothing here guards the division.
Direction Normal(const Direction& d) {
    const double n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return {d.x / n, d.y / n, d.z / n};
}

Direction Cross(const Direction& a, const Direction& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(const Direction& a, const Direction& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Solves the 3x3 system m u = r by Cramer's rule; false when it has no single answer.
bool Solve(const double m[3][3], const double r[3], double u[3]) {
    auto det = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double d = det(m);
    // With ones in the last column, the determinant is twice the anchor triangle's signed area in
    // pixels: (0,0), (10,0), (0,10) give 100, and three pixels on a line give 0.
    if (std::fabs(d) < 1e-9) return false;
    for (int k = 0; k < 3; ++k) {
        double a[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) a[i][j] = j == k ? r[i] : m[i][j];
        u[k] = det(a) / d;
    }
    return true;
}

// Highest byte first; the shifts work on the unsigned value, so negative numbers keep their bit
// pattern.
void PutLong(std::vector<uint8_t>& out, int32_t value) {
    const uint32_t v = uint32_t(value);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void PutPacked(std::vector<uint8_t>& out, const Direction& d) {
    uint8_t bytes[12];
    constellation_geometry::PackDirection(TCartesian(d.x, d.y, d.z), bytes);
    out.insert(out.end(), bytes, bytes + 12);
}

}  // namespace

std::vector<ArtLine> ReadArtLines(std::string_view text) {
    std::vector<ArtLine> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        ArtLine art;
        // On a blank line the read fails first, so the '#' test never sees an empty word.
        if (!(words >> art.abbreviation) || art.abbreviation[0] == '#') continue;
        if (!(words >> art.picture)) throw SourceError("no picture in: " + line);
        for (int k = 0; k < 3; ++k)
            if (!(words >> art.x[size_t(k)] >> art.y[size_t(k)] >> art.hip[size_t(k)]))
                throw SourceError("an anchor is missing in: " + line);
        lines.push_back(art);
    }
    return lines;
}

std::array<int32_t, 2> PngSize(std::string_view bytes) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of "IHDR", then
    // width at 16 and height at 20.
    if (bytes.size() < 24 || bytes.substr(0, 8) != std::string_view(kSignature, 8) || bytes.substr(12, 4) != "IHDR")
        throw SourceError("not a PNG picture");
    // Each char passes through uint8_t because a signed one above 127 would spread its sign over
    // the higher bytes.
    auto big = [&](size_t at) {
        return int32_t(uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
                       uint32_t(uint8_t(bytes[at + 2])) << 8 | uint8_t(bytes[at + 3]));
    };
    return {big(16), big(20)};
}

Placement PlacePicture(const ArtLine& line, int32_t width, int32_t height, const figuresets::Records& records) {
    std::array<Direction, 3> stars;
    Direction sum{0, 0, 0};
    for (size_t k = 0; k < 3; ++k) {
        stars[k] = figuresets::DirectionOf(figuresets::RecordOf(records, line.hip[k]));
        sum = {sum.x + stars[k].x, sum.y + stars[k].y, sum.z + stars[k].z};
    }
    // The tangent plane at the stars' middle, east and north along it.
    const Direction c = Normal(sum);
    // Beyond about 82 degrees of declination the z axis runs nearly along c and their cross
    // product would shrink towards zero, so the x axis stands in. The axes then turn, but the fit
    // and the mapping back share them, so the placement stays the same.
    const Direction pole = std::fabs(c.z) > 0.99 ? Direction{1, 0, 0} : Direction{0, 0, 1};
    const Direction east = Normal(Cross(pole, c));
    const Direction north = Cross(c, east);
    double m[3][3], xi[3], eta[3];
    for (size_t k = 0; k < 3; ++k) {
        // Dividing by this stretches the star's direction out to the tangent plane; a star 45
        // degrees from c lands at distance 1. It holds only for stars within 90 degrees of c.
        const double along = Dot(stars[k], c);
        xi[k] = Dot(stars[k], east) / along;
        eta[k] = Dot(stars[k], north) / along;
        m[k][0] = line.x[k];
        m[k][1] = line.y[k];
        m[k][2] = 1.0;
    }
    double a[3], b[3];
    if (!Solve(m, xi, a) || !Solve(m, eta, b))
        throw SourceError("the anchors of " + line.picture + " fix no placement");
    // Undoes the projection: pixel to plane offsets, then back to a unit direction.
    auto onSky = [&](double x, double y) {
        const double u = a[0] * x + a[1] * y + a[2], v = b[0] * x + b[1] * y + b[2];
        return Normal({c.x + u * east.x + v * north.x, c.y + u * east.y + v * north.y, c.z + u * east.z + v * north.z});
    };
    Placement p;
    p.centre = onSky(width / 2.0, height / 2.0);
    p.corners = {onSky(0, 0), onSky(width, 0), onSky(0, height), onSky(width, height)};
    return p;
}

// A record is 5 directions of 12 bytes plus 14 more, so entry e starts at byte 1 + 74 e and the
// file has 6591 bytes.
std::vector<uint8_t> ArtworkFile(const std::array<const Placement*, 89>& placements) {
    std::vector<uint8_t> out{9};
    // Its zero directions fill a missing entry's record, so later entries keep their positions.
    const Placement blank;
    for (const Placement* p : placements) {
        const Placement& q = p != nullptr ? *p : blank;
        PutPacked(out, q.centre);
        for (const Direction& corner : q.corners) PutPacked(out, corner);
        // The product 6.5536 is cut to 6.
        PutLong(out, int32_t(0.0001 * 65536.0));   // value A
        out.push_back(0);                          // value B
        out.push_back(0);
        PutLong(out, 1);      // corner scale
        PutLong(out, 1000);   // value C
    }
    PutLong(out, 123456789);
    return out;
}

}  // namespace artwork
