/////////////////////////////////////////////////////////////////////////////
// Name:        src/tavrinframe.cpp
// Purpose:     wxTavrinFrame, the main window of an editor program
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinframe.h>
#include <wx/tavrin/tavrinart.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/wxext.h>

#include <wx/confbase.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

// Puts one editor into a frame and ties it to the menu, the status bar and the title. Create makes
// the window, and CreateOptions then builds the bars and the editor, so the handlers that may run
// in between test the editor pointer. Menu commands go to the editor first and then to the frame,
// closing asks about unsaved text, and the editor's state events refresh the title.
wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinFrame, wxFrame);

// clang-format off
wxBEGIN_EVENT_TABLE(wxTavrinFrame, wxFrame)
    EVT_MENU(wxID_ANY, wxTavrinFrame::OnMenu)
    EVT_CLOSE(wxTavrinFrame::OnClose)
    EVT_TAVRIN_STATE_CHANGED(wxID_ANY, wxTavrinFrame::OnTavrinStateChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    void wxTavrinFrame::Init()
{
    // Stays NULL until CreateOptions runs.
    m_editor = NULL;
}

bool wxTavrinFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!wxFrame::Create(parent, id, title, pos, size, style, name))
        return false;
    // Kept apart from the shown title, so that UpdateTitle can rebuild it without piling up file
    // names.
    m_titleBase = title;
    SetIcons(wxTavrinArtProvider::GetAppIconBundle());
    wxPlaceTopLevelWindow(this, pos, size, 5);
    return true;
}

wxTavrinFrame::~wxTavrinFrame()
{
    // False means that no config object is created just for this; without one, nothing is saved.
    wxConfigBase* config = wxConfigBase::Get(false);
    if (config && m_options.HasOptionBit(TAVRIN_OPTION_CONFIG, TAVRIN_CONFIG_FILEHISTORY))
        m_options.SaveFileConfig(*config);

    // The bars die with the frame: the option set must not keep them.
    if (m_options.GetMenuBar() == GetMenuBar())
        m_options.SetMenuBar(NULL);
    if (m_options.GetToolBar() == GetToolBar())
        m_options.SetToolBar(NULL);
    if (m_options.GetStatusBar() == GetStatusBar())
        m_options.SetStatusBar(NULL);
}

void wxTavrinFrame::CreateOptions(const wxTavrinOptions& options)
{
    m_options = options;
    const int frameOpts = m_options.GetOptionInt(TAVRIN_OPTION_FRAME);

    if (frameOpts & TAVRIN_FRAME_MENUBAR)
    {
        wxMenuBar* menuBar = new wxMenuBar;
        SetMenuBar(menuBar);

        // The recent files go right after "Open" in its menu.
        wxMenu* openMenu = NULL;
        if ((frameOpts & TAVRIN_FRAME_FILEHISTORY) && !m_options.GetFileHistory() &&
            menuBar->FindItem(wxID_OPEN, &openMenu) && openMenu)
        {
            size_t pos = 0;
            openMenu->FindChildItem(wxID_OPEN, &pos);
            wxMenu* recent = new wxMenu;
            openMenu->Insert(pos + 1, wxID_ANY, _("Open &Recent"), recent, wxEmptyString);
            wxFileHistory* fileHistory = new wxFileHistory(9, wxID_FILE1);
            m_options.SetFileHistory(fileHistory, false);
            fileHistory->UseMenu(recent);
            wxConfigBase* config = wxConfigBase::Get(false);
            if (config)
                m_options.LoadFileConfig(*config);
        }
        m_options.SetMenuBar(menuBar);
    }
    if (frameOpts & TAVRIN_FRAME_STATUSBAR)
    {
        CreateStatusBar(1);
        m_options.SetStatusBar(GetStatusBar());
    }

    // Created after the bars, so that the options passed on already hold them.
    m_editor = new wxTavrin(this, wxID_ANY);
    m_editor->CreateOptions(m_options);
    m_editor->NewFile(m_options.GetDefaultFileName());

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_editor, 1, wxEXPAND);
    SetSizer(sizer);
    // Comes last because it needs the editor's file name.
    UpdateTitle();
}

bool wxTavrinFrame::HandleMenuEvent(wxCommandEvent& event)
{
    // An id that the editor handles never gets to the frame's own cases.
    if (m_editor && m_editor->HandleMenuEvent(event))
        return true;

    switch (event.GetId())
    {
        case wxID_EXIT:
            // Close() goes through OnClose, so the user can still cancel the exit.
            Close();
            return true;
    }
    return false;
}

void wxTavrinFrame::OnMenu(wxCommandEvent& event)
{
    if (!HandleMenuEvent(event))
        event.Skip();
}

void wxTavrinFrame::OnClose(wxCloseEvent& event)
{
    // A close that can't be vetoed skips the question. Only Cancel stops the closing; after No it
    // goes on without saving.
    if (m_editor && event.CanVeto() &&
        m_editor->QuerySaveIfModified(true, wxYES_NO | wxCANCEL) == wxCANCEL)
    {
        event.Veto();
        return;
    }
    // Passes the event to the default handler, which destroys the frame.
    event.Skip();
}

void wxTavrinFrame::OnTavrinStateChanged(wxTavrinEvent& event)
{
    // Either change is enough, since the title shows both the name and the modified mark.
    if (event.HasStateChange(TAVRIN_FILENAME | TAVRIN_MODIFIED))
        UpdateTitle();
    event.Skip();
}

void wxTavrinFrame::UpdateTitle()
{
    // For example, the base title Editor and a modified a.txt give "Editor - a.txt *".
    wxString title(m_titleBase);
    if (m_editor)
    {
        title += wxT(" - ") + m_editor->GetFileName().GetFullName();
        if (m_editor->IsModified())
            title += wxT(" *");
    }
    SetTitle(title);
}
