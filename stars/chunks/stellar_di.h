#pragma once
// The second base of the star catalogues' data interfaces: what a star catalogue adds to the
// chunked passes (its own blocks drawn after the chunks) and its largest proper motion.
#include "stars/chunks/chunked_di.h"

class TStellarDIMixIn {
public:
    virtual ~TStellarDIMixIn() = default;
    // Milliarcseconds per year.
    virtual double GetMaxProperMotion() const { return 0.0; }
    // Runs the action over the catalogue's own blocks after the chunks.
    virtual void SecondPassAction(TChunkedLayer* layer, TChunkerBase* chunker, TChunkAction* action) {}
};
