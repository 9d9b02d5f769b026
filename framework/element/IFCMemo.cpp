/*
 * Keeps an element's IFC entries in a list read from the host on demand, and sends changes to the
 * host before the list takes them. The finders and changers call Load first, which creates the
 * list and reads the kinds whose bit in loaded_ is still clear. A change then needs the bit of its
 * kind, a valid Guid, a complete record and the host's consent. Only after that is the list
 * changed.
 */
#include "framework/element/IFCMemo.h"

#include "framework/element/IFCAttribute.h"
#include "framework/element/IFCClassificationReference.h"
#include "framework/element/IFCProperty.h"
#include "framework/project/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/IFC.h"

#include <vector>

namespace morvaine {

IFCMemo::IFCMemo() = default;

// The bits must travel with the list: the bulk additions in Load replace nothing, so a copy with
// entries but clear bits would read them in a second time.
IFCMemo::IFCMemo(const IFCMemo& other)
    : list_(other.list_ != nullptr ? std::make_unique<IFCDataList>(*other.list_) : nullptr), loaded_(other.loaded_)
{
}

IFCMemo& IFCMemo::operator=(const IFCMemo& other)
{
    if (this != &other) {
        list_ = other.list_ != nullptr ? std::make_unique<IFCDataList>(*other.list_) : nullptr;
        loaded_ = other.loaded_;
    }
    return *this;
}

IFCMemo::~IFCMemo() = default;

IFCProperty* IFCMemo::FindProperty(const String& name, const String& propertySetName)
{
    Load();
    return list_->FindProperty(name, propertySetName);
}

IFCAttribute* IFCMemo::FindAttribute(const String& name)
{
    Load();
    return list_->FindAttribute(name);
}

IFCClassificationReference* IFCMemo::FindClassificationReference(const String& name)
{
    Load();
    return list_->FindClassificationReference(name);
}

bool IFCMemo::SetProperty(const IFCProperty& property)
{
    Load();
    Guid guid;
    // Adding to a kind not yet read would leave the entry in the list twice once Load appends the
    // host's records.
    if ((loaded_ & kProperties) == 0 || !GetSendableGuid(guid))
        return false;
    API_IFCProperty record;
    if (!property.ToHostRecord(record))
        return false;
    if (ACAPI_Element_SetIFCProperty(guid.GetHostGuid(), record) != acapi::kNoError)
        return false;
    // The test is by identity. Adding a clone of an entry the list holds would replace that entry
    // and delete the one the caller still refers to.
    if (!list_->Holds(property))
        list_->AddProperty(std::unique_ptr<IFCProperty>(property.Clone()));
    return true;
}

bool IFCMemo::SetAttribute(const IFCAttribute& attribute)
{
    Load();
    Guid guid;
    if ((loaded_ & kAttributes) == 0 || !GetSendableGuid(guid))
        return false;
    API_IFCAttribute record;
    if (!attribute.ToHostRecord(record))
        return false;
    if (ACAPI_Element_SetIFCAttribute(guid.GetHostGuid(), record) != acapi::kNoError)
        return false;
    if (!list_->Holds(attribute))
        list_->AddAttribute(std::unique_ptr<IFCAttribute>(attribute.Clone()));
    return true;
}

bool IFCMemo::RemoveProperty(const String& name, const String& propertySetName)
{
    Load();
    Guid guid;
    if ((loaded_ & kProperties) == 0 || !GetSendableGuid(guid))
        return false;
    // With an empty set name the match may lie in any set, so the record and the list removal
    // below use the found property's own set name, not the argument.
    IFCProperty* property = list_->FindProperty(name, propertySetName);
    if (property == nullptr)
        return false;
    API_IFCProperty record;
    if (!property->ToHostRecord(record))
        return false;
    if (ACAPI_Element_RemoveIFCProperty(guid.GetHostGuid(), record) != acapi::kNoError)
        return false;
    list_->RemoveProperty(*property);
    return true;
}

bool IFCMemo::RemovePropertySet(const String& propertySetName)
{
    Load();
    if ((loaded_ & kProperties) == 0)
        return false;
    const IFCNameIndex& index = list_->GetPropertyIndex();
    const auto entry = index.find(propertySetName);
    if (entry == index.end())
        return false;
    // A copy: each removal takes its name out of the index.
    const std::vector<String> names = entry->second;
    bool removed = true;
    // The call stands before && so that a failure does not stop the loop: if the second of three
    // removals fails, the third is still tried and the result is false.
    for (const String& name : names)
        removed = RemoveProperty(name, propertySetName) && removed;
    return removed;
}

void IFCMemo::Load()
{
    // Callers dereference list_ right after Load, so it must exist even when nothing can be read.
    if (list_ == nullptr)
        list_ = std::make_unique<IFCDataList>();
    if (IsIFCDataLoaded())
        return;
    const Element* element = GetElement();
    if (element == nullptr || !element->GetGuid().IsValid()) {
        // Not in the host: the memo holds what it was given.
        loaded_ = kEveryPart;
        return;
    }
    // Each kind the host refuses stays unread, to be asked for again at the next use.
    const API_Guid guid = element->GetGuid().GetHostGuid();
    // Each bit is set only after its read succeeded: if the host refuses the attributes alone,
    // loaded_ becomes 1 + 4 = 5, and the next Load asks for attributes only.
    if ((loaded_ & kProperties) == 0) {
        std::vector<API_IFCProperty> properties;
        if (ACAPI_Element_GetIFCProperties(guid, &properties) == acapi::kNoError) {
            list_->AddProperties(properties);
            loaded_ |= kProperties;
        }
    }
    if ((loaded_ & kAttributes) == 0) {
        std::vector<API_IFCAttribute> attributes;
        if (ACAPI_Element_GetIFCAttributes(guid, &attributes) == acapi::kNoError) {
            list_->AddAttributes(attributes);
            loaded_ |= kAttributes;
        }
    }
    if ((loaded_ & kReferences) == 0) {
        std::vector<API_IFCClassificationReference> references;
        if (ACAPI_Element_GetIFCClassificationReferences(guid, &references) == acapi::kNoError) {
            list_->AddClassificationReferences(references);
            loaded_ |= kReferences;
        }
    }
}

bool IFCMemo::IsIFCDataLoaded() const { return loaded_ == kEveryPart; }

String IFCMemo::GetGlobalId()
{
    String text;
    if (const IFCAttribute* attribute = FindAttribute("GlobalId"); attribute != nullptr)
        if (const Setting* value = attribute->GetValue(); value != nullptr)
            value->GetText(text);
    return text;
}

const IFCNameIndex& IFCMemo::GetPropertyIndex()
{
    Load();
    return list_->GetPropertyIndex();
}

const IFCNameIndex& IFCMemo::GetAttributeIndex()
{
    Load();
    return list_->GetAttributeIndex();
}

const IFCNameIndex& IFCMemo::GetClassificationIndex()
{
    Load();
    return list_->GetClassificationIndex();
}

// Element is not a base of this class, so the cast searches the whole object; while the memo part
// itself is being constructed or destroyed it finds nothing.
Element* IFCMemo::GetElement() { return dynamic_cast<Element*>(this); }

bool IFCMemo::GetSendableGuid(Guid& guid)
{
    const Element* element = GetElement();
    if (element == nullptr)
        return false;
    guid = element->GetGuid();
    return guid.IsValid();
}

}  // namespace morvaine
