// The state of a kind of dialog item that the dialog store itself does not keep (a pop-up's items, a
// tree view's tree), one per dialog item, made empty when first asked for. A state belongs to the dialog
// it was made in: a dialog made later under the same id (after the store's Reset) starts afresh. Calls
// about such items are logged in the dialog store's log like those of the item functions.
#pragma once

#include "standin/libs/Dialogs.h"
#include "standin/libs/io/HostPath.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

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

// The state `find` answers for the item, with the call logged under `name` (as not found when there is
// none).
template <class State>
State* ReachState(State* (*find)(int16_t, int16_t), const char* name, int16_t dialogId, int16_t item,
                  const std::string& detail = {})
{
    State* found = find(dialogId, item);
    GetDialogStore().Log(name, dialogId, item, detail, found != nullptr);
    return found;
}

// The detail logged with a call about one part of such an item (a pop-up item, a tree item): the part's
// number, then the other arguments.
template <class Number>
std::string PartDetail(Number part, const std::string& detail)
{
    std::string text = std::to_string(part);
    if (!detail.empty())
        text += " " + detail;
    return text;
}

// A text as the log shows it: UTF-8 in double quotes.
inline std::string Quoted(const GS::UniString& text) { return '"' + ToUtf8(text) + '"'; }

// For the queries about such items: the answer joins the arguments in the detail of the call logged
// last, as "2 = \"text\"" (or the answer alone for a call without arguments).
inline void AddAnswerToLastCall(const std::string& answer)
{
    DialogStore& store = GetDialogStore();
    std::string detail = store.GetLog().empty() ? std::string() : store.GetLog().back().detail;
    store.AnswerLastCall(detail.empty() ? answer : detail + " = " + answer);
}

}  // namespace standin
