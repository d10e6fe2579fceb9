// Tests of wxTavrinNotebook: pages of documents opened, made, closed and
// saved, their tab names, order and limit, the page commands and menus, and
// the page-changed event.

#include "editor_fixture.h"

#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/tavrinnoteb.h>
#include <wx/tavrin/wxext.h>

#include <wx/filedlg.h>
#include <wx/menu.h>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

using namespace tavrin::test;

namespace
{

// Runs a real notebook inside the test frame and checks it from outside: tab texts, selection,
// page count, files on disk, dialogs shown and events sent. The base SetUp must run first, then
// the options are filled, and only then does MakeNotebook build the notebook from them. Tests
// drive it by direct calls or, through Command, by menu ids, and read the result back with
// PageTexts. One options object and one notebook pointer are shared by a test and its fixture, and
// some tests change the options again after the notebook exists.
class NotebookTest : public EditorsTest
{
protected:
    void SetUp() override
    {
        EditorsTest::SetUp();
        m_options.SetOptionInt(TAVRIN_OPTION_SPLITTER, TAVRIN_SPLITTER_SPLIT_SCROLLBARS);
        // The popup menu flag is what the menu tests need, as they fetch that menu from the
        // options. With page names updated, tab texts follow the documents and can be compared
        // after each edit.
        m_options.SetOptionInt(TAVRIN_OPTION_NOTEBOOK,
                               TAVRIN_NOTEBOOK_POPUPMENU | TAVRIN_NOTEBOOK_UPDATE_PAGENAMES);
        m_options.SetOption(TAVRIN_OPTION_DEFAULT_FILENAME, wxT("untitled.txt"));
        m_options.SetMenuManager(new wxTavrinMenuManager(), false);
        // NULL tells TearDown that the test has not made a notebook.
        m_notebook = NULL;
    }
    void TearDown() override
    {
        // The notebook goes before the base class tears down, while the frame that is its parent
        // is still the fixture's to use.
        if (m_notebook)
            m_notebook->Destroy();
        EditorsTest::TearDown();
    }

    // A notebook with one untouched new page, as the frame makes it.
    wxTavrinNotebook* MakeNotebook(bool firstPage = true)
    {
        // The test frame is the parent, so the notebook's command events travel up to it. The
        // event counters and the splitter handler are attached there.
        m_notebook =
            new wxTavrinNotebook(GetTestFrame(), wxID_ANY, wxPoint(0, 0), wxSize(600, 400));
        // The options come before the first page, whose name is also taken from them.
        m_notebook->CreateOptions(m_options);
        if (firstPage)
            m_notebook->InsertEditorSplitter(-1, wxID_ANY, m_options.GetDefaultFileName(), true);
        // Events left over from construction are handled here, so a counter attached afterwards
        // starts from zero.
        ProcessEvents();
        return m_notebook;
    }

    // Texts in tab order, so that one comparison checks the names, their order and the page count
    // together.
    wxArrayString PageTexts() const
    {
        wxArrayString texts;
        for (size_t n = 0; n < m_notebook->GetPageCount(); n++)
            texts.Add(m_notebook->GetPageText(n));
        return texts;
    }

    // Calls the handler directly, so the result is the notebook's own answer. True means that the
    // command was taken, not that it succeeded: a cancelled Save As also returns true, while
    // wxID_COPY or a page id past the last page returns false.
    bool Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        return m_notebook->HandleMenuEvent(event);
    }

    // Text typed: the editor reports its new state as on the next screen
    // update.
    static void Type(wxTavrin* editor, const wxString& text)
    {
        editor->AddText(text);
        // Tests that compare a name with "*" go through here. Those that only need a modified
        // document call AddText alone.
        editor->UpdateCanDo(true);
    }

    // Gives a literal list the type that PageTexts returns and LoadFiles takes.
    wxArrayString Names(std::initializer_list<wxString> names)
    {
        wxArrayString list;
        for (const wxString& name : names)
            list.Add(name);
        return list;
    }

    // A member is destroyed after TearDown, so the directory outlives the notebook that has its
    // files open.
    TempDir m_dir;
    // Set by MakeNotebook and destroyed by TearDown. Call MakeNotebook once per test, as a second
    // call would overwrite the pointer to the first notebook.
    wxTavrinNotebook* m_notebook;
};

} // namespace

TEST_F(NotebookTest, OpenReusesAnUntouchedPageAndSelectsAnOpenFile)
{
    MakeNotebook();
    const wxString a = m_dir.Write(wxT("a.txt"), "alpha\n");
    const wxString b = m_dir.Write(wxT("b.txt"), "beta\n");
    // Kept to compare identity: a page count of 1 alone would not tell a reused page from a
    // replaced one.
    wxTavrin* untouched = m_notebook->GetEditor();

    wxTEST_DIALOG(EXPECT_TRUE(m_notebook->LoadFile()), ExpectFileDialog(a));
    EXPECT_EQ(m_notebook->GetPageCount(), 1u) << "the untouched new page takes the file";
    EXPECT_EQ(m_notebook->GetEditor(), untouched);
    EXPECT_EQ(untouched->GetText(), wxT("alpha\n"));
    // Opening through the dialog also moves the default path to the folder of the chosen file.
    EXPECT_EQ(m_options.GetDefaultFilePath(), m_dir.GetPath());

    wxTEST_DIALOG(EXPECT_TRUE(m_notebook->LoadFile()), ExpectFileDialog(b));
    ASSERT_EQ(m_notebook->GetPageCount(), 2u);
    EXPECT_EQ(m_notebook->GetSelection(), 1);
    EXPECT_EQ(m_notebook->GetEditor()->GetText(), wxT("beta\n"));
    EXPECT_EQ(PageTexts(), Names({wxT("a.txt"), wxT("b.txt")}));

    // Reopened: only selected, also by another spelling of the path.
    EXPECT_TRUE(m_notebook->LoadFile(wxFileName(m_dir.GetPath() + wxT("/./a.txt"))));
    EXPECT_EQ(m_notebook->GetPageCount(), 2u);
    // b.txt on page 1 was selected before, so 0 shows that the selection really moved to the open
    // file.
    EXPECT_EQ(m_notebook->GetSelection(), 0);

    // A cancelled dialog changes nothing.
    wxTEST_DIALOG(EXPECT_FALSE(m_notebook->LoadFile()), ExpectFileDialog(a, -1, wxID_CANCEL));
    EXPECT_EQ(m_notebook->GetPageCount(), 2u);
    EXPECT_EQ(ReadFileBytes(a), "alpha\n");
}

TEST_F(NotebookTest, TabNamesCarryTheDocumentsMarks)
{
    MakeNotebook();
    const wxString path = m_dir.Write(wxT("a&b.txt"), "text");
    ASSERT_TRUE(m_notebook->LoadFile(wxFileName(path)));
    wxTavrin* editor = m_notebook->GetEditor();
    // The tab shows the plain name; the menus double the "&" again.
    EXPECT_EQ(m_notebook->GetPageText(0), wxT("a&b.txt"));
    wxMenu* popup = m_options.GetNotebookPopupMenu();
    // The labels are brought up to date by this call, so it precedes reading them.
    m_notebook->UpdateItems(popup);
    EXPECT_EQ(popup->FindItem(ID_TAVRIN_GOTO_PAGE_START)->GetItemLabel(), wxT(" 1 : a&&b.txt"));

    Type(editor, wxT("more"));
    EXPECT_EQ(m_notebook->GetPageText(0), wxT("a&b.txt*"));
    editor->SetReadOnly(true);
    // This function returns the label form with "&" doubled, unlike GetPageText, and puts the
    // read-only note before the "*".
    EXPECT_EQ(wxTavrinNotebook::FileNameToTabName(editor), wxT("a&&b.txt [Read only]*"));

    // Saving clears the mark; renaming shows the new name.
    editor->SetReadOnly(false);
    ASSERT_TRUE(editor->SaveFile(false));
    EXPECT_EQ(m_notebook->GetPageText(0), wxT("a&b.txt"));
    // No file of this name is written: the tab follows the name held by the editor, not the disk.
    editor->SetFileName(wxFileName(m_dir.File(wxT("c d.txt"))));
    EXPECT_EQ(m_notebook->GetPageText(0), wxT("c d.txt"));
}

TEST_F(NotebookTest, AlphabeticalPagesKeepTheirPlaceWhileTyping)
{
    // The whole set of flags is passed again, including the name updates that SetUp had asked for.
    m_options.SetOptionInt(TAVRIN_OPTION_NOTEBOOK, TAVRIN_NOTEBOOK_ALPHABETICAL_PAGES |
                                                       TAVRIN_NOTEBOOK_UPDATE_PAGENAMES |
                                                       TAVRIN_NOTEBOOK_ALLOW_NO_PAGES);
    // Starts empty so that no "untitled.txt" takes part in the sorting.
    MakeNotebook(false);
    for (const wxChar* name : {wxT("c.txt"), wxT("a.txt"), wxT("b.txt"), wxT("b.txt")})
        ASSERT_TRUE(m_notebook->NewPage(name));
    // The row grows as c, then a c, then a b c, then a b b c, with the last b.txt at index 2.
    EXPECT_EQ(PageTexts(), Names({wxT("a.txt"), wxT("b.txt"), wxT("b.txt"), wxT("c.txt")}));
    EXPECT_EQ(m_notebook->GetSelection(), 2) << "the second b.txt goes after the first";
    // Two tabs now bear the same name, so only the window pointer can tell later which one moved.
    wxWindow* secondB = m_notebook->GetPage(2);

    // A modified mark does not move the tab (a.txt* would sort after a.txt).
    Type(m_notebook->GetEditor(0), wxT("x"));
    Type(m_notebook->GetEditor(2), wxT("x"));
    EXPECT_EQ(PageTexts(), Names({wxT("a.txt*"), wxT("b.txt"), wxT("b.txt*"), wxT("c.txt")}));
    EXPECT_EQ(m_notebook->GetPage(2), secondB);

    // Renaming moves the tab to its place and keeps it selected.
    m_notebook->SetSelection(2);
    m_notebook->GetEditor(2)->SetFileName(wxFileName(wxT("d.txt")));
    ProcessEvents();
    EXPECT_EQ(PageTexts(), Names({wxT("a.txt*"), wxT("b.txt"), wxT("c.txt"), wxT("d.txt*")}));
    EXPECT_EQ(m_notebook->GetSelection(), 3);
    // The same window as before: the page was moved, not made anew.
    EXPECT_EQ(m_notebook->GetPage(3), secondB);

    // The strings have the form name=number. The name decides first, so a=9 comes before b=1. The
    // number only orders equal names, which keeps equal tabs in a fixed order.
    EXPECT_LT(wxTavrinNotebook::STN_SortNameCompareFunction(wxT("a=9"), wxT("b=1")), 0);
    EXPECT_LT(wxTavrinNotebook::STN_SortNameCompareFunction(wxT("b=1"), wxT("b=999999")), 0);
    EXPECT_GT(wxTavrinNotebook::STN_SortNameCompareFunction(wxT("b=2"), wxT("b=1")), 0);
    // Text after the "=" that is not a number breaks the expected form and must raise the assert.
    TAVRIN_EXPECT_ASSERT("Invalid first page name for sorting",
                         wxTavrinNotebook::STN_SortNameCompareFunction(wxT("b=x"), wxT("b=1")));
}

TEST_F(NotebookTest, ClosingAsksInOrderAndStopsAtCancel)
{
    MakeNotebook();
    ASSERT_TRUE(m_notebook->NewPage(wxT("second.txt")));
    m_notebook->GetEditor(0)->AddText(wxT("one"));
    m_notebook->GetEditor(1)->AddText(wxT("two"));

    // Page 0 is answered No and page 1 Cancel, yet both pages remain. No page may therefore be
    // closed until every question has been answered.
    wxTEST_DIALOG(EXPECT_TRUE(Command(ID_TAVRIN_CLOSE_ALL_PAGES)),
                  ExpectMessage(wxT("Close all pages?"), wxOK),
                  ExpectMessage(wxT("untitled.txt"), wxNO, wxT("Unsaved changes")),
                  ExpectMessage(wxT("second.txt"), wxCANCEL, wxT("Unsaved changes")));
    EXPECT_EQ(m_notebook->GetPageCount(), 2u);
    EXPECT_EQ(m_notebook->GetEditor(1)->GetText(), wxT("two"));

    // Cancel on the first question closes nothing either.
    wxTEST_DIALOG(Command(ID_TAVRIN_CLOSE_ALL_PAGES),
                  ExpectMessage(wxT("Close all pages?"), wxCANCEL));
    EXPECT_EQ(m_notebook->GetPageCount(), 2u);

    // Closing one page: Cancel keeps it, No closes it.
    wxTEST_DIALOG(EXPECT_FALSE(m_notebook->ClosePage(1, true)),
                  ExpectMessage(wxT("second.txt"), wxCANCEL));
    EXPECT_EQ(m_notebook->GetPageCount(), 2u);
    wxTEST_DIALOG(EXPECT_TRUE(m_notebook->ClosePage(1, true)),
                  ExpectMessage(wxT("second.txt"), wxNO));
    EXPECT_EQ(m_notebook->GetPageCount(), 1u);
    EXPECT_EQ(m_notebook->GetSelection(), 0) << "the new last page is selected";

    // The last page closed: a fresh page of the default name takes its place.
    EXPECT_TRUE(m_notebook->ClosePage(0, false));
    ASSERT_EQ(m_notebook->GetPageCount(), 1u);
    EXPECT_EQ(m_notebook->GetPageText(0), wxT("untitled.txt"));
    EXPECT_FALSE(m_notebook->GetEditor()->IsModified());
    // Only page 0 exists here, so index 5 is refused with an assert and a false result.
    TAVRIN_EXPECT_ASSERT("Invalid page", EXPECT_FALSE(m_notebook->ClosePage(5, false)));

    // Changed on the options after the notebook was built, and expected to take effect: the last
    // page is then closed without a fresh one taking its place.
    m_options.SetOptionInt(TAVRIN_OPTION_NOTEBOOK, TAVRIN_NOTEBOOK_ALLOW_NO_PAGES);
    EXPECT_TRUE(m_notebook->CloseAllPages(true));
    EXPECT_EQ(m_notebook->GetPageCount(), 0u);
    // With no pages there is no current editor, so callers have to check for NULL.
    EXPECT_FALSE(m_notebook->GetEditor());
}

TEST_F(NotebookTest, PageCommandsWrapAndTheSubmenusFollow)
{
    MakeNotebook();
    ASSERT_TRUE(m_notebook->NewPage(wxT("b.txt")));
    ASSERT_TRUE(m_notebook->NewPage(wxT("c.txt")));
    // Each new page is selected as it is made, so the commands below start from the last of three.
    EXPECT_EQ(m_notebook->GetSelection(), 2);

    EXPECT_TRUE(Command(ID_TAVRIN_NEXT_PAGE));
    EXPECT_EQ(m_notebook->GetSelection(), 0) << "next on the last page wraps to the first";
    EXPECT_TRUE(Command(ID_TAVRIN_PREVIOUS_PAGE));
    EXPECT_EQ(m_notebook->GetSelection(), 2) << "previous on the first wraps to the last";
    // Page ids count from zero: with three pages, START + 0 to START + 2 are valid.
    EXPECT_TRUE(Command(ID_TAVRIN_GOTO_PAGE_START + 1));
    EXPECT_EQ(m_notebook->GetSelection(), 1);
    EXPECT_FALSE(Command(ID_TAVRIN_GOTO_PAGE_START + 3)) << "no such page";
    EXPECT_FALSE(Command(wxID_COPY));

    wxMenu* popup = m_options.GetNotebookPopupMenu();
    ASSERT_TRUE(popup);
    m_notebook->UpdateItems(popup);
    // Both submenu pointers are kept across the later UpdateItems call, so an update must change
    // these menus in place and not replace them.
    wxMenu* gotoMenu = popup->FindItem(ID_TAVRIN_MENU_GOTO_PAGE)->GetSubMenu();
    wxMenu* closeMenu = popup->FindItem(ID_TAVRIN_MENU_CLOSE_PAGE)->GetSubMenu();
    ASSERT_EQ(gotoMenu->GetMenuItemCount(), 3u);
    // Labels count from one while ids count from zero, so page 0 is shown as 1.
    EXPECT_EQ(gotoMenu->FindChildItem(ID_TAVRIN_GOTO_PAGE_START)->GetItemLabel(),
              wxT(" 1 : untitled.txt"));
    EXPECT_EQ(closeMenu->FindChildItem(ID_TAVRIN_CLOSE_PAGE_START + 2)->GetItemLabel(),
              wxT(" 3 : c.txt"));
    // The check mark belongs to the selected page, which the go-to command above set to 1.
    EXPECT_TRUE(gotoMenu->IsChecked(ID_TAVRIN_GOTO_PAGE_START + 1));
    EXPECT_FALSE(gotoMenu->IsChecked(ID_TAVRIN_GOTO_PAGE_START));

    // Closes page 0, which is unmodified and so raises no question. The pages behind it move down
    // by one, and b.txt takes over the first id and label.
    EXPECT_TRUE(Command(ID_TAVRIN_CLOSE_PAGE_START));
    m_notebook->UpdateItems(popup);
    EXPECT_EQ(gotoMenu->GetMenuItemCount(), 2u) << "the surplus item is gone";
    EXPECT_EQ(gotoMenu->FindChildItem(ID_TAVRIN_GOTO_PAGE_START)->GetItemLabel(),
              wxT(" 1 : b.txt"));
    EXPECT_TRUE(popup->IsEnabled(ID_TAVRIN_CLOSE_PAGE));
    EXPECT_TRUE(popup->IsEnabled(ID_TAVRIN_SAVE_ALL)) << "new documents can be saved";
}

TEST_F(NotebookTest, PageChangedIsSentOncePerChange)
{
    MakeNotebook();
    // Attached after MakeNotebook, so the first page's own event is not counted.
    EventCounter changed(GetTestFrame(), wxEVT_TAVRINNOTEBOOK_PAGE_CHANGED);
    ASSERT_TRUE(m_notebook->NewPage(wxT("b.txt")));
    ProcessEvents();
    EXPECT_EQ(changed.Count(), 1) << "a new selected page";
    // The event's integer is the index of the selected page.
    EXPECT_EQ(changed.LastInt(), 1);

    // Page 1 is already selected.
    m_notebook->SetSelection(1);
    ProcessEvents();
    EXPECT_EQ(changed.Count(), 1) << "no change, no event";
    m_notebook->SetSelection(0);
    ProcessEvents();
    EXPECT_EQ(changed.Count(), 2);

    // Only a path is made here, no file. LoadFiles answers a missing name with a new page of that
    // name, and does not use the untouched page 0 for it.
    const wxArrayString missing = Names({m_dir.File(wxT("n1.txt"))});
    m_notebook->LoadFiles(&missing);
    ProcessEvents();
    EXPECT_EQ(changed.Count(), 3) << "a page added but not selected";
    EXPECT_EQ(m_notebook->GetSelection(), 0);
    // The deleted page was not the selected one, but the page count changed, and that also sends
    // the event.
    m_notebook->DeletePage(2);
    ProcessEvents();
    EXPECT_EQ(changed.Count(), 4);
}

TEST_F(NotebookTest, ThePageLimitRefusesPagesWithOneMessage)
{
    MakeNotebook();
    // Values outside 1 to 1000 are brought to the nearer end: 0 becomes 1 and 5000 becomes 1000.
    m_notebook->SetMaxPageCount(0);
    EXPECT_EQ(m_notebook->GetMaxPageCount(), 1);
    m_notebook->SetMaxPageCount(5000);
    EXPECT_EQ(m_notebook->GetMaxPageCount(), 1000) << "the page command ids hold 1000";
    m_notebook->SetMaxPageCount(200);

    wxArrayString names;
    for (int n = 0; n < 250; n++)
        names.Add(m_dir.Write(wxString::Format(wxT("f%03d.txt"), n), "text"));
    // Of 250 files, f000 takes the untouched page and f199 fills page 199. The other 50 are
    // refused with one message between them, and the call still returns true.
    wxTEST_DIALOG(EXPECT_TRUE(m_notebook->LoadFiles(&names)),
                  ExpectMessage(wxT("Maximum number of notebook pages exceeded"), wxOK,
                                wxT("Too many pages opened")));
    ASSERT_EQ(m_notebook->GetPageCount(), 200u);
    EXPECT_EQ(m_notebook->GetPageText(199), wxT("f199.txt"));

    // Paste as new with no room: the text goes nowhere else.
    ASSERT_TRUE(wxClipboardHelper::SetText(wxT("pasted"), wxClipboardHelper::Clipboard));
    wxTEST_DIALOG(Command(ID_TAVRIN_PASTE_NEW),
                  ExpectMessage(wxT("Maximum number of notebook pages exceeded"), wxOK));
    // Had the paste landed in an existing page, that page's text would differ from what its file
    // held.
    for (size_t n = 0; n < m_notebook->GetPageCount(); n++)
        EXPECT_EQ(m_notebook->GetEditor(n)->GetText(), wxT("text"));
    for (const wxString& name : names)
        EXPECT_EQ(ReadFileBytes(name), "text");
}

TEST_F(NotebookTest, PasteAsNewMakesAPageThatIsNeverReused)
{
    m_options.SetOptionInt(TAVRIN_OPTION_NOTEBOOK, TAVRIN_NOTEBOOK_ALLOW_NO_PAGES);
    MakeNotebook(false);
    ASSERT_TRUE(
        wxClipboardHelper::SetText(wxT("from the clipboard"), wxClipboardHelper::Clipboard));
    EXPECT_TRUE(Command(ID_TAVRIN_PASTE_NEW));
    ASSERT_EQ(m_notebook->GetPageCount(), 1u);
    wxTavrin* pasted = m_notebook->GetEditor();
    EXPECT_EQ(pasted->GetText(), wxT("from the clipboard"));
    // The page counts as unmodified and yet is not reused below, so the modified state alone
    // cannot decide whether a page may take a file.
    EXPECT_FALSE(pasted->IsModified());

    const wxString path = m_dir.Write(wxT("file.txt"), "file");
    ASSERT_TRUE(m_notebook->LoadFile(wxFileName(path)));
    EXPECT_EQ(m_notebook->GetPageCount(), 2u);
    EXPECT_EQ(pasted->GetText(), wxT("from the clipboard"));
}

TEST_F(NotebookTest, BadNamesGetTheirOwnAnswer)
{
    MakeNotebook();
    Type(m_notebook->GetEditor(), wxT("keep")); // not reused
    const wxString real = m_dir.Write(wxT("real.txt"), "real");
    const wxString link = m_dir.File(wxT("link.txt"));
    ASSERT_EQ(symlink(real.fn_str(), link.fn_str()), 0);
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.File(wxT("folder"))));
    // Holds a tab, a non-ASCII letter and "&", to check both opening the file and the tab text,
    // where the tab character becomes a space.
    const wxString odd = m_dir.Write(wxT("tab\tand \u00e4&b.txt"), "odd");

    // Nine names give three new pages. The file, its link and its repeat share one page, and the
    // four spellings of folders give none. The missing name and the odd one get a page each, which
    // makes four with the modified untitled page.
    wxArrayString names =
        Names({real, link, real, m_dir.File(wxT("folder")), m_dir.File(wxT("folder")) + wxT("/."),
               m_dir.File(wxT("folder")) + wxT("/.."), m_dir.GetPath() + wxT("/"),
               m_dir.File(wxT("new name.txt")), odd});
    EXPECT_TRUE(m_notebook->LoadFiles(&names));
    EXPECT_EQ(PageTexts(), Names({wxT("untitled.txt*"), wxT("real.txt"), wxT("new name.txt"),
                                  wxT("tab and \u00e4&b.txt")}));
    EXPECT_EQ(m_notebook->GetEditor(3)->GetText(), wxT("odd"));
    EXPECT_FALSE(wxFileExists(m_dir.File(wxT("new name.txt")))) << "nothing written";
    EXPECT_EQ(ReadFileBytes(real), "real");

    // Opened one by one, a folder or a missing file makes no page.
    EXPECT_FALSE(m_notebook->LoadFile(wxFileName(m_dir.File(wxT("folder")))));
    EXPECT_FALSE(m_notebook->LoadFile(wxFileName(m_dir.File(wxT("missing.txt")))));
    EXPECT_EQ(m_notebook->GetPageCount(), 4u);

    // Root can read a file whatever its mode, so the refusal can only be tested as another user.
    if (geteuid() != 0)
    {
        const wxString locked = m_dir.Write(wxT("locked.txt"), "secret");
        chmod(locked.fn_str(), 0);
        // Keeps the log message of the failed open from being shown, until the end of this block.
        wxLogNull noLog;
        EXPECT_FALSE(m_notebook->LoadFile(wxFileName(locked)));
        EXPECT_EQ(m_notebook->GetPageCount(), 4u) << "no page left half made";
    }
}

TEST_F(NotebookTest, SaveAsCopiesASavedDocumentToANewPage)
{
    MakeNotebook();
    const wxString path = m_dir.Write(wxT("orig.txt"), "original");
    ASSERT_TRUE(m_notebook->LoadFile(wxFileName(path)));
    const wxString copy = m_dir.File(wxT("copy.txt"));

    // The original page keeps its name and document, and the copy gets a page of its own after it.
    wxTEST_DIALOG(EXPECT_TRUE(Command(wxID_SAVEAS)), ExpectFileDialog(copy));
    ASSERT_EQ(m_notebook->GetPageCount(), 2u);
    EXPECT_EQ(PageTexts(), Names({wxT("orig.txt"), wxT("copy.txt")}));
    EXPECT_EQ(ReadFileBytes(copy), "original");
    EXPECT_EQ(ReadFileBytes(path), "original");

    // Saved under its own name: no new page.
    m_notebook->SetSelection(0);
    wxTEST_DIALOG(EXPECT_TRUE(Command(wxID_SAVEAS)), ExpectFileDialog(path));
    EXPECT_EQ(m_notebook->GetPageCount(), 2u);
    // Cancelled: no new page either.
    wxTEST_DIALOG(EXPECT_TRUE(Command(wxID_SAVEAS)), ExpectFileDialog(path, -1, wxID_CANCEL));
    EXPECT_EQ(m_notebook->GetPageCount(), 2u);

    // No room for the copy's page: the copy is saved, its page refused once.
    m_notebook->SetMaxPageCount(2);
    const wxString third = m_dir.File(wxT("third.txt"));
    wxTEST_DIALOG(EXPECT_TRUE(Command(wxID_SAVEAS)), ExpectFileDialog(third),
                  ExpectMessage(wxT("Maximum number of notebook pages exceeded"), wxOK));
    ProcessEvents();
    EXPECT_EQ(PageTexts(), Names({wxT("orig.txt"), wxT("copy.txt")}));
    EXPECT_EQ(ReadFileBytes(third), "original");
}

TEST_F(NotebookTest, OpeningSeveralFilesSelectsTheLastOnce)
{
    MakeNotebook();
    const wxArrayString names =
        Names({m_dir.Write(wxT("one.txt"), "1"), m_dir.Write(wxT("two.txt"), "2"),
               m_dir.Write(wxT("three.txt"), "3")});
    // Attached after MakeNotebook so that only the events of LoadFiles are counted.
    EventCounter changed(GetTestFrame(), wxEVT_TAVRINNOTEBOOK_PAGE_CHANGED);
    EXPECT_TRUE(m_notebook->LoadFiles(&names));
    EXPECT_EQ(PageTexts(), Names({wxT("one.txt"), wxT("two.txt"), wxT("three.txt")}))
        << "the untouched page takes the first file";
    EXPECT_EQ(m_notebook->GetSelection(), 2);
    // Three files, but one event, carrying the final selection. It is read without ProcessEvents,
    // so it must have been sent before LoadFiles returned.
    EXPECT_EQ(changed.Count(), 1);
    EXPECT_EQ(changed.LastInt(), 2);

    // Opened again: nothing new, the last named is selected.
    const wxArrayString again = Names({names[2], names[0]});
    EXPECT_TRUE(m_notebook->LoadFiles(&again));
    EXPECT_EQ(m_notebook->GetPageCount(), 3u);
    EXPECT_EQ(m_notebook->GetSelection(), 0);
}

TEST_F(NotebookTest, MiddleClickOnATabClosesIt)
{
    MakeNotebook();
    ASSERT_TRUE(m_notebook->NewPage(wxT("second.txt")));
    m_notebook->Show();

    // Find a point on the second tab, once the toolkit has laid the tabs
    // out: it does so on its own frame clock, later on a busy machine.
    wxPoint onTab(-1, -1);
    // Up to 3000 rounds with 5 ms of sleep between them, so about 15 seconds at worst. The loop
    // ends as soon as a point is found.
    for (int round = 0; round < 3000 && onTab.x < 0; round++)
    {
        if (round > 0)
            wxMilliSleep(5);
        ProcessEvents();
        // Tries a grid of points 4 pixels apart over the top left 400 by 60 pixels, where the tabs
        // are expected. HitTest returns 1 for the second tab.
        for (int x = 0; x < 400 && onTab.x < 0; x += 4)
            for (int y = 0; y < 60 && onTab.x < 0; y += 4)
                if (m_notebook->HitTest(wxPoint(x, y)) == 1)
                    onTab = wxPoint(x, y);
    }
    ASSERT_GE(onTab.x, 0) << "the tabs are laid out";

    wxMouseEvent click(wxEVT_MIDDLE_UP);
    click.SetEventObject(m_notebook);
    // HitTest and mouse events both use the window's own coordinates, so the point found can be
    // used unchanged.
    click.SetPosition(onTab);
    m_notebook->GetEventHandler()->ProcessEvent(click);
    // The closed page was unmodified, so no question is expected.
    EXPECT_EQ(PageTexts(), Names({wxT("untitled.txt")}));
}

TEST_F(NotebookTest, EmbeddersSupplyTheirOwnSplitters)
{
    MakeNotebook(false);
    wxWindow* parent = m_notebook;
    // Captures by reference, so changing parent later changes which window the next splitter is
    // created in.
    auto supply = [&](wxCommandEvent& event)
    {
        wxTavrinSplitter* splitter = new wxTavrinSplitter(parent, wxID_ANY);
        splitter->CreateOptions(m_options);
        // The event object carries the splitter back: CreateSplitter returns what the handler has
        // put there.
        event.SetEventObject(splitter);
    };
    GetTestFrame()->Bind(wxEVT_TAVRINNOTEBOOK_CREATE_SPLITTER, supply);
    wxTavrinSplitter* made = m_notebook->CreateSplitter(wxID_ANY);
    ASSERT_TRUE(made);
    // Creating a splitter does not add a page. It is inserted by this separate call.
    EXPECT_TRUE(m_notebook->InsertEditorSplitter(-1, made, true));

    // From here on the handler supplies splitters whose parent is not the notebook, which
    // CreateSplitter must refuse by returning NULL.
    parent = GetTestFrame();
    TAVRIN_EXPECT_ASSERT("Incorrect parent for wxTavrinSplitter",
                         EXPECT_FALSE(m_notebook->CreateSplitter(wxID_ANY)));
    // Unbinding a functor needs the very object that was bound, which is why the lambda has a
    // name.
    GetTestFrame()->Unbind(wxEVT_TAVRINNOTEBOOK_CREATE_SPLITTER, supply);
    // The refused splitter is still a child of the frame. The strays are collected first because
    // Destroy removes a child from the list being walked.
    std::vector<wxWindow*> strays;
    for (wxWindow* child : GetTestFrame()->GetChildren())
        if (dynamic_cast<wxTavrinSplitter*>(child))
            strays.push_back(child);
    for (wxWindow* stray : strays)
        stray->Destroy();

    TAVRIN_EXPECT_ASSERT("Invalid wxTavrinSplitter or parent",
                         EXPECT_FALSE(m_notebook->InsertEditorSplitter(-1, NULL, true)));
}

TEST_F(NotebookTest, OpenReadsWithTheEncodingTheFilterChose)
{
    // The dialog's filters come from this option, so it has to be set before the file is opened.
    m_options.SetOption(TAVRIN_OPTION_DEFAULT_FILEEXTS,
                        wxTavrinOptions::GetGlobalDefaultFileExtensions());
    MakeNotebook();
    // UTF-16 without a mark is read right only when the user says what it is.
    const wxString path = m_dir.Write(wxT("wide.txt"), std::string("h\0i\0\n\0", 6));
    // The second argument is the index of the filter the user picks, and the encoding is taken
    // from that choice.
    wxTEST_DIALOG(EXPECT_TRUE(Command(wxID_OPEN)), ExpectFileDialog(path, 2));
    ASSERT_TRUE(m_notebook->GetEditor());
    EXPECT_EQ(m_notebook->GetEditor()->GetText(), wxT("hi\n"));
    EXPECT_EQ(m_notebook->GetEditor()->GetFileEncoding(), wxT("Unicode"));
}
