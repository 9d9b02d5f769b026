#include "framework/runtime/Projector.h"

#include "framework/runtime/Addon.h"
#include "framework/runtime/InterfacePanel.h"
#include "framework/runtime/PanelRegistry.h"
#include "framework/runtime/ProjectEvent.h"
#include "framework/runtime/ProjectSubscriber.h"

#include <vector>

namespace morvaine {
namespace {

class Projector : public ProjectSubscriber {
public:
    // Closes every registered panel, in serial order, at a project close or quit; never takes the event,
    // which the other subscribers still want.
    bool Handle(ProjectEvent& event) override
    {
        if (event.GetCode() != ProjectEvent::kProjectClosed && event.GetCode() != ProjectEvent::kQuit)
            return false;
        // Closing a panel runs its handlers, which may delete panels or make new ones: the panels
        // registered now are closed, each when it is still there.
        std::vector<int32_t> serials;
        CollectPanelSerials(serials);
        for (int32_t serial : serials)
            if (InterfacePanel* panel = FindPanel(serial); panel != nullptr)
                panel->Close();
        return false;
    }

    // Asking for the keys is what subscribing does: from then on the projector is subscribed.
    void GetEventKeys(std::vector<EventKey>& keys) const override
    {
        subscribed_ = true;
        ProjectSubscriber::GetEventKeys(keys);
    }

    bool IsSubscribed() const { return subscribed_; }
    void Forget() { subscribed_ = false; }

private:
    mutable bool subscribed_ = false;
};

Projector& TheProjector()
{
    static auto* projector = new Projector;  // subscribed to add-ons until the module ends
    return *projector;
}

}  // namespace

void SubscribeProjector()
{
    if (TheProjector().IsSubscribed())
        return;
    if (Addon* addon = GetAddon(); addon != nullptr)
        addon->Subscribe(&TheProjector());
}

void ForgetProjector() { TheProjector().Forget(); }

bool IsProjectorSubscribed() { return TheProjector().IsSubscribed(); }

}  // namespace morvaine
