#pragma once
// TImageEditor ('ImEd', layout 3076): the modeless window in which the user places one
// image of a list on the sky. A small preview sky of its own, centred on the image; buttons
// (TImageEditorButton, 'MsEd') and keys that move, size, turn and flip the outline, with
// undo; the picture from a file, the clipboard or the online survey; the details dialog;
// deletion; OK keeps everything, Cancel puts it all back. The window that was opened last
// is the open editor, to which the buttons and the images' edit keys go.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/framework_messages.h"
#include "framework/windows/dialog_box.h"
#include "layers/images/image_edit_session.h"
#include "panels/tools/scene_push_buttons.h"

class TImageLH;
class TScene;
class TSelection;
class TSituation;

inline constexpr uint32_t kImageEditorClassID = 0x496D4564;        // 'ImEd'
inline constexpr uint32_t kImageEditorButtonClassID = 0x4D734564;  // 'MsEd'
inline constexpr int16_t kImageEditorLayout = 3076;
inline constexpr int16_t kImageEditorHelpListID = 3013;

inline constexpr PaneIDT kImageEditorScenePane = 0x5363656E;   // 'Scen'
inline constexpr PaneIDT kImageEditorDeletePane = 0x44656C65;  // 'Dele'
inline constexpr PaneIDT kImageEditorHasPicturePane = 0x48617349;   // 'HasI'
inline constexpr PaneIDT kImageEditorBackPane = 0x4261636B;    // 'Back'
inline constexpr PaneIDT kImageEditorSliderView = 0x536C6964;  // 'Slid'
inline constexpr PaneIDT kImageEditorSliderPane = 0x42616B47;  // 'BakG'

// The message shown when Cancel could not put the picture back (string list 10126).
inline constexpr int16_t kImagePictureRestoreItem = 6;   // 7 its second text

class TImageEditor : public LDialogBox {
public:
    explicit TImageEditor(LStream* stream);
    ~TImageEditor() override;

    void OnCreationComplete() override;
    void ReceiveMessage(TMessage* message) override;
    bool HandleCommand(CommandT command, void* parameter) override;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;
    bool HandleKey(const ToolboxEventRecord& event) override;

    // ---- own operations ----
    void EditExistingImage(TScene* scene, TImageLH& handler, int32_t number);
    void StartNewImage(TScene* scene, const TSelection& selection, TImageLH& handler);
    void SetEditorTitle(const LString& name);
    TImageObject* GetCurrentImage() const { return mSession ? mSession->GetImage() : nullptr; }
    TImageEditSession* GetSession() const { return mSession.get(); }
    TScene* GetPreviewScene() const { return mPreview; }
    // Sends one editing key to the image, with the preview's step; posts the undo step.
    void ApplyEditKey(unsigned char key, bool control);
    void RedrawPreview();
    void ShowPictureState();
    // OK, Cancel and the confirmed deletion end here.
    void Finish(int32_t how);

    // ---- the pictures (image_editor_pictures.cpp) ----
    // A picture (a toolbox picture handle, consumed) becomes the image's picture, its
    // outline fitted to it; none takes the clipboard's. False when nothing was stored.
    virtual bool StorePicture(Handle picture);
    virtual void ChoosePictureFile();
    virtual void ShowSurveyPicture();
    virtual void DownloadSurveyImage();
    // The picture file at path converted into the image's picture (through a file in the
    // images folder); false when it could not be read or written.
    bool StorePictureFile(const std::string& path);

    // The editor that was opened last, or null.
    static TImageEditor* GetOpenEditor();
    // Opens an editor on an image of the list (command 1014, 8013) or for a new image of the
    // selected object (8012, the context menu). Null when the window could not be made.
    static TImageEditor* EditImage(TScene* scene, TImageLH& handler, int32_t number);
    static TImageEditor* OpenNewImageEditor(TScene* scene, const TSelection& selection);

private:
    // The content's screen rectangle becomes the placement the next editor opens with.
    void StorePlacement() const;
    void ListenToDocumentScene(TScene* scene);
    void SetUpPreview();
    void PreparePreviewSituation();
    void ListenToPanes();
    void OnTransparency(int32_t message);
    void OpenDetails();
    void ConfirmDelete();

    std::unique_ptr<TSituation> mSituation;
    TScene* mPreview = nullptr;        // a pane of this window
    TScene* mDocumentScene = nullptr;  // forgotten when it goes (listened to)
    std::unique_ptr<TImageEditSession> mSession;
};

class TImageEditorButton : public TScenePushButton {
public:
    explicit TImageEditorButton(LStream* stream) : TScenePushButton(stream) {}
    // The button's message goes to the open editor (nothing without one).
    void Step() override { ForwardToEditor(); }
    void BeginStepping() override {}
    void EndStepping() override {}
    void AfterStep() override {}
    void ForwardToEditor();
};

// Where survey pictures are asked for (the address template); empty: the program's own.
void SetImageSurveyAddress(const std::string& address);

// Redraws the open editor's preview and the sky views after an image's editing step.
void RefreshImageEditorViews();

// The class registry's creators of the editor, its buttons and its details dialog.
void InstallImageEditor();
// The editor as the window the selections' commands open for a new picture of an object.
struct TImageWindowHooks;
TImageWindowHooks ImageEditorWindowHooks();
