// The panel that opens a dialog resource of the add-on: as a modal dialog, which lives inside Open and
// answers the number its closing click was answered with, as a modeless dialog, or, with a palette
// identifier, as a dockable palette. Modeless dialogs and palettes stay open until Close, a project
// close or quit, or the host closing them.
#pragma once

#include "framework/runtime/InterfacePanel.h"
#include "framework/runtime/PanelPoint.h"
#include "framework/foundation/String.h"
#include "host/gs/Guid.h"

#include <cstdint>

namespace morvaine {

class Dialog : public InterfacePanel {
public:
    // A closed dialog of the resource; no palette identifier.
    Dialog(uint16_t resourceId, bool modal, bool keepSize, bool restorePosition);
    // A closed dialog of the same resource, kind and flags under a new serial number, without controls.
    Dialog(const Dialog& other);
    Dialog& operator=(const Dialog&) = delete;
    // Closes the dialog first.
    ~Dialog() override;

    // An open modeless dialog or palette: the host closes it (its close message arrives first), and the
    // dialog is closed. Nothing for a modal dialog or a closed one.
    void Close() override;

    // A dialog with a palette identifier that is not null opens as a dockable palette.
    void SetPaletteGuid(const GS::Guid& guid) { paletteGuid_ = guid; }
    const GS::Guid& GetPaletteGuid() const { return paletteGuid_; }
    bool IsModal() const { return modal_; }
    bool GetRestorePosition() const { return restorePosition_; }

    // A closed dialog of a resource (not 0) is made by the host, hidden: a palette when it has a palette
    // identifier, else a modeless dialog. Whether it is open.
    bool Create();
    // Modal: runs the dialog and answers the host's answer. Modeless: makes it when it is closed (0 when
    // that fails), shows it in front of the others and, with activate, makes it the active window; 0.
    int16_t Open(bool activate);
    // Stores the resource. With reopen, an open dialog is closed first and made again of the new
    // resource, and shown again when it was shown.
    void SetResourceId(uint16_t resourceId, bool reopen);
    // The title while open; empty when closed.
    String GetTitle() const;
    void SetTitle(const String& title);
    // The top left corner of the host's rectangle of the kind, in the co-ordinates `relativeTo` names;
    // a zero point when closed.
    PanelPoint GetPosition(uint16_t kind, uint16_t relativeTo) const;
    // Only while open: to the point, of its kind and second kind.
    void SetPosition(const PanelPoint& position);
    void SetGrowType(uint16_t growType);
    // Open and shown.
    bool IsVisible() const;
    // Only an open modeless dialog or palette.
    void Hide();
    // Only while open.
    void Redraw();

private:
    GS::Guid paletteGuid_;
    bool modal_;
    bool restorePosition_;
};

}  // namespace morvaine
