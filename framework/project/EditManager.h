// Makes elements editable for the length of an edit and puts everything back afterwards. An edit that
// changes many elements must reach those on locked or hidden layers and those locked themselves: the
// manager unlocks and shows such a layer (storing it at once) and unlocks such an element, one element
// at a time, remembering what it changed; Restore locks the elements again, locks and hides the layers
// again, and makes the view current again that was current when the manager was made.
//
//   EditManager manager;
//   const auto restore = MakeScopeExit([&manager] { manager.Restore(true); });
//   for (each element)
//       if (manager.MakeEditable(element, true, true))
//           drawing.StoreElement(element, false, true);
//
// The destructor restores nothing: a caller that may throw between MakeEditable and Restore restores
// through a scope guard, as above. The manager keeps links and the key of the view, never a Drawing, so
// it may live across events.
#pragma once

#include "framework/project/AttrRefList.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Forward.h"
#include "framework/runtime/DatabaseKey.h"

#include <memory>

namespace morvaine {

class EditManager {
public:
    // Nothing remembered yet but the view that is current now.
    EditManager();
    // Copies of the lists and the same view.
    EditManager(const EditManager& other);
    EditManager& operator=(const EditManager& other);
    virtual ~EditManager();

    // Makes the element editable: a locked layer is unlocked and a hidden one shown (each stored at
    // once), and a locked element is unlocked through its drawing. What was changed is remembered when
    // the flags ask for it. True when the element may now be stored: it was editable already, or it was
    // made so. False when there is no attribute database, when its layer is outside the user's workspace,
    // and when its layer could not be unlocked or shown or the element itself unlocked; a layer whose
    // store failed is not remembered, and what was changed before the failure stays remembered for
    // Restore.
    bool MakeEditable(Element& element, bool rememberLayers, bool rememberElements);
    // Locks the remembered elements, each through the drawing that holds it, then locks and hides the
    // remembered layers; with switchBack the view that was current at the start is brought to the front
    // and made current again. A second call only switches back.
    void Restore(bool switchBack);
    // Locks and hides the remembered layers again (a layer that no longer exists is passed over) and
    // forgets them; nothing without an attribute database, when the lists stay.
    void RestoreLayers();
    // Locks the remembered elements again, each group through the drawing that holds it, and forgets
    // them; an element deleted meanwhile is passed over.
    void RestoreElements();

    // What is remembered; null while nothing is.
    const AttrRefList* GetUnlockedLayers() const { return unlockedLayers_.get(); }
    const AttrRefList* GetShownLayers() const { return shownLayers_.get(); }
    const ElementVuveList* GetUnlockedElements() const { return unlockedElements_.get(); }

private:
    static void Remember(std::unique_ptr<AttrRefList>& list, const AttributeVuve& link);

    std::unique_ptr<AttrRefList> unlockedLayers_;
    std::unique_ptr<AttrRefList> shownLayers_;
    std::unique_ptr<ElementVuveList> unlockedElements_;
    // The view current when the manager was made, found again by its key when it is switched back to;
    // the empty key when no view was current.
    DatabaseKey start_;
};

}  // namespace morvaine
