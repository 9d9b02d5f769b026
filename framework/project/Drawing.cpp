// The drawing itself: its filter, its making and its cache, the host's names and reference id of its
// database, and making its database or its element database the host's current one.
#include "framework/project/Drawing.h"

#include "framework/project/CutPlane.h"
#include "framework/project/DrawingParts.h"
#include "framework/project/Project.h"
#include "framework/runtime/AttributeIndex.h"
#include "host/acapi/Api.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"
#include "host/gs/UniString.h"

#include <cstring>

namespace morvaine {

ElementSet::~ElementSet() = default;

// The other constructors delegate here. The follow flag is not a parameter and keeps its default
// of true.
Drawing::Filter::Filter(uint32_t hostFlags, element_id id, bool selectedOnly, bool flag, bool userDataOnly)
    : hostFlags_(hostFlags), id_(id), flag_(flag), selectedOnly_(selectedOnly), userDataOnly_(userDataOnly)
{
}

Drawing::Filter::Filter(element_id id, bool selectedOnly, bool flag, bool userDataOnly)
    : Filter(0, id, selectedOnly, flag, userDataOnly)
{
}

Drawing::Filter::Filter(bool selectedOnly, bool userDataOnly) : Filter(0, element_id(), selectedOnly, false, userDataOnly)
{
}

Drawing::Filter::~Filter() = default;

// Copies only the base fields, so a derived filter has to override this or its clone loses its own
// test.
Drawing::Filter* Drawing::Filter::Clone() const { return new Filter(*this); }

bool Drawing::Filter::Accept(Element& /*element*/) { return true; }

Drawing::Drawing(Project* project, const Guid& databaseGuid) : project_(project), databaseGuid_(databaseGuid) {}

Drawing::~Drawing() = default;

// Only this drawing's hold on the list is released; the list is shared, so another holder can go
// on using it.
void Drawing::ClearCache() { KeepSelection(nullptr); }

// ---- The database --------------------------------------------------------------------------------------

DatabaseKey Drawing::GetDatabaseKey() { return DatabaseKey(GetDatabaseType(), databaseGuid_, AttributeIndex()); }

// The host is asked on each call and nothing is cached, so a renamed database shows its new name
// at once.
String Drawing::GetName()
{
    API_DatabaseInfo info;
    return ReadDatabaseInfo(info) == acapi::kNoError ? TextOf(info.name) : String();
}

String Drawing::GetReferenceID()
{
    API_DatabaseInfo info;
    return ReadDatabaseInfo(info) == acapi::kNoError ? TextOf(info.ref) : String();
}

String Drawing::GetTitle()
{
    API_DatabaseInfo info;
    return ReadDatabaseInfo(info) == acapi::kNoError ? TextOf(info.title) : String();
}

Library* Drawing::GetLibrary() { return project_ != nullptr ? project_->GetLibrary() : nullptr; }

Specification* Drawing::GetSpecification() { return project_ != nullptr ? project_->GetSpecification() : nullptr; }

Drawing* Drawing::GetElementDatabase() { return this; }

// The whole record is read first, so the modify call hands back the current name and title with
// only the reference id replaced. If the read fails, its code is returned and nothing is written.
GSErrCode Drawing::SetReferenceID(const String& reference)
{
    API_DatabaseInfo info;
    if (GSErrCode result = ReadDatabaseInfo(info); result != acapi::kNoError)
        return result;
    WriteDatabaseText(reference, info.ref);
    return ACAPI_Database(acapi::kModifyDatabaseInfo, &info);
}

void Drawing::WriteDatabaseText(const String& text, GS::UniChar (&field)[acapi::kDatabaseTextLength])
{
    // The host keeps names and reference ids of at most 127 characters: 256 bytes with the terminator.
    constexpr uint32_t kTextBytes = 256;
    // The field is a reference to an array, so sizeof covers all of it; with a pointer parameter
    // only the first few bytes would be cleared.
    std::memset(field, 0, sizeof field);
    text.CopyToUnicode(field, kTextBytes);
}

// The record is emptied, then filled with the type and Guid that tell the host which database is
// meant. The type matters most for the floor plan and the 3D window, whose Guid is null.
GSErrCode Drawing::ReadDatabaseInfo(API_DatabaseInfo& info)
{
    info = API_DatabaseInfo{};
    info.typeID = static_cast<int32_t>(GetDatabaseType());
    info.databaseUnId = databaseGuid_.GetHostGuid();
    return ACAPI_Database(acapi::kGetDatabaseInfo, &info);
}

String Drawing::TextOf(const GS::UniChar (&field)[acapi::kDatabaseTextLength])
{
    uint32_t length = 0;
    // The bound is tested before the character is read, so a field filled to the end is not
    // overrun. A field holding "A1" and then zeros stops at length 2.
    while (length < acapi::kDatabaseTextLength && field[length] != 0)
        ++length;
    return String(GS::UniString(field, length));
}

// ---- The current database ------------------------------------------------------------------------------

GSErrCode Drawing::SetLastError(GSErrCode code)
{
    lastError_ = code;
    return code;
}

bool Drawing::MakeCurrent() { return project_ != nullptr && project_->SetCurrentDatabase(this); }

// Goes through the virtual GetElementDatabase, so a kind that keeps its elements in another
// drawing makes that one current, where MakeCurrent would choose this drawing.
bool Drawing::MakeElementDatabaseCurrent()
{
    return project_ != nullptr && project_->SetCurrentDatabase(GetElementDatabase());
}

// Decided by the object's class, not its database type: a Document3D derives straight from Drawing
// and answers false, although it borrows CutPlane's link conversions.
bool Drawing::IsCutPlaneView() const { return dynamic_cast<const CutPlane*>(this) != nullptr; }

}  // namespace morvaine
