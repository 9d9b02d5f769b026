// A part's contents (its parameters 'LPAR', details 'LDET', section list 'LSCL' and sections 'LSCT',
// the 'PARD' section built from parameters 'LPDF'), the making of a part ('LCRE', 'LADD', 'LSDT',
// 'LSAV') and the updating of a part's sections ('LUPD').
//
// The host copies what it takes and hands out new handles. A part's 'PARD' section is never kept as
// bytes: it is built from the part's parameters and default sizes when asked for, and read into them
// when given. A part being made is the host's until it is saved; starting another drops it.

#include "standin/sim/Host.h"
#include "standin/sim/Library.h"
#include "standin/sim/LibraryRecords.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"
#include "host/io/File.h"
#include "host/io/Location.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace sim {
namespace {

// The sections a part lists: 'PARD' first when it has parameters, then its own in the host's order.
std::vector<uint32_t> ListedSections(const LibraryPart& part)
{
    std::vector<uint32_t> codes;
    // GetLibPartSection refuses 'PARD' for a part without parameters, so it must not be listed
    // then either.
    if (!part.parameters.empty())
        codes.push_back(acapi::kSectParamDef);
    for (const PartSection& section : part.sections)
        codes.push_back(section.code);
    return codes;
}

// An empty folder gives the bare name, and a folder already ending in a backslash gets no second
// one.
std::string WindowsFolderJoin(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '\\')
        return folder + name;
    return folder + "\\" + name;
}

}  // namespace

// Stores one section given by the caller, for both UpdateLibPartSection and AddLibPartSection.
// Each refusal comes before the first change to the part, so a refused section leaves it as it
// was.
GSErrCode Library::TakeSection(LibraryPart& part, const acapi::LibPartSectionQuery& query)
{
    if (query.section == nullptr || query.given == nullptr)
        return acapi::kErrBadParameter;
    std::optional<std::vector<uint8_t>> bytes = libpart::BytesOf(query.given);
    if (!bytes)
        return acapi::kErrBadParameter;
    const uint32_t code = query.section->sectType;
    if (code == acapi::kSectParamDef) {
        std::optional<ParamDefinition> definition = ReadParamDefinition(bytes->data(), bytes->size());
        if (!definition)
            return acapi::kErrBadParameter;
        part.a = definition->a;
        part.b = definition->b;
        part.parameters = std::move(definition->parameters);
        return acapi::kNoError;
    }
    std::string text;
    // The caller's Unicode text wins over text decoded from the bytes. It is worked out before
    // SetBytes because the bytes are moved away there. Other kinds of section are stored with
    // empty text.
    if (acapi::IsTextSectionCode(code))
        text = query.text != nullptr ? query.text->ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8)
                                     : libpart::TextOfSystemBytes(*bytes);
    part.SetBytes(code, std::move(*bytes), std::move(text));
    return acapi::kNoError;
}

// ---- A part's contents --------------------------------------------------------------------------------

GSErrCode Library::GetLibPartParams(const acapi::LibPartParamsQuery& query)
{
    if (query.count == nullptr || query.parameters == nullptr)
        return acapi::kErrBadParameter;
    if (host_.IsLogging())
        host_.LogDetail(std::to_string(query.index));
    const LibraryPart* part = GetPart(query.index);
    if (part == nullptr)
        return acapi::kErrBadParameter;
    // A null handle is a failure only when there are parameters to hand out; a part without
    // parameters succeeds with a count of 0. The handle is made before the outputs are written, so
    // a failure leaves them untouched.
    GSHandle handle = MakeParameterHandle(part->parameters);
    if (handle == nullptr && !part->parameters.empty())
        return acapi::kErrGeneral;
    if (query.a != nullptr)
        *query.a = part->a;
    if (query.b != nullptr)
        *query.b = part->b;
    *query.count = static_cast<int32_t>(part->parameters.size());
    *query.parameters = handle;
    return acapi::kNoError;
}

GSErrCode Library::DisposeLibPartParams(GSHandle& parameters) const
{
    DisposeParameterHandle(parameters);
    return acapi::kNoError;
}

GSErrCode Library::GetLibPartDetails(const int32_t& index, API_LibPartDetails& details)
{
    const LibraryPart* part = GetPart(index);
    if (part == nullptr)
        return acapi::kErrBadParameter;
    details = part->details;
    return acapi::kNoError;
}

GSErrCode Library::GetLibPartSectionList(const int32_t& index, int32_t& count, GSHandle& sections)
{
    if (host_.IsLogging())
        host_.LogDetail(std::to_string(index));
    const LibraryPart* part = GetPart(index);
    if (part == nullptr)
        return acapi::kErrBadParameter;
    const std::vector<uint32_t> codes = ListedSections(*part);
    // The records lie back to back in one block, record i starting at i *
    // sizeof(API_LibPartSection). Only sectType is filled; the other fields stay zero.
    std::vector<uint8_t> records(codes.size() * sizeof(API_LibPartSection), 0);
    for (size_t i = 0; i < codes.size(); ++i) {
        API_LibPartSection record{};
        record.sectType = codes[i];
        std::memcpy(records.data() + i * sizeof record, &record, sizeof record);
    }
    // A part with nothing to list is a success with count 0 and a null handle, so the null check
    // below applies only when there are codes.
    GSHandle handle = codes.empty() ? nullptr : libpart::NewHandle(records);
    if (!codes.empty() && handle == nullptr)
        return acapi::kErrGeneral;
    count = static_cast<int32_t>(codes.size());
    sections = handle;
    return acapi::kNoError;
}

GSErrCode Library::GetLibPartSection(const acapi::LibPartSectionQuery& query)
{
    if (query.section == nullptr || query.handle == nullptr)
        return acapi::kErrBadParameter;
    const uint32_t code = query.section->sectType;
    if (host_.IsLogging())
        host_.LogDetail(std::to_string(query.index) + " '" + libpart::CodeText(code) + "'");
    const LibraryPart* part = GetPart(query.index);
    if (part == nullptr)
        return acapi::kErrBadParameter;
    std::vector<uint8_t> bytes;
    std::string text;
    // 'PARD' is written afresh from the current sizes and parameters, so it shows any change made
    // to them since the part was loaded or made.
    if (code == acapi::kSectParamDef) {
        if (part->parameters.empty())
            return acapi::kErrBadParameter;
        bytes = WriteParamDefinition(ParamDefinition{part->a, part->b, part->parameters});
    } else {
        const PartSection* section = part->FindSection(code);
        if (section == nullptr)
            return acapi::kErrBadParameter;
        // A section that is listed but whose contents cannot be given has its own error, so
        // callers can tell it from a code the part does not have.
        if (section->unavailable)
            return acapi::kErrNoLibPartSection;
        bytes = section->bytes;
        text = section->text;
    }
    GSHandle handle = libpart::NewHandle(bytes);
    if (handle == nullptr)
        return acapi::kErrGeneral;
    *query.handle = handle;
    // For a section that is not text, the caller's string is left as it was.
    if (query.text != nullptr && acapi::IsTextSectionCode(code))
        *query.text = GS::UniString(text.c_str(), GS::kCharCodeUTF8);
    return acapi::kNoError;
}

// Needs no library part: it packs the caller's parameters into a new 'PARD' handle. A size that is
// not given becomes 0.0.
GSErrCode Library::GetLibPartParamDef(const acapi::LibPartParamDefQuery& query) const
{
    if (query.section == nullptr)
        return acapi::kErrBadParameter;
    std::optional<PartParameters> parameters = ReadParameterHandle(query.parameters);
    if (!parameters)
        return acapi::kErrBadParameter;
    const ParamDefinition definition{query.a != nullptr ? *query.a : 0.0, query.b != nullptr ? *query.b : 0.0,
                                     std::move(*parameters)};
    GSHandle handle = libpart::NewHandle(WriteParamDefinition(definition));
    if (handle == nullptr)
        return acapi::kErrGeneral;
    *query.section = handle;
    return acapi::kNoError;
}

GSErrCode Library::UpdateLibPartSection(const acapi::LibPartSectionQuery& query)
{
    if (query.section == nullptr)
        return acapi::kErrBadParameter;
    LibraryPart* part = GetPart(query.index);
    if (part == nullptr)
        return acapi::kErrBadParameter;
    if (host_.IsLogging())
        host_.LogDetail(std::string(1, '\'') + libpart::CodeText(query.section->sectType) + "' of the " +
                        Describe(query.index));
    if (part->readOnly)
        return acapi::kErrGeneral;
    // The change is made on a copy, which replaces the part only once the section is accepted and
    // any file is written. A refusal or a failed write therefore leaves the library's part
    // unchanged.
    LibraryPart changed = *part;
    if (GSErrCode refused = TakeSection(changed, query))
        return refused;
    // The sum is an int, so the cast brings it back to 16 bits: 65535 becomes 0.
    changed.recordWord = static_cast<uint16_t>(changed.recordWord + 1);
    changed.ownId = NewPartId(changed.ownId);
    // Parts without hostFile are changed in memory only.
    if (changed.hostFile && !WriteFile(changed))
        return acapi::kErrGeneral;
    *part = std::move(changed);
    // The part got a new id while the number of parts stayed the same, so this is set to a value
    // no real count reaches. SaveLibPart does the same when it replaces a part.
    indexedParts_ = SIZE_MAX;
    return acapi::kNoError;
}

// ---- The making of a part ------------------------------------------------------------------------------

GSErrCode Library::CreateLibPart(const API_LibPart& record)
{
    LibraryPart part;
    part.type = record.typeID;
    part.name = libpart::Utf8(record.docu_UName, std::size(record.docu_UName));
    part.fileName = libpart::Utf8(record.file_UName, std::size(record.file_UName));
    // Without a document name, the file name up to its last dot serves: "Door.v2.gsm" gives
    // "Door.v2". A name without a dot is taken whole.
    if (part.name.empty())
        part.name = part.fileName.substr(0, part.fileName.rfind('.'));
    if (part.name.empty())
        return acapi::kErrBadParameter;
    if (record.location != nullptr) {
        part.path = libpart::PathOf(*record.location);
    } else {
        // With no location the part goes into the embedded library's folder, so a negative
        // embedded_ leaves nowhere to put it.
        if (part.fileName.empty())
            part.fileName = part.name + ".gsm";
        if (embedded_ < 0)
            return acapi::kErrGeneral;
        part.path = WindowsFolderJoin(folders_[static_cast<size_t>(embedded_)], part.fileName);
    }
    // The file name is taken again from the final path, so the two agree even when the record's
    // location names another file. "C:\Lib\Door.gsm" gives "Door.gsm".
    const size_t slash = part.path.find_last_of('\\');
    part.fileName = slash == std::string::npos ? part.path : part.path.substr(slash + 1);
    part.creator = record.creator;
    part.flag2 = record.flag2;
    part.flag3 = record.flag3;
    part.flag4 = record.flag4;
    part.ownId = libpart::Ascii(record.ownUnID, sizeof record.ownUnID);
    part.parentId = libpart::Ascii(record.parentUnID, sizeof record.parentUnID);
    part.hostFile = true;
    if (host_.IsLogging())
        host_.LogDetail("\"" + part.name + "\" (type " + std::to_string(part.type) + ") " + part.path);
    // From here on the earlier unsaved part is gone, even if the existing-file check below refuses
    // the new one. The refusals above leave it in place.
    making_.reset();
    const IO::Location location(GS::UniString(part.path.c_str(), GS::kCharCodeUTF8));
    if (!overwrite_ && IO::File(location).GetStatus() == acapi::kNoError)
        return acapi::kErrGeneral;
    making_ = std::make_unique<Making>(Making{std::move(part)});
    return acapi::kNoError;
}

GSErrCode Library::AddLibPartSection(const acapi::LibPartSectionQuery& query)
{
    if (making_ == nullptr)
        return acapi::kErrGeneral;
    return TakeSection(making_->part, query);
}

// The parameter definition must be readable or the call is refused, but only the details are
// stored here; parameters reach a part through TakeSection.
GSErrCode Library::SetLibPartDetails(const API_LibPart& record, GSHandle paramDef, const API_LibPartDetails& details)
{
    if (paramDef == nullptr)
        return acapi::kErrBadParameter;
    std::optional<std::vector<uint8_t>> bytes = libpart::BytesOf(paramDef);
    if (!bytes || !ReadParamDefinition(bytes->data(), bytes->size()))
        return acapi::kErrBadParameter;
    // Index 0 means the part being made, if there is one; library parts are numbered from 1.
    LibraryPart* part = making_ != nullptr && record.index == 0 ? &making_->part : GetPart(record.index);
    if (part == nullptr)
        return acapi::kErrBadParameter;
    part->details = details;
    return acapi::kNoError;
}

GSErrCode Library::SaveLibPart(API_LibPart& record)
{
    if (making_ == nullptr)
        return acapi::kErrGeneral;
    // The part leaves making_ before the write, so a failed save also ends the making, and the
    // caller must start again with CreateLibPart.
    LibraryPart part = std::move(making_->part);
    making_.reset();
    part.ownId = NewPartId(part.ownId);
    // A saved part starts at 1, and each later UpdateLibPartSection adds one.
    part.recordWord = 1;
    if (!WriteFile(part)) {
        host_.Notice("cannot write the library part " + part.path);
        return acapi::kErrGeneral;
    }
    // A part made over the file of a part of the library takes that part's place.
    auto same = std::find_if(parts_.begin(), parts_.end(),
                             [&part](const LibraryPart& existing) { return existing.path == part.path; });
    int32_t index = 0;
    if (same != parts_.end()) {
        *same = std::move(part);
        indexedParts_ = SIZE_MAX;
        // Indexes handed out count from 1, so a match at the front of parts_ gives 1.
        index = static_cast<int32_t>(same - parts_.begin()) + 1;
    } else {
        index = AddPart(std::move(part));
    }
    if (host_.IsLogging())
        host_.LogDetail(Describe(index));
    // Fill puts a location of its own into the record. If the caller supplied one, Fill's is
    // deleted and the caller's pointer put back, so the caller keeps the object it owns and
    // nothing leaks.
    IO::Location* location = record.location;
    // The local part has been moved from by now, so the record is filled from the stored one.
    libpart::Fill(record, *GetPart(index), index);
    if (location != nullptr) {
        delete record.location;
        record.location = location;
    }
    return acapi::kNoError;
}

}  // namespace sim
