// The IFC data of one element: an owning list of its attributes, properties and classification
// references, in the host's order, with lookups by name and indexes of the names, each built when first
// asked for and kept up to date by the list's own additions and removals.
#pragma once

#include "framework/foundation/List.h"
#include "framework/foundation/String.h"

#include <map>
#include <memory>
#include <vector>

struct API_IFCAttribute;
struct API_IFCClassificationReference;
struct API_IFCProperty;

namespace morvaine {

class IFCAttribute;
class IFCClassificationReference;
class IFCData;
class IFCProperty;

// The names of entries of one kind by key, each list in the entries' order: properties under their
// property-set names (the empty text for none), attributes and classification references all under the
// empty text.
using IFCNameIndex = std::map<String, std::vector<String>>;

class IFCDataList : public List<IFCData> {
public:
    IFCDataList();
    // A clone of every entry, in order; the indexes are built again when asked for.
    IFCDataList(const IFCDataList& other);
    IFCDataList& operator=(const IFCDataList& other) = delete;
    ~IFCDataList() override;

    // The first property of the name in the property set (in any set for an empty set name); null when
    // there is none. The list keeps it.
    virtual IFCProperty* FindProperty(const String& name, const String& propertySetName) const;
    virtual IFCAttribute* FindAttribute(const String& name) const;
    virtual IFCClassificationReference* FindClassificationReference(const String& name) const;
    // Takes the property (nothing for null) in place of the entry of its name and property set. A
    // property the list holds already stays where it is.
    virtual void AddProperty(std::unique_ptr<IFCProperty> property);
    // Takes the attribute (nothing for null) in place of the entry of its name. An attribute the list
    // holds already stays where it is.
    virtual void AddAttribute(std::unique_ptr<IFCAttribute> attribute);
    // Deletes the first property of the given one's name and property set (an empty set name matching
    // only an empty one), which may be the given one itself.
    virtual void RemoveProperty(const IFCProperty& property);
    // Deletes the first attribute of the given one's name, which may be the given one itself.
    virtual void RemoveAttribute(const IFCAttribute& attribute);

    // Append an entry for each host record that gives one, in order, replacing nothing; the index of
    // the kind is built again when next asked for. False when some record gave no entry.
    bool AddProperties(const std::vector<API_IFCProperty>& records);
    bool AddAttributes(const std::vector<API_IFCAttribute>& records);
    bool AddClassificationReferences(const std::vector<API_IFCClassificationReference>& records);

    // The list holds this very entry.
    bool Holds(const IFCData& entry) const;

    // The index of each kind, built from the list when first asked for; the list keeps it.
    const IFCNameIndex& GetPropertyIndex();
    const IFCNameIndex& GetAttributeIndex();
    const IFCNameIndex& GetClassificationIndex();

private:
    // Erases the first name in the entry of the key, and the entry when it is left empty.
    static void EraseName(IFCNameIndex& index, const String& key, const String& name);

    std::unique_ptr<IFCNameIndex> propertyIndex_;
    std::unique_ptr<IFCNameIndex> attributeIndex_;
    std::unique_ptr<IFCNameIndex> classificationIndex_;
};

}  // namespace morvaine
