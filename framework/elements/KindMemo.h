// The memo pattern of the element kinds that keep parts of their own in the host's element memo (a
// polygon, a spline's directions, a dimension's points, a drawing's data, a picture): a kind lists its
// parts once, and its LoadMemo and CreateHostMemo run through that list here.
#pragma once

#include "framework/project/MemoStore.h"

#include <cstdint>
#include <memory>
#include <span>

namespace morvaine {

class ElementVuve;
class Memo;

// One memo part of a kind: the part, the memo bits that name it, and how to tell that a write of it put
// something into a store (a part with nothing to write leaves its field empty and succeeds).
struct KindMemoPart {
    Memo* part;
    uint32_t mask;
    bool (*written)(const MemoStore& store);
};

// Loads the parts the mask names. While memos do not load on demand, each part that is not loaded (its
// loaded flag clear, or not IsLoaded) joins the mask. Without a store, the host's memo of the element
// of the link is fetched from its drawing with the mask into a new store, left for the caller; for an
// element not in the host every part counts as loaded as it is, and when the host refuses the read
// every part stays as it was (unread parts unread), and nothing is read. With a store, each part whose
// bits the mask names is read from it.
void LoadKindMemo(const ElementVuve& link, std::span<const KindMemoPart> parts, uint32_t mask,
                  std::unique_ptr<MemoStore>& store);

// A new host memo with every part written into it, in list order; mask names each part that put
// something there, and each that wrote nothing while the host may hold it (Memo::GetHeldFlag), so that
// the host drops what the element removed. Null, with mask 0, when a part cannot be written: the memo
// goes with what was written.
ElementMemoPtr CreateKindMemo(std::span<const KindMemoPart> parts, uint32_t& mask);

// The store holds polygon coordinates: what a polygon part's write leaves.
bool HoldsCoordinates(const MemoStore& store);
// The store holds gables: what a gable part's write leaves when there are any.
bool HoldsGables(const MemoStore& store);

}  // namespace morvaine
