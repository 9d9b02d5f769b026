/*
 * Extends an element link with a body index and a model pointer. Assignment and equality both
 * leave the model out, so links taken from two models can still compare equal.
 */
#include "framework/runtime/Element3DVuve.h"

namespace morvaine {

Element3DVuve::Element3DVuve(uint32_t body, const ModelProxy* model) : model_(model), body_(body) {}

Element3DVuve::Element3DVuve(const ElementVuve& link, const ModelProxy* model, uint32_t body)
    : ElementVuve(link), model_(model), body_(body)
{
}

Element3DVuve& Element3DVuve::operator=(const Element3DVuve& other)
{
    ElementVuve::operator=(other);
    body_ = other.body_;
    return *this;
}

bool Element3DVuve::operator==(const Element3DVuve& other) const
{
    return ElementVuve::operator==(other) && body_ == other.body_;
}

}  // namespace morvaine
