// The IFC data of elements: reading an element's properties ('IFPG'), attributes ('IFAG') and
// classification references ('IFCG'), setting a property ('IFPS') or an attribute ('IFAS'), and
// removing a property ('IFPR').
//
// The host's rules: every element of the project may carry IFC data, kept by its Guid; an element's
// data start empty, a copy of an element takes them and a deleted element's go with it. The readers
// hand out copies, in the order the entries were first set. Setting replaces the entry of the same name
// (a property: of the same name and property-set name; names compare as written) where it stands, or
// adds the entry at the end; removing a property the element lacks is refused. The host keeps every
// field as given, flag bytes and the value parts of other kinds included, and reads none of them. A
// call naming a null Guid or an element the project does not have is refused and changes nothing. A
// change counts in the element's stamp.

#include "standin/sim/IFCData.h"

#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "host/acapi/Errors.h"
#include "host/gs/UniString.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace sim {
namespace {

using Json = nlohmann::json;

// The text is copied into an owned std::string, so nothing the caller keeps points into the
// converted buffer.
std::string IFCUtf8(const GS::UniString& text) { return text.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8); }

GS::UniString IFCFromUtf8(const std::string& text) { return GS::UniString(text.c_str(), GS::kCharCodeUTF8); }

// An absent key reads as empty text, but a key that is present with anything other than a string,
// null included, makes get throw, so a malformed file is not taken for an empty field.
GS::UniString IFCTextAt(const Json& entry, const char* key)
{
    return entry.contains(key) ? IFCFromUtf8(entry.at(key).get<std::string>()) : GS::UniString();
}

// "Pset_WallCommon" in the log and the notices.
std::string IFCQuoted(const GS::UniString& text)
{
    std::string quoted(1, '"');
    quoted += IFCUtf8(text);
    quoted += '"';
    return quoted;
}

std::string PropertyText(const API_IFCPropertyHead& head)
{
    return "IFC property " + IFCQuoted(head.propertySetName) + " / " + IFCQuoted(head.propertyName);
}

// Empty means equal in all six fields to a default-constructed value. A number 0.0 that carries a
// type name of its own is therefore not empty and is still written to the file.
bool IsEmptyIFCValue(const API_IFCPropertyValue& value) { return SameValue(value, API_IFCPropertyValue{}); }

// All six fields are written whatever the type name says, so a value comes back from the file
// exactly as it was set, including fields its type does not use.
Json ValueToJson(const API_IFCPropertyValue& value)
{
    return {{"type", IFCUtf8(value.valueType)},   {"real", value.doubleValue},      {"integer", value.intValue},
            {"boolean", value.boolValue},      {"text", IFCUtf8(value.stringValue)}, {"primitive", value.primitiveType}};
}

// A missing key leaves the field at its default, so only a key of the wrong JSON type throws.
API_IFCPropertyValue ValueFromJson(const Json& json)
{
    if (!json.is_object())
        throw std::runtime_error("an IFC value that is no object");
    API_IFCPropertyValue value;
    value.valueType = IFCTextAt(json, "type");
    value.doubleValue = json.value("real", 0.0);
    // The type of the default decides the type that value() returns. With a plain 0 it would be
    // int, and where int has 32 bits a stored 5000000000 would come back as 705032704.
    value.intValue = json.value("integer", int64_t{0});
    value.boolValue = json.value("boolean", false);
    value.stringValue = IFCTextAt(json, "text");
    value.primitiveType = json.value("primitive", int32_t{0});
    return value;
}

Json ValuesToJson(const std::vector<API_IFCPropertyValue>& values)
{
    Json array = Json::array();
    for (const API_IFCPropertyValue& value : values)
        array.push_back(ValueToJson(value));
    return array;
}

// An absent key gives an empty vector, the counterpart of writers that leave empty lists out. A
// key that is present must hold an array, and one record that read refuses by throwing abandons
// the whole list. Record has to be named at the call, as it cannot be deduced from the arguments.
template <typename Record, typename Read>
std::vector<Record> ArrayFromJson(const Json& entry, const char* key, Read read)
{
    std::vector<Record> records;
    if (!entry.contains(key))
        return records;
    const Json& array = entry.at(key);
    if (!array.is_array())
        throw std::runtime_error(std::string("\"") + key + "\" that is no array");
    for (const Json& record : array)
        records.push_back(read(record));
    return records;
}

// The record's value parts, by their keys in the file.
struct ValuePart {
    // The key and the pointer to member stand together, so writing, reading and comparing a
    // property can all loop over one table. A part added to the table is picked up by all three.
    const char* key;
    API_IFCPropertyValue API_IFCProperty::*value;
};
// The same pairing for the parts that hold a list of values. It is a type of its own because the
// member pointer has a different type.
struct ValueArrayPart {
    const char* key;
    std::vector<API_IFCPropertyValue> API_IFCProperty::*values;
};
// These keys are the file format. If one is renamed, parts saved under the old key are read as
// absent and silently become empty values.
constexpr ValuePart kValueParts[] = {
    {"single", &API_IFCProperty::singleValue},
    {"lower", &API_IFCProperty::lowerBound},
    {"upper", &API_IFCProperty::upperBound},
};
// Here too the keys are what saved files hold. The table's order sets only the order of writing
// and comparing, since reading looks each part up by key.
constexpr ValueArrayPart kValueArrayParts[] = {
    {"list", &API_IFCProperty::listValues},
    {"enumeration", &API_IFCProperty::enumerationValues},
    {"selected", &API_IFCProperty::selectedValues},
    {"defining", &API_IFCProperty::definingValues},
    {"defined", &API_IFCProperty::definedValues},
};

// The head is written in full, while value parts appear only when they hold something. A
// single-value property thus normally has "single" and none of the list keys, and reading restores
// the omitted parts as defaults.
Json PropertyToJson(const API_IFCProperty& property)
{
    const API_IFCPropertyHead& head = property.head;
    Json json = {{"kind", head.propertyType},
                 {"set", IFCUtf8(head.propertySetName)},
                 {"name", IFCUtf8(head.propertyName)},
                 {"description", IFCUtf8(head.propertyDescription)},
                 {"flags", head.flags}};
    // Leaving out an empty value loses nothing, as an absent key is read back as a
    // default-constructed value, which is what IsEmptyIFCValue compares with.
    for (const ValuePart& part : kValueParts)
        if (!IsEmptyIFCValue(property.*part.value))
            json[part.key] = ValueToJson(property.*part.value);
    for (const ValueArrayPart& part : kValueArrayParts)
        if (!(property.*part.values).empty())
            json[part.key] = ValuesToJson(property.*part.values);
    return json;
}

// Turns one record of the file back into a property, throwing on malformed input. Parts are read
// by the keys present, not by the kind, so parts belonging to another kind survive a save and
// load.
API_IFCProperty PropertyFromJson(const Json& json)
{
    if (!json.is_object())
        throw std::runtime_error("an IFC property that is no object");
    API_IFCProperty property;
    // The kind is the one required key: at() throws when it is missing, where the other fields
    // fall back to empty or zero.
    property.head.propertyType = json.at("kind").get<int32_t>();
    property.head.propertySetName = IFCTextAt(json, "set");
    property.head.propertyName = IFCTextAt(json, "name");
    property.head.propertyDescription = IFCTextAt(json, "description");
    property.head.flags = json.value("flags", uint8_t{0});
    for (const ValuePart& part : kValueParts)
        if (json.contains(part.key))
            property.*part.value = ValueFromJson(json.at(part.key));
    // No test for the key is needed here, because ArrayFromJson returns an empty list when it is
    // absent.
    for (const ValueArrayPart& part : kValueArrayParts)
        property.*part.values = ArrayFromJson<API_IFCPropertyValue>(json, part.key, ValueFromJson);
    return property;
}

Json AttributeToJson(const API_IFCAttribute& attribute)
{
    // hasValue is stored beside the text, so an attribute whose value is an empty string stays
    // distinct from one without a value.
    return {{"name", IFCUtf8(attribute.attributeName)},
            {"type", IFCUtf8(attribute.attributeType)},
            {"value", IFCUtf8(attribute.attributeValue)},
            {"hasValue", attribute.hasValue},
            {"flags", attribute.flags}};
}

API_IFCAttribute AttributeFromJson(const Json& json)
{
    if (!json.is_object())
        throw std::runtime_error("an IFC attribute that is no object");
    API_IFCAttribute attribute;
    attribute.attributeName = IFCTextAt(json, "name");
    attribute.attributeType = IFCTextAt(json, "type");
    attribute.attributeValue = IFCTextAt(json, "value");
    attribute.hasValue = json.value("hasValue", false);
    attribute.flags = json.value("flags", uint8_t{0});
    return attribute;
}

Json ReferenceToJson(const API_IFCClassificationReference& reference)
{
    const API_IFCClassification& classification = reference.classification;
    // The nested classification is written even when its four texts are empty, though the reader
    // also accepts a reference without it.
    return {{"name", IFCUtf8(reference.name)},
            {"location", IFCUtf8(reference.location)},
            {"locationFlags", reference.locationFlags},
            {"itemReference", IFCUtf8(reference.itemReference)},
            {"itemReferenceFlags", reference.itemReferenceFlags},
            {"description", IFCUtf8(reference.description)},
            {"descriptionFlags", reference.descriptionFlags},
            {"classification",
             {{"source", IFCUtf8(classification.source)},
              {"edition", IFCUtf8(classification.edition)},
              {"editionDate", IFCUtf8(classification.editionDate)},
              {"name", IFCUtf8(classification.name)}}}};
}

API_IFCClassificationReference ReferenceFromJson(const Json& json)
{
    if (!json.is_object())
        throw std::runtime_error("a classification reference that is no object");
    API_IFCClassificationReference reference;
    reference.name = IFCTextAt(json, "name");
    reference.location = IFCTextAt(json, "location");
    reference.locationFlags = json.value("locationFlags", uint8_t{0});
    reference.itemReference = IFCTextAt(json, "itemReference");
    reference.itemReferenceFlags = json.value("itemReferenceFlags", uint8_t{0});
    reference.description = IFCTextAt(json, "description");
    reference.descriptionFlags = json.value("descriptionFlags", uint8_t{0});
    if (json.contains("classification")) {
        const Json& classification = json.at("classification");
        // This check cannot be left to the reads below. contains() is false for anything but an
        // object, so a number or string here would otherwise pass as a classification with four
        // empty texts.
        if (!classification.is_object())
            throw std::runtime_error("a classification that is no object");
        reference.classification.source = IFCTextAt(classification, "source");
        reference.classification.edition = IFCTextAt(classification, "edition");
        reference.classification.editionDate = IFCTextAt(classification, "editionDate");
        reference.classification.name = IFCTextAt(classification, "name");
    }
    return reference;
}

// An empty list adds no key at all, which ArrayFromJson reads back as an empty list. A key already
// in the entry is overwritten.
template <typename Record, typename Write>
void ArrayToJson(Json& entry, const char* key, const std::vector<Record>& records, Write write)
{
    if (records.empty())
        return;
    Json array = Json::array();
    for (const Record& record : records)
        array.push_back(write(record));
    entry[key] = std::move(array);
}

bool SameIFCValues(const std::vector<API_IFCPropertyValue>& a, const std::vector<API_IFCPropertyValue>& b)
{
    // The form of std::equal that takes both ends returns false for different lengths. With only
    // the start of b it would read past the end when b is the shorter. Order counts: {1, 2} and
    // {2, 1} differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameValue);
}

// The two names alone identify a property. Its kind is not part of the key, so a list property set
// under the names of a single-value one replaces it, and "Width" in two property sets is two
// properties.
bool NamesIFCProperty(const API_IFCProperty& property, const GS::UniString& setName, const GS::UniString& name)
{
    return property.head.propertySetName == setName && property.head.propertyName == name;
}

// Only 1 takes the singular: 0 gives "0 properties", 1 gives "1 property".
std::string IFCCount(size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

// Doubles are compared exactly, with no tolerance, so 0.1 + 0.2 and 0.3 count as different.
// IsEmptyIFCValue relies on this comparison to decide which parts are saved, so a field added to
// the value has to be added here too.
bool SameValue(const API_IFCPropertyValue& a, const API_IFCPropertyValue& b)
{
    return a.doubleValue == b.doubleValue && a.intValue == b.intValue && a.boolValue == b.boolValue &&
           a.stringValue == b.stringValue && a.primitiveType == b.primitiveType && a.valueType == b.valueType;
}

// Every value part is compared, including those the kind does not use: two single-value properties
// with equal heads and single values still differ if one also carries list values.
bool SameProperty(const API_IFCProperty& a, const API_IFCProperty& b)
{
    const bool sameHead = a.head.propertyType == b.head.propertyType &&
                          a.head.propertySetName == b.head.propertySetName &&
                          a.head.propertyName == b.head.propertyName &&
                          a.head.propertyDescription == b.head.propertyDescription && a.head.flags == b.head.flags;
    if (!sameHead)
        return false;
    // The loops use the same tables as the JSON functions, so what is saved and what is compared
    // stay in step.
    for (const ValuePart& part : kValueParts)
        if (!SameValue(a.*part.value, b.*part.value))
            return false;
    for (const ValueArrayPart& part : kValueArrayParts)
        if (!SameIFCValues(a.*part.values, b.*part.values))
            return false;
    return true;
}

bool SameAttribute(const API_IFCAttribute& a, const API_IFCAttribute& b)
{
    return a.attributeName == b.attributeName && a.attributeType == b.attributeType &&
           a.attributeValue == b.attributeValue && a.hasValue == b.hasValue && a.flags == b.flags;
}

// The classification inside is compared field by field, and a difference in a flag byte alone
// makes the references unequal.
bool SameClassificationReference(const API_IFCClassificationReference& a, const API_IFCClassificationReference& b)
{
    return a.name == b.name && a.location == b.location && a.locationFlags == b.locationFlags &&
           a.itemReference == b.itemReference && a.itemReferenceFlags == b.itemReferenceFlags &&
           a.description == b.description && a.descriptionFlags == b.descriptionFlags &&
           a.classification.source == b.classification.source &&
           a.classification.edition == b.classification.edition &&
           a.classification.editionDate == b.classification.editionDate &&
           a.classification.name == b.classification.name;
}

IFCData::IFCData(Host& host) : host_(host) { SetHandlers(host); }

// Looks without adding an entry, so nullptr tells that the element has never been given data. The
// pointer leads into the map and holds until that entry is erased or Load's result replaces the
// map.
const ElementIFCData* IFCData::Find(const GS::Guid& element) const
{
    auto found = data_.find(element);
    return found != data_.end() ? &found->second : nullptr;
}

// Adds an empty entry when there is none. Callers therefore finish their checks first, so that a
// refused call leaves the map as it was.
ElementIFCData& IFCData::Get(const GS::Guid& element) { return data_[element]; }

// Makes the target's data equal to the source's, in both directions: a source without an entry
// removes whatever the target held. Copying an element onto itself changes nothing.
void IFCData::Copy(const GS::Guid& from, const GS::Guid& to)
{
    auto found = data_.find(from);
    if (found == data_.end())
        data_.erase(to);
    else if (from != to)
        data_[to] = ElementIFCData(found->second);
}

// Ties each element call to its method here. The three readers share ReadList, while the three
// changing calls each do their own checks.
void IFCData::SetHandlers(Host& host)
{
    host.On(Family::Element, acapi::kElementGetIFCProperties, *this, &IFCData::GetProperties);
    host.On(Family::Element, acapi::kElementGetIFCAttributes, *this, &IFCData::GetAttributes);
    host.On(Family::Element, acapi::kElementGetIFCClassificationReferences, *this,
            &IFCData::GetClassificationReferences);
    host.On(Family::Element, acapi::kElementSetIFCProperty, *this, &IFCData::SetProperty);
    host.On(Family::Element, acapi::kElementSetIFCAttribute, *this, &IFCData::SetAttribute);
    host.On(Family::Element, acapi::kElementRemoveIFCProperty, *this, &IFCData::RemoveProperty);
}

// The common first step of all the handlers. It logs why an element was not found and returns
// nullptr, which they turn into kErrBadParameter. The null test has to come before IsNull, which
// dereferences the pointer.
Element* IFCData::FindElement(const API_Guid* guid)
{
    if (guid == nullptr || guid->IsNull()) {
        host_.LogDetail("a null Guid");
        return nullptr;
    }
    Element* element = host_.Elements().Find(*guid);
    if (element == nullptr)
        host_.LogDetail("no element " + GuidText(*guid));
    return element;
}

// One body for the three readers: list selects the vector within ElementIFCData, and Record is
// deduced from it. On refusal the caller's vector is left untouched; on success its former content
// is replaced.
template <class Record>
GSErrCode IFCData::ReadList(const API_Guid* guid, std::vector<Record>* answer,
                            std::vector<Record> ElementIFCData::*list, const char* one, const char* many)
{
    const Element* element = FindElement(guid);
    if (element == nullptr || answer == nullptr)
        return acapi::kErrBadParameter;
    // Find is used rather than Get so that reading never creates an entry. An existing element
    // without one is no error: it answers an empty list with kNoError.
    const ElementIFCData* data = Find(*guid);
    *answer = data != nullptr ? data->*list : std::vector<Record>();
    host_.LogDetail(Elements::Describe(*element) + ": " + IFCCount(answer->size(), one, many));
    return acapi::kNoError;
}

GSErrCode IFCData::GetProperties(const API_Guid* guid, std::vector<API_IFCProperty>* properties)
{
    return ReadList(guid, properties, &ElementIFCData::properties, "property", "properties");
}

GSErrCode IFCData::GetAttributes(const API_Guid* guid, std::vector<API_IFCAttribute>* attributes)
{
    return ReadList(guid, attributes, &ElementIFCData::attributes, "attribute", "attributes");
}

GSErrCode IFCData::GetClassificationReferences(const API_Guid* guid,
                                               std::vector<API_IFCClassificationReference>* references)
{
    return ReadList(guid, references, &ElementIFCData::classificationReferences, "classification reference",
                    "classification references");
}

// The order matters: find the element, log the request, check the head, and only then touch the
// stored data. A refused call is thus still logged but leaves no empty entry and no raised stamp.
GSErrCode IFCData::SetProperty(const API_Guid* guid, const API_IFCProperty* property)
{
    Element* element = FindElement(guid);
    if (element == nullptr || property == nullptr)
        return acapi::kErrBadParameter;
    const API_IFCPropertyHead& head = property->head;
    host_.LogDetail(Elements::Describe(*element) + ", " + PropertyText(head) + " of kind " +
                    std::to_string(head.propertyType));
    // Both ends of the range are allowed, which relies on the kind constants being ordered from
    // single value to table value. Both names must be filled, as together they are the key used
    // for replacing and removing.
    if (head.propertyType < acapi::kIFCPropertySingleValue || head.propertyType > acapi::kIFCPropertyTableValue ||
        head.propertyName.IsEmpty() || head.propertySetName.IsEmpty())
        return acapi::kErrBadParameter;
    std::vector<API_IFCProperty>& properties = Get(*guid).properties;
    // With A, B and C held, setting B again gives A, new B, C, and setting D gives A, B, C, D.
    auto same = std::find_if(properties.begin(), properties.end(), [&](const API_IFCProperty& held) {
        return NamesIFCProperty(held, head.propertySetName, head.propertyName);
    });
    // Kept as a flag because push_back may reallocate the vector and invalidate same, while the
    // notice below still needs to know which case it was.
    const bool replacing = same != properties.end();
    // The record is replaced whole, not merged: value parts the new property leaves empty are
    // empty afterwards, even if the old one had them.
    if (replacing)
        *same = *property;
    else
        properties.push_back(*property);
    ++element->modiStamp;
    host_.Notice((replacing ? "replaced the " : "set the ") + PropertyText(head) + " of " +
                 Elements::Describe(*element));
    return acapi::kNoError;
}

// Works as SetProperty does, but the name alone is the key and the only field checked. An
// attribute with an empty type or value is accepted.
GSErrCode IFCData::SetAttribute(const API_Guid* guid, const API_IFCAttribute* attribute)
{
    Element* element = FindElement(guid);
    if (element == nullptr || attribute == nullptr)
        return acapi::kErrBadParameter;
    host_.LogDetail(Elements::Describe(*element) + ", IFC attribute " + IFCQuoted(attribute->attributeName));
    if (attribute->attributeName.IsEmpty())
        return acapi::kErrBadParameter;
    std::vector<API_IFCAttribute>& attributes = Get(*guid).attributes;
    auto same = std::find_if(attributes.begin(), attributes.end(), [&](const API_IFCAttribute& held) {
        return held.attributeName == attribute->attributeName;
    });
    const bool replacing = same != attributes.end();
    if (replacing)
        *same = *attribute;
    else
        attributes.push_back(*attribute);
    ++element->modiStamp;
    host_.Notice(std::string(replacing ? "replaced the " : "set the ") + "IFC attribute " +
                 IFCQuoted(attribute->attributeName) + " of " + Elements::Describe(*element));
    return acapi::kNoError;
}

// Only the two names of the given property are used to find the record, so the caller need not
// fill in its kind or values.
GSErrCode IFCData::RemoveProperty(const API_Guid* guid, const API_IFCProperty* property)
{
    Element* element = FindElement(guid);
    if (element == nullptr || property == nullptr)
        return acapi::kErrBadParameter;
    const API_IFCPropertyHead& head = property->head;
    host_.LogDetail(Elements::Describe(*element) + ", " + PropertyText(head));
    // The map is searched directly, because Get would leave an empty entry behind for an element
    // that had no data.
    auto data = data_.find(*guid);
    if (data == data_.end())
        return acapi::kErrBadParameter;
    std::vector<API_IFCProperty>& properties = data->second.properties;
    auto same = std::find_if(properties.begin(), properties.end(), [&](const API_IFCProperty& held) {
        return NamesIFCProperty(held, head.propertySetName, head.propertyName);
    });
    if (same == properties.end()) {
        host_.LogDetail("which it does not have");
        return acapi::kErrBadParameter;
    }
    // Erasing moves the later properties up and keeps their order. The element's entry stays even
    // when this was its last property; Save skips such empty entries.
    properties.erase(same);
    ++element->modiStamp;
    // head belongs to the caller's property, not to the erased record, so it can still be read
    // here.
    host_.Notice("removed the " + PropertyText(head) + " of " + Elements::Describe(*element));
    return acapi::kNoError;
}

// The result is an array even when nothing is stored, and Load accepts an empty one.
Json IFCData::Save() const
{
    Json section = Json::array();
    // The loop runs over the project's elements rather than the map, so the file follows the
    // element order instead of the hash order, and data under a Guid no element has is not
    // written.
    for (const Element* element : host_.Elements().GetAll()) {
        const ElementIFCData* data = Find(GuidFromText(element->guid));
        if (data == nullptr || data->IsEmpty())
            continue;
        // The double braces make an object with one member. With single braces the library would
        // build the array ["guid", ...] instead, and adding keys to it below would throw.
        Json entry = {{"guid", element->guid}};
        ArrayToJson(entry, "properties", data->properties, PropertyToJson);
        ArrayToJson(entry, "attributes", data->attributes, AttributeToJson);
        ArrayToJson(entry, "classificationReferences", data->classificationReferences, ReferenceToJson);
        section.push_back(std::move(entry));
    }
    return section;
}

// Loading has two steps. Everything is parsed and checked into a separate map first, and any throw
// leaves data_ as it was; only calling the returned function puts the new data in place. That
// function holds this, so it must not be called after the object is gone.
std::function<void()> IFCData::Load(const Json& section)
{
    std::unordered_map<GS::Guid, ElementIFCData, GuidHash> read;
    // A null section counts as no IFC data. The map stays empty, and calling the returned function
    // then clears what was held before.
    if (!section.is_null()) {
        if (!section.is_array())
            throw std::runtime_error("IFC data that are no array");
        for (const Json& entry : section) {
            const GS::Guid guid = GuidFromText(entry.at("guid").get<std::string>());
            // A repeated Guid has to be caught here, since emplace would keep the first entry and
            // silently drop the second.
            if (guid.IsNull() || read.count(guid) != 0)
                throw std::runtime_error("IFC data of a null Guid, or twice of one element");
            ElementIFCData data;
            data.properties = ArrayFromJson<API_IFCProperty>(entry, "properties", PropertyFromJson);
            data.attributes = ArrayFromJson<API_IFCAttribute>(entry, "attributes", AttributeFromJson);
            data.classificationReferences =
                ArrayFromJson<API_IFCClassificationReference>(entry, "classificationReferences", ReferenceFromJson);
            read.emplace(guid, std::move(data));
        }
    }
    // The map is moved into the function but copied out of it, as a lambda's captures are const
    // unless it is mutable. Calling the function again therefore restores the same loaded data.
    return [this, read = std::move(read)] { data_ = read; };
}

}  // namespace sim
