#pragma once
// The edition object: one per run, reached through TProduct::Get, answering everything that
// differs between the five editions that share the executable. Its operations form the
// edition feature table; code outside asks it, or compares the edition letter, and never
// tests the edition by class.
#include "foundation/core/lstring.h"
#include "foundation/os/event_record.h"
#include "foundation/time/calendar.h"
#include "foundation/values/product_identity.h"
#include "foundation/values/rgb_color.h"
#include <cstdint>

class TPreferences;
class TScene;
class TSceneAssociationHost;
class TSelection;
class TSceneTabs;
class LCommander;
class TValueList;

// Layouts of a document window and of a second window, and whether the second is made.
struct WindowLayoutIDs {
    int16_t first;
    int16_t second;
    bool makesSecond;
};

class TProduct : public TProductIdentity {
public:
    // The edition object; with create, made on first use from the configured edition
    // (LException 22222 for a letter that names none). Without it, null until made and
    // after it is destroyed.
    static TProduct* Get(bool create = true);
    // The edition made by Get: one of 'y', 'j', 'd', 'p', 't', and the distribution flag.
    static void SetConfiguredEdition(char letter, bool distribution);
    // ExpandTextMacros as the edition of this letter expands them (the texts that name
    // another run's edition); false, with the text unchanged, for a letter that names none.
    static bool ExpandTextMacrosAs(char letter, LString& text);

    TProduct(const TProduct&) = delete;
    TProduct& operator=(const TProduct&) = delete;
    ~TProduct() override;

    // The number kept from run to run under (10108, 41).
    virtual void ReadFromValueList(const TValueList& list);
    virtual void WriteToValueList(TValueList& list) const;
    int32_t GetPersistedValue() const { return mPersistedValue; }

    // Texts of the edition's string list.
    virtual int16_t GetStringListID() const = 0;
    virtual void GetVersionLabel(LString& out) const;        // item 2
    virtual void GetPrefsFolderName(LString& out) const;     // item 3
    virtual void GetDataFolderName(LString& out) const;      // item 4
    virtual void GetDiscFolderName(LString& out) const;      // item 5
    virtual void GetProductName(LString& out) const;         // item 5
    virtual void GetDiscVolumeLabel(LString& out) const;     // item 6
    virtual void GetDefaultDocumentName(LString& out) const; // item 8, also the edition's own file
    void GetEditionFileName(LString& out) const { GetDefaultDocumentName(out); }

    virtual WindowLayoutIDs GetWindowLayoutIDs() const = 0;
    // Adds the edition's side panels to a sky window's strip, with the super commander of
    // their commanders (win32/side_panels.cpp).
    void AddSidePanels(TSceneAssociationHost* scene, TSceneTabs* strip, LCommander* superCommander) const;
    char GetEditionLetter() const override = 0;
    JulianDay GetFirstJulianDay() const override = 0;
    JulianDay GetLastJulianDay() const override = 0;
    virtual int16_t GetMenuBarID() const = 0;
    virtual int16_t GetAboutWindowID() const { return 32767; }
    virtual int16_t GetPreferencesDialogID() const { return 32767; }
    virtual int16_t GetLocationWindowID() const { return 32767; }
    int16_t GetElementsWindowID() const { return 2300; }
    // index 1 to 4
    int16_t GetElementsEditorID(int index) const { return int16_t(2301 + index); }
    virtual int16_t GetOpenGroupIconID() const { return 2314; }
    virtual int16_t GetClosedGroupIconID() const { return 2315; }

    // Options-panel layouts, the same in every edition.
    int16_t GetPlanetOptionsPanelID() const { return 1103; }
    int16_t GetAsteroidOptionsPanelID() const { return 1104; }
    int16_t GetSatelliteOptionsPanelID() const { return 1105; }
    int16_t GetHorizonOptionsPanelID() const { return 1106; }
    int16_t Get3dOptionsPanelID() const { return 1128; }
    int16_t GetCometOptionsPanelID() const { return 1100; }
    int16_t GetStarOptionsPanelID() const { return 1108; }
    int16_t GetCustomOptionsPanelID() const { return 1113; }
    int16_t GetLocalOptionsPanelID() const { return 1118; }
    int16_t GetEquatorialOptionsPanelID() const { return 1119; }
    int16_t GetEclipticOptionsPanelID() const { return 1120; }
    int16_t GetGalacticOptionsPanelID() const { return 1121; }
    int16_t GetExtragalacticOptionsPanelID() const { return 1124; }
    int16_t GetPanoramaOptionsPanelID() const { return 1107; }
    int16_t GetImageOptionsPanelID() const { return 1101; }
    int16_t GetConstellationOptionsPanelID() const { return 1140; }

    // Limits and defaults.
    double GetSmallestFieldOfView(bool coarse) const override;
    double GetLargestDistance() const override { return 4.730264840843531e+19; }
    virtual double GetMinUniverseDistance() const { return 200.0; }
    virtual int32_t GetPreferenceDefaultA() const { return 3; }    // the movie browser's mode
    virtual int32_t GetPreferenceDefaultB() const { return 10; }   // the link number
    int32_t GetMovieBrowserMode() const { return GetPreferenceDefaultA(); }
    int32_t GetLinkNumber() const { return GetPreferenceDefaultB(); }
    // The edition's changes to the factory preferences.
    virtual void AdjustPreferenceDefaults(TPreferences& preferences) const;
    // The mouse tool a click uses once the modifier keys have chosen one.
    virtual void FilterTool(int32_t& tool) const;

    // Colours of the list views.
    virtual TRGBColor GetListBackgroundColour() const { return {0x0404, 0x0404, 0x0404}; }
    virtual TRGBColor GetListRowOnColour() const { return {0xCCCC, 0xCCCC, 0xAAAA}; }
    virtual TRGBColor GetListRowOffColour() const { return {0xDADA, 0xD1D1, 0xACAC}; }
    virtual TRGBColor GetListRowSelectedColour() const { return {0x9999, 0x9999, 0x6666}; }
    virtual TRGBColor GetListGroupRowColour() const { return {0xC8C8, 0xB6B6, 0x9292}; }
    virtual TRGBColor GetTabTextColour() const { return {0, 0, 0}; }
    virtual TRGBColor GetListGroupTextColour() const { return {0, 0, 0}; }
    virtual TRGBColor GetListOnTextColour() const { return {0, 0, 0}; }
    virtual TRGBColor GetListOffTextColour() const { return {0, 0, 0}; }
    virtual TRGBColor GetListInactiveTextColour() const { return {0x5E20, 0x5E20, 0x5E20}; }
    virtual TRGBColor GetListSelectedTextColour() const { return {0xFFFF, 0xFFFF, 0xFFFF}; }
    // The list colours above with the icons and the double-click pick flag, for the lists.
    SListLook GetListLook() const override;

    // Switches other subsystems consult before offering a feature.
    virtual bool HasTimePopupItem1113() const { return false; }
    virtual bool LoadsAllCustomCatalogues() const { return false; }
    virtual bool HasTimePopupItem1114() const { return false; }
    virtual bool Get3dSelectionPassFlag() const { return true; }
    virtual bool CentreOnSelectionChange() const { return false; }
    virtual bool HasSelectionMenuItem5() const { return true; }
    virtual bool ListsObjectsUnderClick() const { return false; }
    bool ListsObjectsInContextMenu() const override { return ListsObjectsUnderClick(); }
    virtual bool HasBrowserSelectColumn() const { return false; }
    bool HasFindSelectColumn() const override { return HasBrowserSelectColumn(); }
    virtual bool AllowsTool5() const { return true; }
    bool MeasuresOnLongPress() const override { return AllowsTool5(); }
    bool HasMeasureTool() const override { return AllowsTool5(); }
    void AdjustTool(int32_t& tool) const override { FilterTool(tool); }
    bool HasAdvancedFeatures() const override { return false; }
    // The sidereal month among the built-in time units.
    bool HasExtendedControls() const override { return false; }
    virtual bool HasPlanetMenuItem8() const { return false; }
    virtual bool HasPlanetMenuItem7() const { return false; }
    virtual bool HasMenuItem12() const { return true; }
    virtual bool HasOnlineLinks() const { return false; }
    virtual bool HasExoplanetMenuItem12() const { return true; }
    virtual bool HasHorizonCentring() const { return false; }
    virtual bool CanWriteHorizonText() const { return false; }
    virtual bool HasExtraAngleUnits() const { return false; }
    virtual bool HasHRDiagramLine12() const { return false; }
    virtual bool HasMenuItems19And20() const { return false; }
    // No update service exists: the automatic check starts off in every edition.
    virtual bool GetAutoUpdateDefault() const { return false; }
    virtual bool ShowsLocationDialog2003() const { return true; }
    bool ResetsToolOnRestore() const override { return true; }

    // The sky view's single-key shortcuts (win32/scene_keys.cpp), shared by the planetarium
    // editions; the galaxy explorer keeps only the scene's own navigation keys. True when
    // the key was used.
    bool HandleSceneKey(TScene& scene, const ToolboxEventRecord& event);
    // Moves the scene's clock to the body's next rising or setting (backwards: the previous
    // one at least ten minutes back); nothing without a body or an event in reach.
    void StepToRiseOrSet(TScene& scene, TSelection* body, bool backwards) const;

    // The product's name for web links, from the edition's name file.
    void ReadNameFile();
    void GetName(LString& out) const { out.Assign(mName); }

    // Product texts: see product_texts.cpp.
    void GetShortName(LString& out) const override;
    void ExpandTextMacros(LString& text) const override;
    void GetProductCode(LString& out, bool withDigits) const override;
    static int32_t GetCodeDigits() { return 405; }
    void GetVersionString(LString& out) const;
    void GetEditionStringExpanded(const LString& insert, LString& out) const;
    void GetEditionStringFor(const LString& title, LString& out) const;

protected:
    explicit TProduct(bool distribution) : mDistribution(distribution) {}

private:
    void GetEditionItem(int16_t item, LString& out) const;

    int32_t mPersistedValue = 1;
    bool mDistribution;
    LStr255 mName;
};

class TFerrowProduct : public TProduct {
public:
    explicit TFerrowProduct(bool distribution) : TProduct(distribution) {}
    int16_t GetStringListID() const override { return 5010; }
    char GetEditionLetter() const override { return 'y'; }
    WindowLayoutIDs GetWindowLayoutIDs() const override { return {1060, 1060, false}; }
    JulianDay GetFirstJulianDay() const override { return 0.0; }
    JulianDay GetLastJulianDay() const override { return 5373484.5; }
    int16_t GetMenuBarID() const override { return 128; }
    int16_t GetAboutWindowID() const override { return 3020; }
    int16_t GetPreferencesDialogID() const override { return 4000; }
    int16_t GetLocationWindowID() const override { return 2001; }
    bool HasPlanetMenuItem7() const override { return true; }
};

class TTaviskProduct : public TProduct {
public:
    explicit TTaviskProduct(bool distribution) : TProduct(distribution) {}
    int16_t GetStringListID() const override { return 5014; }
    char GetEditionLetter() const override { return 'j'; }
    bool AllowsLoweredHorizon() const override { return false; }
    WindowLayoutIDs GetWindowLayoutIDs() const override { return {1062, 1062, false}; }
    JulianDay GetFirstJulianDay() const override { return 1648374.5; }
    JulianDay GetLastJulianDay() const override { return 2816788.5; }
    int16_t GetMenuBarID() const override { return 129; }
    int16_t GetAboutWindowID() const override { return 3022; }
    int16_t GetPreferencesDialogID() const override { return 4020; }
    int16_t GetLocationWindowID() const override { return 2002; }
    double GetSmallestFieldOfView(bool) const override { return 0.03490658503988659; }
    bool HasMenuItem12() const override { return false; }
    bool HasExoplanetMenuItem12() const override { return false; }
};

// The fuller editions share their switches.
class TFullerProduct : public TProduct {
public:
    using TProduct::TProduct;
    JulianDay GetFirstJulianDay() const override { return -34802846.5; }
    JulianDay GetLastJulianDay() const override { return 38245309.5; }
    int16_t GetPreferencesDialogID() const override { return 4010; }
    int16_t GetLocationWindowID() const override { return 2000; }
    double GetLargestDistance() const override { return 1e+30; }
    int32_t GetPreferenceDefaultB() const override { return 20; }
    bool LoadsAllCustomCatalogues() const override { return true; }
    bool ListsObjectsUnderClick() const override { return true; }
    bool HasBrowserSelectColumn() const override { return true; }
    bool HasAdvancedFeatures() const override { return true; }
    bool HasExtendedControls() const override { return true; }
    bool HasExtendedData() const override { return true; }
    bool HasPlanetMenuItem8() const override { return true; }
    bool HasPlanetMenuItem7() const override { return true; }
    bool HasHorizonCentring() const override { return true; }
    bool CanWriteHorizonText() const override { return true; }
    bool HasExtraAngleUnits() const override { return true; }
    bool HasHRDiagramLine12() const override { return true; }
    bool HasHRDiagramInfo() const override { return true; }
    bool HasMenuItems19And20() const override { return true; }
    bool ResetsToolOnRestore() const override { return false; }
    bool HasProfessionalFeatures() const override { return true; }
    bool OffersImageWindowItem() const override { return true; }
    bool OffersHideHorizonChoice() const override { return true; }
};

class TOrlinProduct : public TFullerProduct {
public:
    TOrlinProduct() : TFullerProduct(false) {}
    int16_t GetStringListID() const override { return 5012; }
    char GetEditionLetter() const override { return 'd'; }
    WindowLayoutIDs GetWindowLayoutIDs() const override { return {1067, 1068, true}; }
    int16_t GetMenuBarID() const override { return 131; }
    int16_t GetAboutWindowID() const override { return 3023; }
    int32_t GetPreferenceDefaultA() const override { return 1; }
    void AdjustPreferenceDefaults(TPreferences& preferences) const override;
};

class TZentorProduct : public TFullerProduct {
public:
    explicit TZentorProduct(bool distribution) : TFullerProduct(distribution) {}
    int16_t GetStringListID() const override { return 5011; }
    char GetEditionLetter() const override { return 'p'; }
    WindowLayoutIDs GetWindowLayoutIDs() const override { return {1064, 1064, false}; }
    int16_t GetMenuBarID() const override { return 130; }
    int16_t GetAboutWindowID() const override { return 3021; }
    bool HasTimePopupItem1113() const override { return true; }
    bool HasTimePopupItem1114() const override { return true; }
};

// The galaxy-explorer sibling product.
class TNembraProduct : public TProduct {
public:
    explicit TNembraProduct(bool distribution) : TProduct(distribution) {}
    int16_t GetStringListID() const override { return 5013; }
    char GetEditionLetter() const override { return 't'; }
    bool AllowsLoweredHorizon() const override { return false; }
    WindowLayoutIDs GetWindowLayoutIDs() const override { return {1066, 1066, false}; }
    JulianDay GetFirstJulianDay() const override { return 0.0; }
    JulianDay GetLastJulianDay() const override { return 5373484.5; }
    int16_t GetMenuBarID() const override { return 133; }
    int16_t GetAboutWindowID() const override { return 3011; }
    int16_t GetPreferencesDialogID() const override { return 4035; }
    int16_t GetLocationWindowID() const override { return 2001; }
    int16_t GetOpenGroupIconID() const override { return 2316; }
    int16_t GetClosedGroupIconID() const override { return 2317; }
    double GetMinUniverseDistance() const override { return 0.0; }
    TRGBColor GetListBackgroundColour() const override { return {0, 0, 0x3333}; }
    TRGBColor GetListRowOnColour() const override { return {0x2828, 0x5151, 0x9191}; }
    TRGBColor GetListRowOffColour() const override { return {0x2828, 0x5151, 0x9191}; }
    TRGBColor GetListRowSelectedColour() const override { return {0x4B4B, 0x8B8B, 0xDCDC}; }
    TRGBColor GetListGroupRowColour() const override { return {0x1E1E, 0x2A2A, 0x6666}; }
    TRGBColor GetTabTextColour() const override { return {0x4B4B, 0x8B8B, 0xDCDC}; }
    TRGBColor GetListGroupTextColour() const override { return {0xD0D0, 0xCFCF, 0x0303}; }
    TRGBColor GetListOnTextColour() const override { return {0xFFFF, 0xFFFF, 0xFFFF}; }
    TRGBColor GetListOffTextColour() const override { return {0xFFFF, 0xFFFF, 0xFFFF}; }
    TRGBColor GetListInactiveTextColour() const override { return {0xCCCC, 0xCCCC, 0xCCCC}; }
    bool CentreOnSelectionChange() const override { return true; }
    bool HasSelectionMenuItem5() const override { return false; }
    bool AllowsTool5() const override { return false; }
    bool HasMenuItem12() const override { return false; }
    bool ShowsLocationDialog2003() const override { return false; }
    bool OffersZoomToObjectItem() const override { return false; }
    bool TravelsToTrackedObjects() const override { return true; }
    void AdjustPreferenceDefaults(TPreferences& preferences) const override;
    void FilterTool(int32_t& tool) const override;
};

// TProduct::Get as the lower floors' finder of the running edition.
TProductIdentity* FindProductIdentity(bool create);
// The running edition's answer to a sky view's single key, offered first; true when used.
bool HandleEditionSceneKey(TScene& scene, const ToolboxEventRecord& event);
