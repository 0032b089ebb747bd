#pragma once
// The answer to the question asked before centring an object that lies below the horizon:
// hide the horizon and centre it, move the time to its rise and centre it, or leave things
// as they are. The alert hands the answer over as a command; the completion then ends.
#include <cstdint>

#include "framework/commander/commander.h"

class TScene;
class TSelection;

// Remembers the default commander in place before a commander is made (which takes it over).
struct TDefaultCommanderKeeper {
    LCommander* previousDefault = LCommander::GetDefaultCommander();
};

class THideHorizonBeforeCenteringCompletion : private TDefaultCommanderKeeper, public LCommander {
public:
    struct Flags {
        bool exact = true;
        bool fitZoom = false;
        bool animate = false;
        bool select = true;
        bool track = false;
        bool undoable = true;
    };

    // The object is the caller's and must outlive the answer. The completion joins no
    // command chain.
    THideHorizonBeforeCenteringCompletion(TScene* scene, const TSelection* object, int16_t undoTextIndex,
                                          const Flags& flags, double riseTime);

    // 'ok  ', 'othr' and 'not!' are answered and delete the completion; anything else is
    // left alone.
    bool HandleCommand(CommandT command, void* parameter) override;

private:
    void HideHorizonAndCentre();
    void CentreAtRise();

    TScene* mScene;
    const TSelection* mObject;
    int16_t mUndoTextIndex;
    Flags mFlags;
    double mRiseTime;
};
