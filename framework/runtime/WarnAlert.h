// An alert that shows a warning; an empty title becomes "Warning" (the framework's text 2).
#pragma once

#include "framework/runtime/Alert.h"

namespace morvaine {

class WarnAlert : public Alert {
public:
    explicit WarnAlert(const String& title = String());
    ~WarnAlert() override;
};

}  // namespace morvaine
