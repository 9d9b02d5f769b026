// Writing a kind's table of named fields (NamedField, standin/sim/ModelElements.h): each entry names the
// field, the member of the element record that holds it and how its value is written, and the entry
// takes where the member starts and its size from the record itself.
#pragma once

#include "standin/sim/ModelElements.h"
#include "host/acapi/Element.h"

#include <cstddef>

// NAMED_FIELD("contourPen", wall.contPen, NamedField::Type::UInt16)
#define NAMED_FIELD(name, member, type) \
    ::sim::NamedField { name, offsetof(API_Element, member), sizeof(API_Element::member), type }
