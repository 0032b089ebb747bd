#pragma once
// The place list of the location dialog: the named places of the observer's body in a
// sortable table with type-ahead. Selecting a row moves the observer there; the row of the
// observer's own place is selected when it lies within 10 km; a double click tells the
// dialog that a place was chosen.
#include <memory>
#include <string>

#include "foundation/messaging/broadcaster.h"
#include "framework/views/view.h"
#include "location/field_values.h"
#include "location/location.h"
#include "panels/browser/data_browser.h"
#include "panels/browser/navigable_browser.h"

class TLocationListView;
class TStaticPlanet;
struct PlaceRecord;

inline constexpr uint32_t kLocationListClassID = 0x6C425277;      // 'lBRw'
inline constexpr uint32_t kLocationBrowserClassID = 0x6C6F4442;   // 'loDB'
inline constexpr PaneIDT kPlaceBrowserID = 0x44617442;            // 'DatB'

// One named place.
class TLocationItem : public TDataBrowserItem {
public:
    TLocationItem(TLocationListView* owner, const PlaceRecord& place, uint64_t serial);

    int32_t AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                           QDRect& textRect) override;
    // Selected: the observer moves to the place (unless the list selects it itself);
    // double-clicked: the browser announces the choice.
    void ReceiveNotification(int32_t message) override;

    const PlaceRowKey& GetKey() const { return mKey; }
    double GetZoneSeconds() const { return mZoneSeconds; }
    void SetApplying(bool on) { mApplying = on; }

private:
    void ApplyPlace();

    TLocationListView* mOwner;
    PlaceRowKey mKey;
    double mZoneSeconds;
    bool mApplying = false;
};

class TLocationItemComparator : public TDataBrowserItemComparator {
public:
    int32_t CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const override;
    // The key is the typed text (an LString).
    int32_t CompareRowToKey(const TDataBrowserItem* row, const void* key) const override;
};

class TLocationBrowser : public TDataBrowser, public TNavigableBrowser, public LBroadcaster {
public:
    explicit TLocationBrowser(LStream* stream);
    // The typed text so far shows in the window's 'Nice' caption.
    void AddTypedChar(unsigned char c) override;
    void SetOwner(TLocationListView* owner) { mOwner = owner; }
    TLocationListView* GetOwner() const { return mOwner; }

private:
    TLocationListView* mOwner = nullptr;
};

class TLocationListView : public LView, public LListener, public TLocationAssociationMixin {
public:
    explicit TLocationListView(LStream* stream);
    ~TLocationListView() override;

    void OnCreationComplete() override;
    void SetLocation(TLocation* location) override;
    // 9600 and 9601 select the observer's place; 9603 shows the places of the new body.
    void ReceiveMessage(TMessage* message) override;

    // The columns and rows of the body's places (built-in file, then the user's).
    void ShowPlacesOfBody(const TStaticPlanet& body);
    // Selects the row of the observer's place when it lies within 10 km.
    void SyncSelection();
    // One line of a places file as a row; an empty line adds nothing.
    void AddPlaceLine(std::string_view line);
    TDataBrowser* GetBrowser() const;

    // The list most recently made, or null.
    static TLocationListView* GetCurrent();

private:
    void FillPlacesOfBody(TDataBrowser& browser, const TStaticPlanet& body);
    void ReadPlacesFile(const std::string& path);

    uint64_t mNextSerial = 1;
};

// Appends a place at the surface location to the user's places file of its body and, when
// a list is open, adds its row there too. 0 or the failure (already shown to the user).
OSErr AddPlaceToUserList(const std::string& country, const std::string& province, const std::string& city,
                         class TPlanetLocation& location);
