#pragma once
// Finder indicators: what a finder or an eyepiece shows of the sky (Telrad and Rigel
// Quickfinder rings, an eyepiece circle, a camera rectangle). Each is a selection that
// follows the view centre (shifted by a pixel offset) or stays at a fixed direction in the
// horizon frame (1) or the equatorial frame (4). The finder handler owns the program's list.
#include <cstdint>
#include <memory>

#include "render/colour/float_colour.h"
#include "scene/selection/selection.h"

class TIndicatorDialogPort;
class TProjector;
class TSituation;

constexpr int32_t kFinderLayerKind = 59000;
constexpr int16_t kIndicatorKeysListID = 10159;
constexpr int16_t kIndicatorTextsListID = 10173;
constexpr int32_t kHorizonFrame = 1;
constexpr int32_t kEquatorialFrame = 4;

constexpr uint32_t kTelradClassId = 'InTe';
constexpr uint32_t kRigelClassId = 'InRi';
constexpr uint32_t kCircleIndicatorClassId = 'InCi';
constexpr uint32_t kRectangleIndicatorClassId = 'InRe';

// Where a centred indicator is drawn: the scene's projector and view rectangle showing the
// situation (the windows install it; none: a centred indicator has no direction).
using IndicatorViewLookup = bool (*)(TSituation* situation, TProjector*& projector, FRect& view);
void SetIndicatorViewLookup(IndicatorViewLookup lookup);
IndicatorViewLookup GetIndicatorViewLookup();
// The direction (frame 4) under the view centre shifted by the offsets.
bool CentredDirection(TProjector& projector, const FRect& view, int16_t dv, int16_t dh, TCartesian& out);

// Texts that become 16-bit offsets: clamped, not wrapped.
int16_t ClampOffset(double value);

class TIndicator : public TSelection {
public:
    TIndicator();
    TIndicator(const TIndicator& other);
    // The binary or value-list form after the selection base's; the colour starts as the
    // handler's default.
    explicit TIndicator(LStream& stream);
    TIndicator(const TValueList& list, int32_t n);

    uint32_t GetClassId() const override { return 'Indi'; }
    void GetDirection(TSituation* situation, TCartesian& out, double) const override;
    void GetName(LString& out, TSituation*) const override { out.Assign(mName); }
    void GetDisplayName(LString& out, TSituation*, bool) const override { out.Assign(mName); }
    uint32_t GetLookupKey(TSituation*) const override { return 0xFFFFFFFFu; }
    bool IsSameObject(const TSelection&) const override { return false; }

    // The common fields, and the kind's own when other is of the same kind.
    virtual void CopySettings(const TIndicator& other);
    // An indicator never takes a click.
    virtual bool HandleClick(TScene*, intptr_t) { return false; }
    virtual void Draw(TScene* scene, const TFloatColour& colour) const = 0;
    void GetTypeName(LString& out) const override = 0;
    virtual double GetSize() const = 0;
    virtual void SetSize(double) {}
    // The kind's edit layout.
    virtual int16_t GetEditLayout() const = 0;
    // The edit dialog's protocol: fill the controls, then apply each control's message.
    virtual void FillDialog(TIndicatorDialogPort& dialog, TSituation* situation);
    virtual void ApplyDialogMessage(uint32_t paneId, int32_t value, TSituation* situation,
                                    TIndicatorDialogPort& dialog);

    // 'Posi': 1 centred, 2 fixed in frame 4, 3 fixed in frame 1. Leaving the centre fixes
    // the point where the indicator was drawn; a change of frame converts the vector.
    void ChoosePlacement(int32_t value, TSituation* situation);

    const LStr255& GetIndicatorName() const { return mName; }
    void SetIndicatorName(const LString& name) { mName.Assign(name); }
    const TRGBColor& GetColour() const { return mColour; }
    void SetColour(const TRGBColor& colour) { mColour = colour; }
    bool IsShown() const { return mShown; }
    void SetShown(bool shown) { mShown = shown; }
    bool IsCentred() const { return mCentred; }
    void SetCentred(bool centred) { mCentred = centred; }
    int16_t GetVerticalOffset() const { return mVerticalOffset; }
    int16_t GetHorizontalOffset() const { return mHorizontalOffset; }
    void SetOffsets(int16_t dv, int16_t dh) {
        mVerticalOffset = dv;
        mHorizontalOffset = dh;
    }
    const TCartesian& GetFixedPosition() const { return mPosition; }
    int32_t GetFrame() const { return mFrame; }
    void SetFixedPosition(const TCartesian& position, int32_t frame);

protected:
    void WriteData(LStream& stream) const override;
    void WriteValues(TValueList& list, int32_t n) const override;
    // Projects the direction for the scene; false when it is not in front of the viewer.
    bool ProjectForDrawing(TScene* scene, FPoint& point) const;
    void FillPositionFields(TIndicatorDialogPort& dialog, TSituation* situation) const;

private:
    LStr255 mName;
    TRGBColor mColour;
    bool mShown = true;
    bool mCentred = true;
    int16_t mVerticalOffset = 0;
    int16_t mHorizontalOffset = 0;
    TCartesian mPosition{0.0, 0.0, 1.0};
    int32_t mFrame = kEquatorialFrame;
};

class TTelradIndicator : public TIndicator {
public:
    TTelradIndicator() = default;
    TTelradIndicator(const TTelradIndicator& other) : TIndicator(other) { CopySettings(other); }
    explicit TTelradIndicator(LStream& stream) : TIndicator(stream) {}
    TTelradIndicator(const TValueList& list, int32_t n) : TIndicator(list, n) {}
    uint32_t GetClassId() const override { return kTelradClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TTelradIndicator>(*this); }
    void Draw(TScene* scene, const TFloatColour& colour) const override;
    void GetTypeName(LString& out) const override;
    double GetSize() const override { return 4.0 * 0.017453292519943295; }
    int16_t GetEditLayout() const override { return 10103; }
};

class TRigelQuickfinderIndicator : public TIndicator {
public:
    TRigelQuickfinderIndicator() = default;
    TRigelQuickfinderIndicator(const TRigelQuickfinderIndicator& other) : TIndicator(other) { CopySettings(other); }
    explicit TRigelQuickfinderIndicator(LStream& stream) : TIndicator(stream) {}
    TRigelQuickfinderIndicator(const TValueList& list, int32_t n) : TIndicator(list, n) {}
    uint32_t GetClassId() const override { return kRigelClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TRigelQuickfinderIndicator>(*this); }
    void Draw(TScene* scene, const TFloatColour& colour) const override;
    void GetTypeName(LString& out) const override;
    double GetSize() const override { return 2.0 * 0.017453292519943295; }
    int16_t GetEditLayout() const override { return 10104; }
};

class TCircleIndicator : public TIndicator {
public:
    explicit TCircleIndicator(double diameter);
    TCircleIndicator(const TCircleIndicator& other) : TIndicator(other) { CopySettings(other); }
    explicit TCircleIndicator(LStream& stream);
    TCircleIndicator(const TValueList& list, int32_t n);
    uint32_t GetClassId() const override { return kCircleIndicatorClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TCircleIndicator>(*this); }
    void CopySettings(const TIndicator& other) override;
    void Draw(TScene* scene, const TFloatColour& colour) const override;
    void GetTypeName(LString& out) const override;
    double GetSize() const override { return mDiameter; }
    // Only a usable diameter is taken.
    void SetSize(double size) override;
    int16_t GetEditLayout() const override { return 10102; }
    void FillDialog(TIndicatorDialogPort& dialog, TSituation* situation) override;
    void ApplyDialogMessage(uint32_t paneId, int32_t value, TSituation* situation,
                            TIndicatorDialogPort& dialog) override;

protected:
    void WriteData(LStream& stream) const override;
    void WriteValues(TValueList& list, int32_t n) const override;

private:
    double mDiameter = 0.0;
};

class TRectangleIndicator : public TIndicator {
public:
    TRectangleIndicator(double width, double height);
    TRectangleIndicator(const TRectangleIndicator& other) : TIndicator(other) { CopySettings(other); }
    explicit TRectangleIndicator(LStream& stream);
    TRectangleIndicator(const TValueList& list, int32_t n);
    uint32_t GetClassId() const override { return kRectangleIndicatorClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TRectangleIndicator>(*this); }
    void CopySettings(const TIndicator& other) override;
    void Draw(TScene* scene, const TFloatColour& colour) const override;
    void GetTypeName(LString& out) const override;
    double GetSize() const override { return mWidth; }
    int16_t GetEditLayout() const override { return 10101; }
    void FillDialog(TIndicatorDialogPort& dialog, TSituation* situation) override;
    void ApplyDialogMessage(uint32_t paneId, int32_t value, TSituation* situation,
                            TIndicatorDialogPort& dialog) override;

    double GetWidth() const { return mWidth; }
    double GetHeight() const { return mHeight; }
    bool IsAligned() const { return mAligned; }
    double GetRoll() const { return mRoll; }
    void SetAlignment(bool aligned, double roll) {
        mAligned = aligned;
        mRoll = roll;
    }

protected:
    void WriteData(LStream& stream) const override;
    void WriteValues(TValueList& list, int32_t n) const override;

private:
    double mWidth = 0.0;
    double mHeight = 0.0;
    bool mAligned = false;
    double mRoll = 0.0;
};

// What an angle field of the edit dialog must hold for the indicator, as its kind and
// placement show the field: nothing asked (kNone, a field not shown), an angle within a turn,
// one above zero (a rectangle's sides), or one within 90° of the equator (an altitude, a
// declination).
enum class TIndicatorAngleRule { kNone, kAngle, kAboveZero, kFromEquator };
TIndicatorAngleRule IndicatorAngleRuleOf(const TIndicator& indicator, uint32_t paneId);
// Whether the text reads whole as an angle the rule takes.
bool IndicatorAngleTextReads(TIndicatorAngleRule rule, const LString& text);
// The angle fields of the edit dialogs, in the order they are checked.
inline constexpr uint32_t kIndicatorAngleFields[] = {'Alti', 'Azim', 'Righ', 'Decl', 'Widt', 'Heig', 'Roll'};

// The first angle field of the indicator's edit dialog whose text its rule does not take; 0
// when every one reads. The messages skip a text they cannot read, so the dialog refuses it
// rather than keep the former value without a word.
uint32_t FirstUnreadableIndicatorField(const TIndicator& indicator, const TIndicatorDialogPort& dialog);

// Registers the four kinds with the selection registry (once).
void RegisterIndicatorClasses();
