// The tool that lets the person choose the project's specification file in the specification program and
// keeps the chosen path in the project's preferences. The menu raises it, and so does the specification
// check when the person agrees to choose one.
#pragma once

#include "framework/runtime/EventKey.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"

#include <vector>

namespace zexlink {

class SelectSpecification : public virtual morvaine::Subscriber {
public:
    SelectSpecification();
    ~SelectSpecification() override;

    // ('ZEXL', 'SELS').
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override;
    // Asks the program and, when it answers with a chosen file, marks the specification chosen and keeps
    // its path (whether the file is there is tested when the specification is next needed). A path that
    // holds characters the system code page cannot hold would name no file: the person is told, and the
    // preferences stay as they were, as they do for any other answer. True for every event.
    bool Receive(morvaine::Event& event) override;
};

}  // namespace zexlink
