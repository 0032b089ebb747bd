/*
 * Decodes a binary star file into unit direction vectors with magnitude, colour and raw motion
 * codes. Stars are stored triangle by triangle, so the decoder first rebuilds the same triangles
 * in the same order, gives each a centre and two scaled axes, and then walks the counts table and
 * the records in step with them. The header's type picks the record layout and the largest
 * position code, and its level picks the number of triangles. Any mismatch in sizes throws, so a
 * caller gets either the whole file or nothing.
 */
#include "tools/stars/zone_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace starsource {
namespace {

struct Vec {
    double x, y, z;
};
Vec Add(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec Scale(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec Unit(Vec a) { return Scale(a, 1.0 / std::sqrt(Dot(a, a))); }

struct Zone {
    Vec centre, axis0, axis1;
};

// The icosahedron and the order of its faces that the zone numbering follows.
std::vector<std::array<Vec, 3>> Triangles(int level) {
    // a and b satisfy a² + b² = 1, so the twelve corners are already unit vectors.
    const double g = 0.5 * (1.0 + std::sqrt(5.0));
    const double b = 1.0 / std::sqrt(1.0 + g * g), a = b * g;
    const Vec corners[12] = {{a, -b, 0}, {a, b, 0},  {-a, b, 0},  {-a, -b, 0}, {0, a, -b}, {0, a, b},
                             {0, -a, b}, {0, -a, -b}, {-b, 0, a}, {b, 0, a},   {b, 0, -a}, {-b, 0, -a}};
    const int faces[20][3] = {{1, 0, 10}, {0, 1, 9},  {0, 9, 6},  {9, 8, 6},   {0, 7, 10}, {6, 7, 0},  {7, 6, 3},
                              {6, 8, 3},  {11, 10, 7}, {7, 3, 11}, {3, 2, 11}, {2, 3, 8},  {10, 11, 4}, {2, 4, 11},
                              {5, 4, 2},  {2, 8, 5},  {4, 1, 10}, {4, 5, 1},   {5, 9, 1},  {8, 9, 5}};
    std::vector<std::array<Vec, 3>> out;
    // Depth-first order makes child k of triangle n number 4n + k one level down. The stored
    // counts are matched by this index alone, so reordering the faces or the four calls would put
    // stars in the wrong part of the sky.
    auto split = [&](auto&& self, int depth, Vec c0, Vec c1, Vec c2) -> void {
        if (depth == level) {
            out.push_back({c0, c1, c2});
            return;
        }
        // Each e is the midpoint of the edge opposite the corner of the same number, pushed out to
        // the sphere.
        const Vec e0 = Unit(Add(c1, c2)), e1 = Unit(Add(c2, c0)), e2 = Unit(Add(c0, c1));
        self(self, depth + 1, c0, e2, e1);
        self(self, depth + 1, e2, c1, e0);
        self(self, depth + 1, e1, e0, c2);
        self(self, depth + 1, e0, e1, e2);
    };
    for (const auto& f : faces) split(split, 0, corners[f[0]], corners[f[1]], corners[f[2]]);
    return out;
}

// Zone frames, with the axes scaled so that the largest code reaches the farthest corner.
std::vector<Zone> Zones(int level, double maxCode) {
    std::vector<Zone> zones;
    double scale = 0;
    for (const auto& t : Triangles(level)) {
        Zone z;
        z.centre = Unit(Add(Add(t[0], t[1]), t[2]));
        // East, then north, at the centre. The poles fall on the midpoint of an edge at level 0
        // and on a corner below it, never on a centre, so this cross product is not zero.
        z.axis0 = Unit(Cross({0, 0, 1}, z.centre));
        z.axis1 = Cross(z.centre, z.axis0);
        for (const Vec& c : t) {
            const Vec d = Sub(c, z.centre);
            const double mu0 = Dot(d, z.axis0), mu1 = Dot(d, z.axis1);
            // The root equals the cosine of the angle between corner and centre, so mu times f is
            // the corner's coordinate in the tangent plane.
            const double f = 1.0 / std::sqrt(1.0 - mu0 * mu0 - mu1 * mu1);
            scale = std::max({scale, std::fabs(mu0) * f, std::fabs(mu1) * f});
        }
        zones.push_back(z);
    }
    // One scale serves the whole level, so the axes can be scaled only after every triangle has
    // been measured.
    scale /= maxCode;
    for (Zone& z : zones) {
        z.axis0 = Scale(z.axis0, scale);
        z.axis1 = Scale(z.axis1, scale);
    }
    return zones;
}

int32_t Le32(const unsigned char* p) {
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
// Bits above the field are masked off, so callers need only shift. With 14 bits, 0x3FFF becomes
// 0x1FFF after the flip, and minus 0x2000 gives -1.
int32_t SignExtend(uint64_t v, int bits) {
    const uint64_t sign = uint64_t(1) << (bits - 1);
    return int32_t(int64_t((v & ((sign << 1) - 1)) ^ sign) - int64_t(sign));
}

}  // namespace

std::vector<ZoneStar> ReadZoneFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in.good() && !in.eof()) throw std::runtime_error(path + ": unreadable");
    if (bytes.size() < 32 || Le32(bytes.data()) != int32_t(0x835f040a)) throw std::runtime_error(path + ": not a zone file");
    const int32_t type = Le32(&bytes[4]), level = Le32(&bytes[16]);
    const int32_t magMin = Le32(&bytes[20]), magRange = Le32(&bytes[24]), magSteps = Le32(&bytes[28]);
    if ((type != 0 && type != 1) || level < 0 || level > 5 || magSteps <= 0)
        throw std::runtime_error(path + ": unexpected header");
    const size_t zoneCount = size_t(20) << (2 * level);
    const size_t recordSize = type == 0 ? 28 : 10;
    const std::vector<Zone> zones = Zones(level, type == 0 ? 2147483647.0 : double((1 << 19) - 1));
    // Records start after the 32-byte header and one 4-byte count per zone: at level 3, 1280 zones
    // put them at byte 5152.
    size_t at = 32 + 4 * zoneCount;
    if (bytes.size() < at) throw std::runtime_error(path + ": short zone table");
    std::vector<ZoneStar> stars;
    for (size_t zone = 0; zone < zoneCount; ++zone) {
        const int32_t count = Le32(&bytes[32 + 4 * zone]);
        if (count < 0 || bytes.size() < at + size_t(count) * recordSize) throw std::runtime_error(path + ": short data");
        const Zone& z = zones[zone];
        for (int32_t i = 0; i < count; ++i, at += recordSize) {
            const unsigned char* r = &bytes[at];
            ZoneStar s;
            double x0, x1;
            int32_t mag, bv;
            if (type == 0) {
                s.hip = Le32(r) & 0xFFFFFF;
                x0 = Le32(r + 4);
                x1 = Le32(r + 8);
                bv = r[12];
                mag = r[13];
                s.dx0 = Le32(r + 16);
                s.dx1 = Le32(r + 20);
                s.parallax = Le32(r + 24);
            } else {
                // The 80 bits hold, from the lowest: x0 and x1 (20 each), dx0 and dx1 (14 each),
                // bv (7), mag (5). dx1 straddles the words, with 10 bits in lo and 4 in hi. hip
                // and parallax keep their zeros.
                uint64_t lo = 0;
                for (int k = 7; k >= 0; --k) lo = lo << 8 | r[k];
                const uint64_t hi = uint64_t(r[8]) | uint64_t(r[9]) << 8;
                x0 = SignExtend(lo, 20);
                x1 = SignExtend(lo >> 20, 20);
                s.dx0 = SignExtend(lo >> 40, 14);
                s.dx1 = SignExtend((lo >> 54) | (hi << 10), 14);
                bv = int32_t((hi >> 4) & 0x7F);
                mag = int32_t((hi >> 11) & 0x1F);
            }
            const Vec p = Unit(Add(z.centre, Add(Scale(z.axis0, x0), Scale(z.axis1, x1))));
            s.x = p.x;
            s.y = p.y;
            s.z = p.z;
            // The product is taken in 64 bits so that it cannot overflow before the division.
            s.milliMag = magMin + int32_t(int64_t(mag) * magRange / magSteps);
            // Code 0 gives -0.5 and code 127 gives 3.5.
            s.bv = bv * (4.0 / 127.0) - 0.5;
            stars.push_back(s);
        }
    }
    if (at != bytes.size()) throw std::runtime_error(path + ": trailing bytes");
    return stars;
}

}  // namespace starsource
