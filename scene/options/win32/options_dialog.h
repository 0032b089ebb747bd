#pragma once
// TOptionsDialog ('OpDl'): a modeless dialog over the option sets of one situation. The
// sets change the view at once; OK keeps the changes as one undoable step, Cancel (or the
// closing of the document) puts back every set as it was when the dialog opened.
// TOptionsView ('OpVw'): the view inside such a layout (and inside a document window's
// side panels) that binds the situation's option sets to the layout's panes.
#include <memory>

#include "foundation/io/memory_streams.h"
#include "foundation/os/window_placement.h"
#include "framework/framework_messages.h"
#include "framework/views/view.h"
#include "framework/windows/dialog_box.h"
#include "scene/options/options.h"
#include "scene/options/scene_association.h"

class TScene;
class TSituation;

inline constexpr uint32_t kOptionsDialogClassID = 0x4F70446C;   // 'OpDl'
inline constexpr uint32_t kOptionsViewClassID = 0x4F705677;     // 'OpVw'
inline constexpr int16_t kOptionsOKSound = 9090;
inline constexpr int16_t kOptionsCancelSound = 9052;

class TOptionsDialog : public LDialogBox, public TSceneAssociationMixin {
public:
    explicit TOptionsDialog(LStream* stream);
    ~TOptionsDialog() override;

    // Opens the dialog of the layout for the situation (null: the default options), at the
    // place the last one was closed. Null when the layout makes no options dialog.
    static TOptionsDialog* Run(int16_t layoutID, TSituation* situation);

    void ReceiveMessage(TMessage* message) override;
    void HandleDialogMessage(int32_t message);
    // The scene going away closes the dialog as Cancel.
    void SetScene(TSceneAssociationHost* scene) override;

    TSituation* GetSituation() const { return mSituation; }
    bool GetWhiteSky() const { return mWhiteSky; }
    bool HoldsSnapshot() const { return mSnapshot != nullptr; }

private:
    void Close();

    TSituation* mSituation = nullptr;
    std::unique_ptr<TFastHandleStream> mSnapshot;
    bool mWhiteSky = false;
    bool mClosing = false;
};

class TOptionsView : public LView, public LListener {
public:
    // Takes the published scene and its situation's option sets.
    explicit TOptionsView(LStream* stream);
    ~TOptionsView() override;

    void OnCreationComplete() override;
    void ReceiveMessage(TMessage* message) override;

    TScene* GetScene() const { return mScene; }

private:
    const TOptionsList* mOptionSets = nullptr;
    TScene* mScene = nullptr;
};

// The scene whose options views are being built, or null.
TScene* GetPublishedOptionsScene();
// Publishes a scene to the options views built while it lives, on every way out.
class StPublishedOptionsScene {
public:
    explicit StPublishedOptionsScene(TScene* scene);
    ~StPublishedOptionsScene();
    StPublishedOptionsScene(const StPublishedOptionsScene&) = delete;
    StPublishedOptionsScene& operator=(const StPublishedOptionsScene&) = delete;

private:
    TScene* mPrevious;
};
// Opens the options dialog of the layout for the situation and shows it.
bool ShowOptionsDialog(int16_t layoutID, TSituation* situation);
// Registers both classes with the layout registry (ShowOptionsDialog is the program's way of
// opening options dialogs, in the scene services).
void RegisterOptionsDialogClasses();
