#pragma once
// LControlImp: what a control pane hands its drawing, tracking, values and state notices
// to, so one control class can take several looks; every operation has a default here.
// LGAControlImp adds the grey appearance's pressed flag and a tracking loop that counts a
// part hidden by the superviews as outside.
#include "framework/layout/layout_object.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include <cstdint>

class LControlPane;
class LStream;
class LString;

class LControlImp : public LayoutObject {
public:
    LControlImp() = default;
    ~LControlImp() override;
    // Owned by the control pane, which deletes it.
    const LayoutObject* LayoutOwner() const override;

    virtual void InitFromStream(LControlPane* pane, LStream* stream);
    virtual void InitFromValues(LControlPane* pane, int16_t kind, const LString& title, int16_t textTraits,
                                int32_t value);
    virtual void FinishCreation() {}
    virtual void FrameResized(int16_t, int16_t) {}
    virtual void FrameMoved(int32_t, int32_t) {}
    virtual LString& GetDescriptor(LString& text) const { return text; }
    virtual void SetDescriptor(const LString&) {}
    virtual bool RefreshValue(int32_t&) { return false; }
    virtual void ValueWillChange(int32_t) {}
    virtual void ValueChanged() {}
    virtual void MinimumWillChange(int32_t) {}
    virtual void MaximumWillChange(int32_t) {}
    virtual void GetValueAndBounds(int32_t& value, int32_t& minimum, int32_t& maximum) const;
    virtual void FocusEstablished() {}
    virtual int16_t PartAtPoint(QDPoint) { return 1; }
    virtual bool PointInPart(QDPoint, int16_t) { return true; }
    virtual bool TrackPart(int16_t, QDPoint, uint32_t) { return false; }
    virtual void OnPartTracking(int16_t, bool, bool) {}
    virtual void ReleasePart(int16_t part, bool) { OnPartTracking(part, false, true); }
    virtual void DrawContent() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void SetPartData(int16_t, uint32_t, int32_t, const void*) {}
    // Throws -30581: the implementation keeps no part data.
    virtual void GetPartData(int16_t part, uint32_t tag, int32_t bufferSize, void* buffer, int32_t* actualSize);
    virtual void SetTextTraitsID(int16_t) {}
    virtual int16_t GetTextTraitsID() const { return 0; }
    virtual void FurtherHookA(int32_t) {}
    virtual void FurtherHookB(int32_t) {}
    // Sets the toolbox colours to GetColours' when it gives some; answers whether it did.
    virtual bool ApplyColours();
    virtual bool GetColours(TRGBColor&, TRGBColor&) const { return false; }

    LControlPane* GetControlPane() const { return mControlPane; }

protected:
    LControlPane* mControlPane = nullptr;
};

class LGAControlImp : public LControlImp {
public:
    bool PointInPart(QDPoint point, int16_t part) override;
    bool TrackPart(int16_t part, QDPoint point, uint32_t modifiers) override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual bool IsHilited() const { return mHilited; }
    // A change redraws the control at once.
    virtual void SetHilited(bool hilited);

protected:
    void DrawNow();
    bool mHilited = false;
};
