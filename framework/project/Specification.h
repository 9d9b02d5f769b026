// The project's attribute database: the one object through which the framework counts, reads, finds,
// stores and deletes the host's attributes, and turns host records into Attribute objects through the
// attribute creator registries. The project owns exactly one, for the life of the module; it keeps no
// attributes and no cache of its own.
//
// Its iterators walk the attributes of one type, or of every type from pens (1) to building materials
// (18), asking the host for each index in turn, so that the gaps deleted attributes leave are skipped.
#pragma once

#include "framework/project/Attribute.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Database.h"
#include "framework/project/Forward.h"
#include "framework/project/IteratorBase.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/HostRead.h"
#include "framework/foundation/Vector.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class AttrRefList;

class Specification : public Database {
public:
    // Which attributes a walk takes: those of one type, or with type 0 all of them. Subclasses may
    // refuse attributes in Accept.
    class Filter {
    public:
        // With useCachedCount set, a forward walk takes the count of the type it walks from the filter
        // (written at every attribute found) instead of asking the host each time.
        Filter(uint8_t type, bool useCachedCount) : type_(type), useCachedCount_(useCachedCount) {}
        Filter(const Filter& other) = default;
        Filter& operator=(const Filter& other) = default;
        virtual ~Filter();

        // A heap copy; the caller owns it.
        virtual Filter* Clone() const;
        // Takes every attribute.
        virtual bool Accept(Attribute& attribute) const;

        uint8_t GetType() const { return type_; }
        bool UsesCachedCount() const { return useCachedCount_; }
        AttributeIndex GetCachedCount() const { return count_; }
        void SetCachedCount(AttributeIndex count) { count_ = count; }

    private:
        uint8_t type_ = 0;
        bool useCachedCount_ = false;
        AttributeIndex count_;
    };

    using iterator = morvaine::iterator<Specification, Attribute, AttributeVuve, Filter, Vector<AttributeVuve>>;
    using reverse_iterator =
        morvaine::reverse_iterator<Specification, Attribute, AttributeVuve, Filter, Vector<AttributeVuve>>;
    using const_iterator = morvaine::const_iterator<Specification, Attribute, AttributeVuve, Filter, Vector<AttributeVuve>>;

    explicit Specification(Project* project);
    ~Specification() override;

    // Nothing is cached.
    void ClearCache() override;
    // "Specification".
    String GetTypeName() const override;

    // The host's count of the type: the highest index in use. For type 0 the sum of the counts of types
    // 1 to 18, at most 32,767.
    virtual AttributeIndex GetAttributeCount(uint8_t type);
    // The pen nearest to the colour and the width: the nearest colour (by the distance of the three
    // components), and of pens equally near the one whose width differs least (either way); of pens
    // equal in both, the last. Pen 1 when the project has no pens.
    virtual AttributeIndex FindNearestPen(double red, double green, double blue, double width);
    // The first location whose second coordinate lies within 1.0 of `second` and whose first lies
    // within 1.0 of `first` (degrees; both inclusive); index 0 when none does.
    virtual AttributeIndex FindCity(double second, double first);
    // Answers false.
    virtual bool Query6();
    // A new definition record of the attribute's variable-length parts (a negative composite or layer
    // combination index taken as its absolute value); null when the host gives none, whose error is then
    // the last error.
    virtual AttributeDefinition GetDefinition(const AttributeVuve& link);
    // The same read, telling an attribute with nothing to read from a refusal: kRead with the definition;
    // kNone when the host has no such attribute (an attribute not stored among them); kRefused when the
    // host refuses, so that nothing is to be taken for the parts. The host's error is the last error.
    HostRead ReadDefinition(const AttributeVuve& link, AttributeDefinition& definition);
    // The host's error of the last GetDefinition.
    virtual GSErrCode GetLastError() const { return lastError_; }
    // Writes the attribute to the host under its kind's type: changes the attribute of its index when it
    // has one and belongs to this database, otherwise creates a new one. On success the attribute takes
    // the host's header (with the index of a new attribute) and a link to this database. False when the
    // host refuses and for the kinds the host keeps no table of.
    virtual bool StoreAttribute(Attribute& attribute);
    // Deletes the attributes of the links: one host call per type, in ascending order of type. True only
    // when every call succeeded; every type is tried.
    virtual bool DeleteAttributes(const AttrRefList& links);
    virtual bool DeleteAttribute(const AttributeVuve& link);
    // A new attribute of the link as the creators make it from the host's record; null for type 0, an
    // index that is not positive (a negative composite or layer combination index counts as its absolute
    // value), an attribute the host does not have and a record no creator takes.
    virtual std::unique_ptr<Attribute> GetAttribute(const AttributeVuve& link);
    // The same read, telling an attribute there is none of from a refusal: kRead with the new attribute;
    // kNone, with none, for everything GetAttribute answers null for but a refusal; kRefused, with none,
    // when the host refuses to give the record, so that nothing is to be taken for the attribute.
    HostRead ReadAttribute(const AttributeVuve& link, std::unique_ptr<Attribute>& attribute);
    // The next (or with forward clear the previous) attribute after the link that the filter takes: of
    // the filter's type when it has one, otherwise moving on through the types. Null at the end. The
    // filter's cached count becomes the count of the type at every attribute found (0 backward).
    virtual std::unique_ptr<Attribute> GetNextAttribute(const AttributeVuve& from, bool forward, Filter& filter);
    // As GetAttribute of the link; with a filter, also null for another type than the filter's (when it
    // has one) and for an attribute the filter refuses.
    virtual std::unique_ptr<Attribute> GetAttribute(const AttributeVuve& link, const Filter* filter);
    // Keeps the code as the last error and answers it.
    virtual GSErrCode SetLastError(GSErrCode code);

    // Walks over the attributes the filter takes: forward from the first of its type (pens with type 0),
    // backward from the last (building materials with type 0), or forward without writing back. With
    // write back, each attribute is stored as the walk steps past it. The default iterator of each kind
    // is the end.
    iterator GetAttributes(const Filter& filter, bool writeBack);
    reverse_iterator GetAttributesReverse(const Filter& filter, bool writeBack);
    const_iterator GetConstAttributes(const Filter& filter);

    Project* GetProject() const { return project_; }

private:
    // The first attribute of a walk and the filter it found it with.
    std::unique_ptr<Attribute> First(const Filter& filter, bool forward, std::unique_ptr<Filter>& walk);

    Project* project_;  // not owned
    GSErrCode lastError_ = 0;
};

template <>
struct IterationTraits<Specification> {
    static Specification* GetContainer(const AttributeVuve& link) { return link.GetDatabase(); }
    static Attribute* MakeItem(Specification& database, const AttributeVuve& link, Specification::Filter& filter)
    {
        return database.GetAttribute(link, &filter).release();
    }
    static Attribute* GetNext(Specification& database, const AttributeVuve& link, bool forward,
                              Specification::Filter& filter)
    {
        return database.GetNextAttribute(link, forward, filter).release();
    }
    static bool Store(Specification& database, Attribute& attribute) { return database.StoreAttribute(attribute); }
    static AttributeVuve GetLink(const Attribute& attribute) { return attribute.GetVuve(); }
};

}  // namespace morvaine
