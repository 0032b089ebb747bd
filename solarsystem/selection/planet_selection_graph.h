#pragma once
// What the contextual menu needs of the scene and the graphs, which live above this layer:
// the graph of a body and its moons, the observer's move, the redraw of every scene and
// the alert that confirms a deletion. The portable build has no scenes: there the move
// goes straight into the situation and the rest does nothing.
#include <cstdint>
#include <memory>
#include <vector>

class LString;
class TDynamicPlanet;
class TLocation;
class TScene;
class TSelection;
class TSituation;

// The body first, then at most five of its moons: every moon of a body with five children
// or fewer, else only moons whose radius is more than 1/300 of the body's.
std::vector<int32_t> ChooseGraphBodies(const TDynamicPlanet& body);

// Whether the solar system's services show graphs.
bool GraphShowerInstalled();
// Offered when the scene has a graph pane, a shower is installed and the body has a moon.
bool CanGraphBodyAndMoons(TScene* scene, const TDynamicPlanet& body);
void GraphBodyAndMoons(TScene* scene, const TDynamicPlanet& body);

// The observer moves to the location: through the scene as one undoable step with the undo
// text, else straight into the situation.
void ApplyObserverMove(TScene* scene, TSituation* situation, std::unique_ptr<TLocation> location,
                       const TSelection& selection, int16_t undoText);
// Invalidates every sky view.
void RedrawAllPlanetScenes();
// The deletion question through the program's alert; the answer's four-character code.
uint32_t AskBodyDeletion(const LString& message, const LString& explanation);
