/*
 * Copies a classification reference and the system it refers to out of host records and writes
 * them back text for text. Both classes keep each text in a form that answers with the host's text
 * for writing and with the page's text for display. Reading takes whatever the record holds and
 * writing reports true in every case, so neither step filters incomplete data.
 */
#include "framework/element/IFCClassificationReference.h"

#include "host/acapi/IFC.h"

namespace morvaine {

IFCClassification::IFCClassification(const String& source, const String& edition, const String& name)
    : source_(source), edition_(edition), name_(name)
{
}

IFCClassification::IFCClassification(const API_IFCClassification& record)
    : source_(record.source), edition_(record.edition), name_(record.name)
{
}

IFCClassification::~IFCClassification() = default;

bool IFCClassification::ToHostRecord(API_IFCClassification& record) const
{
    // The host's text is written, not the page text the getters return, so displaying a text does
    // not change what goes back.
    record.source = source_.GetHostText();
    record.edition = edition_.GetHostText();
    record.name = name_.GetHostText();
    return true;
}

// The order of texts_ and textFlags_ must follow the Text enum, whose values are the indexes:
// kItemReference is 1, so GetText reads texts_[1], filled here from itemReference and written back
// there by ToHostRecord.
IFCClassificationReference::IFCClassificationReference(const API_IFCClassificationReference& record)
    : classification_(record.classification),
      texts_{IFCText(record.location), IFCText(record.itemReference), IFCText(record.description)},
      textFlags_{record.locationFlags, record.itemReferenceFlags, record.descriptionFlags}
{
    // Set in the body because name_ belongs to the base, which is default-constructed here; the
    // value type and the entry's own flag keep their defaults.
    name_ = ShareHostText(record.name);
}

IFCClassificationReference::~IFCClassificationReference() = default;

std::unique_ptr<IFCClassificationReference> IFCClassificationReference::Create(
    const API_IFCClassificationReference& record)
{
    return std::unique_ptr<IFCClassificationReference>(new IFCClassificationReference(record));
}

IFCClassificationReference* IFCClassificationReference::Clone() const { return new IFCClassificationReference(*this); }

int32_t IFCClassificationReference::GetKind() const { return kClassificationReference; }

bool IFCClassificationReference::ToHostRecord(API_IFCClassificationReference& record) const
{
    record.name = HostTextOf(name_);
    record.location = texts_[0].GetHostText();
    record.locationFlags = textFlags_[0];
    record.itemReference = texts_[1].GetHostText();
    record.itemReferenceFlags = textFlags_[1];
    record.description = texts_[2].GetHostText();
    record.descriptionFlags = textFlags_[2];
    classification_.ToHostRecord(record.classification);
    return true;
}

}  // namespace morvaine
