#pragma once
// Menus of the resource file ('MENU'): an id, a title and item texts. The stored form,
// all big-endian: i16 id, title (length byte + bytes), i16 item count, then each item as a
// length byte and its bytes. Menus can also be built in memory and filled item by item.
#include "toolbox/result_codes.h"
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr ResType kMenuResourceType = FourCC("MENU");

struct MenuResource {
    int16_t id = 0;
    std::string title;
    std::vector<std::string> items;   // each at most 255 bytes
};

// The stored form of a menu; null when the bytes are cut short or the count is negative.
std::unique_ptr<MenuResource> ParseMenuResource(std::span<const uint8_t> data);
// The stored form of a menu (texts longer than 255 bytes are cut).
std::vector<uint8_t> FlattenMenuResource(const MenuResource& menu);

// The 'MENU' of that id from the open resource files; null when missing or damaged.
std::unique_ptr<MenuResource> FetchMenuResource(int16_t id);

// Item count (0 for no menu) and item text by number from 1, as a length-prefixed text in
// a 256-byte buffer: empty for a number outside 1..count.
int16_t CountMenuItems(const MenuResource* menu);
void GetMenuItemText(const MenuResource* menu, int16_t item, unsigned char (&text)[256]);
// Adds an item at the end (cut to 255 bytes).
void AppendMenuItemText(MenuResource& menu, std::string_view text);
