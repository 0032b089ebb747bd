#pragma once
// The media window's position in its movie: the program's slider, whose value runs over the
// movie's length in thousandths, and which a click on its track moves to the point clicked
// (the slider alone moves only by its thumb).
#include "panels/neo_slider.h"

inline constexpr uint32_t kMoviePositionBarClassID = 0x4D506F73;   // 'MPos'
inline constexpr double kMoviePositionSteps = 1000.0;

class TMoviePositionBar : public TNeoSlider {
public:
    explicit TMoviePositionBar(LStream* stream) : TNeoSlider(stream) {}
    void OnClick(SMouseDownEvent& event) override;
};

// The bar's value for a time of the movie, and the time for a value (milliseconds).
double MoviePositionOf(int64_t milliseconds, int64_t length);
int64_t MovieTimeAt(double position, int64_t length);
