// Jupiter's central-meridian longitude file: one number that moves the planet's rotation
// angle so that its drawn features follow the observed System II longitude.
#include "ephemeris/datafile/solar_system_data_file.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/text_lines.h"

namespace {
JupiterFileOpener gOpener;

// The first usable line: not "//", longer than two characters. A line longer than 255
// bytes is passed over whole, never cut or taken in pieces.
bool FirstUsableLine(LStream& text, LStr255& line) {
    for (;;) {
        if (text.AtEnd()) return false;
        if (!ReadTextLine(text, line)) {
            if (line.Length() < 255) return false;
            while (!ReadTextLine(text, line) && line.Length() == 255) {}
            continue;
        }
        if (line.Length() > 2 && !line.StartsWith("//", 2)) return true;
    }
}

std::unique_ptr<LStream> OpenProgramJupiterFile() {
    LStr255 name;
    name.AssignStringListItem(10049, 8);
    if (name.Length() == 0) return nullptr;
    FSSpec spec;
    MakeFileSpec(0, 0, name.PStringPtr(), spec);
    try {
        auto file = std::make_unique<LFileStream>(spec);
        file->OpenData(1);
        return file;
    } catch (const LException&) {
        return nullptr;
    }
}
}  // namespace

void SetJupiterFileOpener(JupiterFileOpener opener) { gOpener = std::move(opener); }

std::unique_ptr<LStream> OpenJupiterLongitudeFile() {
    return gOpener ? gOpener() : OpenProgramJupiterFile();
}

bool ApplyJupiterLongitude(TStaticPlanet& jupiter, LStream& text) {
    LStr255 line;
    if (!FirstUsableLine(text, line)) return false;
    const double longitude = line.ToDouble();
    if (!(longitude >= 0.0 && longitude <= 360.0)) return false;
    jupiter.SetRotationOffset(jupiter.mRotationAngleAtEpoch + (61.0 - longitude) * 0.017453292519943295);
    return true;
}
