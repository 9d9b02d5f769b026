// An attribute of the project (a pen, a layer, a line type ...) as the framework wraps it: the abstract
// base of every attribute kind. An attribute holds its link at once and a heap copy of the host's record
// only from the first access to a field, when it asks its attribute database for it; an attribute the
// database does not know becomes a new one of its kind, with index 0 and no database. Fields are read
// and changed in that copy; nothing reaches the host until the attribute database stores the attribute.
//
// Storeys and phases are attributes of type 0: named and compared like attributes, stored in no host
// table.
#pragma once

#include "framework/project/AttributeVuve.h"
#include "framework/project/Forward.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/HostRead.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>

struct API_Attr_Head;
struct API_AttributeDef;
union API_Attribute;

namespace morvaine {

// Frees the handles of a host definition record and the record.
struct AttributeDefinitionDeleter {
    void operator()(API_AttributeDef* definition) const;
};
// A host definition record of an attribute's variable-length parts, with its handles.
using AttributeDefinition = std::unique_ptr<API_AttributeDef, AttributeDefinitionDeleter>;

class Attribute {
public:
    Attribute(const Attribute& other) = default;
    // Copies the link; each kind copies its record itself.
    Attribute& operator=(const Attribute& other) = default;
    // Kinds free their record; the host's attribute is untouched.
    virtual ~Attribute();

    // A new attribute of the same kind with a copy of the link and of the record; the caller owns it.
    virtual Attribute* Clone() const = 0;
    // The record's index is not 0 and the link is valid; loads the record.
    virtual bool IsValid();
    virtual const AttributeVuve& GetVuve() const { return link_; }
    // The kind's type code (0 for the kinds the host keeps no table of).
    virtual uint8_t GetType() const = 0;
    // The link's index.
    virtual AttributeIndex GetIndex() const;
    // The 16-bit flags and the name of the record's header.
    virtual uint16_t GetFlags();
    virtual String GetName();
    // Copies the link, keeping the kind's own type: a kind never takes another kind's type from a link.
    virtual void SetVuve(const AttributeVuve& link);
    // Index 0 and no database; the type stays.
    virtual void ClearVuve();
    virtual void SetFlags(uint16_t flags);
    // At most 255 bytes of whole characters.
    virtual void SetName(const String& name);
    // A new host record holding a copy of the record; null for the kinds the host keeps no table of.
    virtual std::unique_ptr<API_Attribute> CreateHostRecord() = 0;
    // A new host definition record with the kind's variable-length parts; null for a kind without any.
    virtual AttributeDefinition CreateHostDefinition() = 0;
    // The header of the record, loaded on first use, for reading and for writing.
    virtual API_Attr_Head& GetRecord() = 0;

protected:
    // The link's index and database, the kind's type.
    Attribute(const AttributeVuve& link, uint8_t type);

    // Reads what the link's database holds under the link into `found` (Specification::ReadAttribute):
    // kRead with a new attribute; kNone, with none, without a database or when the database has none;
    // kRefused, with none, when the host refuses the read.
    HostRead FetchFromDatabase(std::unique_ptr<Attribute>& found) const;

private:
    AttributeVuve link_;
};

// Orders two attributes by their indexes (signed).
bool IndexLess(const Attribute* a, const Attribute* b);
// Two attributes of equal indexes.
bool IndexEqual(const Attribute* a, const Attribute* b);

}  // namespace morvaine
