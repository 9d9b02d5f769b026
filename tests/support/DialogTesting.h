// What the tests of panels, controls and interface events share: the dialog tables made for the length
// of a test, a panel and a control of the tests' own, and a stand-in dialog with items to open the panel
// on, whose messages go to the framework's dialog callback.
#pragma once

#include "tests/support/RuntimeTesting.h"
#include "framework/runtime/Dialog.h"
#include "framework/runtime/DialogCallback.h"
#include "framework/runtime/DialogControl.h"
#include "framework/runtime/DialogEvents.h"
#include "framework/runtime/InterfaceEvent.h"
#include "framework/runtime/InterfacePanel.h"
#include "framework/runtime/PanelRegistry.h"
#include "framework/runtime/Subscriber.h"
#include "framework/foundation/StringSetting.h"
#include "standin/libs/Dialogs.h"
#include "host/dg/Items.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A modeless dialog of the tests.
class TestPanel : public morvaine::Dialog {
public:
    explicit TestPanel(uint16_t resourceId = 32600) : Dialog(resourceId, false, false, false) {}
};

// A single-item control whose value is its item's text; it counts the controls alive, so that a test
// sees every control deleted exactly once.
class TestControl : public morvaine::DialogControl {
public:
    explicit TestControl(const morvaine::ControlVuve& link, uint16_t rows = 1, uint16_t columns = 1)
        : DialogControl(link, rows, columns)
    {
        ++alive;
    }
    TestControl(const TestControl& other) : DialogControl(other) { ++alive; }
    ~TestControl() override { --alive; }

    TestControl* Clone() const override { return new TestControl(*this); }
    morvaine::Setting* GetValue(uint16_t, uint16_t) const override
    {
        return new morvaine::StringSetting(
            morvaine::String(DGGetItemText(static_cast<int16_t>(GetDialogId()), static_cast<int16_t>(GetItemId(0)))));
    }
    void SetValue(const morvaine::Setting*, uint16_t, uint16_t) override {}

    static inline int alive = 0;
};

// Records the keys of the events it receives (every interface kind, or the keys it is given) and
// answers as told.
class Recorder : public morvaine::Subscriber {
public:
    Recorder(std::string name, std::vector<std::string>& journal, std::vector<morvaine::EventKey> keys = {})
        : name_(std::move(name)), journal_(journal), keys_(std::move(keys))
    {
    }
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override
    {
        if (!keys_.empty()) {
            keys.insert(keys.end(), keys_.begin(), keys_.end());
            return;
        }
        for (const char* kind : {"DIVE", "ACEV", "ITEV", "CHEV", "MOES", "FOEV", "KEEV", "RSEV", "PAEV", "DEVT",
                                 "LHCE", "LHDE", "LHRE", "SDEV"})
            keys.emplace_back(morvaine::kInterfaceFamily, Code(kind));
    }
    bool Receive(morvaine::Event& event) override
    {
        journal_.push_back(name_ + " " + Text(event.GetKey().GetSecond()));
        return takes;
    }

    static uint32_t Code(const char* text)
    {
        return static_cast<uint32_t>(static_cast<unsigned char>(text[0])) << 24 |
               static_cast<uint32_t>(static_cast<unsigned char>(text[1])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(text[2])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(text[3]));
    }
    static std::string Text(uint32_t code)
    {
        std::string text;
        for (int shift = 24; shift >= 0; shift -= 8)
            text += static_cast<char>((code >> shift) & 0xFF);
        return text;
    }

    bool takes = false;

private:
    std::string name_;
    std::vector<std::string>& journal_;
    std::vector<morvaine::EventKey> keys_;
};

// The dialog tables for the length of the test, and a stand-in dialog with a button (1, at 10, 20 to
// 90, 40), a check box (2) and a text edit (3), on which a panel can be opened.
class DialogFixture : public RuntimeFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static standin::DialogStore& Store() { return standin::GetDialogStore(); }
    void AddItem(int16_t item, standin::ItemKind kind, const standin::ItemRect& rect);
    standin::DialogItem& Item(int16_t item) { return *Store().FindItem(dialogId_, item); }
    // The panel opens on the stand-in dialog, whose messages go to the framework's dialog callback.
    void Open(morvaine::InterfacePanel& panel);

    int16_t dialogId_ = 0;
};

}  // namespace testsupport
