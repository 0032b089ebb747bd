#pragma once
// TStatusPane ('StpA'): the telescope panel's status display: the telescope's two
// coordinates, a status text and a smaller detail text, set by the telescope plug-in.
#include "foundation/core/lstring.h"
#include "framework/panes/pane.h"
#include "panels/status/status_angles.h"

inline constexpr uint32_t kStatusPaneClassID = 0x53747041;   // 'StpA'

class TStatusPane : public LPane {
public:
    explicit TStatusPane(LStream* stream);
    ~TStatusPane() override;

    void DrawContent() override;
    // Null texts keep both texts as they are.
    void SetStatus(const unsigned char* statusText, const unsigned char* detailText, double firstAngle,
                   double secondAngle);

    const LString& GetStatusText() const { return mStatusText; }
    const LString& GetDetailText() const { return mDetailText; }
    const TStatusAngles& GetAngles() const { return mAngles; }
    // The two coordinate lines as drawn.
    void GetCoordinateLines(LString& first, LString& second) const;

private:
    LStr255 mStatusText;
    LStr255 mDetailText;
    TStatusAngles mAngles;
};
