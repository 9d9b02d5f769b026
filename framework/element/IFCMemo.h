// The IFC data of an element, mixed into the element kinds that carry them: the element's attributes,
// properties and classification references, read from the host on first use (once: later changes in
// the host are not seen) and written back one entry at a time. A kind of entry whose read the host
// refuses stays unread and is asked for again at the next use; until it is read, no entry of that kind
// is set or removed. The memo finds its element by what the
// object it is part of is; a memo that is part of no element holds nothing and sends nothing.
//
// The host takes a change only for an element it knows: a memo whose element has no Guid refuses every
// change without asking the host, and the list changes only when the host has taken the change, so the
// memo never shows what the host does not have.
#pragma once

#include "framework/element/IFCDataList.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Element;
class IFCAttribute;
class IFCClassificationReference;
class IFCProperty;

class IFCMemo {
public:
    IFCMemo();
    // A copy of the other's entries when it has loaded them; otherwise the copy loads on first use.
    IFCMemo(const IFCMemo& other);
    IFCMemo& operator=(const IFCMemo& other);
    virtual ~IFCMemo();

    // The first property of the name in the property set (in any set for an empty set name), attribute
    // or classification reference of the name; null when there is none. The memo keeps it: a caller may
    // change it and give it back to SetProperty or SetAttribute.
    virtual IFCProperty* FindProperty(const String& name, const String& propertySetName);
    virtual IFCAttribute* FindAttribute(const String& name);
    virtual IFCClassificationReference* FindClassificationReference(const String& name);
    // Gives the element the property in the host, in place of its property of the same name and
    // property set; then the memo holds it too: an entry of the memo itself (one a finder answered)
    // stays where it is, any other is copied in. False, with nothing sent or changed, for a memo of no
    // element or of an element without a Guid, while the element's properties could not be read, and
    // for a property whose record is not complete; false, with the memo unchanged, when the host
    // refuses. The caller keeps the property given.
    virtual bool SetProperty(const IFCProperty& property);
    // As SetProperty, for an attribute in place of the attribute of its name.
    virtual bool SetAttribute(const IFCAttribute& attribute);
    // Removes the property of the name in the property set (any set for an empty set name) from the host
    // and then from the memo. False, with nothing sent, when the memo has no such property or cannot send
    // (as SetProperty); false, with the memo unchanged, when the host refuses.
    virtual bool RemoveProperty(const String& name, const String& propertySetName);
    // RemoveProperty for each property of the set, in order; true when the set had properties and each
    // was removed.
    virtual bool RemovePropertySet(const String& propertySetName);

    // Reads each kind of the element's IFC data from the host that was not read before. A kind whose
    // read the host refuses stays unread (none of its entries is found, and setting or removing one
    // answers false), so that the next use asks again.
    void Load();
    // Every kind of entry is read (or the memo is part of no element in the host).
    bool IsIFCDataLoaded() const;
    // The text of the "GlobalId" attribute's value; empty when the element has none.
    String GetGlobalId();
    // The name indexes of the loaded entries.
    const IFCNameIndex& GetPropertyIndex();
    const IFCNameIndex& GetAttributeIndex();
    const IFCNameIndex& GetClassificationIndex();

private:
    // The element this memo is part of; null for none.
    Element* GetElement();
    // The element's Guid when changes may go to the host: the memo is part of an element with a Guid.
    bool GetSendableGuid(Guid& guid);

    // The kinds of entry read: bits of the properties, the attributes and the classification references.
    static constexpr uint8_t kProperties = 1;
    static constexpr uint8_t kAttributes = 2;
    static constexpr uint8_t kReferences = 4;
    static constexpr uint8_t kEveryPart = kProperties | kAttributes | kReferences;

    std::unique_ptr<IFCDataList> list_;  // null until first loaded
    uint8_t loaded_ = 0;
};

}  // namespace morvaine
