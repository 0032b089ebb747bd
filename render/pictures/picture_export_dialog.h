#pragma once
// A picture exported to a file and format the user chooses in the save dialog: the format
// follows the ending of the chosen name.
#include "toolbox/file_spec.h"
#include "toolbox/memory_handles.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The image format of a file name's ending ('JPEG', 'PNGf', 'BMPf', 'TIFF', 'GIFf', 'PICT');
// PNG for any other ending.
OSType ImageFormatOfName(const std::string& name);
// Consumes the picture. The dialog reports its own outcome: the answer is always false. No
// alert is shown once the user has confirmed a file. With Ctrl held the picture goes as a
// JPEG carrying a trial text in its comment, and the answer is whether the file was written.
bool ExportPictureWithDialog(Handle& picture);
// Puts the text into the JPEG as a comment segment after its application segments; false,
// leaving the bytes alone, for what is no JPEG or a text too long for one segment.
bool AddJpegComment(std::vector<uint8_t>& jpeg, std::string_view text);
// The clipboard's picture to the file as PICT, or to the file chosen in the dialog.
bool SaveClipboardPicture(const FSSpec& spec, bool throughDialog);
