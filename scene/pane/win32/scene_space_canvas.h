#pragma once
// Lines between points in space drawn into a scene's frame: shaded along their length on
// OpenGL, one colour through the clipped line pen on GDI; labels queued in the scene's label
// registry. Every layer that draws with the three-dimensional line drawer draws through it.
#include "scene/labels/label_port.h"
#include "scene/view/line_drawer_3d.h"

class TScene;

class TSceneSpaceCanvas : public T3dLineCanvas {
public:
    TSceneSpaceCanvas(TScene* scene, const TLabelFont& font) : mScene(scene), mFont(font) {}
    bool UsesOpenGL() const override;
    void DrawPiece(FPoint a, const TFloatColour& colourA, FPoint b, const TFloatColour& colourB) override;
    void DrawTick(FPoint t1, FPoint t2, const TFloatColour& colour) override;
    void DrawLabel(FPoint pen, const LString& text, const TFloatColour& colour) override;
    void QueueLabel(FPoint anchor, const LString& text, const TRGBColor& colour) override;
    void QueueObjectLabels(const TSelectionList& objects, int32_t sourceKind) override;
    void FillTriangle(FPoint a, FPoint b, FPoint c, const TRGBColor& colour, bool busy) override;
    void SetLineWidth(float width) override;
    void DrawWideLine(FPoint a, FPoint b, const TFloatColour& colour, float width) override;
    void DrawCentredText(FPoint centre, const LString& text, const TRGBColor& colour) override;

private:
    TScene* mScene;
    TLabelFont mFont;
};
