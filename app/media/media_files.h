#pragma once
// What a scene's media file is, and which names a document may give it.
#include <cstdint>
#include <string>
#include <string_view>

constexpr uint8_t kMediaNone = 0;
constexpr uint8_t kMediaPicture = 1;
constexpr uint8_t kMediaMovie = 2;

// A picture when the name's final extension is one of the picture types, else a movie.
uint8_t MediaKindOfName(std::string_view name);
// A document names its media file: only a file on this machine (no other host's share, no
// device), within the longest path.
bool IsLocalMediaPath(std::string_view path);
// The bare name of a file beside the document: no folder, no drive, no stream.
bool IsBareMediaName(std::string_view name);
// The file of that bare name in the document's folder; false when the name or the result
// is refused.
bool ResolveMediaBesideDocument(const std::string& documentPath, std::string_view name, std::string& out);
