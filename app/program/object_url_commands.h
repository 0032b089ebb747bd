#pragma once
// The commands that open a web page built from the view, the selected object, the time and
// the place: the view's picture (8002), telescope imaging (8019) and astronomy news (8014).
#include <string>

#include "foundation/messaging/attachment.h"
#include "framework/commander/commander.h"
#include "plugins/online/url_templates.h"
#include "scene/pane/scene_online_commands.h"

class TScene;

// Carries out a command on the scene's situation when the user confirms the alert shown
// after the view's picture was opened; it deletes itself once answered.
class TCommandCompletion : public LCommander, public virtual LAttachable {
public:
    TCommandCompletion(TScene* scene, int32_t command);
    ~TCommandCompletion() override = default;
    // 'ok  ' runs the command; 'ok  ', 'not!' and 'othr' end the completion. Always false.
    bool HandleCommand(CommandT result, void* parameter) override;

private:
    TScene* mScene;
    int32_t mCommand;
};

double GetObjectURLMaxFieldOfView();
double GetObjectURLMinFieldOfView();
bool IsObjectURLCommandEnabled(TScene& scene);
bool SelectionAllowsObjectURL(TScene& scene);

// With a scene its view counts and the address opens in the browser; without one the given
// view counts, and with a memory block the page is fetched into it (emptied on failure).
void OpenObjectURL(TScene* scene, const TViewExtent& view, std::string* memory);
void ExpandObjectURLTemplate(TScene* scene, const TViewExtent& view);
void OpenAstronomyNews();

// Commands 8002 and 8019 of every sky view, as the online services put them in.
TOnlineViewCommands ObjectURLCommands();
