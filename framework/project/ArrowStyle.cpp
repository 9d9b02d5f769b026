/*
 * Builds an arrow value from a bare shape or from a host arrow record, and writes it back into
 * such a record, with no attribute table involved.
 */
#include "framework/project/ArrowStyle.h"

namespace morvaine {

ArrowStyle::ArrowStyle(int32_t arrowType)
    : Attribute(AttributeVuve(), 0), arrowType_(arrowType), pen_(AttributeVuve(int16_t{1}, Pen::kTypeCode, nullptr))
{
}

ArrowStyle::ArrowStyle(const API_ArrowData& arrow)
    : Attribute(AttributeVuve(), 0),
      arrowType_(arrow.arrowType),
      pen_(AttributeVuve(arrow.arrowPen, Pen::kTypeCode, nullptr)),
      size_(arrow.arrowSize)
{
}

ArrowStyle::~ArrowStyle() = default;

Attribute* ArrowStyle::Clone() const { return new ArrowStyle(*this); }

std::unique_ptr<API_Attribute> ArrowStyle::CreateHostRecord() { return nullptr; }

AttributeDefinition ArrowStyle::CreateHostDefinition() { return nullptr; }

void ArrowStyle::WriteTo(API_ArrowData& arrow) const
{
    arrow.arrowType = arrowType_;
    // The first call answers the pen's AttributeIndex, the second the plain number the host's
    // field takes.
    arrow.arrowPen = pen_.GetIndex().GetIndex();
    arrow.arrowSize = size_;
}

}  // namespace morvaine
