#pragma once
// TJulianDialog ('JulD'): a modeless dialog that shows a scene's time as a Julian day and,
// on OK, sets the time to the typed day as one undoable change. It closes with its scene,
// and opens again where it was last closed.
#include "framework/windows/dialog_box.h"
#include "scene/options/scene_association.h"

class TFloatField;
class TScene;
class TSituation;

inline constexpr uint32_t kJulianDialogClassID = 0x4A756C44;   // 'JulD'
inline constexpr int16_t kJulianDialogLayout = 3074;
inline constexpr int16_t kJulianDaySetSound = 9013;

class TJulianDialog : public LDialogBox, public TSceneAssociationMixin {
public:
    explicit TJulianDialog(LStream* stream);
    ~TJulianDialog() override;

    void ReceiveMessage(TMessage* message) override;
    void SetScene(TSceneAssociationHost* scene) override;

    TFloatField* GetField() const { return mField; }
    TSituation* GetSituation() const { return mSituation; }

    // Opens a dialog for the scene at the remembered place (null without a scene with a
    // situation, or when the layout gives no such dialog).
    static TJulianDialog* Open(TScene* scene);
    // Where the next dialog opens: the top left of the last one closed (-999: the layout's).
    static QDPoint GetRememberedPlace();
    static void SetRememberedPlace(QDPoint topLeft);

private:
    void Close();

    TSituation* mSituation = nullptr;
    TFloatField* mField = nullptr;
    bool mClosing = false;
};
