// One edit of elements (a move, a turn about a vertical axis, a mirror or a stretch) in the form the
// host's element edit call takes. The element layer keeps these for its elements and hands the record,
// unchanged, to the host; the framework never applies one to points itself.
#pragma once

#include "framework/geometry/Forward.h"
#include "host/acapi/Edit.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Transformation {
public:
    // The transformation of an edit the host reported: a drag or a stretch moves from the origin by the
    // reported displacement (a stretch in plan only), a rotation turns about the reported centre from
    // the x direction to its reported image, a mirror mirrors about the reported axis. Of another type
    // only the type is kept.
    explicit Transformation(const API_ActTranPars& report);
    // Of the type, about origin (in plan); copy makes the host edit copies rather than the elements.
    Transformation(uint32_t type, bool copy, const MorPoint& origin);
    Transformation(const Transformation& other) = default;
    Transformation& operator=(const Transformation& other) = default;
    virtual ~Transformation() = default;

    // A heap copy of the same kind; the caller owns it.
    virtual Transformation* Clone() const;
    // The same type and flag, origins equal in plan, and the begin, end and third points equal in 3D,
    // each within the geometry tolerance.
    virtual bool IsEqual(const Transformation& other) const;

    // The transformation of the element edit the host is notifying; null when it is notifying none.
    static std::unique_ptr<Transformation> CreateEditTransformation();

    // The begin and end points become the line's start and end.
    void SetLine(const Line& line);

    uint32_t GetType() const { return record_.typeID; }
    // The record for the host's element edit call.
    const API_EditPars& GetHostRecord() const { return record_; }

protected:
    // An empty record (all 0) of the type, flag set.
    explicit Transformation(uint32_t type);

    API_EditPars record_;
};

}  // namespace morvaine
