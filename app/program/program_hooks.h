#pragma once
// The graph of a body and its moons, which the solar system's services show.
#include <cstdint>
#include <vector>

class TScene;

void ShowBodyGraph(TScene* scene, const std::vector<int32_t>& bodyCodes);
