/*
 * Holds the tables that tie host element type numbers to creator functions, and registers those
 * creators. RegisterElementClasses runs the three table groups in turn, and each group passes its
 * table through RegisterRows to RegisterElementCreator. The same tables are handed out as spans,
 * so a row added to one changes both the listing and the registration. Three further kinds stand
 * outside the tables and are registered by RegisterBuiltInElementKinds, which
 * RegisterElementClasses does not call.
 */
#include "framework/elements/ElementClasses.h"

#include "framework/elements/AngularDimension.h"
#include "framework/elements/Beam.h"
#include "framework/elements/Circle.h"
#include "framework/elements/Column.h"
#include "framework/elements/CurtainWall.h"
#include "framework/elements/CurtainWallParts.h"
#include "framework/elements/Door.h"
#include "framework/elements/FreeForm.h"
#include "framework/elements/Hatch.h"
#include "framework/elements/Hotspot.h"
#include "framework/elements/ImageElement.h"
#include "framework/elements/LevelDimension.h"
#include "framework/elements/LineElement.h"
#include "framework/elements/LinearDimension.h"
#include "framework/elements/Mesh.h"
#include "framework/elements/Object.h"
#include "framework/elements/PlacedDrawing.h"
#include "framework/elements/PolyLine.h"
#include "framework/elements/RadialDimension.h"
#include "framework/elements/ReferenceMarkers.h"
#include "framework/elements/Roof.h"
#include "framework/elements/Shell.h"
#include "framework/elements/Skylight.h"
#include "framework/elements/Slab.h"
#include "framework/elements/Spline.h"
#include "framework/elements/Wall.h"
#include "framework/elements/Window.h"
#include "framework/elements/ZoneElement.h"
#include "framework/element/Label.h"
#include "framework/element/Text.h"
#include "framework/runtime/ElementId.h"

namespace morvaine {
namespace {

// 2D drafting: dimensions, lines and arcs, hatches, hotspots, labels, texts, pictures and placed
// drawings.
constexpr ElementKindRow kDraftingKinds[] = {
    {14, &AngularDimension::Create, "AngularDimension"},
    {21, &Circle::Create, "Circle"},  // an arc
    {22, &Circle::Create, "Circle"},  // a circle: the arc's creator, which takes both
    {11, &LinearDimension::Create, "LinearDimension"},
    {18, &Hatch::Create, "Hatch"},
    {24, &Hotspot::Create, "Hotspot"},
    {16, &Label::Create, "Label"},
    {13, &LevelDimension::Create, "LevelDimension"},
    {19, &LineElement::Create, "LineElement"},
    {31, &ImageElement::Create, "ImageElement"},
    {30, &PlacedDrawing::Create, "PlacedDrawing"},
    {20, &PolyLine::Create, "PolyLine"},
    {12, &RadialDimension::Create, "RadialDimension"},
    {23, &Spline::Create, "Spline"},
    {15, &Text::Create, "Text"},
};

// The building model. A shell is an Extrusion, a Morph or a Sweep by its class (0, 2, 1), a roof a
// PolyRoof or a Roof (1, 0); each of their creators takes only its own class.
constexpr ElementKindRow kModelKinds[] = {
    {3, &Beam::Create, "Beam"},
    {2, &Column::Create, "Column"},
    {5, &Door::Create, "Door"},
    {7, &Lamp::Create, "Lamp"},
    {10, &Mesh::Create, "Mesh"},
    {45, &FreeForm::Create, "FreeForm"},
    {43, &Extrusion::Create, "Extrusion"},
    {43, &Morph::Create, "Morph"},
    {43, &Sweep::Create, "Sweep"},
    {9, &PolyRoof::Create, "PolyRoof"},
    {44, &Skylight::Create, "Skylight"},
    {9, &Roof::Create, "Roof"},
    {8, &Slab::Create, "Slab"},
    {1, &Wall::Create, "Wall"},
    {4, &Window::Create, "Window"},
    {17, &ZoneElement::Create, "ZoneElement"},
};

// Curtain walls and their parts.
constexpr ElementKindRow kCurtainWallKinds[] = {
    {42, &CurtainWallAccessory::Create, "CurtainWallAccessory"},
    {39, &CurtainWallFrame::Create, "CurtainWallFrame"},
    {41, &CurtainWallJunction::Create, "CurtainWallJunction"},
    {40, &CurtainWallPanel::Create, "CurtainWallPanel"},
    {37, &CurtainWall::Create, "CurtainWall"},
    {38, &CurtainWallSegment::Create, "CurtainWallSegment"},
};

// Registers the rows in table order, each under the id of its type with 0 as the second argument.
// Rows may share a type: the three rows of type 43 all go under element_id(43, 0), so the id alone
// does not tell their creators apart.
void RegisterRows(std::span<const ElementKindRow> rows)
{
    // A row without a creator is skipped, so it would be listed but not registered.
    for (const ElementKindRow& row : rows)
        if (row.creator != nullptr)
            RegisterElementCreator(element_id(row.type, 0), row.creator, false);
}

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it
// without copying the rows.
std::span<const ElementKindRow> GetDraftingElementKinds() { return kDraftingKinds; }

std::span<const ElementKindRow> GetModelElementKinds() { return kModelKinds; }

std::span<const ElementKindRow> GetCurtainWallElementKinds() { return kCurtainWallKinds; }

void RegisterDraftingElementCreators() { RegisterRows(kDraftingKinds); }

// Types 9 and 43 have several rows in this table, and their creators are registered in row order:
// PolyRoof before Roof, and Extrusion, then Morph, then Sweep.
void RegisterModelElementCreators() { RegisterRows(kModelKinds); }

void RegisterCurtainWallElementCreators() { RegisterRows(kCurtainWallKinds); }

void RegisterBuiltInElementKinds()
{
    // The type numbers come from the classes' own kType here, so a change there needs no change in
    // this function.
    RegisterElementCreator(element_id(SectionReference::kType, 0), &SectionReference::Create, false);
    RegisterElementCreator(element_id(ElevationReference::kType, 0), &ElevationReference::Create, false);
    RegisterElementCreator(element_id(Object::kType, 0), &Object::Create, false);
}

// With the tables as they stand this makes 15 + 16 + 6 = 37 registrations for 34 different types,
// as type 43 has three rows and type 9 has two.
void RegisterElementClasses()
{
    RegisterDraftingElementCreators();
    RegisterModelElementCreators();
    RegisterCurtainWallElementCreators();
}

}  // namespace morvaine
