// Damaged menus: the parser must refuse them or give a menu whose stored form is exactly
// the bytes it read (trailing bytes are not part of the menu).
#include "toolbox/menu_resources.h"
#include <algorithm>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so that any read past the end trips AddressSanitizer.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[size]);
    std::copy(data, data + size, exact.get());
    std::unique_ptr<MenuResource> menu = ParseMenuResource({exact.get(), size});
    if (menu == nullptr) return 0;
    const std::vector<uint8_t> stored = FlattenMenuResource(*menu);
    if (stored.size() > size || !std::equal(stored.begin(), stored.end(), data)) std::abort();
    unsigned char text[256];
    for (int16_t item : {int16_t(-1), int16_t(0), CountMenuItems(menu.get()), int16_t(CountMenuItems(menu.get()) + 1)})
        GetMenuItemText(menu.get(), item, text);
    return 0;
}
