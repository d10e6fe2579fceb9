/////////////////////////////////////////////////////////////////////////////
// Name:        src/dialogs/tavrindlgs_buttons.cpp
// Purpose:     wxTavrinStdDialogButtonSizer, the button row of every dialog
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrindlgs.h>

#include <wx/button.h>
#include <wx/intl.h>

// Builds a row of standard buttons from the wxOK, wxCANCEL and wxAPPLY bits of flags, makes OK the
// default, or Cancel where there is no OK, and puts the row at the end of the parent's layout.
wxStdDialogButtonSizer* wxTavrinStdDialogButtonSizer(wxWindow* parent, long flags)
{
    wxCHECK_MSG(parent, NULL, wxT("Invalid parent in wxTavrinStdDialogButtonSizer"));

    wxStdDialogButtonSizer* row = new wxStdDialogButtonSizer();
    wxButton* defaultButton = NULL;

    if (flags & wxOK)
    {
        defaultButton = new wxButton(parent, wxID_OK);
        row->AddButton(defaultButton);
    }
    if (flags & wxCANCEL)
    {
        // Without OK the dialog only shows something: its one button closes it.
        wxButton* cancel = (flags & wxOK) ? new wxButton(parent, wxID_CANCEL)
                                          : new wxButton(parent, wxID_CANCEL, _("Cl&ose"));
        row->AddButton(cancel);
        if (!defaultButton)
            defaultButton = cancel;
    }
    if (flags & wxAPPLY)
        row->AddButton(new wxButton(parent, wxID_APPLY, _("&Apply")));

    if (defaultButton)
        defaultButton->SetDefault();
    // Realize lays the buttons out in the platform's own order, so it has to follow the last
    // AddButton.
    row->Realize();

    // A caller with a layout of its own sets it first, as wxTavrinInsertTextDialog::Create does;
    // otherwise the row becomes the parent's whole sizer.
    if (wxSizer* sizer = parent->GetSizer())
        sizer->Add(row, 0, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    else
        parent->SetSizer(row);
    return row;
}
