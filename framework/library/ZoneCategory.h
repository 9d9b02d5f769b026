// A zone category of the project: a kind of room with its code, its colour and its zone stamp, a
// library part whose parameters the category carries with values of its own. The header, code, colour
// and stamp name are the cached attribute record; the stamp parameters are the variable-length part of
// the host's definition, loaded as a parameter memo on first access and sent with the record when the
// attribute database stores the category.
//
// The category lives in the library layer because its parameters are library-part parameters; the
// library layer installs its creator into the project's attribute registry.
#pragma once

#include "framework/library/ComponentVuve.h"
#include "framework/library/ParameterMemo.h"
#include "framework/project/AttributeKind.h"
#include "framework/runtime/HostRead.h"
#include "framework/foundation/String.h"
#include "host/acapi/Attributes.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class ZoneCategory : public AttributeKind<ZoneCategory, API_ZoneCatType>, public ParameterMemo {
public:
    static constexpr uint8_t kTypeCode = 9;
    static constexpr bool kKeepsLinkWhenNew = true;
    // The library-part type of zone stamps.
    static constexpr int32_t kStampPartType = 6;

    // A new category: index 0, no database, the default record; no parameters, no stamp.
    ZoneCategory();
    // The current project's category of the index, unloaded.
    explicit ZoneCategory(AttributeIndex index);
    // The category of the link, unloaded.
    explicit ZoneCategory(const AttributeVuve& link);
    // The current project's category of that name. A name no category has gives a new category of that
    // name (cut to 255 bytes of whole characters) with index 0 and no database, which storing creates;
    // an empty name gives an unloaded object of index 0.
    explicit ZoneCategory(const String& name);
    // A copy of the host record (the creator's way); the stamp stays unbound until the name is set.
    ZoneCategory(const API_Attribute& record, const AttributeVuve& link);
    // Copies the link, the parameters, the record and the stamp.
    ZoneCategory(const ZoneCategory& other);
    // Copies the link, the record and the stamp; the parameters stay this category's own.
    ZoneCategory& operator=(const ZoneCategory& other);
    ~ZoneCategory() override;

    // The category code: at most 255 characters.
    String GetCode();
    void SetCode(const String& code);
    // The name of the zone stamp's library part: at most 255 characters.
    String GetStampName();
    // The same name as the record holds it, in the host's UTF-16 text: the part is looked up by it, so
    // that a name the system code page cannot hold finds its part.
    GS::UniString GetHostStampName();
    // Stores the name (cut as the code is) and binds the library part of the name as stored in the
    // project's library (the link's database's project, else the current one); the category's parameters
    // become that part's defaults, none when the library has no such part. False, changing nothing, when
    // the host refuses the new part's defaults: the category keeps its stamp and parameters.
    bool SetStampName(const String& name);
    // The stamp's library part; empty until the record is loaded or the name is set.
    const ComponentVuve& GetStamp();
    // The colour as 0xRRGGBB: each component times 255, cut toward zero.
    uint32_t GetRGB();
    // The top byte is ignored.
    void SetRGB(uint32_t rgb);

    // A new cleared definition holding the stamp part's default parameters, owned by the caller; null
    // when the stamp is not in a library or the library gives no parameters.
    AttributeDefinition CreateStampDefinition();
    // The same, telling a stamp without parameters from a refusal: kRead with the definition; kNone, with
    // none, for a stamp not in a library or without parameters; kRefused, with none, when the host
    // refuses the stamp's defaults.
    HostRead ReadStampDefinition(AttributeDefinition& definition);
    // The parameters as a new definition, owned by the caller; null when they cannot be written.
    AttributeDefinition CreateHostDefinition() override;
    // Reads the parameters from the definition of the link's database; for a category not in the host
    // from the stamp's defaults. The store made is left to the caller. With neither, the parameters
    // count as loaded and empty. When the host refuses the definition or the stamp's defaults, the
    // parameters stay as they were (unread), so that their next use asks again.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;

protected:
    void TookRecordFromDatabase() override;

private:
    // The stamp part of the name in the library of the database's project (the current project's for
    // null); empty when there is no attribute database at all.
    static ComponentVuve FindStamp(const GS::UniString& name, Specification* database);

    ComponentVuve stamp_;
};

}  // namespace morvaine
