#pragma once
// What the lower floors ask of the running edition: its letter, the dates its clock may
// reach, its names and product code, and the expansion of the text placeholders. The edition object provides it at start-up
// (TFoundationServices); until then there is none.
#include "foundation/time/calendar.h"
#include "foundation/values/rgb_color.h"

class LString;

// The look of the program's grey lists: colours, the on and off icons, and the flag passed
// with a double-click selection. The defaults are those of every edition but one.
struct SListLook {
    TRGBColor back{0x0404, 0x0404, 0x0404};            // behind the rows
    TRGBColor row{0xCCCC, 0xCCCC, 0xAAAA};             // a row, or a value that is on
    TRGBColor offRow{0xDADA, 0xD1D1, 0xACAC};
    TRGBColor selectedRow{0x9999, 0x9999, 0x6666};
    TRGBColor groupRow{0xC8C8, 0xB6B6, 0x9292};
    TRGBColor groupText{0, 0, 0};
    TRGBColor onText{0, 0, 0};
    TRGBColor offText{0, 0, 0};
    TRGBColor disabledText{0x5E20, 0x5E20, 0x5E20};
    TRGBColor selectedText{0xFFFF, 0xFFFF, 0xFFFF};
    TRGBColor tabTitle{0, 0, 0};                       // a selected side tab's title
    int16_t onIconId = 2314;
    int16_t offIconId = 2315;
    bool pickFlag = true;
};

class TProductIdentity {
public:
    virtual ~TProductIdentity() = default;
    virtual char GetEditionLetter() const = 0;
    // Whether the view may lower its horizon towards the bottom of the pane.
    virtual bool AllowsLoweredHorizon() const { return true; }
    // Whether the edition ships the larger element files (more comets, asteroids, satellites).
    virtual bool HasExtendedData() const { return false; }
    // The broad switch of the fuller editions (more option rows among others).
    virtual bool HasAdvancedFeatures() const { return false; }
    virtual JulianDay GetFirstJulianDay() const = 0;
    virtual JulianDay GetLastJulianDay() const = 0;
    // The version label followed directly by the product code with its digits.
    virtual void GetShortName(LString& out) const = 0;
    virtual void GetProductCode(LString& out, bool withDigits) const = 0;
    // In place: the first "@CX" becomes the product name, then the first "@V" the short name.
    virtual void ExpandTextMacros(LString& text) const = 0;
    virtual SListLook GetListLook() const { return SListLook{}; }
    // Switches of the object menus.
    virtual bool HasProfessionalFeatures() const { return false; }
    virtual bool OffersZoomToObjectItem() const { return true; }
    virtual bool OffersImageWindowItem() const { return false; }
    virtual bool OffersHideHorizonChoice() const { return false; }
    // A body's entries: travel to its surface, its orbit, its two trails.
    virtual bool OffersSurfaceTravelItem() const { return true; }
    virtual bool OffersOrbitItem() const { return true; }
    virtual bool OffersTrailItems() const { return true; }
    // The layout of the orbital-elements window; 0x7FFF when the edition has none.
    virtual int16_t GetElementsWindowLayout() const { return 2300; }
    // Whether the sky's contextual menu lists every object near the click.
    virtual bool ListsObjectsInContextMenu() const { return false; }
    // Whether restored scene settings and Go Home select the application's default tool.
    virtual bool ResetsToolOnRestore() const { return false; }
    // Whether pressing with the selection tool and dragging after a pause measures.
    virtual bool MeasuresOnLongPress() const { return false; }
    // Whether following an object also points an observer fixed in space at it.
    virtual bool TravelsToTrackedObjects() const { return false; }
    // The mouse tools: whether a saved hand-like tool comes back as the automatic one,
    // whether the separation tool exists, and the edition's change to a tool in effect.
    virtual bool PrefersAutomaticTool() const { return ResetsToolOnRestore(); }
    virtual bool HasMeasureTool() const { return true; }
    virtual void AdjustTool(int32_t&) const {}
    // The narrowest field of view (radians), the coarse one or the finest.
    virtual double GetSmallestFieldOfView(bool coarse) const {
        return coarse ? 0.0017453292519943294 : 1.454441043328608e-05;
    }
    // Whether the field-of-view display offers its menu, and the presets include 180 and 120 degrees.
    virtual bool HasExtendedControls() const { return false; }
    // Whether the find panel's list has the column that adds an object to the selection list.
    virtual bool HasFindSelectColumn() const { return false; }
    // Whether the information panel shows the H-R diagram and its options.
    virtual bool HasHRDiagramInfo() const { return false; }
    // The farthest the observer may travel from the target point (metres).
    static constexpr double kLargestDistance = 4.730264840843531e+19;
    virtual double GetLargestDistance() const { return kLargestDistance; }
};

// The running edition's list look, the defaults while there is no edition.
SListLook CurrentListLook();

// Finds the running edition; with create, makes it on first use.
using ProductIdentityFinder = TProductIdentity* (*)(bool create);

// The running edition: null while no finder is set, or without create while none is made.
TProductIdentity* GetProductIdentity(bool create = true);
