#pragma once
// Picks on the drawn ground: the brightest star of a picture, the object menu a right click
// opens, and the check that the ground hides the stars below it from the pointer, on any body.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tour/steps/scenario_documents.h"
#include "tour/steps/shown_popup.h"
#include "tour/tour_driver.h"

namespace ground_picks {

inline int Brightness(COLORREF c) { return (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3; }

// A picture of the sky of such a window, and the window closed again.
inline tour::Picture SkyOf(tour::Driver& tour, const std::string& name, const scenario::Entries& entries) {
    HWND window = scenario::OpenScenario(tour, name, entries);
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, name);
    scenario::CloseWithoutSaving(tour, window);
    return picture;
}

// The brightest star of a picture within a region (brighter than 160), or {-1, -1}; `fits`
// says whether a point may be taken.
inline POINT BrightestStar(const tour::Picture& p, RECT region, const std::function<bool(POINT)>& fits) {
    POINT star{-1, -1};
    int brightest = 160;
    for (int y = region.top; y < region.bottom; ++y)
        for (int x = region.left; x < region.right; ++x) {
            const int b = Brightness(p.At(x, y));
            if (b > brightest && fits(POINT{x, y})) {
                brightest = b;
                star = POINT{x, y};
            }
        }
    return star;
}

// The pixels that differ between two pictures of the same size, as a box; count 0 when none.
struct Changed {
    int count = 0;
    RECT box{0, 0, 0, 0};
};

inline Changed ChangedPixels(const tour::Picture& before, const tour::Picture& after) {
    Changed c;
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x) {
            if (!before.Contains(x, y) || before.At(x, y) == after.At(x, y)) continue;
            if (c.count++ == 0) c.box = RECT{x, y, x + 1, y + 1};
            c.box = RECT{std::min<LONG>(c.box.left, x), std::min<LONG>(c.box.top, y), std::max<LONG>(c.box.right, x + 1),
                         std::max<LONG>(c.box.bottom, y + 1)};
        }
    return c;
}

// The heads-up box the pointer resting at a point of the window brings (nudged by a pixel
// until the box shows, for at most 8 s), as the pixels it changed from `before`; the pointer
// is parked again after. The picture is saved under `name`.
inline Changed HoverBoxAt(tour::Driver& tour, HWND window, const tour::Picture& before, POINT at, const std::string& name) {
    Changed box;
    int moves = 0;
    tour.WaitUntil([&] {
        tour.MoveTo(window, POINT{at.x + (moves++ % 2), at.y});
        box = ChangedPixels(before, tour.Grab(window));
        return box.count > 40;
    }, 8000);
    tour.Settle(1000);
    const tour::Picture after = tour.Grab(window);
    tour.SavePicture(after, name);
    box = ChangedPixels(before, after);
    tour.ParkPointer();
    tour.Settle();
    return box;
}

using shown_popup::ObjectMenuAt;

inline std::string Listed(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) list += "\"" + item + "\" ";
    return list;
}

// A star below the drawn ground is not under the pointer there: a right click on the ground
// where the horizon hides a star opens the same menu as one on bare ground beside it, not the
// star's. The star's was opened, for what the person could not see.
// `bareSky` and `grounded` are the same scene without the horizon and with its ground drawn
// solid; `name` names their windows; the star is looked for in the band that `band` gives for
// the sky's rectangle.
inline void CheckTheGroundHidesItsStars(tour::Driver& tour, const std::string& name, const scenario::Entries& bareSky,
                                        const scenario::Entries& grounded, const std::function<RECT(const RECT&)>& band) {
    const tour::Picture open = SkyOf(tour, name + "Open", bareSky);
    HWND window = scenario::OpenScenario(tour, name + "Ground", grounded);
    const tour::Picture ground = tour.Grab(window);
    const RECT sky = scenario::SkyArea(ground);
    // The brightest star that the ground covers, with a bare point of that ground 30 pixels
    // right of it.
    auto bare = [&](POINT p) {
        for (int y = p.y - 12; y <= p.y + 12; ++y)
            for (int x = p.x - 12; x <= p.x + 12; ++x)
                if (!open.Contains(x, y) || Brightness(open.At(x, y)) > 60) return false;
        return Brightness(ground.At(p.x, p.y)) < 60;
    };
    tour.SavePicture(ground, name + "Ground");
    const POINT star = BrightestStar(open, band(sky), [&](POINT p) {
        return Brightness(ground.At(p.x, p.y)) < 60 && bare(POINT{p.x + 30, p.y});
    });
    std::vector<std::string> onStar, beside;
    Changed boxOnStar, boxBeside;
    if (star.x >= 0) {
        onStar = ObjectMenuAt(tour, window, star);
        beside = ObjectMenuAt(tour, window, POINT{star.x + 30, star.y});
        tour.ParkPointer();
        tour.Settle();
        const tour::Picture still = tour.Grab(window);
        boxOnStar = HoverBoxAt(tour, window, still, star, name + "HoverStar");
        boxBeside = HoverBoxAt(tour, window, still, POINT{star.x + 30, star.y}, name + "HoverBeside");
    }
    scenario::CloseWithoutSaving(tour, window);
    TOUR_CHECK(star.x >= 0, "no star under the ground in the band " + std::to_string(band(sky).top) + "-" +
                                std::to_string(band(sky).bottom));
    tour.Note("a star under the ground at " + std::to_string(star.x) + "," + std::to_string(star.y) + "; on it: " +
              Listed(onStar) + "beside it: " + Listed(beside));
    TOUR_CHECK(!onStar.empty() && !beside.empty(), "no menu opened on the ground");
    // The heads-up box says as many lines on the hidden star as on the bare ground (none, or
    // the ground's point): a star's box holds more.
    const auto height = [](const Changed& c) { return c.count == 0 ? 0 : int(c.box.bottom - c.box.top); };
    tour.Note("the heads-up box on the star " + std::to_string(height(boxOnStar)) + " pixels high, beside it " +
              std::to_string(height(boxBeside)));
    TOUR_CHECK(std::abs(height(boxOnStar) - height(boxBeside)) <= 2,
               "the heads-up box on the hidden star is " + std::to_string(height(boxOnStar)) +
                   " pixels high, on the bare ground beside it " + std::to_string(height(boxBeside)));
    // A bare point's menu begins with its constellation, which may differ; the rest is the same.
    TOUR_CHECK(onStar.size() == beside.size() && std::equal(onStar.begin() + 1, onStar.end(), beside.begin() + 1),
               "the menu on the hidden star: " + Listed(onStar) + "; on the bare ground beside it: " + Listed(beside));
}

}  // namespace ground_picks
