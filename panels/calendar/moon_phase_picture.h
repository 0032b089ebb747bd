#pragma once
// Which of the 29 Moon-phase pictures a Moon age shows.

inline constexpr int kMoonPhasePictures = 29;

// The age's whole days clamped into 0..28 (0 for an age that is not a number).
int MoonPhasePictureIndex(double ageDays);
