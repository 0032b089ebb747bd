// The sky view as a commander: the view commands of the menus and the toolbar with their
// status, the keys, the broadcast messages that ask for redraws or view changes, the copy
// of the view to the clipboard and the horizon limit near the ground.
#include "foundation/time/timers.h"
#include "scene/scene_services.h"
#include "scene/pane/horizon_edit_hooks.h"
#include "scene/pane/scene_key_handler.h"
#include <algorithm>
#include <cstring>
#include <numbers>
#include <windows.h>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/time/time_instant.h"
#include "framework/commander/commander.h"
#include "framework/framework_string_lists.h"
#include "location/home_location.h"
#include "location/location.h"
#include "location/location_messages.h"
#include "plugins/bridge/plugin_events.h"
#include "location/planet_location.h"
#include "location/spaceship_location.h"
#include "scene/pane/movie_recorder.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_graph.h"
#include "scene/scene_commands.h"
#include "scene/scene_messages.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/selection/spot_selection.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"
#include "scene/tracking/view_actions.h"
#include "toolbox/sound.h"
#include "toolbox/win32/system_events.h"

namespace {

// The event record's modifier bits of the Alt and Ctrl keys.
constexpr uint16_t kAltKeyBit = 0x0100;
// The mask holds two bits, and the key code tests for a non-zero result, so either one counts as
// Ctrl.
constexpr uint16_t kControlKeyBits = 0x1800;
constexpr int16_t kSelectNoneUndoText = 26;
constexpr double kSmallBodyRadiusAU = 1.336917424811158e-06;   // 200 km
constexpr int16_t kNowSound = 9012;
constexpr int16_t kStandardFieldSound = 9016;
constexpr int16_t kSelectNoneSound = 9065;
constexpr int16_t kHideGraphText = 9;
constexpr int16_t kShowGraphText = 10;

// The keys of the view: zoom, look and move.
struct TViewKey {
    // A non-zero character decides the match alone and keyCode is then ignored. Letters must be
    // entered in lower case, because ViewCommandOfKey lowers the typed one before comparing.
    uint8_t character;
    uint8_t keyCode;   // used when the character is 0 (arrows)
    CommandT command;
};
// Both '+' and '=' zoom in. A new key needs only a row here, but its command must also be enabled
// by GetCommandStatus, since HandleKey asks there before running it.
constexpr TViewKey kViewKeys[] = {
    {'+', 0, cmd_ZoomIn},    {'=', 0, cmd_ZoomIn},       {'-', 0, cmd_ZoomOut},     {'n', 0, cmd_LookNorth},
    {'s', 0, cmd_LookSouth}, {'e', 0, cmd_LookEast},     {'w', 0, cmd_LookWest},    {'z', 0, cmd_LookUp},
    {0, 0x7E, cmd_StepUp},   {0, 0x7D, cmd_StepDown},    {0, 0x7C, cmd_StepRight},  {0, 0x7B, cmd_StepLeft},
};

// The low byte of the message is the character and the next byte the key code. 'N' (0x4E) becomes
// 'n' and gives cmd_LookNorth; a message of 0x7E00 has character 0 and key code 0x7E and gives
// cmd_StepUp. The result is 0 when no row matches, which HandleKey reads as "not a view key".
CommandT ViewCommandOfKey(uint32_t message) {
    uint8_t character = uint8_t(message & 0xFF);
    if (character >= 'A' && character <= 'Z') character = uint8_t(character - 'A' + 'a');
    const uint8_t keyCode = uint8_t((message >> 8) & 0xFF);
    for (const TViewKey& key : kViewKeys) {
        if (key.character != 0 ? key.character == character : (character == 0 && key.keyCode == keyCode))
            return key.command;
    }
    return 0;
}

// The projector takes a projection kind, not the flip command, so the two are translated here.
// cmd_FlipNone falls into the default and gives the flat projection.
int32_t ProjectionKindOfCommand(CommandT command) {
    switch (command) {
        case cmd_FlipHorizontal: return kProjectionMirrorLeftRight;
        case cmd_FlipVertical: return kProjectionMirrorTopBottom;
        case cmd_FlipBoth: return kProjectionMirrorBoth;
        default: return kProjectionFlat;
    }
}

// The four flip commands stand for two independent switches, and one of them is turned over. From
// cmd_FlipVertical, the horizontal toggle gives cmd_FlipBoth, and repeating it gives
// cmd_FlipVertical again. A current value outside the four is answered with cmd_FlipNone.
CommandT ToggledProjection(int32_t current, bool horizontal) {
    switch (current) {
        case cmd_FlipHorizontal: return horizontal ? cmd_FlipNone : cmd_FlipBoth;
        case cmd_FlipVertical: return horizontal ? cmd_FlipBoth : cmd_FlipNone;
        case cmd_FlipBoth: return horizontal ? cmd_FlipVertical : cmd_FlipHorizontal;
        case cmd_FlipNone: return horizontal ? cmd_FlipHorizontal : cmd_FlipVertical;
        default: return cmd_FlipNone;
    }
}

// The zoom and elevation status is measured against the current scene, and this scene stands in
// when there is none.
TScene* StatusScene(TScene* self) {
    TScene* current = TScene::GetCurrentScene();
    return current != nullptr ? current : self;
}

}  // namespace

// ---- commands ----

bool TScene::HandleCommand(CommandT command, void* parameter) {
    // True means that the command was consumed. The commands not listed go to LCommander, whose
    // answer is returned. Cases that depend on an optional service return true even when the
    // service is absent, so those commands do not travel further up the chain.
    switch (command) {
        case cmd_Copy: CopyViewToClipboard(); return true;
        case cmd_ShowGraph:
        case cmd_GraphOptions: ShowOrHideGraph(*this, command == cmd_GraphOptions); return true;
        case cmd_ExportAsImage: ExportViewAsImage(); return true;
        case cmd_MakeMovie: MakeMovieOfCentre(); return true;
        case cmd_ExportData:
            // The sky-data export rides on the diagram's hooks: without a diagram, nothing.
            if (const auto exporter = SceneServices().exportSkyData; mHRDiagramPane != nullptr && exporter != nullptr)
                exporter(*this);
            return true;
        case cmd_ShowPhotographicImage:
        case cmd_TelescopeImaging:
            if (const auto run = SceneServices().onlineViewCommands.run) run(*this, command);
            return true;
        case cmd_CentreOnSelection:
        case cmd_TrackSelection: CentreOnSelection(command); return true;
        case cmd_SelectNone: {
            PlaySoundResource(kSelectNoneSound);
            // The undo action is built before the selection is cleared and submitted after it.
            // Reversing the first two steps would build it from a view that has already lost the
            // selection.
            std::unique_ptr<TScrollSelectAction> action = TScrollSelectAction::OfView(*this, kSelectNoneUndoText);
            mSituation->SetSelection(nullptr);
            SubmitUndoableAction(action.release());
            InvalidateFrame();
            return true;
        }
        case cmd_ProjectionOne:
        case cmd_ProjectionFlat:
        case cmd_ProjectionThree: {
            // The gaze and scale are read from the projector first and passed back in, so that a
            // change of projection keeps the direction and zoom of the view.
            const TSpherical gaze = mProjector->GetGaze();
            SetProjection(command, gaze.latitude, gaze.longitude, mProjector->GetScale());
            ForceFullRedraw();
            return true;
        }
        case cmd_FlipHorizontal:
        case cmd_FlipVertical:
        case cmd_FlipBoth:
        case cmd_FlipNone: {
            const TSpherical gaze = mProjector->GetGaze();
            // Here the projector is given the translated kind, while the projections above pass
            // the command itself. The command is therefore kept in mProjectionCommand, from which
            // the menu marks and the toggles work.
            SetProjection(ProjectionKindOfCommand(command), gaze.latitude, gaze.longitude, mProjector->GetScale());
            ForceFullRedraw();
            mProjectionCommand = command;
            return true;
        }
        // The call nests only one level, because ToggledProjection answers with one of the four
        // plain flip commands handled above.
        case cmd_ToggleHorizontalFlip: return HandleCommand(ToggledProjection(mProjectionCommand, true), parameter);
        case cmd_ToggleVerticalFlip: return HandleCommand(ToggledProjection(mProjectionCommand, false), parameter);
        case cmd_ZoomIn:
        case cmd_ZoomOut: ZoomCommandStep(command, parameter == nullptr); return true;
        case cmd_StandardField: {
            PlaySoundResource(kStandardFieldSound);
            // As with the other undoable changes, the action is taken from the view before the
            // scale is altered. release() hands its ownership to the situation.
            std::unique_ptr<TZoomAction> action = TZoomAction::OfView(*this);
            mProjector->SetScale(-1.0, true);
            mSituation->SubmitUndoableAction(action.release());
            return true;
        }
        case cmd_LowerElevation:
        case cmd_RaiseElevation: ElevationStep(command); return true;
        case cmd_GoHome: GoHome(true); return true;
        case cmd_StepUp:
        case cmd_StepDown:
        case cmd_StepRight:
        case cmd_StepLeft: MoveStep(command); return true;
        case cmd_LookNorth:
        case cmd_LookSouth:
        case cmd_LookEast:
        case cmd_LookWest:
        case cmd_LookUp: LookToward(command); return true;
        default: return LCommander::HandleCommand(command, parameter);
    }
}

// A movie of the preferred size, centred in the view and kept inside it.
void TScene::MakeMovieOfCentre() {
    // The earlier pending rectangle, unfinished file and unsaved movie are dealt with before a new
    // recording starts.
    ClearCapturePending();
    FinishPendingMovieFile();
    ReportUnsavedMovie();
    QDRect frame;
    GetFrameRectLocal(frame);
    const int frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
    const TSceneFramePreferences& preferences = GetSceneFramePreferences();
    // The inner max keeps the upper bound at 32 or more, since std::clamp requires that it not lie
    // below the lower one. In a frame 640 wide, a preferred width of 800 becomes 623 and left is 8
    // pixels from the frame's edge; in a frame 40 wide the bound would be 23, so 32 is used.
    const int width = std::clamp<int>(preferences.movieWidth, 32, std::max(32, frameWidth - 17));
    const int height = std::clamp<int>(preferences.movieHeight, 32, std::max(32, frameHeight - 36));
    const int left = frame.left + (frameWidth - width) / 2, top = frame.top + (frameHeight - height) / 2;
    StartMovieRecording(QDRect{int16_t(top), int16_t(left), int16_t(top + height), int16_t(left + width)});
}


// This answers for the same commands that HandleCommand runs, so a command added there needs a
// case here too. HandleKey also relies on the enabled answer, which means that a wrong status
// disables the key along with the menu item.
void TScene::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                              unsigned char* itemText) {
    switch (command) {
        case cmd_ExportData:
            // The same condition guards the export in HandleCommand.
            enabled = mHRDiagramPane != nullptr;
            usesMark = false;
            return;
        case cmd_ShowPhotographicImage:
        case cmd_TelescopeImaging:
            // Without the online service there is no one to ask, and the item is disabled.
            if (const auto isEnabled = SceneServices().onlineViewCommands.enabled) enabled = isEnabled(*this, command);
            else enabled = false;
            usesMark = false;
            return;
        case cmd_Copy:
        case cmd_ExportAsImage:
        case cmd_MakeMovie:
        case cmd_StandardField:
        case cmd_StepUp:
        case cmd_StepDown:
        case cmd_StepRight:
        case cmd_StepLeft:
        case cmd_LookNorth:
        case cmd_LookSouth:
        case cmd_LookEast:
        case cmd_LookWest:
        case cmd_LookUp:
            enabled = true;
            usesMark = false;
            return;
        case cmd_CentreOnSelection:
        case cmd_TrackSelection: {
            // Exactly one selected object is required, and a selected spot does not count. With no
            // selection or several, single stays null and both commands are disabled.
            const TSelection* single =
                mSituation->GetSelectionCount() == 1 ? mSituation->GetSingleSelection() : nullptr;
            enabled = single != nullptr && single->GetClassId() != kSpotSelectionClassId;
            usesMark = false;
            return;
        }
        case cmd_SelectNone:
            enabled = mSituation->HasSelection();
            usesMark = false;
            return;
        case cmd_ShowGraph: {
            const TSceneGraph* graph = GraphOf(*this);
            const bool shown = graph != nullptr && !graph->IsGraphCollapsed();
            enabled = graph != nullptr;
            usesMark = false;
            mark = shown ? kCheckMark : 0;
            // The item's text changes with the graph's state, offering to hide it when it is shown
            // and to show it when it is collapsed or missing.
            const LStr255 text(kToggleMenuTextsListID, shown ? kHideGraphText : kShowGraphText);
            // The text is a Pascal string whose first byte is its length, hence one byte more than
            // Length(). The caller's buffer must hold the whole string; 256 bytes are enough for
            // the longest. A null itemText means that the caller does not want the text.
            if (itemText != nullptr) std::copy_n(text.PStringPtr(), text.Length() + 1, itemText);
            return;
        }
        case cmd_GraphOptions:
            enabled = true;
            usesMark = false;
            return;
        case cmd_ProjectionOne:
        case cmd_ProjectionFlat:
        case cmd_ProjectionThree:
            enabled = true;
            usesMark = true;
            // SetProjection received the command itself as the kind, so the two can be compared
            // directly.
            mark = mProjector->GetKind() == command ? kCheckMark : 0;
            return;
        case cmd_FlipHorizontal:
        case cmd_FlipVertical:
        case cmd_FlipBoth:
        case cmd_FlipNone:
            enabled = true;
            usesMark = true;
            mark = mProjectionCommand == command ? kCheckMark : 0;
            return;
        case cmd_ToggleHorizontalFlip:
        case cmd_ToggleVerticalFlip: {
            enabled = true;
            usesMark = true;
            // cmd_FlipBoth counts for both switches, so both toggle items are marked while it is
            // in force.
            const bool horizontal = mProjectionCommand == cmd_FlipHorizontal || mProjectionCommand == cmd_FlipBoth;
            const bool vertical = mProjectionCommand == cmd_FlipVertical || mProjectionCommand == cmd_FlipBoth;
            mark = (command == cmd_ToggleHorizontalFlip ? horizontal : vertical) ? kCheckMark : 0;
            return;
        }
        case cmd_ZoomIn:
        case cmd_ZoomOut: {
            TProjector& projector = StatusScene(this)->GetProjector();
            // The comparisons are strict: at the largest scale zooming in is disabled, and at the
            // projector's zoom scale zooming out is. AnnounceZoomLimits uses the opposite
            // comparisons on the same two bounds, so change them together.
            enabled = command == cmd_ZoomIn ? projector.GetScale() < kProjectorLargestScale
                                      : projector.GetScale() > projector.GetZoomScale();
            usesMark = false;
            return;
        }
        case cmd_LowerElevation:
        case cmd_RaiseElevation: {
            TLocation* location = mSituation->GetLocation();
            TSituation* currentSituation = StatusScene(this)->GetSituation();
            TLocation* currentLocation = currentSituation != nullptr ? currentSituation->GetLocation() : nullptr;
            // Without a location of its own the scene offers neither command. A missing current
            // location disables only lowering, because raising is checked against a fixed maximum.
            enabled = location != nullptr &&
                      (command == cmd_LowerElevation ? currentLocation != nullptr && location->GetRange() > currentLocation->GetMinimumRange()
                                       : location->GetRange() < kMaximumRangeMetres);
            usesMark = false;
            return;
        }
        case cmd_GoHome: {
            enabled = true;
            usesMark = false;
            const TPlanetLocation* home = GetHomeLocation();
            TLocation* location = mSituation->GetLocation();
            mark = home != nullptr && location != nullptr && home->IsSameAs(*location) ? kCheckMark : 0;
            return;
        }
        default: LCommander::GetCommandStatus(command, enabled, usesMark, mark, itemText); return;
    }
}

// ---- keys ----

bool TScene::HandleKey(const ToolboxEventRecord& event) {
    // A letter held with Alt is a menu's access key: none of the view's keys, the ship's and
    // the horizon editor's included, takes it from the menu bar.
    if ((event.modifiers & kAltKeyBit) != 0) return LCommander::HandleKey(event);
    // On a spaceship only the ship's keys count: the others go up the chain untouched.
    if (auto* ship = dynamic_cast<TSpaceShipLocation*>(mSituation ? mSituation->GetLocation() : nullptr)) {
        // The 0x10 and H keys act here but still end in the false below, as does every other key
        // except P. Only P, in either case, is reported as handled. A missing situation gives a
        // null ship, so this block is skipped.
        const int32_t c = int32_t(event.message & 0xFF);
        if (c == 0x10) ToggleShipKeyHelp();
        else if (c == 'H' || c == 'h') mSituation->GetOptions().hudShown = !mSituation->GetOptions().hudShown;
        if (c != 'P' && c != 'p') return false;
        ship->ToggleFlight();
        ForceFullRedraw();
        return true;
    }
    // The order sets the priority: the horizon editor is asked first, then the registered key
    // handler, then the table of view keys. The first one that accepts the key ends the search, so
    // either hook can take over a letter such as 'n'.
    if (THorizonEditHooks* hooks = GetHorizonEditHooks();
        hooks != nullptr && hooks->Key(*this, int32_t(event.message & 0xFF), (event.modifiers & kControlKeyBits) != 0))
        return true;
    if (SceneKeyHandler handler = GetSceneKeyHandler(); handler != nullptr && handler(*this, event)) return true;
    // The view's single keys are plain keys; with Ctrl they belong to the menus.
    if (const CommandT command = (event.modifiers & kControlKeyBits) == 0 ? ViewCommandOfKey(event.message) : 0;
        command != 0) {
        bool enabled = false;
        bool usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        // HandleCommand does not check the status itself, so it is asked here. A disabled key is
        // still consumed: '+' at the largest scale does nothing and is not offered to the rest of
        // the chain.
        GetCommandStatus(command, enabled, usesMark, mark, text);
        if (enabled) HandleCommand(command, nullptr);
        return true;
    }
    return LCommander::HandleKey(event);
}

// ---- messages ----

void TScene::AnnounceZoomLimits() {
    // Listeners are told only when a limit is reached or left, not at every change of scale. The
    // two members hold what was last announced. Zooming in twice after reaching the largest scale
    // therefore sends msg_ZoomInLimitReached once, and the first step back sends
    // msg_ZoomInLimitLeft.
    const double scale = mProjector->GetScale();
    const bool smallest = scale <= mProjector->GetZoomScale();
    const bool largest = scale >= kProjectorLargestScale;
    if (smallest != mAtSmallestScale) {
        mAtSmallestScale = smallest;
        TMessage limit(smallest ? msg_ZoomOutLimitReached : msg_ZoomOutLimitLeft);
        LBroadcaster::SendToListeners(&limit);
    }
    if (largest != mAtLargestScale) {
        mAtLargestScale = largest;
        TMessage limit(largest ? msg_ZoomInLimitReached : msg_ZoomInLimitLeft);
        LBroadcaster::SendToListeners(&limit);
    }
}

// Where a message both redraws and is passed on, the redraw is requested before the scene's own
// listeners hear of the change. Numbers not listed are ignored.
void TScene::ReceiveViewMessage(TMessage* message) {
    switch (message->GetNumber()) {
        case msg_LocationChanged:
            ForceFullRedraw();
            SendLocationChanged(this, false);
            break;
        // Only the announcement is made for a changed place, with true as its flag; no redraw is
        // requested in this case.
        case msg_LocationPlaceChanged: SendLocationChanged(this, true); break;
        case msg_TimeChanged:
            ForceFullRedraw();
            SendTimeChanged(this);
            break;
        case msg_GazeChanged:
            ForceFullRedraw();
            SendViewChanged(this);
            break;
        case msg_OrientationChanged:
        case msg_OptionsEnabledChanged:
        case msg_MoonEnlargedChanged:
            ForceFullRedraw();
            break;
        case msg_ScaleChanged: {
            ForceFullRedraw();
            // A new message is sent to this scene's listeners instead of the received one. The
            // limits follow it, so listeners learn of the new scale before they hear that it is
            // the last one.
            TMessage scale(msg_ScaleChanged);
            LBroadcaster::SendToListeners(&scale);
            AnnounceZoomLimits();
            break;
        }
        case msg_SelectionAdded:
            mSituation->RefreshScene(this, true);
            break;
        case msg_SelectionLeaving:
            // The object's own name goes from the label sources: they are rebuilt without it.
            if (auto* leaving = dynamic_cast<TSelectionMessage*>(message))
                LabelSourcesSelectionChanged(leaving->GetSelection());
            break;
        case msg_TimeStepChanged: UpdateRedrawRate(); break;
        case msg_MinimumAltitudeHold: SetHorizonLimit(); break;
        // Shift swaps the meaning of the two messages. Plain msg_GoHome calls GoHome(false) and
        // with Shift GoHome(true); msg_GoHomeWithTime does the reverse. The key's state at the
        // time of the message is used. The menu's cmd_GoHome does not look at Shift and passes
        // true.
        case msg_GoHome: GoHome(WasKeyDownAtMessage(VK_SHIFT)); break;
        case msg_GoHomeWithTime: GoHome(!WasKeyDownAtMessage(VK_SHIFT)); break;
        case msg_StandardField: HandleCommand(cmd_StandardField, nullptr); break;
        case kRecorderPauseID:
        case kRecorderStopID:
        case kRecorderRecordID: ActOnRecorderMessage(*this, *message); break;
        case msg_SystemTime:
            // Without a time object there is neither a sound nor an undo step.
            if (TFlowingTime* time = mSituation->GetTime()) {
                PlaySoundResource(kNowSound);
                // The action is created before the clock is set, while the situation still has its
                // old time.
                std::unique_ptr<TTimeAction> action = TimeActionOfSituation(*mSituation);
                time->SetToNow(true);
                mSituation->SubmitUndoableAction(action.release());
            }
            break;
        default: break;
    }
}

// The limit is recomputed from the present location, scale and view width each time
// msg_MinimumAltitudeHold arrives. Without a location the projector keeps its earlier limit.
void TScene::SetHorizonLimit() {
    TLocation* location = mSituation != nullptr ? mSituation->GetLocation() : nullptr;
    if (location == nullptr) return;
    THorizonLimitInput input;
    input.horizonAltitude = location->GetHorizonAltitude(true);
    // For a location that is not on a planet, or whose planet has no body, only the horizon
    // altitude is filled in and the other fields keep their defaults.
    if (auto* planet = dynamic_cast<TPlanetLocation*>(location); planet != nullptr && planet->GetBody() != nullptr) {
        input.onBody = true;
        input.smallBody = planet->GetBody()->GetScaledRadius() < kSmallBodyRadiusAU;
        const FRect view = GetViewRectF();
        // This is half the view's width as an angle. A view 1000 pixels wide at 0.001 radians per
        // pixel gives 0.5 radians. Widening to double comes before the subtraction.
        input.halfViewWidth = (double(view.right) - view.left) * 0.5 * mProjector->GetRadiansPerPixel();
        input.elevation = location->GetRange();
        // The panorama service is optional; without it the lower edge keeps its default.
        if (SceneServices().panoramaLowestAltitude != nullptr)
            input.panoramaLowerEdge = SceneServices().panoramaLowestAltitude(*planet->GetBody());
    }
    mProjector->SetMinimumAltitude(ComputeHorizonLimit(input));
}

// ---- the clipboard ----

// The view is captured before the clipboard is touched, so that a failed capture leaves the
// clipboard as it was, and the clipboard is closed on every path.
void TScene::CopyViewToClipboard() {
    // The bitmap may be null here. It belongs to this method until the clipboard accepts it, so
    // each path that does not hand it over must delete it.
    HBITMAP bitmap = CaptureViewBitmap();
    if (!OpenClipboard(nullptr)) {
        if (bitmap != nullptr) DeleteObject(bitmap);
        SystemBeep();
        return;
    }
    if (bitmap != nullptr) {
        // The old contents are dropped only when there is a bitmap to replace them.
        EmptyClipboard();
        // After a successful call the system owns the bitmap and it must not be deleted here.
        // After a failed one it is still ours and would leak.
        if (SetClipboardData(CF_BITMAP, bitmap) == nullptr) DeleteObject(bitmap);
    }
    CloseClipboard();
}
