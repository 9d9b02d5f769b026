// An alert that shows an error; an empty title becomes "Error" (the framework's text 3).
#pragma once

#include "framework/runtime/Alert.h"

namespace morvaine {

class ErrorAlert : public Alert {
public:
    explicit ErrorAlert(const String& title = String());
    ~ErrorAlert() override;
};

}  // namespace morvaine
