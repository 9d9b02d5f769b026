/*
 * Keeps one host layout record per object, edits it in place and sends it back whole. ReadRecord
 * guards each access: the getters ignore its failure and answer from the cleared record, while the
 * setters stop before they change or send anything. The record's custom data belongs to the object
 * and is freed when the record is replaced or the object goes.
 */
#include "framework/project/Layout.h"

#include "host/acapi/Api.h"
#include "host/acapi/Database.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"

#include <cstring>

namespace morvaine {
namespace {

// The record's 8-bit text fields, up to their terminator or their end.
template <size_t N>
String FieldText(const char (&field)[N])
{
    // One byte longer than the field, so that a field filled to its last byte still ends in a
    // zero: 4 bytes "ABCD" become 5.
    char text[N + 1] = {};
    std::memcpy(text, field, N);
    return String(text);
}

}  // namespace

Layout::Layout(Project* project, const Guid& databaseGuid, bool master)
    : Drawing(project, databaseGuid), master_(master), record_{}
{
    ReadRecord();
}

Layout::~Layout() { delete record_.customData; }

bool Layout::ReadRecord() const
{
    if (recordRead_)
        return true;
    API_LayoutInfo record{};
    GS::Guid guid = GetDatabaseGuid().GetHostGuid();
    if (ACAPI_Environment(acapi::kGetLayoutInfo, &record, &guid) != acapi::kNoError) {
        // The local record may already carry custom data when the call fails, and nobody else
        // would free it.
        delete record.customData;
        return false;
    }
    // The assignment below copies the pointer, not the data, so the old data is freed first and
    // record_ becomes the owner of the new.
    delete record_.customData;
    record_ = record;
    recordRead_ = true;
    return true;
}

const API_LayoutInfo& Layout::GetLayoutInfo() const
{
    ReadRecord();
    return record_;
}

String Layout::GetTypeName() const { return master_ ? "Master Layout" : "Layout"; }

String Layout::GetName() { return FieldText(GetLayoutInfo().layoutName); }

uint32_t Layout::GetDatabaseType() const { return DatabaseKey::kLayout; }

int32_t Layout::GetNavigatorItemType() const { return 14; }

String Layout::GetNumber() const { return FieldText(GetLayoutInfo().layoutNumber); }

bool Layout::SetName(const String& name)
{
    if (!ReadRecord())
        return false;
    // Clears the rest of the field too: with "Roof" written over "Basement", no trailing letters
    // are sent to the host.
    std::memset(record_.layoutName, 0, sizeof record_.layoutName);
    name.CopyTo(record_.layoutName, sizeof record_.layoutName);
    return WriteRecord();
}

bool Layout::SetNumber(const String& number)
{
    if (!ReadRecord())
        return false;
    std::memset(record_.layoutNumber, 0, sizeof record_.layoutNumber);
    number.CopyTo(record_.layoutNumber, sizeof record_.layoutNumber);
    record_.customLayoutNumbering = true;
    return WriteRecord();
}

bool Layout::WriteRecord()
{
    GS::Guid guid = GetDatabaseGuid().GetHostGuid();
    return ACAPI_Environment(acapi::kChangeLayoutInfo, &record_, &guid) == acapi::kNoError;
}

DatabaseKey Layout::GetMasterLayoutKey()
{
    API_DatabaseInfo info;
    // A master layout returns before the host is asked, and info is used only after a successful
    // read.
    if (master_ || ReadDatabaseInfo(info) != acapi::kNoError)
        return DatabaseKey();
    return DatabaseKey(DatabaseKey::kMasterLayout, Guid(info.masterLayoutUnId), AttributeIndex());
}

}  // namespace morvaine
