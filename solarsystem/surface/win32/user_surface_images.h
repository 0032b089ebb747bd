#pragma once
// The user's own surface pictures of bodies: one picture file a body, named after the body,
// in the maps folder of the preferences folder. They come before the program's maps.
#include <string>

class LString;
class TMipMappedTiledImage;

TMipMappedTiledImage* FindUserImage(const LString& bodyName);
// Whether the body has a picture of its own in the list.
bool HasUserImage(const LString& bodyName);
// The clipboard's picture, or a copy of the file, becomes the body's picture; an earlier
// one goes only once the new one is in place. False when nothing was stored.
bool AddUserImageFromClipboard(const LString& bodyName);
bool AddUserImageFromFile(const std::string& file, const LString& bodyName);
// Removes the body's picture from the list and deletes its file.
void RemoveUserImage(const LString& bodyName);
// The file's stem in the folder: a safe file name with no dots.
std::string UserImageStem(const LString& bodyName);
// Whether the file is a picture of 25 to 4000 pixels each way; two beeps when it is not.
bool IsUsablePictureFile(const std::string& file);
