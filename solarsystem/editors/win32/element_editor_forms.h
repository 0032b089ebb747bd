#pragma once
// The four element editors the orbital-elements window shows: the comet form ('CEdi') and
// the asteroid form ('AsEd') as sliders with number fields, the AMSAT form ('AMEd') as
// number fields, and the two-line form ('NAEd') as two lines of text.
#include <initializer_list>
#include <string>

#include "solarsystem/editors/element_edits.h"
#include "solarsystem/editors/elements_editor.h"

inline constexpr uint32_t kCometEditorClassID = 0x43456469;      // 'CEdi'
inline constexpr uint32_t kAsteroidEditorClassID = 0x41734564;   // 'AsEd'
inline constexpr uint32_t kAMSATEditorClassID = 0x414D4564;      // 'AMEd'
inline constexpr uint32_t kTwoLineEditorClassID = 0x4E414564;    // 'NAEd'

// What the concrete editors share: the edit they hand the field rules, and what follows.
class TFormEditor : public TElementsEditor {
public:
    using TElementsEditor::TElementsEditor;

protected:
    TElementEdit MakeEdit() const;
    // What the user may type into a field: a number outside is refused with its range, not
    // pulled in by the element setters without a word.
    void SetRange(uint32_t id, const TValueRange& range);
    void SetAngleRanges(std::initializer_list<uint32_t> ids);
    // The body changed: redraw, at once or later, and check its size when asked to.
    void Follow(uint32_t effects);
};

class TCometEditor : public TFormEditor {
public:
    using TFormEditor::TFormEditor;
    void SetUp(TOEWindow* window, TStaticPlanet* body) override;
    void ReceiveMessage(TMessage* message) override;
    void UpdatePerihelionTimeSlider();
};

class TAsteroidEditor : public TFormEditor {
public:
    using TFormEditor::TFormEditor;
    void SetUp(TOEWindow* window, TStaticPlanet* body) override;
    void ReceiveMessage(TMessage* message) override;

private:
    // The eccentricity and the mean distance the window's distances allow now.
    void UpdateOrbitRanges();
};

class TAMSATEditor : public TFormEditor {
public:
    using TFormEditor::TFormEditor;
    void SetUp(TOEWindow* window, TStaticPlanet* body) override;
    void ReceiveMessage(TMessage* message) override;

private:
    // The eccentricity and the mean motion the window's distances allow now.
    void UpdateOrbitRanges();
};

class TNASA2LineEditor : public TFormEditor {
public:
    using TFormEditor::TFormEditor;
    void SetUp(TOEWindow* window, TStaticPlanet* body) override;
    void ReceiveMessage(TMessage* message) override;

    // The clipboard's first two-line pair into the fields; false without clipboard text.
    bool PasteFromClipboard();
    // False, the elements unchanged, for lines that are no two-line set.
    bool ApplyLines(const std::string& line1, const std::string& line2);
    void ComposeLines(std::string& line1, std::string& line2) const;

private:
    void ShowLines();
};
