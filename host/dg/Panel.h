// DG's panel objects: a dialog as an object, the items of a dialog as objects (DG::Button, DG::CheckBox,
// DG::TextEdit), and the report of a resize. An item object acts on the same item that the item
// functions (host/dg/Items.h) address; an object whose dialog has closed acts on nothing.
#pragma once

#include "host/gs/UniString.h"

#include <cstdint>

namespace DG {

class Panel {
public:
    explicit Panel(int16_t dialogId) : dialogId_(dialogId) {}
    int16_t GetId() const { return dialogId_; }

private:
    int16_t dialogId_;
};

class Item {
public:
    Item(const Panel& panel, int16_t item);
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    virtual ~Item();

    int16_t GetPanelId() const { return dialogId_; }
    int16_t GetId() const { return item_; }

    void Show();
    void Hide();
    bool IsVisible() const;
    void Enable();
    void Disable();
    bool IsEnabled() const;
    void SetFocus();
    void Redraw();

protected:
    int16_t dialogId_;
    int16_t item_;
};

class Button : public Item {
public:
    Button(const Panel& panel, int16_t item);
    ~Button() override;

    GS::UniString GetText() const;
    void SetText(const GS::UniString& text);
};

class CheckBox : public Item {
public:
    CheckBox(const Panel& panel, int16_t item);
    ~CheckBox() override;

    bool IsChecked() const;
    void Check();
    void Uncheck();
};

class TextEdit : public Item {
public:
    TextEdit(const Panel& panel, int16_t item);
    ~TextEdit() override;

    GS::UniString GetText() const;
    void SetText(const GS::UniString& text);
};

// What the host reports of a resize of a panel.
class PanelResizeEvent {
public:
    PanelResizeEvent(const Panel& source, bool userResize, int16_t horizontalChange, int16_t verticalChange)
        : source_(source), userResize_(userResize), horizontalChange_(horizontalChange), verticalChange_(verticalChange)
    {
    }

    const Panel& GetSource() const { return source_; }
    bool IsUserResize() const { return userResize_; }
    int16_t GetHorizontalChange() const { return horizontalChange_; }
    int16_t GetVerticalChange() const { return verticalChange_; }

private:
    Panel source_;
    bool userResize_;
    int16_t horizontalChange_;
    int16_t verticalChange_;
};

}  // namespace DG
