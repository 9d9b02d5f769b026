// The reference to one attribute of a project: its index, its type code and the attribute database that
// holds it. A value: cheap to copy, owning nothing; the database it names is the project's, which lives
// as long as the module.
#pragma once

#include "framework/project/Forward.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/foundation/String.h"

#include <cstdint>

struct API_Attr_Head;

namespace morvaine {

class AttributeVuve {
public:
    // Every constructor that takes a database applies one rule: a null database with a non-zero index
    // becomes the current project's attribute database; with index 0 it stays null.

    // Index 0, type 0, no database.
    AttributeVuve() = default;
    // The type and index of a host attribute header.
    AttributeVuve(const API_Attr_Head& head, Specification* database);
    AttributeVuve(AttributeIndex index, uint8_t type, Specification* database);
    AttributeVuve(int16_t index, uint8_t type, Specification* database);
    // The attribute of that name and type as the host finds it (the name cut to 255 bytes of whole
    // characters); index 0 when the host finds none.
    AttributeVuve(const String& name, uint8_t type, Specification* database);
    AttributeVuve(const AttributeVuve& other) = default;
    AttributeVuve& operator=(const AttributeVuve& other) = default;
    virtual ~AttributeVuve();

    // A heap copy; the caller owns it.
    virtual AttributeVuve* Clone() const;

    AttributeIndex GetIndex() const { return index_; }
    uint8_t GetType() const { return type_; }
    Specification* GetDatabase() const { return database_; }
    void SetIndex(AttributeIndex index) { index_ = index; }
    void SetType(uint8_t type) { type_ = type; }
    void SetDatabase(Specification* database) { database_ = database; }

    // A type and an index other than 0; the database is not asked.
    bool IsValid() const { return type_ != 0 && index_.GetIndex() != 0; }
    // Equal indexes, types and databases (the index's flag byte is not compared).
    bool operator==(const AttributeVuve& other) const;

private:
    void ApplyDatabaseRule();

    AttributeIndex index_;
    Specification* database_ = nullptr;  // not owned
    uint8_t type_ = 0;
};

}  // namespace morvaine
