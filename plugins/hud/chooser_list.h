#pragma once
// The rows the heads-up box can show: one chooser atom per information field, with its
// title and whether the user chose it, kept in ascending id order. Atoms are shared with the
// rows of open tracking panels, so a list that is replaced leaves them valid there.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/values/info_atoms.h"

class TValueList;

using TChooserList = std::vector<std::shared_ptr<TChooserAtom>>;

// The catalogue of 74 fields; the professional rows follow the edition's professional
// switch and the last one is on in the edition with letter 'y' only.
TChooserList BuildChooserList(bool professional, char editionLetter);
// Ascending id, as the box asks the objects for their rows.
void SortChooserListById(TChooserList& list);
// Upper-cased titles, byte by byte, as the tracking panel lists them.
void SortChooserListByTitle(TChooserList& list);
// The chosen atoms' pointers, in list order, as the box drawing takes them.
std::vector<TChooserAtom*> ChosenAtoms(const TChooserList& list);

// One Boolean per atom, keyed by the row prefix (item 18 of the display's keys) and the id.
void ReadChooserFlags(const TValueList& prefs, TChooserList& list);
void WriteChooserFlags(TValueList& prefs, const TChooserList& list);
