#pragma once
// One body as its orbital-elements window edits it, apart from the window: the body and
// the copy kept for revert, whether it may be edited, the orbital distances its element
// editors may give it, and what saving and reverting do. The window keeps one while open.
#include <cstdint>
#include <memory>

class TStaticPlanet;
class TStaticUserPlanet;

// The element editor form and reference plane a body type starts with: comets the comet
// form, Earth satellites the two-line form in plane 5, everything else the asteroid form.
enum : int16_t { kCometForm = 1, kAsteroidForm = 2, kSatelliteForm = 3, kTwoLineForm = 4 };
struct TEditorChoice {
    int16_t form;
    uint8_t plane;
};
TEditorChoice EditorChoiceForType(int32_t bodyType);

class TBodyEditSession {
public:
    TBodyEditSession();
    ~TBodyEditSession();
    TBodyEditSession(const TBodyEditSession&) = delete;
    TBodyEditSession& operator=(const TBodyEditSession&) = delete;

    // Takes the body with the code from the static tree; false, with nothing taken, when no
    // body has it. A new body keeps no copy and is always editable; another one keeps a copy
    // and is read-only unless it is the user's own.
    bool Begin(int32_t bodyCode, bool isNew);

    TStaticPlanet* GetBody() const { return mBody; }
    int32_t GetBodyCode() const;
    bool IsReadOnly() const { return mReadOnly; }
    bool IsNew() const { return mIsNew; }
    // AU: from just above the parent's surface (at least 10 km) to 50000 radii; 1 to 2
    // without a parent body.
    double GetMinDistance() const { return mMinDistance; }
    double GetMaxDistance() const { return mMaxDistance; }

    // Marks the body modified, for the user-body file.
    void Save();
    // Puts back the copy; a new body is deleted instead (10314).
    void Revert();

private:
    TStaticPlanet* mBody = nullptr;   // not owned
    std::unique_ptr<TStaticUserPlanet> mBackup;
    bool mReadOnly = true;
    bool mIsNew = false;
    double mMinDistance = -1.0;
    double mMaxDistance = -1.0;
};

// A saved window rectangle (top, left, bottom, right) moved and cut to lie inside the work
// area; an unset one (top and left -999) is kept as it is.
struct TPlacementRect {
    int16_t top, left, bottom, right;
};
TPlacementRect ClampPlacementToWorkArea(TPlacementRect placement, TPlacementRect workArea);
