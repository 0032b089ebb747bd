/*
 * Reads the title, comment and requirement texts of AVI and QuickTime movies, and writes such a
 * list and the frame time into AVI files. The readers reach the bytes through one callback taking
 * an offset and a size, so memory and files share the same walk. The first 12 bytes pick the
 * format: nested RIFF chunks for AVI, atoms for anything else. Damage ends a walk early but keeps
 * the texts found before it. The two functions that change a file work in place and accept AVI
 * alone.
 */
#include "toolbox/movie_info.h"

#include <cstring>
#include <fstream>

namespace {
// Texts longer than this are cut: the program shows at most 255 characters of any of them.
constexpr uint32_t kLongestText = 255;
// Lists inside lists are followed this deep at most, so a crafted file cannot recurse forever.
constexpr int kDeepestList = 4;

uint32_t ReadBE32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint32_t ReadLE32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
void PutLE32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

// Takes at most 255 bytes and cuts the text at its first zero byte. A size of 0 succeeds with an
// empty text, so the caller's flag then says present.
bool ReadText(const TMovieByteReader& read, uint64_t offset, uint32_t size, std::string& out) {
    uint32_t take = size < kLongestText ? size : kLongestText;
    out.assign(take, '\0');
    if (take > 0 && !read(offset, out.data(), take)) return false;
    size_t end = out.find('\0');
    if (end != std::string::npos) out.resize(end);
    return true;
}

// A later chunk with the same tag replaces the earlier text, unlike the user-data items, where the
// first one read is kept.
void ReadInfoList(const TMovieByteReader& read, uint64_t begin, uint64_t end, TMovieInfoTexts& out) {
    uint64_t at = begin;
    while (at + 8 <= end) {
        uint8_t head[8];
        if (!read(at, head, 8)) return;
        uint32_t size = ReadLE32(head + 4);
        uint64_t data = at + 8;
        // Unlike in WalkChunks, an entry that runs past the list is not shortened: the list ends
        // there.
        if (data + size > end) return;
        if (std::memcmp(head, "INAM", 4) == 0) out.hasTitle = ReadText(read, data, size, out.title);
        else if (std::memcmp(head, "ICMT", 4) == 0) out.hasComment = ReadText(read, data, size, out.comment);
        else if (std::memcmp(head, "IREQ", 4) == 0) out.hasRequirement = ReadText(read, data, size, out.requirement);
        // Chunks start at even offsets and the size leaves out the pad byte: 5 data bytes advance
        // by 8 + 5 + 1 = 14.
        at = data + size + (size & 1);
    }
}

void WalkChunks(const TMovieByteReader& read, uint64_t begin, uint64_t end, int depth, TMovieInfoTexts& out) {
    uint64_t at = begin;
    while (at + 8 <= end) {
        uint8_t head[12];
        if (!read(at, head, 8)) return;
        uint32_t size = ReadLE32(head + 4);
        uint64_t data = at + 8;
        if (data + size > end) size = uint32_t(end - data);   // a cut-off last chunk: what is there
        // The four-byte list type is part of the chunk's data, so the contents begin at data + 4
        // and a list below 4 bytes has none. The movi list holds the frames and is not searched.
        if (std::memcmp(head, "LIST", 4) == 0 && size >= 4 && read(data, head + 8, 4)) {
            if (std::memcmp(head + 8, "INFO", 4) == 0) ReadInfoList(read, data + 4, data + size, out);
            else if (depth < kDeepestList && std::memcmp(head + 8, "movi", 4) != 0)
                WalkChunks(read, data + 4, data + size, depth + 1, out);
        }
        at = data + size + (size & 1);
    }
}
// QuickTime atoms: a big-endian size (1: a 64-bit size follows the type; 0 at the top: up to
// the end of the file) and a four-byte type. Calls visit(type, data, end) for each atom in
// [begin, end); false when an atom's size makes no sense.
template <class Visit>
bool WalkAtoms(const TMovieByteReader& read, uint64_t begin, uint64_t end, bool top, Visit visit) {
    uint64_t at = begin;
    while (at + 8 <= end) {
        uint8_t head[16];
        if (!read(at, head, 8)) return false;
        uint64_t size = ReadBE32(head);
        uint64_t data = at + 8;
        if (size == 1) {
            // The 64-bit form has a 16-byte header, and its size counts that header too.
            if (at + 16 > end || !read(at + 8, head + 8, 8)) return false;
            size = uint64_t(ReadBE32(head + 8)) << 32 | ReadBE32(head + 12);
            data = at + 16;
        } else if (size == 0) {
            if (!top) return true;   // the end of a user-data list
            size = end - at;
        }
        // A size smaller than its own header could keep the walk from moving forward. Comparing
        // with end - at avoids an overflowing sum when a 64-bit size is huge.
        if (size < data - at || size > end - at) return false;
        visit(head + 4, data, at + size);
        at += size;
    }
    return true;
}

// A user-data text item holds entries of a 16-bit length, a 16-bit language code and the
// text; the first entry is the item's text.
bool ReadUserDataText(const TMovieByteReader& read, uint64_t data, uint64_t end, std::string& out) {
    uint8_t head[4];
    if (data + 4 > end || !read(data, head, 4)) return false;
    const uint32_t size = uint32_t(head[0]) << 8 | head[1];
    if (size > end - data - 4) return false;
    return ReadText(read, data + 4, size, out);
}

void ReadUserData(const TMovieByteReader& read, uint64_t begin, uint64_t end, TMovieInfoTexts& out) {
    WalkAtoms(read, begin, end, false, [&](const uint8_t* type, uint64_t data, uint64_t itemEnd) {
        if (type[0] != 0xA9) return;
        if (std::memcmp(type + 1, "nam", 3) == 0 && !out.hasTitle)
            out.hasTitle = ReadUserDataText(read, data, itemEnd, out.title);
        else if (std::memcmp(type + 1, "inf", 3) == 0 && !out.hasComment)
            out.hasComment = ReadUserDataText(read, data, itemEnd, out.comment);
        else if (std::memcmp(type + 1, "req", 3) == 0 && !out.hasRequirement)
            out.hasRequirement = ReadUserDataText(read, data, itemEnd, out.requirement);
    });
}

// A QuickTime movie's texts are the user-data items of its movie atom; false when the file
// has no movie atom.
bool ReadQuickTimeTexts(const TMovieByteReader& read, uint64_t fileSize, TMovieInfoTexts& out) {
    bool movie = false;
    WalkAtoms(read, 0, fileSize, true, [&](const uint8_t* type, uint64_t data, uint64_t end) {
        // A visitor cannot stop the walk, so the flag makes it ignore later movie atoms. The
        // walk's own result is not used: damage after the movie atom does not undo what was read.
        if (movie || std::memcmp(type, "moov", 4) != 0) return;
        movie = true;
        WalkAtoms(read, data, end, false, [&](const uint8_t* child, uint64_t childData, uint64_t childEnd) {
            if (std::memcmp(child, "udta", 4) == 0) ReadUserData(read, childData, childEnd, out);
        });
    });
    return movie;
}
}  // namespace

// Clears out first, so no text of an earlier call survives. True means the format was recognised,
// even when no text was found.
bool ReadMovieInfoTexts(const TMovieByteReader& read, uint64_t fileSize, TMovieInfoTexts& out) {
    out = TMovieInfoTexts{};
    uint8_t head[12];
    if (fileSize < 12 || !read(0, head, 12)) return false;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "AVI ", 4) != 0)
        return ReadQuickTimeTexts(read, fileSize, out);
    // The form size counts from byte 8. It is cut to the file's length, which lets a truncated
    // file still give its texts.
    uint64_t end = 8 + uint64_t(ReadLE32(head + 4));
    if (end > fileSize) end = fileSize;
    WalkChunks(read, 12, end, 0, out);
    return true;
}

bool ReadMovieInfoTexts(std::span<const uint8_t> file, TMovieInfoTexts& out) {
    auto read = [file](uint64_t offset, void* to, size_t size) {
        if (offset > file.size() || size > file.size() - offset) return false;
        std::memcpy(to, file.data() + offset, size);
        return true;
    };
    return ReadMovieInfoTexts(read, file.size(), out);
}

bool ReadMovieInfoTextsFromFile(const std::string& path, TMovieInfoTexts& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    uint64_t size = uint64_t(in.tellg());
    auto read = [&in, size](uint64_t offset, void* to, size_t count) {
        if (offset > size || count > size - offset) return false;
        // A short read leaves the stream's fail state set, and the next seek and read would then
        // fail as well.
        in.clear();
        in.seekg(std::streamoff(offset));
        in.read(static_cast<char*>(to), std::streamsize(count));
        return size_t(in.gcount()) == count;
    };
    return ReadMovieInfoTexts(read, size, out);
}

// Builds a whole LIST chunk and leaves out empty texts. A title "Moon" alone gives 4 bytes for
// INFO, 8 for the entry's header and 6 for the text with its zero and pad byte: a stored size of
// 18 and 26 bytes in all.
std::vector<uint8_t> MakeMovieInfoList(const std::string& title, const std::string& comment,
                                       const std::string& requirement) {
    std::vector<uint8_t> body;
    PutTag(body, "INFO");
    auto add = [&body](const char* tag, const std::string& text) {
        if (text.empty()) return;
        PutTag(body, tag);
        PutLE32(body, uint32_t(text.size() + 1));
        body.insert(body.end(), text.begin(), text.end());
        body.push_back(0);
        if ((text.size() + 1) & 1) body.push_back(0);
    };
    add("INAM", title);
    add("ICMT", comment);
    add("IREQ", requirement);
    std::vector<uint8_t> list;
    PutTag(list, "LIST");
    PutLE32(list, uint32_t(body.size()));
    list.insert(list.end(), body.begin(), body.end());
    return list;
}

bool AppendMovieInfoList(const std::string& path, const std::vector<uint8_t>& list) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file) return false;
    uint8_t head[12];
    if (!file.read(reinterpret_cast<char*>(head), 12)) return false;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "AVI ", 4) != 0) return false;
    uint32_t formSize = ReadLE32(head + 4);
    uint64_t end = 8 + uint64_t(formSize);
    // The list must start at an even offset, and the byte skipped then belongs to the form: size
    // 101 gives end 110 and a size of 102 before the list is added.
    if (formSize & 1) {
        ++end;
        ++formSize;
    }
    file.seekp(std::streamoff(end));
    file.write(reinterpret_cast<const char*>(list.data()), std::streamsize(list.size()));
    std::vector<uint8_t> size;
    PutLE32(size, formSize + uint32_t(list.size()));
    file.seekp(4);
    file.write(reinterpret_cast<const char*>(size.data()), 4);
    return bool(file);
}

bool SetAviMicroSecondsPerFrame(const std::string& path, uint32_t microseconds) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file) return false;
    uint8_t head[12];
    if (!file.read(reinterpret_cast<char*>(head), 12)) return false;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "AVI ", 4) != 0) return false;
    // The header list comes first in the form; the main header first in it.
    if (!file.read(reinterpret_cast<char*>(head), 12)) return false;
    if (std::memcmp(head, "LIST", 4) != 0 || std::memcmp(head + 8, "hdrl", 4) != 0) return false;
    uint8_t chunk[8];
    if (!file.read(reinterpret_cast<char*>(chunk), 8)) return false;
    if (std::memcmp(chunk, "avih", 4) != 0 || ReadLE32(chunk + 4) < 4) return false;
    std::vector<uint8_t> value;
    PutLE32(value, microseconds);
    // 12 bytes of form header, 12 of list header and 8 of chunk header put the first field of the
    // main header at byte 32.
    file.seekp(32);
    file.write(reinterpret_cast<const char*>(value.data()), 4);
    return bool(file);
}
