#pragma once
// TFindEditText ('Ftxt'): the find panel's text field. Its left 28 pixels hold the find
// menu's icon; Return searches at once and goes to the first object listed.
#include "framework/controls/edit_text.h"
#include "scene/find/search_query.h"

class TFindPanel;

inline constexpr uint32_t kFindFieldClassID = 0x46747874;   // 'Ftxt'
inline constexpr int16_t kFindIconWidth = 28;

class TFindEditText : public LEditText, public TSearchProgress {
public:
    explicit TFindEditText(LStream* stream) : LEditText(stream) {}

    void CreateNativeParts() override;
    bool GetNativeFrameRect(QDRect& rect) override;
    void DrawContent() override;
    void OnClick(SMouseDownEvent& event) override;
    bool HandleKey(const ToolboxEventRecord& event) override;
    void NoteProgress() override;
    void Redraw();

    void SetOwnerPanel(TFindPanel* panel) { mOwner = panel; }
    TFindPanel* GetOwnerPanel() const { return mOwner; }

private:
    TFindPanel* mOwner = nullptr;   // not owned
};
