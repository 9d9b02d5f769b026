// The state of a kind of dialog item that the dialog store itself does not keep (a pop-up's items, a
// tree view's tree), one per dialog item, made empty when first asked for. A state belongs to the dialog
// it was made in: a dialog made later under the same id (after the store's Reset) starts afresh. Calls
// about such items are logged in the dialog store's log like those of the item functions.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "standin/libs/Dialogs.h"

namespace standin {

template <class State>
class ItemStates {
public:
    // The item's state; null when the dialog or the item is not there or the item is of none of the
    // kinds.
    State* Find(int16_t dialogId, int16_t item, std::initializer_list<ItemKind> kinds)
    {
        HostDialog* dialog = GetDialogStore().FindDialog(dialogId);
        if (dialog == nullptr)
            return nullptr;
        auto found = dialog->items.find(item);
        if (found == dialog->items.end())
            return nullptr;
        for (ItemKind kind : kinds)
            if (found->second.kind == kind)
                return &states_[std::make_pair(dialog->madeOrder, item)];
        return nullptr;
    }

private:
    // By the order in which the dialog was made (never repeated) and the item number.
    std::map<std::pair<uint64_t, int16_t>, State> states_;
};

// For the queries about such items: the answer joins the arguments in the detail of the call logged
// last, as "2 = \"text\"" (or the answer alone for a call without arguments).
inline void AddAnswerToLastCall(const std::string& answer)
{
    DialogStore& store = GetDialogStore();
    std::string detail = store.GetLog().empty() ? std::string() : store.GetLog().back().detail;
    store.AnswerLastCall(detail.empty() ? answer : detail + " = " + answer);
}

}  // namespace standin
