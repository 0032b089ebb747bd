#pragma once
// The interesting-events dialog ('InDi', layout 2100): every event with its date, time and
// name, the one nearest to now selected. Its default button shows the selected event from
// the event's own place, 'Loca' from the default place (enabled while the event's body is
// up there), each as one undoable change of the scene's document.
#include <memory>

#include "framework/windows/dialog_box.h"
#include "framework/framework_messages.h"
#include "panels/browser/data_browser.h"
#include "panels/browser/navigable_browser.h"
#include "planner/planner_commands.h"
#include "planner/planner_messages.h"
#include "scene/options/scene_association.h"

class TScene;
class TSituation;

inline constexpr uint32_t kInterestingDialogClassID = 0x496E4469;   // 'InDi'
inline constexpr uint32_t kEventsBrowserClassID = 0x65764442;       // 'evDB'
inline constexpr int16_t kInterestingDialogLayout = 2100;
inline constexpr PaneIDT kEventListPaneID = 0x4C6F4C69;             // 'LoLi'
inline constexpr PaneIDT kEventListFramePaneID = 0x64624652;        // 'dbFR'
inline constexpr PaneIDT kLocalButtonPaneID = 0x4C6F6361;           // 'Loca'

class TEventsBrowser : public TDataBrowser, public TNavigableBrowser {
public:
    explicit TEventsBrowser(LStream* stream) : TDataBrowser(stream), TNavigableBrowser(this) {}
};

class TInterestingDialog : public LDialogBox, public TSceneAssociationMixin {
public:
    explicit TInterestingDialog(LStream* stream);
    ~TInterestingDialog() override;

    void OnCreationComplete() override;
    void ReceiveMessage(TMessage* message) override;
    void SetScene(TSceneAssociationHost* scene) override;
    void UpdateLocalButton();

    TEventsBrowser* GetBrowser() const { return mBrowser; }

private:
    bool HasDocument() const;
    // The selected event shown in the scene, then the dialog closed.
    void ShowSelected(bool atEventPlace);

    std::unique_ptr<TSituation> mPrivateSituation;   // for the visibility test only
    TEventsBrowser* mBrowser = nullptr;               // a pane of the dialog
    TScene* mScene = nullptr;
};

// Command 8018 of a scene's document: the dialog for the scene; null when the layout makes
// none.
TInterestingDialog* OpenInterestingEventsDialog(TScene* scene, LCommander* superCommander);
