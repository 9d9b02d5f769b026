/*
 * Builds a window from a host record, a part or the tool's defaults, passing the window part type
 * to the shared joinery code.
 */
#include "framework/elements/Window.h"

namespace morvaine {

Window::Window(const API_Element& record, const ElementVuve& link)
    : ElementKind(record, link, ComponentVuve(static_cast<int32_t>(record.window.opening.libInd), kPartType,
                                              link.GetLibrary()))
{
}

// During construction this call runs Window's own ApplyDefaults, even for a derived class.
Window::Window(const ComponentVuve& part) : ElementKind(NewLink(), part) { ApplyDefaults(); }

Window::Window() : ElementKind(NewLink(), ComponentVuve()) { TakeToolDefaults(kPartType); }

Window::~Window() = default;

void Window::SetComponentVuve(const ComponentVuve& part, bool resetSizes, bool resetParameters)
{
    SetKindComponentVuve(part, kPartType, resetSizes, resetParameters);
}

void Window::ApplyDefaults() { TakeDefaultRecord(); }

}  // namespace morvaine
