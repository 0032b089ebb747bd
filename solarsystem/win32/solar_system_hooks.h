#pragma once
// What the solar system offers the floors below it: the painters of globes and surfaces.
void RegisterSolarSystemHooks();
