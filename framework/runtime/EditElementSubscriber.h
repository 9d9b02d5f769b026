// A database subscriber told when an element was edited (an ElementEditEvent, code 4): Notify.
#pragma once

#include "framework/runtime/DatabaseSubscriber.h"

namespace morvaine {

class EditElementSubscriber : public DatabaseSubscriber {
public:
    explicit EditElementSubscriber(const ElementVuve& filter = ElementVuve(), bool watchNew = false);
    ~EditElementSubscriber() override;

    // An ElementEditEvent with code 4: Notify's answer; otherwise false.
    bool Handle(DatabaseEvent& event) override;
    virtual bool Notify(ElementEditEvent& event) = 0;
};

}  // namespace morvaine
