#pragma once
// A star catalogue is a source: over each cell of a pass it yields the records it shows, each
// as a TShownStar, to a visitor. The visitor (the star layer) projects, draws, marks and
// labels them and offers them to plug-ins; what it needs of the record beyond the shown star
// (the label, the plug-in fields and line, a selection) it asks the catalogue through
// TStarSource, with the shown star as the key.
#include <cstdint>
#include <memory>

#include "foundation/core/lstring.h"
#include "foundation/geometry/vectors.h"

class TSelection;
class TStarOptions;

// What a catalogue needs of the pass to choose the stars it shows.
struct TStarPass {
    const TStarOptions* options = nullptr;
    int32_t levelLimit = 650;      // the faintest level drawn
    int32_t sizeReference = 650;   // the level of the smallest disc
    bool farFromSun = false;
    bool fastStarMode = false;
    int32_t properMotionThreshold = 0;
    bool projected = false;        // a projection is set: pixelAngle holds
    double pixelAngle = 0.0;       // radians per pixel
    double centuriesTT = 0.0;      // Julian centuries of dynamical time since J2000
    TCartesian observer;           // the observer's place from the Sun, parsecs
};

struct TShownStar {
    const unsigned char* record = nullptr;   // the key: the record in the cell's run, during the visit
    TCartesian direction;                    // where it is drawn (moved by proper motion, or seen from the observer)
    int32_t level = 0;                       // its level where it is seen
    int32_t recordLevel = 0;                 // its level as the catalogue holds it
    int32_t sizeLevel = 0;                   // the level its disc is sized by
    bool plain = false;                      // no colour: the default pixel (black for black stars)
    int16_t colourIndex = 0;                 // else its colour index
    int32_t motionRA = 0;                    // raw proper motions, for the vectors
    int32_t motionDec = 0;
    int32_t variableClass = 0;               // 1: not variable
    bool multiple = false;
    bool inSpace = false;                    // placed in space by its parallax (the 3-D pass)
    double parsecs = 0.0;                    // from the observer, in space
    TCartesian fromSun;                      // parsecs from the Sun, in space
};

// A star's label: the text, the level it ranks by and the key it is known by in the labels.
struct TStarLabel {
    LStr255 text;
    int32_t level = 0;
    uint32_t key = 0;
    bool symbolFirst = false;
};

// The fields of a star the plug-ins' hooks get beyond its direction and place.
struct TStarHookFields {
    uint32_t catalogue = 0;   // four characters
    uint32_t lookupPoint = 0;
    uint32_t starNumber = 0;
    int32_t secondPhotometry = 0;
    int32_t catalogueNumber = 0;
    uint8_t flag = 0;
};

class TStarSource {
public:
    virtual ~TStarSource() = default;
    // The label of a star that wants one (text empty for none); level and key come set to
    // the star's record level and 0.
    virtual void LabelStar(const TShownStar& star, const TStarOptions& options, TStarLabel& label) = 0;
    virtual void StarHookFields(const TShownStar& star, TStarHookFields& fields) = 0;
    // The star's data line for plug-ins.
    virtual void StarInfoLine(const TShownStar& star, const TStarOptions& options, LString& out) = 0;
    // Whether the white sky's stars go to the plug-ins' hooks too.
    virtual bool OffersWhiteSkyStars() const { return false; }
    // A new selection of the star (for the stars placed in space).
    virtual std::unique_ptr<TSelection> MakeStarSelection(const TShownStar& star) = 0;
};

class TStarVisitor {
public:
    virtual ~TStarVisitor() = default;
    virtual TStarPass Pass() const = 0;
    virtual void DrawShownStar(TStarSource& source, const TShownStar& star) = 0;
    virtual void DrawShownStarWhiteSky(TStarSource& source, const TShownStar& star) = 0;
};
