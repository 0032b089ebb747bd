#pragma once
// LControlView: a view wrapping one control pane (its subpane, filling it), so a control
// with an implementation can hold subpanes of its own and be placed like a view. What the
// subpane announces, the view announces on unchanged.
#include "framework/controls/control_pane.h"
#include "framework/views/view.h"

class LControlSubPane;

class LControlView : public LView, public LBroadcaster, public LListener {
public:
    LControlView(LStream* stream, uint32_t implementationID);
    ~LControlView() override;

    virtual void AddToValue(int32_t delta);
    virtual void SetPartData(int16_t part, uint32_t tag, int32_t size, const void* data);
    virtual void GetPartData(int16_t part, uint32_t tag, int32_t bufferSize, void* buffer, int32_t& actualSize);
    virtual void SetTextTraitsID(int16_t id);
    virtual int16_t GetTextTraitsID() const;
    virtual void OnSubPaneClicked(int16_t part) {}

    int32_t GetNumericValue() const override;
    void SetNumericValue(int32_t value) override;
    LString& GetCaption(LString& text) override;
    void SetCaption(const LString& text) override;
    void ApplyWindowColours() override;
    void GetWindowColours(TRGBColor& fore, TRGBColor& back) override;
    void ReceiveMessage(TMessage* message) override;

    LControlSubPane* GetControlSubPane() const { return mSubPane; }

private:
    LControlSubPane* mSubPane = nullptr;   // one of the view's subpanes
};

class LControlSubPane : public LControlPane {
public:
    LControlSubPane(const PaneRecord& pane, int32_t valueMessage, int32_t value, int32_t minimum, int32_t maximum);

    void InvalidateFrame() override;
    void DrawPane(RgnHandle updateRegion, bool withSubpanes, bool withSelf) override;
    void OnPartClicked(int16_t part) override;
};
