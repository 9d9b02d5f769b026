// 'CLPS' and 'COMP': relations between library-part unique identifiers ("{MAIN}-{REVISION}"), as
// host/acapi/Requests.h documents them.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"
#include "host/gs/Guid.h"
#include "standin/sim/Host.h"

namespace sim {
namespace {

// Reads library-part identifiers and answers two requests about them: whether one part descends
// from another, and which of two revisions of a part is newer. RegisterLibraryIdRequests installs
// both handlers, and each passes its arguments through ReadId, so unreadable text ends in
// kErrGeneral. The subtype walk uses only the main GUID, in the normalised form ReadId stores,
// while the comparison also needs the revision.
struct LibPartId {
    GS::Guid main;
    GS::Guid revision;
    std::string mainText;  // "{MAIN}" as written, upper-cased
};

// A GUID with or without braces.
std::optional<GS::Guid> ReadGuid(const std::string& text)
{
    GS::Guid guid;
    if (guid.ConvertFromString(text.c_str()) != acapi::kNoError)
        return std::nullopt;
    return guid;
}

std::string Braced(const GS::Guid& guid)
{
    char buffer[GS::Guid::kTextLength + 1];
    guid.ConvertToString(buffer);
    std::string text = "{";
    text += buffer;
    text += "}";
    return text;
}

// Accepts a lone GUID, whose revision keeps its default-constructed value, or the pair form. Each
// braced GUID is 38 characters, so the pair is 38 + 1 + 38 = 77, with the dash at index 38 and the
// revision from index 39.
std::optional<LibPartId> ReadId(const char* text)
{
    if (text == nullptr)
        return std::nullopt;
    std::string id(text);
    LibPartId result;
    if (auto single = ReadGuid(id)) {
        result.main = *single;
    } else if (id.size() == 77 && id[0] == '{' && id[38] == '-') {
        auto main = ReadGuid(id.substr(0, 38));
        auto revision = ReadGuid(id.substr(39));
        if (!main || !revision)
            return std::nullopt;
        result.main = *main;
        result.revision = *revision;
    } else {
        return std::nullopt;
    }
    result.mainText = Braced(result.main);
    return result;
}

}  // namespace

void RegisterLibraryIdRequests(Host& host)
{
    host.SetHandler(Family::Goodies, acapi::kIsLibPartSubtype, [&host](void* par1, void* par2, void*, void*) {
        auto child = ReadId(static_cast<const char*>(par1));
        auto parent = ReadId(static_cast<const char*>(par2));
        if (!child || !parent)
            return acapi::kErrGeneral;
        // The relations as the host keeps them, by normalised main identifier.
        std::map<std::string, std::string> parents;
        // A child listed twice keeps its last parent; pairs with an unreadable side are skipped.
        for (const auto& [childText, parentText] : host.GetLibPartSubtypes()) {
            auto from = ReadId(childText.c_str());
            auto to = ReadId(parentText.c_str());
            if (from && to)
                parents[from->mainText] = to->mainText;
        }
        std::string current = child->mainText;
        std::set<std::string> seen;
        // With A under B and B under C, asking for A under C visits A, B, C and succeeds. A part
        // counts as its own subtype. The set ends the walk if the relations form a loop.
        while (seen.insert(current).second) {
            if (current == parent->mainText)
                return acapi::kNoError;
            auto up = parents.find(current);
            if (up == parents.end())
                break;
            current = up->second;
        }
        return acapi::kErrGeneral;
    });
    host.SetHandler(Family::Goodies, acapi::kCompareLibPartIds, [](void* par1, void* par2, void*, void*) {
        auto first = ReadId(static_cast<const char*>(par1));
        auto second = ReadId(static_cast<const char*>(par2));
        // Revisions are ordered only within one main GUID.
        if (!first || !second || !(first->main == second->main))
            return acapi::kErrGeneral;
        int32_t order = first->revision.Compare(second->revision);
        return order == 0 ? acapi::kNoError : order < 0 ? acapi::kErrLibPartOlder : acapi::kErrLibPartNewer;
    });
}

}  // namespace sim
