/////////////////////////////////////////////////////////////////////////////
// Name:        src/containers/tavrinnoteb.cpp
// Purpose:     wxTavrinNotebook, a notebook whose every page is a splitter
//              holding one document
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinnoteb.h>
#include <wx/tavrin/tavrindlgs.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/wxext.h>

#include <wx/fdrepdlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/stopwatch.h>

#include <limits.h>
#include <stdlib.h>

#include <vector>

namespace
{
// The index that puts a new page after existing pages of the same name.
const wxChar NEW_PAGE_INDEX[] = wxT("999999");
// Bounds of the page limit: the go-to and close page ids hold 1000 each.
const int MAX_PAGE_LIMIT = ID_TAVRIN_GOTO_PAGE_END - ID_TAVRIN_GOTO_PAGE_START + 1;

// The editor of a page, or NULL when the page is no splitter.
wxTavrin* PageEditor(wxBookCtrlBase& book, size_t page)
{
    wxTavrinSplitter* splitter = dynamic_cast<wxTavrinSplitter*>(book.GetPage(page));
    return splitter ? splitter->GetEditor() : NULL;
}

// The name a page is sorted by: the document's file name, without the marks
// of its tab text, so that a first change does not move the tab.
wxString GetSortName(wxBookCtrlBase& book, size_t page)
{
    wxTavrin* editor = PageEditor(book, page);
    return editor ? editor->GetFileName().GetFullName() : book.GetPageText(page);
}

// The file a path finally names, following symbolic links anywhere in it;
// the path itself when it does not exist.
wxString ResolvePath(const wxFileName& fileName)
{
#ifdef __UNIX__
    // realpath succeeds only for a path that exists and writes at most PATH_MAX bytes, so this
    // buffer is always large enough. When it fails, the code falls through to the plain full path.
    char resolved[PATH_MAX];
    if (realpath(fileName.GetFullPath().fn_str(), resolved))
        return wxString(resolved, *wxConvFileName);
#endif
    return fileName.GetFullPath();
}

// The text a tab shows for a tab name. The toolkit reads "&&" as "&" when a
// page is inserted, but shows a text given later as it is: later texts get
// the same reading, so a tab always shows the plain name.
wxString ShownTabText(const wxString& tabName)
{
#ifdef __WXGTK__
    // A file called a&b.txt has the tab name a&&b.txt, and stripping the mnemonics gives a&b.txt,
    // the text the page was inserted with. OnTavrinStateChanged can therefore compare the result
    // directly with GetPageText.
    return wxStripMenuCodes(tabName, wxStrip_Mnemonics);
#else
    return tabName;
#endif
}

// Whether a name can never be a document: an existing folder, or a name
// that ends in "." or "..".
bool IsFolderName(const wxString& name)
{
    if (wxFileName::DirExists(name))
        return true;
    const wxString last = wxFileName(name).GetFullName();
    if (last.empty())
        return true; // the name ends with a path separator
    return last == wxT(".") || last == wxT("..");
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinNotebook, wxNotebook);

// clang-format off
wxBEGIN_EVENT_TABLE(wxTavrinNotebook, wxNotebook)
    EVT_LEFT_UP(wxTavrinNotebook::OnLeftUp)
    EVT_RIGHT_UP(wxTavrinNotebook::OnRightUp)
    EVT_MIDDLE_UP(wxTavrinNotebook::OnMiddleUp)
    EVT_MENU(wxID_ANY, wxTavrinNotebook::OnMenu)
    EVT_TAVRIN_STATE_CHANGED(wxID_ANY, wxTavrinNotebook::OnTavrinStateChanged)
    EVT_NOTEBOOK_PAGE_CHANGED(wxID_ANY, wxTavrinNotebook::OnPageChanged)
    EVT_FIND(wxID_ANY, wxTavrinNotebook::OnFindDialog)
    EVT_FIND_NEXT(wxID_ANY, wxTavrinNotebook::OnFindDialog)
    EVT_FIND_REPLACE(wxID_ANY, wxTavrinNotebook::OnFindDialog)
    EVT_FIND_REPLACE_ALL(wxID_ANY, wxTavrinNotebook::OnFindDialog)
    EVT_FIND_CLOSE(wxID_ANY, wxTavrinNotebook::OnFindDialog)
wxEND_EVENT_TABLE()
// clang-format on

// Runs a page operation with the page-changing guard held, and reports the
// change afterwards unless it ran inside another page operation.
#define TAVRIN_PAGE_CHANGE(result, call)                                                           \
    bool inside;                                                                                   \
    {                                                                                              \
        wxTavrinRecursionGuard guard(m_rGuard_PageChanging);                                       \
        inside = guard.IsInside();                                                                 \
        result = call;                                                                             \
    }                                                                                              \
    if (!inside)                                                                                   \
        UpdatePageState();

void wxTavrinNotebook::Init()
{
    // Selection -1 with count 0 describes an empty notebook, so UpdatePageState reports nothing
    // until a page really appears.
    m_lastSelection = -1;
    m_lastPageCount = 0;
    m_maxPageCount = 200;
    m_loadingFiles = false;
    // The counters belong to wxTavrinRecursionGuard objects and must start at zero. Each guards a
    // separate kind of re-entry, so a menu command can still run a page operation that takes its
    // own guard.
    m_rGuard_OnMenu = 0;
    m_rGuard_HandleMenuEvent = 0;
    m_rGuard_OnFindDialog = 0;
    m_rGuard_PageChanging = 0;
}

// The created event goes to the parent's handler synchronously, so the parent can set the notebook
// up before Create returns. Its outcome does not change the result, and no event is sent when the
// base creation fails.
bool wxTavrinNotebook::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                              const wxSize& size, long style, const wxString& name)
{
    if (!wxNotebook::Create(parent, id, pos, size, style, name))
        return false;

    wxCommandEvent event(wxEVT_TAVRINNOTEBOOK_CREATED, GetId());
    event.SetEventObject(this);
    if (GetParent())
        GetParent()->GetEventHandler()->ProcessEvent(event);
    return true;
}

wxTavrinNotebook::~wxTavrinNotebook()
{
    StopEditorEvents();
}

// The destructor makes the same call again, since a notebook can also be deleted without Destroy.
// Stopping the events therefore has to tolerate being repeated.
bool wxTavrinNotebook::Destroy()
{
    StopEditorEvents();
    return wxNotebook::Destroy();
}

// Reaches the editors through their splitters and skips pages of other kinds. It must run while
// the pages still exist, so that editors being torn down do not report to a notebook that is going
// away.
void wxTavrinNotebook::StopEditorEvents()
{
    for (size_t n = 0; n < GetPageCount(); n++)
    {
        wxTavrinSplitter* splitter = dynamic_cast<wxTavrinSplitter*>(GetPage(n));
        if (splitter)
            splitter->StopEditorEvents();
    }
}

// Call this before adding pages: CreateSplitter hands m_options to the splitters it makes, and
// pages that already exist are not revisited here. The popup menu is built only when a menu
// manager is present, the option bit is set and no menu has been supplied.
void wxTavrinNotebook::CreateOptions(const wxTavrinOptions& options)
{
    m_options = options;
    wxTavrinMenuManager* menuManager = m_options.GetMenuManager();
    if (menuManager && m_options.HasOptionBit(TAVRIN_OPTION_NOTEBOOK, TAVRIN_NOTEBOOK_POPUPMENU) &&
        !m_options.GetNotebookPopupMenu())
        m_options.SetNotebookPopupMenu(menuManager->CreateNotebookPopupMenu(), false);
}

// The limit is clamped rather than rejected: 0 becomes 1 and 5000 becomes 1000. The upper bound
// keeps one go-to id and one close id for each page. Lowering the limit below the present page
// count closes nothing; it only refuses further pages.
void wxTavrinNotebook::SetMaxPageCount(int count)
{
    m_maxPageCount = wxMax(1, wxMin(count, MAX_PAGE_LIMIT));
}

// ----------------------------------------------------------------------------
// Pages and their editors
// ----------------------------------------------------------------------------

wxTavrinSplitter* wxTavrinNotebook::GetEditorSplitter(int page)
{
    // Any index out of range, normally -1, means the selected page, and page 0 when nothing is
    // selected. A stale index therefore yields another page's splitter instead of NULL. NULL comes
    // back only for an empty notebook or a page that is no splitter.
    const int count = (int)GetPageCount();
    if (count == 0)
        return NULL;
    if (page < 0 || page >= count)
        page = GetSelection();
    if (page < 0 || page >= count)
        page = 0;
    return dynamic_cast<wxTavrinSplitter*>(GetPage(page));
}

wxTavrin* wxTavrinNotebook::GetEditor(int page)
{
    wxTavrinSplitter* splitter = GetEditorSplitter(page);
    return splitter ? splitter->GetEditor() : NULL;
}

// Matches either editor of a split page, since both belong to the same tab. Returns -1 for a NULL
// editor or one that is in no page.
int wxTavrinNotebook::FindEditorPage(wxTavrin* editor)
{
    if (!editor)
        return -1;
    const int count = (int)GetPageCount();
    const int selection = GetSelection();
    // The pass with n at -1 tries the selected page first, as that is the likeliest match. The
    // later passes go through all pages in order, so the selected page may be looked at twice,
    // which does no harm.
    for (int n = -1; n < count; n++)
    {
        const int page = n < 0 ? selection : n;
        if (page < 0 || page >= count)
            continue;
        wxTavrinSplitter* splitter = dynamic_cast<wxTavrinSplitter*>(GetPage(page));
        if (splitter && (splitter->GetEditor1() == editor || splitter->GetEditor2() == editor))
            return page;
    }
    return -1;
}

int wxTavrinNotebook::FindEditorPageByFileName(const wxFileName& fileName)
{
    // Two paths through a symbolic link name the same file.
    const wxString resolved = ResolvePath(fileName);
    for (size_t n = 0; n < GetPageCount(); n++)
    {
        wxTavrin* editor = PageEditor(*this, n);
        if (!editor)
            continue;
        const wxFileName name = editor->GetFileName();
        // The comparison of names comes first and avoids resolving the open page's path when it
        // already matches. ResolvePath then catches names that differ only through links.
        if (name.SameAs(fileName, wxPATH_NATIVE) || ResolvePath(name) == resolved)
            return (int)n;
    }
    return -1;
}

// A handler of the create event may supply its own splitter by putting it in the event object;
// otherwise a default one is made with the notebook's options. The result is a child of the
// notebook but not yet a page, so the caller must insert or destroy it. Callers must also expect
// NULL, which a supplied splitter with the wrong parent gives.
wxTavrinSplitter* wxTavrinNotebook::CreateSplitter(wxWindowID id)
{
    wxCommandEvent event(wxEVT_TAVRINNOTEBOOK_CREATE_SPLITTER, GetId());
    event.SetInt(id);
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);

    // The event object was set to the notebook above, and a notebook is no splitter, so the cast
    // gives NULL unless a handler replaced it.
    wxTavrinSplitter* supplied = dynamic_cast<wxTavrinSplitter*>(event.GetEventObject());
    if (supplied)
    {
        wxCHECK_MSG(supplied->GetParent() == this, NULL,
                    wxT("Incorrect parent for wxTavrinSplitter, should be wxTavrinNotebook"));
        return supplied;
    }

    wxTavrinSplitter* splitter = new wxTavrinSplitter(this, id, wxDefaultPosition, wxDefaultSize,
                                                      wxSP_3D, wxT("wxTavrinSplitter"));
    splitter->CreateOptions(m_options);
    return splitter;
}

wxString wxTavrinNotebook::FileNameToTabName(const wxTavrin* editor)
{
    wxCHECK_MSG(editor, wxEmptyString, wxT("Invalid editor"));
    wxString name = editor->GetFileName().GetFullName();
    name.Replace(wxT("&"), wxT("&&"));
    // Tab and menu labels take a tab for the start of an accelerator.
    for (wxString::iterator it = name.begin(); it != name.end(); ++it)
    {
        if (*it < 32)
            *it = wxT(' ');
    }
    if (editor->GetReadOnly())
        name += wxT(" [") + wxString(_("Read only")) + wxT("]");
    if (editor->IsModified())
        name += wxT("*");
    return name;
}

// Orders entries of the form name=index. Splitting at the last equals sign keeps names that
// contain one whole: "a=b.txt=3" is name "a=b.txt" with index 3. Pages of equal name keep their
// present order, because their indexes decide.
int wxTavrinNotebook::STN_SortNameCompareFunction(const wxString& first, const wxString& second)
{
    const int cmp = first.BeforeLast(wxT('=')).Cmp(second.BeforeLast(wxT('=')));
    if (cmp != 0)
        return cmp;

    // The indexes are compared as numbers, because as text "x=10" would sort before "x=9".
    long f = 0, s = 0;
    wxCHECK_MSG(first.AfterLast(wxT('=')).ToLong(&f), 0,
                wxT("Invalid first page name for sorting"));
    wxCHECK_MSG(second.AfterLast(wxT('=')).ToLong(&s), 0,
                wxT("Invalid second page name for sorting"));
    // Equal numbers only when an entry meets itself: a sort needs 0 there.
    return s < f ? 1 : (s > f ? -1 : 0);
}

// Expects the plain file name, the same form GetSortName gives for the other pages, and not the
// tab name with its marks. Without alphabetical order a new page goes to the end.
int wxTavrinNotebook::GetInsertPosition(const wxString& title)
{
    const size_t count = GetPageCount();
    if (count == 0)
        return 0;
    if (!m_options.HasOptionBit(TAVRIN_OPTION_NOTEBOOK, TAVRIN_NOTEBOOK_ALPHABETICAL_PAGES))
        return (int)count;

    // The new name is sorted together with the existing ones, and its place in the result is the
    // insert position. With pages a.txt and c.txt, b.txt sorts to index 1 and goes between them. A
    // second a.txt also gets 1, because 999999 sorts after the first one's index 0.
    const wxString mine = title + wxT("=") + NEW_PAGE_INDEX;
    wxArrayString names;
    names.Add(mine);
    for (size_t n = 0; n < count; n++)
        names.Add(GetSortName(*this, n) + wxString::Format(wxT("=%d"), (int)n));
    names.Sort(STN_SortNameCompareFunction);
    return names.Index(mine);
}

// Takes over the splitter: when the page limit or the toolkit refuses it, the splitter is
// destroyed here, and the caller must not touch it after a false result. The exception is the
// check just below, which rejects a NULL splitter or one with another parent and leaves it alone.
bool wxTavrinNotebook::InsertEditorSplitter(int page, wxTavrinSplitter* splitter, bool select)
{
    wxCHECK_MSG(splitter && (splitter->GetParent() == this), false,
                wxT("Invalid wxTavrinSplitter or parent"));

    if ((int)GetPageCount() >= m_maxPageCount)
    {
        wxMessageBox(_("Maximum number of notebook pages exceeded,\nplease close one first."),
                     _("Too many pages opened"), wxOK | wxICON_ERROR, this);
        splitter->Destroy();
        return false;
    }

    wxTavrin* editor = splitter->GetEditor();
    const wxString title = editor ? FileNameToTabName(editor) : wxString();
    if (page < 0)
        page = GetInsertPosition(editor ? editor->GetFileName().GetFullName() : title);
    // The first page is selected whatever the caller asked for, so a notebook that gains a page
    // does not stay without a selection.
    if (GetPageCount() == 0)
        select = true;

    bool done;
    // InsertPage needs an index within the existing pages, so a position at or past the end is
    // appended instead.
    if (page < (int)GetPageCount())
        done = InsertPage(page, splitter, title, select);
    else
        done = AddPage(splitter, title, select);
    if (!done)
        splitter->Destroy();
    UpdateAllItems();
    return done;
}

// Makes a splitter with a new, empty document named by the title and inserts it. If the document
// cannot be made, the splitter is destroyed here; if the insertion is refused, the other overload
// has destroyed it already, so only NULL is returned.
wxTavrinSplitter* wxTavrinNotebook::InsertEditorSplitter(int page, wxWindowID id,
                                                         const wxString& title, bool select)
{
    wxTavrinSplitter* splitter = CreateSplitter(id);
    wxCHECK_MSG(splitter, NULL, wxT("Invalid splitter"));
    wxTavrin* editor = splitter->GetEditor();
    if (!editor || !editor->NewFile(title))
    {
        splitter->Destroy();
        return NULL;
    }
    return InsertEditorSplitter(page, splitter, select) ? splitter : NULL;
}

// OpenFile loads over such a document, so all the conditions matter. A valid modification time
// marks a document that has a file, and CanUndo catches one that was typed into and emptied again,
// whose text could still be brought back.
bool wxTavrinNotebook::IsUntouchedNewDocument(const wxTavrin* editor)
{
    return editor && !editor->IsModified() && !editor->GetFileModificationTime().IsValid() &&
           editor->GetLength() == 0 && !editor->CanUndo();
}

bool wxTavrinNotebook::NewPage(const wxString& title)
{
    wxString name = title.empty() ? m_options.GetDefaultFileName() : title;
    if (name.empty())
        return false;
    return InsertEditorSplitter(-1, wxID_ANY, name, true) != NULL;
}

// ----------------------------------------------------------------------------
// Opening, saving and closing
// ----------------------------------------------------------------------------

bool wxTavrinNotebook::ChooseFiles(const wxString& title, const wxString& extensions, long style,
                                   wxArrayString* paths, wxString* encoding)
{
    // The dialog's filter may choose the encoding the files are read with.
    wxTavrinFileDialog::m_encoding = *encoding;
    // The encoding travels through a static member of the dialog class: it is set before the
    // dialog is built and read back after it closes. A cancelled dialog leaves both the caller's
    // paths and encoding unchanged.
    wxTavrinFileDialog dialog(
        this, title, m_options.GetDefaultFilePath(),
        extensions.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : extensions, style);
    if (dialog.ShowModal() != wxID_OK)
        return false;

    paths->Clear();
    if (style & wxFD_MULTIPLE)
        dialog.GetPaths(*paths);
    else if (!dialog.GetPath().empty())
        paths->Add(dialog.GetPath());
    *encoding = wxTavrinFileDialog::m_encoding;
    // Confirming without a path counts as failure, so a true result guarantees at least one path.
    // LoadFile relies on this when it takes paths[0].
    return !paths->IsEmpty();
}

bool wxTavrinNotebook::LoadFile(const wxFileName& fileName_, const wxString& extensions_,
                                const wxString& encoding_)
{
    const wxString extensions =
        extensions_.empty() ? m_options.GetDefaultFileExtensions() : extensions_;
    wxFileName fileName(fileName_);
    wxString encoding(encoding_);

    if (fileName.GetFullPath().empty())
    {
        wxArrayString paths;
        if (!ChooseFiles(_("Open file into new notebook page"), extensions,
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST, &paths, &encoding))
            return false;
        fileName.Assign(paths[0]);
    }

    return OpenFile(fileName, encoding, true) != NULL;
}

// Tries three things in order: a page that already shows the file, the current page if it is an
// untouched new document, and finally a new page. Returns the splitter that holds the file, or
// NULL when the file is missing, cannot be read or is refused a page.
wxTavrinSplitter* wxTavrinNotebook::OpenFile(const wxFileName& fileName_, const wxString& encoding,
                                             bool select)
{
    wxFileName fileName(fileName_);
    if (!fileName.FileExists())
        return NULL;
    // The path is made absolute before its folder is remembered for later dialogs, as a relative
    // folder would depend on the working directory at that time.
    fileName.MakeAbsolute();
    m_options.SetDefaultFilePath(fileName.GetPath());

    // A file that is already open is not read again, so the encoding asked for has no effect on it
    // and unsaved changes in its page survive.
    const int page = FindEditorPageByFileName(fileName);
    if (page >= 0)
    {
        if (select)
            SetSelection(page);
        return GetEditorSplitter(page);
    }

    wxTavrin* current = GetEditor(-1);
    if (IsUntouchedNewDocument(current))
    {
        if (!current->LoadFile(fileName.GetFullPath(), wxEmptyString, true, encoding))
            return NULL;
        return GetEditorSplitter(-1);
    }

    // The file is loaded before the splitter becomes a page, because InsertEditorSplitter takes
    // the tab text and the alphabetical position from the editor's file name.
    wxTavrinSplitter* splitter = CreateSplitter(wxID_ANY);
    wxCHECK_MSG(splitter, NULL, wxT("Invalid splitter"));
    wxTavrin* editor = splitter->GetEditor();
    if (!editor || !editor->LoadFile(fileName.GetFullPath(), wxEmptyString, true, encoding))
    {
        // A file that cannot be read leaves no page behind.
        splitter->Destroy();
        return NULL;
    }
    return InsertEditorSplitter(-1, splitter, select) ? splitter : NULL;
}

// Opens existing files, skips folders and makes new documents for the remaining names. An empty or
// NULL list brings up the file dialog. False means only that the dialog gave no files; files that
// fail to open or a loop that stops early still give true.
bool wxTavrinNotebook::LoadFiles(const wxArrayString* fileNames, const wxString& extensions_)
{
    const wxString extensions =
        extensions_.empty() ? m_options.GetDefaultFileExtensions() : extensions_;
    wxArrayString names;
    if (fileNames)
        names = *fileNames;
    wxString encoding;

    if (names.IsEmpty() &&
        !ChooseFiles(_("Open file(s) into new notebook page"), extensions,
                     wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE, &names, &encoding))
        return false;

    if (!names.IsEmpty())
    {
        // The dashes give the progress box its width from the start. With three files and a
        // longest name of 20 characters the line has 30 dashes, enough for "1/3 : " and the name.
        size_t longest = 0;
        for (size_t n = 0; n < names.GetCount(); n++)
            longest = wxMax(longest, names[n].length());
        const int count = (int)names.GetCount();
        wxProgressDialog progress(
            _("Loading files..."), wxString(wxT('-'), longest + 10), count, this,
            wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME);
        // The box is brought up to date a few times a second: drawing it
        // for every file would cost more than opening the file.
        wxStopWatch sinceUpdate;
        // Makes the first file update the box at once, without waiting for the 100 milliseconds to
        // pass.
        bool shown = false;

        // Pages are added unselected and the menus are brought up to date
        // once at the end; the last file opened is selected then.
        wxTavrinRecursionGuard guard(m_rGuard_PageChanging);
        // While this is set, UpdateAllItems does nothing. The loop is left only by its end or by
        // break, never by return, so the flag is reset and Freeze is matched by Thaw on each of
        // those paths.
        m_loadingFiles = true;
        Freeze(); // drawn once, when all are open
        wxWindow* lastOpened = NULL;
        for (int n = 0; n < count; n++)
        {
            const wxString& name = names[n];
            if (!shown || sinceUpdate.Time() >= 100)
            {
                // Update returns false when the user aborts. The files opened so far stay open,
                // and the code after the loop still runs for them.
                if (!progress.Update(n, wxString::Format(wxT("%d/%d : "), n + 1, count) + name))
                    break;
                shown = true;
                sinceUpdate.Start();
            }

            bool opened;
            if (wxFileName::FileExists(name))
            {
                wxTavrinSplitter* splitter = OpenFile(wxFileName(name), encoding, false);
                opened = splitter != NULL;
                if (splitter)
                    lastOpened = splitter;
            }
            else if (IsFolderName(name))
                continue; // a folder never becomes a page
            else
            {
                wxTavrinSplitter* splitter = CreateSplitter(wxID_ANY);
                if (!splitter)
                {
                    wxFAIL_MSG(wxT("invalid splitter"));
                    break;
                }
                wxTavrin* editor = splitter->GetEditor();
                // A name that is neither a file nor a folder becomes a new document under that
                // name. It does not set lastOpened, so the selection goes to an existing file from
                // the list if one was opened.
                if (editor && editor->NewFile(name))
                    opened = InsertEditorSplitter(-1, splitter, false);
                else
                {
                    splitter->Destroy();
                    opened = false;
                }
            }
            // Once the page limit refuses a page it refuses the rest too:
            // one message is enough.
            if (!opened && (int)GetPageCount() >= m_maxPageCount)
                break;
        }
        m_loadingFiles = false;
        Thaw();
        // The page is looked up by its window, since alphabetical insertion of later files may
        // have shifted its index.
        const int page = lastOpened ? FindPage(lastOpened) : wxNOT_FOUND;
        if (page != wxNOT_FOUND && page != GetSelection())
            SetSelection(page);
    }

    // The guard ended with the block above, so the whole batch is reported here as one change. The
    // menus are updated separately, because loading into the untouched current page can leave both
    // count and selection as they were, and UpdatePageState then returns early.
    UpdatePageState();
    UpdateAllItems();
    return true;
}

// Saves modified documents and also those without a valid modification time, such as new ones that
// have no file yet. A failed save does not stop the loop. CanSaveAll uses the same condition to
// enable the command, so the two must be changed together.
void wxTavrinNotebook::SaveAllFiles()
{
    for (size_t n = 0; n < GetPageCount(); n++)
    {
        wxTavrin* editor = PageEditor(*this, n);
        if (editor && (editor->IsModified() || !editor->GetFileModificationTime().IsValid()))
            editor->SaveFile(false, wxEmptyString);
    }
}

bool wxTavrinNotebook::CanSaveAll()
{
    for (size_t n = 0; n < GetPageCount(); n++)
    {
        wxTavrin* editor = PageEditor(*this, n);
        if (editor && (editor->IsModified() || !editor->GetFileModificationTime().IsValid()))
            return true;
    }
    return false;
}

// Stops at the first cancel. Documents saved before that stay saved, but no page has been closed,
// which is why CloseAllPages asks here before it deletes anything.
bool wxTavrinNotebook::QueryAllSave(int style)
{
    for (size_t n = 0; n < GetPageCount(); n++)
    {
        wxTavrin* editor = PageEditor(*this, n);
        if (editor && editor->QuerySaveIfModified(true, style) == wxCANCEL)
            return false;
    }
    return true;
}

// Keeps at least one page open unless the options allow none. It is called after pages have been
// closed, when the count may have dropped to zero.
void wxTavrinNotebook::EnsurePage()
{
    if (GetPageCount() == 0 &&
        !m_options.HasOptionBit(TAVRIN_OPTION_NOTEBOOK, TAVRIN_NOTEBOOK_ALLOW_NO_PAGES))
        InsertEditorSplitter(-1, wxID_ANY, m_options.GetDefaultFileName(), true);
}

// Closes only pages that hold a document; a page of another kind is left alone and gives false.
// With query set, a cancel keeps the page and also gives false, though the menu items are still
// brought up to date.
bool wxTavrinNotebook::ClosePage(int n, bool query)
{
    wxCHECK_MSG((n >= 0) && (n < (int)GetPageCount()), false, wxT("Invalid page"));
    wxTavrin* editor = PageEditor(*this, n);
    if (!editor)
        return false;

    const int selection = GetSelection();
    bool done = false;
    if (!query || editor->QuerySaveIfModified(true, wxYES_NO | wxCANCEL) != wxCANCEL)
        done = DeletePage(n);

    EnsurePage();
    const int count = (int)GetPageCount();
    // Handles a selection that pointed at the end. With five pages and page 4 selected, closing it
    // leaves four, so 4 is out of range and page 3 is selected.
    if ((selection < 0 || selection >= count) && count > 0)
        SetSelection(count - 1);
    UpdateAllItems();
    return done;
}

bool wxTavrinNotebook::CloseAllPages(bool query)
{
    if (query && !QueryAllSave(wxYES_NO | wxCANCEL))
        return false;
    DeleteAllPages();
    EnsurePage();
    UpdateAllItems();
    return true;
}

// ----------------------------------------------------------------------------
// Page order and page state
// ----------------------------------------------------------------------------

void wxTavrinNotebook::SortAllPages(int notebookOptions)
{
    const size_t count = GetPageCount();
    if (count < 2 || !(notebookOptions & TAVRIN_NOTEBOOK_ALPHABETICAL_PAGES))
        return;

    const int selection = GetSelection();
    // The selected page is remembered by its window, because its index changes when pages move.
    wxWindow* selected = selection >= 0 ? GetPage(selection) : NULL;
    wxArrayString names;
    for (size_t n = 0; n < count; n++)
        names.Add(GetSortName(*this, n) + wxString::Format(wxT("=%d"), (int)n));
    names.Sort(STN_SortNameCompareFunction);

    // Windows and texts are collected in their final order before anything moves, since the
    // indexes in the sorted names refer to the old order. If each index already equals its place,
    // the notebook is not touched and no event is sent.
    std::vector<wxWindow*> windows(count);
    std::vector<wxString> texts(count);
    bool moved = false;
    for (size_t n = 0; n < count; n++)
    {
        long index = 0;
        names[n].AfterLast(wxT('=')).ToLong(&index);
        windows[n] = GetPage(index);
        texts[n] = GetPageText(index);
        moved = moved || (size_t)index != n;
    }
    if (!moved)
        return;

    {
        wxTavrinRecursionGuard guard(m_rGuard_PageChanging);
        // Before each pass, the pages left of n are already in place, so a page that must move is
        // found to the right of n and taking it out does not disturb them. Order c, a, b becomes
        // a, c, b and then a, b, c. The base class methods are called directly, as one sort is a
        // single change.
        for (size_t n = 0; n < count; n++)
        {
            const int current = FindPage(windows[n]);
            if (current == (int)n)
                continue;
            wxNotebook::RemovePage(current);
            wxNotebook::InsertPage(n, windows[n], texts[n], false);
        }
        const int newSelection = selected ? FindPage(selected) : -1;
        if (newSelection >= 0 && newSelection != wxNotebook::GetSelection())
            wxNotebook::ChangeSelection(newSelection);

        // ChangeSelection sends no page event, so one is queued to settle the selection after the
        // move. The special string lets OnPageChanged tell it from a change made by the user.
        wxBookCtrlEvent* event = new wxBookCtrlEvent(wxEVT_COMMAND_NOTEBOOK_PAGE_CHANGED, GetId(),
                                                     newSelection, newSelection);
        event->SetString(TAVRIN_NOTEBOOK_SORT_EVENT_STRING);
        event->SetInt(newSelection);
        event->SetEventObject(this);
        GetEventHandler()->QueueEvent(event); // the queue owns it
    }
    UpdatePageState();
}

// Sends the notebook's own page event when the count or the selection differs from the last
// report. Both are compared: closing the selected page of several may leave the same index
// selected with another document behind it.
void wxTavrinNotebook::UpdatePageState()
{
    const int count = (int)GetPageCount();
    const int selection = count > 0 ? GetSelection() : -1;
    if (count == m_lastPageCount && selection == m_lastSelection)
        return;

    wxBookCtrlEvent event(wxEVT_TAVRINNOTEBOOK_PAGE_CHANGED, GetId(), selection, m_lastSelection);
    event.SetEventObject(this);
    event.SetInt(selection);
    // The new state is stored before the event is sent, so a handler that leads back here finds
    // nothing changed and the event is not sent twice.
    m_lastSelection = selection;
    m_lastPageCount = count;
    GetEventHandler()->ProcessEvent(event);
    UpdateAllItems();
}

// Like the other overrides built on TAVRIN_PAGE_CHANGE, this holds the guard only during the base
// call. A page-changed event sent within that call finds the guard held and leaves the report to
// this method. When an outer operation such as LoadFiles holds the guard, the report is left to
// that one.
bool wxTavrinNotebook::InsertPage(size_t n, wxWindow* page, const wxString& text, bool select,
                                  int imageId)
{
    bool result;
    TAVRIN_PAGE_CHANGE(result, wxNotebook::InsertPage(n, page, text, select, imageId));
    return result;
}

bool wxTavrinNotebook::AddPage(wxWindow* page, const wxString& text, bool select, int imageId)
{
    bool result;
    TAVRIN_PAGE_CHANGE(result, wxNotebook::AddPage(page, text, select, imageId));
    return result;
}

int wxTavrinNotebook::SetSelection(size_t n)
{
    int result;
    TAVRIN_PAGE_CHANGE(result, wxNotebook::SetSelection(n));
    return result;
}

bool wxTavrinNotebook::DeletePage(size_t n)
{
    bool result;
    TAVRIN_PAGE_CHANGE(result, wxNotebook::DeletePage(n));
    return result;
}

bool wxTavrinNotebook::RemovePage(size_t n)
{
    bool result;
    TAVRIN_PAGE_CHANGE(result, wxNotebook::RemovePage(n));
    return result;
}

// The editors are silenced first, so that state changes during their destruction do not start
// updates of tabs that are disappearing.
bool wxTavrinNotebook::DeleteAllPages()
{
    StopEditorEvents();
    bool result;
    TAVRIN_PAGE_CHANGE(result, wxNotebook::DeleteAllPages());
    return result;
}

int wxTavrinNotebook::GetSelection() const
{
    return wxNotebook::GetSelection();
}

// ----------------------------------------------------------------------------
// Menu items and commands
// ----------------------------------------------------------------------------

void wxTavrinNotebook::UpdateAllItems()
{
    if (m_loadingFiles)
        return; // once, when all files are open
    UpdateItems(m_options.GetEditorPopupMenu(), m_options.GetMenuBar(), m_options.GetToolBar());
    UpdateItems(m_options.GetNotebookPopupMenu());
    UpdateItems(m_options.GetSplitterPopupMenu());
}

// Any of the three arguments may be NULL; popup menus come alone, while the editor's popup menu is
// updated together with the menu bar and tool bar.
void wxTavrinNotebook::UpdateItems(wxMenu* menu, wxMenuBar* menuBar, wxToolBar* toolBar)
{
    if (!menu && !menuBar && !toolBar)
        return;
    const bool pages = GetPageCount() > 0;

    wxTavrinMenuManager::DoEnableItem(menu, menuBar, toolBar, ID_TAVRIN_SAVE_ALL, CanSaveAll());

    const struct
    {
        int submenu;
        int first_id;
    } lists[] = {{ID_TAVRIN_MENU_GOTO_PAGE, ID_TAVRIN_GOTO_PAGE_START},
                 {ID_TAVRIN_MENU_CLOSE_PAGE, ID_TAVRIN_CLOSE_PAGE_START}};
    for (const auto& list : lists)
    {
        // The page lists can be in the popup menu, in the menu bar, in both or in neither, so a
        // missing item is skipped below.
        wxMenuItem* items[] = {menu ? menu->FindItem(list.submenu) : NULL,
                               menuBar ? menuBar->FindItem(list.submenu) : NULL};
        for (wxMenuItem* item : items)
        {
            if (item && item->GetSubMenu())
                UpdateGotoCloseMenu(item->GetSubMenu(), list.first_id);
        }
    }

    static const int pageIds[] = {ID_TAVRIN_PREVIOUS_PAGE, ID_TAVRIN_NEXT_PAGE,
                                  ID_TAVRIN_MENU_GOTO_PAGE, ID_TAVRIN_CLOSE_ALL_PAGES,
                                  ID_TAVRIN_MENU_CLOSE_PAGE};
    for (int id : pageIds)
        wxTavrinMenuManager::DoEnableItem(menu, menuBar, toolBar, id, pages);
    wxTavrinMenuManager::DoEnableItem(menu, menuBar, toolBar, ID_TAVRIN_CLOSE_PAGE,
                                      GetEditor(-1) != NULL);
}

// Brings a page list in line with the notebook by reusing its items. Item n must have the id
// first_id + n, since HandleMenuEvent turns the id back into a page index. With three pages and
// five items, the last two are deleted and the rest relabelled; with five pages and three items,
// two are appended.
void wxTavrinNotebook::UpdateGotoCloseMenu(wxMenu* menu, int first_id)
{
    wxCHECK_RET(menu, wxT("Invalid menu"));
    const int pages = (int)GetPageCount();
    const int items = (int)menu->GetMenuItemCount();

    for (int n = pages; n < items; n++)
    {
        if (menu->FindChildItem(first_id + n))
            menu->Delete(first_id + n);
    }
    for (int n = 0; n < pages; n++)
    {
        wxString text = GetPageText(n);
        text.Replace(wxT("&"), wxT("&&")); // a menu label reads "&" as a mnemonic
        const wxString label = wxString::Format(wxT("%2d : %s"), n + 1, text);
        if (n < items)
        {
            wxMenuItem* item = menu->FindChildItem(first_id + n);
            if (!item)
                continue;
            if (item->GetItemLabel() != label)
                item->SetItemLabel(label);
            // All items are unchecked here and the selected page's item is checked after the loop,
            // so the mark does not stay on a page that was selected earlier.
            if (item->IsChecked())
                item->Check(false);
        }
        else
            menu->AppendCheckItem(first_id + n, label, wxEmptyString);
    }
    const int selection = GetSelection();
    if (selection >= 0 && selection < pages)
    {
        wxMenuItem* item = menu->FindChildItem(first_id + selection);
        if (item)
            item->Check(true);
    }
}

// The clipboard is read before the page is made, so no empty page appears when it holds no text.
void wxTavrinNotebook::PasteNew()
{
    wxString text;
    if (!wxClipboardHelper::GetText(&text, wxClipboardHelper::Clipboard))
        return;
    // The text goes only into a page made for it, never into another one.
    wxTavrinSplitter* splitter =
        InsertEditorSplitter(-1, wxID_ANY, m_options.GetDefaultFileName(), true);
    wxTavrin* editor = splitter ? splitter->GetEditor() : NULL;
    if (!editor)
        return;
    editor->SetText(text);
    // Makes the pasted text the document's unmodified state, so only later edits count as changes.
    editor->DiscardEdits();
}

// A document without a valid modification time has no file to keep, so it is simply saved in its
// own page. Otherwise a copy is saved first and becomes a page only if that succeeds.
void wxTavrinNotebook::SaveAs()
{
    wxTavrin* editor = GetEditor(-1);
    if (!editor)
        return;
    if (!editor->GetFileModificationTime().IsValid())
    {
        editor->SaveFile(true, wxEmptyString);
        return;
    }

    // A saved document is copied to a new page that is saved under the new
    // name; the original page keeps its file.
    wxTavrinSplitter* splitter = CreateSplitter(wxID_ANY);
    wxCHECK_RET(splitter, wxT("Invalid splitter"));
    wxTavrin* newEditor = splitter->GetEditor();
    if (!newEditor)
    {
        splitter->Destroy();
        wxFAIL_MSG(wxT("Invalid splitter editor"));
        return;
    }
    // The copy takes over language, encoding, byte order mark and text before it is saved, so the
    // new file is written in the same form as the original.
    newEditor->SetLanguage(editor->GetLanguageId());
    newEditor->SetFileName(editor->GetFileName(), false);
    newEditor->SetFileEncoding(editor->GetFileEncoding());
    newEditor->SetFileBOM(editor->GetFileBOM());
    newEditor->SetText(editor->GetText());
    newEditor->Colourise(0, -1);

    // The copy is not a page yet, so after a failed save it can be destroyed without any change to
    // the tabs.
    if (!newEditor->SaveFile(true, wxEmptyString))
    {
        splitter->Destroy();
        return;
    }
    if (newEditor->GetFileName().SameAs(editor->GetFileName()))
    {
        // Saved over its own file: the first page holds it already.
        editor->SetFileModificationTime(newEditor->GetFileModificationTime());
        splitter->Destroy();
        return;
    }
    InsertEditorSplitter(-1, splitter, true); // destroys the splitter when refused
}

// Returns true when the command is dealt with, even if it had nothing to do, such as next page in
// an empty notebook. False makes OnMenu pass the event on to other handlers.
bool wxTavrinNotebook::HandleMenuEvent(wxCommandEvent& event)
{
    wxTavrinRecursionGuard guard(m_rGuard_HandleMenuEvent);
    if (guard.IsInside())
        return false;

    const int count = (int)GetPageCount();
    const int id = event.GetId();
    const int selection = GetSelection();

    switch (id)
    {
        // Previous and next wrap around: with four pages, previous from page 0 goes to 3 and next
        // from page 3 goes to 0. With no selection, previous takes the last page and next the
        // first.
        case ID_TAVRIN_PREVIOUS_PAGE:
            if (count > 0)
                SetSelection(selection <= 0 ? count - 1 : selection - 1);
            return true;
        case ID_TAVRIN_NEXT_PAGE:
            if (count > 0)
                SetSelection(selection < 0 || selection >= count - 1 ? 0 : selection + 1);
            return true;
        case ID_TAVRIN_PASTE_NEW:
            PasteNew();
            return true;
        case ID_TAVRIN_SAVE_ALL:
            SaveAllFiles();
            return true;
        case ID_TAVRIN_CLOSE_PAGE:
            if (GetEditor(-1))
                ClosePage(GetSelection(), true);
            return true;
        case ID_TAVRIN_CLOSE_ALL_PAGES:
            // Confirming here does not yet close anything: CloseAllPages then asks about modified
            // documents, and a cancel there keeps all pages open.
            if (wxMessageBox(_("Close all pages?"), _("Confirm closing"),
                             wxOK | wxCANCEL | wxICON_QUESTION, this) == wxOK)
                CloseAllPages(true);
            return true;
        case wxID_OPEN:
            LoadFiles(NULL, wxEmptyString);
            return true;
        case wxID_NEW:
            NewPage(wxEmptyString);
            return true;
        case wxID_SAVEAS:
            SaveAs();
            return GetEditor(-1) != NULL;
        case ID_TAVRIN_WINDOWS:
            wxTavrinWindowsDialog(this, _("Windows"));
            return true;
    }

    // Only ids of existing pages are accepted. With three pages, the start id and the two after it
    // select pages 0 to 2, and a higher id is left unhandled. The close ids below work the same
    // way.
    if (id >= ID_TAVRIN_GOTO_PAGE_START && id < ID_TAVRIN_GOTO_PAGE_START + count)
    {
        SetSelection(id - ID_TAVRIN_GOTO_PAGE_START);
        return true;
    }
    if (id >= ID_TAVRIN_CLOSE_PAGE_START && id < ID_TAVRIN_CLOSE_PAGE_START + count)
    {
        ClosePage(id - ID_TAVRIN_CLOSE_PAGE_START, true);
        return true;
    }
    return false;
}

// ----------------------------------------------------------------------------
// Event handlers
// ----------------------------------------------------------------------------

void wxTavrinNotebook::OnLeftUp(wxMouseEvent& event)
{
    // The toolkit still needs the click for its own tab handling, so the event is passed on
    // whether or not a tab was hit.
    event.Skip();
    const int page = HitTest(event.GetPosition());
    if (page == wxNOT_FOUND)
        return;
    wxTavrin* editor = PageEditor(*this, page);
    if (editor)
        editor->SetFocus();
}

void wxTavrinNotebook::OnRightUp(wxMouseEvent& event)
{
    wxMenu* menu = m_options.GetNotebookPopupMenu();
    if (!menu)
    {
        event.Skip();
        return;
    }
    // The menu is refreshed just before it is shown, so its page lists and enabled items match the
    // present pages.
    UpdateItems(menu);
    PopupMenu(menu, event.GetPosition());
}

void wxTavrinNotebook::OnMiddleUp(wxMouseEvent& event)
{
    const int page = HitTest(event.GetPosition());
    if (page == wxNOT_FOUND)
    {
        event.Skip();
        return;
    }
    ClosePage(page, true);
}

void wxTavrinNotebook::OnMenu(wxCommandEvent& event)
{
    // A menu event that arrives while another is being handled is passed on instead of starting a
    // second command inside the first.
    wxTavrinRecursionGuard guard(m_rGuard_OnMenu);
    if (guard.IsInside() || !HandleMenuEvent(event))
        event.Skip();
}

void wxTavrinNotebook::OnTavrinStateChanged(wxTavrinEvent& event)
{
    event.Skip();
    const int changed = event.GetStateChange();
    wxTavrin* editor = dynamic_cast<wxTavrin*>(event.GetEventObject());

    if ((changed & (TAVRIN_MODIFIED | TAVRIN_FILENAME)) &&
        m_options.HasOptionBit(TAVRIN_OPTION_NOTEBOOK, TAVRIN_NOTEBOOK_UPDATE_PAGENAMES))
    {
        // The page is -1 when the event came from something other than an editor or from an editor
        // in no page, such as the copy SaveAs is still preparing. There is then no tab to rename.
        const int page = FindEditorPage(editor);
        if (page >= 0)
        {
            const wxString text = ShownTabText(FileNameToTabName(editor));
            if (GetPageText(page) != text)
                SetPageText(page, text);
            // A new file name can change the alphabetical place of the tab. The sort returns at
            // once when that option is off, and leaves the pages alone when they are already in
            // order.
            SortAllPages(m_options.GetOptionInt(TAVRIN_OPTION_NOTEBOOK));
        }
    }
    if (changed & (TAVRIN_MODIFIED | TAVRIN_CANSAVE | TAVRIN_FILENAME))
        UpdateAllItems();
}

void wxTavrinNotebook::OnPageChanged(wxBookCtrlEvent& event)
{
    // This is the event queued by SortAllPages. By the time it arrives pages may have been closed,
    // so the index is checked again before use. The event is not skipped, so it goes no further
    // than this handler.
    if (event.GetEventObject() == this && event.GetString() == TAVRIN_NOTEBOOK_SORT_EVENT_STRING)
    {
        const int page = event.GetInt();
        if (page >= 0 && page < (int)GetPageCount() && page != GetSelection())
            SetSelection(page);
        return;
    }
    event.Skip();
    // Page events are command events and travel up to parent windows, so one from an inner
    // notebook can arrive here. Its page index would mean nothing for this notebook.
    if (event.GetEventObject() != this)
        return; // a notebook inside a page

    bool inside;
    {
        // Setting the focus can lead to further page events, so it happens with the guard held.
        // The change is reported afterwards, and only if no outer page operation is going to
        // report it.
        wxTavrinRecursionGuard guard(m_rGuard_PageChanging);
        inside = guard.IsInside();
        const int page = event.GetSelection();
        if (page >= 0 && page < (int)GetPageCount())
        {
            wxTavrin* editor = PageEditor(*this, page);
            if (editor)
            {
                editor->SetSTCFocus(true);
                editor->SetFocus();
            }
        }
    }
    if (!inside)
        UpdatePageState();
}
