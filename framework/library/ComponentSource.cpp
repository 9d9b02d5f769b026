/*
 * Holds a copy of a host library-part record beside the link to the part, and converts the
 * record's name and identifier fields on each call. The record contains a raw pointer to a
 * location, so the constructors that copy a record and SetFile pass through TakeLocation, which
 * points it at a location the object owns. The part index is kept in both record and link, and
 * SetVuve updates the two together.
 */
#include "framework/library/ComponentSource.h"

#include "framework/library/LibPartFields.h"
#include "host/io/Location.h"

namespace morvaine {

ComponentSource::ComponentSource(const ComponentVuve& link) : record_{}, link_(link)
{
    record_.typeID = link.GetType();
    record_.index = link.GetIndex();
    // With this set, IsValid answers false whatever the link says.
    record_.missingDef = true;
}

ComponentSource::ComponentSource(const API_LibPart& record, const ComponentVuve& link) : record_(record), link_(link)
{
    // The initializer copied the caller's pointer; this replaces it with one to a copy, so the
    // source does not depend on how long the caller's location lives.
    TakeLocation(record.location);
}

ComponentSource::ComponentSource(const ComponentSource& other) : record_(other.record_), link_(other.link_)
{
    // Without this step the copy's record would point into the other source and dangle once that
    // is destroyed.
    TakeLocation(other.location_.get());
}

ComponentSource::~ComponentSource() = default;

void ComponentSource::TakeLocation(const IO::Location* location)
{
    // An empty location counts as none, so OpenFile and readers of the record have only null to
    // test for.
    location_ = location != nullptr && !location->IsEmpty() ? std::make_unique<IO::Location>(*location) : nullptr;
    record_.location = location_.get();
}

int32_t ComponentSource::GetPartIndex() const { return link_.GetIndex(); }

FamilyGuid ComponentSource::GetOwnID() const
{
    return FamilyGuid(IdFieldText(record_.ownUnID));
}

FamilyGuid ComponentSource::GetParentID() const
{
    return FamilyGuid(IdFieldText(record_.parentUnID));
}

const API_LibPart& ComponentSource::GetRecord() const { return record_; }

String ComponentSource::GetName() const { return NameFieldText(record_.docu_UName); }

String ComponentSource::GetFileName() const
{
    return NameFieldText(record_.file_UName);
}

String ComponentSource::GetBaseName() const
{
    String name = GetName();
    // Only the last point counts: "Door.v2.gsm" gives "Door.v2", and ".gsm" gives an empty name.
    uint32_t point = name.ReverseFind(".");
    return point == kNone ? name : name.GetSubString(0, point);
}

bool ComponentSource::IsValid() const
{
    return !record_.missingDef && link_.IsValid() && link_.GetLibrary() != nullptr;
}

void ComponentSource::SetVuve(const ComponentVuve& link)
{
    link_ = link;
    // GetPartIndex reads the link while users of GetRecord see this field, so both must change.
    // The record's type is left as it was.
    record_.index = link.GetIndex();
}

void ComponentSource::ClearVuve()
{
    link_.SetIndex(0);
    link_.SetLibrary(nullptr);
}

void ComponentSource::SetOwnID(const String& id) { SetIdField(record_.ownUnID, id); }

void ComponentSource::SetParentID(const String& id) { SetIdField(record_.parentUnID, id); }

bool ComponentSource::IsSubtypeOf(const FamilyGuid& parentId) const { return GetOwnID().IsSubtypeOf(parentId); }

int32_t ComponentSource::CompareID(const FamilyGuid& id) const { return GetOwnID().Compare(id); }

void ComponentSource::SetFile(const File& file)
{
    const IO::Location location = file.GetLocation();
    TakeLocation(&location);
    SetNameField(record_.docu_UName, file.GetName());
    SetNameField(record_.file_UName, file.GetName());
}

std::unique_ptr<DataFile> ComponentSource::OpenFile() const
{
    if (location_ == nullptr)
        return nullptr;
    return std::make_unique<DataFile>(*location_, DataFile::kDefaultMode, false);
}

}  // namespace morvaine
