// The Earth-satellite forms: the AMSAT form's number fields, each applied when committed,
// and the two lines of a two-line set, applied by Set, by Paste or when the body is saved.
#include <windows.h>

#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "ephemeris/elements/two_line_elements.h"
#include "foundation/geometry/unit_factors.h"
#include "framework/controls/edit_text.h"
#include "framework/windows/alert.h"
#include "panels/panel_string_lists.h"
#include "panels/widgets/validated_fields.h"
#include "solarsystem/editors/win32/body_editor_messages.h"
#include "solarsystem/editors/win32/element_editor_forms.h"
#include "solarsystem/editors/win32/linked_sliders.h"
#include "solarsystem/editors/win32/oe_window.h"

namespace {

constexpr uint32_t kIntegerFields[] = {FourCC("CatN"), FourCC("ESet"), FourCC("RvNm")};
constexpr uint32_t kRealFields[] = {FourCC("EDat"), FourCC("Incl"), FourCC("Asce"), FourCC("Ecce"),
                                    FourCC("Parg"), FourCC("Maly"), FourCC("MMot"), FourCC("DRat")};
constexpr uint32_t kLine1ID = FourCC("Lin1"), kLine2ID = FourCC("Lin2");
constexpr int16_t kTwoLinesRefusedItem = 34, kWentBackItem = 10;

// A pane that is missing or is not a TIntegerField is skipped silently.
void WriteInteger(LView& view, uint32_t id, int32_t value) {
    if (auto* field = dynamic_cast<TIntegerField*>(view.FindPaneWithId(PaneIDT(id)))) {
        field->SetNumericValue(value);
        field->RememberValue();
    }
}

LEditText* LineField(LView& view, uint32_t id) { return dynamic_cast<LEditText*>(view.FindPaneWithId(PaneIDT(id))); }

std::string FieldText(LEditText& field) {
    char buffer[256] = {};
    int32_t length = 0;
    field.GetText(buffer, int32_t(sizeof buffer), length);
    // A negative length counts as empty; cast straight to size_t it would become an enormous size.
    return std::string(buffer, size_t(std::max<int32_t>(0, length)));
}

// The clipboard's plain text; false when it has none.
bool ClipboardText(std::string& text) {
    // Once the clipboard is open, control must reach CloseClipboard, since other programs cannot
    // open it in the meantime. When there is no text, the caller's string is left untouched.
    if (!OpenClipboard(nullptr)) return false;
    bool found = false;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(data))) {
            // The block's size bounds the search for the terminating zero, as another program may
            // have supplied text without one. The handle belongs to the clipboard, so it is
            // unlocked but not freed.
            text.assign(bytes, strnlen(bytes, GlobalSize(data)));
            found = true;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return found;
}

}  // namespace

// ---- the AMSAT form ----

void TAMSATEditor::SetUp(TOEWindow* window, TStaticPlanet* body) {
    TElementsEditor::SetUp(window, body);
    if (mElements == nullptr) return;
    // Listening is off while the fields are filled, so that these writes are not taken for the
    // user's edits. The earlier state is restored at the end instead of being forced on.
    const bool was = IsListening();
    StopListening();
    const double T = window != nullptr ? window->GetTime() : 0.0;
    const TKeplerianElements& e = *mElements;
    WriteInteger(*this, FourCC("CatN"), e.GetCatalogueNumber());
    WriteFloatField(*this, FourCC("EDat"), EpochToYearDay(e.GetEpochJD()));
    WriteInteger(*this, FourCC("ESet"), e.GetElementSetNumber());
    // Elements hold angles in radians and the form shows degrees. Inclination, node, eccentricity
    // and argument are taken at the window's time, or at 0 without a window.
    WriteFloatField(*this, FourCC("Incl"), e.GetInclinationAt(T) * kDegreesPerRadian);
    WriteFloatField(*this, FourCC("Asce"), e.GetNodeAt(T) * kDegreesPerRadian);
    WriteFloatField(*this, FourCC("Ecce"), e.GetEccentricityAt(T));
    WriteFloatField(*this, FourCC("Parg"), e.GetArgumentOfPerihelionAt(T) * kDegreesPerRadian);
    // Mean anomaly and mean motion are taken at the elements' own epoch, not at the window's time,
    // so they belong with the epoch shown in the EDat field.
    WriteFloatField(*this, FourCC("Maly"), e.GetMeanAnomalyAt(e.GetEpoch()) * kDegreesPerRadian);
    // Converts radians per century to revolutions per day: 15 revolutions a day are stored as
    // about 3.44 million radians per century, and the division gives 15 back.
    WriteFloatField(*this, FourCC("MMot"), e.GetMeanMotionAt(e.GetEpoch()) / kRevolutionsPerDayToRadiansPerCentury);
    WriteFloatField(*this, FourCC("DRat"), e.GetMeanMotionRate() / kRateToRadiansPerCenturySquared);
    WriteInteger(*this, FourCC("RvNm"), e.GetRevolutionNumber());
    SetAngleRanges({FourCC("Incl"), FourCC("Asce"), FourCC("Parg"), FourCC("Maly")});
    SetRange(FourCC("DRat"), DecayRateRange());
    UpdateOrbitRanges();
    for (uint32_t id : kIntegerFields)
        if (auto* field = dynamic_cast<LControl*>(FindPaneWithId(PaneIDT(id)))) field->AttachListener(this);
    for (uint32_t id : kRealFields)
        if (auto* field = dynamic_cast<LControl*>(FindPaneWithId(PaneIDT(id)))) field->AttachListener(this);
    SetListening(was);
}

void TAMSATEditor::UpdateOrbitRanges() {
    const TElementEdit edit = MakeEdit();
    SetRange(FourCC("Ecce"), EccentricityRange(edit));
    // When MeanMotionRange reports no range, the field keeps the one it had.
    if (TValueRange motion; MeanMotionRange(edit, motion)) SetRange(FourCC("MMot"), motion);
}

void TAMSATEditor::ReceiveMessage(TMessage* message) {
    if (mElements == nullptr) return;
    // The message number is also the id of the field that sent it, so it serves both to find the
    // pane and to tell ApplySatelliteEdit which element changed.
    const auto id = uint32_t(message->GetNumber());
    double value = 0.0, extra = NAN;
    // Whole-number fields are recognised by their class, and the others are read as real numbers.
    // An entry that cannot be read ends here with the elements unchanged.
    if (auto* whole = dynamic_cast<TIntegerField*>(FindPaneWithId(PaneIDT(id)))) {
        value = whole->GetNumericValue();
    } else if (!ReadFloatField(*this, id, value)) {
        return;
    }
    // An edit of the argument carries the mean anomaly shown in the form along with it. NAN tells
    // ApplySatelliteEdit that there is no such second value, either because another field was
    // edited or because the anomaly could not be read.
    if (id == FourCC("Parg") && !ReadFloatField(*this, FourCC("Maly"), extra)) extra = NAN;
    const uint32_t effects = ApplySatelliteEdit(MakeEdit(), id, value, extra);
    // The mean motion and the eccentricity bound each other.
    UpdateOrbitRanges();
    Follow(effects);
}

// ---- the two-line form ----

void TNASA2LineEditor::SetUp(TOEWindow* window, TStaticPlanet* body) {
    // The base class goes first because ShowLines composes its text from the elements set there.
    TElementsEditor::SetUp(window, body);
    ShowLines();
}

void TNASA2LineEditor::ComposeLines(std::string& line1, std::string& line2) const {
    // Without elements both strings stay as the caller passed them; ShowLines passes empty ones,
    // so its fields are cleared.
    if (mElements != nullptr) ComposeTwoLines(*mElements, line1, line2, nullptr);
}

void TNASA2LineEditor::ShowLines() {
    LEditText* first = LineField(*this, kLine1ID);
    LEditText* second = LineField(*this, kLine2ID);
    if (first == nullptr || second == nullptr) return;
    std::string line1, line2;
    ComposeLines(line1, line2);
    first->SetText(line1.data(), int32_t(line1.size()));
    second->SetText(line2.data(), int32_t(line2.size()));
}

bool TNASA2LineEditor::ApplyLines(const std::string& line1, const std::string& line2) {
    if (mElements == nullptr) return false;
    // The result is false both for refused lines and for a form without elements. The window's
    // diameter is brought up to date only after lines were accepted.
    const bool applied = ApplyTwoLines(MakeEdit(), line1, line2);
    if (applied && mWindow != nullptr) mWindow->UpdateDiameter();
    return applied;
}

bool TNASA2LineEditor::PasteFromClipboard() {
    std::string text;
    if (!ClipboardText(text)) return false;
    LEditText* first = LineField(*this, kLine1ID);
    LEditText* second = LineField(*this, kLine2ID);
    if (first == nullptr || second == nullptr) return false;
    std::string line1, line2;
    // The result tells whether there was text to look at, not whether it held a pair. Without a
    // pair the fields keep their contents, and ReceiveMessage goes on to apply those.
    if (FindTwoLinePair(text, line1, line2)) {
        first->SetText(line1.data(), int32_t(line1.size()));
        second->SetText(line2.data(), int32_t(line2.size()));
    }
    return true;
}

void TNASA2LineEditor::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    // A paste first fills the fields and then takes the same path as Set. Messages other than
    // these two are ignored.
    if (number == msg_Paste && !PasteFromClipboard()) return;
    if (number != msg_Paste && number != msg_SetN) return;
    LEditText* first = LineField(*this, kLine1ID);
    LEditText* second = LineField(*this, kLine2ID);
    if (first == nullptr || second == nullptr || mBody == nullptr) return;
    // Both texts are read before ShowLines overwrites the fields with the stored elements.
    const bool applied = ApplyLines(FieldText(*first), FieldText(*second));
    // The fields show what is stored: refused lines give way to the body's own.
    ShowLines();
    if (!applied) {
        // Told as the number fields tell theirs; the body did not change, so nothing is announced.
        MessageBeep(MB_OK);
        ShowAlertDialog(0, kFieldRefusalsListID, LStr255(kFieldRefusalsListID, kTwoLinesRefusedItem),
                        LStr255(kFieldRefusalsListID, kWentBackItem), kAlertKeepTitle, kAlertHideButton,
                        kAlertHideButton);
        return;
    }
    // Reached only when the lines were applied: the body announces its change first, then the
    // preview is redrawn at once, without the rest period.
    mBody->NotifyChanged();
    if (mWindow != nullptr) mWindow->RequestRefresh(false);
}
