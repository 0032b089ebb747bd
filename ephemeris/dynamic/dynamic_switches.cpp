// The label and trail switches of the bodies and their persistent forms.
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/numeric_convert.h"
#include "foundation/core/text_fields.h"
#include "foundation/io/stream.h"
#include "foundation/time/instant_record.h"
#include "foundation/time/localizer.h"
#include "foundation/values/value_list.h"
#include "ephemeris/dynamic/planet_layer_links.h"
#include "ephemeris/dynamic/planet_path.h"
#include "ephemeris/dynamic/body_situation.h"

#include <cstring>

namespace {
// Limits how many children one switching-on call may turn on, so that a body with a great many
// children does not light them all.
constexpr int32_t kMaxLabelsSwitchedOn = 21;
constexpr int32_t kDefaultTrailCapacity = 500;
constexpr int16_t kSwitchKeyItem = 29;
// Streams after the last document version (20) carry the orbit switch too.
constexpr int32_t kLastVersionWithoutOrbits = 20;

// The match is exact in length and case: "yes" or "Yes " is not "Yes".
bool SameBytes(const LString& text, const char* word) {
    const size_t length = std::strlen(word);
    return text.Length() == length && std::memcmp(text.TextPtr(), word, length) == 0;
}

TDynamicPlanet* AsBody(TFamilyObject* node) { return dynamic_cast<TDynamicPlanet*>(node); }

int32_t BodyType(const TDynamicPlanet& body) {
    return body.GetStaticBody() != nullptr ? body.GetStaticBody()->mBodyType : 0;
}

// The static body's hidden flag.
bool IsHidden(const TDynamicPlanet& body) {
    return body.GetStaticBody() != nullptr && body.GetStaticBody()->mDeleted;
}

// The body's name makes the key its own; without a static body the key is the list item alone.
LStr255 SwitchKey(const TDynamicPlanet& body) {
    LStr255 key;
    key.AssignStringListItem(kBodySwitchKeysListID, kSwitchKeyItem);
    if (body.GetStaticBody() != nullptr) key.Append(body.GetStaticBody()->Name());
    return key;
}

// The separator goes in only when text already holds a word, so three calls give "Yes, No, Yes"
// with no comma at either end.
void AppendWord(LString& text, bool on) {
    if (text.Length() > 0) text.Append(", ", 2);
    text.Append(on ? "Yes" : "No", on ? 3 : 2);
}

// The fourth word of an entry can name a group of children to label instead of giving the orbit
// switch.
enum class GroupWord { none, satellites, asteroids, comets };
}  // namespace

bool TDynamicPlanet::GroupMatches(int32_t group) const {
    return group == kAllBodyGroups || group == BodyType(*this);
}

// Switching off and on recurse differently: off goes down through all descendants, while on
// reaches the direct children only and stops at the limit. Listeners hear of a body only when its
// flag really changes.
void TDynamicPlanet::SetShowSwitch(bool TDynamicPlanet::*flag, bool on, bool recurse, int32_t group) {
    auto set = [](TDynamicPlanet& body, bool TDynamicPlanet::*which, bool value) {
        body.*which = value;
        TMessage message(msg_BodyLabelSwitched, 0, 0);
        body.SendToListeners(&message);
    };
    if (this->*flag != on && GroupMatches(group)) set(*this, flag, on);
    if (!recurse) return;
    int32_t switchedOn = 0;
    for (TFamilyObject* node : GetChildren()) {
        TDynamicPlanet* child = AsBody(node);
        if (child == nullptr) continue;
        // Hidden children are not skipped here, so no switch stays on beneath them; the group is
        // tested again inside each call.
        if (!on) {
            child->SetShowSwitch(flag, false, true, group);
            continue;
        }
        // Children that are already on do not count towards the limit. With 30 visible matching
        // children, 5 of them on, 21 of the other 25 are switched on and 4 stay off.
        if (IsHidden(*child) || child->*flag || !child->GroupMatches(group)) continue;
        set(*child, flag, true);
        if (++switchedOn >= kMaxLabelsSwitchedOn) break;
    }
}

void TDynamicPlanet::SetShowLabel(bool on, bool recurse, int32_t group) {
    SetShowSwitch(&TDynamicPlanet::labelShown, on, recurse, group);
}

void TDynamicPlanet::SetShowOrbit(bool on, bool recurse, int32_t group) {
    SetShowSwitch(&TDynamicPlanet::orbitShown, on, recurse, group);
}

// The trail's existence is itself the switch: a null pointer means off, and switching off discards
// the recorded points.
void TDynamicPlanet::SwitchPath(std::unique_ptr<TPlanetPath>& trail, bool on, bool local) {
    if (!on) {
        trail.reset();
    } else {
        const int32_t capacity = planetHandler != nullptr ? planetHandler->GetTrailCapacity() : kDefaultTrailCapacity;
        trail = std::make_unique<TPlanetPath>(situation, capacity);
        // The present direction becomes the first point only if it was computed for the current
        // state of the situation. With an older stamp the trail starts empty rather than with a
        // stale point.
        if (situation != nullptr && viewStamp == situation->GetChangeCount()) {
            const double day = situation->GetInstant()->GetJulianDay();
            if (!local) {
                trail->AddPoint(viewDirection, day);
            } else if (localizer != nullptr) {
                // A local trail holds directions in the local frame, so the base direction is
                // converted first; without a localizer the trail starts empty.
                TCartesian direction;
                localizer->FromBaseFrame(kFrameLocal, viewDirectionBase, direction);
                trail->AddPoint(direction, day);
            }
        }
    }
    TMessage message(local ? msg_BodyLocalPathSwitched : msg_BodyPathSwitched, 0, 0);
    SendToListeners(&message);
}

void TDynamicPlanet::SetShowPath(bool on, bool recurse, int32_t group) {
    // A trail that already exists is left alone, so asking for it again does not lose its points.
    if ((path != nullptr) != on && GroupMatches(group)) SwitchPath(path, on, false);
    if (!recurse) return;
    for (TFamilyObject* node : GetChildren())
        if (TDynamicPlanet* child = AsBody(node)) child->SetShowPath(on, true, group);
}

void TDynamicPlanet::SetShowLocalPath(bool on, bool recurse, int32_t group) {
    if ((localPath != nullptr) != on && GroupMatches(group)) SwitchPath(localPath, on, true);
    if (!recurse) return;
    for (TFamilyObject* node : GetChildren())
        if (TDynamicPlanet* child = AsBody(node)) child->SetShowLocalPath(on, true, group);
}

// Empties the trails but keeps the objects, so the path switches stay on and no switch message is
// sent.
void TDynamicPlanet::ClearPaths() {
    if (path) path->Clear();
    if (localPath) localPath->Clear();
    for (TFamilyObject* node : GetChildren())
        if (TDynamicPlanet* child = AsBody(node)) child->ClearPaths();
}

bool TDynamicPlanet::AnyShowSwitchOn() const {
    return labelShown || orbitShown || path || localPath;
}

// A body with all switches off gets no entry. One with its label and orbit on writes "Yes, No, No,
// Yes"; with the label alone it writes "Yes, No, No".
void TDynamicPlanet::WriteShowFlagsToValueList(TValueList& list) {
    if (AnyShowSwitchOn()) {
        LStr255 value;
        AppendWord(value, labelShown);
        AppendWord(value, path != nullptr);
        AppendWord(value, localPath != nullptr);
        // Only a shown orbit adds the fourth word, so the other entries read as before.
        if (orbitShown) AppendWord(value, true);
        list.SetString(SwitchKey(*this), value, false);
    }
    for (TFamilyObject* node : GetChildren())
        if (TDynamicPlanet* child = AsBody(node)) child->WriteShowFlagsToValueList(list);
}

void TDynamicPlanet::ReadShowFlagsFromValueList(const TValueList& list) {
    ReadShowFlagEntry(list);
}

// Applies this body's entry, then any group word to its direct children, then recurses. A body
// without an entry keeps its switches as they are.
void TDynamicPlanet::ReadShowFlagEntry(const TValueList& list) {
    GroupWord word = GroupWord::none;
    LStr255 value;
    if (list.GetString(SwitchKey(*this), value)) {
        int32_t position = 1;
        LStr255 field;
        // position counts from 1, hence the <= test. A field that is absent leaves its switch
        // unchanged, so a three-word entry does not touch the orbit.
        for (int index = 0; index < 4 && position <= value.Length(); ++index) {
            NextCommaField(value, position, field, true);
            const bool yes = SameBytes(field, "Yes");
            if (index == 0) SetShowLabel(yes, false, kAllBodyGroups);
            if (index == 1) SetShowPath(yes, false, kAllBodyGroups);
            if (index == 2) SetShowLocalPath(yes, false, kAllBodyGroups);
            if (index == 3) {
                // Words other than these are ignored, whereas in the first three fields anything
                // but "Yes" switches off.
                if (SameBytes(field, "Yes") || SameBytes(field, "No"))
                    SetShowOrbit(yes, false, kAllBodyGroups);
                else if (SameBytes(field, "allSatellites"))
                    word = GroupWord::satellites;
                else if (SameBytes(field, "allAsteroids"))
                    word = GroupWord::asteroids;
                else if (SameBytes(field, "allComets"))
                    word = GroupWord::comets;
            }
        }
    }
    // Only every second Earth satellite is labelled for allSatellites: the first, third, fifth and
    // so on in child order.
    bool satelliteToggle = true;
    for (TFamilyObject* node : GetChildren()) {
        TDynamicPlanet* child = AsBody(node);
        if (child == nullptr) continue;
        const int32_t type = BodyType(*child);
        if (type == kBodyTypeComet && word == GroupWord::comets) child->SetShowLabel(true, false, kAllBodyGroups);
        if (type == kBodyTypeAsteroid && word == GroupWord::asteroids) child->SetShowLabel(true, false, kAllBodyGroups);
        if (type == kBodyTypeEarthSatellite) {
            if (word == GroupWord::satellites && satelliteToggle) child->SetShowLabel(true, false, kAllBodyGroups);
            satelliteToggle = !satelliteToggle;
        }
        // Has to follow the group labels, so that a child's own entry has the last word: "No, Yes,
        // No" takes away the label the group word just gave it.
        child->ReadShowFlagEntry(list);
    }
}

// Each record is the body code followed by its flags, in the order ReadShowFlagsFromStream
// expects; a change to one needs the same change in the other.
void TDynamicPlanet::WriteShowFlagsToStream(LStream& stream, int32_t version) {
    const bool withOrbit = version > kLastVersionWithoutOrbits;
    // In the older layout a body with only its orbit shown is left out, since the record has no
    // place for that flag.
    if (withOrbit ? AnyShowSwitchOn() : labelShown || path || localPath) {
        if (version <= 2)
            stream.WriteByte(LowBits8(GetOwnCode()));
        else
            stream.WriteLong(GetOwnCode());
        stream.WriteBoolean(labelShown);
        stream.WriteBoolean(path != nullptr);
        stream.WriteBoolean(localPath != nullptr);
        if (withOrbit) stream.WriteBoolean(orbitShown);
    }
    for (TFamilyObject* node : GetChildren())
        if (TDynamicPlanet* child = AsBody(node)) child->WriteShowFlagsToStream(stream, version);
}

void TDynamicPlanet::ReadShowFlagsFromStream(LStream& stream, int32_t version) {
    // A stream that ends early reads zeros, which end the list.
    for (;;) {
        const int32_t code = version <= 2 ? stream.ReadByte() : stream.ReadLong();
        if (code == 0) return;
        const bool label = stream.ReadBoolean();
        const bool trail = stream.ReadBoolean();
        const bool localTrail = stream.ReadBoolean();
        const bool withOrbit = version > kLastVersionWithoutOrbits;
        // The && keeps older streams in step: for them no fourth flag is read, as that would
        // consume the start of the next record.
        const bool orbit = withOrbit && stream.ReadBoolean();
        TDynamicPlanet* body = FindBodyByCode(code);
        // The lookup waits until the whole record is read, so an unknown code is skipped and the
        // next record still starts in the right place.
        if (body == nullptr) continue;
        body->SetShowLabel(label, false, kAllBodyGroups);
        body->SetShowPath(trail, false, kAllBodyGroups);
        body->SetShowLocalPath(localTrail, false, kAllBodyGroups);
        // Older streams say nothing about orbits, so the switch keeps its present state instead of
        // being turned off.
        if (withOrbit) body->SetShowOrbit(orbit, false, kAllBodyGroups);
    }
}
