/*
 * Walks a tree of shipping items depth first and builds its XML text in one buffer, which goes to
 * the output stream as tags are completed. Write sets the options and starts the recursion;
 * WriteItem gathers a container's attributes into its start tag before it descends into the
 * elements, and WriteTag alone does the layout. Names and attribute texts stay in the system page
 * until their tag enters the buffer, where they become UTF-8. The buffer, the tag texts, the depth
 * and the last-was-start state are shared by the whole walk, so one writer can run only one walk
 * at a time.
 */
#include "framework/foundation/XMLWriter.h"

#include "framework/foundation/CodePage.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/Shipping.h"
#include "framework/foundation/ShippingContainer.h"
#include "framework/foundation/ShippingSides.h"
#include "framework/foundation/ShippingUnit.h"
#include "framework/foundation/XMLEntities.h"
#include "framework/foundation/XMLShipping.h"
#include "framework/foundation/XMLUnit.h"

#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <tuple>

namespace morvaine {
namespace {

// The status bits after which a tag counts as not written.
constexpr uint16_t kFailedStatus = 5;

using WriterSides = ShippingSides<ShippingContainer, ShippingUnit, XMLUnit, XMLShipping>;

WriterSides::Found CastForWriting(Shipping& item)
{
    // A cast gives null for a side the item lacks. The order must match the type list of
    // WriterSides.
    return {dynamic_cast<ShippingContainer*>(&item), dynamic_cast<ShippingUnit*>(&item), dynamic_cast<XMLUnit*>(&item),
            dynamic_cast<XMLShipping*>(&item)};
}

}  // namespace

struct XMLWriter::Scratch {
    // What was written and not yet handed to the stream: the stream is handed everything up to each
    // tag before its status is tested, and the rest at the end.
    std::string written;
    // The tag text of each item being written, the outermost first; a deque, so that a deeper item's
    // text does not move those of the items around it.
    std::deque<std::string> tags;
    // Entries of tags in use; those beyond it are kept for later items at the same depth.
    size_t openItems = 0;
    // What a unit's GetText fills.
    String text;
    WriterSides sides{&CastForWriting};
};

XMLWriter::XMLWriter(DataBufferOut* output) : scratch_(std::make_unique<Scratch>()) { SetOutput(output); }

// Defined here because the unique_ptr members need the complete Scratch and DataBufferOut to
// delete them.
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

    std::string& written = scratch_->written;
    if (declaration) {
        written += kDeclaration;
        if (lineBreaks_)
            written += '\n';
    }
    auto* item = dynamic_cast<Shipping*>(&root);
    scratch_->openItems = 0;
    // A root that is no Shipping fails here, with nothing but the declaration written.
    const bool complete = item != nullptr && WriteItem(root, scratch_->sides.Find(*item));
    // Text can still be waiting: a unit with an empty tag writes its text without a tag that would
    // hand it over.
    HandOver();
    output_->Flush();
    return complete;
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

bool XMLWriter::AppendAttribute(XMLUnit& unit, std::string& tag)
{
    String& text = scratch_->text;
    // Asked before anything is appended, so a failure leaves the tag as it was.
    if (!unit.GetText(text))
        return false;
    tag += ' ';
    AppendName(unit, tag);
    tag += "=\"";
    const char* value = text.GetCString();
    XMLEntities::Escape(value, std::strlen(value), tag);
    tag += '"';
    return true;
}

bool XMLWriter::WriteItem(const XMLShipping& xml, const ItemSides& sides)
{
    Scratch& scratch = *scratch_;
    if (scratch.openItems == scratch.tags.size())
        scratch.tags.emplace_back();
    std::string& tag = scratch.tags[scratch.openItems];
    ++scratch.openItems;
    // Gives the tag entry back on every way out, the early failure returns included.
    struct Closing {
        size_t& openItems;
        ~Closing() { --openItems; }
    } closing{scratch.openItems};

    tag.clear();
    AppendName(xml, tag);
    const size_t nameLength = tag.size();

    auto* container = std::get<ShippingContainer*>(sides);
    if (container == nullptr) {
        if (!WriteTag(TagKind::kStart, tag))
            return false;
        if (const std::string* whole = xml.GetWholeText()) {
            // Already UTF-8: escaped, never converted.
            XMLEntities::Escape(whole->data(), whole->size(), scratch.written);
        } else if (auto* unit = std::get<ShippingUnit*>(sides)) {
            if (!unit->GetText(scratch.text))
                return false;
            WriteText(scratch.text);
        }
        return WriteTag(TagKind::kEnd, tag);
    }

    const uint32_t count = container->GetItemCount();
    // Only a container with attributes can take the short empty form; one without gets a start and
    // an end tag even when it holds nothing. In the pass below, a null item or an enabled item
    // that is no attribute rules the short form out, while a disabled item does not.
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
            auto* unit = std::get<XMLUnit*>(scratch.sides.Find(*member));
            if (unit == nullptr || !unit->IsAttribute()) {
                empty = false;
                continue;
            }
            if (!AppendAttribute(*unit, tag))
                return false;
        }
    }
    if (!WriteTag(empty ? TagKind::kEmpty : TagKind::kStart, tag))
        return false;
    if (empty)
        return true;

    for (uint32_t index = 0; index < count; ++index) {
        // Asked again before each item. Stopping skips the remaining items but still closes the
        // element, and counts as success.
        if (container->IsWriteStopped())
            break;
        std::unique_ptr<Shipping> member = container->GetItem(index, false);
        if (member == nullptr || !member->IsEnabled())
            continue;
        const ItemSides memberSides = scratch.sides.Find(*member);
        if (auto* unit = std::get<XMLUnit*>(memberSides); unit != nullptr && unit->IsAttribute())
            continue;
        auto* memberXML = std::get<XMLShipping*>(memberSides);
        if (memberXML == nullptr || !WriteItem(*memberXML, memberSides))
            return false;
    }
    // Cuts the attributes off for the end tag: item id="7" goes back to its first 4 bytes, item.
    tag.resize(nameLength);
    return WriteTag(TagKind::kEnd, tag);
}

bool XMLWriter::WriteTag(TagKind kind, const std::string& tag)
{
    // Depth and last-was-start state stay untouched, so a container with neither name nor
    // attributes puts its items at the level around it.
    if (tag.empty())
        return true;

    std::string& written = scratch_->written;
    if (kind == TagKind::kEnd) {
        // Lowered before indenting, so the end tag lines up with its start tag. For a container
        // holding one unit, the depth goes 0, 1, 2 over the two start tags; the unit's end tag
        // lowers it to 1 without tabs, the container's to 0.
        --depth_;
        if (tabs_ && !lastWasStart_)
            written.append(depth_, '\t');
        written += "</";
    } else {
        // The line feed after a start tag waits until here, when it is known that a child element
        // follows and not text.
        if (lastWasStart_ && lineBreaks_)
            written += '\n';
        if (tabs_)
            written.append(depth_, '\t');
        written += '<';
    }
    AppendEncoded(tag);

    switch (kind) {
    case TagKind::kStart:
        written += '>';
        lastWasStart_ = true;
        ++depth_;
        break;
    case TagKind::kEmpty:
    case TagKind::kEnd:
        written += kind == TagKind::kEmpty ? "/>" : ">";
        if (lineBreaks_)
            written += '\n';
        lastWasStart_ = false;
        break;
    }
    HandOver();
    // Either bit of the mask is enough to fail.
    return (output_->GetStatus() & kFailedStatus) == 0;
}

void XMLWriter::WriteText(const String& text)
{
    std::string& written = scratch_->written;
    const size_t start = written.size();
    const char* characters = text.GetCString();
    XMLEntities::Escape(characters, std::strlen(characters), written);
    // Converts only the part just added; what stands before it is UTF-8 already and must not be
    // converted twice.
    EncodeWrittenFrom(start);
}

void XMLWriter::AppendEncoded(std::string_view text)
{
    std::string& written = scratch_->written;
    const size_t start = written.size();
    written += text;
    EncodeWrittenFrom(start);
}

void XMLWriter::EncodeWrittenFrom(size_t start)
{
    std::string& written = scratch_->written;
    // ASCII text needs no conversion.
    if (XMLEntities::IsAscii(std::string_view(written).substr(start)))
        return;
    const String converted = CodePage(CodePage::kUTF8).Convert(String(written.c_str() + start), GS::kCharCodeSystem);
    // The converted text replaces the original and may be longer: an accented letter of one byte
    // in a Western page takes two in UTF-8.
    written.resize(start);
    written.append(converted.GetCString(), converted.GetByteLength());
}

void XMLWriter::HandOver()
{
    std::string& written = scratch_->written;
    if (written.empty())
        return;
    output_->Write(written.data(), static_cast<int32_t>(written.size()));
    written.clear();
}

}  // namespace morvaine
