// What the element kinds of this layer do alike with the copy of their host record, beside the record
// base every kind derives from (ElementKind.h): attributes by their indexes, the short texts some kinds
// keep in it, storeys counted from the home storey; and the element a record links to (an owner), taken
// as the kind it must be.
#pragma once

#include "framework/project/ElementKind.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace morvaine {

class Element;
class ElementVuve;
class Storey;

// The storey a record's relative top storey names, counted from the element's home storey; none for 0
// or when no plan is open.
Storey* StoreyAboveHome(const ElementVuve& link, int16_t relative);
// The count of storeys from the element's home storey up to the storey; 0 for one at or below home.
int16_t StoreysAboveHome(const ElementVuve& link, const Storey& storey);

// Part 0 (the whole element) or part 1 (its main part).
inline bool IsMainPart(int32_t part) { return part == 0 || part == 1; }

// A pen field of a kind's record and the part code that names it. Part 0, the whole element, reads the
// pen of part 1 and sets every field marked for it. A field only set under the part (an older number a
// setter still takes) reads as no field.
struct PartPen {
    PartPen(int32_t part, int16_t* field, bool wholeElement, bool setOnly = false)
        : part(part), field(field), wholeElement(wholeElement), setOnly(setOnly)
    {
    }
    // Some records keep their pens unsigned: the index is the same 16 bits either way.
    PartPen(int32_t part, uint16_t* field, bool wholeElement, bool setOnly = false)
        : PartPen(part, reinterpret_cast<int16_t*>(field), wholeElement, setOnly)
    {
    }

    int32_t part;
    int16_t* field;
    bool wholeElement;
    bool setOnly;
};
// The pen of the part's field; pen 0 for a part no field has.
Pen GetPartPen(std::span<const PartPen> pens, int32_t part);
// Sets the part's field (part 0: the fields marked for it); a part no field has changes nothing. The
// index the part has afterwards: the pen's when a field took it, else the one GetPartPen reads.
int16_t SetPartPen(std::span<const PartPen> pens, const Pen& pen, int32_t part);

// The pen and the line type of those indexes in the current project.
Pen PenOfIndex(int16_t index);
LineStyle LineStyleOfIndex(int16_t index);
// The index an element record keeps of the attribute.
int16_t IndexOf(const Attribute& attribute);

// A text field of a record: the text up to its terminator, never past the field.
String ReadRecordText(const char* field, size_t size);
// Whole characters of the text that fit the field with a terminator.
void WriteRecordText(char* field, size_t size, const String& text);

template <size_t kSize>
String ReadRecordText(const char (&field)[kSize])
{
    return ReadRecordText(field, kSize);
}
template <size_t kSize>
void WriteRecordText(char (&field)[kSize], const String& text)
{
    WriteRecordText(field, kSize, text);
}

// The element of the link in the source (a drawing or a plan), owned by the caller, when it is of the
// kind; null without a source or for an element of another kind.
template <typename Kind, typename Source>
std::unique_ptr<Kind> ElementOfKind(Source* source, const ElementVuve& link)
{
    if (source == nullptr)
        return nullptr;
    std::unique_ptr<Element> element = source->GetElement(link);
    auto* kind = dynamic_cast<Kind*>(element.get());
    if (kind == nullptr)
        return nullptr;
    static_cast<void>(element.release());
    return std::unique_ptr<Kind>(kind);
}

}  // namespace morvaine
