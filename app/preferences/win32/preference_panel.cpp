// The preference panel's creation pass and its stores, pane by pane. Switches of the
// preference record go through one table; the other owners have their own steps.
#include "app/preferences/win32/preference_panel.h"

#include "app/app_commands.h"
#include "app/preferences/preference_ranges.h"
#include "app/preferences/preferences.h"
#include "app/preferences/scene_preference_sharing.h"
#include "app/preferences/win32/preference_dialog.h"
#include "app/preferences/win32/preference_panes.h"
#include "app/preferences/win32/sound_popup.h"
#include "app/program/run_program.h"
#include "app/server/image_server.h"
#include "app/startup/startup_services.h"
#include "foundation/core/numeric_convert.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/program_folders.h"
#include "foundation/io/find_data_file.h"
#include "foundation/text/angle_text.h"
#include "foundation/time/timers.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/framework_string_lists.h"
#include "framework/windows/window.h"
#include "framework/windows/not_opened_alert.h"
#include "panels/neo_slider.h"
#include "plugins/host/plugin_manager.h"
#include "plugins/links/web_links.h"
#include "plugins/online/netscape.h"
#include "render/pixels/star_colors.h"
#include "render/surface/red_mode.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "solarsystem/planet_handler.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include <algorithm>
#include <cmath>
#include <utility>
#include <numbers>

namespace {

// Kept apart from the preference record: the kPaneInHe switch and SetOnlineHelpFlag both change
// this variable directly.
bool gOnlineHelp = true;

// The two items belong to different lists: the sound folder's name is in kGeneralTextsListID, the
// page address in kProgramAddressesListID.
constexpr int16_t kSoundFolderItem = 17;
constexpr int16_t kOpenGLPageItem = 18;

TPreferences& Prefs() { return ApplicationPreferences(); }

// The record changed: the views read their copies of it again.
void Shared() { ShareScenePreferences(Prefs()); }

void RedrawScenes() { TScene::RedrawAllScenes(false); }

void RecomputeScenes() {
    for (int32_t i = 0; i < CountClockScenes(); ++i) {
        // Clock scenes that are not a TScene are passed over.
        if (auto* scene = dynamic_cast<TScene*>(GetClockScene(i))) scene->UpdateRedrawRate();
    }
}

// Answers null both for a missing pane and for one of another class. The same fill methods run
// whatever panes a panel's layout holds, so null is an ordinary answer and callers must allow for
// it.
template <typename T>
T* Find(LView& panel, PaneIDT id) {
    return dynamic_cast<T*>(panel.FindPaneWithId(id));
}

void EnableGroup(LView& panel, PaneIDT group, bool on) {
    if (LPane* pane = panel.FindPaneWithId(group)) on ? pane->EnablePane() : pane->DisablePane();
}

// The switches that store into a Boolean of the record.
enum class Rule : uint8_t { kEqualsOne, kNotZero, kOnWhenZero };
// One row serves both directions: FillPreferencePanes shows the field through ToValue and
// StoreSwitch stores it through FromValue. A plain Boolean switch therefore needs only a row, and
// each pane may appear once, since the search stops at the first match.
struct RecordSwitch {
    PaneIDT pane;
    bool TPreferences::*field;
    Rule rule;
    // Set where the scenes have to be drawn again as soon as the switch changes.
    bool redraw;
    PaneIDT group;   // enabled while the switch is on, 0 for none
};

// kPanePrPr and kPanePrCu share one field under opposite rules, so they show opposite states.
// Turning kPanePrCu on sends 1, which stores false; a 0 from kPanePrPr stores false as well, so it
// does not matter which of the two messages comes first.
const RecordSwitch kRecordSwitches[] = {
    {kPanePanF, &TPreferences::mPanToObjects, Rule::kEqualsOne, false, 0},
    {kPaneFulD, &TPreferences::mFulDFlag, Rule::kEqualsOne, false, 0},
    {kPaneNadi, &TPreferences::mZenithNadirMarkers, Rule::kEqualsOne, false, 0},
    {kPaneFeet, &TPreferences::mGroundPictureLimit, Rule::kEqualsOne, false, 0},
    {kPaneSave, &TPreferences::mAskToSaveChanges, Rule::kEqualsOne, false, 0},
    {kPaneGCon, &TPreferences::mHorizonHold, Rule::kEqualsOne, false, 0},
    {kPaneInfo, &TPreferences::mInfoFlag, Rule::kEqualsOne, false, 0},
    {kPaneArro, &TPreferences::mLabelMarkers, Rule::kEqualsOne, true, 0},
    {kPaneAnim, &TPreferences::mAnimateTravel, Rule::kEqualsOne, false, kPaneAniD},
    {kPaneAniP, &TPreferences::mAniPFlag, Rule::kOnWhenZero, false, 0},
    {kPaneAniI, &TPreferences::mAniIFlag, Rule::kEqualsOne, false, 0},
    {kPaneSnap, &TPreferences::mSnapFlag, Rule::kEqualsOne, false, 0},
    {kPaneOpGL, &TPreferences::mUseOpenGL, Rule::kEqualsOne, false, kPaneOpDi},
    {kPaneFaSt, &TPreferences::mFaStFlag, Rule::kEqualsOne, true, 0},
    {kPanePrPr, &TPreferences::mPrPrFlag, Rule::kEqualsOne, false, 0},
    {kPanePrCu, &TPreferences::mPrPrFlag, Rule::kOnWhenZero, false, 0},
    {kPaneFiPa, &TPreferences::mFiPaFlag, Rule::kOnWhenZero, false, 0},
    {kPaneOqtP, &TPreferences::mOqtPFlag, Rule::kNotZero, false, 0},
    {kPaneDonD, &TPreferences::mLabelFading, Rule::kNotZero, true, 0},
    {kPaneSubP, &TPreferences::mSubPFlag, Rule::kNotZero, true, 0},
};

// The rules differ for values beyond 0 and 1: a 2 is off under kEqualsOne, on under kNotZero and
// off under kOnWhenZero.
bool FromValue(Rule rule, intptr_t value) {
    switch (rule) {
    case Rule::kEqualsOne: return value == 1;
    case Rule::kNotZero: return value != 0;
    case Rule::kOnWhenZero: return value == 0;
    }
    return false;
}

// The inverse of FromValue for 0 and 1: under kOnWhenZero a true field shows 0, and 0 is read back
// as true.
int32_t ToValue(Rule rule, bool on) { return rule == Rule::kOnWhenZero ? (on ? 0 : 1) : (on ? 1 : 0); }

// The choices that hold a format code of the record.
struct RecordChoice {
    PaneIDT pane;
    int32_t TPreferences::*field;
};
// The control's value and the stored code are the same number, with no conversion either way, so
// the order of the items in each control has to match the codes.
const RecordChoice kRecordChoices[] = {
    {kPaneDeFo, &TPreferences::mDeclinationFormat},
    {kPaneRAFo, &TPreferences::mRAFormat},
    {kPaneAlFo, &TPreferences::mAltitudeFormat},
    {kPaneAzFo, &TPreferences::mAzimuthFormat},
};

// The planet handler's switches.
struct PlanetSwitch {
    PaneIDT pane;
    bool TSolarSystemPreferences::*field;
    Rule rule;
    bool redraw;
};
// FillPlanetPanes shows these fields as plain 1 or 0 without asking the rule. That suits the two
// rules used here, but a kOnWhenZero row would be shown reversed.
const PlanetSwitch kPlanetSwitches[] = {
    {kPaneMoon, &TSolarSystemPreferences::enlargeMoon, Rule::kEqualsOne, true},
    {kPaneAscendingNodes, &TSolarSystemPreferences::showAscendingNodeMarkers, Rule::kNotZero, false},
    {kPaneDescendingNodes, &TSolarSystemPreferences::showDescendingNodeMarkers, Rule::kNotZero, false},
    {kPanePericentres, &TSolarSystemPreferences::showPericentreMarkers, Rule::kNotZero, false},
};

TXApplication* Application() { return dynamic_cast<TXApplication*>(gApplication); }

// Points into the handler's own settings, so a store takes effect there directly. It is fetched
// anew for each use and is null while there is no handler.
TSolarSystemPreferences* Planets() { return gPlanetHandler != nullptr ? &gPlanetHandler->GetPreferences() : nullptr; }

void ShowValue(LControl* control, int32_t value, LListener* listener) {
    if (control == nullptr) return;
    // The value goes in before the listener, so that filling a pane does not come back as a
    // message and get stored as if the user had changed it.
    control->SetNumericValue(value);
    control->AttachListener(listener);
}

void ShowNumber(LEditText* field, int64_t value) {
    if (field == nullptr) return;
    // The text is made from a 32-bit number, so larger values are held at the limit: 5000000000
    // shows as 2147483647.
    const LStr255 text(int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)));
    field->SetText(text.TextPtr(), text.Length());
}

// The slider's value through the checked conversion, kept inside the key's range.
int32_t SliderWhole(double value) { return TruncateToInt32(value); }

}  // namespace

bool GetOnlineHelpFlag() { return gOnlineHelp; }
void SetOnlineHelpFlag(bool on) { gOnlineHelp = on; }

TPrefPanel::TPrefPanel(LStream* stream) : LView(stream) {}

TPrefPanel::~TPrefPanel() = default;

void TPrefPanel::OnCreationComplete() {
    LView::OnCreationComplete();
    FillPreferencePanes();
    FillPlanetPanes();
    FillNumberPanes();
    FillSliderPanes();
    FillOtherPanes();
    FillOnlinePanes();
    // Comes after FillSliderPanes, which only attaches the listener to the three star colour
    // sliders and leaves their values to this call.
    SetStarColourSliders();
}

void TPrefPanel::FillPreferencePanes() {
    TPreferences& p = Prefs();
    for (const RecordSwitch& s : kRecordSwitches) {
        auto* control = Find<LControl>(*this, s.pane);
        if (control == nullptr) continue;
        ShowValue(control, ToValue(s.rule, p.*s.field), this);
        // The dependent group has to match the switch from the start, not just after the first
        // click.
        if (s.group != 0) EnableGroup(*this, s.group, p.*s.field);
    }
    // This switch and the next are outside the table because their stores do more than set one
    // field: one looks at the Control key, the other notifies.
    if (auto* live = Find<LControl>(*this, kPaneLive)) ShowValue(live, p.mLiveFlag ? 1 : 0, this);
    if (auto* zoom = Find<LControl>(*this, kPaneZoom)) ShowValue(zoom, p.mWholeSkyZoom ? 1 : 0, this);
    if (auto* swatch = Find<LColourSwatchBase>(*this, kPaneSCol)) {
        swatch->SetSwatchColour(p.mSColColour);
        swatch->AttachListener(this);
    }
    for (const RecordChoice& c : kRecordChoices) ShowValue(Find<LControl>(*this, c.pane), p.*c.field, this);
    // A menu of two items counted from 1: 2 means parsecs, and any other value stores false.
    ShowValue(Find<LControl>(*this, kPaneDist), p.mUseParsecs ? 2 : 1, this);
    if (auto* sound = Find<TSoundPopup>(*this, kPaneSoun)) {
        const SoundSetState* sets = GetProgramSoundSets();
        if (sets != nullptr && sets->found) {
            // A stored item beyond the menu shows, and means, the first.
            const bool known = p.mSoundSetIndex >= 1 && p.mSoundSetIndex <= sound->ItemCount();
            sound->SetNumericValue(known ? p.mSoundSetIndex : 1);
        } else {
            // With no sound sets the menu is hidden. Its value is set before the listener goes on,
            // so the stored mSoundSetIndex is left as it was.
            sound->HidePane();
            sound->SetNumericValue(1);
        }
        sound->AttachListener(this);
    }
}

void TPrefPanel::FillPlanetPanes() {
    TSolarSystemPreferences* planets = Planets();
    // Without a planet handler these panes keep the state from the layout and get no listener
    // here.
    if (planets == nullptr) return;
    for (const PlanetSwitch& s : kPlanetSwitches) ShowValue(Find<LControl>(*this, s.pane), planets->*s.field ? 1 : 0, this);
    // One box for three fields: it is shown from the ascending node setting, while its store
    // writes all three.
    ShowValue(Find<LControl>(*this, kPaneAllMarkers), planets->showAscendingNodeMarkers ? 1 : 0, this);
    ShowValue(Find<LControl>(*this, kPaneHalo), planets->glareMode, this);
}

void TPrefPanel::FillNumberPanes() {
    TPreferences& p = Prefs();
    // With listenFirst the listener is attached before the text is set, so a message sent by the
    // new text would already reach StoreNumber. With target the field also becomes the one typed
    // into; if a panel holds two such fields, the later one gets it.
    auto field = [&](PaneIDT id, int64_t value, bool listenFirst, bool target) {
        auto* edit = Find<LEditText>(*this, id);
        if (edit == nullptr) return;
        if (listenFirst) edit->AttachListener(this);
        ShowNumber(edit, value);
        if (!listenFirst) edit->AttachListener(this);
        if (target) {
            // Selected so that typing replaces the shown number instead of adding to it.
            edit->SelectAllText();
            LCommander::ChangeTarget(edit);
        }
    };
    // Only the whole part is shown: 12.9 appears as 12.
    field(kPaneReal, TruncateToInt64(p.mRealSetting), false, true);
    field(kPaneFreq, UNetscape::Settings().checkInterval, false, true);
    field(kPaneUndo, p.mUndoLevels, false, false);
    if (TSolarSystemPreferences* planets = Planets()) {
        field(kPaneMaSa, planets->maxSatellites, false, false);
        field(kPaneMaAs, planets->maxAsteroids, false, false);
        field(kPaneMaCo, planets->maxComets, false, false);
    }
    field(kPaneMoWi, p.mMovieWidth, true, false);
    field(kPaneMoHe, p.mMovieHeight, true, false);
}

void TPrefPanel::FillSliderPanes() {
    TPreferences& p = Prefs();
    auto slider = [&](PaneIDT id, double value, bool listenFirst) {
        auto* s = Find<TNeoSlider>(*this, id);
        if (s == nullptr) return;
        if (listenFirst) s->AttachListener(this);
        s->SetHighValue(value, true);
        if (!listenFirst) s->AttachListener(this);
    };
    // Stored as a fraction and shown as a percentage: 0.25 puts the slider at 25, and StoreSlider
    // divides by 100 again.
    slider(kPaneZoSt, p.mZoomStep * 100.0, false);
    // The slider runs on a square root scale, which gives small steps more of its length. With a
    // maximum of 100, a step of 0.25 shows at sqrt(0.25 * 100 * 100) = 50. StoreSlider squares the
    // value to get the step back.
    if (auto* s = Find<TNeoSlider>(*this, kPaneElSt)) {
        // A negative step or a slider without a range shows nothing of it.
        if (p.mFlightStepUp >= 0 && s->GetMaximum() > 0)
            s->SetHighValue(std::sqrt(p.mFlightStepUp * 100.0 * s->GetMaximum()), true);
        s->AttachListener(this);
    }
    if (TSolarSystemPreferences* planets = Planets()) {
        slider(kPanePlSt, planets->trailLength, false);
        slider(kPaneOrbitLevel, planets->orbitBrightness, false);
    }
    slider(kPaneAnSp, p.mTimeStepTicks, false);
    slider(kPanePaSp, p.mPanSpeed, false);
    slider(kPaneGoSp, p.mGoSpeed, false);
    slider(kPaneFrRa, p.mFrameRate, false);
    slider(kPaneNviF, p.mNightVisionFactor, false);
    if (auto* s = Find<TNeoSlider>(*this, kPaneFMBS)) {
        // Set before the value, so that the stored size is already shown under this setting and
        // not under the slider's ordinary one.
        s->SetUnbounded(true);
        s->SetHighValue(PreferenceWindowGLPrefs().TextureOverrideMeg, true);
        s->AttachListener(this);
    }
    slider(kPaneAzim, p.mDefaultViewAzimuth, true);
    // Written from the stored azimuth, so the caption is right even if setting the slider sent no
    // message.
    UpdateAzimuthCaption();
    for (PaneIDT id : {kPaneBrig, kPaneCont, kPaneStCo})
        if (auto* s = Find<TNeoSlider>(*this, id)) s->AttachListener(this);
}

void TPrefPanel::FillOtherPanes() {
    // The window's constructor has read these from the ini file before its panels are built, so
    // they are current here.
    UserGLPrefs& gl = PreferenceWindowGLPrefs();
    ShowValue(Find<LControl>(*this, kPaneHalf), gl.HalfTextures ? 1 : 0, this);
    if (auto* force = Find<LControl>(*this, kPaneForc)) {
        ShowValue(force, gl.UseTextureOverride ? 1 : 0, this);
        EnableGroup(*this, kPaneFoDi, gl.UseTextureOverride);
    }
    ShowValue(Find<LControl>(*this, kPaneInHe), gOnlineHelp ? 1 : 0, this);
    for (PaneIDT id : {kPaneMovi, kPaneNoww, kPaneMoGL, kPaneClCa}) {
        // Cast to LBroadcaster and not to LControl, because these panes are only listened to; no
        // value is shown in them.
        if (auto* button = dynamic_cast<LBroadcaster*>(FindPaneWithId(id))) button->AttachListener(this);
    }
    // The links plug-in is not part of this program: its switches are shown off and disabled.
    for (PaneIDT id : {kPaneMrkr, kPaneBEdi}) {
        if (auto* control = Find<LControl>(*this, id)) {
            control->SetNumericValue(0);
            control->DisablePane();
        }
    }
    if (auto* swatch = Find<LColourSwatchBase>(*this, kPaneColo)) {
        // Without a plug-in manager the swatch keeps its own colour, and StoreOther ignores
        // changes to it.
        if (UPlugins* plugins = UPlugins::Get()) swatch->SetSwatchColour(plugins->GetIndicatorColour());
        swatch->AttachListener(this);
    }
    // Borrowed from the view tree and null in panels without a preview, which StarRedraw checks.
    mPreview = FindPaneWithId(kPaneDemo);
    if (LPane* wide = FindPaneWithId(kPaneWiDi)) wide->ShowPane();
}

void TPrefPanel::FillOnlinePanes() {
    const TUpdateSettings& update = UNetscape::Settings();
    if (auto* check = Find<LControl>(*this, kPaneUpda)) {
        ShowValue(check, update.checkAutomatically ? 1 : 0, this);
        EnableGroup(*this, kPaneUpdD, update.checkAutomatically);
    }
    ShowValue(Find<LControl>(*this, kPaneAskI), update.askBeforeChecking ? 1 : 0, this);
    ShowValue(Find<LControl>(*this, kPaneProx), update.useAlternateList ? 1 : 0, this);
    ShowValue(Find<LControl>(*this, kPaneServ), Prefs().mImageServerEnabled ? 1 : 0, this);
    TXApplication* application = Application();
    // Shown from the application's present state, not from a stored preference, so the box agrees
    // with the screen when the panel is built.
    ShowValue(Find<LControl>(*this, kPaneNvis), application != nullptr && application->IsNightVisionOn() ? 1 : 0, this);
}

void TPrefPanel::ReceiveMessage(TMessage* message) {
    const int32_t pane = message->GetNumber();
    const intptr_t value = message->GetFirstValue();
    // Each store answers true when the pane is one of its own, even if it had nothing to write,
    // and that ends the search. StoreOther comes last, so its answer is not needed.
    if (!StoreSwitch(pane, value) && !StoreNumber(pane) && !StoreSlider(pane, *message) && !StoreOnline(pane, value))
        StoreOther(pane, value, *message);
    // Whatever was stored reaches the views, tools and journeys at once.
    Shared();
}

bool TPrefPanel::StoreSwitch(int32_t pane, intptr_t value) {
    TPreferences& p = Prefs();
    for (const RecordSwitch& s : kRecordSwitches) {
        if (int32_t(s.pane) != pane) continue;
        p.*s.field = FromValue(s.rule, value);
        if (s.group != 0) EnableGroup(*this, s.group, p.*s.field);
        // The views need their new copies before the redraw below; the call at the end of
        // ReceiveMessage would come too late for it.
        Shared();
        if (s.redraw) RedrawScenes();
        return true;
    }
    for (const RecordChoice& c : kRecordChoices) {
        if (int32_t(c.pane) != pane) continue;
        p.*c.field = int32_t(value);
        return true;
    }
    TSolarSystemPreferences* planets = Planets();
    for (const PlanetSwitch& s : kPlanetSwitches) {
        if (int32_t(s.pane) != pane) continue;
        // The pane is claimed even without a planet handler; the value is then dropped.
        if (planets != nullptr) planets->*s.field = FromValue(s.rule, value);
        if (s.redraw) RedrawScenes();
        return true;
    }
    switch (pane) {
    case int32_t(kPaneLive):
        // Control-click changes the other switch and leaves this one as it was.
        (IsControlKeyDownAtMessage() ? p.mLiveAltFlag : p.mLiveFlag) = value == 1;
        return true;
    // Goes through the record's method instead of setting mWholeSkyZoom here, because this change
    // also has to be notified.
    case int32_t(kPaneZoom): p.SetPreferenceFlagAndNotify(value == 1); return true;
    case int32_t(kPaneDist): p.mUseParsecs = value == 2; return true;
    case int32_t(kPaneAllMarkers):
        if (planets != nullptr) {
            planets->showAscendingNodeMarkers = planets->showDescendingNodeMarkers =
                planets->showPericentreMarkers = value != 0;
        }
        return true;
    case int32_t(kPaneHalo):
        if (planets != nullptr) planets->glareMode = int32_t(value);
        RedrawScenes();
        return true;
    default: return false;
    }
}

bool TPrefPanel::StoreNumber(int32_t pane) {
    TPreferences& p = Prefs();
    TSolarSystemPreferences* planets = Planets();
    // The int32_t fields are reached through this pointer. The real setting and the movie sizes
    // have other types and are assigned by pane further down. A null pointer, as when there is no
    // planet handler, means nothing is stored.
    int32_t* whole = nullptr;
    // They name the key whose range limits the number. The satellite, asteroid, comet and interval
    // fields name none, and for them this method itself only keeps the value from going below 0.
    int16_t listID = 0, item = 0;
    switch (pane) {
    case int32_t(kPaneReal): listID = kPreferenceKeysListID, item = 52; break;
    case int32_t(kPaneUndo): whole = &p.mUndoLevels, listID = kPreferenceKeysListID, item = 53; break;
    case int32_t(kPaneMaSa): whole = planets ? &planets->maxSatellites : nullptr; break;
    case int32_t(kPaneMaAs): whole = planets ? &planets->maxAsteroids : nullptr; break;
    case int32_t(kPaneMaCo): whole = planets ? &planets->maxComets : nullptr; break;
    case int32_t(kPaneMoWi): listID = kMorePreferenceKeysListID, item = 62; break;
    case int32_t(kPaneMoHe): listID = kMorePreferenceKeysListID, item = 61; break;
    case int32_t(kPaneFreq): whole = &UNetscape::Settings().checkInterval; break;
    default: return false;
    }
    int32_t number = 0;
    // Still true, since the pane was recognised; false would send the message on to the other
    // stores. The old value stays in force while the field holds no readable number.
    if (!ReadWholeNumber(Find<LEditText>(*this, PaneIDT(pane)), number)) return true;   // nothing stored
    // At least two undo levels are kept: a typed 0 or 1 becomes 2 before the key's own range is
    // applied.
    if (pane == int32_t(kPaneUndo)) number = std::max(number, 2);
    // The movie sizes are cut to 16 bits below, so their ranges have to stay within int16_t.
    number = ClampToPreferenceRange(listID, item, number);
    if (pane == int32_t(kPaneReal)) p.mRealSetting = number;
    else if (pane == int32_t(kPaneMoWi)) p.mMovieWidth = int16_t(number);
    else if (pane == int32_t(kPaneMoHe)) p.mMovieHeight = int16_t(number);
    else if (whole != nullptr) *whole = std::max(number, 0);
    return true;
}

bool TPrefPanel::StoreSlider(int32_t pane, TMessage& message) {
    // The message's second value is taken as a pane pointer. Every message that StoreSwitch and
    // StoreNumber decline passes here, slider or not, so its sender must put either zero or a live
    // LPane there. The cast then turns other kinds of pane into null.
    auto* sent = dynamic_cast<TNeoSlider*>(reinterpret_cast<LPane*>(message.GetSecondValue()));
    // If the message names no slider, the pane is looked up by its ID; it may still be missing,
    // hence the tests of s below.
    auto* s = sent != nullptr ? sent : Find<TNeoSlider>(*this, PaneIDT(pane));
    TPreferences& p = Prefs();
    auto ranged = [](int16_t list, int16_t item, double v) { return ClampToPreferenceRange(list, item, v); };
    switch (pane) {
    case int32_t(kPaneZoSt):
        if (s) p.mZoomStep = ranged(kPreferenceKeysListID, 50, s->GetHighValue() / 100.0);
        return true;
    case int32_t(kPaneElSt):
        // The maximum is a divisor here, so a slider without a range stores nothing.
        if (s && s->GetMaximum() > 0) {
            const double v =
                ranged(kPreferenceKeysListID, 42, s->GetHighValue() * s->GetHighValue() / (s->GetMaximum() * 100.0));
            p.mFlightStepUp = v;
            // Chosen so that a step up and a step down cancel as factors. Slider 50 of 100 gives
            // 2500 / 10000 = 0.25 up and 0.25 / 1.25 = 0.2 down, and 1.25 * 0.8 is 1 again.
            p.mFlightStepDown = v / (1.0 + v);
        }
        return true;
    case int32_t(kPanePlSt):
        // Limited by the handler's own constant, not by a preference key's range. The fraction is
        // cut off first, so 12.9 is stored as 12.
        if (s && Planets()) Planets()->trailLength = std::clamp(SliderWhole(s->GetHighValue()), 0, TSolarSystemPreferences::kMaxTrailLength);
        return true;
    case int32_t(kPaneOrbitLevel):
        if (s && Planets()) Planets()->orbitBrightness = std::clamp(SliderWhole(s->GetHighValue()), 0, 65536);
        return true;
    case int32_t(kPaneAnSp):
        if (s) p.mTimeStepTicks = ClampToPreferenceRange(kPreferenceKeysListID, 51, SliderWhole(s->GetHighValue()));
        return true;
    case int32_t(kPanePaSp):
        if (s) p.mPanSpeed = ClampToPreferenceRange(kPreferenceKeysListID, 49, SliderWhole(s->GetHighValue()));
        return true;
    case int32_t(kPaneGoSp):
        if (s) p.mGoSpeed = ranged(kPreferenceKeysListID, 67, s->GetHighValue());
        return true;
    case int32_t(kPaneFrRa):
        if (s) {
            p.mFrameRate = ranged(kMorePreferenceKeysListID, 49, s->GetHighValue());
            // The scenes work out their redraw rate from their own copies, so the new frame rate
            // must be shared before they are asked.
            Shared();
            RecomputeScenes();
        }
        return true;
    case int32_t(kPaneNviF):
        if (s) {
            // Held at zero or above, with no upper limit here. The screen changes at once only
            // while night vision is on; otherwise just the preference does.
            p.mNightVisionFactor = std::max(s->GetHighValue(), 0.0);
            TXApplication* application = Application();
            if (application != nullptr && application->IsNightVisionOn()) ApplyRedModeStrength(p.mNightVisionFactor);
        }
        return true;
    case int32_t(kPaneAzim):
        if (s) {
            p.mDefaultViewAzimuth = ranged(kPreferenceKeysListID, 4, s->GetHighValue());
            // Reads the azimuth back from the record, so the caption describes the limited value
            // and must be updated after the store.
            UpdateAzimuthCaption();
        }
        return true;
    case int32_t(kPaneFMBS):
        // A thumb being dragged stores nothing; the release, a click or the field does.
        if (s && !s->IsDragging()) {
            // Written to the ini file straight away, because closing the window does not call
            // WritePreferenceWindowGLPrefs. Storing during a drag would write the file again for
            // each movement.
            PreferenceWindowGLPrefs().TextureOverrideMeg = std::max(SliderWhole(s->GetHighValue()), 0);
            WritePreferenceWindowGLPrefs();
        }
        return true;
    case int32_t(kPaneBrig):
    case int32_t(kPaneCont):
    case int32_t(kPaneStCo):
        if (s) {
            TStarColors& colours = GetProgramStarColors();
            // The three star colour settings run from 0 to 1, and anything outside is brought to
            // the nearer end.
            const double v = std::clamp(s->GetHighValue(), 0.0, 1.0);
            if (pane == int32_t(kPaneBrig)) colours.SetBrightness(v);
            else if (pane == int32_t(kPaneCont)) colours.SetContrast(v);
            else {
                colours.SetSaturation(v);
                // Only the saturation branch rebuilds the tables; brightness and contrast go
                // without it.
                colours.RebuildTables();
            }
            StarRedraw(message);
        }
        return true;
    default: return false;
    }
}

bool TPrefPanel::StoreOther(int32_t pane, intptr_t value, TMessage&) {
    switch (pane) {
    case int32_t(kPaneSCol):
        if (auto* swatch = Find<LColourSwatchBase>(*this, kPaneSCol)) {
            // The colour is read from the swatch, since the message's value does not carry it.
            swatch->GetSwatchColour(Prefs().mSColColour);
            Shared();
        }
        return true;
    case int32_t(kPaneSoun): ChooseSound(int16_t(value)); return true;
    case int32_t(kPaneColo):
        if (auto* swatch = Find<LColourSwatchBase>(*this, kPaneColo); swatch != nullptr && UPlugins::Get() != nullptr) {
            TRGBColor colour;
            swatch->GetSwatchColour(colour);
            UPlugins::Get()->SetIndicatorColour(colour);
        }
        return true;
    case int32_t(kPaneClCa):
        // Without a handler list, or when the star layer's handler is not a TStarLH, the button
        // does nothing.
        if (TLHList* handlers = GetHandlerList())
            if (auto* stars = dynamic_cast<TStarLH*>(handlers->FindHandler(kStarLayerKind))) stars->DeleteFileChunkCaches();
        return true;
    case int32_t(kPaneHalf):
        PreferenceWindowGLPrefs().HalfTextures = value != 0;
        WritePreferenceWindowGLPrefs();
        return true;
    case int32_t(kPaneForc):
        PreferenceWindowGLPrefs().UseTextureOverride = value != 0;
        // The override's own controls are usable only while the override is on, as in
        // FillOtherPanes.
        EnableGroup(*this, kPaneFoDi, value != 0);
        WritePreferenceWindowGLPrefs();
        return true;
    case int32_t(kPaneInHe): gOnlineHelp = value == 1; return true;
    case int32_t(kPaneMovi):
    case int32_t(kPaneNoww):
        // The panel does not carry out these commands itself; it passes them to the window that
        // holds it.
        if (LWindow* window = GetOwnerWindow())
            window->HandleCommand(pane == int32_t(kPaneMovi) ? cmd_CompressionSettings : cmd_UpdateElements, nullptr);
        return true;
    case int32_t(kPaneMoGL): {
        if (UNetscape::GetConnector() == nullptr) return true;
        const LStr255 text(kProgramAddressesListID, kOpenGLPageItem);
        std::string address(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
        // Expanded before the test below, so that the test sees the address that will really be
        // opened.
        ExpandProgramURLPlaceholders(address);
        // Only a web page is opened, whatever the resource holds.
        if (IsWebAddress(address) && !UNetscape::OpenURL(address)) TellNotOpened(NotOpenedKind::kWebPage, address);
        return true;
    }
    default: return false;
    }
}

bool TPrefPanel::StoreOnline(int32_t pane, intptr_t value) {
    TUpdateSettings& update = UNetscape::Settings();
    switch (pane) {
    case int32_t(kPaneUpda):
        update.checkAutomatically = value == 1;
        EnableGroup(*this, kPaneUpdD, update.checkAutomatically);
        return true;
    case int32_t(kPaneAskI): update.askBeforeChecking = value == 1; return true;
    case int32_t(kPaneProx): update.useAlternateList = value == 1; return true;
    // Handed to the server instead of setting the flag here, although the box is filled from
    // mImageServerEnabled.
    case int32_t(kPaneServ): TServer::SetEnabled(value == 1); return true;
    case int32_t(kPaneNvis): {
        TXApplication* application = Application();
        if (application == nullptr) return true;
        if (value == 1) application->EnterNightVision();
        else application->LeaveNightVision(true);
        // The screen may have refused red, or the user kept it: the box shows what is so.
        if (auto* box = Find<LControl>(*this, kPaneNvis)) {
            // Correcting the box would otherwise send a message back to this case and ask for the
            // change again. The earlier listening state is put back, so a panel that was not
            // listening stays that way.
            const bool listening = IsListening();
            StopListening();
            box->SetNumericValue(application->IsNightVisionOn() ? 1 : 0);
            SetListening(listening);
        }
        return true;
    }
    default: return false;
    }
}

void TPrefPanel::StarRedraw(TMessage& message) {
    // The preview is painted at once, ahead of the scenes, so it keeps up with the thumb.
    if (mPreview != nullptr) mPreview->PaintNow();
    auto* slider = dynamic_cast<TNeoSlider*>(reinterpret_cast<LPane*>(message.GetSecondValue()));
    // Tells the scenes whether the thumb is still being dragged. A message without a slider counts
    // as a finished change.
    TScene::RedrawAllScenes(slider != nullptr && slider->IsDragging());
}

void TPrefPanel::ChooseSound(int16_t item) {
    SoundSetState* sets = GetProgramSoundSets();
    if (sets == nullptr) return;
    std::string folder;
    // Only whether the folder was found is passed on; the path itself is not used here.
    const bool found = ResolveNamedFolder(kDataFolderKind, kGeneralTextsListID, kSoundFolderItem, false, folder);
    ChooseSoundSet(*sets, Prefs(), item, found);
}

void TPrefPanel::UpdateAzimuthCaption() {
    LPane* caption = FindPaneWithId(kPaneAziV);
    if (caption == nullptr) return;
    LStr255 name;
    // The azimuth is in degrees and the direction in radians, running the opposite way round: 90
    // degrees gives 2π - π/2 = 3π/2, and 0 gives a full 2π.
    DescribeDirection(2.0 * std::numbers::pi - Prefs().mDefaultViewAzimuth * std::numbers::pi / 180.0, name, true);
    caption->SetCaption(name);
    // Painted at once, so the text follows the slider while it moves.
    caption->PaintNow();
}

void TPrefPanel::SetStarColourSliders() {
    // These settings belong to the program's star colours, not to the preference record, and
    // StoreSlider writes them back to the same object.
    const TStarColors& colours = GetProgramStarColors();
    const std::pair<PaneIDT, double> values[] = {
        {kPaneBrig, colours.GetBrightness()}, {kPaneCont, colours.GetContrast()}, {kPaneStCo, colours.GetSaturation()}};
    for (const auto& [id, value] : values) {
        if (auto* s = Find<TNeoSlider>(*this, id)) {
            s->SetHighValue(value, true);
            s->InvalidateFrame();
        }
    }
}
