/*
 * Supplies the doubles that the sky scene tests run against: handlers that make layers, layers
 * that count their draws, selections with fixed names, and a reporter that records alerts and
 * exits. A handler passes its command, search order and kind id to the layer it makes, and the
 * layer builds its option set from them. Option sets and selections are rebuilt from stored data
 * by registered creators, so a class id has to be registered before a record of that class is read
 * back. The handler list is installed program-wide by its wrapper, which therefore has to outlive
 * the code that uses it.
 */
#pragma once
// Small layer kinds, selections and a recording start-up reporter for the sky scene tests.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "tests/support/scene_fields.h"

namespace scene_test {

// A label option set that answers one command of its own (a toggle of its shown switch).
// Its class id carries its kind, so that a stream record finds the set of its layer.
class CommandOptions : public TLabelOptions {
public:
    // Command 0 stands for no command of its own: both overrides below then pass the call to the
    // base.
    explicit CommandOptions(int32_t command) : mCommand(command) {}
    uint32_t GetClassId() const override { return ClassIdOf(GetKindId()); }
    // The top byte is 'C' and the low 24 bits are the kind: kind 9000 (0x2328) gives 0x43002328.
    // Kinds that differ only above bit 23 would share an id.
    static uint32_t ClassIdOf(int32_t kind) { return (uint32_t('C') << 24) | (uint32_t(kind) & 0xFFFFFF); }
    // Streams recreate the set with its identity.
    static void Register(int32_t command, int32_t kind, const LString& name) {
        // The creator runs long after this call, when the caller's string may be gone, so it
        // captures a copy instead of the reference.
        LStr255 copy(name);
        RegisterOptionsClass(ClassIdOf(kind), [command, kind, copy] {
            auto set = std::make_unique<CommandOptions>(command);
            // The class id is computed from the kind id, so a recreated set needs its identity
            // before it is handed out.
            set->SetIdentity(kind, copy);
            return set;
        });
    }
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override {
        // The test for 0 keeps a set without a command from claiming command 0 as its own.
        if (command != mCommand || mCommand == 0) {
            TLabelOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
            return;
        }
        enabled = true;
        usesMark = true;
        // The mark follows the switch, 18 while on and 0 while off, and usesMark is true in both
        // states. The name is left as the caller passed it.
        mark = IsEnabled() ? 18 : 0;
    }
    bool HandleCommand(TSituation* situation, int32_t command) override {
        if (command != mCommand || mCommand == 0) return TLabelOptions::HandleCommand(situation, command);
        // Two commands in a row restore the switch, yet handled then reads 2, so a test can tell
        // them from none.
        SetEnabled(!IsEnabled());
        ++handled;
        return true;
    }
    int handled = 0;

private:
    int32_t mCommand;
};

class TestLayer : public TLayer {
public:
    TestLayer(TSituation* situation, TLayerHandler* handler, int32_t command, int32_t searchOrder, int32_t setId)
        : TLayer(situation, handler) {
        auto options = std::make_unique<CommandOptions>(command);
        LStr255 name;
        // The set takes the handler's name, so the handler must have been named before it makes a
        // layer.
        handler->GetName(name);
        options->SetIdentity(setId, name);
        options->SetLabelsShown(true);
        // When setId is the handler's kind id, the handler's constructor has already registered
        // this class id with command 0. This later call passes the layer's own command.
        CommandOptions::Register(command, setId, name);
        SetOptions(std::move(options));
        // With 0 the layer keeps the search order the base gave it.
        if (searchOrder != 0) SetSearchOrder(searchOrder);
    }
    void Draw(TScene*, intptr_t, bool) override { ++draws; }
    int draws = 0;
};

// A bare layer: no option set at all.
class BareLayer : public TLayer {
public:
    using TLayer::TLayer;
    void Draw(TScene*, intptr_t, bool) override {}
};

class TestLH : public TLayerHandler {
public:
    TestLH(int32_t kindId, int32_t order, const char* name = nullptr, int32_t command = 0, int32_t searchOrder = 0)
        : TLayerHandler(kindId, order), mCommand(command), mSearchOrder(searchOrder) {
        // A null name leaves the handler with the name its base gave it.
        if (name != nullptr) {
            LStr255 text;
            text.AssignRaw(name, std::strlen(name));
            SetName(text);
        }
        // Both of the handler's own sets get command 0. The handler's command goes only to the
        // layers it makes, so these sets leave it to the base.
        auto current = std::make_unique<CommandOptions>(0);
        auto scratch = std::make_unique<CommandOptions>(0);
        LStr255 setName;
        // Read back after SetName above, so the sets carry the given name when there is one.
        GetName(setName);
        current->SetIdentity(kindId, setName);
        scratch->SetIdentity(kindId, setName);
        CommandOptions::Register(0, kindId, setName);
        SetOptionSets(std::move(current), std::move(scratch));
    }
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        // Counted before the refusal below, so an attempt that yields no layer still shows in the
        // count.
        ++layersMade;
        if (makesNoLayer) return nullptr;
        return std::make_unique<TestLayer>(situation, this, mCommand, mSearchOrder, GetKindId());
    }
    // Both overrides only log a word, so the vector gives the order in which the program asked for
    // them.
    void ReadPreferences(const TValueList&) override { calls.push_back("read"); }
    void SetDefaultPreferences() override { calls.push_back("defaults"); }
    using TLayerHandler::TakeCommandNumbers;

    int layersMade = 0;
    bool makesNoLayer = false;
    std::vector<std::string> calls;

private:
    int32_t mCommand;
    int32_t mSearchOrder;
};

// A named sky object; two are the same object when their ids are equal.
class TestSelection : public TSelection {
public:
    TestSelection(int32_t id, const char* name, bool valid = true) : mId(id), mName(name), mValid(valid) {}
    // After the base's part of the record: the id and the name.
    explicit TestSelection(LStream& s) : TSelection(s), mId(s.ReadLong()), mValid(true) {
        // Room for the longest Pascal string: one length byte and 255 characters.
        unsigned char text[256];
        s.ReadPascalString(text);
        // The length comes first and the text starts one byte later: "Vega" arrives as 4, 'V',
        // 'e', 'g', 'a'.
        mName.assign(reinterpret_cast<char*>(text + 1), text[0]);
    }
    uint32_t GetClassId() const override { return 'TSel'; }
    std::unique_ptr<TSelection> Clone() const override {
        // Built afresh from the id, name and validity, so other state set on the base, such as a
        // pick distance, does not reach the clone.
        return std::make_unique<TestSelection>(mId, mName.c_str(), mValid);
    }
    bool IsValid() const override { return mValid; }
    bool IsSameObject(const TSelection& other) const override {
        auto* o = dynamic_cast<const TestSelection*>(&other);
        // A derived object passes the cast too, so a PlacedObject and a plain TestSelection with
        // equal ids are the same object. Another kind of selection gives null and is never equal.
        return o != nullptr && o->mId == mId;
    }
    void GetDisplayName(LString& name, TSituation*, bool) const override {
        name.AssignRaw(mName.data(), mName.size());
    }
    void WriteData(LStream& stream) const override {
        // The stream constructor reads in this same order, so the two must change together.
        // Validity is not written, and an object read back starts valid.
        stream.WriteLong(mId);
        LStr255 text;
        text.AssignRaw(mName.data(), mName.size());
        // TextPtr points at the first character, and the length byte sits just before it.
        stream.WritePascalString(text.TextPtr() - 1);
    }
    void WriteValues(TValueList& list, int32_t n) const override {
        LStr255 key;
        // Item 3 is stored under "Selection_3_Id" and "Selection_3_Name". The creator in Register
        // builds the same keys, so the words must match there.
        MakeSelectionValueKey(kBodySwitchKeysListID, "_Id", key, n);
        list.SetLong(key, mId, false);
        MakeSelectionValueKey(kBodySwitchKeysListID, "_Name", key, n);
        LStr255 text;
        text.AssignRaw(mName.data(), mName.size());
        list.SetString(key, text, false);
    }
    int32_t GetId() const { return mId; }
    using TSelection::GetName;
    // This overload would hide the base's GetName functions without the using-declaration above.
    const std::string& GetName() const { return mName; }

    // Registers the class id 'TSel' with the selection registry.
    static void Register();

private:
    int32_t mId;
    std::string mName;
    bool mValid;
};

// A named object at a fixed direction (J2000, frame 4), for a view to show or follow.
class PlacedObject : public TestSelection {
public:
    PlacedObject(int32_t id, const char* name, TCartesian direction) : TestSelection(id, name), mDirection(direction) {}
    std::unique_ptr<TSelection> Clone() const override {
        return std::make_unique<PlacedObject>(GetId(), GetName().c_str(), mDirection);
    }
    void GetDirection(TSituation*, TCartesian& out, double) const override { out = mDirection; }

private:
    TCartesian mDirection;
};

inline void TestSelection::Register() {
    RegisterSelectionClass(
        'TSel',
        [](LStream& s) -> std::unique_ptr<TSelection> { return std::make_unique<TestSelection>(s); },
        [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
            LStr255 key;
            MakeSelectionValueKey(kBodySwitchKeysListID, "_Id", key, n);
            int32_t id = 0;
            // The result of the lookup decides, not the value, so a stored id of 0 still makes an
            // object.
            if (!list.GetLong(key, id)) return nullptr;
            MakeSelectionValueKey(kBodySwitchKeysListID, "_Name", key, n);
            LStr255 name;
            list.GetString(key, name);
            // The length is passed along because the characters are not assumed to end with a
            // zero.
            return std::make_unique<TestSelection>(id, std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()).c_str());
        });
}

// Names of the selected objects, in list order.
inline std::vector<std::string> SelectedNames(TSituation& situation) {
    std::vector<std::string> names;
    // The cast is unchecked: each selected item has to be a TestSelection or derived from it.
    for (int32_t i = 0; i < situation.GetSelectionCount(); ++i)
        names.push_back(static_cast<TestSelection*>(situation.GetSelectionList().GetItem(i))->GetName());
    return names;
}

// Records what the start would show, and the end of the program, without ending anything.
class RecordingReporter : public TStartupReporter {
public:
    // The installed field is declared last, so it is constructed after the three vectors and
    // destroyed before them.
    RecordingReporter() : mInstalled(&TSceneServices::startupReporter, this) {}
    void ShowAlert(int16_t kind, const LString& message, const LString& second, int16_t buttonItem) override {
        // The message belongs to the caller, so its text is copied. Entry i of buttons goes with
        // entry i of alerts.
        alerts.push_back(std::string(reinterpret_cast<const char*>(message.TextPtr()), message.Length()));
        buttons.push_back(buttonItem);
        (void)kind;
        (void)second;
    }
    void ExitProgram(int32_t cleanFlag, int32_t exitCode) override {
        // Unlike a real exit this returns, so the code after the call runs on in the test.
        exits.push_back({cleanFlag, exitCode});
    }
    std::vector<std::string> alerts;
    std::vector<int16_t> buttons;
    std::vector<std::pair<int32_t, int32_t>> exits;

private:
    TSceneField<TStartupReporter*> mInstalled;
};

// A handler list made the program's for the length of a test.
class ProgramHandlerList {
public:
    ProgramHandlerList() { PutSceneHandlerList(&list); }
    // Runs before the member list is destroyed, so the program never points at a dead list. It
    // puts null, not the previous list, so two of these must not overlap.
    ~ProgramHandlerList() { PutSceneHandlerList(nullptr); }
    TestLH* Add(int32_t kindId, int32_t order, const char* name = nullptr, int32_t command = 0, int32_t searchOrder = 0) {
        auto handler = std::make_unique<TestLH>(kindId, order, name, command, searchOrder);
        // Taken before the move. The list owns the handler from then on, and the returned pointer
        // is good only while the list keeps it.
        TestLH* raw = handler.get();
        list.AddHandler(std::move(handler), false);
        return raw;
    }
    TLHList list;
};

}  // namespace scene_test
