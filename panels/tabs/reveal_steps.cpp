/*
 * Steps from current by unit, then appends the target: 100 to 130 by 20 gives 120, 140, 130, and
 * 100 to 140 gives 120, 140, 140.
 */
#include "panels/tabs/reveal_steps.h"

std::vector<int32_t> RevealStepHeights(int32_t current, int32_t target, int32_t unit) {
    std::vector<int32_t> heights;
    if (current == target) return heights;
    if (unit > 0) {
        const int32_t step = current < target ? unit : -unit;
        for (int32_t h = current; current < target ? h < target : h > target;) {
            h += step;
            heights.push_back(h);
        }
    }
    heights.push_back(target);
    return heights;
}
