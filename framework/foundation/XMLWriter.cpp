#include "framework/foundation/XMLWriter.h"

#include <cstring>

#include "framework/foundation/CodePage.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/Shipping.h"
#include "framework/foundation/ShippingContainer.h"
#include "framework/foundation/ShippingUnit.h"
#include "framework/foundation/XMLEntities.h"
#include "framework/foundation/XMLShipping.h"
#include "framework/foundation/XMLUnit.h"

namespace morvaine {
namespace {

// The status bits after which a tag counts as not written.
constexpr uint16_t kFailedStatus = 5;

bool IsAscii(const char* text, size_t length)
{
    for (size_t index = 0; index < length; ++index) {
        if (static_cast<unsigned char>(text[index]) >= 0x80)
            return false;
    }
    return true;
}

}  // namespace

XMLWriter::XMLWriter(DataBufferOut* output) { SetOutput(output); }

XMLWriter::~XMLWriter() = default;

void XMLWriter::SetOutput(DataBufferOut* output)
{
    ownOutput_.reset();
    if (output == nullptr) {
        ownOutput_ = std::make_unique<DataBufferOut>();
        output = ownOutput_.get();
    }
    output_ = output;
    depth_ = 0;
    lastWasStart_ = false;
    tabs_ = true;
    lineBreaks_ = true;
}

bool XMLWriter::Write(XMLShipping& root, bool declaration, bool tabs, bool lineBreaks, bool prefixes)
{
    tabs_ = tabs && lineBreaks;
    lineBreaks_ = lineBreaks;
    prefixes_ = prefixes;

    if (declaration) {
        WriteBytes(kDeclaration, std::strlen(kDeclaration));
        if (lineBreaks_)
            WriteBytes("\n", 1);
    }
    auto* item = dynamic_cast<Shipping*>(&root);
    const bool written = item != nullptr && WriteItem(*item, root);
    output_->Flush();
    return written;
}

void XMLWriter::AppendName(const XMLShipping& xml, std::string& text) const
{
    if (prefixes_) {
        const char* prefix = xml.GetPrefix();
        if (prefix != nullptr && prefix[0] != '\0') {
            text += prefix;
            text += ':';
        }
    }
    text += xml.GetTagName();
}

bool XMLWriter::AppendAttribute(Shipping& item, std::string& tag)
{
    const auto& unit = dynamic_cast<const XMLUnit&>(item);
    if (!unit.GetText(text_))
        return false;
    tag += ' ';
    AppendName(unit, tag);
    tag += "=\"";
    XMLEntities::Escape(text_.GetCString(), text_.GetByteLength(), tag);
    tag += '"';
    return true;
}

bool XMLWriter::WriteItem(Shipping& item, const XMLShipping& xml)
{
    std::string tag;
    AppendName(xml, tag);
    const size_t nameLength = tag.size();

    auto* container = dynamic_cast<ShippingContainer*>(&item);
    if (container == nullptr) {
        if (!WriteTag(TagKind::kStart, tag))
            return false;
        if (auto* unit = dynamic_cast<ShippingUnit*>(&item)) {
            if (!unit->GetText(text_))
                return false;
            WriteText(text_);
        }
        return WriteTag(TagKind::kEnd, tag);
    }

    const uint32_t count = container->GetItemCount();
    bool empty = container->HasAttributes();
    if (container->HasAttributes()) {
        for (uint32_t index = 0; index < count; ++index) {
            std::unique_ptr<Shipping> member = container->GetItem(index, true);
            if (member == nullptr) {
                empty = false;
                continue;
            }
            if (!member->IsEnabled())
                continue;
            auto* unit = dynamic_cast<XMLUnit*>(member.get());
            if (unit == nullptr || !unit->IsAttribute()) {
                empty = false;
                continue;
            }
            if (!AppendAttribute(*member, tag))
                return false;
        }
    }
    if (!WriteTag(empty ? TagKind::kEmpty : TagKind::kStart, tag))
        return false;
    if (empty)
        return true;

    for (uint32_t index = 0; index < count; ++index) {
        if (container->IsWriteStopped())
            break;
        std::unique_ptr<Shipping> member = container->GetItem(index, false);
        if (member == nullptr || !member->IsEnabled())
            continue;
        if (auto* unit = dynamic_cast<XMLUnit*>(member.get()); unit != nullptr && unit->IsAttribute())
            continue;
        auto* memberXML = dynamic_cast<XMLShipping*>(member.get());
        if (memberXML == nullptr || !WriteItem(*member, *memberXML))
            return false;
    }
    tag.resize(nameLength);
    return WriteTag(TagKind::kEnd, tag);
}

bool XMLWriter::WriteTag(TagKind kind, const std::string& tag)
{
    if (tag.empty())
        return true;

    if (kind == TagKind::kEnd) {
        --depth_;
        if (tabs_ && !lastWasStart_) {
            for (uint32_t level = 0; level < depth_; ++level)
                WriteBytes("\t", 1);
        }
        WriteBytes("</", 2);
    } else {
        if (lastWasStart_ && lineBreaks_)
            WriteBytes("\n", 1);
        if (tabs_) {
            for (uint32_t level = 0; level < depth_; ++level)
                WriteBytes("\t", 1);
        }
        WriteBytes("<", 1);
    }
    WriteEncoded(tag.data(), tag.size());

    switch (kind) {
    case TagKind::kStart:
        WriteBytes(">", 1);
        lastWasStart_ = true;
        ++depth_;
        break;
    case TagKind::kEmpty:
    case TagKind::kEnd:
        WriteBytes(kind == TagKind::kEmpty ? "/>" : ">", kind == TagKind::kEmpty ? 2 : 1);
        if (lineBreaks_)
            WriteBytes("\n", 1);
        lastWasStart_ = false;
        break;
    }
    return (output_->GetStatus() & kFailedStatus) == 0;
}

void XMLWriter::WriteText(const String& text)
{
    escaped_.clear();
    XMLEntities::Escape(text.GetCString(), text.GetByteLength(), escaped_);
    WriteEncoded(escaped_.data(), escaped_.size());
}

void XMLWriter::WriteEncoded(const char* text, size_t length)
{
    if (IsAscii(text, length)) {
        WriteBytes(text, length);
        return;
    }
    const String converted = CodePage(CodePage::kUTF8).Convert(String(std::string(text, length).c_str()),
                                                               GS::kCharCodeSystem);
    WriteBytes(converted.GetCString(), converted.GetByteLength());
}

void XMLWriter::WriteBytes(const char* bytes, size_t length)
{
    if (length > 0)
        output_->Write(bytes, static_cast<int32_t>(length));
}

}  // namespace morvaine
