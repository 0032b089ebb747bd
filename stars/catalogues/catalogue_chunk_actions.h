#pragma once
// The chunk actions of a star catalogue reader, written once for every reader: the draw (also
// the alternate draw), the white sky's draw, the pick, and a search's scan. A reader derives
// from TCatalogueChunkActions<Base, Reader, ...> in place of its data interface Base, and
// gives the steps that the actions hand a cell's run to:
//     void FindStar(const Record* records, uint32_t count);
//     DrawStars, DrawStarsWhiteSky, PickStars(const Record* records, uint32_t count, TStarVisitor& visitor);
// (what the three star steps give back is not used). The visitor is the pass's layer. Record is the reader's record type, whose
// run the steps get as that type with a count of its records; by default the run's bytes and
// their count. The star steps are left out when the pass's layer visits no stars and, for a reader
// that asks for it, for a cell without records; the search's scan gets every cell.
// A reader whose steps are private makes its TChunkActions a friend.
#include <cstdint>

#include "stars/chunks/chunked_di.h"
#include "stars/chunks/chunked_layer.h"
#include "stars/catalogues/shown_star.h"

// Whether the star steps get a cell without records.
enum class ECatalogueEmptyCells { kRun, kSkip };

template <class Base, class Reader, class Record = unsigned char,
          ECatalogueEmptyCells kEmptyCells = ECatalogueEmptyCells::kRun>
class TCatalogueChunkActions : public Base {
public:
    using Base::Base;

    TChunkAction* DrawAction() override { return &mDraw; }
    TChunkAction* DrawActionAlternate() override { return &mDraw; }
    TChunkAction* DrawActionWhiteSky() override { return &mWhiteSky; }
    TChunkAction* PickAction() override { return &mPick; }

protected:
    using TChunkActions = TCatalogueChunkActions;
    // The search's scan, for the reader's searches to run over the cells they want.
    TChunkAction* FindAction() { return &mFind; }

private:
    // The normal draw, the white sky's, the pick, or a search's scan.
    enum class EAction { kDraw, kWhiteSky, kPick, kFind };
    class TAction : public TChunkAction {
    public:
        TAction(TCatalogueChunkActions& owner, EAction what) : mOwner(owner), mWhat(what) {}
        void RunCell(const unsigned char* first, uint32_t byteSize, TChunkedLayer* layer) override {
            Reader& reader = static_cast<Reader&>(mOwner);   // run only once the reader is made
            const uint32_t count = byteSize / uint32_t(sizeof(Record));
            const auto* records = reinterpret_cast<const Record*>(first);   // held blocks are aligned
            if (mWhat == EAction::kFind) {
                reader.FindStar(records, count);
                return;
            }
            auto* visitor = dynamic_cast<TStarVisitor*>(layer);
            if (visitor == nullptr || (kEmptyCells == ECatalogueEmptyCells::kSkip && count == 0)) return;
            switch (mWhat) {
                case EAction::kDraw: reader.DrawStars(records, count, *visitor); break;
                case EAction::kWhiteSky: reader.DrawStarsWhiteSky(records, count, *visitor); break;
                default: reader.PickStars(records, count, *visitor); break;
            }
        }

    private:
        TCatalogueChunkActions& mOwner;
        EAction mWhat;
    };

    TAction mDraw{*this, EAction::kDraw};
    TAction mWhiteSky{*this, EAction::kWhiteSky};
    TAction mPick{*this, EAction::kPick};
    TAction mFind{*this, EAction::kFind};
};
