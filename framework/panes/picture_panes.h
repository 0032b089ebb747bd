#pragma once
// LIconPane shows one icon resource of the program file. LPicture is a view showing one
// picture, by its user value: an image file of the data folder (200), a toolbox picture of
// the resource file (101), or a bitmap resource of the program file (its bottom part for
// 2, its top part otherwise).
#include "framework/views/view.h"
#include "toolbox/file_spec.h"

class LIconPane : public LPane {
public:
    explicit LIconPane(LStream* stream);
    LIconPane(const PaneRecord& pane, int16_t iconID);
    void DrawContent() override;
    int16_t GetIconID() const { return mIconID; }

private:
    int16_t mIconID = 0;
};

class LPicture : public LView {
public:
    enum : int32_t { kFromImageFile = 200, kFromToolboxPicture = 101, kBitmapBottom = 2 };

    explicit LPicture(LStream* stream);
    LPicture(const PaneRecord& pane, const ViewRecord& view, int16_t pictureID);

    // Fits the image to the picture again; does not redraw.
    void SetPictureID(int16_t id);
    int16_t GetPictureID() const { return mPictureID; }
    void DrawContent() override;

    // Finds a file in one of the program's data folders (0 when found, else an error);
    // the layer that knows the data folders installs it. Without one no file is found.
    using DataFileFinder = int16_t (*)(int16_t folderKind, const LString& subfolder, const LString& name,
                                       FSSpec& spec);
    static void SetDataFileFinder(DataFileFinder finder);

private:
    void FitImageToPicture();
    void DrawBitmapResource();

    int16_t mPictureID = 0;
};
