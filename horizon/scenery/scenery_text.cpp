/*
 * Turns a scenery text file into the horizon elements of a drawer and back. ReadFile clears the
 * drawer and lets ReadSceneryText go through the lines: the key before the colon chooses the
 * element, TLineFields takes the values in turn, and CheckWritable can refuse an element before
 * the drawer gets it. Failures travel up to ReadFile, which reports them, keeps what was read and
 * sorts it. In the other direction MakeSceneryText builds the whole text in memory and WriteText
 * hands it to SaveFileSafely.
 */
#include "horizon/scenery/scenery_text.h"
#include "horizon/horizon_services.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/core/text_fields.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/safe_save.h"
#include "foundation/io/text_lines.h"
#include "horizon/horizon_drawer.h"
#include "horizon/scenery/picture_horizon.h"
#include "location/location_string_lists.h"

namespace {

constexpr int16_t kAlertMainItem = 9;
constexpr int16_t kHeaderItem = 10;
constexpr int16_t kProfileKeyItem = 11;
constexpr int16_t kNodeKeyItem = 12;
constexpr int16_t kPictureKeyItem = 13;
constexpr int16_t kFarHorizonKeyItem = 14;
constexpr int16_t kStepsItem = 15;
constexpr int16_t kUnreadableLine = 5;
constexpr OSType kSceneryCreator = FourCC("Z*uz");
constexpr OSType kSceneryType = FourCC("TEXT");
// The line reader takes a line whole up to this length; a longer one it cuts and skips.
constexpr size_t kLongestLine = 254;


bool SameText(const LString& a, const std::string& b) {
    return a.Length() == b.size() && std::memcmp(a.TextPtr(), b.data(), b.size()) == 0;
}

// The fields of one line after its key, read in turn up to the separator each asks for.
class TLineFields {
public:
    TLineFields(const LString& line, int32_t lineNumber) : mLine(line), mLineNumber(lineNumber) {
        const unsigned char* colon = static_cast<const unsigned char*>(std::memchr(line.TextPtr(), ':', line.Length()));
        // Field positions count from 1 while the colon's offset counts from 0, so adding 2 lands
        // just after the colon: in "key:12,3" the offset is 3 and the first field starts at
        // position 5. Without a colon the position lies past the end.
        mPosition = colon == nullptr ? line.Length() + 2 : int32_t(colon - line.TextPtr()) + 2;
    }
    void Text(unsigned char separator, LString& out) { NextField(mLine, separator, mPosition, out, true); }
    // An empty field is 0; anything that is not a whole finite number is a reading error.
    double Real(unsigned char separator) {
        LStr255 field;
        Text(separator, field);
        if (field.Length() == 0) return 0.0;
        char text[256];
        field.ToCString(text);
        char* end = nullptr;
        const double value = std::strtod(text, &end);
        // "12.5" passes; "12x" stops at the x and "inf" parses but is not finite, so both throw.
        if (end == text || *end != 0 || !std::isfinite(value)) throw TSceneryReadError{kUnreadableLine, mLineNumber};
        return value;
    }
    int32_t Long(unsigned char separator) {
        const double value = Real(separator);
        // Tested before the cast, since converting an out-of-range double to int32_t is undefined.
        // A fraction is cut toward zero: 2.9 becomes 2.
        if (value < -2147483648.0 || value > 2147483647.0) throw TSceneryReadError{kUnreadableLine, mLineNumber};
        return int32_t(value);
    }
    // Each channel keeps the low 16 bits of its integer.
    TRGBColor Colour() {
        // Separate statements keep the reading order, which function arguments would not
        // guarantee. The casts wrap: -1 becomes 65535 and 65536 becomes 0. The third channel ends
        // at a colon, so another colour or field can follow.
        const uint16_t r = uint16_t(uint32_t(Long(',')));
        const uint16_t g = uint16_t(uint32_t(Long(',')));
        const uint16_t b = uint16_t(uint32_t(Long(':')));
        return TRGBColor(r, g, b);
    }

private:
    const LString& mLine;
    int32_t mLineNumber;
    int32_t mPosition;
};

// Whether every line of an element's text reads back whole.
bool LinesFit(const std::string& text) {
    size_t start = 0;
    for (size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        if (end - start > kLongestLine) return false;
        start = end + 2;
    }
    return text.size() - start <= kLongestLine;
}

// An element is taken only as it will be written: a distance that is written as 0, or a
// line too long to be read again, would make the saved file read differently.
void CheckWritable(const THorizonElement& element, int32_t lineNumber) {
    // The distance test is a negated comparison, so NaN fails along with zero and negative values;
    // 0.4 would be written as 0 and is refused.
    std::string text;
    element.WriteText(text);
    if (!(WholeNumber(element.GetStoredDistance()) > 0.0) || !LinesFit(text))
        throw TSceneryReadError{kUnreadableLine, lineNumber};
}

void KeyOf(const LString& line, LString& key) {
    const unsigned char* colon = static_cast<const unsigned char*>(std::memchr(line.TextPtr(), ':', line.Length()));
    // Without a colon the whole line becomes the key.
    key.AssignRaw(line.TextPtr(), colon == nullptr ? line.Length() : size_t(colon - line.TextPtr()));
    TrimLeadingBlanks(key);
    TrimTrailingBlanks(key);
}

void ReportReadError(const TSceneryReadError& error) {
    LStr255 message(kSceneryErrorsListID, error.code >= 1 && error.code <= 5 ? error.code : kUnreadableLine);
    if (const uint8_t star = message.FindBytes("*", 1, 1)) {
        const std::string number = std::to_string(error.line);
        message.ReplaceRange(star, 1, number.data(), uint8_t(number.size()));
    }
    if (const auto alert = HorizonServices().sceneryAlert) alert(LStr255(kSceneryTextsListID, kAlertMainItem), message);
}

// The lines after the first, for ReadSceneryText; current is the profile that the node
// lines go to.
void ReadSceneryLines(LStream& stream, T3DHorizonDrawer& drawer, LString& line, int32_t& lineNumber,
                      THorizonProfile*& current) {
    const std::string profileKey = SceneryWord(kProfileKeyItem);
    const std::string nodeKey = SceneryWord(kNodeKeyItem);
    const std::string pictureKey = SceneryWord(kPictureKeyItem);
    const std::string farKey = SceneryWord(kFarHorizonKeyItem);
    const LStr255 steps(kSceneryTextsListID, kStepsItem);
    // The caller has already read the first line, hence the test at the end. A line whose key
    // matches no branch is skipped without an error.
    do {
        LStr255 key;
        KeyOf(line, key);
        TLineFields fields(line, lineNumber);
        if (SameText(key, profileKey)) {
            // The previous profile is closed and current cleared before parsing, so an error in
            // this line cannot make the caller finish it a second time.
            if (current != nullptr) current->FinishNodes();
            current = nullptr;
            const TRGBColor day = fields.Colour();
            const TRGBColor night = fields.Colour();
            const double distance = fields.Real(':');
            LStr255 flag;
            fields.Text(',', flag);
            // The last argument is false just when the flag equals the steps word; any other flag
            // gives true.
            auto profile = std::make_unique<THorizonProfile>(distance, day, night, !(flag.Length() == steps.Length() && std::memcmp(flag.TextPtr(), steps.TextPtr(), flag.Length()) == 0));
            // The profile has no nodes yet, so this checks its own line; the node branch checks
            // the length of each node's line itself.
            CheckWritable(*profile, lineNumber);
            current = profile.get();
            drawer.AppendElement(std::move(profile));
        } else if (SameText(key, nodeKey)) {
            // A picture or far horizon line in between does not end the profile: later nodes still
            // go to it.
            if (current == nullptr) throw TSceneryReadError{1, lineNumber};
            const double azimuth = fields.Real(',');
            const double height = fields.Real(',');
            if (!LinesFit(NodeLine({azimuth, height}))) throw TSceneryReadError{kUnreadableLine, lineNumber};
            current->AddNode(azimuth, height);
        } else if (SameText(key, pictureKey)) {
            LStr255 name;
            fields.Text(',', name);
            const double azimuth = fields.Real(',');
            const double distance = fields.Real(',');
            const double size = fields.Real(',');
            const double height = fields.Real(',');
            const int32_t mode = fields.Long(',');
            auto picture = std::make_unique<THorizonPict>(name, azimuth, distance, size, height, mode);
            CheckWritable(*picture, lineNumber);
            drawer.AppendElement(std::move(picture));
        } else if (SameText(key, farKey)) {
            const TRGBColor day = fields.Colour();
            const TRGBColor night = fields.Colour();
            drawer.FarHorizon().SetColours(day, night);
        }
    } while (ReadDataLine(stream, line, &lineNumber));
}

}  // namespace

void ReadSceneryText(LStream& stream, T3DHorizonDrawer& drawer, int32_t& lineNumber) {
    lineNumber = 0;
    LStr255 line;
    if (!ReadDataLine(stream, line, &lineNumber)) throw TSceneryReadError{2, lineNumber};   // the reader counted the end as a line
    // The open profile is finished however reading ends: the drawer keeps what was read.
    THorizonProfile* current = nullptr;
    // current is passed by reference, so the handler still knows the open profile when reading
    // throws.
    try {
        ReadSceneryLines(stream, drawer, line, lineNumber, current);
    } catch (...) {
        if (current != nullptr) current->FinishNodes();
        throw;
    }
    if (current != nullptr) current->FinishNodes();
}

std::string MakeSceneryText(const T3DHorizonDrawer& drawer) {
    std::string text = SceneryWord(kHeaderItem) + "\r\n\r\n";
    const_cast<T3DHorizonDrawer&>(drawer).FarHorizon().WriteText(text);
    // This is the drawer's order, which ReadFile has sorted, so a saved file need not keep the
    // line order of the one read.
    for (const auto& element : drawer.Elements()) element->WriteText(text);
    return text;
}

// ---- the drawer's file ----

T3DHorizonDrawer::T3DHorizonDrawer(const FSSpec& file) : T3DHorizonDrawer() {
    mFile = file;
    mLoaded = ReadFile();
}

void T3DHorizonDrawer::ResetFarHorizon() { mFarHorizon = std::make_unique<TFarHorizonProfile>(); }

void T3DHorizonDrawer::AppendElement(std::unique_ptr<THorizonElement> element) { mElements.push_back(std::move(element)); }

int32_t T3DHorizonDrawer::IndexOfElement(const THorizonElement* element) const {
    for (size_t i = 0; i < mElements.size(); ++i)
        if (mElements[i].get() == element) return int32_t(i);
    return -1;
}

bool T3DHorizonDrawer::ReadFile() {
    ResetFarHorizon();
    // Having no file to read is not an error: the far horizon is reset, while the elements and
    // mModified stay as they were.
    if (!HasFile() || !FileSpecExists(mFile)) return true;
    // Selections of the old elements see the new generation and let go of them.
    ++mReadGeneration;
    mElements.clear();
    TSceneryReadError error;
    try {
        LFileStream stream(mFile);
        stream.OpenData(kReadPermission);
        // error.line doubles as the running line number, so a failure of another kind is still
        // reported with the line reached, or 0 if the file could not be opened.
        ReadSceneryText(stream, *this, error.line);
    } catch (const TSceneryReadError& raised) {
        error = raised;
    } catch (...) {
        error.code = kUnreadableLine;
    }
    const bool ok = error.code == 0;
    if (!ok) ReportReadError(error);
    // Runs after a failed read as well, because elements from before the error stay.
    SortElements();
    mModified = false;
    return ok;
}

OSErr T3DHorizonDrawer::WriteText(const FSSpec& spec) const {
    // mFile and mModified are left alone; WriteFile updates them after a success, SaveAs does not.
    const std::string text = MakeSceneryText(*this);
    return SaveFileSafely(spec, text.data(), int32_t(text.size()), kSceneryCreator, kSceneryType);
}
