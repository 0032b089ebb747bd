#pragma once
// The pictures stamped for the brightest stars instead of dots: five sizes from the
// resource file (407 to 411), loaded once at start-up with their side lengths. A picture
// that is missing is skipped, and its stamp draws nothing.
#include "toolbox/memory_handles.h"
#include <cstdint>

inline constexpr int16_t kFirstStarPictureID = 407;
inline constexpr int kStarPictureCount = 5;

struct TStarPicture {
    Handle picture = nullptr;   // a picture record of the decoded pixels, owned here
    int16_t side = 0;
    int16_t half = 0;           // side / 2, towards zero
};

// Kinds 0 to 7 take the first picture, 8 to 10 one each, 11 and more the last.
int StarPictureIndex(int16_t kind);
const TStarPicture& GetStarPicture(int index);
void LoadStarPictures();
void ReleaseStarPictures();
