// A push button: its text and image are read and written on its item; it has no value. It can carry the
// host's own item object (DG::Button), made on request and shared by the control's copies.
#pragma once

#include "framework/runtime/DialogControl.h"

#include <cstdint>
#include <memory>

namespace DG {
class Button;
}

namespace morvaine {

class Button : public DialogControl {
public:
    // A control of the link's item with one row and one column; the link's panel takes it.
    explicit Button(const ControlVuve& link);
    // Shares the host's item object.
    Button(const Button& other);
    ~Button() override;

    Button* Clone() const override;
    // Null: a button has no value.
    Setting* GetValue(uint16_t row, uint16_t column) const override;
    // Nothing.
    void SetValue(const Setting* value, uint16_t row, uint16_t column) override;
    // (0, 0): the item's text; any other cell: empty.
    String GetText(uint16_t row, uint16_t column) const override;
    void SetText(const String& text, uint16_t row, uint16_t column) override;
    // (0, 0): the item's image (by its resource id); any other cell: the empty image.
    Image GetImage(uint16_t row, uint16_t column) const override;
    // (0, 0) and an image that is not empty: the item shows the host image of the image's resource id
    // (a picture without one gives the empty host image). An empty image leaves the item's as it is.
    void SetImage(const Image& image, uint16_t row, uint16_t column) override;
    void CreateHostItem(const DG::Panel& panel) override;
    void ReleaseHostItem() override;

    // Null until CreateHostItem.
    const std::shared_ptr<DG::Button>& GetHostItem() const { return hostItem_; }

private:
    std::shared_ptr<DG::Button> hostItem_;
};

}  // namespace morvaine
