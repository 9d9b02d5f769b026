// The simple items whose content is one text (static texts, edits) or one state (check boxes): one row
// and one column. Their text is read and written on the item itself, without a row or column; the
// generic cell text of DialogControl stays empty for them.
#pragma once

#include "framework/runtime/DialogControl.h"
#include "framework/foundation/String.h"
#include "host/gs/UniString.h"

namespace morvaine {

class SingleText : public DialogControl {
public:
    // A control of the link's item with one row and one column; the link's panel takes it.
    explicit SingleText(const ControlVuve& link);
    SingleText(const SingleText& other);
    ~SingleText() override;

    using DialogControl::GetText;
    using DialogControl::SetText;
    // The item's text (DGGetItemText).
    virtual String GetText() const;
    // The item's text as the host holds it, whole: with the characters the system code page lacks,
    // which GetText gives as '?'.
    GS::UniString GetHostText() const;
    virtual void SetText(const String& text);
};

}  // namespace morvaine
