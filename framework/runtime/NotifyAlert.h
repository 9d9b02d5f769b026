// An alert that shows a notice; an empty title becomes "Notification" (the framework's text 1).
#pragma once

#include "framework/runtime/Alert.h"

namespace morvaine {

class NotifyAlert : public Alert {
public:
    explicit NotifyAlert(const String& title = String());
    ~NotifyAlert() override;
};

}  // namespace morvaine
