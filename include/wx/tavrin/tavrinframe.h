/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinframe.h
// Purpose:     wxTavrinFrame, the main window of an editor program, with its
//              sidebar tree of open files and its file drop target
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINFRAME_H_
#define _WX_TAVRIN_TAVRINFRAME_H_

#include <wx/tavrin/tavrin.h>
#include <wx/dnd.h>
#include <wx/frame.h>
#include <wx/treectrl.h>

class WXDLLIMPEXP_FWD_BASE wxConfigBase;
class WXDLLIMPEXP_FWD_CORE wxMenu;
class WXDLLIMPEXP_FWD_CORE wxMenuBar;
class WXDLLIMPEXP_FWD_CORE wxNotebook;
class WXDLLIMPEXP_FWD_CORE wxSplitterWindow;
class WXDLLIMPEXP_FWD_CORE wxToolBar;
class WXDLLIMPEXP_TAVRIN wxTavrinNotebook;
class WXDLLIMPEXP_TAVRIN wxTavrinSplitter;
class WXDLLIMPEXP_TAVRIN wxTavrinFrame;

// How wxTavrinTreeCtrlHelper::FindOrInsertItem treats a path.
enum
{
    TAVRIN_TREECTRL_FIND,           // only find it
    TAVRIN_TREECTRL_FIND_OR_INSERT, // find it, or add what is missing
    TAVRIN_TREECTRL_INSERT          // always add a new last item
};

// Which items wxTavrinTreeCtrlHelper::GetAllItemIds collects.
enum
{
    TAVRIN_TREECTRL_GET_DATA = 0x01,   // those with item data
    TAVRIN_TREECTRL_GET_NODATA = 0x02, // those without
    TAVRIN_TREECTRL_GET_ALL = 0x03
};

// ----------------------------------------------------------------------------
// wxTavrinTreeItemData: one notebook page in the frame's file tree.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinTreeItemData : public wxTreeItemData
{
public:
    wxTavrinTreeItemData(int page = -1, wxWindow* pageWin = NULL,
                         const wxString& rootText = wxEmptyString,
                         const wxFileName& fileName = wxFileName(),
                         const wxArrayString& treePath = wxArrayString(), bool modified = false)
        : m_page(page), m_pageWin(pageWin), m_rootText(rootText), m_fileName(fileName),
          m_treePath(treePath), m_modified(modified)
    {
    }

    int m_page;
    wxWindow* m_pageWin;
    wxString m_rootText;
    wxFileName m_fileName;
    wxArrayString m_treePath;
    bool m_modified;
};

// ----------------------------------------------------------------------------
// wxTavrinTreeCtrlHelper: path-based operations on a tree control (not owned).
// A path is the list of item texts from below the root down to an item.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinTreeCtrlHelper
{
public:
    wxTavrinTreeCtrlHelper(wxTreeCtrl* treeCtrl) : m_treeCtrl(treeCtrl) {}

    wxArrayString GetItemPath(const wxTreeItemId& item) const;
    wxTreeItemId FindOrInsertItem(const wxArrayString& treePath, int mode);
    // Delete the item; with delete_empty, also its ancestors that are left
    // empty, at most levels of them (-1: any number). Returns the levels.
    int DeleteItem(const wxTreeItemId& item, bool delete_empty, int levels = -1);
    int GetAllItemIds(const wxTreeItemId& start, wxArrayTreeItemIds& array,
                      int flags = TAVRIN_TREECTRL_GET_ALL) const;
    // Sort the children of every descendant of item; its own stay in order.
    void SortChildren(const wxTreeItemId& item);

    wxTreeCtrl* m_treeCtrl;
};

// ----------------------------------------------------------------------------
// wxTavrinFrameFileDropTarget: files dropped on a frame are opened in it.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinFrameFileDropTarget : public wxFileDropTarget
{
public:
    wxTavrinFrameFileDropTarget(wxTavrinFrame* owner) : m_owner(owner) {}
    virtual bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& filenames) wxOVERRIDE;

    wxTavrinFrame* m_owner;
};

// ----------------------------------------------------------------------------
// wxTavrinFrame: menu bar, tool bar, status bar, a notebook of documents (or
// one splitter) and an optional sidebar listing the open files.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinFrame : public wxFrame
{
public:
    wxTavrinFrame() { Init(); }
    wxTavrinFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxT("wxTavrinFrame"))
    {
        Init();
        Create(parent, id, title, pos, size, style, name);
    }
    virtual ~wxTavrinFrame();

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxT("wxTavrinFrame"));
    virtual bool Destroy() wxOVERRIDE;

    // Take the option set and build the bars, the sidebar and the editors.
    virtual void CreateOptions(const wxTavrinOptions& options);
    wxTavrinOptions& GetOptions() { return m_options; }

    // The editor of a notebook page (-1: the selected one), or of the single
    // splitter; NULL when there is none.
    virtual wxTavrin* GetEditor(int page = -1) const;
    virtual wxTavrinSplitter* GetEditorSplitter(int page = -1) const;
    virtual wxTavrinNotebook* GetEditorNotebook() const { return m_editorNotebook; }
    virtual wxSplitterWindow* GetMainSplitter() const { return m_mainSplitter; }
    virtual wxSplitterWindow* GetSideSplitter() const { return m_sideSplitter; }
    virtual wxNotebook* GetSideNotebook() const { return m_sideNotebook; }
    virtual wxTreeCtrl* GetFileTreeCtrl() const { return m_fileTreeCtrl; }
    bool HasNotebook() const { return m_editorNotebook != NULL; }

    // The enabled and checked states of the frame's own items.
    virtual void UpdateAllItems();
    virtual void UpdateItems(wxMenu* menu = NULL, wxMenuBar* menuBar = NULL,
                             wxToolBar* toolBar = NULL);
    // File the notebook's pages in the sidebar tree.
    virtual void UpdateFileTreeCtrl();

    // Offer a command to the notebook, the current editor's splitter and the
    // editor, then handle the frame's own.
    virtual bool HandleMenuEvent(wxCommandEvent& event);

    // The configuration object in use, NULL when there is none.
    virtual wxConfigBase* GetConfigBase() const;

    void ShowSidebar(bool show);

    // "path - program": the editor's document (with "*" when it is
    // modified), then the title given to Create.
    wxString GetTitleText(wxTavrin* editor) const;
    // Retitle the window after the current editor.
    void UpdateTitle();

    // The sidebar setting and the window's rectangle.
    void LoadConfig(wxConfigBase& config, const wxString& configPath);
    void SaveConfig(wxConfigBase& config, const wxString& configPath);

protected:
    void OnMenu(wxCommandEvent& event);
    // Enter in the tool bar's find combo box searches for its text.
    void OnFindCombo(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnTavrinStateChanged(wxTavrinEvent& event);
    void OnStcUpdateUI(wxStyledTextEvent& event);
    void OnTavrinPopupMenu(wxCommandEvent& event);
    void OnMenuOpen(wxMenuEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnNotebookPageChanged(wxCommandEvent& event);
    void OnTreeItemActivated(wxTreeEvent& event);

    // The tree is rebuilt once the present events are handled, and only
    // while the sidebar shows: many changes in a row cost one rebuild.
    void RequestFileTreeUpdate();
    void StopEditorEvents();
    // The bars die with the frame: the option set must not keep them.
    void ReleaseBars();

    wxTavrinOptions m_options;
    wxString m_titleBase;
    wxTavrinNotebook* m_editorNotebook;
    wxTavrinSplitter* m_editorSplitter;
    wxSplitterWindow* m_mainSplitter;
    wxSplitterWindow* m_sideSplitter;
    wxNotebook* m_sideNotebook;
    wxTreeCtrl* m_fileTreeCtrl;
    wxWindow* m_sidebarPage;
    wxWindow* m_mainPage;
    wxMenu* m_recentMenu; // the "Open Recent" menu this frame gave the history
    bool m_treeUpdatePending;
    bool m_statusUpdatePending;
    wxString m_statusText; // the status line to show once painting is done
    wxTavrinRecursionGuardFlag m_rGuard_OnMenu;
    wxTavrinRecursionGuardFlag m_rGuard_HandleMenuEvent;

private:
    void Init();

    wxDECLARE_DYNAMIC_CLASS(wxTavrinFrame);
    wxDECLARE_EVENT_TABLE();
};

#endif // _WX_TAVRIN_TAVRINFRAME_H_
