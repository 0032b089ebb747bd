#pragma once
// The framework's reading defaults for layout streams: the default superview, the default
// commander and the default attachment host, noted at the start of a level and put back
// before each of its objects.
#include "framework/layout/layout_reader.h"

class FrameworkLayoutDefaults final : public LayoutDefaults {
public:
    std::function<void()> Remember() override;
};
