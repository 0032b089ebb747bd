#pragma once
// The image editor's preview sky: its own situation set so that the image stands out on a
// dark equatorial sky with a small cyan overlay (field of view and direction arrows only),
// black-drawn stars, the user's catalogues deeper than usual and the image's layer shown.
#include <cstdint>

class TSituation;

// The names (string list 10124) of the user-catalogue layers the preview shows deeper.
inline constexpr int16_t kPreviewUserObjectsItem = 12;
inline constexpr int16_t kPreviewUserStarsItem = 13;
// Hundredths of a magnitude added to those catalogues' limit in the preview.
inline constexpr int32_t kPreviewCatalogueMagnitudeOffset = 850;

// Sets the situation's options for a preview of images of the kind; layers that are absent
// are passed over. The selection is not touched.
void PrepareImagePreviewSky(TSituation& situation, int32_t imageKind);
