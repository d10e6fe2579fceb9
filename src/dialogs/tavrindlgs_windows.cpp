/////////////////////////////////////////////////////////////////////////////
// Name:        src/dialogs/tavrindlgs_windows.cpp
// Purpose:     wxTavrinWindowsDialog, the list of a notebook's pages
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrindlgs.h>

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinart.h>
#include <wx/tavrin/tavrinnoteb.h>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/statbox.h>

namespace
{

// Shows a modal list of a notebook's pages and activates, saves or closes the selected ones. The
// constructor builds the controls, fills the list, copies the notebook's selection into it and
// then runs the dialog, so it returns only once the dialog has ended. A row's index in the list is
// used directly as the page index, so the rows are rebuilt after pages are closed. The action
// buttons share one handler and are enabled together, whenever at least one row is selected.
const struct
{
    int id;
    // Only marked for translation here; wxGetTranslation looks the text up when the button is
    // made.
    const char* label;
} s_buttons[] = {
    {ID_TAVRINDLG_WINDOWS_ACTIVATE_BUTTON, wxTRANSLATE("&Activate")},
    {ID_TAVRINDLG_WINDOWS_SAVE_BUTTON, wxTRANSLATE("&Save")},
    {ID_TAVRINDLG_WINDOWS_CLOSE_BUTTON, wxTRANSLATE("&Close Window(s)")},
};

// The layout of the windows dialog: the list beside a column of buttons.
wxSizer* wxTavrinWindowsSizer(wxWindow* parent)
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, parent, _("Select Window(s)"));
    // Controls inside the box are children of the static box, not of the dialog. FindWindow
    // searches descendants too, so the ids are still found from the dialog.
    wxWindow* boxWindow = box->GetStaticBox();
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(0);
    grid->AddGrowableRow(0);

    // wxLB_EXTENDED allows several rows to be selected, which is why the handlers ask for
    // GetSelections and not for a single index.
    grid->Add(new wxListBox(boxWindow, ID_TAVRINDLG_WINDOWS_LISTBOX, wxDefaultPosition,
                            wxSize(300, 200), 0, NULL, wxLB_EXTENDED | wxHSCROLL),
              1, wxEXPAND | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    for (const auto& b : s_buttons)
        buttons->Add(new wxButton(boxWindow, b.id, wxGetTranslation(b.label)), 0,
                     wxEXPAND | wxBOTTOM, 5);
    buttons->AddStretchSpacer(1);
    // Cancel is not in s_buttons, so UpdateButtons does not disable it; wxDialog itself handles
    // the id.
    buttons->Add(new wxButton(boxWindow, wxID_CANCEL), 0, wxEXPAND);
    grid->Add(buttons, 0, wxEXPAND | wxALL, 5);

    box->Add(grid, 1, wxEXPAND);
    top->Add(box, 1, wxEXPAND | wxALL, 5);
    parent->SetSizer(top);
    top->SetSizeHints(parent);
    return top;
}

} // namespace

wxIMPLEMENT_ABSTRACT_CLASS(wxTavrinWindowsDialog, wxDialog);

wxBEGIN_EVENT_TABLE(wxTavrinWindowsDialog, wxDialog)
    EVT_LISTBOX(ID_TAVRINDLG_WINDOWS_LISTBOX, wxTavrinWindowsDialog::OnListBox)
        EVT_LISTBOX_DCLICK(ID_TAVRINDLG_WINDOWS_LISTBOX, wxTavrinWindowsDialog::OnListBox)
            EVT_BUTTON(ID_TAVRINDLG_WINDOWS_ACTIVATE_BUTTON, wxTavrinWindowsDialog::OnButton)
                EVT_BUTTON(ID_TAVRINDLG_WINDOWS_SAVE_BUTTON, wxTavrinWindowsDialog::OnButton)
                    EVT_BUTTON(ID_TAVRINDLG_WINDOWS_CLOSE_BUTTON, wxTavrinWindowsDialog::OnButton)
                        wxEND_EVENT_TABLE()

wxTavrinWindowsDialog::wxTavrinWindowsDialog(wxTavrinNotebook* notebook, const wxString& title,
                                             long style)
    : m_notebook(notebook), m_listBox(NULL)
{
    // Both early returns leave m_listBox NULL, which UpdateButtons and OnButton test for.
    wxCHECK_RET(m_notebook, wxT("Invalid parent"));
    if (!wxDialog::Create(notebook, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style,
                          wxT("dialog")))
        return;

    wxTavrinWindowsSizer(this);
    m_listBox = wxStaticCast(FindWindow(ID_TAVRINDLG_WINDOWS_LISTBOX), wxListBox);
    UpdateListBox();
    const int selected = m_notebook->GetSelection();
    // An empty notebook reports -1, which must not reach the list.
    if (selected >= 0 && selected < (int)m_listBox->GetCount())
        m_listBox->SetSelection(selected);
    // Selecting a row from code sends no event, so the buttons have to be set by hand.
    UpdateButtons();
    Centre(wxBOTH);
    SetIcons(wxTavrinArtProvider::GetAppIconBundle());
    // Runs the event loop inside the constructor, so all setup has to come before this call.
    ShowModal();
}

// Builds one row for each page, in page order, to keep row and page indices equal. A page with an
// editor shows the full path of its file, another page its tab text.
void wxTavrinWindowsDialog::UpdateListBox()
{
    wxCHECK_RET(m_notebook && m_listBox, wxT("Invalid windows dialog"));
    wxArrayString items;
    const int count = (int)m_notebook->GetPageCount();
    for (int n = 0; n < count; n++)
    {
        // The number shown starts at 1 and is padded to three places: page 0 gives "  1 : " and
        // page 11 gives " 12 : ".
        wxString item = wxString::Format(wxT("%3d : "), n + 1);
        if (wxTavrin* editor = m_notebook->GetEditor(n))
            item += editor->GetFileName().GetFullPath();
        else
            item += m_notebook->GetPageText(n);
        items.Add(item);
    }
    m_listBox->Set(items);
}

void wxTavrinWindowsDialog::UpdateButtons()
{
    wxArrayInt selections;
    const bool any = m_listBox && m_listBox->GetSelections(selections) > 0;
    for (const auto& b : s_buttons)
    {
        if (wxWindow* button = FindWindow(b.id))
            button->Enable(any);
    }
}

void wxTavrinWindowsDialog::OnListBox(wxCommandEvent& event)
{
    if (event.GetEventType() == wxEVT_LISTBOX_DCLICK)
    {
        // A double click that hit no row leaves the dialog open.
        if (event.GetSelection() != wxNOT_FOUND)
        {
            m_notebook->SetSelection(event.GetSelection());
            EndDialog(wxID_OK);
        }
        return;
    }
    UpdateButtons();
    event.Skip();
}

void wxTavrinWindowsDialog::OnButton(wxCommandEvent& event)
{
    wxArrayInt selections;
    if (!m_listBox || m_listBox->GetSelections(selections) == 0)
    {
        UpdateButtons();
        return;
    }
    // Ascending order makes selections[0] the topmost row and lets the close loop walk backwards
    // from the highest page. The indices are not negative, so the subtraction cannot overflow.
    selections.Sort([](int* a, int* b) { return *a - *b; });
    switch (event.GetId())
    {
        case ID_TAVRINDLG_WINDOWS_ACTIVATE_BUTTON:
            // One page can be active, so the topmost selected row wins: rows 4, 1 and 2 activate
            // page 1.
            m_notebook->SetSelection(selections[0]);
            EndDialog(wxID_OK);
            break;
        case ID_TAVRINDLG_WINDOWS_SAVE_BUTTON:
            for (int page : selections)
            {
                if (wxTavrin* editor = m_notebook->GetEditor(page))
                    editor->SaveFile(false, wxEmptyString);
            }
            UpdateListBox();
            break;
        case ID_TAVRINDLG_WINDOWS_CLOSE_BUTTON:
            // From the last page down, so that every index still names the
            // page it named when the button was pressed. Cancel in a save
            // question stops there.
            for (size_t n = selections.size(); n-- > 0;)
            {
                // Rows 1, 2 and 4 are closed as 4, 2, 1. Closing 1 first would turn page 2 into
                // page 1 and make the remaining indices wrong.
                const int page = selections[n];
                // A page without an editor is passed over and the loop goes on. Pages closed
                // before the break stay closed.
                if (m_notebook->GetEditor(page) && !m_notebook->ClosePage(page, true))
                    break;
            }
            UpdateListBox();
            // The refilled list has no selection, so this disables the buttons until a row is
            // chosen.
            UpdateButtons();
            break;
    }
}
