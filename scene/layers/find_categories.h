#pragma once
// The find categories of handlers made from data files, shared by every such kind: one per
// call, from 2000 up, so that the find panel's menu tells their searches apart.
#include <cstdint>

constexpr int32_t kFirstFindCategory = 2000;
int32_t TakeFindCategory();
