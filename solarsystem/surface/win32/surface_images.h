#pragma once
// The bodies' surface maps: one tiled image a body, named as the body, in the maps folder
// of the data folder; and the painter through which bodies draw their lit, textured globes.
#include <string>

class TMipMappedTiledImage;
class TDynamicPlanet;
class TStaticPlanet;

// The body's map, or null; the folder is scanned on first use.
TMipMappedTiledImage* FindSurfaceImage(const TDynamicPlanet& body);
TMipMappedTiledImage* FindSurfaceImage(const TStaticPlanet& record);
// Tests: the folder to scan instead of the data folder's (empty: the data folder's again).
void UseSurfaceImageFolder(const std::string& folder);
// The painter through which bodies draw their globes with the planet mapper.
class TGlobePainter;
TGlobePainter& SurfaceGlobePainter();
