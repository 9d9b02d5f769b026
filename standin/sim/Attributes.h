// The project's attributes as the host keeps them: one table per attribute type, each attribute a whole
// record (header and the kind's part) with its definition parts, and the project file's "attributes"
// section. The rules of the tables are those of host/acapi/Attributes.h.
#pragma once

#include "standin/sim/PartParameters.h"
#include "standin/sim/ProjectFile.h"
#include "host/acapi/Attributes.h"
#include "host/gs/Types.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class Host;

class Attributes : public ProjectSection {
public:
    // The definition parts of an attribute, by field (0 for field 1): the bytes of each handle, or
    // nothing for a field without one.
    using Definition = std::array<std::optional<std::vector<uint8_t>>, 16>;

    // The definition fields (0 for field 1) of a composite's cores and edges (whole API_CompositeCore and
    // API_CompositeEdge records), of a layer combination's layer states (whole API_LayerStat records), and
    // of a zone category's stamp parameters. Create and modify refuse (kErrBadParameter) a field that
    // holds a part of a record, and parameters that are no handle of whole API_AddParType records with
    // live value handles. The host keeps the parameters as a library part's 'PARD' section holds them
    // (ZoneParametersBytes) and hands them out as new records, each array with a new value handle;
    // 'ATDD' frees the value handles with the field.
    static constexpr size_t kCompositeCoresField = 11;
    static constexpr size_t kCompositeEdgesField = 12;
    static constexpr size_t kLayerStatesField = 13;
    static constexpr size_t kZoneParametersField = 14;

    // The name the host gives layer 1 in a new project.
    static constexpr const char* kFirstLayerName = "ArchiCAD Layer";

    explicit Attributes(Host& host);
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;

    // A cleared record of the type with the name (UTF-8, kept in the system code page) and flags.
    static API_Attribute MakeRecord(int32_t type, const std::string& name, uint16_t flags = 0);
    // "layer", "pen", ... ("attribute type 12" for the types without a name).
    static std::string KindName(int32_t type);
    // The layer states of a combination's definition, in the order kept, and their bytes.
    static std::vector<API_LayerStat> LayerStatesOf(const Definition& definition);
    static std::vector<uint8_t> LayerStatesBytes(const std::vector<API_LayerStat>& states);
    // The records of a definition field that holds records one after the other, and their bytes.
    template <typename Record>
    static std::vector<Record> RecordsOf(const Definition& definition, size_t field);
    template <typename Record>
    static std::vector<uint8_t> RecordsBytes(const std::vector<Record>& records);
    // A zone category's stamp parameters as the definition keeps them (none without the field; nullopt
    // for a field of other bytes), and the bytes the definition keeps of parameters.
    static std::optional<PartParameters> ZoneParametersOf(const Definition& definition);
    static std::vector<uint8_t> ZoneParametersBytes(const PartParameters& parameters);
    // "layer 3 \"Notes\" hidden locked": the kind, index and name (UTF-8), and a layer's flags by name
    // (another kind's flags as a number when there are any).
    static std::string Describe(const API_Attribute& record);

    // ---- The open project's attributes (indexes, names and records as the module sees them) ----
    const API_Attribute* Find(int32_t type, int16_t index) const;
    // The attribute of the type whose name (UTF-8) is that, whole and exact.
    const API_Attribute* FindByName(int32_t type, const std::string& name) const;
    // The highest index in use of the type (0 when none).
    int16_t GetNum(int32_t type) const;
    // The indexes in use of the type, ascending.
    std::vector<int16_t> GetIndexes(int32_t type) const;
    const Definition* GetDefinition(int32_t type, int16_t index) const;
    // The Windows path of the texture file of the surface of that index; empty for none.
    std::string GetTextureFile(int16_t index) const;

    // ---- What the host does, for the module's requests and the user's steps alike (nothing is told
    // or logged here) ----
    // Creates an attribute under the type's next index (written into the record's header). With a
    // definition, the bytes of its handles are kept. The refusals of ACAPI_Attribute_Create.
    GSErrCode Create(API_Attribute& record, const API_AttributeDef* defs = nullptr);
    // Replaces the attribute the record's type and index name. The refusals of ACAPI_Attribute_Modify.
    GSErrCode Modify(const API_Attribute& record, const API_AttributeDef* defs = nullptr);
    // Deletes the attributes of the type with those indexes, all or none. The refusals of
    // ACAPI_Attribute_DeleteMore.
    GSErrCode Delete(int32_t type, const std::vector<int16_t>& indexes);
    // The user makes the layer of that name (UTF-8) with the flags, or gives the layer of that name the
    // flags hidden, locked and outside the workspace as given (its other flags stay). The layer's index
    // goes to *index. kErrNoProject when no project is open, kErrBadParameter for an empty name or one
    // that does not fit; each refusal is told in the host's notices.
    GSErrCode SetLayer(const std::string& name, uint16_t flags, int16_t* index = nullptr);

    // ---- A test sets the project's attributes as a project would have them ----
    // Puts the record at its index (1 to 32767), replacing an attribute there, with the definition
    // given (a surface's texture file is the path its location names; the location stays the caller's);
    // the type's next index comes after it. Throws std::invalid_argument for a type outside 1 to
    // 18, an index outside 1 to 32767, or a name another attribute of the type has.
    void Put(const API_Attribute& record, const Definition& definition = {});
    // Empties the tables but for layer 1, as a project that never had other attributes holds them.
    void ClearToFirstLayer();

    // The section "attributes" of the project file: [{"type": 2, "lastIndex": 5, "attributes":
    // [{"index": 1, "flags": 0, "name": "ArchiCAD Layer", "value": 0, "rest": "<base64>",
    // "definition": {"14": "<base64>"}}]}]. The header's fields and each kind's own fields are kept by
    // name (a pen's "colour" and "width"; a surface's "surfaceType", reflections, colours and texture
    // fields, with its texture file as a Windows path under "textureFile"; a location's "latitude",
    // "longitude" and "timeZone"; a profile's three flags; a building material's fill, pens, surface and
    // physical values; a layer combination's "layerCount" and "reserved", and its layer states as
    // "layerStates": [{"layer": 2, "flags": 1, "value": 0}]; a composite's "coreCount" and "useFlags",
    // its cores as "cores": [{"buildingMaterial": 1, "fillPen": 1, "fillBackgroundPen": 0, "flags": 0,
    // "thickness": 0.2}] and its edges as "edges": [{"lineType": 1, "linePen": 1, "flags": 0}], each
    // record with a "rest" of its other bytes when they are not all zero; a zone category's "code",
    // "stampName" and "colour", and its stamp parameters as "parameters", in the form the library keeps
    // a part's parameters in (standin/sim/PartParameters.h)); "rest" holds the other bytes of the record
    // (left out when they are all zero), "definition" the bytes of each other definition field that has a
    // handle, by field number. "lastIndex" is the highest index the type ever gave, so that a reopened
    // project gives no index twice. A file without the section gets the tables of a new project; one
    // whose layers lack layer 1 gets layer 1 as a new project has it.
    const char* GetKey() const override { return "attributes"; }
    nlohmann::json Save() const override;
    std::function<void()> Load(const nlohmann::json& section) override;
    // The tables of a new project: layer 1, pen 1, a solid line type, a solid fill, a font, a surface
    // and a building material (see the README).
    void Clear() override;

private:
    struct Entry {
        API_Attribute record;  // a surface's texture location is null here: the host keeps its path
        Definition definition;
        std::string textureFile;  // a surface's texture file, a Windows path in UTF-8; empty for none
        // The name in UTF-8 as the project file held it, written back while the record's name still
        // reads so in the system page (which may hold it only in part); empty for none.
        std::string fullName = {};
    };
    struct Table {
        std::map<int16_t, Entry> entries;
        int16_t lastIndex = 0;  // the highest index the table ever gave
    };
    using Tables = std::map<int32_t, Table>;

    void SetHandlers(Host& host);
    GSErrCode GetAttribute(API_Attribute& record);
    GSErrCode CountAttributes(const int32_t& type, int16_t& count);
    GSErrCode SearchAttribute(API_Attr_Head& head);
    GSErrCode CreateAttribute(API_Attribute& record, const API_AttributeDef* defs);
    GSErrCode ModifyAttribute(const API_Attribute& record, const API_AttributeDef* defs);
    GSErrCode DeleteAttribute(const API_Attr_Head& head);
    // The indexes are a block of int16_t values.
    GSErrCode DeleteAttributes(const API_Attr_Head& head, GSConstPtr indexes);
    GSErrCode GetAttributeDefinition(const int32_t& type, const int16_t& index, API_AttributeDef& defs);
    GSErrCode DisposeAttributeDefinition(API_AttributeDef& defs) const;
    // Deletes the attributes, all or none, telling each one deleted once.
    GSErrCode DeleteTelling(int32_t type, const std::vector<int16_t>& indexes);
    // kErrNoProject when no project is open, kErrBadParameter for a type outside 1 to 18.
    GSErrCode CheckRequest(int32_t type) const;
    Entry* FindEntry(int32_t type, int16_t index);
    // The index of the attribute of the type named by the record's name bytes, other than `except`; 0
    // when none.
    int16_t IndexOfName(int32_t type, const char* name, int16_t except) const;
    static void EnsureFirstLayer(Tables& tables);
    // The tables of a new project.
    static Tables NewProjectTables();
    // The entry the host keeps of a record handed in: its texture location becomes a path.
    static Entry MakeEntry(const API_Attribute& record, Definition definition);

    Host& host_;
    Tables tables_;
};

template <typename Record>
std::vector<Record> Attributes::RecordsOf(const Definition& definition, size_t field)
{
    std::vector<Record> records;
    if (field < definition.size() && definition[field]) {
        const std::vector<uint8_t>& bytes = *definition[field];
        records.resize(bytes.size() / sizeof(Record));
        if (!records.empty())
            std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
    }
    return records;
}

template <typename Record>
std::vector<uint8_t> Attributes::RecordsBytes(const std::vector<Record>& records)
{
    std::vector<uint8_t> bytes(records.size() * sizeof(Record));
    if (!bytes.empty())
        std::memcpy(bytes.data(), records.data(), bytes.size());
    return bytes;
}

}  // namespace sim
