/*
 * Keeps an element's IFC entries of all kinds in one owning list and finds them by name, telling
 * the kinds apart with dynamic_cast. Beside the list stand three name indexes, each built from the
 * entries at its first request. Adding or removing a single entry updates an index that exists,
 * while adding host records in bulk drops it, to be built again when next asked for. Adding a
 * single entry replaces one of the same host name, but bulk adding does not look for duplicates.
 */
#include "framework/element/IFCDataList.h"

#include "framework/element/IFCAttribute.h"
#include "framework/element/IFCClassificationReference.h"
#include "framework/element/IFCData.h"
#include "framework/element/IFCProperty.h"
#include "host/acapi/IFC.h"

#include <algorithm>

namespace morvaine {

IFCDataList::IFCDataList() = default;

// Only the base is copied: the copy starts without indexes and builds its own on request.
IFCDataList::IFCDataList(const IFCDataList& other) : List<IFCData>(other) {}

IFCDataList::~IFCDataList() = default;

IFCProperty* IFCDataList::FindProperty(const String& name, const String& propertySetName) const
{
    for (IFCData* entry : *this) {
        auto* property = dynamic_cast<IFCProperty*>(entry);
        // An empty set name matches a property of any set, so with the same name in two sets the
        // one earlier in the list is returned.
        if (property != nullptr && property->GetName() == name &&
            (propertySetName.IsEmpty() || property->GetPropertySetName() == propertySetName))
            return property;
    }
    return nullptr;
}

IFCAttribute* IFCDataList::FindAttribute(const String& name) const
{
    for (IFCData* entry : *this) {
        auto* attribute = dynamic_cast<IFCAttribute*>(entry);
        if (attribute != nullptr && attribute->GetName() == name)
            return attribute;
    }
    return nullptr;
}

IFCClassificationReference* IFCDataList::FindClassificationReference(const String& name) const
{
    for (IFCData* entry : *this) {
        auto* reference = dynamic_cast<IFCClassificationReference*>(entry);
        if (reference != nullptr && reference->GetName() == name)
            return reference;
    }
    return nullptr;
}

void IFCDataList::AddProperty(std::unique_ptr<IFCProperty> property)
{
    if (property == nullptr)
        return;
    if (Holds(*property)) {
        // Already the list's: removing its name would delete it.
        static_cast<void>(property.release());
        return;
    }
    // An entry with the same host name and set name gives way, and the new one goes to the end of
    // the list rather than into the old place.
    RemoveProperty(*property);
    // Taken before the release below, after which the pointer is null and can no longer be asked
    // for its names.
    const String setName = property->GetPropertySetName();
    const String name = property->GetName();
    push_back(property.release());
    // A missing index is left missing: one started here would hold this name alone, while
    // GetPropertyIndex builds it from the whole list.
    if (propertyIndex_ != nullptr)
        (*propertyIndex_)[setName].push_back(name);
}

void IFCDataList::AddAttribute(std::unique_ptr<IFCAttribute> attribute)
{
    if (attribute == nullptr)
        return;
    // Tested before RemoveAttribute, which would find this same object by its name and delete it.
    // The release leaves the list as the one owner.
    if (Holds(*attribute)) {
        static_cast<void>(attribute.release());
        return;
    }
    RemoveAttribute(*attribute);
    const String name = attribute->GetName();
    push_back(attribute.release());
    if (attributeIndex_ != nullptr)
        (*attributeIndex_)[String()].push_back(name);
}

void IFCDataList::RemoveProperty(const IFCProperty& property)
{
    // Copies: the property may be the entry deleted below. Entries are matched by the host's texts,
    // which keep apart names the system page shows alike.
    const String setName = property.GetPropertySetName();
    const String name = property.GetName();
    const SharedText sharedSetName = property.GetSharedPropertySetName();
    const SharedText sharedName = property.GetSharedName();
    if (propertyIndex_ != nullptr)
        EraseName(*propertyIndex_, setName, name);
    for (auto entry = begin(); entry != end(); ++entry) {
        auto* held = dynamic_cast<IFCProperty*>(*entry);
        if (held != nullptr && HostTextOf(held->GetSharedName()) == HostTextOf(sharedName) &&
            HostTextOf(held->GetSharedPropertySetName()) == HostTextOf(sharedSetName)) {
            // Only the first match goes; a duplicate brought in by AddProperties stays. The return
            // must follow at once, since the erased iterator cannot be advanced.
            erase(entry);
            return;
        }
    }
}

void IFCDataList::RemoveAttribute(const IFCAttribute& attribute)
{
    // Copied for the same reason as in RemoveProperty: the argument may be the list's own entry.
    const String name = attribute.GetName();
    const SharedText sharedName = attribute.GetSharedName();
    if (attributeIndex_ != nullptr)
        EraseName(*attributeIndex_, String(), name);
    for (auto entry = begin(); entry != end(); ++entry) {
        auto* held = dynamic_cast<IFCAttribute*>(*entry);
        if (held != nullptr && HostTextOf(held->GetSharedName()) == HostTextOf(sharedName)) {
            erase(entry);
            return;
        }
    }
}

bool IFCDataList::AddProperties(const std::vector<API_IFCProperty>& records)
{
    // Dropped before the entries change, so the next GetPropertyIndex counts the new ones. This
    // also ends any reference that method returned earlier.
    propertyIndex_.reset();
    bool all = true;
    for (const API_IFCProperty& record : records) {
        std::unique_ptr<IFCProperty> property = IFCProperty::Create(record);
        // A refused record is skipped and the rest still go in: of three records with the second
        // refused, two are added and the result is false.
        if (property == nullptr)
            all = false;
        else
            push_back(property.release());
    }
    return all;
}

bool IFCDataList::AddAttributes(const std::vector<API_IFCAttribute>& records)
{
    attributeIndex_.reset();
    bool all = true;
    for (const API_IFCAttribute& record : records) {
        std::unique_ptr<IFCAttribute> attribute = IFCAttribute::Create(record);
        if (attribute == nullptr)
            all = false;
        else
            push_back(attribute.release());
    }
    return all;
}

bool IFCDataList::AddClassificationReferences(const std::vector<API_IFCClassificationReference>& records)
{
    classificationIndex_.reset();
    // No null check is needed, since Create makes a reference from any record.
    for (const API_IFCClassificationReference& record : records)
        push_back(IFCClassificationReference::Create(record).release());
    return true;
}

bool IFCDataList::Holds(const IFCData& entry) const
{
    // Compares addresses, not names: an equal entry in another object does not count as held.
    return std::find(begin(), end(), &entry) != end();
}

// Not const, because the first call builds the index. Names stand in list order under their set
// name, and a name occurs as often as the list holds it in that set.
const IFCNameIndex& IFCDataList::GetPropertyIndex()
{
    if (propertyIndex_ == nullptr) {
        auto index = std::make_unique<IFCNameIndex>();
        for (const IFCData* entry : *this)
            if (const auto* property = dynamic_cast<const IFCProperty*>(entry); property != nullptr)
                (*index)[property->GetPropertySetName()].push_back(property->GetName());
        propertyIndex_ = std::move(index);
    }
    return *propertyIndex_;
}

const IFCNameIndex& IFCDataList::GetAttributeIndex()
{
    if (attributeIndex_ == nullptr) {
        auto index = std::make_unique<IFCNameIndex>();
        // Attributes have no set, so their names all go under one key, the same default String
        // that AddAttribute and RemoveAttribute use.
        for (const IFCData* entry : *this)
            if (const auto* attribute = dynamic_cast<const IFCAttribute*>(entry); attribute != nullptr)
                (*index)[String()].push_back(attribute->GetName());
        attributeIndex_ = std::move(index);
    }
    return *attributeIndex_;
}

const IFCNameIndex& IFCDataList::GetClassificationIndex()
{
    if (classificationIndex_ == nullptr) {
        auto index = std::make_unique<IFCNameIndex>();
        for (const IFCData* entry : *this)
            if (const auto* reference = dynamic_cast<const IFCClassificationReference*>(entry); reference != nullptr)
                (*index)[String()].push_back(reference->GetName());
        classificationIndex_ = std::move(index);
    }
    return *classificationIndex_;
}

// Takes out one occurrence of the name, so with two equal names the other remains. An unknown key
// or name changes nothing.
void IFCDataList::EraseName(IFCNameIndex& index, const String& key, const String& name)
{
    const auto entry = index.find(key);
    if (entry == index.end())
        return;
    std::vector<String>& names = entry->second;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end())
        names.erase(found);
    // A key whose last name is gone is dropped too, so the index shows no set without properties.
    // This comes last because names refers into the erased entry.
    if (names.empty())
        index.erase(entry);
}

}  // namespace morvaine
