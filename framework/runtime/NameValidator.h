// Decides whether a name the user typed into a name request will do.
#pragma once

#include "framework/foundation/String.h"

namespace morvaine {

class NameValidator {
public:
    virtual ~NameValidator();

    // True accepts the name. The error text arrives holding the framework's refusal ("Sorry, this name
    // is unsuitable."); a validator that refuses may change it, or empty it to refuse without a word.
    virtual bool Check(const String& name, String& errorText) = 0;
};

}  // namespace morvaine
