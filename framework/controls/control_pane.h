#pragma once
// LControlPane: a control that hands its drawing, hit testing, tracking and value notices
// to an implementation made by class id through the class registry. LDisclosureTriangle is
// one: a two-state control drawn by the disclosure-triangle implementation.
#include "framework/controls/control.h"
#include "toolbox/result_codes.h"
#include <memory>

class LControlImp;

class LControlPane : public LControl {
public:
    LControlPane(LStream* stream, uint32_t implementationID);
    LControlPane(const PaneRecord& pane, int32_t valueMessage, int32_t value, int32_t minimum, int32_t maximum);
    ~LControlPane() override;

    // Creates the implementation of the class id from the stream ('nilP' when the registry
    // makes nothing); the layout's defaults are kept as they were.
    void MakeImplementation(uint32_t implementationID, LStream* stream);
    // Takes an implementation made elsewhere (the values constructor makes none).
    void AdoptImplementation(std::unique_ptr<LControlImp> implementation);
    LControlImp* GetControlImp() const { return mImplementation.get(); }

    int32_t GetNumericValue() const override;
    void SetNumericValue(int32_t value) override;
    void SetLowerBound(int32_t minimum) override;
    void SetUpperBound(int32_t maximum) override;
    LString& GetCaption(LString& text) override;
    void SetCaption(const LString& text) override;
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    void ShiftFrameBy(int32_t dh, int32_t dv, bool refresh) override;
    bool EstablishFocus(LPane* pane) override;
    int16_t PartAtPoint(QDPoint localPoint) override;
    bool PointInPart(QDPoint localPoint, int16_t part) override;
    bool TrackPart(int16_t part, QDPoint localStart, uint32_t modifiers) override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;
    void ReleasePart(int16_t part, bool releasedInside) override;
    void DrawContent() override;
    void OnShow() override;
    void OnHide() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetPartData(int16_t part, uint32_t tag, int32_t size, const void* data) override;
    void GetPartData(int16_t part, uint32_t tag, int32_t bufferSize, void* buffer, int32_t& actualSize) override;
    void OnCreationComplete() override;

    virtual void SetTextTraitsID(int16_t id);
    virtual int16_t GetTextTraitsID() const;
    virtual void FurtherOperationA(int32_t value);
    virtual void FurtherOperationB(int32_t value);
    virtual void ReservedOperation() {}

    // The stored value, without asking the implementation.
    int32_t GetStoredValue() const { return LControl::GetNumericValue(); }

private:
    std::unique_ptr<LControlImp> mImplementation;
};

class LDisclosureTriangle : public LControlPane {
public:
    explicit LDisclosureTriangle(LStream* stream, uint32_t implementationID = FourCC("idtr"));
    // Flips between closed (0) and open (1), announcing the value.
    void OnPartClicked(int16_t part) override;
};
