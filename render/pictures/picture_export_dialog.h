#pragma once
// A picture exported to a file and format the user chooses in the save dialog: the format
// follows the ending of the chosen name.
#include "toolbox/file_spec.h"
#include "toolbox/memory_handles.h"
#include <string>

// The image format of a file name's ending ('JPEG', 'PNGf', 'BMPf', 'TIFF', 'GIFf', 'PICT');
// PNG for any other ending.
OSType ImageFormatOfName(const std::string& name);
// Consumes the picture. The dialog reports its own outcome: the answer is always false. No
// alert is shown once the user has confirmed a file.
bool ExportPictureWithDialog(Handle& picture);
// The clipboard's picture to the file as PICT, or to the file chosen in the dialog.
bool SaveClipboardPicture(const FSSpec& spec, bool throughDialog);
