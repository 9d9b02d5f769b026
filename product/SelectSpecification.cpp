/*
 * Carries one exchange with the specification program from start to end: a single command goes
 * out, the answer comes back into a receiver on the stack, and a chosen path ends in the project's
 * preferences. Each way out returns true, but only the last has changed the preferences.
 */
#include "product/SelectSpecification.h"

#include "product/CommandKinds.h"
#include "product/CommandList.h"
#include "product/CurrentDatabaseKeeper.h"
#include "product/ProductCommands.h"
#include "product/ProductResources.h"
#include "product/ResultKinds.h"
#include "product/ResultReceiver.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/NotifyAlert.h"
#include "framework/runtime/ResourceText.h"

namespace zexlink {

SelectSpecification::SelectSpecification() = default;

SelectSpecification::~SelectSpecification() = default;

void SelectSpecification::GetEventKeys(std::vector<morvaine::EventKey>& keys) const
{
    keys.emplace_back(kProductFamily, kSelectSpecificationCommand);
}

bool SelectSpecification::Receive(morvaine::Event&)
{
    CurrentDatabaseKeeper database;
    morvaine::Addon* addon = morvaine::GetAddon();
    if (database.GetRemembered() == nullptr || addon == nullptr || ZEXVuvePrefs::Find() == nullptr)
        return true;
    // The program is not looked up first: the communicator's own lookup tells the person when it is missing.
    ResultReceiver receiver;
    // The list is given the receiver's address, so the receiver is declared first and outlives it.
    CommandList list(&receiver);
    list.push_back(new SelectSpecificationCommand(ResultReceiver::kCommandID));
    if (!addon->Publish(list))
        return true;
    const auto* result = receiver.GetOnlyResult<SelectSpecificationResult>();
    // Looked up afresh: the pointer holds only until the project's package store changes, so the
    // one tested before the exchange is not kept across it.
    ZEXVuvePrefs* prefs = ZEXVuvePrefs::Find();
    if (result == nullptr || prefs == nullptr)
        return true;
    if (result->pathCharactersReplaced) {
        morvaine::NotifyAlert().Show(morvaine::ResourceText(kNoteStrings, kUnusablePathNote));
        return true;
    }
    prefs->isSpecification = true;
    prefs->specificationPath = result->path;
    return true;
}

}  // namespace zexlink
