// The three tools that ask the specification program to show something: a clause (View Clause), its
// guidance notes and its manufacturer information. Each sends its command with the first record the
// selected annotations yield and does not wait for an answer. View Clause needs a selected annotation;
// the other two go without one.
#pragma once

#include "product/Forward.h"
#include "framework/runtime/EventKey.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"

#include <cstdint>
#include <vector>

namespace zexlink {

class DisplayTool : public virtual morvaine::Subscriber {
public:
    // Alert item shown when View Clause finds no selected annotation.
    static constexpr int16_t kNothingSelectedAlert = 5;

    ~DisplayTool() override;

    // ('ZEXL', the tool's command).
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override;
    // With the program and a specification ready, sends the tool's command, carrying the first selected
    // annotation of the current database when there is one. True for every event.
    bool Receive(morvaine::Event& event) override;

protected:
    // The product command the tool carries out; whether it needs an annotation to send anything.
    DisplayTool(uint32_t command, bool needsAnnotation);

    // A new command of the tool's kind, with the command id given.
    virtual AnnotatedCommand* NewCommand(uint32_t commandID) const = 0;

private:
    uint32_t command_;
    bool needsAnnotation_;
};

// View Clause: the selected annotation's clause; with none selected the person is told and nothing is
// sent.
class DisplayClause : public DisplayTool {
public:
    DisplayClause();

protected:
    AnnotatedCommand* NewCommand(uint32_t commandID) const override;
};

// Guidance Notes, of the selected annotation's clause or in general.
class DisplayGuidance : public DisplayTool {
public:
    DisplayGuidance();

protected:
    AnnotatedCommand* NewCommand(uint32_t commandID) const override;
};

// Manufacturer Info, of the selected annotation's clause or in general.
class DisplayManufacturer : public DisplayTool {
public:
    DisplayManufacturer();

protected:
    AnnotatedCommand* NewCommand(uint32_t commandID) const override;
};

}  // namespace zexlink
