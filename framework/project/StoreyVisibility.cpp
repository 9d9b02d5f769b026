/*
 * Carries an element's visibility between the two host records and one comparable value; a read
 * followed by both writes gives back the fields held here.
 */
#include "framework/project/StoreyVisibility.h"

#include "host/acapi/StoryVisibility.h"

namespace morvaine {

StoreyVisibility::StoreyVisibility(int16_t above, int16_t below, bool all)
    : relativeAbove_(above), relativeBelow_(below), showOnHome_(1), showAllAbove_(all ? 1 : 0), showAllBelow_(all ? 1 : 0)
{
}

// The show switches are reduced to 0 or 1, so that the memberwise comparison sees equal settings
// as equal; the offset's flag is copied unreduced, to be written back as it came.
StoreyVisibility::StoreyVisibility(const API_StoryVisibility& visibility, const API_StoryOffset& offset)
    : relativeAbove_(visibility.showRelAbove),
      relativeBelow_(visibility.showRelBelow),
      offset_(offset.offset),
      offsetFlag_(offset.flag),
      showOnHome_(visibility.showOnHome ? 1 : 0),
      showAllAbove_(visibility.showAllAbove ? 1 : 0),
      showAllBelow_(visibility.showAllBelow ? 1 : 0)
{
}

void StoreyVisibility::WriteTo(API_StoryVisibility& visibility) const
{
    // Whatever the caller had in the record is lost, including fields this class does not hold.
    visibility = API_StoryVisibility{};
    visibility.showOnHome = showOnHome_ != 0;
    visibility.showAllAbove = showAllAbove_ != 0;
    visibility.showAllBelow = showAllBelow_ != 0;
    visibility.showRelAbove = relativeAbove_;
    visibility.showRelBelow = relativeBelow_;
}

void StoreyVisibility::WriteSecondTo(API_StoryOffset& offset) const
{
    offset = API_StoryOffset{};
    offset.offset = offset_;
    offset.flag = offsetFlag_;
}

}  // namespace morvaine
