// The module's undoable steps as the host keeps them.
#pragma once

#include "host/gs/Types.h"

#include <string>
#include <vector>

namespace GS {
class UniString;
}

namespace sim {

class Host;

// An undoable step the module opened, under the name it gave (UTF-8).
struct UndoStep {
    std::string name;
    bool open = true;
};

class Undo {
public:
    explicit Undo(Host& host);
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;

    // The steps in the order opened.
    const std::vector<UndoStep>& GetSteps() const { return steps_; }
    bool IsStepOpen() const { return !steps_.empty() && steps_.back().open; }

private:
    GSErrCode OpenStep(const GS::UniString& name);
    GSErrCode CloseStep();

    Host& host_;
    std::vector<UndoStep> steps_;
};

}  // namespace sim
