// A subscriber of the host's element notifications (key ('HOST', 'DBSE')) about the elements its filter
// accepts: a DatabaseEvent of such an element goes to Handle. The current database is the same after
// the event as before it, whatever the handler did.
#pragma once

#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"
#include "host/gs/Types.h"

#include <vector>

struct API_NotifyElementType;

namespace morvaine {

class DatabaseSubscriber : public virtual Subscriber {
public:
    // A filter of the null type accepts every element; watchNew asks the host for new elements too.
    explicit DatabaseSubscriber(const ElementVuve& filter = ElementVuve(), bool watchNew = false);
    DatabaseSubscriber(const DatabaseSubscriber& other) = default;
    DatabaseSubscriber& operator=(const DatabaseSubscriber& other) = default;
    ~DatabaseSubscriber() override;

    void GetEventKeys(std::vector<EventKey>& keys) const override;
    // A DatabaseEvent whose element passes the filter: Handle's answer; anything else: false. An
    // exception of the filter test or of the handler is dropped and answers false.
    bool Receive(Event& event) override;
    // When the subscriber watches new elements, asks the host to report new elements of the filter's
    // type and variation (of every type when the filter accepts every element); false when it refuses.
    // Then installs the framework's element callback as the element observer; true when the host agrees.
    bool Initialize() override;
    virtual bool Handle(DatabaseEvent& event) = 0;

    // The filter accepts every element (null type), or the element's type is not known, or the types
    // match (variation bytes where both have one) and so do the host variations.
    bool Accepts(const ElementVuve& element) const;
    const ElementVuve& GetFilter() const { return filter_; }
    bool WatchesNewElements() const { return watchNew_; }

    // The framework's callback of element notifications: posts an ElementEditEvent (code 4) or a
    // DatabaseEvent (any other code) of the element the header names, in the current database, as a
    // top-level post through the add-on (nothing without one). The host caches are reset first, but
    // not while another post is under way (a notification raised by a handler's own host call), so
    // that the outer post keeps its databases and its open undoable step. Answers 0.
    static GSErrCode HandleElementNotification(const API_NotifyElementType* notification);

private:
    ElementVuve filter_;
    bool watchNew_;
};

}  // namespace morvaine
