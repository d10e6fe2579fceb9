/////////////////////////////////////////////////////////////////////////////
// Name:        src/containers/tavrinframe.cpp
// Purpose:     wxTavrinFrame, the main window of an editor program
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinframe.h>
#include <wx/tavrin/tavrinart.h>
#include <wx/tavrin/tavrindlgs.h>
#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/tavrinnoteb.h>
#include <wx/tavrin/wxext.h>

#include <wx/combobox.h>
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
    EVT_TEXT_ENTER(ID_TAVRIN_TOOLBAR_FIND_COMBO, wxTavrinFrame::OnFindCombo)
    EVT_CLOSE(wxTavrinFrame::OnClose)
    EVT_TAVRIN_STATE_CHANGED(wxID_ANY, wxTavrinFrame::OnTavrinStateChanged)
    EVT_MENU_OPEN(wxTavrinFrame::OnMenuOpen)
    EVT_ACTIVATE(wxTavrinFrame::OnActivate)
    EVT_TAVRINNOTEBOOK_PAGE_CHANGED(wxID_ANY, wxTavrinFrame::OnNotebookPageChanged)
wxEND_EVENT_TABLE()
// clang-format on

void wxTavrinFrame::Init()
{
    m_notebook = NULL;
    m_splitter = NULL;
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
    wxTavrinFindReplaceData* findData = m_options.GetFindReplaceData();
    if (config && findData &&
        m_options.HasOptionBit(TAVRIN_OPTION_CONFIG, TAVRIN_CONFIG_FINDREPLACE))
        findData->SaveConfig(*config, m_options.GetConfigPath(TAVRIN_OPTION_CFGPATH_FINDREPLACE));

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

    // The find flags come from where the frame saves them.
    wxTavrinFindReplaceData* findData = m_options.GetFindReplaceData();
    if (config && findData && !findData->HasLoadedConfig() &&
        m_options.HasOptionBit(TAVRIN_OPTION_CONFIG, TAVRIN_CONFIG_FINDREPLACE))
        findData->LoadConfig(*config, m_options.GetConfigPath(TAVRIN_OPTION_CFGPATH_FINDREPLACE));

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

    // A notebook of documents, or one splitter with one document.
    wxWindow* main;
    if (frameOpts & TAVRIN_FRAME_NOTEBOOK)
    {
        m_notebook = new wxTavrinNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxCLIP_CHILDREN, wxT("wxTavrinNotebook"));
        m_notebook->CreateOptions(m_options);
        m_notebook->InsertEditorSplitter(-1, wxID_ANY, m_options.GetDefaultFileName(), true);
        m_notebook->UpdateAllItems();
        main = m_notebook;
    }
    else
    {
        m_splitter = new wxTavrinSplitter(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                                          wxT("wxTavrinSplitter"));
        m_splitter->CreateOptions(m_options);
        if (m_splitter->GetEditor())
            m_splitter->GetEditor()->NewFile(m_options.GetDefaultFileName());
        main = m_splitter;
    }

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(main, 1, wxEXPAND);
    SetSizer(sizer);

    if (config)
        LoadConfig(*config, m_options.GetConfigPath(TAVRIN_OPTION_CFGPATH_FRAME));
    UpdateTitle();
    if (GetEditor())
        GetEditor()->UpdateAllItems();
}

wxTavrin* wxTavrinFrame::GetEditor() const
{
    if (m_notebook)
        return m_notebook->GetEditor(-1);
    return m_splitter ? m_splitter->GetEditor() : NULL;
}

wxTavrinSplitter* wxTavrinFrame::GetEditorSplitter() const
{
    if (m_notebook)
        return m_notebook->GetEditorSplitter(-1);
    return m_splitter;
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
    if (m_notebook && m_notebook->HandleMenuEvent(event))
        return true;
    wxTavrin* editor = GetEditor();
    if (editor)
    {
        wxTavrinSplitter* splitter = wxDynamicCast(editor->GetParent(), wxTavrinSplitter);
        if (splitter && splitter->HandleMenuEvent(event))
            return true;
        if (editor->HandleMenuEvent(event))
            return true;
    }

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

void wxTavrinFrame::OnFindCombo(wxCommandEvent& event)
{
    wxComboBox* combo = wxDynamicCast(event.GetEventObject(), wxComboBox);
    if (combo)
        wxTavrinFindComboBoxText(GetEditor(), combo);
}

void wxTavrinFrame::OnMenu(wxCommandEvent& event)
{
    if (!HandleMenuEvent(event))
        event.Skip();
}

// An open menu shows the editor as it is now.
void wxTavrinFrame::OnMenuOpen(wxMenuEvent& event)
{
    event.Skip();
    wxTavrin* editor = IsBeingDeleted() ? NULL : GetEditor();
    if (editor)
    {
        editor->UpdateCanDo(true);
        editor->UpdateAllItems();
    }
}

// Back from another program, which may have changed the clipboard: its
// owner is asked again without waiting, and the items follow what is known.
void wxTavrinFrame::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    wxTavrin* editor = IsBeingDeleted() ? NULL : GetEditor();
    if (!event.GetActive() || !editor)
        return;
    wxClipboardHelper::RefreshHoldsText();
    editor->UpdateCanDo(true);
}

void wxTavrinFrame::OnClose(wxCloseEvent& event)
{
    const int style = event.CanVeto() ? wxYES_NO | wxCANCEL : wxYES_NO;
    bool close = true;
    if (m_notebook)
        close = m_notebook->QueryAllSave(style);
    else if (GetEditor())
        close = GetEditor()->QuerySaveIfModified(true, style) != wxCANCEL;
    if (!close && event.CanVeto())
    {
        event.Veto();
        return;
    }
    event.Skip();
}

void wxTavrinFrame::OnNotebookPageChanged(wxCommandEvent& event)
{
    event.Skip();
    UpdateTitle();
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
    wxTavrin* editor = GetEditor();
    if (editor)
    {
        title += wxT(" - ") + editor->GetFileName().GetFullName();
        if (editor->IsModified())
            title += wxT(" *");
    }
    SetTitle(title);
}
