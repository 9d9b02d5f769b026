// Owning lists of attributes of one kind, such as a walk over the attribute database gathers: the
// layers of the project for a layer combination's states, for instance. A selection hands out the
// links of its members and stores them all at once.
#pragma once

#include "framework/project/AttrRefList.h"
#include "framework/project/Attribute.h"
#include "framework/project/Forward.h"
#include "framework/project/Specification.h"
#include "framework/foundation/Vector.h"

#include <memory>
#include <utility>

namespace morvaine {

// What every selection of attributes offers, whatever its kind.
class BaseAttrSelection {
public:
    BaseAttrSelection() = default;
    BaseAttrSelection(const BaseAttrSelection&) = default;
    BaseAttrSelection& operator=(const BaseAttrSelection&) = default;
    virtual ~BaseAttrSelection();

    // A copy of each member's link, in order; the caller owns the list.
    virtual std::unique_ptr<AttrRefList> GetLinks() const = 0;
    // Takes the attribute (moved out of `attribute`) when it is of the selection's kind, and answers
    // true; any other kind stays with the caller and the answer is false.
    virtual bool Add(std::unique_ptr<Attribute>& attribute) = 0;
};

// An owning list of the objects of one kind that a container hands out: a Vector of them, named after
// the base kind and the container they come from.
template <typename Base, typename T, typename Container>
class Selection : public Vector<T> {};

template <typename T>
class AttributeSelection : public BaseAttrSelection, public Selection<Attribute, T, Specification> {
public:
    AttributeSelection() = default;
    // Takes every attribute of the walk that is of the selection's kind, from the walk's current one to
    // its end; the others are deleted as the walk passes them. The walk writes nothing back.
    explicit AttributeSelection(Specification::iterator walk) { Fill(std::move(walk)); }

    std::unique_ptr<AttrRefList> GetLinks() const override
    {
        auto links = std::make_unique<AttrRefList>();
        for (const T* member : *this)
            if (member != nullptr)
                links->push_back(member->GetVuve().Clone());
        return links;
    }

    bool Add(std::unique_ptr<Attribute>& attribute) override
    {
        T* member = dynamic_cast<T*>(attribute.get());
        if (member == nullptr)
            return false;
        // Room first, so that nothing can throw once the attribute has changed hands; the room grows by
        // doubling, as a vector's own does, so that adding stays cheap in a long selection.
        if (this->size() == this->capacity())
            this->reserve(this->size() < 8 ? 8 : this->size() * 2);
        this->push_back(static_cast<T*>(attribute.release()));
        return true;
    }

    // Stores every member through the database given, or without one through the database its own link
    // names; a member without a database fails. True only when every member was stored (an empty
    // selection too); every member is tried.
    bool StoreAll(Specification* database = nullptr)
    {
        bool stored = true;
        for (T* member : *this) {
            if (member == nullptr)
                continue;
            Specification* target = database != nullptr ? database : member->GetVuve().GetDatabase();
            if (target == nullptr || !target->StoreAttribute(*member))
                stored = false;
        }
        return stored;
    }

    // As the constructor from a walk.
    void Fill(Specification::iterator walk)
    {
        walk.SetWriteBack(false);
        while (!walk.IsEnd()) {
            std::unique_ptr<Attribute> current(walk.Get());
            const bool taken = Add(current);
            // A member taken is the selection's: the walk only forgets it. One refused goes back to the
            // walk, which deletes it as it steps on.
            static_cast<void>(current.release());
            walk.Advance(!taken);
        }
    }
};

}  // namespace morvaine
