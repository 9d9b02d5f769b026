// The alerts the host has shown (DGAlert, host/dg/Alert.h), for tests and transcripts to read.
#pragma once

#include "standin/libs/User.h"

#include <cstdint>
#include <string>
#include <vector>

namespace standin {

struct ShownAlert {
    AlertRequest request;  // texts in UTF-8; the buttons as shown (those with an empty text left out)
    int16_t answer;  // what DGAlert answered: the pressed button's argument number (1 to 3)
    uint64_t sequence = 0;  // its place in the order of what the host showed (standin/libs/Dialogs.h)
    bool answered = true;  // false: nobody answered, and the host closed it with the cautious button
};

// The alert as a transcript tells it: `alert "TITLE": MESSAGE / DETAIL -> button B`, or, when nobody
// answered it, `-> not answered (the host closed it with button B)`.
std::string DescribeShownAlert(const ShownAlert& alert);

// Every alert since the log was last cleared, in the order shown.
const std::vector<ShownAlert>& GetShownAlerts();
void ClearShownAlerts();

// Makes the dialog the one DGGetActiveWindow reports (0: none), as the dialogs of the host do when they
// open, are activated and close.
void SetActiveDialog(int16_t dialogId);

}  // namespace standin
