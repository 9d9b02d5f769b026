// A polygon of a 3D body (Face) and the convex pieces it is drawn with (SimpleFace), handed out by Body
// (Body.h). Like Edge, each wraps either an object of the host's 3D model, asked through the host on
// every call, or the framework's own record that the body builder filled from the host's 3D component
// data, and both answer alike: indexes count from 0, edge numbers from 1 with their sign, flags use the
// same bits. Values, cheap to copy; each keeps the host object or the record it was made from alive.
#pragma once

#include "framework/project/Finish.h"
#include "framework/project/Forward.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

struct API_PgonType;

namespace ModelerAPI {
class Body;
class ConvexPolygon;
class Polygon;
}  // namespace ModelerAPI

namespace morvaine {

class SimpleFace {
public:
    // The framework's own record of a convex piece: the body's vertex indexes (from 0) at its corners.
    class Data {
    public:
        void AddVertexIndex(int32_t index) { vertices_.push_back(index); }
        int32_t GetVertexCount() const { return static_cast<int32_t>(vertices_.size()); }
        // Throws std::out_of_range past the end.
        int32_t GetVertexIndex(int32_t corner) const;

    private:
        std::vector<int32_t> vertices_;
    };

    explicit SimpleFace(std::shared_ptr<const ModelerAPI::ConvexPolygon> host);
    explicit SimpleFace(std::shared_ptr<const Data> data);

    int32_t GetVertexCount() const;
    // The body's vertex (from 0) at the corner (from 0); a record throws std::out_of_range past its end.
    int32_t GetVertexIndex(int32_t corner) const;
    // The surface normal the host gives at the corner of a host piece; the zero vector for a record.
    Vector3 GetNormal(int32_t corner) const;

private:
    std::shared_ptr<const ModelerAPI::ConvexPolygon> host_;
    std::shared_ptr<const Data> data_;
};

class Face {
public:
    // The edge number of a break between contours: the references after it outline a hole.
    static constexpr int32_t kContourBreak = 0x7FFFFFFF;
    // The flag bits.
    static constexpr uint32_t kInvisible = 0x1;
    static constexpr uint32_t kCurved = 0x2;
    static constexpr uint32_t kComplex = 0x30;

    // The framework's own record of a polygon.
    class Data {
    public:
        // Edge numbers from 1 into the body's edge list, negative where the polygon runs along the edge
        // from its second vertex to its first, kContourBreak between contours.
        using EdgeList = std::vector<int32_t>;
        using FacetList = std::vector<std::shared_ptr<SimpleFace>>;

        // The host polygon number, the polygon component (status and material) and its normal; room for
        // the component's edge references.
        Data(int32_t polygonNumber, const API_PgonType& polygon, const Vector3& normal);
        Data(int32_t polygonNumber, uint32_t status, int16_t material, const Vector3& normal);

        const Vector3& GetNormal() const { return normal_; }
        int32_t GetIndex() const { return index_; }
        uint32_t GetStatus() const { return status_; }
        int16_t GetMaterial() const { return material_; }

        int32_t GetEdgeCount() const { return static_cast<int32_t>(edges_->size()); }
        // Signed: the stored number; otherwise its magnitude less one (the edge's index from 0). A
        // contour break answers kContourBreak in both forms. Throws std::out_of_range past the end.
        int32_t GetEdgeIndex(int32_t reference, bool isSigned) const;
        void AddEdgeIndex(int32_t number) { edges_->push_back(number); }
        // Reverses the order of the edge references.
        void Reverse();

        int32_t GetFacetCount() const { return facets_ != nullptr ? static_cast<int32_t>(facets_->size()) : 0; }
        // Throws std::out_of_range without facets or past their end.
        const SimpleFace& GetFacet(int32_t index) const;
        void AddFacet(std::shared_ptr<SimpleFace> facet);

    private:
        Vector3 normal_;
        std::shared_ptr<EdgeList> edges_;
        std::shared_ptr<FacetList> facets_;  // made by the first AddFacet
        int32_t index_;
        uint32_t status_;
        int16_t material_;
    };

    // The finish lookup turns the polygon's material into a surface; it is not owned.
    Face(std::shared_ptr<const Data> data, FinishLookup* finishLookup);
    // The host body's polygon of the index (from 0), with the normal the body gives it.
    Face(const ModelerAPI::Body& body, int32_t index, FinishLookup* finishLookup);

    // kInvisible, kCurved and kComplex for a host polygon; the stored status bits for a record.
    uint32_t GetFlags() const;
    Vector3 GetNormal() const;
    // The surface of the polygon's model material (host) or surface attribute (record); a default
    // surface without a finish lookup.
    Finish GetMaterial() const;
    // The number of edge references, the breaks between contours included.
    int32_t GetEdgeCount() const;
    // The reference's edge (from 0): signed, its number from 1 with the sign of the direction of travel;
    // otherwise the edge's index from 0. A break between contours answers kContourBreak in both forms.
    // A record throws std::out_of_range past its end.
    int32_t GetEdgeIndex(int32_t reference, bool isSigned) const;
    // Where the point lies on the polygon's texture; the origin for a record.
    MorPoint GetTextureCoordinate(const MorPoint& point) const;
    // A host polygon's pieces are not counted (0); a record's facets.
    int32_t GetFacetCount() const;
    // The host's piece of the index (from 0), or the record's facet (std::out_of_range without it).
    SimpleFace GetFacet(int32_t index) const;
    // The record, null for a host polygon.
    const Data* GetData() const { return data_.get(); }

private:
    std::shared_ptr<const ModelerAPI::Polygon> host_;
    Vector3 normal_;
    std::shared_ptr<const Data> data_;
    FinishLookup* finishLookup_;
};

}  // namespace morvaine
