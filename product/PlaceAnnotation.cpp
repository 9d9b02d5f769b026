/*
 * Runs the placing of a text block as a chain of steps, each of which ends the command quietly
 * when it fails: readiness, choice of the clause, two clicks. Nothing is placed until both corners
 * are known. RubberBounder draws the box while the second click is awaited.
 */
#include "product/PlaceAnnotation.h"

#include "product/Annotation.h"
#include "product/AnnotationPlacement.h"
#include "product/Communicator.h"
#include "product/CurrentDatabaseKeeper.h"
#include "product/ProductCommands.h"
#include "product/ProductResources.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ResourceText.h"
#include "framework/runtime/RubberBander.h"
#include "framework/runtime/UserPath.h"
#include "framework/runtime/UserPoint.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/String.h"

#include <memory>

namespace zexlink {

namespace {

// The feedback of the second click: the rectangle from the first corner to the cursor.
class RubberBounder : public morvaine::RubberBander {
public:
    explicit RubberBounder(const morvaine::PolyPoint& corner) : corner_(corner) {}

    void Draw(const morvaine::PolyPoint& previous, const morvaine::UserPoint& candidate, bool changed,
              bool) override
    {
        // The corner given at construction serves until the path reports a change; from then on
        // the box starts at the path's own previous point.
        if (changed)
            corner_ = previous;
        const morvaine::Cube box(candidate, corner_);
        DrawPolygon(morvaine::MorPolygon(box, 0.0), false);
    }

private:
    morvaine::PolyPoint corner_;
};

}  // namespace

PlaceAnnotation::PlaceAnnotation() = default;

PlaceAnnotation::~PlaceAnnotation() = default;

void PlaceAnnotation::GetEventKeys(std::vector<morvaine::EventKey>& keys) const
{
    keys.emplace_back(kProductFamily, kPlaceAnnotationCommand);
}

bool PlaceAnnotation::Receive(morvaine::Event&)
{
    // Declared before everything else, so it is destroyed last and covers each early return below.
    CurrentDatabaseKeeper database;
    morvaine::Drawing* current = database.GetRemembered();
    if (current == nullptr)
        return true;

    if (!CheckReady(false))
        return true;
    Annotation record;
    // The clause is chosen before the first click, so a cancelled choice asks for no points.
    if (!SelectAnnotation(record))
        return true;

    morvaine::UserPath path;
    path.SetFirstPrompt(morvaine::ResourceText(kNoteStrings, kOriginPrompt));
    // The size is tested as well as the result, because path[0] is read below: one point after
    // this click, two after the next, giving path[0] as origin and path[1] as opposite corner.
    if (!path.GetPoint() || path.GetSize() != 1)
        return true;
    path.SetFirstPrompt(morvaine::ResourceText(kNoteStrings, kBoundsPrompt));
    // Set only now, since the rectangle needs the first point as its fixed corner.
    path.SetRubberBander(std::make_unique<RubberBounder>(*path[0]));
    if (!path.GetPoint() || path.GetSize() != 2)
        return true;

    // The text goes where the person clicked. The placement closes its step before the database of the
    // command's start is made current again.
    morvaine::Drawing* target = morvaine::HostEnvironment::Get().GetCurrentDatabase();
    // The current database is read again after the clicks, as it may differ from the one
    // remembered at the start; that one serves when the host reports none.
    AnnotationPlacement placement(record, target != nullptr ? target : current);
    placement.PlaceText(*path[0], *path[1]);
    return true;
}

}  // namespace zexlink
