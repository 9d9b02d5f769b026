// A library part with parameters and scripts: the part's source with its parameter list (loaded from
// the part's defaults), its sections (scripts, comment, pictures), its details record, its preview
// pictures and the lists of allowed values its parameter script gives. The kinds of parametric part
// derive from it.
#pragma once

#include "framework/library/ComponentParameterMemo.h"
#include "framework/library/ComponentResourceMemo.h"
#include "framework/library/ComponentSource.h"
#include "framework/library/Forward.h"
#include "framework/runtime/HostRead.h"
#include "framework/foundation/String.h"
#include "host/acapi/Library.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Image;

class ParametricSource : public ComponentSource, public ComponentParameterMemo, public ComponentResourceMemo {
public:
    // The part of the record.
    ParametricSource(const API_LibPart& record, const ComponentVuve& link);
    // An empty part, its definition missing.
    explicit ParametricSource(const ComponentVuve& link);
    // The record, the link, the parameters, the sections and the details; the table of allowed values
    // is made again when asked for.
    ParametricSource(const ParametricSource& other);
    ~ParametricSource() override;

    ParametricSource* Clone() const override = 0;
    int32_t GetPartIndex() const override;
    const API_LibPart& GetRecord() const override;

    // The texts of the master, 2D, 3D, parameter and interface scripts and of the comment; empty when the
    // part has no such section.
    virtual String GetMasterScript();
    virtual String Get2DScript();
    virtual String Get3DScript();
    virtual String GetComment();
    virtual String GetParameterScript();
    virtual String GetInterfaceScript();
    // The quoted values the parameter script's VALUES statement gives the parameter (its name in any
    // letter case); null when there is none. The record stays the source's: the table is read from the
    // parameter script once, when first asked for.
    virtual TextRecord* GetValueLists(const String& parameterName);
    // The preview picture, converted by the host into PNG data; null without one or when the host cannot
    // convert it.
    virtual std::unique_ptr<Image> GetPreviewImage();
    // The part's picture; null without one. The section keeps its data.
    virtual std::unique_ptr<Image> GetPictureImage();
    // Replace the texts of the same six sections.
    virtual void SetMasterScript(const String& text);
    virtual void Set2DScript(const String& text);
    virtual void Set3DScript(const String& text);
    virtual void SetComment(const String& text);
    virtual void SetParameterScript(const String& text);
    virtual void SetInterfaceScript(const String& text);
    // The picture becomes the preview: the MIME type "image/jpeg", a zero byte and the picture as JPEG
    // data.
    virtual void SetPreviewImage(Image& image);
    // The part's details, read once (zero bytes for a part that is not valid); the source keeps them.
    // While the host refuses the read they are zero bytes, and the next call asks again.
    virtual API_LibPartDetails& GetDetails();
    // Reads the details when they are not read yet: kRead when the host gave them; kNone for a part that
    // is not valid (zero bytes are its details); kRefused when the host refuses (zero bytes stand in, and
    // the next call asks again).
    HostRead ReadDetails();

    // The part's fixed-size flag, the first byte of its details: its sizes A and B are lengths, not
    // factors of its default sizes.
    bool HasDetails() { return GetDetailsFlag0(); }
    // Byte 0 of the details (flag0), on when not zero: the fixed-size flag HasDetails reads.
    bool GetDetailsFlag0();
    // Writes byte 0 of the details; nothing while the host refuses to give them.
    void SetDetailsFlag0(bool on);
    // Byte 2 of the details (flag2), on when not zero: the part's other switch.
    bool GetDetailsFlag2();
    // Writes byte 2 of the details; nothing while the host refuses to give them.
    void SetDetailsFlag2(bool on);

    // The parameter memo of the part: its parameters are the part's defaults. A part without
    // parameters has an empty list; while the host refuses them the list stays not loaded.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    double GetA() const override;
    double GetB() const override;
    ComponentVuve GetLibraryPart() const override;
    // The size parameter and the part's default size together.
    void SetA(double value) override;
    void SetB(double value) override;
    // Nothing to store: a part's parameters are its defaults. True.
    bool StoreAsDefaults() override;
    // The part's index; the parameters edited are always defaults.
    void FillParameterOwner(API_ParamOwnerType& owner, bool& isDefault) override;

private:
    String GetSectionText(uint32_t code);
    void SetSectionText(uint32_t code, const String& text);

    // Sets the byte of the details that the member names, once they are read.
    void SetDetailsFlag(uint8_t API_LibPartDetails::*flag, bool on);

    std::unique_ptr<API_LibPartDetails> details_;
    HostRead detailsRead_ = HostRead::kNone;
    std::unique_ptr<TextDatabase> valueLists_;
};

}  // namespace morvaine
