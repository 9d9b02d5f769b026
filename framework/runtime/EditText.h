// A text edit item; its value is its text as a StringSetting. It can carry the host's own item object
// (DG::TextEdit), made on request and shared by the control's copies.
#pragma once

#include "framework/runtime/SingleText.h"

#include <memory>

namespace DG {
class TextEdit;
}

namespace morvaine {

class EditText : public SingleText {
public:
    explicit EditText(const ControlVuve& link);
    // Shares the host's item object.
    EditText(const EditText& other);
    ~EditText() override;

    EditText* Clone() const override;
    // (0, 0): a new StringSetting holding the text; any other cell: null.
    Setting* GetValue(uint16_t row, uint16_t column) const override;
    // (0, 0): the setting's text becomes the item's.
    void SetValue(const Setting* value, uint16_t row, uint16_t column) override;
    // A new host item object for the item of the panel.
    void CreateHostItem(const DG::Panel& panel) override;
    void ReleaseHostItem() override;

    // Null until CreateHostItem.
    const std::shared_ptr<DG::TextEdit>& GetHostItem() const { return hostItem_; }

private:
    std::shared_ptr<DG::TextEdit> hostItem_;
};

}  // namespace morvaine
