/*
 * Serves one element's bodies from one of three sources, chosen by the constructor used: a host
 * element, a ready list of bodies, or records read from the host's component data. GetBodyCount
 * and GetBody hide which source it is, and the counts, bounds, lines and plane cuts are built on
 * those two. The record source needs a second pass, which links polygons to edges once the bodies
 * have been read. Queries over all bodies run from the last index to the first, so results
 * appended to a caller's list arrive in that order.
 */
#include "framework/project/Element3D.h"

#include "framework/project/BodyLists.h"
#include "framework/project/Drawing.h"
#include "framework/project/FinishLookup.h"
#include "framework/project/Model.h"
#include "framework/project/ModelProxy.h"
#include "framework/project/Project.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/geometry/InterPointList.h"
#include "framework/geometry/PolyVector.h"
#include "framework/foundation/Guid.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Model3D.h"
#include "host/modeler/Model.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

namespace morvaine {

Element3D::Element3D(const Element3DVuve& link, const ModelerAPI::Model& model) : link_(link)
{
    auto element = std::make_shared<ModelerAPI::Element>();
    // The link counts from 0 and the model from 1, so link index 4 asks for element 5. The
    // comparison comes before the cast, so kNoBody or anything above it becomes 0 and never a
    // converted signed number.
    const uint32_t index = link.GetBody();
    // An index no model element has gives the empty element.
    model.GetElement(index < Element3DVuve::kNoBody ? static_cast<int32_t>(index) + 1 : 0, element.get());
    // The Guid can be read only once GetElement has filled the element, and before the move below
    // leaves the pointer null.
    link_.SetGuid(Guid(element->GetElemGuid()), nullptr);
    host_ = std::move(element);
}

Element3D::Element3D(const ElementVuve& link, Drawing* drawing) : link_(link, nullptr, Element3DVuve::kNoBody)
{
    ProjectServices& project = HostEnvironment::Get().GetProject();
    Drawing* database = drawing != nullptr ? drawing : project.GetPlanDrawing();
    // BuildBodies reads whichever database is current, so the switch has to come first. It stays
    // in force after the constructor returns. With neither a drawing nor a floor plan, the
    // database already current is read.
    if (database != nullptr)
        project.SetCurrentDatabase(database->GetElementDatabase());
    // BuildBodies uses the list without testing it, so it must exist by now. If the host gives
    // nothing, the list stays empty and the body count is 0.
    bodyData_ = std::make_shared<BodyDataList>();
    BuildBodies();
}

Element3D::Element3D(std::shared_ptr<BodyList> bodies) : bodies_(std::move(bodies)) {}

Element3D::~Element3D() = default;

void Element3D::BuildBodies()
{
    API_Elem_Head head;
    link_.GetHead(head);
    API_ElemInfo3D info{};
    // The range includes both ends: fbody 7 and lbody 9 mean three bodies. Turning away a reversed
    // range also keeps a negative size from reaching reserve as a huge unsigned one.
    if (ACAPI_Element_Get3DInfo(head, &info) != acapi::kNoError || info.lbody < info.fbody)
        return;
    bodyData_->reserve(static_cast<size_t>(info.lbody - info.fbody) + 1);
    for (int32_t body = info.fbody; body <= info.lbody; ++body) {
        auto data = std::make_shared<Body::Data>(body);
        // Bodies without faces are dropped, so an index here is a position in the list and not the
        // host's number. If 8 of 7 to 9 has no faces, index 0 is body 7 and index 1 is body 9.
        if (data->HasFaces())
            bodyData_->push_back(std::move(data));
    }
    LinkEdgesToPolygons();
}

void Element3D::LinkEdgesToPolygons()
{
    // From the last polygon to the first, so that of two polygons along an edge the later one is the
    // edge's first; a third is not recorded.
    for (auto body = bodyData_->rbegin(); body != bodyData_->rend(); ++body) {
        const Body::Data::FaceList& faces = *(*body)->GetFaces();
        const Body::Data::EdgeList& edges = *(*body)->GetEdges();
        for (int32_t polygon = static_cast<int32_t>(faces.size()) - 1; polygon >= 0; --polygon) {
            const Face::Data& face = *faces[static_cast<size_t>(polygon)];
            for (int32_t reference = face.GetEdgeCount() - 1; reference >= 0; --reference) {
                const int32_t edgeIndex = face.GetEdgeIndex(reference, false);
                // A contour break is a separator among the references and not an edge index, so it
                // must be skipped before the lookup.
                if (edgeIndex == Face::kContourBreak)
                    continue;
                Edge::Data& edge = *CheckedBodyListEntry(edges, edgeIndex);
                // kNone marks a free slot. For an edge shared by polygons 2 and 5, polygon 5 is
                // met first and goes into slot 1, then 2 into slot 2. An edge with one reference
                // keeps kNone in its second slot.
                if (edge.GetPolygonIndex1() == Edge::kNone)
                    edge.SetPolygonIndex1(polygon);
                else if (edge.GetPolygonIndex2() == Edge::kNone)
                    edge.SetPolygonIndex2(polygon);
            }
        }
    }
}

FinishLookup* Element3D::GetFinishLookup() const
{
    if (finishLookup_ != nullptr)
        return finishLookup_;
    // A link that has a proxy whose model is null does not try the drawing; it goes straight on to
    // the current project.
    if (const ModelProxy* proxy = link_.GetModel()) {
        if (Model* model = proxy->GetModel())
            return model;
    } else if (Drawing* drawing = link_.GetDrawing()) {
        if (Project* project = drawing->GetProject(); project != nullptr && project->GetModel() != nullptr)
            return project->GetModel();
    }
    auto* project = dynamic_cast<Project*>(&HostEnvironment::Get().GetProject());
    return project != nullptr ? project->GetModel() : nullptr;
}

int32_t Element3D::GetBodyCount() const
{
    if (host_ != nullptr)
        return host_->GetBodyNum();
    if (bodies_ != nullptr)
        return static_cast<int32_t>(bodies_->size());
    return bodyData_ != nullptr ? static_cast<int32_t>(bodyData_->size()) : 0;
}

Body Element3D::GetBody(int32_t body) const
{
    // The sources must be tested in the same order as in GetBodyCount, or the index would be
    // applied to a different source than the one counted. Ready bodies are handed out as they are,
    // without this element's finish lookup.
    if (host_ != nullptr)
        return Body(*host_, body, GetFinishLookup());
    if (bodies_ != nullptr)
        return CheckedBodyListEntry(*bodies_, body);
    if (bodyData_ == nullptr)
        throw std::out_of_range(kBodyListSubscriptError);
    return Body(CheckedBodyListEntry(*bodyData_, body), GetFinishLookup());
}

std::unique_ptr<Cube> Element3D::GetBounds() const
{
    std::unique_ptr<Cube> bounds;
    for (int32_t body = GetBodyCount() - 1; body >= 0; --body) {
        std::unique_ptr<Cube> box = GetBody(body).GetBounds();
        if (box == nullptr)
            continue;
        // The first box found is taken over as the start, so no default box can stretch the union.
        // Bodies without a box are skipped, and if none has one the answer is null.
        if (bounds == nullptr)
            bounds = std::move(box);
        else
            bounds->Include(*box);
    }
    if (bounds != nullptr)
        bounds->Normalise();
    return bounds;
}

template <typename Count>
int32_t Element3D::CountOf(int32_t body, Count count) const
{
    // kAllBodies is tested before GetBody, since it is no real index. Two bodies of 8 and 6
    // vertices give 14, and an element without bodies gives 0.
    if (body != kAllBodies)
        return count(GetBody(body));
    int32_t total = 0;
    for (int32_t each = GetBodyCount() - 1; each >= 0; --each)
        total += count(GetBody(each));
    return total;
}

int32_t Element3D::GetVertexCount(int32_t body) const
{
    return CountOf(body, [](const Body& each) { return each.GetVertexCount(Body::kWholeBody); });
}

int32_t Element3D::GetEdgeCount(int32_t body) const
{
    return CountOf(body, [](const Body& each) { return each.GetEdgeCount(Body::kWholeBody); });
}

int32_t Element3D::GetPolygonCount(int32_t body) const
{
    return CountOf(body, [](const Body& each) { return each.GetPolygonCount(); });
}

MorPoint Element3D::GetVertex(int32_t body, int32_t index) const { return GetBody(body).GetVertex(index); }

Edge Element3D::GetEdge(int32_t body, int32_t index) const { return GetBody(body).GetEdge(index); }

Face Element3D::GetPolygon(int32_t body, int32_t index) const { return GetBody(body).GetPolygon(index); }

Line Element3D::GetEdgeLine(int32_t body, int32_t index) const { return GetBody(body).GetEdgeLine(index); }

Line Element3D::GetLine(int32_t body, const Edge& edge) const { return GetBody(body).GetLine(edge); }

int32_t Element3D::IntersectPlane(const Plane& plane, List<InterPoint>& points, double tolerance) const
{
    int32_t added = 0;
    for (int32_t body = GetBodyCount() - 1; body >= 0; --body) {
        // The stamp is set before the body adds its points, so that they carry its index. The side
        // is 1 on a swapped list and 0 otherwise.
        points.GetFilter(points.IsSwapped() ? 1 : 0).SetValue1(static_cast<uint32_t>(body));
        added += GetBody(body).IntersectPlane(plane, points, tolerance);
    }
    return added;
}

int32_t Element3D::CollectPlanePolygons(const Plane& plane, PolyVector& polygons, uint32_t flags,
                                        double tolerance) const
{
    int32_t collected = 0;
    for (int32_t body = GetBodyCount() - 1; body >= 0; --body)
        collected += GetBody(body).CollectPlanePolygons(plane, polygons, flags, tolerance);
    return collected;
}

}  // namespace morvaine
