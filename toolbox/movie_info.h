#pragma once
// The texts a movie file carries about itself: the RIFF form's INFO list, where INAM holds
// the title, ICMT the sort order and our own IREQ what the movie needs to be played; in a
// QuickTime movie the user-data items 0xA9 'nam', 'inf' and 'req' of its movie atom.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

struct TMovieInfoTexts {
    std::string title;
    std::string comment;
    std::string requirement;
    bool hasTitle = false;
    bool hasComment = false;
    bool hasRequirement = false;
};

// Reads size bytes at the offset; false when they are not all there.
using TMovieByteReader = std::function<bool(uint64_t offset, void* out, size_t size)>;

// False when the bytes are neither a RIFF AVI form nor a QuickTime movie; a movie without
// those texts answers true with none.
bool ReadMovieInfoTexts(const TMovieByteReader& read, uint64_t fileSize, TMovieInfoTexts& out);
bool ReadMovieInfoTexts(std::span<const uint8_t> file, TMovieInfoTexts& out);
bool ReadMovieInfoTextsFromFile(const std::string& path, TMovieInfoTexts& out);

// A LIST INFO chunk holding the texts given (an empty text is left out).
std::vector<uint8_t> MakeMovieInfoList(const std::string& title, const std::string& comment,
                                       const std::string& requirement);
// Adds the list at the end of the file's RIFF form and fixes the form's size; false when the
// file is not a RIFF AVI form or cannot be written.
bool AppendMovieInfoList(const std::string& path, const std::vector<uint8_t>& list);

// Sets the frame duration of an AVI file's main header (the first field of its 'avih' chunk);
// false when the file has no such header or cannot be written. Players time the movie by it.
bool SetAviMicroSecondsPerFrame(const std::string& path, uint32_t microseconds);
