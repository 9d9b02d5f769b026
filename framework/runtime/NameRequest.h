// A request for a name: a small modal dialog (the add-on's dialog resource 32600) with a title, a prompt,
// one edit field holding a default name, OK and Cancel. It asks once: a second GetName answers what the
// first gave without showing anything. A validator may refuse the typed name; the dialog then shows why
// and stays open for another try.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/foundation/String.h"
#include "host/gs/UniString.h"

namespace morvaine {

class NameValidator;

class NameRequest {
public:
    // The name request's dialog resource.
    static constexpr uint16_t kDialogResource = 32600;

    // Not asked yet, not cancelled. The validator is not owned and may be null (every name will do); an
    // empty title or prompt gives the framework's ("New Name Entry", "Please specify a name").
    NameRequest(NameValidator* validator, const String& title, const String& prompt, const String& defaultName);

    // The first call asks the user: OK leaves the typed name in the request, Cancel (or any other way
    // out of the dialog) leaves the default and marks the request cancelled. Every call answers the name.
    const String& GetName();
    // The same name whole, as the host's edit held it: with the characters the system code page lacks,
    // which GetName gives as '?'. Asks as GetName does when it has not asked yet.
    const GS::UniString& GetWholeName();

    NameValidator* GetValidator() const { return validator_; }
    const String& GetTitle() const { return title_; }
    const String& GetPrompt() const { return prompt_; }
    // Whether the dialog has been shown, or is showing.
    bool WasAsked() const { return asked_; }
    bool WasCancelled() const { return cancelled_; }

private:
    NameValidator* validator_;
    String title_;
    String prompt_;
    String name_;
    GS::UniString wholeName_;
    bool asked_ = false;
    bool cancelled_ = false;
};

}  // namespace morvaine
