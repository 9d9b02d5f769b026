// The guide of a path during interactive input: it is shown each candidate point before the path asks
// for the candidate's alternatives, and it accepts or refuses each alternative in turn. The base guide
// accepts everything, so the first alternative a point offers wins.
#pragma once

#include "framework/runtime/Forward.h"

namespace morvaine {

class PathGuide {
public:
    PathGuide() = default;
    PathGuide(const PathGuide&) = delete;
    PathGuide& operator=(const PathGuide&) = delete;
    virtual ~PathGuide() = default;

    // The candidate about to be guided. The answer is not used.
    virtual bool Prepare(UserPoint& candidate);
    // Whether the path may take the alternative in place of its candidate.
    virtual bool Accept(UserPoint& alternative);
};

}  // namespace morvaine
