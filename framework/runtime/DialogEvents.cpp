/*
 * Turns a host message code into the matching event object. Two tables map codes to creators:
 * those added by RegisterDialogEventCreator are asked first, then the built-in ones that
 * InitializeDialogEvents fills in, and the first creator to return an event wins. Before
 * initialisation and after TerminateDialogEvents the built-in table is absent, so a message gets
 * an event only if a registered override makes one. The panel registry is created and deleted
 * together with the built-in table.
 */
#include "framework/runtime/DialogEvents.h"

#include "framework/runtime/ActionEvent.h"
#include "framework/runtime/ChangeEvent.h"
#include "framework/runtime/DialogEvent.h"
#include "framework/runtime/DropEvent.h"
#include "framework/runtime/FocusEvent.h"
#include "framework/runtime/ItemEvent.h"
#include "framework/runtime/KeyEvent.h"
#include "framework/runtime/ListHeaderClickEvent.h"
#include "framework/runtime/ListHeaderDragEvent.h"
#include "framework/runtime/ListHeaderResizeEvent.h"
#include "framework/runtime/MouseEvent.h"
#include "framework/runtime/PaintEvent.h"
#include "framework/runtime/PanelRegistry.h"
#include "framework/runtime/Projector.h"
#include "framework/runtime/ResizeEvent.h"
#include "framework/runtime/SplitterDragEvent.h"
#include "host/dg/Messages.h"

#include <map>
#include <utility>

namespace morvaine {
namespace {

// Equal codes keep the order in which they were registered.
using CreatorTable = std::multimap<int16_t, InterfaceEventCreator>;

// Null outside the span between InitializeDialogEvents and TerminateDialogEvents; Ask treats a
// null table as an empty one.
std::unique_ptr<CreatorTable> gBuiltInCreators;
// Null until the first override is registered.
std::unique_ptr<CreatorTable> gOverrideCreators;

// The creator of a kind: the kind's own check of the code comes before anything is made, so one creator
// may stand under several codes.
template <typename Kind>
std::unique_ptr<InterfaceEvent> Create(int32_t messageCode, const ControlVuve& link, void* messageData)
{
    if (!Kind::Answers(messageCode))
        return nullptr;
    return std::make_unique<Kind>(static_cast<uint32_t>(messageCode), link, messageData);
}

std::unique_ptr<InterfaceEvent> Ask(const CreatorTable* table, int16_t messageCode, const ControlVuve& link,
                                    void* messageData)
{
    if (table == nullptr)
        return nullptr;
    auto [first, last] = table->equal_range(messageCode);
    for (auto entry = first; entry != last; ++entry) {
        // A creator registered as null is passed over, not called.
        if (entry->second == nullptr)
            continue;
        // A creator declines by returning null, and the next one under the same code then gets its
        // turn.
        if (std::unique_ptr<InterfaceEvent> event = entry->second(messageCode, link, messageData); event != nullptr)
            return event;
    }
    return nullptr;
}

}  // namespace

void InitializeDialogEvents()
{
    CreatePanelRegistry();
    auto table = std::make_unique<CreatorTable>();
    // kDGMsgResizing has no entry, so it yields no event unless an override makes one.
    const std::pair<int16_t, InterfaceEventCreator> builtIn[] = {
        {kDGMsgInit, &Create<DialogEvent>},
        {kDGMsgClose, &Create<DialogEvent>},
        {kDGMsgResize, &Create<ResizeEvent>},
        {kDGMsgDialogUpdate, &Create<DialogEvent>},
        {kDGMsgDialogChange, &Create<DialogEvent>},
        {kDGMsgClick, &Create<ActionEvent>},
        {kDGMsgDoubleClick, &Create<ActionEvent>},
        {kDGMsgItemChange, &Create<ItemEvent>},
        {kDGMsgChange, &Create<ChangeEvent>},
        {kDGMsgMouse, &Create<MouseEvent>},
        {kDGMsgFocus, &Create<FocusEvent>},
        {kDGMsgKey, &Create<KeyEvent>},
        {kDGMsgPaint, &Create<PaintEvent>},
        {kDGMsgDragDrop, &Create<DropEvent>},
        {kDGMsgSplitterDrag, &Create<SplitterDragEvent>},
        {kDGMsgListHeaderClick, &Create<ListHeaderClickEvent>},
        {kDGMsgListHeaderDrag, &Create<ListHeaderDragEvent>},
        {kDGMsgListHeaderResize, &Create<ListHeaderResizeEvent>},
    };
    for (const auto& [code, creator] : builtIn)
        table->emplace(code, creator);
    // Installed only once it is filled, so an exception on the way leaves the previous table in
    // place. Overrides registered earlier are kept.
    gBuiltInCreators = std::move(table);
}

void TerminateDialogEvents()
{
    gBuiltInCreators.reset();
    // Overrides do not outlive termination and have to be registered again after a new start.
    gOverrideCreators.reset();
    DeletePanelRegistry();
    ForgetProjector();
}

void RegisterDialogEventCreator(uint32_t messageCode, InterfaceEventCreator creator)
{
    // Made on first use, so creators can be registered even before InitializeDialogEvents runs.
    if (gOverrideCreators == nullptr)
        gOverrideCreators = std::make_unique<CreatorTable>();
    // The key is narrowed to the 16-bit type in which the host sends its codes. A second creator
    // for the same code is added behind the first and does not replace it.
    gOverrideCreators->emplace(static_cast<int16_t>(messageCode), creator);
}

std::unique_ptr<InterfaceEvent> CreateInterfaceEvent(int16_t messageCode, const ControlVuve& link, void* messageData)
{
    // An override that returns null falls through to the built-in creator. The final answer may be
    // null too, so callers must test it.
    if (std::unique_ptr<InterfaceEvent> event = Ask(gOverrideCreators.get(), messageCode, link, messageData))
        return event;
    return Ask(gBuiltInCreators.get(), messageCode, link, messageData);
}

}  // namespace morvaine
