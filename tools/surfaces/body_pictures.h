#pragma once
// The pictures the bodies are drawn with besides their maps: Saturn's ring bands seen from
// the lit and from the unlit face, the comet tail, the Sun's glare, the corona and the
// picture of an artificial satellite. Each is written as a JPEG into the picture folder.
#include <filesystem>

// The light a ring of normal optical depth tau sends back from its lit face and through to
// its unlit face, per unit of incoming light, for one scattering seen face-on: 1 - e^-tau
// and tau e^-tau.
double RingLitFraction(double tau);
double RingUnlitFraction(double tau);

// Brightness along a comet's tail picture, 0..1: s runs from the sunward end (0) to the tip
// (1), y across the tail from its axis (0) to the picture's edge (1).
double CometTailBrightness(double s, double y);

// Each false (with a message) when a source cannot be read or a picture written.
bool BuildRingPictures(const std::filesystem::path& sources, const std::filesystem::path& pictures);
bool BuildCometTailPicture(const std::filesystem::path& pictures);
bool BuildGlarePicture(const std::filesystem::path& sources, const std::filesystem::path& pictures);
bool BuildCoronaPicture(const std::filesystem::path& sources, const std::filesystem::path& pictures);
bool BuildSatellitePicture(const std::filesystem::path& pictures);
