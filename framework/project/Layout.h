// A layout or a master layout: a sheet of the project's book, with its own record of name, number and
// custom data, read from the host when the layout is made (again at the next use when the host refused
// it then) and written back by SetName and SetNumber.
#pragma once

#include "framework/project/Drawing.h"
#include "host/acapi/Layout.h"

namespace morvaine {

class Layout : public Drawing {
public:
    // Reads the layout's record ('GLAY'). A record the host does not give is read again at the next use;
    // until then the layout answers a cleared record.
    Layout(Project* project, const Guid& databaseGuid, bool master);
    // Frees the record's custom data.
    ~Layout() override;

    // "Master Layout" or "Layout".
    String GetTypeName() const override;
    // The record's name.
    String GetName() override;
    // A master layout has the layouts' type as well.
    uint32_t GetDatabaseType() const override;
    int32_t GetNavigatorItemType() const override;
    // The record as read, with the changes written since.
    virtual const API_LayoutInfo& GetLayoutInfo() const;

    bool IsMaster() const { return master_; }
    // The record's number.
    String GetNumber() const;
    // Writes the name (at most 255 bytes of whole characters) to the host ('CLAY'); true on success.
    // False, with nothing sent, when the record cannot be read: written whole, a cleared record would
    // take the layout's number and numbering with it.
    bool SetName(const String& name);
    // Writes the number as the layout's own (custom numbering); true on success. False, with nothing
    // sent, when the record cannot be read (it would rename the layout to nothing).
    bool SetNumber(const String& number);
    // For a layout: the key of its master layout (type 9), from the host's database information; the
    // empty key for a master layout and when the host does not tell.
    DatabaseKey GetMasterLayoutKey();

private:
    // Reads the record unless it was read; false when the host refuses it.
    bool ReadRecord() const;
    bool WriteRecord();

    bool master_;
    mutable bool recordRead_ = false;
    mutable API_LayoutInfo record_;
};

}  // namespace morvaine
