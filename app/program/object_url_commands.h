#pragma once
// The commands that open a web page built from the view, the selected object, the time and
// the place: the view's picture (8002), telescope imaging (8019) and astronomy news (8014).
#include <string>

#include "plugins/online/url_templates.h"

class TScene;

double GetObjectURLMaxFieldOfView();
double GetObjectURLMinFieldOfView();
bool IsObjectURLCommandEnabled(TScene& scene);
bool SelectionAllowsObjectURL(TScene& scene);

// With a scene its view counts and the address opens in the browser; without one the given
// view counts, and with a memory block the page is fetched into it (emptied on failure).
void OpenObjectURL(TScene* scene, const TViewExtent& view, std::string* memory);
void ExpandObjectURLTemplate(TScene* scene, const TViewExtent& view);
void OpenAstronomyNews();

// Puts commands 8002 and 8019 into every sky view.
void InstallObjectURLCommands();
