// The IFC data of the project's elements as the host keeps them: each element's properties, attributes
// and classification references by the element's Guid, the six element functions of host/acapi/IFC.h
// that read and write them, and the project file's "ifcData" section.
#pragma once

#include "standin/sim/Elements.h"
#include "standin/sim/ProjectFile.h"
#include "host/acapi/IFC.h"
#include "host/gs/Guid.h"
#include "host/gs/Types.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <unordered_map>
#include <vector>

namespace sim {

class Host;

// One element's IFC data, each kind of entry in its order.
struct ElementIFCData {
    std::vector<API_IFCProperty> properties;
    std::vector<API_IFCAttribute> attributes;
    std::vector<API_IFCClassificationReference> classificationReferences;

    bool IsEmpty() const { return properties.empty() && attributes.empty() && classificationReferences.empty(); }
};

// Whether two records hold the same, field by field: the host's records have no comparison of their own.
bool SameValue(const API_IFCPropertyValue& a, const API_IFCPropertyValue& b);
bool SameProperty(const API_IFCProperty& a, const API_IFCProperty& b);
bool SameAttribute(const API_IFCAttribute& a, const API_IFCAttribute& b);
bool SameClassificationReference(const API_IFCClassificationReference& a, const API_IFCClassificationReference& b);

class IFCData : public ProjectSection {
public:
    explicit IFCData(Host& host);
    IFCData(const IFCData&) = delete;
    IFCData& operator=(const IFCData&) = delete;

    // The element's data; null when nothing was ever set for it.
    const ElementIFCData* Find(const GS::Guid& element) const;
    // The element's data for a test or a file to fill, made empty when there are none. The host does not
    // ask whether the project has the element: data of an element it lacks are never read or saved.
    ElementIFCData& Get(const GS::Guid& element);
    // A copy the host makes of an element takes the element's data with it.
    void Copy(const GS::Guid& from, const GS::Guid& to);
    // A deleted element's data go with it.
    void Forget(const GS::Guid& element) { data_.erase(element); }

    // The section "ifcData" of the project file: the data of the project's elements that have any, in
    // the elements' order: [{"guid": ..., "properties": [property], "attributes": [attribute],
    // "classificationReferences": [reference]}], with
    //   property: {"kind": 0, "set": ..., "name": ..., "description": ..., "flags": 0, and of the
    //             record's value parts those that hold anything: "single", "lower", "upper": value;
    //             "list", "enumeration", "selected", "defining", "defined": [value]}
    //   value: {"type": ..., "real": 0.0, "integer": 0, "boolean": false, "text": ..., "primitive": 0}
    //   attribute: {"name": ..., "type": ..., "value": ..., "hasValue": true, "flags": 0}
    //   reference: {"name": ..., "location": ..., "locationFlags": 0, "itemReference": ...,
    //               "itemReferenceFlags": 0, "description": ..., "descriptionFlags": 0,
    //               "classification": {"source": ..., "edition": ..., "editionDate": ..., "name": ...}}
    // Texts are UTF-8; a key an entry lacks has its field's empty or zero value.
    const char* GetKey() const override { return "ifcData"; }
    nlohmann::json Save() const override;
    std::function<void()> Load(const nlohmann::json& section) override;
    void Clear() override { data_.clear(); }

private:
    void SetHandlers(Host& host);
    // The element a call names, or null, with the reason in the call's log: a null Guid or one the
    // project has no element of.
    Element* FindElement(const API_Guid* guid);

    // The readers copy out one list of the element's data, counted in the log by the list's word.
    template <class Record>
    GSErrCode ReadList(const API_Guid* guid, std::vector<Record>* answer, std::vector<Record> ElementIFCData::*list,
                       const char* one, const char* many);
    GSErrCode GetProperties(const API_Guid* guid, std::vector<API_IFCProperty>* properties);
    GSErrCode GetAttributes(const API_Guid* guid, std::vector<API_IFCAttribute>* attributes);
    GSErrCode GetClassificationReferences(const API_Guid* guid,
                                          std::vector<API_IFCClassificationReference>* references);
    // Setting replaces the entry of the same name or adds one; removing takes a property away. A
    // missing record is refused once the element is found, so that the log names the element.
    GSErrCode SetProperty(const API_Guid* guid, const API_IFCProperty* property);
    GSErrCode SetAttribute(const API_Guid* guid, const API_IFCAttribute* attribute);
    GSErrCode RemoveProperty(const API_Guid* guid, const API_IFCProperty* property);

    Host& host_;
    std::unordered_map<GS::Guid, ElementIFCData, GuidHash> data_;
};

}  // namespace sim
