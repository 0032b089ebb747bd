/*
 * Hands out consecutive numbers from one process-wide counter: 2000, then 2001.
 */
#include "scene/layers/find_categories.h"

namespace {
int32_t gNextFindCategory = kFirstFindCategory;
}

int32_t TakeFindCategory() { return gNextFindCategory++; }
