// The 3D window's model as the container of the 3D element iterators: it makes the element after (or
// before) a link, each a new Element3D of the window's host model. It belongs to its Model and lives as
// long as the Model.
#pragma once

#include "framework/project/Drawing.h"
#include "framework/project/Forward.h"
#include "framework/project/IteratorBase.h"
#include "framework/runtime/Element3DVuve.h"
#include "framework/foundation/Forward.h"

#include <memory>

namespace morvaine {

class ModelProxy {
public:
    explicit ModelProxy(Model* model) : model_(model) {}
    virtual ~ModelProxy();
    ModelProxy(const ModelProxy&) = delete;
    ModelProxy& operator=(const ModelProxy&) = delete;

    Model* GetModel() const { return model_; }

    // The model's element after the link's (before it, with forward clear), with the 3D window made the
    // host's current database first; null at either end, without a model, or when the window cannot be
    // made current.
    virtual std::unique_ptr<Element3D> GetNextElement(const Element3DVuve& link, bool forward) const;

private:
    Model* model_;  // not owned
};

// The 3D element iterators walk through the proxy the link names.
template <>
struct IterationTraits<const ModelProxy> {
    static const ModelProxy* GetContainer(const Element3DVuve& link) { return link.GetModel(); }
    // The walks go through GetNext: no item is made from a link alone.
    static Element3D* MakeItem(const ModelProxy& proxy, const Element3DVuve& link, Drawing::Filter& filter);
    static Element3D* GetNext(const ModelProxy& proxy, const Element3DVuve& link, bool forward,
                              Drawing::Filter& filter);
    // The 3D window's elements are only read.
    static bool Store(const ModelProxy& proxy, Element3D& item);
    static Element3DVuve GetLink(const Element3D& item);
};

using Element3DIterator =
    const_iterator<const ModelProxy, Element3D, Element3DVuve, Drawing::Filter, Vector<Element3DVuve>>;
using Element3DReverseIterator =
    const_reverse_iterator<const ModelProxy, Element3D, Element3DVuve, Drawing::Filter, Vector<Element3DVuve>>;

}  // namespace morvaine
