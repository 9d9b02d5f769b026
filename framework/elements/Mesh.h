// The host's mesh (type 10): a terrain whose contour vertices carry heights, with level lines (open
// polylines with a height at each point) and single level points inside it. The contour is a polygon memo
// part that also writes each vertex's height; the level data are a memo part of their own. Both are read
// from and written to the host's memo of the element; the attributes come from a copy of its record.
#pragma once

#include "framework/elements/ShapeAttributes.h"
#include "framework/project/ElementKind.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Memo.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Pattern.h"
#include "framework/project/Pen.h"
#include "framework/project/PolygonMemo.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Forward.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

// A closed polygon memo part whose vertices carry their heights: written with the memo's height array
// (one height per coordinate), from which reading takes them as the vertices' z.
class PolygonLevelMemo : public PolygonMemo {
public:
    static constexpr uint32_t kMemoMask = 0x11;  // the polygon and its heights

    // Writes the polygon with a height per coordinate (each vertex's z).
    bool WriteTo(MemoStore& store) override;
    // The polygon is closed before the memo takes it.
    void SetPolygon(std::unique_ptr<MorPolygon> polygon) override;
    uint32_t GetMemoMask() const override;
};

// A mesh's level data: level lines (open polygons whose vertices carry their heights and ids) and level
// points, as the host memo's level coordinates and running level ends keep them: each group of
// coordinates up to its end is a line when it holds more than one coordinate, else a point. Every
// getter and setter reads the host's level data first when they are not loaded yet (an element not in
// the host has none); while the host refuses them, the getters find none and the setters change nothing
// and answer false, so that nothing is ever written over level data not seen. Level data added by code
// stay until the memo is read again. Indexes outside the data throw std::out_of_range.
class MeshMemo : public Memo {
public:
    static constexpr uint32_t kMemoMask = 0x20;

    MeshMemo();
    // Deep copies of the lines and the points.
    MeshMemo(const MeshMemo& other);
    MeshMemo& operator=(const MeshMemo&) = delete;
    ~MeshMemo() override;

    // The level data held are valid whatever they hold: the loaded flag alone says whether they were read.
    bool IsLoaded() const override;
    // Loads the level data, then writes every line's vertices, then every point, as level coordinates
    // with a running end per line and per point; with neither, nothing. False when the level data cannot
    // be read.
    bool WriteTo(MemoStore& store) override;
    // Replaces the held data by the store's. With no level coordinates or ends there the memo holds none;
    // with either, the host holds the part (Memo::GetHeldFlag), so that an emptied part is named with the
    // next store. False, holding what was read up to there, when an end lies outside the coordinates or
    // before the end of the group before it.
    bool ReadFrom(MemoStore& store) override;
    virtual uint32_t GetMemoMask() const;

    int32_t GetLevelLineCount() const;
    MorPolygon* GetLevelLine(int32_t index) const;
    // Replaces the line at the index; a null polygon throws as a bad index does.
    bool SetLevelLine(std::unique_ptr<MorPolygon> polygon, int32_t index);
    bool RemoveLevelLine(int32_t index);
    // Appends a line; null is ignored (false).
    bool AddLevelLine(std::unique_ptr<MorPolygon> polygon);
    int32_t GetLevelPointCount() const;
    PolyPoint* GetLevelPoint(int32_t index) const;
    // Appends a point; null is ignored (false).
    bool AddLevelPoint(std::unique_ptr<PolyPoint> point);

private:
    // Reads the level data when they are not loaded yet; whether they are loaded now.
    bool LoadLevels() const;

    std::unique_ptr<PolyList> lines_;  // null until the first line
    std::unique_ptr<MorPolygon> points_;  // a list of points; null until the first
};

class Mesh : public ElementKind<Mesh, KindRecord<Element, API_MeshType, &API_Element::mesh>>,
             public PolygonLevelMemo,
             public MeshMemo {
public:
    static constexpr uint8_t kType = 10;

    // The mesh of a record the host gave, no memo part read yet.
    using ElementKind::ElementKind;
    // A new mesh, not stored yet, with the host's defaults of the mesh tool (ApplyDefaults).
    Mesh();
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh() override;

    String GetRecordText() const override;
    // Whole characters of the text, at most 15 bytes.
    void SetRecordText(const String& text) override;

    // ---- The host's quantities (0 when the host gives none) ----
    // The area of the bottom (the mesh quantities' bottomSurface).
    double GetQuantity14() override;
    // The area of the top.
    double GetQuantity15() override;
    // The area of the edges' faces.
    double GetQuantity16() override;
    // The mesh's volume.
    double GetQuantity18() override;
    // The area of the contour's holes (holesSurface).
    double GetQuantity23() override;
    // The length of the holes' edges (holesPerimeter).
    double GetQuantity25() override;
    // The holes of the contour; 0 without one.
    int32_t GetHoleCount() override;

    // ---- Attributes by part: 0 and 1 the contour, 2, 6, 8, 10 pens, 11 and 12 the cut fill's pens,
    // 5 and 7 surfaces, 3 the fill ----
    Pen GetPen(int32_t part) override;
    LineStyle GetLineStyle(int32_t part) override;
    Finish GetFinish(int32_t part) override;
    std::unique_ptr<Pattern> GetFill(int32_t part) override;
    // Part 0: the contour's, the pens of parts 2 and 10 and both cut-fill pens (not 6 and 8); parts 1,
    // 2, 6, 8, 10, 11 and 12 their own. Others: nothing.
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // A mesh's fill is its material's: nothing changes.
    void SetFill(const Pattern& fill, int32_t part) override;
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    void SetFinish(const Finish& finish, int32_t part) override;

    // ---- Geometry ----
    // The contour's first vertex in plan at the absolute elevation; the origin without a contour.
    MorPoint GetReferencePoint() override;
    // The elevation; absolute adds the home storey's level.
    double GetElevation(bool absolute) override;
    // A copy of the contour, owned by the caller; null without one.
    std::unique_ptr<MorPolygon> GetPolygon() override;
    // The contour moves in plan by the point's offset from the reference point; the elevation becomes
    // the point's z (absolute).
    void SetReferencePoint(const MorPoint& point) override;
    // With absolute, less the home storey's level.
    void SetElevation(double elevation, bool absolute) override;

    // ---- Host records and memos ----
    // The record with the header from the link and the contour's counts.
    std::unique_ptr<API_Element> CreateHostRecord() override;
    // Reads the contour (bits 0x11) and the level data (0x20) the mask names; while memos do not load
    // on demand, each that is not loaded too (KindMemo.h).
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the contour with its heights and of the level data, each loaded first; mask
    // names the polygon with its heights (0x11) and the level data (0x20) when written, and the level
    // data emptied when the host held some. Null, with mask 0, without a contour or when a part cannot
    // be read.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;
    // The contour's counts of the record.
    const API_Polygon& GetReadCounts(MemoStore& store) override;

    // ---- The mesh's own ----
    virtual void SetMeshFlag(bool flag);
    virtual bool GetMeshFlag() const;
    // The flag triples (ShapeAttributes.h).
    virtual bool IsFlagTripleSet(int32_t part) const;
    // The second byte of the part's flag triple, a flag of the host's (part 1: mainTriple, else otherTriple).
    virtual uint8_t GetTripleFlag2(int32_t part) const;
    // The third byte of the part's flag triple.
    virtual uint8_t GetTripleFlag3(int32_t part) const;
    virtual void SetFlagTriple(uint8_t value, int32_t part);
    // Writes the second byte of the part's flag triple (part 1 the main, 6 the other, 0 both).
    virtual void SetTripleFlag2(uint8_t value, int32_t part);
    // Writes the third byte of the part's flag triple, by the same parts.
    virtual void SetTripleFlag3(uint8_t value, int32_t part);
    // GetQuantity14: the bottom.
    virtual double GetMeshQuantity1();
    // GetQuantity15: the top.
    virtual double GetMeshQuantity2();
    // GetQuantity16: the edges.
    virtual double GetMeshQuantity3();
    // The record becomes the host's defaults of the mesh tool, with a memo.
    virtual void ApplyDefaults();
    // The record's block of the host's own bytes.
    virtual uint8_t* GetRecordBlock();
    virtual const uint8_t* GetRecordBlock() const;

private:
    // The record's two flag triples; the getters only read through them.
    FlagTriples Triples() const;
};

}  // namespace morvaine
