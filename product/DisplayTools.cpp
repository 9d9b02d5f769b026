/*
 * Sends one-way display requests to the specification program. The shared Receive does the work;
 * the three subclasses differ only in the command they register for, whether they insist on a
 * selection, and the object NewCommand makes. Publishing comes last, so each early return leaves
 * the program unasked.
 */
#include "product/DisplayTools.h"

#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/CommandKinds.h"
#include "product/CommandList.h"
#include "product/Communicator.h"
#include "product/CurrentDatabaseKeeper.h"
#include "product/ProductCommands.h"
#include "product/ProductResources.h"
#include "product/ResultReceiver.h"
#include "framework/project/Drawing.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/ErrorAlert.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/ResourceText.h"
#include "framework/foundation/String.h"

namespace zexlink {

DisplayTool::DisplayTool(uint32_t command, bool needsAnnotation) : command_(command), needsAnnotation_(needsAnnotation)
{
}

DisplayTool::~DisplayTool() = default;

void DisplayTool::GetEventKeys(std::vector<morvaine::EventKey>& keys) const
{
    keys.emplace_back(kProductFamily, command_);
}

bool DisplayTool::Receive(morvaine::Event&)
{
    CurrentDatabaseKeeper database;
    morvaine::Addon* addon = morvaine::GetAddon();
    if (database.GetRemembered() == nullptr || addon == nullptr)
        return true;
    // Not quiet, so the check itself tells the person what is missing and may let them choose a
    // specification and go on; a failure needs no further alert here.
    if (!CheckReady(false))
        return true;
    // The records a display command carries are the specification's business, not the project's: whether
    // the project ignores a clause's changes stays out of them.
    const WriteAcceptedScope markLeftOut(false);

    AnnotationList selected;
    selected.GatherSelected(*database.GetRemembered());
    // With nothing selected, View Clause stops here, while the other two go on and send a command
    // without an annotation.
    if (selected.empty() && needsAnnotation_) {
        morvaine::ErrorAlert().Show(morvaine::ResourceText(kErrorStrings, kNothingSelectedAlert));
        return true;
    }
    // Nobody waits for the answer: the program shows what it was asked to and the tool is done.
    CommandList list(nullptr);
    AnnotatedCommand* command = NewCommand(ResultReceiver::kCommandID);
    list.push_back(command);
    // front() needs an element, hence the test; with three gathered, only the first is sent.
    if (!selected.empty())
        command->SetAnnotation(selected.front());
    // The communicator handles the list inside this call, so a local list lives long enough. It
    // also reports its own failures, so the result is not looked at.
    addon->Publish(list);
    return true;
}

DisplayClause::DisplayClause() : DisplayTool(kDisplayClauseCommand, true) {}

AnnotatedCommand* DisplayClause::NewCommand(uint32_t commandID) const { return new DisplayClauseCommand(commandID); }

DisplayGuidance::DisplayGuidance() : DisplayTool(kDisplayGuidanceCommand, false) {}

AnnotatedCommand* DisplayGuidance::NewCommand(uint32_t commandID) const
{
    return new DisplayGuidanceCommand(commandID);
}

DisplayManufacturer::DisplayManufacturer() : DisplayTool(kDisplayManufacturerCommand, false) {}

AnnotatedCommand* DisplayManufacturer::NewCommand(uint32_t commandID) const
{
    return new DisplayManufacturerCommand(commandID);
}

}  // namespace zexlink
