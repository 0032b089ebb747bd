#pragma once
// The program's planner lists, shared by every sky window's planner: the objects the user
// added (each row showing one keeps it alive, so an entry taken out goes only with its last
// row), and the candidates of four kinds, filled once per run from the layers.
#include <memory>
#include <vector>

class TSelection;
class TSituation;

struct TPlannerLists {
    std::vector<std::shared_ptr<TSelection>> planner;
    std::vector<std::unique_ptr<TSelection>> deepSky, stars, planets, comets;
    bool candidatesLoaded = false;
};

TPlannerLists& GetPlannerLists();
// Empties every list (at quit, and for tests that start afresh).
void ReleasePlannerLists();

// Whether an entry of the planner list bears the object's name, the letters a to z taken
// without case.
bool IsInPlannerList(const TSelection& selection, TSituation* situation);
