/*
 * Converts menus between their stored bytes and MenuResource, and gives access to their items.
 * Fetching takes the bytes from a resource handle and passes them to the parser, whose forward
 * reader checks each length before it copies. The result owns its texts, so it does not depend on
 * the handle afterwards. Texts are limited to 255 bytes because one length byte precedes them,
 * both in the stored form and in the item buffer.
 */
#include "toolbox/menu_resources.h"
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"
#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kMaxText = 255;

// Reads forward through a stored menu; every read fails once past the end.
class MenuReader {
public:
    explicit MenuReader(std::span<const uint8_t> data) : mData(data) {}

    bool Short(int16_t& value) {
        // mAt never passes the end, so this unsigned subtraction cannot wrap.
        if (mData.size() - mAt < 2) return false;
        value = int16_t(uint16_t((mData[mAt] << 8) | mData[mAt + 1]));
        mAt += 2;
        return true;
    }
    // A failed read leaves both the text and the position as they were. A zero length byte is a
    // valid empty text.
    bool Text(std::string& text) {
        if (mAt >= mData.size()) return false;
        const size_t length = mData[mAt];
        if (mData.size() - mAt - 1 < length) return false;
        text.assign(reinterpret_cast<const char*>(mData.data() + mAt + 1), length);
        mAt += 1 + length;
        return true;
    }

private:
    std::span<const uint8_t> mData;
    size_t mAt = 0;
};

void PutText(std::vector<uint8_t>& out, const std::string& text) {
    const size_t length = std::min(text.size(), kMaxText);
    out.push_back(uint8_t(length));
    out.insert(out.end(), text.begin(), text.begin() + std::ptrdiff_t(length));
}

void PutShort(std::vector<uint8_t>& out, int16_t value) {
    out.push_back(uint8_t(uint16_t(value) >> 8));
    out.push_back(uint8_t(value));
}

}  // namespace

std::unique_ptr<MenuResource> ParseMenuResource(std::span<const uint8_t> data) {
    auto menu = std::make_unique<MenuResource>();
    MenuReader reader(data);
    int16_t count = 0;
    if (!reader.Short(menu->id) || !reader.Text(menu->title) || !reader.Short(count) || count < 0) return nullptr;
    // Each item takes at least its length byte: a count beyond the bytes is damage.
    if (size_t(count) > data.size()) return nullptr;
    menu->items.resize(size_t(count));
    for (std::string& item : menu->items)
        if (!reader.Text(item)) return nullptr;
    return menu;
}

std::vector<uint8_t> FlattenMenuResource(const MenuResource& menu) {
    std::vector<uint8_t> out;
    PutShort(out, menu.id);
    PutText(out, menu.title);
    // The count field is a signed 16-bit number, so items past 32767 are left out; the count and
    // the loop must use the same limit.
    const size_t count = std::min<size_t>(menu.items.size(), INT16_MAX);
    PutShort(out, int16_t(count));
    for (size_t i = 0; i < count; ++i) PutText(out, menu.items[i]);
    return out;
}

std::unique_ptr<MenuResource> FetchMenuResource(int16_t id) {
    Handle h = GetResource(kMenuResourceType, id);
    if (h == nullptr) return nullptr;
    const int32_t size = GetMemoryHandleSize(h);
    // The handle stays with the resource file: others may hold it too.
    if (size <= 0) return nullptr;
    return ParseMenuResource({reinterpret_cast<const uint8_t*>(*h), size_t(size)});
}

int16_t CountMenuItems(const MenuResource* menu) {
    if (menu == nullptr) return 0;
    return int16_t(std::min<size_t>(menu->items.size(), INT16_MAX));
}

// CountMenuItems gives 0 for a null menu, so the range check also keeps menu from being
// dereferenced. Item 1 is items[0]; a text "Open" gives the bytes 4, O, p, e, n, and what follows
// them is left as it was.
void GetMenuItemText(const MenuResource* menu, int16_t item, unsigned char (&text)[256]) {
    text[0] = 0;
    if (item < 1 || item > CountMenuItems(menu)) return;
    const std::string& source = menu->items[size_t(item - 1)];
    const size_t length = std::min(source.size(), kMaxText);
    text[0] = uint8_t(length);
    std::memcpy(text + 1, source.data(), length);
}

void AppendMenuItemText(MenuResource& menu, std::string_view text) {
    menu.items.emplace_back(text.substr(0, kMaxText));
}
