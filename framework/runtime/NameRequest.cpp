#include "framework/runtime/NameRequest.h"

#include "framework/runtime/Dialog.h"
#include "framework/runtime/EditText.h"
#include "framework/runtime/ErrorAlert.h"
#include "framework/runtime/InterfaceEvent.h"
#include "framework/runtime/ItemMessage.h"
#include "framework/runtime/NameValidator.h"
#include "framework/runtime/ResourceText.h"
#include "framework/runtime/StaticText.h"

#include <memory>

namespace morvaine {
namespace {

// The items of the dialog resource.
constexpr uint16_t kPromptItem = 3;
constexpr uint16_t kNameItem = 4;
// The framework's texts: the default title and prompt, and the refusal.
constexpr int16_t kDefaultTitle = 8;
constexpr int16_t kDefaultPrompt = 9;
constexpr int16_t kRefusal = 10;
// The answer of the dialog's OK button.
constexpr int16_t kOK = 1;

// The request's modal dialog: it shows the title, the prompt and the name, and at OK takes the typed
// name when the validator accepts it; a refused name keeps the dialog open.
class RequestDialog : public Dialog {
public:
    explicit RequestDialog(NameRequest& request) : Dialog(NameRequest::kDialogResource, true, true, false), request_(request) {}

    const String& GetResult() const { return result_; }
    const GS::UniString& GetWholeResult() const { return wholeResult_; }

    void OnInitialize() override
    {
        // The panel owns both and deletes them when the dialog closes.
        prompt_ = new StaticText(ControlVuve(kPromptItem, this));
        name_ = new EditText(ControlVuve(kNameItem, this));
        String title = request_.GetTitle();
        if (title.IsEmpty())
            title = FrameworkText(kDefaultTitle);
        String prompt = request_.GetPrompt();
        if (prompt.IsEmpty())
            prompt = FrameworkText(kDefaultPrompt);
        SetTitle(title);
        prompt_->SetText(prompt);
        // Asked is set already: this is the default name.
        name_->SetText(request_.GetName());
    }

    void OnAccept(InterfaceEvent& event) override
    {
        const GS::UniString whole = name_ != nullptr ? name_->GetHostText() : GS::UniString();
        const String text(whole);
        NameValidator* validator = request_.GetValidator();
        if (validator == nullptr) {
            Take(text, whole);
            return;
        }
        String error = FrameworkText(kRefusal);
        if (validator->Check(text, error)) {
            Take(text, whole);
            return;
        }
        if (!error.IsEmpty())
            ErrorAlert().Show(error);
        // 0 keeps the dialog open for another try.
        event.Reply(std::make_shared<ItemMessage>(0));
    }

    void OnClose() override
    {
        // The controls go with the dialog's close.
        prompt_ = nullptr;
        name_ = nullptr;
    }

private:
    void Take(const String& text, const GS::UniString& whole)
    {
        result_ = text;
        wholeResult_ = whole;
    }

    NameRequest& request_;
    String result_;
    GS::UniString wholeResult_;
    StaticText* prompt_ = nullptr;
    EditText* name_ = nullptr;
};

}  // namespace

NameRequest::NameRequest(NameValidator* validator, const String& title, const String& prompt,
                         const String& defaultName)
    : validator_(validator), title_(title), prompt_(prompt), name_(defaultName), wholeName_(defaultName.ToUniString())
{
}

const String& NameRequest::GetName()
{
    if (asked_)
        return name_;
    asked_ = true;
    RequestDialog dialog(*this);
    if (dialog.Open(true) == kOK) {
        name_ = dialog.GetResult();
        wholeName_ = dialog.GetWholeResult();
    } else {
        cancelled_ = true;
    }
    return name_;
}

const GS::UniString& NameRequest::GetWholeName()
{
    GetName();
    return wholeName_;
}

}  // namespace morvaine
