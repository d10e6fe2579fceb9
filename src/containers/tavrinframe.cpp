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
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <climits>
#include <vector>

// Builds and runs the main window of an editor from an option set: bars, popup menus, an optional
// sidebar, and either a notebook of documents or one split editor. Create makes the bare frame,
// and CreateOptions must follow to fill it. Commands pass along one chain, from the notebook to
// the current splitter and editor, and last to the frame itself. Title, status text and file tree
// follow the editors' events; the last two wait for a CallAfter, so a burst of events costs one
// update. The option set shares the frame's bars and must drop them before the window dies.
wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinFrame, wxFrame);

// clang-format off
wxBEGIN_EVENT_TABLE(wxTavrinFrame, wxFrame)
    EVT_MENU(wxID_ANY, wxTavrinFrame::OnMenu)
    EVT_TEXT_ENTER(ID_TAVRIN_TOOLBAR_FIND_COMBO, wxTavrinFrame::OnFindCombo)
    EVT_CLOSE(wxTavrinFrame::OnClose)
    EVT_TAVRIN_STATE_CHANGED(wxID_ANY, wxTavrinFrame::OnTavrinStateChanged)
    EVT_TAVRIN_POPUPMENU(wxID_ANY, wxTavrinFrame::OnTavrinPopupMenu)
    EVT_STC_UPDATEUI(wxID_ANY, wxTavrinFrame::OnStcUpdateUI)
    EVT_MENU_OPEN(wxTavrinFrame::OnMenuOpen)
    EVT_ACTIVATE(wxTavrinFrame::OnActivate)
    EVT_TAVRINNOTEBOOK_PAGE_CHANGED(wxID_ANY, wxTavrinFrame::OnNotebookPageChanged)
    EVT_TREE_ITEM_ACTIVATED(ID_TAVRIN_FILE_TREECTRL, wxTavrinFrame::OnTreeItemActivated)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

// Every normalisation (wxPATH_NORM_ALL is deprecated in wx 3.2).
const int s_normAll = wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_TILDE |
                      wxPATH_NORM_CASE | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_LONG |
                      wxPATH_NORM_SHORTCUT;

// Handed to SplitVertically as the sash position, so it is the width in pixels of the left pane,
// the sidebar.
const int s_sidebarWidth = 100;

// The client area of the display that shows most of rect, or of the display
// the frame is on when rect lies off every display.
wxRect GetDisplayAreaFor(const wxRect& rect, const wxWindow* frame, bool* offScreen)
{
    // A best of -1 means no display shares a pixel with rect. The comparison below is strict, so
    // of two displays showing equal parts the lower index wins.
    int best = -1;
    long bestArea = 0;
    for (unsigned n = 0; n < wxDisplay::GetCount(); n++)
    {
        // Two displays with client areas 1920 wide and 1040 high stand side by side, and rect is
        // 800 by 600 at x 1700, y 100. The first shows 220 * 600 = 132000 pixels, the second 580 *
        // 600 = 348000, so the second is chosen.
        const wxRect part(rect.Intersect(wxDisplay(n).GetClientArea()));
        const long area = part.IsEmpty() ? 0 : (long)part.width * part.height;
        if (area > bestArea)
        {
            best = (int)n;
            bestArea = area;
        }
    }
    *offScreen = best < 0;
    // Off every display, the frame's present one stands in. GetFromWindow can fail as well, and
    // then display 0 is used, so the index passed on is not negative.
    if (best < 0)
    {
        const int current = wxDisplay::GetFromWindow(frame);
        best = current == wxNOT_FOUND ? 0 : current;
    }
    return wxDisplay(best).GetClientArea();
}

} // namespace

// ----------------------------------------------------------------------------
// wxTavrinTreeCtrlHelper
// ----------------------------------------------------------------------------

wxArrayString wxTavrinTreeCtrlHelper::GetItemPath(const wxTreeItemId& item) const
{
    // Walks up from the item and puts each text in front, so the path reads from the top down. The
    // root is left out, which gives the form FindOrInsertItem takes; the root itself or an invalid
    // item gives an empty path.
    wxArrayString path;
    wxCHECK_MSG(m_treeCtrl, path, wxT("Invalid wxTreeCtrl"));
    const wxTreeItemId root = m_treeCtrl->GetRootItem();
    for (wxTreeItemId id = item; id.IsOk() && id != root; id = m_treeCtrl->GetItemParent(id))
        path.Insert(m_treeCtrl->GetItemText(id), 0);
    return path;
}

// Follows treePath down from the root as far as the texts match, then acts by mode. FIND changes
// nothing and returns an invalid id on a miss. FIND_OR_INSERT adds whatever part is absent. INSERT
// does so too, but appends a new last item even if one with the same text is there.
wxTreeItemId wxTavrinTreeCtrlHelper::FindOrInsertItem(const wxArrayString& treePath, int mode)
{
    wxCHECK_MSG(m_treeCtrl, wxTreeItemId(), wxT("Invalid wxTreeCtrl"));
    wxCHECK_MSG(treePath.GetCount() > 0, wxTreeItemId(), wxT("Nothing to insert"));

    wxTreeItemId parent = m_treeCtrl->GetRootItem();
    if (!parent.IsOk())
    {
        // A lookup must not leave a root behind in an empty tree, so the mode is tested before
        // AddRoot.
        if (mode == TAVRIN_TREECTRL_FIND)
            return wxTreeItemId();
        parent = m_treeCtrl->AddRoot(_("Root"));
    }

    const size_t count = treePath.GetCount();
    size_t level = 0;
    // At the top of each pass, parent is the item matching the first level names, or the root at
    // level 0. The insertion after the loop relies on both values as the loop leaves them.
    while (level < count)
    {
        wxTreeItemId match;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_treeCtrl->GetFirstChild(parent, cookie); child.IsOk();
             child = m_treeCtrl->GetNextChild(parent, cookie))
        {
            if (m_treeCtrl->GetItemText(child) == treePath[level])
            {
                match = child;
                break;
            }
        }
        if (!match.IsOk())
            break;
        if (level + 1 == count)
        {
            // Folders are shared but the last item is not: two pages whose documents have the same
            // path each get their own item, which can then carry its own page data.
            if (mode == TAVRIN_TREECTRL_INSERT)
                return m_treeCtrl->AppendItem(parent, treePath[level]);
            return match;
        }
        parent = match;
        level++;
    }

    if (mode == TAVRIN_TREECTRL_FIND)
        return wxTreeItemId();
    // With "Opened files" present and the path "Opened files", "/src", "a.txt", the loop above
    // stops at level 1. This one adds "/src" and then "a.txt" below it, and the id of "a.txt" is
    // returned.
    for (; level < count; level++)
        parent = m_treeCtrl->AppendItem(parent, treePath[level]);
    return parent;
}

// Deletes the item and, with delete_empty, the ancestors this leaves without children, up to
// levels of them or up to the root for -1. Returns the number of levels removed, the item
// included. The root itself stays.
int wxTavrinTreeCtrlHelper::DeleteItem(const wxTreeItemId& item, bool delete_empty, int levels)
{
    wxCHECK_MSG(m_treeCtrl, 0, wxT("Invalid wxTreeCtrl"));
    if (!delete_empty)
    {
        m_treeCtrl->Delete(item);
        return 1;
    }
    const wxTreeItemId root = m_treeCtrl->GetRootItem();
    // The parent has to be read before the deletion, since the item's id means nothing afterwards.
    wxTreeItemId parent = m_treeCtrl->GetItemParent(item);
    m_treeCtrl->Delete(item);
    int level = 1;
    wxTreeItemId empty;
    // The loop only looks and moves upwards; the deletion comes after it. Take "Opened files" >
    // "/src" > "a.txt" with no other items and levels -1: "/src" has 0 children left, "Opened
    // files" has just the empty "/src", and the root ends the walk. Deleting "Opened files" takes
    // both, and 3 is returned. With levels 1 just "/src" goes, and 2 is returned.
    for (;;)
    {
        if (!parent.IsOk() || parent == root || (levels != -1 && level > levels))
            break;
        // A parent whose only child is the empty one found below is empty too.
        if (m_treeCtrl->GetChildrenCount(parent, false) > (empty.IsOk() ? 1u : 0u))
            break;
        empty = parent;
        parent = m_treeCtrl->GetItemParent(parent);
        level++;
    }
    // The topmost ancestor left empty goes, and all below it with it.
    if (empty.IsOk())
        m_treeCtrl->Delete(empty);
    return level;
}

// Collects the descendants of start, at any depth and without start itself. The flags choose items
// with data, without data or both. Matches are appended, so what array already holds stays, and
// the result counts just those added by this call.
int wxTavrinTreeCtrlHelper::GetAllItemIds(const wxTreeItemId& start, wxArrayTreeItemIds& array,
                                          int flags) const
{
    wxCHECK_MSG(m_treeCtrl, 0, wxT("Invalid wxTreeCtrl"));
    if (!start.IsOk())
        return 0;
    int count = 0;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_treeCtrl->GetFirstChild(start, cookie); child.IsOk();
         child = m_treeCtrl->GetNextChild(start, cookie))
    {
        const bool hasData = m_treeCtrl->GetItemData(child) != NULL;
        if ((hasData && (flags & TAVRIN_TREECTRL_GET_DATA)) ||
            (!hasData && (flags & TAVRIN_TREECTRL_GET_NODATA)))
        {
            array.Add(child);
            count++;
        }
        // The recursion does not depend on the test above: a folder without data is passed over
        // under GET_DATA, yet the items below it are still found.
        count += GetAllItemIds(child, array, flags);
    }
    return count;
}

// Sorts below each child of item_ but leaves the children of item_ in their own order. Called on
// the root, it keeps the top groups in place while folders, and files within a folder, are sorted.
// As the siblings being walked do not move, the cookie stays good.
void wxTavrinTreeCtrlHelper::SortChildren(const wxTreeItemId& item_)
{
    wxCHECK_RET(m_treeCtrl && item_, wxT("Invalid wxTreeCtrl"));
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_treeCtrl->GetFirstChild(item_, cookie); child.IsOk();
         child = m_treeCtrl->GetNextChild(item_, cookie))
    {
        if (m_treeCtrl->GetChildrenCount(child, false) > 0)
        {
            m_treeCtrl->SortChildren(child);
            SortChildren(child);
        }
    }
}

// ----------------------------------------------------------------------------
// wxTavrinFrameFileDropTarget
// ----------------------------------------------------------------------------

bool wxTavrinFrameFileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& filenames)
{
    wxCHECK_MSG(m_owner, false, wxT("Invalid drop target"));
    if (filenames.IsEmpty())
        return false;
    // A notebook takes the whole list of dropped files, while a single editor has room for one
    // document and takes the first name.
    if (m_owner->GetEditorNotebook())
        return m_owner->GetEditorNotebook()->LoadFiles(&filenames, wxEmptyString);
    wxTavrin* editor = m_owner->GetEditor(-1);
    // A folder is not a document: it is not loaded into the editor.
    if (!editor || wxDirExists(filenames[0]))
        return false;
    return editor->LoadFile(filenames[0], wxEmptyString, true, wxEmptyString);
}

// ----------------------------------------------------------------------------
// wxTavrinFrame
// ----------------------------------------------------------------------------

void wxTavrinFrame::Init()
{
    // A null pointer means that the part has not been built. CreateOptions uses this to decide
    // what to build, and the other methods test for it, as a frame may have no sidebar or no
    // notebook.
    m_editorNotebook = NULL;
    m_editorSplitter = NULL;
    m_mainSplitter = NULL;
    m_sideSplitter = NULL;
    m_sideNotebook = NULL;
    m_fileTreeCtrl = NULL;
    m_sidebarPage = NULL;
    m_mainPage = NULL;
    m_recentMenu = NULL;
    // Each flag is true from the moment a CallAfter is queued until it runs, which keeps a second
    // one from being queued meanwhile.
    m_treeUpdatePending = false;
    m_statusUpdatePending = false;
    // Counters for the recursion guards. They belong to the frame, not to a call, because a nested
    // call must see that an outer one is still running.
    m_rGuard_OnMenu = 0;
    m_rGuard_HandleMenuEvent = 0;
}

bool wxTavrinFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!wxFrame::Create(parent, id, title, pos, size, style, name))
        return false;
    // Kept apart from the window's title, which changes with the document: GetTitleText appends
    // this text to the file path, and it stands alone when there is no editor.
    m_titleBase = title;
    SetIcons(wxTavrinArtProvider::GetAppIconBundle());
    wxPlaceTopLevelWindow(this, pos, size, 5);
    return true;
}

void wxTavrinFrame::StopEditorEvents()
{
    // Runs on the way out, from OnClose, Destroy and the destructor, so it may be called several
    // times for one frame. The editors must still exist, because it reaches them through the
    // notebook or the splitter.
    if (m_editorNotebook)
    {
        for (size_t n = 0; n < m_editorNotebook->GetPageCount(); n++)
        {
            wxTavrinSplitter* splitter = m_editorNotebook->GetEditorSplitter((int)n);
            if (splitter)
                splitter->StopEditorEvents();
        }
    }
    else if (m_editorSplitter)
        m_editorSplitter->StopEditorEvents();
}

void wxTavrinFrame::ReleaseBars()
{
    // A bar is dropped from the option set only if it is this frame's own, since the set may by
    // now name the bar of another frame. Otherwise the set would keep a pointer to a bar that dies
    // with this window.
    if (m_options.GetMenuBar() == GetMenuBar())
        m_options.SetMenuBar(NULL);
    if (m_options.GetToolBar() == GetToolBar())
        m_options.SetToolBar(NULL);
    if (m_options.GetStatusBar() == GetStatusBar())
        m_options.SetStatusBar(NULL);
}

bool wxTavrinFrame::Destroy()
{
    // Both steps must come before the base call, which starts the end of the window, while the
    // editors and bars can still be reached.
    StopEditorEvents();
    ReleaseBars();
    return wxFrame::Destroy();
}

wxTavrinFrame::~wxTavrinFrame()
{
    // Repeated here because a frame can be deleted without Destroy. The child windows are still
    // alive at this point, as the base class destructor is what deletes them.
    StopEditorEvents();
    wxConfigBase* config = GetConfigBase();
    if (config && m_options.HasOptionBit(TAVRIN_OPTION_CONFIG, TAVRIN_CONFIG_FILEHISTORY))
        m_options.SaveFileConfig(*config);
    wxTavrinFindReplaceData* findData = m_options.GetFindReplaceData();
    if (config && findData &&
        m_options.HasOptionBit(TAVRIN_OPTION_CONFIG, TAVRIN_CONFIG_FINDREPLACE))
        findData->SaveConfig(*config, m_options.GetConfigPath(TAVRIN_OPTION_CFGPATH_FINDREPLACE));

    // The history outlives this frame in the option set; its menu does not.
    wxFileHistory* fileHistory = m_options.GetFileHistory();
    if (fileHistory && m_recentMenu && fileHistory->GetMenus().Member(m_recentMenu))
        fileHistory->RemoveMenu(m_recentMenu);
    ReleaseBars();
}

wxConfigBase* wxTavrinFrame::GetConfigBase() const
{
    // False tells wxWidgets not to create a config object when none is set, so the result can be
    // null and callers have to test it.
    return wxConfigBase::Get(false);
}

// Builds the window's parts from the options. The order matters: the bars and popup menus are
// stored in m_options before the notebook or splitter is given that set, and the saved settings
// are read last, because they act on a menu bar and sidebar that must exist by then.
void wxTavrinFrame::CreateOptions(const wxTavrinOptions& options)
{
    m_options = options;
    const int frameOpts = m_options.GetOptionInt(TAVRIN_OPTION_FRAME);
    wxConfigBase* config = GetConfigBase();
    wxTavrinMenuManager* menuManager = m_options.GetMenuManager();

    if (menuManager)
    {
        // The accelerator entries have to be ready first: the frame's key table, the menu bar and
        // the editor popup all take their shortcuts from them.
        menuManager->InitAcceleratorEntries();
        wxTavrinAcceleratorArray& accels = menuManager->GetAcceleratorEntries();

        if (frameOpts & TAVRIN_FRAME_MENUBAR)
        {
            // A menu bar the frame already has is filled rather than replaced. The shortcut texts
            // come after CreateMenuBar, as they are written onto items that must exist.
            wxMenuBar* menuBar = GetMenuBar() ? GetMenuBar() : new wxMenuBar(wxMB_DOCKABLE);
            menuManager->CreateMenuBar(menuBar, true);
            SetMenuBar(menuBar);
            wxSetFrameAccelTable(this, accels);
            wxSetMenuBarAccelText(menuBar, accels);

            // The recent files go right after "Open" in its menu.
            wxMenu* openMenu = NULL;
            // The submenu is made only together with a new history. If the option set already has
            // one, this frame gets no submenu and m_recentMenu is left as it was.
            if ((frameOpts & TAVRIN_FRAME_FILEHISTORY) && !m_options.GetFileHistory() &&
                menuBar->FindItem(wxID_OPEN, &openMenu) && openMenu)
            {
                // FindChildItem gives the place of "Open" within its menu. If that is 1, the
                // submenu goes in at 2, directly below it.
                size_t pos = 0;
                openMenu->FindChildItem(wxID_OPEN, &pos);
                m_recentMenu = new wxMenu;
                openMenu->Insert(pos + 1, wxID_ANY, _("Open &Recent"), m_recentMenu, wxEmptyString);
                // Nine entries starting at wxID_FILE1 give the ids up to wxID_FILE9, the same
                // range HandleMenuEvent turns back into an index. The two must be changed
                // together.
                wxFileHistory* fileHistory = new wxFileHistory(9, wxID_FILE1);
                m_options.SetFileHistory(fileHistory, false);
                fileHistory->UseMenu(m_recentMenu);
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
        m_options.SetStatusBar(CreateStatusBar(1, wxSTB_DEFAULT_STYLE, 0, wxT("status_line")));

    if (menuManager)
    {
        // Popup menus are made just for the parts whose options ask for them. The editor's may
        // come back null, hence the test before its shortcut texts are set.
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

    // The sidebar: a notebook whose one page is the tree of open files.
    if (!m_sideSplitter && (frameOpts & TAVRIN_FRAME_SIDEBAR))
    {
        m_sideSplitter = new wxSplitterWindow(this, ID_TAVRIN_SIDE_SPLITTER, wxDefaultPosition,
                                              wxDefaultSize, wxSP_3D, wxT("splitter"));
        m_sideSplitter->SetMinimumPaneSize(10);
        m_sideNotebook = new wxNotebook(m_sideSplitter, ID_TAVRIN_SIDE_NOTEBOOK, wxDefaultPosition,
                                        wxDefaultSize, 0, wxT("notebook"));
        m_fileTreeCtrl =
            new wxTreeCtrl(m_sideNotebook, ID_TAVRIN_FILE_TREECTRL, wxDefaultPosition,
                           wxDefaultSize, wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT,
                           wxDefaultValidator, wxT("treeCtrl"));
        m_fileTreeCtrl->SetIndent(6);
        // The root is hidden by wxTR_HIDE_ROOT, so its text does not show; it is needed as the
        // parent of the groups UpdateFileTreeCtrl adds.
        m_fileTreeCtrl->AddRoot(_("Files"));
        m_sideNotebook->AddPage(m_fileTreeCtrl, _("Files"));
        m_sidebarPage = m_sideNotebook;
    }

    // The main area: a notebook of documents, or one splitter with one.
    wxWindow* mainParent = m_sideSplitter ? (wxWindow*)m_sideSplitter : (wxWindow*)this;
    // With both flags set and nothing built yet, the notebook wins and the single splitter is not
    // made.
    if (!m_editorNotebook && (frameOpts & TAVRIN_FRAME_NOTEBOOK))
    {
        m_mainSplitter =
            new wxSplitterWindow(mainParent, ID_TAVRIN_MAIN_SPLITTER, wxDefaultPosition,
                                 wxDefaultSize, wxSP_3D, wxT("splitter"));
        m_mainSplitter->SetMinimumPaneSize(10);
        m_editorNotebook =
            new wxTavrinNotebook(m_mainSplitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxCLIP_CHILDREN, wxT("wxTavrinNotebook"));
        // The notebook needs its options before the first page goes in, so that the page is
        // created under them.
        m_editorNotebook->CreateOptions(m_options);
        m_editorNotebook->InsertEditorSplitter(-1, wxID_ANY, m_options.GetDefaultFileName(), true);
        m_editorNotebook->UpdateAllItems();
        m_mainSplitter->Initialize(m_editorNotebook);
        // Set in this branch alone. With a single editor m_mainPage stays null, and ShowSidebar
        // then returns at once, since the file tree lists notebook pages.
        m_mainPage = m_mainSplitter;
    }
    else if (!m_editorSplitter && (frameOpts & TAVRIN_FRAME_SPLITTER))
    {
        m_mainSplitter =
            new wxSplitterWindow(mainParent, ID_TAVRIN_MAIN_SPLITTER, wxDefaultPosition,
                                 wxDefaultSize, wxSP_3D, wxT("splitter"));
        m_mainSplitter->SetMinimumPaneSize(10);
        m_editorSplitter = new wxTavrinSplitter(m_mainSplitter, wxID_ANY, wxDefaultPosition,
                                                wxDefaultSize, 0, wxT("wxTavrinSplitter"));
        m_editorSplitter->CreateOptions(m_options);
        if (m_editorSplitter->GetEditor())
            m_editorSplitter->GetEditor()->NewFile(m_options.GetDefaultFileName());
        m_mainSplitter->Initialize(m_editorSplitter);
    }

    if ((frameOpts & TAVRIN_FRAME_SIDEBAR) && m_sideSplitter && m_sidebarPage && m_mainPage)
        m_sideSplitter->SplitVertically(m_sidebarPage, m_mainPage, s_sidebarWidth);
    else if (m_sideSplitter && m_mainSplitter)
        m_sideSplitter->Initialize(m_mainSplitter); // nothing to list: the editor alone

    // The window takes ownership of its drop target, so nothing here deletes it.
    SetDropTarget(new wxTavrinFrameFileDropTarget(this));

    // The find flags and the frame's settings come from where they are saved.
    wxTavrinFindReplaceData* findData = m_options.GetFindReplaceData();
    // Find data that has already loaded its settings is left alone, so a second reading cannot
    // undo changes made since.
    if (config && findData && !findData->HasLoadedConfig() &&
        m_options.HasOptionBit(TAVRIN_OPTION_CONFIG, TAVRIN_CONFIG_FINDREPLACE))
        findData->LoadConfig(*config, m_options.GetConfigPath(TAVRIN_OPTION_CFGPATH_FINDREPLACE));
    if (config)
        LoadConfig(*config, m_options.GetConfigPath(TAVRIN_OPTION_CFGPATH_FRAME));

    UpdateAllItems();
    UpdateTitle();
    RequestFileTreeUpdate();
    if (GetEditor())
        GetEditor()->UpdateAllItems();
}

wxTavrinSplitter* wxTavrinFrame::GetEditorSplitter(int page) const
{
    // In a frame without a notebook the page number is ignored. The result may be null in either
    // case, and GetEditor passes that on to its callers.
    if (m_editorNotebook)
        return m_editorNotebook->GetEditorSplitter(page);
    return m_editorSplitter;
}

wxTavrin* wxTavrinFrame::GetEditor(int page) const
{
    wxTavrinSplitter* splitter = GetEditorSplitter(page);
    return splitter ? splitter->GetEditor() : NULL;
}

// Sets the frame's own items, the sidebar and full screen ones, in whichever of the menu, menu bar
// and tool bar are given; any of them may be null. The checks are read from the windows
// themselves, not from a stored flag.
void wxTavrinFrame::UpdateItems(wxMenu* menu, wxMenuBar* menuBar, wxToolBar* toolBar)
{
    if (!menu && !menuBar && !toolBar)
        return;
    const bool split = m_sideSplitter && m_sideSplitter->IsSplit();
    wxTavrinMenuManager::DoEnableItem(menu, menuBar, toolBar, ID_TAVRIN_SHOW_SIDEBAR,
                                      m_sideSplitter != NULL);
    wxTavrinMenuManager::DoCheckItem(menu, menuBar, toolBar, ID_TAVRIN_SHOW_SIDEBAR, split);
    wxTavrinMenuManager::DoCheckItem(menu, menuBar, toolBar, ID_TAVRIN_SHOW_FULLSCREEN,
                                     IsFullScreen());
}

void wxTavrinFrame::UpdateAllItems()
{
    UpdateItems(m_options.GetEditorPopupMenu(), m_options.GetMenuBar(), m_options.GetToolBar());
    UpdateItems(m_options.GetNotebookPopupMenu());
    UpdateItems(m_options.GetSplitterPopupMenu());
}

void wxTavrinFrame::ShowSidebar(bool show)
{
    if (!m_sideSplitter || !m_sidebarPage || !m_mainPage)
        return;
    if (show && !m_sideSplitter->IsSplit())
    {
        // Unsplit hides the pane it removes but does not delete it, so the same sidebar page can
        // be put back here and shown again.
        m_sideSplitter->SplitVertically(m_sidebarPage, m_mainPage, s_sidebarWidth);
        m_sidebarPage->Show();
        RequestFileTreeUpdate(); // changes while it was hidden were not filed
    }
    else if (!show && m_sideSplitter->IsSplit())
        m_sideSplitter->Unsplit(m_sidebarPage);
    // Done even when nothing was split or joined: a menu item toggles its own check when clicked,
    // and this brings it back in line with the real state.
    UpdateAllItems();
}

wxString wxTavrinFrame::GetTitleText(wxTavrin* editor) const
{
    wxCHECK_MSG(editor, m_titleBase, wxT("Invalid editor in wxTavrinFrame::GetTitleText"));
    // A modified document "/src/a.txt" in a frame titled "Title" gives "/src/a.txt* - Title", if
    // the display format leaves the path as it is.
    wxString path(editor->GetFileName().GetFullPath(m_options.GetDisplayPathFormat()));
    if (editor->IsModified())
        path += wxT("*");
    return wxString::Format(wxT("%s - %s"), path, m_titleBase);
}

void wxTavrinFrame::UpdateTitle()
{
    wxTavrin* editor = GetEditor();
    SetTitle(editor ? GetTitleText(editor) : m_titleBase);
}

// Restores the sidebar and then the frame's place. A missing or malformed size entry ends the
// method early, which leaves the frame where it is but keeps the sidebar setting already applied.
void wxTavrinFrame::LoadConfig(wxConfigBase& config, const wxString& configPath)
{
    const wxString path(wxTavrinOptions::FixConfigPath(configPath, false));

    long show = 0;
    wxMenuBar* menuBar = GetMenuBar();
    if (menuBar && menuBar->FindItem(ID_TAVRIN_SHOW_SIDEBAR) &&
        config.Read(path + wxT("/ShowSidebar"), &show))
    {
        // Check alone sends no event, so one is made by hand and takes the same route as a click.
        // Its int value is what IsChecked reads when the command reaches ShowSidebar.
        menuBar->Check(ID_TAVRIN_SHOW_SIDEBAR, show != 0);
        wxCommandEvent event(wxEVT_COMMAND_MENU_SELECTED, ID_TAVRIN_SHOW_SIDEBAR);
        event.SetInt((int)show);
        HandleMenuEvent(event);
    }

    wxString value;
    if (!config.Read(path + wxT("/FrameSize"), &value))
        return;
    // The null escape character turns off escaping, so the text is cut at every comma. Exactly
    // four parts are accepted: x, y, width and height.
    wxArrayString parts(wxSplit(value, wxT(','), wxT('\0')));
    if (parts.GetCount() != 4)
        return;
    long v[4];
    for (int n = 0; n < 4; n++)
    {
        // Blanks around a number are allowed, so "10, 20, 800, 600" is read as well. Halving the
        // int limits keeps x + width and y + height within range: two values of at most 1073741823
        // add up to 2147483646 at most with 32-bit ints.
        if (!parts[n].Trim(true).Trim(false).ToLong(&v[n]) || v[n] < INT_MIN / 2 ||
            v[n] > INT_MAX / 2)
            return;
    }
    wxRect rect((int)v[0], (int)v[1], (int)v[2], (int)v[3]);
    if (rect.width < 100 || rect.height < 100)
        return; // too small to be a window someone chose

    bool offScreen = false;
    const wxRect area(GetDisplayAreaFor(rect, this, &offScreen));
    if (offScreen)
    {
        // A window saved on a display that is gone comes back on this one.
        rect.SetSize(wxSize(wxMin(rect.width, area.width), wxMin(rect.height, area.height)));
        rect.SetPosition(area.GetPosition());
    }
    else
        rect.Intersect(area);
    // Tested again because clipping to the display may have left a strip too small to use: a
    // window saved with 50 pixels on screen is not restored. An unchanged rectangle is skipped
    // too.
    if (rect != GetRect() && rect.width > 99 && rect.height > 99)
        SetSize(rect, wxSIZE_AUTO);
}

void wxTavrinFrame::SaveConfig(wxConfigBase& config, const wxString& configPath)
{
    const wxString path(wxTavrinOptions::FixConfigPath(configPath, false));
    wxMenuBar* menuBar = GetMenuBar();
    if (menuBar && menuBar->FindItem(ID_TAVRIN_SHOW_SIDEBAR))
        config.Write(path + wxT("/ShowSidebar"),
                     wxString(menuBar->IsChecked(ID_TAVRIN_SHOW_SIDEBAR) ? wxT("1") : wxT("0")));
    const wxRect rect(GetRect());
    // The limits match those of LoadConfig, which would ignore a smaller frame. When the test
    // fails nothing is written, so an earlier entry stays in force.
    if (rect.x >= 0 && rect.y >= 0 && rect.width > 99 && rect.height > 99)
        config.Write(path + wxT("/FrameSize"),
                     wxString::Format(wxT("%d,%d,%d,%d"), rect.x, rect.y, rect.width, rect.height));
}

// Offers a command to the notebook, then to the current editor's splitter and the editor, and
// handles what they leave. Returns true once the command is dealt with; on false, OnMenu skips the
// event so that other handlers can see it.
bool wxTavrinFrame::HandleMenuEvent(wxCommandEvent& event)
{
    // A handler further down may send the same command back up to the frame. The nested call
    // returns false here, which ends what would otherwise be a loop.
    wxTavrinRecursionGuard guard(m_rGuard_HandleMenuEvent);
    if (guard.IsInside())
        return false;

    const int id = event.GetId();
    wxConfigBase* config = GetConfigBase();
    if (id == ID_TAVRIN_SAVE_PREFERENCES && config)
    {
        // The frame's own settings go with the preferences; the editor
        // still gets the command.
        SaveConfig(*config, m_options.GetConfigPath(TAVRIN_OPTION_CFGPATH_FRAME));
        m_options.SaveConfig(*config);
    }

    if (m_editorNotebook && m_editorNotebook->HandleMenuEvent(event))
        return true;
    wxTavrin* editor = GetEditor();
    if (editor)
    {
        // The cast gives null when the editor sits in some other kind of window, and the command
        // then goes to the editor directly.
        wxTavrinSplitter* splitter = dynamic_cast<wxTavrinSplitter*>(editor->GetParent());
        if (splitter && splitter->HandleMenuEvent(event))
            return true;
        if (editor->HandleMenuEvent(event))
            return true;
    }

    if (id >= wxID_FILE1 && id <= wxID_FILE9)
    {
        wxFileHistory* fileHistory = m_options.GetFileHistory();
        // The third recent file has the id wxID_FILE1 + 2 and so index 2. An id past the end of
        // the list still counts as handled, though nothing is opened.
        const size_t index = (size_t)(id - wxID_FILE1);
        if (!fileHistory || index >= fileHistory->GetCount())
            return true;
        const wxFileName fileName(fileHistory->GetHistoryFile(index));
        bool ok = false;
        if (fileName.FileExists())
        {
            if (m_editorNotebook)
                ok = m_editorNotebook->LoadFile(fileName, wxEmptyString, wxEmptyString);
            else if (editor)
                ok = editor->LoadFile(fileName.GetFullPath(), wxEmptyString, true, wxEmptyString);
        }
        // The file is looked up again because loading can also fail for one that exists. Such a
        // file keeps its place in the list and just the message is shown.
        if (!ok)
        {
            // A file that is gone leaves the list, so it is not offered again.
            if (!fileName.FileExists())
                fileHistory->RemoveFileFromHistory(index);
            wxMessageBox(wxString::Format(_("Error opening file: '%s'"),
                                          fileName.GetFullPath(m_options.GetDisplayPathFormat())),
                         wxT("Orbek"), wxOK | wxICON_ERROR, this);
        }
        return true;
    }

    switch (id)
    {
        case ID_TAVRIN_SHOW_FULLSCREEN:
        {
            // The menu item toggles its check before the event; the key (F11)
            // sends the item's command without, which asks for no change:
            // that toggles too, so the key enters and leaves full screen.
            bool show = event.IsChecked();
            if (show == IsFullScreen())
                show = !show;
            ShowFullScreen(show, wxFULLSCREEN_ALL);
            UpdateAllItems();
            return true;
        }
        case ID_TAVRIN_SHOW_SIDEBAR:
            ShowSidebar(event.IsChecked());
            return true;
        case wxID_EXIT:
            // Destroy sends no close event, so OnClose does not run and the question about unsaved
            // documents has to be asked here. Cancel leaves the frame open.
            if (m_editorNotebook)
            {
                if (m_editorNotebook->QueryAllSave(wxYES_NO | wxCANCEL))
                    Destroy();
            }
            else if (!editor || editor->QuerySaveIfModified(true, wxYES_NO | wxCANCEL) != wxCANCEL)
                Destroy();
            return true;
        case wxID_ABOUT:
            wxTavrinAboutDialog(this);
            return true;
    }
    return false;
}

void wxTavrinFrame::OnFindCombo(wxCommandEvent& event)
{
    wxComboBox* combo = dynamic_cast<wxComboBox*>(event.GetEventObject());
    if (combo)
        wxTavrinFindComboBoxText(GetEditor(), combo);
}

void wxTavrinFrame::OnMenu(wxCommandEvent& event)
{
    // Returns to skipping the event when the frame is already inside this handler, so a command
    // that comes round again is passed on rather than handled twice.
    wxTavrinRecursionGuard guard(m_rGuard_OnMenu);
    if (guard.IsInside() || !HandleMenuEvent(event))
        event.Skip();
}

// An open menu shows the editor as it is now: the one with the focus, when
// it is in this frame, else the current one.
void wxTavrinFrame::OnMenuOpen(wxMenuEvent& event)
{
    event.Skip();
    if (IsBeingDeleted())
        return;
    // In a split the focus may be in the view GetEditor does not return. The top-level test rules
    // out an editor that belongs to another window.
    wxTavrin* editor = dynamic_cast<wxTavrin*>(wxWindow::FindFocus());
    if (!editor || wxGetTopLevelParent(editor) != this)
        editor = GetEditor();
    if (editor && GetMenuBar())
    {
        editor->UpdateCanDo(true);
        editor->UpdateItems(NULL, GetMenuBar(), NULL);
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
    // A close that cannot be vetoed offers no Cancel, since the answer could not be honoured; the
    // user may still choose to save.
    const int style = event.CanVeto() ? wxYES_NO | wxCANCEL : wxYES_NO;
    bool close = true;
    if (m_editorNotebook)
        close = m_editorNotebook->QueryAllSave(style);
    else if (GetEditor())
        close = GetEditor()->QuerySaveIfModified(true, style) != wxCANCEL;
    if (!close && event.CanVeto())
    {
        event.Veto();
        return;
    }
    // Reached only when the frame is really closing. After a veto the editors go on working and
    // need their events. Skip then lets the default handler destroy the frame.
    StopEditorEvents();
    event.Skip();
}

void wxTavrinFrame::OnNotebookPageChanged(wxCommandEvent& event)
{
    event.Skip();
    wxString title(m_titleBase);
    wxTavrin* editor = GetEditor();
    wxTavrinMenuManager* menuManager = m_options.GetMenuManager();
    // The editor commands switch only when the last editor goes or the
    // first one comes.
    if (editor)
    {
        // The stored state is compared first, so moving between two pages does not set every
        // editor command again.
        if (menuManager && !menuManager->GetEnabledEditorItems())
            menuManager->EnableEditorItems(true, NULL, m_options.GetMenuBar(),
                                           m_options.GetToolBar());
        title = GetTitleText(editor);
    }
    else if (menuManager && menuManager->GetEnabledEditorItems())
        menuManager->EnableEditorItems(false, NULL, m_options.GetMenuBar(), m_options.GetToolBar());
    // The page numbers kept in the tree and its bold item depend on the notebook, so a page change
    // calls for a new pass.
    RequestFileTreeUpdate();
    SetTitle(title);
}

void wxTavrinFrame::OnTavrinStateChanged(wxTavrinEvent& event)
{
    event.Skip();
    wxTavrin* editor = dynamic_cast<wxTavrin*>(event.GetEventObject());
    if (event.HasStateChange(TAVRIN_MODIFIED | TAVRIN_EDITABLE | TAVRIN_FILENAME))
    {
        // Only the current document names the window; another view of it
        // (the second editor of a split) counts as the current one.
        wxTavrin* current = GetEditor();
        if (editor && current && editor->GetParent() == current->GetParent())
            SetTitle(GetTitleText(editor));
        RequestFileTreeUpdate();
    }
    wxFileHistory* fileHistory = m_options.GetFileHistory();
    // A new document has a name but may have no file on disk. The existence test keeps such names
    // out of the recent list.
    if (event.HasStateChange(TAVRIN_FILENAME) && fileHistory &&
        wxFileName::FileExists(event.GetString()))
        fileHistory->AddFileToHistory(event.GetString());
}

void wxTavrinFrame::OnStcUpdateUI(wxStyledTextEvent& event)
{
    event.Skip();
    wxStatusBar* statusBar = GetStatusBar();
    wxTavrin* editor = dynamic_cast<wxTavrin*>(event.GetEventObject());
    if (!statusBar || !editor)
        return;
    const int pos = editor->GetCurrentPos();
    const wxString text(wxString::Format(_("Line %6d of %6d, Col %4d, Chars %6d  "),
                                         editor->LineFromPosition(pos) + 1, editor->GetLineCount(),
                                         editor->GetColumn(pos) + 1, editor->GetTextLength()) +
                        (editor->GetOvertype() ? _("[OVR]") : _("[INS]")));
    // The control sends this while it paints, and the status bar repaints
    // itself at once when its text changes: nested painting breaks the
    // toolkit, so the text is set once the paint is over.
    m_statusText = text;
    // The newest text is stored before this test. An update that finds a call already queued is
    // therefore not lost: the queued call reads m_statusText when it runs.
    if (m_statusUpdatePending)
        return;
    m_statusUpdatePending = true;
    CallAfter(
        [this]
        {
            m_statusUpdatePending = false;
            wxStatusBar* bar = GetStatusBar();
            // Text that has not changed is not set again, which spares a repaint. The bar is
            // fetched anew because it may have gone since the call was queued.
            if (bar && !IsBeingDeleted() && bar->GetStatusText(0) != m_statusText)
                bar->SetStatusText(m_statusText, 0);
        });
}

void wxTavrinFrame::OnTavrinPopupMenu(wxCommandEvent& event)
{
    event.Skip();
    UpdateItems(m_options.GetEditorPopupMenu());
}

void wxTavrinFrame::OnTreeItemActivated(wxTreeEvent& event)
{
    wxTavrinTreeItemData* data =
        m_fileTreeCtrl
            ? dynamic_cast<wxTavrinTreeItemData*>(m_fileTreeCtrl->GetItemData(event.GetItem()))
            : NULL;
    // The page number was stored by the last pass over the tree. Pages can close before the next
    // pass runs, so it is checked against the present count.
    if (!m_editorNotebook || !data || data->m_page < 0 ||
        data->m_page >= (int)m_editorNotebook->GetPageCount())
    {
        event.Skip();
        return;
    }
    m_editorNotebook->SetSelection((size_t)data->m_page);
}

// Asks for a tree update once the current events are done. Opening ten files can ask ten times and
// still cost one pass.
void wxTavrinFrame::RequestFileTreeUpdate()
{
    if (m_treeUpdatePending || !m_fileTreeCtrl || !m_editorNotebook)
        return;
    m_treeUpdatePending = true;
    CallAfter(
        [this]
        {
            // Cleared before the update, so that a request made while the tree is being filled
            // queues another pass. Nothing is done while the sidebar is hidden; ShowSidebar asks
            // again when it returns.
            m_treeUpdatePending = false;
            if (!IsBeingDeleted() && m_sideSplitter && m_sideSplitter->IsSplit())
                UpdateFileTreeCtrl();
        });
}

// Brings the tree in line with the notebook without rebuilding it. Items with data start out as
// stale, each page claims its item or gets a new one, and what is left over is deleted. Items that
// stay keep their ids, which the editors remember between passes.
void wxTavrinFrame::UpdateFileTreeCtrl()
{
    if (!m_fileTreeCtrl || !m_editorNotebook)
        return;
    wxTreeCtrl* tree = m_fileTreeCtrl;
    wxTavrinTreeCtrlHelper helper(tree);
    const wxString openedText(_("Opened files"));
    const wxString othersText(_("Others"));

    tree->Freeze();
    if (!tree->GetRootItem().IsOk())
        tree->AddRoot(_("Root"));
    // Added before any page is looked at, so that in a fresh tree this group stands above
    // "Others", as the top level is not sorted.
    helper.FindOrInsertItem(wxArrayString(1, &openedText), TAVRIN_TREECTRL_FIND_OR_INSERT);

    wxArrayTreeItemIds staleList;
    // Only items that stand for pages carry data, so the group and folder items are not in the
    // list and go only when they become empty.
    helper.GetAllItemIds(tree->GetRootItem(), staleList, TAVRIN_TREECTRL_GET_DATA);
    // Stale items are looked up by id; a set would cost more than it saves
    // at the page counts a notebook allows.
    std::vector<void*> stale;
    stale.reserve(staleList.GetCount());
    for (size_t n = 0; n < staleList.GetCount(); n++)
        stale.push_back(staleList[n].GetID());
    const auto dropStale = [&stale](const wxTreeItemId& id)
    {
        for (size_t n = 0; n < stale.size(); n++)
        {
            if (stale[n] == id.GetID())
            {
                // The order of the list does not matter, so the last entry fills the gap and
                // nothing has to be shifted.
                stale[n] = stale.back();
                stale.pop_back();
                return;
            }
        }
    };

    const int selected = m_editorNotebook->GetSelection();
    wxTreeItemId selectedItem;
    const size_t count = m_editorNotebook->GetPageCount();
    for (size_t page = 0; page < count; page++)
    {
        wxWindow* pageWin = m_editorNotebook->GetPage(page);
        wxTavrin* editor = m_editorNotebook->GetEditor((int)page);
        wxTavrinTreeItemData data((int)page, pageWin);
        wxTreeItemId item;
        if (editor)
        {
            data.m_rootText = openedText;
            data.m_fileName = editor->GetFileName();
            // Different spellings of one folder must give the same text, or the tree would show
            // that folder twice.
            data.m_fileName.Normalize(s_normAll);
            data.m_modified = editor->IsModified();
            data.m_treePath.Add(openedText);
            // On Unix "/src/a.txt" gives the path "Opened files", "/src", "a.txt": a folder is a
            // single item under its full path, not a chain of nested ones.
            data.m_treePath.Add(data.m_fileName.GetPath(wxPATH_GET_VOLUME));
            data.m_treePath.Add(data.m_fileName.GetFullName());

            item = editor->GetTreeItemId();
            if (item.IsOk())
            {
                // The item is known to be alive only while it is among
                // those found above (pages that vanished took theirs along).
                bool alive = false;
                for (size_t n = 0; n < stale.size() && !alive; n++)
                    alive = stale[n] == item.GetID();
                wxTavrinTreeItemData* old =
                    alive ? dynamic_cast<wxTavrinTreeItemData*>(tree->GetItemData(item)) : NULL;
                // The remembered id is dead, already claimed in this pass, or belongs to another
                // page. It is forgotten but not deleted, and a new item is made below.
                if (!old || old->m_pageWin != pageWin)
                    item = wxTreeItemId();
                else if (old->m_treePath != data.m_treePath)
                {
                    // The document has moved, for example from "/src/a.txt" to "/doc/a.txt". Its
                    // old item must leave the stale list before it is deleted, or the last loop
                    // would delete it a second time. The 2 lets the empty "/src" and an empty
                    // "Opened files" go too; the insertion below makes the group again.
                    dropStale(item);
                    helper.DeleteItem(item, true, 2);
                    item = wxTreeItemId();
                }
            }
            if (!item.IsOk())
            {
                item = helper.FindOrInsertItem(data.m_treePath, TAVRIN_TREECTRL_INSERT);
                editor->SetTreeItemId(item);
            }
        }
        else
        {
            data.m_rootText = othersText;
            data.m_treePath.Add(othersText);
            data.m_treePath.Add(m_editorNotebook->GetPageText(page));
            // Pages without an editor store no item id, so their item is found again by the page's
            // text.
            item = helper.FindOrInsertItem(data.m_treePath, TAVRIN_TREECTRL_FIND_OR_INSERT);
        }
        if (!item.IsOk())
            continue;

        // The tree control does not delete data that is replaced.
        delete tree->GetItemData(item);
        // Written anew in every pass, even for an item that stays, because the page number shifts
        // when an earlier page closes and OnTreeItemActivated relies on it.
        tree->SetItemData(item, new wxTavrinTreeItemData(data));
        dropStale(item);
        tree->SetItemTextColour(item, data.m_modified ? *wxRED : *wxBLACK);
        // Clears the mark of the previously selected page; the current one is made bold after the
        // loop.
        tree->SetItemBold(item, false);
        if ((int)page == selected)
            selectedItem = item;
    }

    // Items of pages that are gone, with the folders they leave empty (a
    // folder that goes is empty, so it never holds another stale item).
    for (size_t n = 0; n < stale.size(); n++)
        helper.DeleteItem(wxTreeItemId(stale[n]), true, -1);

    // Waits until the insertions and deletions are done, since AppendItem puts new items last
    // regardless of their text.
    helper.SortChildren(tree->GetRootItem());
    // Every open file shows, not only those of folders the user opened.
    tree->ExpandAll();
    tree->Thaw();
    if (selectedItem.IsOk())
    {
        tree->SetItemBold(selectedItem, true);
        tree->SelectItem(selectedItem);
    }
}
