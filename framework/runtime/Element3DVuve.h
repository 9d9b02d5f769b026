// The identity of an element as a body of the 3D window's model: its link, the model it was taken from
// and its body's index in that model. A value that owns nothing; the model it names must outlive it,
// and the runtime never looks into the model.
#pragma once

#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/Forward.h"

#include <cstdint>

namespace morvaine {

class Element3DVuve : public ElementVuve {
public:
    // The index of a link that was not taken from a model.
    static constexpr uint32_t kNoBody = 0x7FFFFFFF;

    // An empty link with the body index and the model (none by default).
    explicit Element3DVuve(uint32_t body = kNoBody, const ModelProxy* model = nullptr);
    Element3DVuve(const ElementVuve& link, const ModelProxy* model, uint32_t body);
    Element3DVuve(const Element3DVuve& other) = default;
    // Takes the other's link and body index; the model stays this one's.
    Element3DVuve& operator=(const Element3DVuve& other);

    const ModelProxy* GetModel() const { return model_; }
    uint32_t GetBody() const { return body_; }
    void SetBody(uint32_t body) { body_ = body; }

    // Equal links (ElementVuve::operator==) and equal body indexes.
    bool operator==(const Element3DVuve& other) const;
    bool operator!=(const Element3DVuve& other) const { return !(*this == other); }

private:
    const ModelProxy* model_;  // not owned
    uint32_t body_;
};

}  // namespace morvaine
