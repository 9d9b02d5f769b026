// The tool that places a clause as text labels: one on each selected element of the current drawing,
// tied to it, or one free label at a clicked point when nothing is selected. It answers the product
// command 'LABE'. Tied labels follow their elements: four nested subscribers log the host's element
// edits and deletions during one database operation and, when it ends, move the labels of moved
// elements by the same transformation and delete the labels of deleted elements.
#pragma once

#include "framework/runtime/DataBeginSubscriber.h"
#include "framework/runtime/DataEndSubscriber.h"
#include "framework/runtime/DeleteElementSubscriber.h"
#include "framework/runtime/EditElementSubscriber.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/EventKey.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"
#include "framework/geometry/Forward.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zexlink {

class PlaceLabel : public virtual morvaine::Subscriber {
public:
    // The prompt of the click that places a free label, an item of the product's notes and prompts
    // (kNoteStrings).
    static constexpr int16_t kOriginPrompt = 3;
    // The host filter flags of the walk over the selection.
    static constexpr uint32_t kSelectionFilterFlags = 2;
    // The host's wall type: its windows and doors move with it.
    static constexpr uint8_t kWallType = 1;

    // The edits of one database operation in arrival order: each transformation once, with the
    // elements edited with it.
    class EditLog {
    public:
        struct Entry {
            std::shared_ptr<morvaine::Transformation> transformation;
            std::shared_ptr<std::vector<morvaine::ElementVuve>> links;
        };

        // Appends the element to the entry of an equal transformation, or to a new entry at the end.
        void Log(std::unique_ptr<morvaine::Transformation> transformation, const morvaine::ElementVuve& element);
        // The element (by its Guid) was edited in this operation, by any transformation.
        bool Contains(const morvaine::ElementVuve& element) const;
        // Moves the labels of every logged element, and of the windows and doors of a logged wall, by
        // the element's transformation; labels that were edited themselves are passed by.
        void Apply() const;
        const std::vector<Entry>& GetEntries() const { return entries_; }

    private:
        void MoveLabels(morvaine::Drawing& drawing, const morvaine::ElementVuve& element,
                        const morvaine::Transformation& transformation) const;

        std::vector<Entry> entries_;
    };

    // The elements deleted in one database operation, in arrival order.
    class DeleteLog {
    public:
        void Log(const morvaine::ElementVuve& element) { links_.push_back(element); }
        bool Contains(const morvaine::ElementVuve& element) const;
        // Deletes the labels of every logged element, except those deleted in the same operation.
        void Apply() const;
        const std::vector<morvaine::ElementVuve>& GetLinks() const { return links_; }

    private:
        std::vector<morvaine::ElementVuve> links_;
    };

    // The nested subscribers: each takes every element (an empty filter), watches new elements, and
    // does nothing until its owner was asked for its event keys. Each takes the notification of its
    // code.
    class BeginEdit : public morvaine::DataBeginSubscriber {
    public:
        BeginEdit();
        // Discards the logs left from an earlier operation.
        bool Notify(morvaine::DatabaseEvent& event) override;
        void SetOwner(PlaceLabel* owner) { owner_ = owner; }

    private:
        PlaceLabel* owner_ = nullptr;
    };
    class EditLogger : public morvaine::EditElementSubscriber {
    public:
        EditLogger();
        // Logs the element with the transformation of the edit the host is notifying; an edit without
        // one (a change of the element's settings) moves no label and is not logged.
        bool Notify(morvaine::ElementEditEvent& event) override;
        void SetOwner(PlaceLabel* owner) { owner_ = owner; }

    private:
        PlaceLabel* owner_ = nullptr;
    };
    class DeleteLogger : public morvaine::DeleteElementSubscriber {
    public:
        DeleteLogger();
        bool Notify(morvaine::DatabaseEvent& event) override;
        void SetOwner(PlaceLabel* owner) { owner_ = owner; }

    private:
        PlaceLabel* owner_ = nullptr;
    };
    class EndEdit : public morvaine::DataEndSubscriber {
    public:
        EndEdit();
        // Takes both logs out of the tool and applies them, the edits first, with the host's groups
        // suspended meanwhile (active again afterwards, on every road, when they were active before).
        // Notifications that arrive while the labels are moved and deleted go to new logs of the tool,
        // never to the ones being applied.
        bool Notify(morvaine::DatabaseEvent& event) override;
        void SetOwner(PlaceLabel* owner) { owner_ = owner; }

    private:
        PlaceLabel* owner_ = nullptr;
    };

    // Makes the four nested subscribers and subscribes them with the add-on.
    PlaceLabel();
    PlaceLabel(const PlaceLabel&) = delete;
    PlaceLabel& operator=(const PlaceLabel&) = delete;
    // Unsubscribes the nested subscribers from the add-on they were subscribed with.
    ~PlaceLabel() override;

    // ('ZEXL', 'LABE'); the nested subscribers take this tool as their owner.
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override;
    // Runs the whole command; the database current before it is current again afterwards, whatever
    // happened. True for every event.
    bool Receive(morvaine::Event& event) override;

    // The logs of the operation under way; null while there is none.
    EditLog* GetEditLog() const { return editLog_.get(); }
    DeleteLog* GetDeleteLog() const { return deleteLog_.get(); }
    // The log, made when there is none.
    EditLog& MakeEditLog();
    DeleteLog& MakeDeleteLog();
    // Hands the log over; the tool has none afterwards.
    std::unique_ptr<EditLog> TakeEditLog() { return std::move(editLog_); }
    std::unique_ptr<DeleteLog> TakeDeleteLog() { return std::move(deleteLog_); }
    void DiscardLogs();

private:
    // Calls act with each nested subscriber, in the order they are subscribed.
    template <typename Act>
    void ForEachNested(Act act) const
    {
        act(*beginEdit_);
        act(*editLogger_);
        act(*deleteLogger_);
        act(*endEdit_);
    }

    morvaine::Addon* addon_;
    std::unique_ptr<BeginEdit> beginEdit_;
    std::unique_ptr<EditLogger> editLogger_;
    std::unique_ptr<DeleteLogger> deleteLogger_;
    std::unique_ptr<EndEdit> endEdit_;
    std::unique_ptr<EditLog> editLog_;
    std::unique_ptr<DeleteLog> deleteLog_;
};

}  // namespace zexlink
