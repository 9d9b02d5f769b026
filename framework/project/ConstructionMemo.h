// The structure of a composite: a stack of cores (skins) with an edge line before the first, between each
// two and after the last, so n cores have n + 1 edges. The host keeps them as two handles of records in
// the composite's attribute definition; this memo holds them as two owned lists, read from and written to
// an attribute memo store. The composite attribute mixes it in and answers its LoadMemo.
#pragma once

#include "framework/project/Memo.h"
#include "framework/foundation/Vector.h"
#include "host/acapi/Attributes.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class ConstructionMemo : public Memo {
public:
    // One core as the host describes it.
    class Core : public API_CompositeCore {
    public:
        Core() : API_CompositeCore{} {}
        explicit Core(const API_CompositeCore& record) : API_CompositeCore(record) {}
        Core(const Core& other) = default;
        Core& operator=(const Core& other) = default;
        virtual ~Core();
        virtual Core* Clone() const;
    };
    // One edge as the host describes it.
    class Edge : public API_CompositeEdge {
    public:
        Edge() : API_CompositeEdge{} {}
        explicit Edge(const API_CompositeEdge& record) : API_CompositeEdge(record) {}
        Edge(const Edge& other) = default;
        Edge& operator=(const Edge& other) = default;
        virtual ~Edge();
        virtual Edge* Clone() const;
    };
    // The owned records; a copy is deep.
    class CoreList : public Vector<Core> {};
    class EdgeList : public Vector<Edge> {};

    // Every part but one bit: the mask the owner passes on to its load.
    static constexpr uint32_t kMemoMask = 0xEFFFFFFF;

    // No lists: not loaded.
    ConstructionMemo();
    // The loaded flag and a deep copy of each list that exists.
    ConstructionMemo(const ConstructionMemo& other);
    ConstructionMemo& operator=(const ConstructionMemo&) = delete;
    ~ConstructionMemo() override;

    // Both lists exist.
    bool IsLoaded() const override;
    // Writes the cores and edges as two new handles into the store's core and edge fields (handles there
    // before are freed). False, writing nothing, while a list is missing.
    bool WriteTo(MemoStore& store) override;
    // Reads the cores and edges of the store. A definition without cores, or whose edge count is not the
    // core count plus one, is no structure: false, no lists.
    bool ReadFrom(MemoStore& store) override;
    virtual uint32_t GetMemoMask() const;

    // Each query loads the structure first (with the memo's mask).
    // The number of cores or edges; 0 without a structure.
    uint32_t GetCoreCount();
    uint32_t GetEdgeCount();
    // The record at the index, which stays the memo's; null past the end or without a structure.
    Core* GetCore(uint32_t index);
    Edge* GetEdge(uint32_t index);
    // Takes the core and puts it at the index in place of the core there (which is deleted unless it is
    // the same object); nothing (the core is deleted) at or past the count or without a structure.
    void SetCore(std::unique_ptr<Core> core, uint32_t index);

private:
    std::unique_ptr<CoreList> cores_;
    std::unique_ptr<EdgeList> edges_;
};

}  // namespace morvaine
