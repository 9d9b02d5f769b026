#include "framework/elements/Window.h"

#include "framework/runtime/ElementId.h"

namespace morvaine {

std::unique_ptr<Element> Window::Create(const API_Element& record, const ElementVuve& link)
{
    if (record.header.typeID != kType)
        return nullptr;
    return std::make_unique<Window>(record, link);
}

Window::Window(const API_Element& record, const ElementVuve& link)
    : Joinery(record, link, ComponentVuve(static_cast<int32_t>(record.window.opening.libInd), kPartType,
                                          link.GetLibrary()))
{
}

Window::Window(const ComponentVuve& part) : Joinery(ElementVuve(element_id(kType, 0), 0), part) { ApplyDefaults(); }

Window::Window() : Joinery(ElementVuve(element_id(kType, 0), 0), ComponentVuve()) { TakeToolDefaults(kPartType); }

Window::Window(const Window& other) = default;

Window::~Window() = default;

Element* Window::Clone() const { return new Window(*this); }

void Window::SetComponentVuve(const ComponentVuve& part, bool resetSizes, bool resetParameters)
{
    SetKindComponentVuve(part, kPartType, resetSizes, resetParameters);
}

void Window::ApplyDefaults() { TakeDefaultRecord(); }

}  // namespace morvaine
