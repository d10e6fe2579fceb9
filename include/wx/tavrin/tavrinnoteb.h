/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinnoteb.h
// Purpose:     wxTavrinNotebook, a notebook whose every page is a splitter
//              holding one document
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINNOTEB_H_
#define _WX_TAVRIN_TAVRINNOTEB_H_

#include <wx/tavrin/tavrinsplit.h>
#include <wx/notebook.h>

class WXDLLIMPEXP_FWD_CORE wxMenu;
class WXDLLIMPEXP_FWD_CORE wxMenuBar;
class WXDLLIMPEXP_FWD_CORE wxToolBar;

// The string of the page-changed event that the notebook posts to itself
// after sorting its pages.
#define TAVRIN_NOTEBOOK_SORT_EVENT_STRING wxT("wxTavrinNotebook Page Change")

class WXDLLIMPEXP_TAVRIN wxTavrinNotebook : public wxNotebook
{
public:
    wxTavrinNotebook() { Init(); }
    wxTavrinNotebook(wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = 0, const wxString& name = wxT("wxTavrinNotebook"))
    {
        Init();
        Create(parent, id, pos, size, style, name);
    }
    virtual ~wxTavrinNotebook();

    // Creates the window and tells the parent (wxEVT_TAVRINNOTEBOOK_CREATED).
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = wxT("wxTavrinNotebook"));
    virtual bool Destroy() wxOVERRIDE;

    // Take the option set. The first page is the caller's to make.
    virtual void CreateOptions(const wxTavrinOptions& options);
    wxTavrinOptions& GetOptions() { return m_options; }
    const wxTavrinOptions& GetOptions() const { return m_options; }

    // The splitter and editor of a page; -1 (or any page out of range) is
    // the selected page. NULL when there are no pages.
    wxTavrinSplitter* GetEditorSplitter(int page = -1);
    wxTavrin* GetEditor(int page = -1);
    // The page showing an editor (the selected page first), or -1.
    int FindEditorPage(wxTavrin* editor);
    // The first page whose document is that file, or -1.
    int FindEditorPageByFileName(const wxFileName& fileName);

    // A new splitter, a child of this notebook. The parents are offered
    // wxEVT_TAVRINNOTEBOOK_CREATE_SPLITTER first: a handler may create its
    // own splitter (parent this notebook) and put it in the event.
    virtual wxTavrinSplitter* CreateSplitter(wxWindowID id = wxID_ANY);
    // Insert a splitter as a page (page -1: at its sorted place or the end).
    // A splitter that cannot be inserted is destroyed here, so the caller
    // never uses it again.
    bool InsertEditorSplitter(int page, wxTavrinSplitter* splitter, bool select = true);
    // Make a splitter with a new document named title and insert it;
    // NULL when that fails (nothing is left behind).
    wxTavrinSplitter* InsertEditorSplitter(int page, wxWindowID id, const wxString& title,
                                           bool select = true);

    // A new page with an empty document (title empty: the default name).
    virtual bool NewPage(const wxString& title = wxEmptyString);
    // Open a file into a page (no name: ask for one). A file already open
    // is only selected; an untouched new document on the selected page
    // takes the file in place of a new page.
    virtual bool LoadFile(const wxFileName& fileName = wxFileName(),
                          const wxString& extensions = wxEmptyString,
                          const wxString& encoding = wxEmptyString);
    // Open several files under a progress box (NULL or none: ask for them).
    // Names that do not exist become new documents of that name.
    virtual bool LoadFiles(const wxArrayString* fileNames = NULL,
                           const wxString& extensions = wxEmptyString);
    // Save every modified or never saved document.
    virtual void SaveAllFiles();

    // Close a page, asking to save first when query is true; false when the
    // user cancels.
    bool ClosePage(int page, bool query = true);
    bool CloseAllPages(bool query = true);
    // Ask to save each modified document in page order; false on Cancel.
    bool QueryAllSave(int style = wxYES_NO | wxCANCEL);
    // Whether some document is modified or was never saved.
    bool CanSaveAll();

    // With TAVRIN_NOTEBOOK_ALPHABETICAL_PAGES in the bits: pages in order of
    // their names, the selected page staying selected.
    void SortAllPages(int notebookOptions);
    // The tab text of an editor's document: its name, "&" doubled, with the
    // read-only and modified marks.
    static wxString FileNameToTabName(const wxTavrin* editor);
    // Compares "name=index" strings: by name, then by index.
    static int STN_SortNameCompareFunction(const wxString& first, const wxString& second);

    // At most this many pages (kept within 1 to 1000).
    int GetMaxPageCount() const { return m_maxPageCount; }
    void SetMaxPageCount(int count);

    // Send wxEVT_TAVRINNOTEBOOK_PAGE_CHANGED when the selection or the page
    // count differ from what was last reported.
    void UpdatePageState();

    // Enable the page commands and fill the "Goto page" and "Close page"
    // submenus.
    virtual void UpdateAllItems();
    virtual void UpdateItems(wxMenu* menu = NULL, wxMenuBar* menuBar = NULL,
                             wxToolBar* toolBar = NULL);
    // One item per page, labelled with its number and text, the selected
    // page checked; ids first_id + page.
    void UpdateGotoCloseMenu(wxMenu* menu, int first_id);
    // The page commands; false for every other id.
    virtual bool HandleMenuEvent(wxCommandEvent& event);

    // Search the pages from the selected one on and then the others, the
    // selected page once more before its start position with
    // TAVRIN_FR_WRAPAROUND (flags -1: the find flags). The page of the match
    // is selected; returns the match start or -1.
    int FindString(const wxString& str, int start_pos = -1, int flags = -1,
                   int action = TAVRIN_FINDSTRING_SELECT | TAVRIN_FINDSTRING_GOTO);
    // Replace in every page; doc_count gets the number of documents changed.
    int ReplaceAllStrings(const wxString& findStr, const wxString& replaceStr, int flags = -1,
                          int* doc_count = NULL);

    // The notebook's page operations, each reporting a change of the
    // selected page or of the page count once.
    virtual bool InsertPage(size_t n, wxWindow* page, const wxString& text, bool select = false,
                            int imageId = NO_IMAGE) wxOVERRIDE;
    virtual bool AddPage(wxWindow* page, const wxString& text, bool select = false,
                         int imageId = NO_IMAGE) wxOVERRIDE;
    virtual int SetSelection(size_t n) wxOVERRIDE;
    virtual bool DeletePage(size_t n) wxOVERRIDE;
    virtual bool RemovePage(size_t n) wxOVERRIDE;
    virtual bool DeleteAllPages() wxOVERRIDE;
    virtual int GetSelection() const wxOVERRIDE;

protected:
    void OnLeftUp(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnMiddleUp(wxMouseEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnTavrinStateChanged(wxTavrinEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnFindDialog(wxFindDialogEvent& event);

    // Ask for files to open; false when cancelled.
    bool ChooseFiles(const wxString& title, const wxString& extensions, long style,
                     wxArrayString* paths, wxString* encoding);
    // Open an existing file (see LoadFile); the splitter of the page that
    // holds it, NULL when it cannot be opened.
    wxTavrinSplitter* OpenFile(const wxFileName& fileName, const wxString& encoding, bool select);
    // The page of a new tab titled title: its sorted place, or the end.
    int GetInsertPosition(const wxString& title);
    // Whether an editor holds a document never loaded or saved and untouched.
    static bool IsUntouchedNewDocument(const wxTavrin* editor);
    // The new page rule after closing: never left without pages unless the
    // options allow it.
    void EnsurePage();
    // Stop the editors of every page from sending their events.
    void StopEditorEvents();
    void SaveAs();
    void PasteNew();

    wxTavrinOptions m_options;
    int m_lastSelection;
    int m_lastPageCount;
    int m_maxPageCount;
    bool m_loadingFiles; // LoadFiles is opening its files
    wxTavrinRecursionGuardFlag m_rGuard_OnMenu;
    wxTavrinRecursionGuardFlag m_rGuard_HandleMenuEvent;
    wxTavrinRecursionGuardFlag m_rGuard_OnFindDialog;
    wxTavrinRecursionGuardFlag m_rGuard_PageChanging;

private:
    void Init();

    wxDECLARE_DYNAMIC_CLASS(wxTavrinNotebook);
    wxDECLARE_EVENT_TABLE();
};

#endif // _WX_TAVRIN_TAVRINNOTEB_H_
