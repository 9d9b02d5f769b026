// DG's alert, answered by the user (standin/libs/User.h), and the active window.

#include "host/dg/Alert.h"

#include "standin/libs/Alerts.h"
#include "standin/libs/Dialogs.h"
#include "host/dg/Window.h"

#include <string>

namespace standin {
namespace {

std::vector<ShownAlert>& Log()
{
    static auto* log = new std::vector<ShownAlert>;  // asked until the end
    return *log;
}

std::string Utf8(const GS::UniString& text) { return text.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8); }

}  // namespace

const std::vector<ShownAlert>& GetShownAlerts() { return Log(); }

void ClearShownAlerts() { Log().clear(); }

std::string DescribeShownAlert(const ShownAlert& alert)
{
    std::string text = "alert \"" + alert.request.title + "\": " + alert.request.message;
    if (!alert.request.detail.empty())
        text += " / " + alert.request.detail;
    const std::string button = "button " + std::to_string(alert.answer);
    return text + (alert.answered ? " -> " + button : " -> not answered (the host closed it with " + button + ")");
}

void SetActiveDialog(int16_t dialogId) { GetDialogStore().SetActiveDialog(dialogId); }

}  // namespace standin

int16_t DGAlert(int16_t kind, const GS::UniString& title, const GS::UniString& largeText,
                const GS::UniString& smallText, const GS::UniString& button1, const GS::UniString& button2,
                const GS::UniString& button3)
{
    standin::AlertRequest request;
    request.kind = kind;
    request.title = standin::Utf8(title);
    request.message = standin::Utf8(largeText);
    request.detail = standin::Utf8(smallText);
    // The argument number of each button shown.
    std::vector<int16_t> slots;
    const GS::UniString* buttons[] = {&button1, &button2, &button3};
    for (int16_t slot = 1; slot <= 3; ++slot) {
        if (buttons[slot - 1]->IsEmpty())
            continue;
        request.buttons.push_back(standin::Utf8(*buttons[slot - 1]));
        slots.push_back(slot);
    }
    // The user sees what the lists and trees hold before the alert.
    standin::GetDialogStore().NoteFilledItems();
    const standin::AlertReply reply = standin::GetUser().ReplyToAlert(request);
    const int32_t pressed = reply.button;
    // An alert without buttons still closes with its first; the user's answer is within the buttons shown.
    int16_t answer = 1;
    if (pressed >= 1 && static_cast<size_t>(pressed) <= slots.size())
        answer = slots[static_cast<size_t>(pressed) - 1];
    standin::Log().push_back(standin::ShownAlert{request, answer, standin::TakeShownSequence(), reply.answered});
    return answer;
}

int16_t DGGetActiveWindow() { return standin::GetDialogStore().GetActiveDialog(); }
