/////////////////////////////////////////////////////////////////////////////
// Name:        src/find/tavrinfinddlg.cpp
// Purpose:     wxTavrinFindReplaceDialog: the modeless find or replace
//              dialog around one panel
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinart.h>
#include <wx/tavrin/tavrinfindr.h>

#include <wx/artprov.h>
#include <wx/frame.h>
#include <wx/sizer.h>

// Wraps one find or replace panel in a dialog that fits itself to the panel and tells it about
// activation and closing. Create builds the panel and hands the dialog's parent to it as the
// target window. The dialog's size with the result list shown lives in the panel's data: OnSize
// stores it there and FitToPanel takes it back. Cancel and the close button both end in Destroy.
wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinFindReplaceDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(wxTavrinFindReplaceDialog, wxDialog)
    EVT_BUTTON(wxID_ANY, wxTavrinFindReplaceDialog::OnButton)
    EVT_CHECKBOX(wxID_ANY, wxTavrinFindReplaceDialog::OnButton)
    EVT_SIZE(wxTavrinFindReplaceDialog::OnSize)
    EVT_ACTIVATE(wxTavrinFindReplaceDialog::OnActivate)
    EVT_CLOSE(wxTavrinFindReplaceDialog::OnCloseWindow)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
// The low bits of a window style are the find options of the panel; for a
// dialog the same bits mean other things (no parent, tool window, ...), so
// the dialog's own window style goes without them.
const long FIND_STYLE_BITS = 0xFF;

// A missing panel counts as no list, since size events can arrive while Create is still running.
bool IsResultListShown(wxTavrinFindReplacePanel* panel)
{
    return panel && panel->GetData() && panel->GetResultEditor() &&
           panel->GetResultEditor()->IsShown();
}
} // namespace

bool wxTavrinFindReplaceDialog::Create(wxWindow* parent, wxTavrinFindReplaceData* data,
                                       const wxString& title, long style, const wxString& name)
{
    if (!wxDialog::Create(parent, ID_TAVRIN_FINDREPLACE_DIALOG, title, wxDefaultPosition,
                          wxDefaultSize,
                          (style & ~FIND_STYLE_BITS) | wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER |
                              wxFRAME_FLOAT_ON_PARENT,
                          name))
        return false;

    // The panel gets the style with its low bits, which were masked out for the dialog above.
    m_panel = new wxTavrinFindReplacePanel(this, wxID_ANY, data, wxDefaultPosition, wxDefaultSize,
                                           style | wxTAB_TRAVERSAL | wxNO_BORDER,
                                           wxT("wxTavrinFindReplacePanel"));
    m_panel->SetTargetWindow(parent);

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_panel, 1, wxEXPAND);
    SetSizer(sizer);
    sizer->SetSizeHints(this);
    FitToPanel();

    Centre(wxBOTH);
    SetIcon(wxArtProvider::GetIcon(
        (style & wxFR_REPLACEDIALOG) ? wxART_TAVRIN_REPLACE : wxART_TAVRIN_FIND, wxART_FRAME_ICON));
    return true;
}

void wxTavrinFindReplaceDialog::FitToPanel()
{
    // The cached best size and the old minimums are dropped first. Otherwise the minimum set for a
    // larger panel could keep the dialog from shrinking again.
    InvalidateBestSize();
    SetMinSize(wxSize(10, 10));
    GetSizer()->SetMinSize(wxSize(10, 10));
    GetSizer()->SetSizeHints(this);

    // With its list the dialog takes the size it had last time it showed one.
    const wxSize remembered(IsResultListShown(m_panel) ? m_panel->GetData()->GetDialogSize()
                                                       : wxDefaultSize);
    if (remembered != wxDefaultSize)
    {
        const wxSize size(GetSize());
        // Only ever enlarges, each direction by itself: a fitted size of 400 by 350 and a
        // remembered one of 600 by 300 give 600 by 350.
        if (size.x < remembered.x || size.y < remembered.y)
            SetSize(wxMax(size.x, remembered.x), wxMax(size.y, remembered.y));
    }
}

void wxTavrinFindReplaceDialog::OnButton(wxCommandEvent& event)
{
    switch (event.GetId())
    {
        case wxID_CANCEL:
            Destroy();
            break;
        // Check boxes share this handler through the event table, so switching this one refits the
        // dialog at once.
        case ID_TAVRINDLG_FINDALL_CHECKBOX:
            FitToPanel();
            break;
        default:
            event.Skip();
    }
}

void wxTavrinFindReplaceDialog::OnSize(wxSizeEvent& event)
{
    // Stored only while the list is shown, so the smaller size without it does not replace the
    // remembered one. Skipping the event lets the dialog lay out its sizer.
    if (IsResultListShown(m_panel))
        m_panel->GetData()->SetDialogSize(event.GetSize());
    event.Skip();
}

void wxTavrinFindReplaceDialog::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    // Losing activation is not passed on, and activation can come before the panel exists.
    if (event.GetActive() && m_panel)
        m_panel->OnActivate();
}

void wxTavrinFindReplaceDialog::OnCloseWindow(wxCloseEvent& WXUNUSED(event))
{
    // Sent while the panel still exists and only when it has data. Destroy then deletes the dialog
    // later, once pending events are handled.
    if (m_panel && m_panel->GetData())
        m_panel->SendEvent(wxEVT_FIND_CLOSE);
    Destroy();
}
