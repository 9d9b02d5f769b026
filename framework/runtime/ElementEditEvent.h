// The notification that an element was edited (code 4).
#pragma once

#include "framework/runtime/DatabaseEvent.h"

namespace morvaine {

// A database event whose class and code both mark an edit; EditElementSubscriber tests the two
// before it calls Notify. Clone returns a heap copy that the caller owns.
class ElementEditEvent : public DatabaseEvent {
public:
    explicit ElementEditEvent(const ElementVuve& element, uint32_t value = 0, uint64_t extra = 0,
                              Receiver* source = nullptr);
    ElementEditEvent(const ElementEditEvent& other) = default;
    ElementEditEvent& operator=(const ElementEditEvent& other) = default;
    ~ElementEditEvent() override;

    ElementEditEvent* Clone() const override;
};

}  // namespace morvaine
