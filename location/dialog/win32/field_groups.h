#pragma once
// The field groups of the location dialog: a view that holds the location being edited,
// shows its values in text fields, turns each edit into one setter call on it, and follows
// the location's change messages. TLDPlanetFields edits a place on a body's surface,
// TLDStationaryFields a fixed point in space.
#include "foundation/geometry/vectors.h"
#include "foundation/messaging/broadcaster.h"
#include "framework/views/view_with_location.h"

#include <optional>
#include <vector>

class LEditText;
class LPane;
class TPlanetLocation;

inline constexpr uint32_t kPlanetFieldsClassID = 0x5061506C;       // 'PaPl'
inline constexpr uint32_t kStationaryFieldsClassID = 0x50614669;   // 'PaFi'

class TLDFields : public TViewWithLocation, public LListener {
public:
    explicit TLDFields(LStream* stream) : TViewWithLocation(stream) {}
    ~TLDFields() override;

    void SetLocation(TLocation* location) override;
    // 9600, 9601 and 9710 refresh the fields.
    void ReceiveMessage(TMessage* message) override;
    // Grows as any view; the sub-pane 'Cent' stays horizontally centred.
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    virtual void UpdateFields() = 0;
    // Before OK applies the location: a field whose text cannot be read, or lies outside its
    // range, is told, goes back to the value it showed before the edit and answers true.
    virtual bool RefuseUnreadableField() { return false; }

protected:
    // Listens to each control of the ids that the group holds.
    void ListenToControls(const uint32_t* ids, size_t count);
    // Each edit field of the ids, left with a text that does not read, is refused at once.
    void CheckFieldsWhenLeft(const uint32_t* ids, size_t count);
    // The refusal item of a field's text, 0 when it reads (or the field is not there).
    virtual int16_t RefusalOf(uint32_t id) = 0;
    // The field goes back to the value the location holds, or held before it was typed.
    virtual void RestoreField(uint32_t id) = 0;
    // A field whose text reads has settled: its value is the one to go back to from now on.
    virtual void SettleField(uint32_t) {}
    // A field left with a text that reads shows what was read, in the location's own words.
    virtual void ShowLeftField(uint32_t) {}
    // The words of a refusal item, with the range the location gives filled in.
    virtual LStr255 RefusalText(int16_t item);
    // The refusal told now, the field already back to its former value.
    void TellRefusal(int16_t item);

    LString& FieldText(uint32_t id, LString& text);
    void SetFieldText(uint32_t id, const LString& text);

private:
    void LeaveField(uint32_t id);
    std::vector<LEditText*> mCheckedFields;
};

class TLDPlanetFields : public TLDFields, public LBroadcaster {
public:
    explicit TLDPlanetFields(LStream* stream);
    void OnCreationComplete() override;
    void ReceiveMessage(TMessage* message) override;
    void UpdateFields() override;
    bool RefuseUnreadableField() override;

protected:
    int16_t RefusalOf(uint32_t id) override;
    void RestoreField(uint32_t id) override;
    void SettleField(uint32_t id) override;
    void ShowLeftField(uint32_t id) override;
    LStr255 RefusalText(int16_t item) override;

private:
    TPlanetLocation* Place() const;
    // The field's value as it last showed, without refreshing the fields.
    void PutBack(uint32_t id, TPlanetLocation& place);
    void FillFields(bool redraw);
    // The name and the description, as the place holds them.
    void FillName(TPlanetLocation& place);
    // One of the four number fields from the place; the value it goes back to from now on.
    void FillNumberField(uint32_t id, const TPlanetLocation& place);
    void FillElevation(const TPlanetLocation& place);
    void FillAnchorButtons(const TPlanetLocation& place);
    // True when the message was a field of the group, or an anchor button.
    bool EditField(int32_t id, TPlanetLocation& place);
    bool EditAnchor(int32_t id, TPlanetLocation& place);
    // The small window in which the user names the place to add to the user's list.
    void OpenAddPlaceWindow();
    // Its confirmation: the place is appended and the window closes.
    void AddPlace(TMessage& message, TPlanetLocation& place);

    // What the latitude and longitude fields last showed: an edit that is refused goes back
    // to it.
    double mShownLatitude = 0.0;
    double mShownLongitude = 0.0;
    double mShownElevation = 0.0;   // metres
    int32_t mShownZone = 0;         // seconds
};

class TLDStationaryFields : public TLDFields {
public:
    explicit TLDStationaryFields(LStream* stream);
    void OnCreationComplete() override;
    void ReceiveMessage(TMessage* message) override;
    void UpdateFields() override;
    bool RefuseUnreadableField() override;

protected:
    int16_t RefusalOf(uint32_t id) override;
    // The point goes back to where it stood before the field was typed: a refused text's
    // readable beginning ("9" of "91") had already moved it.
    void RestoreField(uint32_t id) override;
    void SettleField(uint32_t id) override;
    LStr255 RefusalText(int16_t item) override;

private:
    static std::optional<double> ReadSpaceAngle(uint32_t id, const LString& text);
    void ShowCartesian();
    void ShowSpherical();
    std::optional<TCartesian> mSettled;   // frame 3, AU: before the field being typed
    uint32_t mEditing = 0;                // that field, 0 when none is
};
