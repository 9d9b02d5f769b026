/*
 * Answers questions about a body's polygons and their convex pieces from a host object when there
 * is one, and otherwise from the framework's record. With neither, counts are 0 and reads by index
 * throw std::out_of_range. Indexes from 0 are raised by one on the way to the host, and vertex
 * indexes are lowered by one on the way back. Edge numbers of both sources pass through
 * EdgeIndexInForm, which keeps their two forms alike.
 */
#include "framework/project/Face.h"

#include "framework/project/BodyLists.h"
#include "framework/project/FinishLookup.h"
#include "framework/runtime/AttributeIndex.h"
#include "host/acapi/Model3D.h"
#include "host/modeler/Body.h"
#include "host/modeler/Primitives.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

namespace morvaine {

namespace {

// An edge number in the form asked for: signed, the number itself; otherwise the edge's index from 0.
int32_t EdgeIndexInForm(int32_t number, bool isSigned)
{
    // The break is let through before the arithmetic, which would turn 0x7FFFFFFF into 0x7FFFFFFE
    // and make it look like an edge index.
    if (number == Face::kContourBreak)
        return number;
    // Number -5 stays -5 when signed and becomes 4 otherwise; 5 becomes 4 too, since the sign
    // tells only the direction.
    return isSigned ? number : std::abs(number) - 1;
}

}  // namespace

// ---- SimpleFace ---------------------------------------------------------------------------------------

int32_t SimpleFace::Data::GetVertexIndex(int32_t corner) const { return CheckedBodyListEntry(vertices_, corner); }

SimpleFace::SimpleFace(std::shared_ptr<const ModelerAPI::ConvexPolygon> host) : host_(std::move(host)) {}

SimpleFace::SimpleFace(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

int32_t SimpleFace::GetVertexCount() const
{
    if (host_ != nullptr)
        return host_->GetVertexCount();
    return data_ != nullptr ? data_->GetVertexCount() : 0;
}

int32_t SimpleFace::GetVertexIndex(int32_t corner) const
{
    // The host counts both corners and vertices from 1: corner 0 is asked for as 1, and an answer
    // of 8 is returned as 7.
    if (host_ != nullptr)
        return host_->GetVertexIndex(corner + 1) - 1;
    if (data_ == nullptr)
        throw std::out_of_range(kBodyListSubscriptError);
    return data_->GetVertexIndex(corner);
}

Vector3 SimpleFace::GetNormal(int32_t corner) const
{
    if (host_ == nullptr)
        return Vector3();
    const ModelerAPI::Vector normal = host_->GetNormalVectorByVertex(corner + 1);
    return Vector3(normal.x, normal.y, normal.z);
}

// ---- Face::Data ---------------------------------------------------------------------------------------

Face::Data::Data(int32_t polygonNumber, const API_PgonType& polygon, const Vector3& normal)
    : Data(polygonNumber, polygon.status, polygon.iumat, normal)
{
    // First and last reference are both included, so 5 to 8 makes room for 4. A last below the
    // first means no edges; without the test the negative difference would become a huge size_t.
    if (polygon.lpedg >= polygon.fpedg)
        edges_->reserve(static_cast<size_t>(polygon.lpedg - polygon.fpedg) + 1);
}

// The edge list exists from the start, so the edge methods use it without a null test. A copied
// Data shares the list, and an edge added through one shows in the other.
Face::Data::Data(int32_t polygonNumber, uint32_t status, int16_t material, const Vector3& normal)
    : normal_(normal), edges_(std::make_shared<EdgeList>()), index_(polygonNumber), status_(status), material_(material)
{
}

int32_t Face::Data::GetEdgeIndex(int32_t reference, bool isSigned) const
{
    return EdgeIndexInForm(CheckedBodyListEntry(*edges_, reference), isSigned);
}

void Face::Data::Reverse() { std::reverse(edges_->begin(), edges_->end()); }

const SimpleFace& Face::Data::GetFacet(int32_t index) const
{
    // The facet list is null until the first AddFacet, so its absence is reported just as an index
    // past its end.
    if (facets_ == nullptr)
        throw std::out_of_range(kBodyListSubscriptError);
    return *CheckedBodyListEntry(*facets_, index);
}

void Face::Data::AddFacet(std::shared_ptr<SimpleFace> facet)
{
    if (facets_ == nullptr)
        facets_ = std::make_shared<FacetList>();
    facets_->push_back(std::move(facet));
}

// ---- Face ---------------------------------------------------------------------------------------------

Face::Face(std::shared_ptr<const Data> data, FinishLookup* finishLookup)
    : data_(std::move(data)), finishLookup_(finishLookup)
{
}

Face::Face(const ModelerAPI::Body& body, int32_t index, FinishLookup* finishLookup) : finishLookup_(finishLookup)
{
    // The polygon is read before the normal because it holds the normal's index in the body. That
    // index comes from the host and goes back to it unshifted. The normal is stored here, so the
    // body is not needed again.
    auto polygon = std::make_shared<ModelerAPI::Polygon>();
    body.GetPolygon(index + 1, polygon.get());
    const ModelerAPI::Vector normal = body.GetVector(polygon->GetNormalVectorIndex());
    normal_ = Vector3(normal.x, normal.y, normal.z);
    host_ = std::move(polygon);
}

uint32_t Face::GetFlags() const
{
    // The host's separate answers are put into the bits that records use. kComplex covers two
    // bits, so an invisible, complex polygon that is not curved gives 0x31.
    if (host_ != nullptr)
        return (host_->IsInvisible() ? kInvisible : 0) | (host_->IsCurved() ? kCurved : 0) |
               (host_->IsComplex() ? kComplex : 0);
    return data_ != nullptr ? data_->GetStatus() : 0;
}

Vector3 Face::GetNormal() const
{
    if (host_ != nullptr)
        return normal_;
    return data_ != nullptr ? data_->GetNormal() : Vector3();
}

Finish Face::GetMaterial() const
{
    if (finishLookup_ == nullptr)
        return Finish();
    // A host polygon names a material of the 3D model and a record a surface attribute, so the two
    // numbers are not interchangeable.
    if (host_ != nullptr)
        return finishLookup_->GetFinish(host_->GetMaterialIndex());
    return finishLookup_->GetFinish(AttributeIndex(data_ != nullptr ? data_->GetMaterial() : int16_t{0}));
}

int32_t Face::GetEdgeCount() const
{
    if (host_ != nullptr)
        return host_->GetEdgeNum();
    return data_ != nullptr ? data_->GetEdgeCount() : 0;
}

int32_t Face::GetEdgeIndex(int32_t reference, bool isSigned) const
{
    if (host_ != nullptr) {
        // The host numbers edges as the records do, and marks a break between contours with 0.
        const int32_t number = host_->GetEdgeIndex(reference + 1);
        // The 0 is replaced before the conversion, which would otherwise answer -1 for it in the
        // unsigned form.
        return EdgeIndexInForm(number == 0 ? kContourBreak : number, isSigned);
    }
    if (data_ == nullptr)
        throw std::out_of_range(kBodyListSubscriptError);
    return data_->GetEdgeIndex(reference, isSigned);
}

MorPoint Face::GetTextureCoordinate(const MorPoint& point) const
{
    if (host_ == nullptr)
        return MorPoint();
    const ModelerAPI::TextureCoordinate coordinate =
        host_->GetTextureCoordinate(ModelerAPI::Vertex{point.GetX(), point.GetY(), point.GetZ()});
    return MorPoint(coordinate.u, coordinate.v, 0.0);
}

int32_t Face::GetFacetCount() const
{
    // This 0 does not mean that there are no pieces: GetFacet still fetches a host polygon's piece
    // by its index.
    if (host_ != nullptr)
        return 0;
    return data_ != nullptr ? data_->GetFacetCount() : 0;
}

SimpleFace Face::GetFacet(int32_t index) const
{
    if (host_ != nullptr) {
        auto convex = std::make_shared<ModelerAPI::ConvexPolygon>();
        host_->GetConvexPolygon(index + 1, convex.get());
        return SimpleFace(std::shared_ptr<const ModelerAPI::ConvexPolygon>(std::move(convex)));
    }
    if (data_ == nullptr)
        throw std::out_of_range(kBodyListSubscriptError);
    return data_->GetFacet(index);
}

}  // namespace morvaine
