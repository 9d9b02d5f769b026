/*
 * Moves a walk through the 3D window's elements one step at a time. The position is kept in the
 * link alone: GetNext hands it to GetNextElement, which asks the Model for its host model again
 * and builds a new element from a moved copy of the link.
 */
#include "framework/project/ModelProxy.h"

#include "framework/project/Element3D.h"
#include "framework/project/Model.h"
#include "framework/project/Project.h"
#include "host/modeler/Model.h"

#include <cstdint>
#include <memory>

namespace morvaine {

ModelProxy::~ModelProxy() = default;

std::unique_ptr<Element3D> ModelProxy::GetNextElement(const Element3DVuve& link, bool forward) const
{
    const ModelerAPI::Model* host = model_ != nullptr ? model_->GetHostModel() : nullptr;
    if (host == nullptr)
        return nullptr;
    Project* project = model_->GetProject();
    // Repeated at each step, so a change of database between two steps does not carry into the
    // next element.
    if (project == nullptr || !project->SetCurrentDatabase(model_))
        return nullptr;
    Element3DVuve next(link);
    uint32_t index = next.GetBody();
    // At index 0 the unsigned subtraction below would wrap to 4294967295.
    if (!forward && index < 1)
        return nullptr;
    index = forward ? index + 1 : index - 1;
    // Also ends a backward walk whose model has shrunk: from 7, index 6 is outside 3 elements.
    if (index >= static_cast<uint32_t>(host->GetElementCount()))
        return nullptr;
    next.SetBody(index);
    return std::make_unique<Element3D>(next, *host);
}

Element3D* IterationTraits<const ModelProxy>::MakeItem(const ModelProxy& /*proxy*/, const Element3DVuve& /*link*/,
                                                       Drawing::Filter& /*filter*/)
{
    return nullptr;
}

Element3D* IterationTraits<const ModelProxy>::GetNext(const ModelProxy& proxy, const Element3DVuve& link,
                                                      bool forward, Drawing::Filter& /*filter*/)
{
    return proxy.GetNextElement(link, forward).release();
}

bool IterationTraits<const ModelProxy>::Store(const ModelProxy& /*proxy*/, Element3D& /*item*/) { return false; }

Element3DVuve IterationTraits<const ModelProxy>::GetLink(const Element3D& item) { return item.GetVuve(); }

}  // namespace morvaine
