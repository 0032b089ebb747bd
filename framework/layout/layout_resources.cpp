/*
 * Parses small big-endian resources through a bounds-checked cursor whose failure sticks, so a
 * parser can read several fields in a row and test once at the end. Each parser fills a local
 * value and moves it to the caller's only after the last check, which is what leaves the output
 * alone on failure. Bytes after the parsed part are ignored, except that a window template
 * searches those after its title for a position code.
 */
#include "framework/layout/layout_resources.h"
#include "foundation/io/byte_order.h"
#include <algorithm>

namespace {

// Reads big-endian values from a span; any read past the end makes it bad for good.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> data) : data_(data) {}
    bool Good() const { return good_; }
    size_t Left() const { return data_.size() - at_; }
    size_t At() const { return at_; }
    const uint8_t* Take(size_t n) {
        // Comparing with what is left, instead of adding n to the position, cannot overflow. A
        // failed take does not move the position.
        if (!good_ || n > Left()) {
            good_ = false;
            return nullptr;
        }
        const uint8_t* p = data_.data() + at_;
        at_ += n;
        return p;
    }
    int16_t Short() {
        const uint8_t* p = Take(2);
        return p ? int16_t(LoadBigEndian16(p)) : 0;
    }
    uint16_t UShort() { return uint16_t(Short()); }
    int32_t Long() {
        const uint8_t* p = Take(4);
        return p ? int32_t(LoadBigEndian32(p)) : 0;
    }
    uint8_t Byte() {
        const uint8_t* p = Take(1);
        return p ? *p : 0;
    }
    TRGBColor Colour() {
        // The initialisers of one declaration run left to right, which keeps the channels in
        // stream order.
        uint16_t r = UShort(), g = UShort(), b = UShort();
        return {r, g, b};
    }
    bool PascalString(std::string& out) {
        size_t length = Byte();
        // If the length byte itself was missing, length is 0 but the reader is already bad, so
        // this still gives null; a real empty string gives a non-null pointer.
        const uint8_t* p = Take(length);
        if (!p) return false;
        out.assign(reinterpret_cast<const char*>(p), length);
        return true;
    }

private:
    std::span<const uint8_t> data_;
    size_t at_ = 0;
    bool good_ = true;
};

}  // namespace

bool ParseListenerList(std::span<const uint8_t> data, std::vector<int32_t>& paneIDs) {
    Reader in(data);
    int16_t count = in.Short();
    // The negative test must precede the cast to size_t. A count of 3 needs 12 bytes, so a false
    // count is refused before the list grows.
    if (!in.Good() || count < 0 || in.Left() < size_t(count) * 4) return false;
    std::vector<int32_t> ids;
    for (int i = 0; i < count; ++i) ids.push_back(in.Long());
    paneIDs = std::move(ids);
    return true;
}

bool ParseTextTraits(std::span<const uint8_t> data, TextTraitsRecord& record) {
    Reader in(data);
    TextTraitsRecord r;
    r.size = in.Short();
    r.style = in.Short();
    r.justification = in.Short();
    r.mode = in.Short();
    r.colour = in.Colour();
    r.fontNumber = in.Short();
    // Covers the eight 16-bit values, 16 bytes in all; what follows is optional and cannot fail
    // the parse.
    if (!in.Good()) return false;
    if (in.Left() > 0) {
        size_t length = in.Byte();
        // A length byte of 12 with 5 bytes left gives a name of 5 characters.
        size_t present = std::min(length, in.Left());
        const uint8_t* p = in.Take(present);
        r.fontName.assign(reinterpret_cast<const char*>(p), present);
    }
    record = std::move(r);
    return true;
}

WindowPositionKind FindWindowPosition(std::span<const uint8_t> afterTitle, size_t titleLength) {
    // In a template the title's length byte is at 18. A title of 5 ends at 24, already even, so
    // two bytes are searched; a title of 4 ends at 23, so one filler byte is included.
    size_t window = std::min(afterTitle.size(), size_t(titleLength % 2 ? 2 : 3));
    auto bytes = afterTitle.first(window);
    if (std::find(bytes.begin(), bytes.end(), uint8_t(0x0A)) == bytes.end()) return WindowPositionKind::none;
    static constexpr struct {
        uint8_t high;
        WindowPositionKind kind;
    } kCodes[] = {
        {0x28, WindowPositionKind::centre},  {0x30, WindowPositionKind::alert},  {0x38, WindowPositionKind::stagger},
        {0xA8, WindowPositionKind::centre},  {0xB0, WindowPositionKind::alert},  {0xB8, WindowPositionKind::stagger},
        {0x68, WindowPositionKind::centre},  {0x70, WindowPositionKind::alert},  {0x78, WindowPositionKind::stagger},
    };
    // The table order decides, not the byte order: 0x30 0x0A 0x28 gives centre, because 0x28 is
    // tested first.
    for (const auto& code : kCodes)
        if (std::find(bytes.begin(), bytes.end(), code.high) != bytes.end()) return code.kind;
    return WindowPositionKind::none;
}

bool ParseWindowTemplate(std::span<const uint8_t> data, WindowTemplate& out) {
    Reader in(data);
    WindowTemplate t;
    t.bounds.top = in.Short();
    t.bounds.left = in.Short();
    t.bounds.bottom = in.Short();
    t.bounds.right = in.Short();
    t.kind = in.Short();
    t.visible = in.Short();
    t.closeBox = in.Short();
    t.referenceValue = in.Long();
    if (!in.PascalString(t.title) || !in.Good()) return false;
    t.position = FindWindowPosition(data.subspan(in.At()), t.title.size());
    out = std::move(t);
    return true;
}

bool ParseTabList(std::span<const uint8_t> data, std::vector<TabEntry>& tabs) {
    Reader in(data);
    in.UShort();   // version
    uint16_t count = in.UShort();
    std::vector<TabEntry> list;
    // Testing Good here stops a large count at the first entry the data cannot fill; that partial
    // entry is dropped with the list.
    for (int i = 0; i < count && in.Good(); ++i) {
        TabEntry e;
        e.iconID = in.Short();
        in.PascalString(e.title);
        in.Take(6);
        list.push_back(std::move(e));
    }
    if (!in.Good()) return false;
    tabs = std::move(list);
    return true;
}

bool ParseColourTable(std::span<const uint8_t> data, ColourTable& table) {
    Reader in(data);
    ColourTable t;
    t.seed = in.Long();
    t.flags = in.Short();
    int16_t last = in.Short();
    // A last index of -1 is an empty table, and 2 means three entries or 24 bytes. The addition is
    // done in int, so 32767 does not overflow.
    if (!in.Good() || last < -1 || in.Left() < size_t(last + 1) * 8) return false;
    for (int i = 0; i <= last; ++i) {
        ColourTableEntry e;
        e.value = in.Short();
        e.colour = in.Colour();
        t.entries.push_back(e);
    }
    table = std::move(t);
    return true;
}
