// The base of the handlers that apply an edit, made in a control of a user-data dialog, to the records
// selected in the dialog's list: the subscriber finds the dialog of the event, answers the event and
// hands each selected record (or the first one only) to Edit.
#pragma once

#include "framework/runtime/InterfacePanel.h"
#include "framework/runtime/ItemMessage.h"
#include "framework/runtime/ViewIterator.h"

#include <memory>

namespace morvaine {

template <typename Database, typename DialogClass, typename View, typename SubscriberKind, typename EventKind>
class EditAttribute : public SubscriberKind {
public:
    using Entry = typename Database::Entry;
    using iterator = typename View::iterator;

    // singleRecord: only the first selected record is edited; useParentPanel: the dialog is the parent
    // of the panel that sent the event, when that panel has one.
    EditAttribute(bool singleRecord, bool useParentPanel)
        : singleRecord_(singleRecord), useParentPanel_(useParentPanel)
    {
    }

    // Edits the selected records of the event's dialog; taken, also when the panel is no such dialog.
    bool Handle(EventKind& event) override
    {
        InterfacePanel* panel = event.GetPanel();
        if (panel != nullptr && useParentPanel_ && LooksAtParent()) {
            if (InterfacePanel* parent = panel->GetParent())
                panel = parent;
            else
                useParentPanel_ = false;
        }
        auto* dialog = dynamic_cast<DialogClass*>(panel);
        if (dialog == nullptr)
            return true;
        event.Reply(std::make_shared<ItemMessage>(0));
        if (!AcceptsEvent(event))
            return true;
        View* list = dialog->GetListView();
        if (list == nullptr)
            return true;
        iterator row = list->Begin(kAllRows);
        Entry entry = dialog->GetSelectedEntry(row);
        while (entry.record != nullptr) {
            if (!Edit(*dialog, entry, row) || singleRecord_ || row.IsEnd())
                break;
            row->Advance(kAllRows);
            entry = dialog->GetSelectedEntry(row);
        }
        return true;
    }
    // Applies the edit to the record of the row; false ends the walk over the selected records.
    virtual bool Edit(DialogClass& dialog, const Entry& entry, iterator& row) = 0;
    virtual bool LooksAtParent() const { return true; }
    virtual bool AcceptsEvent(EventKind&) { return true; }

private:
    bool singleRecord_;
    bool useParentPanel_;
};

}  // namespace morvaine
