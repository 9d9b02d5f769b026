// InputOutput's folder object: a folder of the file system, found (or made) when the object is made.
#pragma once

#include "host/gs/Time.h"
#include "host/gs/Types.h"
#include "host/io/Location.h"
#include "host/io/Name.h"

namespace IO {

class Folder {
public:
    enum class OnNotFound : uint8_t { Fail, Create };

    // The folder at the location. With Create, a missing folder is made, together with the missing
    // folders above it. The status tells whether the folder exists: kErrBadLocation for an empty
    // location, kErrNotFound, kErrNotAFolder when a file has the name.
    explicit Folder(const Location& location, OnNotFound notFound = OnNotFound::Fail);
    // The folder of that name inside the parent; kErrBadName for a name that is not valid.
    Folder(const Folder& parent, const Name& name, OnNotFound notFound = OnNotFound::Fail);

    // The result of the last call: 0 when the folder was found (or made).
    GSErrCode GetStatus() const { return status_; }

    GSErrCode GetLocation(Location* location) const;
    // The time of the folder's last change, in host time.
    GSErrCode GetModificationTime(GSTime* time) const;

private:
    Location location_;
    GSErrCode status_ = 0;
};

}  // namespace IO
