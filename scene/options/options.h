#pragma once
// The option-set base: one set of display settings of a layer kind or of the situation.
// Sets are copied between a situation's layers and their handlers, saved with documents
// (value-list keys and stream form) and answer the menu commands of their kind. The label
// option set adds the labels switch, the label font and two label colours.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/messaging/broadcaster.h"
#include "foundation/messaging/colour_message.h"
#include "foundation/values/rgb_color.h"
#include "scene/options/scene_association.h"
#include "scene/scene_commands.h"
#include "scene/scene_messages.h"

class LStream;
class LView;
class TLayerHandler;
class TSituation;
class TValueList;
template <class Set>
struct TOptionField;

constexpr int16_t kLabelKeysListID = 10097;
constexpr int16_t kNoOptionsDialog = 0x7FFF;
constexpr int32_t kOptionsFileVersion = 33;

class TOptions : public TSceneAssociationMixin, public LBroadcaster, public LListener {
public:
    explicit TOptions(int32_t group = 0);
    ~TOptions() override;

    // Base persistence: the shown switch. Subclasses call the base first.
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    virtual uint32_t GetClassId() const { return 'Opti'; }
    // The stream record: the class id (written here, read by the list's reader), the shown
    // byte and a reserved byte 1, then the subclass's fields.
    virtual void ReadFromStream(LStream& stream, int32_t fileVersion);
    virtual void WriteToStream(LStream& stream, int32_t fileVersion) const;
    // The on/off pane's message sets the switch; any message redraws the associated scene.
    void ReceiveMessage(TMessage* message) override;
    // The set finds the panes it shows in an options view and listens to them (missing panes
    // are skipped); UpdatePanes shows its values there without hearing them back.
    virtual void AttachPanes(LView& view);
    virtual void UpdatePanes(LView& view);
    virtual int16_t GetDialogId() const { return kNoOptionsDialog; }
    // Opens the options dialog of the layout for the situation and shows it (nothing for
    // kNoOptionsDialog); the set is known as the one being edited while the dialog is built.
    void RunDialog(TSituation* situation, int16_t layoutID);
    // The base disables every command and handles none.
    virtual void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                  uint16_t& mark, LString& name);
    virtual bool HandleCommand(TSituation* situation, int32_t command);
    // True when the set has a dialog command or a second command for the group (the
    // program's option menus are not installed, so no item is added).
    virtual bool AddMenuItems(int32_t group);
    virtual int32_t GetDialogCommand() const;
    virtual int32_t GetSecondMenuCommand() const { return 0; }
    virtual bool IsEnabled() const { return mEnabled; }
    // Broadcasts 13000 when the switch changes.
    virtual void SetEnabled(bool on);
    virtual void ToggleEnabled() { SetEnabled(!mEnabled); }
    // The display name of the handler of the set's kind (unchanged without one).
    virtual void GetHandlerName(LString& text) const;
    virtual void GetTitle(LString& text) const { text.AssignRaw(nullptr, 0); }
    virtual void CopyFrom(const TOptions& other);
    virtual void ResetToDefaults();
    // Same class id and same kind id.
    virtual bool IsSameKind(const TOptions& other) const;
    // A guide set that asks for the objects near its target to be labelled.
    virtual bool WantsNearObjects() const { return false; }

    // The set's name followed by an item of a string list, cut at 255 characters.
    LString& MakeKey(int16_t listID, int16_t item, LString& key) const;
    void SetIdentity(int32_t kindId, const LString& name);
    int32_t GetId() const { return mKindId; }
    int32_t GetKindId() const { return mKindId; }
    const LString& GetName() const { return mName; }
    int32_t GetGroup() const { return mGroup; }
    int32_t GetOnOffPaneId() const { return mOnOffPaneId; }
    void SetOnOffPaneId(int32_t id) { mOnOffPaneId = id; }

protected:
    // After a change from the set's panes: marks the associated scene's situation changed
    // when the set is one of its own, and tells the scene to redraw completely.
    void RedrawAssociatedScene();

private:
    LStr255 mName;
    int32_t mKindId = 0;
    int32_t mGroup;
    int32_t mOnOffPaneId = -1;
    bool mEnabled = true;   // every set is built shown, as after a reset
};

// The rows of the options panel: one option set with its on/off and labels check boxes.
class TListItemMixin {
public:
    virtual ~TListItemMixin() = default;
    virtual bool IsItemChecked() const { return true; }
    virtual void CheckItem() {}
    virtual void UncheckItem() {}
    virtual void GetItemName(LString& text) const = 0;
    virtual bool HasLabelColumn() const { return false; }
    virtual bool AreLabelsShown() const { return false; }
    virtual void ToggleLabels() {}
};

// An option set with labels: the labels switch, the label font and two colours.
class TLabelOptions : public TOptions, public TListItemMixin {
public:
    static constexpr TRGBColor kDefaultLabelColour{0xCCCC, 0xCCCC, 0xCCCC};
    static constexpr int32_t kMinPointSize = 1;
    static constexpr int32_t kMaxPointSize = 512;
    static constexpr int32_t kMaxStyle = 0x7F;   // the style bits of a text face

    explicit TLabelOptions(int32_t group = 0);
    ~TLabelOptions() override;

    uint32_t GetClassId() const override { return 'LOpt'; }
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void WriteToStream(LStream& stream, int32_t fileVersion) const override;
    void ReceiveMessage(TMessage* message) override;
    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    // Command 5113: the labels switch, undoable; switching labels on shows the layer too.
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;
    int32_t GetSecondMenuCommand() const override;
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;

    // ---- the options panel's row ----
    void GetItemName(LString& text) const override { GetHandlerName(text); }
    bool IsItemChecked() const override { return IsEnabled(); }
    void CheckItem() override { SetEnabled(true); }
    void UncheckItem() override { SetEnabled(false); }
    bool HasLabelColumn() const override { return true; }
    bool AreLabelsShown() const override { return mLabelsShown; }
    void ToggleLabels() override { SetLabelsShown(!mLabelsShown); }

    // Stores the switch and tells the listeners (21), also when it does not change.
    void SetLabelsShown(bool shown);

    // The label font, as the text face the layers draw with.
    struct TextStyle {
        LStr255 name;
        int32_t size = 9;
        int32_t kind = kDefaultFamily;
        int32_t style = 0;
        enum : int32_t { kSystemFamily = 0, kDefaultFamily = 1, kNamedFamily = 2 };
        void Reset();
        // A non-empty name makes the family a named one.
        void SetName(const LString& text);
    };
    const TextStyle& GetTextStyle() const { return *mTextStyle; }
    TextStyle& GetTextStyle() { return *mTextStyle; }
    const TRGBColor& GetLabelColour() const { return mLabelColour; }
    const TRGBColor& GetSecondLabelColour() const { return mSecondLabelColour; }
    void SetLabelColour(const TRGBColor& colour) { mLabelColour = colour; }
    void SetSecondLabelColour(const TRGBColor& colour) { mSecondLabelColour = colour; }
    int32_t GetLabelViewPaneId() const { return mLabelViewPaneId; }
    void SetLabelViewPaneId(int32_t id) { mLabelViewPaneId = id; }

protected:
    // The status of a layer's own commands as its handler numbers them: its switch (marked
    // while shown), its dialog and its labels; any other command is answered as above.
    void GetLayerCommandStatus(const TLayerHandler& handler, TSituation* situation, int32_t command, bool& enabled,
                               bool& usesMark, uint16_t& mark, LString& name);

private:
    static std::span<const TOptionField<TLabelOptions>> Fields();

    int32_t mLabelViewPaneId = -1;
    TRGBColor mLabelColour = kDefaultLabelColour;
    TRGBColor mSecondLabelColour{0, 0, 0};
    std::unique_ptr<TextStyle> mTextStyle;
    bool mLabelsShown = false;
};

// What opens an options dialog of a layout for a situation and shows it (installed with the
// dialog's classes); true when a dialog was shown.
bool RunOptionsDialog(int16_t layoutID, TSituation* situation);
// The set whose dialog is being opened, or null.
TOptions* GetOptionsBeingEdited();

// Option sets recreated from streams by their class id. A creator makes a set of the class
// with its identity; null when the id is not registered.
using TOptionsCreator = std::function<std::unique_ptr<TOptions>()>;
void RegisterOptionsClass(uint32_t classId, TOptionsCreator creator);
std::unique_ptr<TOptions> CreateOptionsFromRegistry(uint32_t classId);

// The process-wide version with which nested binary readers read (33 at start); the
// option-set block reader sets it to the version of the data it reads.
int32_t GetGlobalFileVersion();
// Versions 3 to 20 of many sets carried a text, a long and a short, from 6 on a colour and
// from 8 on a boolean before their own fields: read and dropped.
void SkipOldOptionFields(LStream& stream, int32_t version);
void SetGlobalFileVersion(int32_t version);

// An ordered list of option sets; it owns none of them. Each operation applies to every
// entry in order.
class TOptionsList : public std::vector<TOptions*> {
public:
    TOptionsList() = default;
    TOptionsList(std::initializer_list<TOptions*> sets) : std::vector<TOptions*>(sets) {}
    void ReadFromValueList(const TValueList& list) const;
    void WriteToValueList(TValueList& list) const;
    void ResetAllToDefaults() const;
    // The option-set block: a count, then for each set its record framed by its length.
    void WriteToStream(LStream& stream, int32_t version) const;
    // Each record updates the first set of its kind; unknown classes are skipped by their
    // length (version 3 on). Throws on a record whose length disagrees.
    void ReadFromStream(LStream& stream, int32_t version) const;
    bool HandleCommand(TSituation* situation, int32_t command) const;
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) const;
};
