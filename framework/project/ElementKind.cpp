/*
 * Both helpers handle whole host records for the templates in the header; defaults are read into a
 * local record first, so a failed read changes nothing but the memo flag.
 */
#include "framework/project/ElementKind.h"

namespace morvaine {

std::unique_ptr<API_Element> CopyHostRecord(const API_Element& record, const ElementVuve& link)
{
    auto copy = std::make_unique<API_Element>(record);
    link.FillHead(copy->header);
    return copy;
}

bool TakeHostDefaults(Element& element, API_Element& record, bool hasMemo)
{
    API_Element defaults;
    const bool given = element.GetDefaults(defaults, nullptr);
    if (given)
        record = defaults;
    record.header.hasMemo = hasMemo;
    return given;
}

}  // namespace morvaine
