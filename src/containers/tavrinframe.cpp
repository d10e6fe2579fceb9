/////////////////////////////////////////////////////////////////////////////
// Name:        src/containers/tavrinframe.cpp
// Purpose:     wxTavrinFrame, the main window of an editor program
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinframe.h>
#include <wx/tavrin/tavrinart.h>
#include <wx/tavrin/tavrindlgs.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/wxext.h>

#include <wx/confbase.h>
#include <wx/display.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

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
    m_editor = NULL;
}

bool wxTavrinFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!wxFrame::Create(parent, id, title, pos, size, style, name))
        return false;
    m_titleBase = title;
    SetIcons(wxTavrinArtProvider::GetAppIconBundle());
    wxPlaceTopLevelWindow(this, pos, size, 5);
    return true;
}

wxTavrinFrame::~wxTavrinFrame()
{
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
    wxConfigBase* config = wxConfigBase::Get(false);
    wxTavrinMenuManager* menuManager = m_options.GetMenuManager();

    if (menuManager)
    {
        menuManager->InitAcceleratorEntries();
        wxTavrinAcceleratorArray& accels = menuManager->GetAcceleratorEntries();

        if (frameOpts & TAVRIN_FRAME_MENUBAR)
        {
            wxMenuBar* menuBar = GetMenuBar() ? GetMenuBar() : new wxMenuBar(wxMB_DOCKABLE);
            menuManager->CreateMenuBar(menuBar, true);
            SetMenuBar(menuBar);
            wxSetFrameAccelTable(this, accels);
            wxSetMenuBarAccelText(menuBar, accels);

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
                if (config)
                    m_options.LoadFileConfig(*config);
            }
            m_options.SetMenuBar(menuBar);
        }

        if (frameOpts & TAVRIN_FRAME_TOOLBAR)
        {
            wxToolBar* toolBar = GetToolBar();
            if (!toolBar)
                toolBar = wxFrame::CreateToolBar(wxTB_DEFAULT_STYLE, wxID_ANY, wxT("toolbar"));
            menuManager->CreateToolBar(toolBar);
            m_options.SetToolBar(toolBar);
        }
    }

    if (!GetStatusBar() && (frameOpts & TAVRIN_FRAME_STATUSBAR))
        CreateStatusBar(1, wxSTB_DEFAULT_STYLE, 0, wxT("status_line"));
    if (GetStatusBar())
        m_options.SetStatusBar(GetStatusBar());

    if (menuManager)
    {
        if (m_options.HasOptionBit(TAVRIN_OPTION_EDITOR, TAVRIN_CTRL_POPUPMENU))
        {
            wxMenu* popup = menuManager->CreateEditorPopupMenu();
            if (popup)
                wxSetMenuAccelText(popup, menuManager->GetAcceleratorEntries());
            m_options.SetEditorPopupMenu(popup, false);
        }
        if (m_options.HasOptionBit(TAVRIN_OPTION_SPLITTER, TAVRIN_SPLITTER_POPUPMENU))
            m_options.SetSplitterPopupMenu(menuManager->CreateSplitterPopupMenu(), false);
        if (m_options.HasOptionBit(TAVRIN_OPTION_NOTEBOOK, TAVRIN_NOTEBOOK_POPUPMENU))
            m_options.SetNotebookPopupMenu(menuManager->CreateNotebookPopupMenu(), false);
    }

    m_editor = new wxTavrin(this, wxID_ANY);
    m_editor->CreateOptions(m_options);
    m_editor->NewFile(m_options.GetDefaultFileName());

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_editor, 1, wxEXPAND);
    SetSizer(sizer);

    if (config)
        LoadConfig(*config, m_options.GetConfigPath(TAVRIN_OPTION_CFGPATH_FRAME));
    UpdateTitle();
    m_editor->UpdateAllItems();
}

void wxTavrinFrame::LoadConfig(wxConfigBase& config, const wxString& configPath)
{
    const wxString path(wxTavrinOptions::FixConfigPath(configPath, false));
    wxString value;
    if (!config.Read(path + wxT("/FrameSize"), &value))
        return;
    wxArrayString parts(wxSplit(value, wxT(','), wxT('\0')));
    long v[4];
    if (parts.GetCount() != 4)
        return;
    for (int n = 0; n < 4; n++)
    {
        if (!parts[n].Trim(true).Trim(false).ToLong(&v[n]))
            return;
    }
    wxRect rect(
        wxRect((int)v[0], (int)v[1], (int)v[2], (int)v[3]).Intersect(wxGetClientDisplayRect()));
    if (rect != GetRect() && rect.width > 99 && rect.height > 99)
        SetSize(rect, wxSIZE_AUTO);
}

void wxTavrinFrame::SaveConfig(wxConfigBase& config, const wxString& configPath)
{
    const wxString path(wxTavrinOptions::FixConfigPath(configPath, false));
    const wxRect rect(GetRect());
    if (rect.x >= 0 && rect.y >= 0 && rect.width > 99 && rect.height > 99)
        config.Write(path + wxT("/FrameSize"),
                     wxString::Format(wxT("%d,%d,%d,%d"), rect.x, rect.y, rect.width, rect.height));
}

bool wxTavrinFrame::HandleMenuEvent(wxCommandEvent& event)
{
    if (event.GetId() == ID_TAVRIN_SAVE_PREFERENCES)
    {
        // The frame's own settings go with the preferences; the editor
        // still gets the command.
        wxConfigBase* config = wxConfigBase::Get(false);
        if (config)
            SaveConfig(*config, m_options.GetConfigPath(TAVRIN_OPTION_CFGPATH_FRAME));
    }
    if (m_editor && m_editor->HandleMenuEvent(event))
        return true;

    switch (event.GetId())
    {
        case wxID_EXIT:
            Close();
            return true;
        case wxID_ABOUT:
            wxTavrinAboutDialog(this);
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
    if (m_editor && event.CanVeto() &&
        m_editor->QuerySaveIfModified(true, wxYES_NO | wxCANCEL) == wxCANCEL)
    {
        event.Veto();
        return;
    }
    event.Skip();
}

void wxTavrinFrame::OnTavrinStateChanged(wxTavrinEvent& event)
{
    if (event.HasStateChange(TAVRIN_FILENAME | TAVRIN_MODIFIED))
        UpdateTitle();
    event.Skip();
}

void wxTavrinFrame::UpdateTitle()
{
    wxString title(m_titleBase);
    if (m_editor)
    {
        title += wxT(" - ") + m_editor->GetFileName().GetFullName();
        if (m_editor->IsModified())
            title += wxT(" *");
    }
    SetTitle(title);
}
