// Tests of wxTavrinFrame: its two layouts, the order in which commands are
// offered, the title, the sidebar tree, the file history, the frame's
// settings, dropped files and closing with modified documents.

#include "editor_fixture.h"

#include <wx/tavrin/tavrinframe.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/tavrinnoteb.h>

#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

using namespace tavrin::test;

namespace
{

// Each test drives one frame at a time through m_frame, and what outlives a frame sits in
// m_options. A test that loses its frame has to clear the pointer, because TearDown destroys
// whatever it still points to.
class FrameTest : public EditorsTest
{
protected:
    void SetUp() override
    {
        // The base class goes first, as the calls below write into the m_options it provides. They
        // all come before a frame exists, since MakeFrame hands the finished set to CreateOptions.
        EditorsTest::SetUp();
        m_options.SetOptionInt(TAVRIN_OPTION_EDITOR, TAVRIN_CTRL_POPUPMENU);
        m_options.SetOptionInt(TAVRIN_OPTION_SPLITTER, TAVRIN_SPLITTER_POPUPMENU);
        m_options.SetOptionInt(TAVRIN_OPTION_NOTEBOOK,
                               TAVRIN_NOTEBOOK_POPUPMENU | TAVRIN_NOTEBOOK_UPDATE_PAGENAMES);
        m_options.SetOptionInt(TAVRIN_OPTION_CONFIG,
                               TAVRIN_CONFIG_FILEHISTORY | TAVRIN_CONFIG_FINDREPLACE);
        // The first page of a new frame gets this name, and the tests look for it again in the
        // closing questions.
        m_options.SetOption(TAVRIN_OPTION_DEFAULT_FILENAME, wxT("untitled.txt"));
        m_options.SetMenuManager(new wxTavrinMenuManager(), false);
        // A test that stops before it has made a frame leaves NULL here, so TearDown has nothing
        // to destroy.
        m_frame = NULL;
    }
    void TearDown() override
    {
        // Destroy only queues a top-level window for deletion. The events processed next carry
        // that out, while everything the base class set up is still there; the base TearDown
        // therefore has to come last.
        if (m_frame)
            m_frame->Destroy();
        ProcessEvents();
        EditorsTest::TearDown();
    }

    // The notebook layout with its sidebar, or the single splitter.
    wxTavrinFrame* MakeFrame(bool notebook = true, int extraFrameOptions = 0)
    {
        // The manager is switched to the layout before CreateOptions runs, because the menu bar,
        // tool bar and popup menus are in place once that call returns.
        wxTavrinMenuManager* menuManager = m_options.GetMenuManager();
        if (notebook)
            menuManager->InitForNotebook();
        else
            menuManager->InitForSinglePage();
        // The parentheses around the choice matter: ?: binds more loosely than |, so without them
        // the tool bar, menu bar and other common flags would be added to the splitter case only.
        m_options.SetOptionInt(
            TAVRIN_OPTION_FRAME,
            (notebook ? TAVRIN_FRAME_NOTEBOOK | TAVRIN_FRAME_SIDEBAR : TAVRIN_FRAME_SPLITTER) |
                TAVRIN_FRAME_TOOLBAR | TAVRIN_FRAME_MENUBAR | TAVRIN_FRAME_STATUSBAR |
                TAVRIN_FRAME_FILEHISTORY | extraFrameOptions);
        // Tests rely on these values: titles end in "Orbek", and 900 by 700 is the size a frame
        // keeps when its saved size is refused.
        m_frame =
            new wxTavrinFrame(NULL, wxID_ANY, wxT("Orbek"), wxPoint(20, 20), wxSize(900, 700));
        m_frame->CreateOptions(m_options);
        m_frame->Show();
        // Lets the events queued by creating and showing the frame run before a test looks at it.
        ProcessEvents();
        return m_frame;
    }

    // Destroy the frame as closing it does, so that it saves at the end.
    void DestroyFrame()
    {
        m_frame->Destroy();
        // Cleared before the events delete the frame, so that m_frame does not point at a deleted
        // window and TearDown does not destroy it a second time.
        m_frame = NULL;
        ProcessEvents();
    }

    // Hands a menu command straight to the frame and returns whether something took it. With the
    // default of -1 the event's value is left alone; 0 or 1 is stored in it and stands for the
    // item's new check state.
    bool Command(int id, int checked = -1)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        if (checked >= 0)
            event.SetInt(checked);
        return m_frame->HandleMenuEvent(event);
    }

    // Asked from the frame on each call, so it stays right after one frame replaces another. The
    // result is NULL in the single layout.
    wxTavrinNotebook* Notebook() { return m_frame->GetEditorNotebook(); }

    // Text typed: the editor reports its new state as on the next screen update.
    static void Type(wxTavrin* editor, const wxString& text)
    {
        editor->AddText(text);
        // Forced, so that the modified state is out when Type returns; the title test looks for
        // the star without processing events first.
        editor->UpdateCanDo(true);
    }

    // The texts of the tree's items with data, each as its path.
    wxArrayString Leaves()
    {
        wxTreeCtrl* tree = m_frame->GetFileTreeCtrl();
        wxTavrinTreeCtrlHelper helper(tree);
        wxArrayTreeItemIds ids;
        // Folder items carry no data, so this flag leaves just the file leaves: three pages in two
        // folders give three entries.
        helper.GetAllItemIds(tree->GetRootItem(), ids, TAVRIN_TREECTRL_GET_DATA);
        wxArrayString leaves;
        // The parts are joined by a bar, as in "Opened files|/tmp/x/sub|c.txt". The NUL escape
        // character keeps wxJoin from changing the parts.
        for (size_t n = 0; n < ids.GetCount(); n++)
            leaves.Add(wxJoin(helper.GetItemPath(ids[n]), wxT('|'), wxT('\0')));
        return leaves;
    }

    // Goes through the editor, which keeps the id of its own leaf. A search by path could not tell
    // two pages with the same file name apart.
    wxTreeItemId LeafOfPage(int page) { return Notebook()->GetEditor(page)->GetTreeItemId(); }

    TempDir m_dir;
    wxTavrinFrame* m_frame;
};

// Builds both layouts one after the other from the same options. The notebook frame is destroyed
// before the single one is made, as m_frame holds only one.
TEST_F(FrameTest, TheTwoLayouts)
{
    MakeFrame(true);
    ASSERT_TRUE(Notebook() != NULL);
    ASSERT_TRUE(m_frame->GetSideSplitter() != NULL);
    EXPECT_TRUE(m_frame->GetSideSplitter()->IsSplit()) << "the sidebar shows";
    EXPECT_EQ(m_frame->GetSideNotebook()->GetPage(0), m_frame->GetFileTreeCtrl());
    EXPECT_EQ(m_frame->GetMainSplitter()->GetWindow1(), Notebook());
    EXPECT_EQ(m_frame->GetEditor(), Notebook()->GetEditor(0));
    EXPECT_EQ(m_frame->GetEditor()->GetFileName().GetFullName(), wxT("untitled.txt"));
    ASSERT_TRUE(m_frame->GetStatusBar() != NULL);
    ASSERT_TRUE(m_frame->GetToolBar() != NULL);
    // The popup menus are kept in the options rather than in the frame, so that is where they are
    // looked up.
    EXPECT_TRUE(m_options.GetEditorPopupMenu() && m_options.GetSplitterPopupMenu() &&
                m_options.GetNotebookPopupMenu());

    // "Open Recent" right after "Open", in the same menu.
    wxMenuBar* menuBar = m_frame->GetMenuBar();
    wxMenu* fileMenu = NULL;
    // FindItem also fills in the menu that holds the item. The neighbour of "Open" is then looked
    // up by position in that menu, so a failure has to stop the test before fileMenu is used.
    ASSERT_TRUE(menuBar->FindItem(wxID_OPEN, &fileMenu));
    size_t pos = 0;
    fileMenu->FindChildItem(wxID_OPEN, &pos);
    wxMenuItem* recent = fileMenu->FindItemByPosition(pos + 1);
    // The label text comes without mnemonic and accelerator, so the comparison does not depend on
    // either.
    EXPECT_EQ(recent->GetItemLabelText(), wxT("Open Recent"));
    ASSERT_TRUE(m_options.GetFileHistory() != NULL);
    EXPECT_TRUE(menuBar->IsEnabled(ID_TAVRIN_SHOW_SIDEBAR));
    EXPECT_TRUE(menuBar->IsChecked(ID_TAVRIN_SHOW_SIDEBAR));

    // The sidebar hides and shows again, and the item follows.
    EXPECT_TRUE(Command(ID_TAVRIN_SHOW_SIDEBAR, 0));
    EXPECT_FALSE(m_frame->GetSideSplitter()->IsSplit());
    // The event was made by hand and no menu item was clicked, so the check mark can only have
    // changed because the frame updated it.
    EXPECT_FALSE(menuBar->IsChecked(ID_TAVRIN_SHOW_SIDEBAR));
    EXPECT_TRUE(Command(ID_TAVRIN_SHOW_SIDEBAR, 1));
    EXPECT_TRUE(m_frame->GetSideSplitter()->IsSplit());
    DestroyFrame();

    // Single mode: one splitter, no notebook and no sidebar.
    m_options.SetFileHistory(NULL, false);
    MakeFrame(false);
    EXPECT_TRUE(Notebook() == NULL);
    EXPECT_TRUE(m_frame->GetSideSplitter() == NULL);
    EXPECT_TRUE(m_frame->GetFileTreeCtrl() == NULL);
    ASSERT_TRUE(m_frame->GetEditorSplitter() != NULL);
    // The same slot of the main splitter held the notebook in the first layout; here the editor's
    // own splitter takes its place.
    EXPECT_EQ(m_frame->GetMainSplitter()->GetWindow1(), m_frame->GetEditorSplitter());
    EXPECT_EQ(m_frame->GetEditor(), m_frame->GetEditorSplitter()->GetEditor());
    wxMenuItem* sidebar = m_frame->GetMenuBar()->FindItem(ID_TAVRIN_SHOW_SIDEBAR);
    // The single page menus may lack the item altogether. When it is there, it has to be greyed,
    // since there is no sidebar to show.
    if (sidebar)
    {
        EXPECT_FALSE(sidebar->IsEnabled());
    }
    DestroyFrame();
}

// Made by hand, because MakeFrame always asks for a menu bar. The file history flag is set all the
// same, which shows that the flag alone gives no history: it needs the menu bar.
TEST_F(FrameTest, WithoutMenuBarThereIsNoHistoryButToolsAndPopups)
{
    m_options.GetMenuManager()->InitForNotebook();
    m_options.SetOptionInt(TAVRIN_OPTION_FRAME,
                           TAVRIN_FRAME_NOTEBOOK | TAVRIN_FRAME_TOOLBAR | TAVRIN_FRAME_FILEHISTORY);
    m_frame = new wxTavrinFrame(NULL, wxID_ANY, wxT("Orbek"));
    m_frame->CreateOptions(m_options);
    EXPECT_TRUE(m_frame->GetMenuBar() == NULL);
    EXPECT_TRUE(m_options.GetFileHistory() == NULL);
    EXPECT_TRUE(m_frame->GetToolBar() != NULL);
    EXPECT_TRUE(m_options.GetEditorPopupMenu() != NULL);
    // The notebook flag alone brings no sidebar; TAVRIN_FRAME_SIDEBAR was left out above.
    EXPECT_TRUE(m_frame->GetSideSplitter() == NULL);
    EXPECT_TRUE(m_frame->GetEditor() != NULL);
}

// Sends one command for each step of the chain and tells by its effect who took it.
TEST_F(FrameTest, CommandsGoToNotebookSplitterEditorThenFrame)
{
    const wxString path(m_dir.Write(wxT("other.txt"), "other\n"));
    MakeFrame(true);
    wxTavrin* first = m_frame->GetEditor();
    // Makes page 0 worth protecting: had the editor taken "Open" in place of the notebook, this
    // text would be gone.
    Type(first, wxT("keep me"));

    // The notebook takes "Open" first: a new page, the typed text untouched.
    wxTEST_DIALOG(EXPECT_TRUE(Command(wxID_OPEN)), ExpectFileDialog(path));
    ASSERT_EQ(Notebook()->GetPageCount(), 2u);
    EXPECT_EQ(Notebook()->GetEditor(0)->GetText(), wxT("keep me"));

    // Then the current editor's splitter, then the editor.
    EXPECT_TRUE(Command(ID_TAVRIN_SPLIT_VERTICAL));
    // Page 1 is the one just opened and therefore current, so its splitter is the one that has to
    // split.
    EXPECT_TRUE(Notebook()->GetEditorSplitter(1)->IsSplit());
    EXPECT_TRUE(Command(wxID_SELECTALL));
    // The selected text is that of the opened file, not "keep me", so the command went to the
    // current page.
    EXPECT_EQ(m_frame->GetEditor()->GetSelectedText(), wxT("other\n"));

    // The frame's own come last; what nobody knows is not handled.
    EXPECT_TRUE(Command(ID_TAVRIN_SHOW_SIDEBAR, 0));
    EXPECT_FALSE(m_frame->GetSideSplitter()->IsSplit());
    // False tells the caller that nobody took the event. The id lies far above the stock ids, so
    // none of the handlers claims it.
    EXPECT_FALSE(Command(wxID_HIGHEST + 999));

    // In single mode "Open" reaches the editor, which loads in place.
    DestroyFrame();
    // The options outlive the frame and still hold its history. Clearing it lets the next frame
    // begin without the old one.
    m_options.SetFileHistory(NULL, false);
    MakeFrame(false);
    wxTEST_DIALOG(EXPECT_TRUE(Command(wxID_OPEN)), ExpectFileDialog(path));
    EXPECT_EQ(m_frame->GetEditor()->GetText(), wxT("other\n"));
}

TEST_F(FrameTest, SavePreferencesWritesTheFrameAndReachesTheEditor)
{
    // Made before the frame, so that what is read and written during the test goes through this
    // configuration.
    TempConfig config;
    // An embedding program's own base path is where everything goes.
    m_options.SetOption(TAVRIN_OPTION_CFGPATH_BASE, wxT("/Embedder"));
    MakeFrame(true);
    EXPECT_TRUE(Command(ID_TAVRIN_SAVE_PREFERENCES));
    wxConfigBase* cfg = config.GetConfig();
    // Taken from the options instead of spelled out, so the check covers how the base path and the
    // frame's own part are put together.
    const wxString framePath(m_options.GetConfigPath(TAVRIN_OPTION_CFGPATH_FRAME));
    EXPECT_TRUE(framePath.StartsWith(wxT("/Embedder"))) << framePath;
    wxString value;
    // The key name is appended directly, so the path has to end in a separator; FixConfigPath with
    // true sees to that.
    EXPECT_TRUE(
        cfg->Read(wxTavrinOptions::FixConfigPath(framePath, true) + wxT("ShowSidebar"), &value));
    // MakeFrame showed the sidebar, and its state is stored as the text 1 or 0.
    EXPECT_EQ(value, wxT("1"));
    EXPECT_TRUE(
        cfg->Read(wxTavrinOptions::FixConfigPath(framePath, true) + wxT("FrameSize"), &value));
    EXPECT_TRUE(cfg->HasGroup(m_options.GetConfigPath(TAVRIN_OPTION_CFGPATH_PREFS)))
        << "the preference sets are saved too";
    // A group here would mean that some part was saved without regard to the base path set above.
    EXPECT_FALSE(cfg->HasGroup(wxT("/wxTavrin")));
}

// Writes values into the configuration first and makes the frame afterwards, since the frame picks
// them up while it is being created.
TEST_F(FrameTest, FrameSettingsRoundTripAndBadValues)
{
    TempConfig config;
    wxConfigBase* cfg = config.GetConfig();
    m_options.SetOption(TAVRIN_OPTION_CFGPATH_BASE, wxT("/Embedder"));
    const wxString path(
        wxTavrinOptions::FixConfigPath(m_options.GetConfigPath(TAVRIN_OPTION_CFGPATH_FRAME), true));
    // Positions are worked out from this area, so the test also holds where a task bar or a second
    // display moves the origin away from 0,0.
    const wxRect area(wxDisplay(0u).GetClientArea());

    cfg->Write(path + wxT("ShowSidebar"), wxT("0"));
    // The entry is "x,y,width,height". With the area at 0,0 this writes "30,40,1000,800".
    cfg->Write(path + wxT("FrameSize"),
               wxString::Format(wxT("%d,%d,1000,800"), area.x + 30, area.y + 40));
    MakeFrame(true);
    // The saved 0 wins over the sidebar flag in the options. The side splitter is still there,
    // only not split, so the command can show the sidebar later.
    EXPECT_FALSE(m_frame->GetSideSplitter()->IsSplit());
    EXPECT_FALSE(m_frame->GetMenuBar()->IsChecked(ID_TAVRIN_SHOW_SIDEBAR));
    EXPECT_EQ(m_frame->GetSize(), wxSize(1000, 800));
    EXPECT_TRUE(Command(ID_TAVRIN_SAVE_PREFERENCES));
    wxString saved;
    // The entry was 0 before as well, so this shows that saving does not turn a hidden sidebar
    // into a shown one.
    cfg->Read(path + wxT("ShowSidebar"), &saved);
    EXPECT_EQ(saved, wxT("0"));
    DestroyFrame();

    // Values the frame ignores: its size stays the one it was made with.
    const char* ignored[] = {
        "garbage",   "1,2,3",   "10,10,99,500",   "10,10,500,99",
        "1,2,3,4,5", "a,b,c,d", "10,10,-500,300", "99999999999999999999,1,1000,800"};
    // The cases are text without numbers, too few and too many fields, letters, a negative width,
    // a number too large to hold, and a width or height of 99, which is just too small to be
    // accepted.
    for (const char* value : ignored)
    {
        // Written after the previous frame is gone, because a frame saves when it ends and could
        // replace the value.
        cfg->Write(path + wxT("FrameSize"), wxString(value));
        m_options.SetFileHistory(NULL, false);
        MakeFrame(true);
        EXPECT_EQ(m_frame->GetSize(), wxSize(900, 700)) << value;
        DestroyFrame();
    }

    // Partly off the display: clipped to it; off every display: brought back.
    const struct
    {
        // GetRight is the last column inside the area. A frame starting at GetRight() - 799 has
        // 800 columns up to the edge, so a saved width of 1000 is cut to 800. The second case
        // shares no pixel with the area and keeps its full size.
        wxRect saved;
        // The loop compares the size with this one; the position is checked by asking that the
        // whole frame lies inside the area.
        wxRect expected;
    } placed[] = {
        {wxRect(area.GetRight() - 799, area.y + 10, 1000, 600),
         wxRect(area.GetRight() - 799, area.y + 10, 800, 600)},
        {wxRect(area.x + area.width + 5000, area.y + 5000, 1000, 800),
         wxRect(area.x, area.y, 1000, 800)},
    };
    for (const auto& c : placed)
    {
        cfg->Write(path + wxT("FrameSize"),
                   wxString::Format(wxT("%d,%d,%d,%d"), c.saved.x, c.saved.y, c.saved.width,
                                    c.saved.height));
        m_options.SetFileHistory(NULL, false);
        MakeFrame(true);
        EXPECT_EQ(m_frame->GetSize(), c.expected.GetSize());
        // Needs all of the frame inside, so a frame that has the right size but is still out of
        // reach fails here.
        EXPECT_TRUE(area.Contains(wxRect(m_frame->GetPosition(), m_frame->GetSize())))
            << m_frame->GetPosition().x << "," << m_frame->GetPosition().y;
        DestroyFrame();
    }
}

TEST_F(FrameTest, TitleFollowsTheCurrentEditorOnly)
{
    const wxString a(m_dir.Write(wxT("a.txt"), "a\n"));
    const wxString b(m_dir.Write(wxT("b.txt"), "b\n"));
    MakeFrame(true);
    // The title is the editor's full path, a star when it is modified, and then the title the
    // frame was made with.
    EXPECT_EQ(m_frame->GetTitle(),
              m_frame->GetEditor()->GetFileName().GetFullPath() + wxT(" - Orbek"));
    // The first file goes into the untouched new page, so a becomes page 0 and b, which needs a
    // page of its own, page 1.
    ASSERT_TRUE(Notebook()->LoadFile(wxFileName(a)));
    ASSERT_TRUE(Notebook()->LoadFile(wxFileName(b))); // a new page, selected
    ProcessEvents();
    EXPECT_EQ(m_frame->GetTitle(), b + wxT(" - Orbek"));
    Type(m_frame->GetEditor(), wxT("x"));
    EXPECT_EQ(m_frame->GetTitle(), b + wxT("* - Orbek"));
    // GetTitleText works out the title for the editor it is given and leaves the window's own
    // title as it is.
    EXPECT_EQ(m_frame->GetTitleText(Notebook()->GetEditor(0)), a + wxT(" - Orbek"));

    // Saving the page behind under a new name does not retitle the window.
    const wxString renamed(m_dir.File(wxT("renamed.txt")));
    // Modified while it is not the current page, so both this change and the save that follows
    // come from a page behind.
    Type(Notebook()->GetEditor(0), wxT("y"));
    wxTEST_DIALOG(EXPECT_TRUE(Notebook()->GetEditor(0)->SaveFile(true)), ExpectFileDialog(renamed));
    // The star is still that of b, whose typed text has not been saved.
    EXPECT_EQ(m_frame->GetTitle(), b + wxT("* - Orbek"));
    Notebook()->SetSelection(0);
    ProcessEvents();
    // Selecting the page brings in its new name, without a star because the save cleared the
    // modified state.
    EXPECT_EQ(m_frame->GetTitle(), renamed + wxT(" - Orbek"));
}

TEST_F(FrameTest, TheTreeListsPagesMarksAndSelects)
{
    wxString a(m_dir.Write(wxT("a.txt"), "a\n"));
    wxString sub(m_dir.File(wxT("sub")));
    // The folder has to exist before a file can be written into it.
    wxMkdir(sub);
    wxString c(m_dir.Write(wxT("sub/c.txt"), "c\n"));
    MakeFrame(true);
    ASSERT_TRUE(Notebook()->LoadFile(wxFileName(a)));
    ASSERT_TRUE(Notebook()->LoadFile(wxFileName(c)));
    ASSERT_TRUE(Notebook()->NewPage(a)); // a second document under the same name
    // Pages are now 0 for a.txt, 1 for sub/c.txt and 2 for the second a.txt. Page 2 is selected
    // explicitly, as the marks below depend on it.
    Notebook()->SetSelection(2);
    Type(Notebook()->GetEditor(2), wxT("z"));
    ProcessEvents();

    // With an empty name this is a folder, so GetPath returns it without a trailing separator, the
    // form in which the tree shows it.
    wxFileName dirName(m_dir.GetPath(), wxEmptyString);
    dirName.Normalize(wxPATH_NORM_ABSOLUTE | wxPATH_NORM_DOTS);
    const std::string dir(dirName.GetPath(wxPATH_GET_VOLUME).ToStdString());
    wxArrayString leaves(Leaves());
    // Sorting makes the comparison independent of the order in the tree. The sub entry comes
    // first, since after the common folder '/' sorts before '|'.
    leaves.Sort();
    ASSERT_EQ(leaves.GetCount(), 3u) << wxJoin(leaves, ' ');
    EXPECT_EQ(leaves[0].ToStdString(), "Opened files|" + dir + "/sub|c.txt");
    EXPECT_EQ(leaves[1].ToStdString(), "Opened files|" + dir + "|a.txt");
    EXPECT_EQ(leaves[2].ToStdString(), "Opened files|" + dir + "|a.txt") << "two leaves, one name";

    wxTreeCtrl* tree = m_frame->GetFileTreeCtrl();
    // Red text stands for modified and bold for the current page. Page 2 is both, page 0 is
    // neither.
    EXPECT_EQ(tree->GetItemTextColour(LeafOfPage(2)), *wxRED) << "modified";
    EXPECT_EQ(tree->GetItemTextColour(LeafOfPage(0)), *wxBLACK);
    EXPECT_TRUE(tree->IsBold(LeafOfPage(2)));
    EXPECT_TRUE(tree->IsSelected(LeafOfPage(2)));
    EXPECT_FALSE(tree->IsBold(LeafOfPage(0)));
    // Their paths are the same, so only the ids keep the two leaves apart.
    EXPECT_NE(LeafOfPage(0), LeafOfPage(2));

    // Activating a leaf selects its page; the bold mark moves along.
    wxTreeEvent activate(wxEVT_TREE_ITEM_ACTIVATED, tree, LeafOfPage(1));
    // Stands in for a double click: the event goes to the tree's own handlers, and the page has to
    // change in response.
    tree->GetEventHandler()->ProcessEvent(activate);
    ProcessEvents();
    EXPECT_EQ(Notebook()->GetSelection(), 1);
    EXPECT_TRUE(tree->IsBold(LeafOfPage(1)));
    EXPECT_FALSE(tree->IsBold(LeafOfPage(2)));

    // A closed page takes its leaf, and the folder it leaves empty, along.
    ASSERT_TRUE(Notebook()->ClosePage(2, false));
    ProcessEvents();
    // The earlier list was a snapshot, so it is read again. One of the two equal a.txt entries has
    // to be gone and the other kept.
    leaves = Leaves();
    leaves.Sort();
    ASSERT_EQ(leaves.GetCount(), 2u);
    EXPECT_EQ(leaves[1].ToStdString(), "Opened files|" + dir + "|a.txt");
    wxTavrinTreeCtrlHelper helper(tree);
    wxArrayString subPath;
    subPath.Add(wxT("Opened files"));
    // A folder is one item with its whole path as text, not one item per level. A helper is needed
    // to find it, as Leaves skips items without data.
    subPath.Add(wxString(dir + "/sub"));
    EXPECT_TRUE(helper.FindOrInsertItem(subPath, TAVRIN_TREECTRL_FIND).IsOk());
    ASSERT_TRUE(Notebook()->ClosePage(1, false)); // c.txt
    ProcessEvents();
    // Page 1 held the last file in sub, so the folder item went with it. FIND leaves the tree
    // unchanged and returns an invalid id.
    EXPECT_FALSE(helper.FindOrInsertItem(subPath, TAVRIN_TREECTRL_FIND).IsOk());

    // Renaming moves the leaf.
    const wxString renamed(m_dir.File(wxT("sub/b.txt")));
    wxTEST_DIALOG(EXPECT_TRUE(Notebook()->GetEditor(0)->SaveFile(true)), ExpectFileDialog(renamed));
    ProcessEvents();
    leaves = Leaves();
    // One leaf for one page: the old entry is gone, and the sub folder has been made again for the
    // new name.
    ASSERT_EQ(leaves.GetCount(), 1u);
    EXPECT_EQ(leaves[0].ToStdString(), "Opened files|" + dir + "/sub|b.txt");
}

TEST_F(FrameTest, TreeHelperPaths)
{
    MakeFrame(true);
    // A tree apart from the sidebar's, so the counts below are not mixed with open pages. The
    // frame is its parent and deletes it.
    wxTreeCtrl* tree = new wxTreeCtrl(m_frame, wxID_ANY);
    wxTavrinTreeCtrlHelper helper(tree);
    wxArrayString path(wxSplit(wxT("x|y|z"), wxT('|'), wxT('\0')));
    EXPECT_FALSE(helper.FindOrInsertItem(path, TAVRIN_TREECTRL_FIND).IsOk()) << "no root";
    // On an empty tree this creates the root and all three levels. The root is not part of the
    // path that GetItemPath returns.
    const wxTreeItemId z = helper.FindOrInsertItem(path, TAVRIN_TREECTRL_FIND_OR_INSERT);
    EXPECT_EQ(helper.GetItemPath(z), path);
    EXPECT_EQ(helper.FindOrInsertItem(path, TAVRIN_TREECTRL_FIND), z);
    EXPECT_EQ(helper.FindOrInsertItem(path, TAVRIN_TREECTRL_FIND_OR_INSERT), z);
    // INSERT adds a new last item even though an equal one exists, but it reuses the parents x and
    // y.
    const wxTreeItemId z2 = helper.FindOrInsertItem(path, TAVRIN_TREECTRL_INSERT);
    EXPECT_NE(z2, z);
    EXPECT_EQ(helper.GetItemPath(z2), path);
    wxArrayString zCase(wxSplit(wxT("x|y|Z"), wxT('|'), wxT('\0')));
    EXPECT_FALSE(helper.FindOrInsertItem(zCase, TAVRIN_TREECTRL_FIND).IsOk()) << "exact match";

    wxArrayTreeItemIds all;
    // The four are x, y and the two z items. Had INSERT repeated the whole path, there would be
    // six.
    EXPECT_EQ(helper.GetAllItemIds(tree->GetRootItem(), all, TAVRIN_TREECTRL_GET_ALL), 4);
    // Deleting with empty parents stops at a parent that keeps a child.
    EXPECT_EQ(helper.DeleteItem(z2, true), 1);
    EXPECT_TRUE(helper.FindOrInsertItem(path, TAVRIN_TREECTRL_FIND).IsOk());
    // Now z leaves y empty and y leaves x empty, so all three go, and the root is left without
    // children.
    EXPECT_EQ(helper.DeleteItem(z, true), 3);
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem()), 0u);

    TAVRIN_EXPECT_ASSERT("Nothing to insert",
                         helper.FindOrInsertItem(wxArrayString(), TAVRIN_TREECTRL_FIND));
    // Making a helper or a drop target around NULL is accepted; the assertion comes when it is
    // used.
    wxTavrinTreeCtrlHelper none(NULL);
    TAVRIN_EXPECT_ASSERT("Invalid wxTreeCtrl", none.GetItemPath(wxTreeItemId()));
    wxTavrinFrameFileDropTarget orphan(NULL);
    TAVRIN_EXPECT_ASSERT("Invalid drop target",
                         orphan.OnDropFiles(0, 0, wxArrayString(1, &path[0])));
}

TEST_F(FrameTest, HistoryTakesOpenedAndSavedFilesAndForgetsRemovedOnes)
{
    TempConfig config;
    const wxString a(m_dir.Write(wxT("a.txt"), "a\n"));
    const wxString gone(m_dir.Write(wxT("gone.txt"), "gone\n"));
    MakeFrame(true);
    // Good only while this frame lives. After the next frame is made, the history is fetched from
    // the options again.
    wxFileHistory* history = m_options.GetFileHistory();
    // This file takes the new page, so page 0 shows gone.txt until it is saved under the new name
    // below.
    ASSERT_TRUE(Notebook()->LoadFile(wxFileName(gone)));
    ASSERT_TRUE(Notebook()->LoadFile(wxFileName(a)));
    const wxString saved(m_dir.File(wxT("saved.txt")));
    Type(Notebook()->GetEditor(0), wxT("new"));
    wxTEST_DIALOG(EXPECT_TRUE(Notebook()->GetEditor(0)->SaveFile(true)), ExpectFileDialog(saved));
    ASSERT_EQ(history->GetCount(), 3u);
    // The newest entry comes first: saved, then a, then gone. Saving under a new name adds an
    // entry and does not replace the old one.
    EXPECT_EQ(history->GetHistoryFile(0), saved);
    EXPECT_EQ(history->GetHistoryFile(1), a);
    EXPECT_EQ(history->GetHistoryFile(2), gone);

    // A removed file: the message, and the entry goes.
    wxRemoveFile(gone);
    // wxID_FILE1 stands for entry 0, so wxID_FILE3 is gone.txt. The command counts as handled
    // although the file could not be opened.
    wxTEST_DIALOG(
        EXPECT_TRUE(Command(wxID_FILE3)),
        ExpectMessage(wxT("Error opening file: '") + gone + wxT("'"), wxOK, wxT("Orbek")));
    EXPECT_EQ(history->GetCount(), 2u);
    // An entry that is there opens (or selects) its file.
    EXPECT_TRUE(Command(wxID_FILE2));
    // With gone.txt removed the list is saved, a, so wxID_FILE2 means a.
    EXPECT_EQ(m_frame->GetEditor()->GetFileName().GetFullPath(), a);

    // The history is saved when the frame goes, and read by the next one.
    DestroyFrame();
    // With the old history taken out of the options, the entries found below can only come from
    // the configuration.
    m_options.SetFileHistory(NULL, false);
    MakeFrame(true);
    ASSERT_TRUE(m_options.GetFileHistory() != NULL);
    ASSERT_EQ(m_options.GetFileHistory()->GetCount(), 2u);
    EXPECT_EQ(m_options.GetFileHistory()->GetHistoryFile(0), saved);
    EXPECT_EQ(m_options.GetFileHistory()->GetHistoryFile(1), a);
}

TEST_F(FrameTest, DroppedFiles)
{
    const wxString a(m_dir.Write(wxT("a.txt"), "a\n"));
    const wxString b(m_dir.Write(wxT("b.txt"), "b\n"));
    const wxString c(m_dir.Write(wxT("c.txt"), "c\n"));
    wxArrayString names;
    names.Add(a);
    names.Add(m_dir.GetPath()); // a folder is no document
    names.Add(b);
    names.Add(c);

    MakeFrame(true);
    // The frame returns the general drop target type. The cast gives access to OnDropFiles, so
    // that a drop can be made without a mouse.
    wxFileDropTarget* target = dynamic_cast<wxFileDropTarget*>(m_frame->GetDropTarget());
    ASSERT_TRUE(target != NULL);
    EXPECT_TRUE(target->OnDropFiles(0, 0, names));
    // Four names give three pages: the folder is passed over without stopping the files after it.
    ASSERT_EQ(Notebook()->GetPageCount(), 3u) << "the new page took the first file";
    EXPECT_EQ(Notebook()->GetEditor(0)->GetFileName().GetFullPath(), a);
    EXPECT_EQ(Notebook()->GetEditor(2)->GetFileName().GetFullPath(), c);

    // More files than the notebook takes: one message, the typed text kept.
    Notebook()->SetMaxPageCount(5);
    // The caret is at the start, so page 0 reads "typed a\n" and is modified; the refused drop
    // must not overwrite it.
    Type(Notebook()->GetEditor(0), wxT("typed "));
    wxArrayString many;
    for (int n = 0; n < 30; n++)
        many.Add(m_dir.Write(wxString::Format(wxT("many%02d.txt"), n), "many"));
    wxTEST_DIALOG(EXPECT_TRUE(target->OnDropFiles(0, 0, many)),
                  ExpectMessage(wxT("Maximum number of notebook pages exceeded"), wxOK));
    // Three pages were open, so two of the 30 files fit before the limit of 5. The others share
    // the single message expected above.
    EXPECT_EQ(Notebook()->GetPageCount(), 5u);
    EXPECT_EQ(Notebook()->GetEditor(0)->GetText(), wxT("typed a\n"));
    DestroyFrame();

    // Without notebook only the first is loaded; a folder first loads nothing.
    m_options.SetFileHistory(NULL, false);
    MakeFrame(false);
    // The first target went away with its frame, so the new frame is asked for its own.
    target = dynamic_cast<wxFileDropTarget*>(m_frame->GetDropTarget());
    // Takes out the folder at index 1, which leaves a, b and c.
    names.RemoveAt(1);
    EXPECT_TRUE(target->OnDropFiles(0, 0, names));
    EXPECT_EQ(m_frame->GetEditor()->GetFileName().GetFullPath(), a);
    EXPECT_EQ(m_frame->GetEditor()->GetText(), wxT("a\n"));
    wxArrayString folder(1, &m_dir.GetPath());
    // False says that nothing was loaded, and the editor still shows the earlier file.
    EXPECT_FALSE(target->OnDropFiles(0, 0, folder));
    EXPECT_EQ(m_frame->GetEditor()->GetFileName().GetFullPath(), a);
}

TEST_F(FrameTest, ClosingAsksInPageOrderAndCancelKeepsTheFrame)
{
    MakeFrame(true);
    ASSERT_TRUE(Notebook()->NewPage(wxT("second.txt")));
    Type(Notebook()->GetEditor(0), wxT("one"));
    Type(Notebook()->GetEditor(1), wxT("two"));
    bool destroyed = false;
    // Destroy events of child windows travel up to the frame as well. The handler therefore
    // compares the event's object with m_frame, and skips the event so that normal handling goes
    // on.
    m_frame->Bind(wxEVT_DESTROY,
                  [&destroyed, this](wxWindowDestroyEvent& event)
                  {
                      event.Skip();
                      if (event.GetEventObject() == m_frame)
                          destroyed = true;
                  });

    // The dialogs have to appear in the order listed. "No" on the first page does not close
    // anything yet: Cancel on the second keeps both pages and the frame.
    wxTEST_DIALOG(EXPECT_FALSE(m_frame->Close()),
                  ExpectMessage(wxT("untitled.txt"), wxNO, wxT("Unsaved changes")),
                  ExpectMessage(wxT("second.txt"), wxCANCEL, wxT("Unsaved changes")));
    // Destruction is delayed, so events run first; otherwise the check that follows would pass
    // even for a frame that is about to go.
    ProcessEvents();
    ASSERT_FALSE(destroyed);
    EXPECT_EQ(Notebook()->GetEditor(1)->GetText(), wxT("two"));

    // Exit asks the same way; Cancel first keeps everything.
    wxTEST_DIALOG(EXPECT_TRUE(Command(wxID_EXIT)),
                  ExpectMessage(wxT("untitled.txt"), wxCANCEL, wxT("Unsaved changes")));
    // The command returned true because it was handled, not because the frame closed.
    ProcessEvents();
    ASSERT_FALSE(destroyed);

    wxTEST_DIALOG(EXPECT_TRUE(m_frame->Close()),
                  ExpectMessage(wxT("untitled.txt"), wxNO, wxT("Unsaved changes")),
                  ExpectMessage(wxT("second.txt"), wxNO, wxT("Unsaved changes")));
    ProcessEvents();
    EXPECT_TRUE(destroyed);
    // The frame is deleted by now, so TearDown must not touch it. The pointer could not be cleared
    // earlier, since the destroy handler compares with it.
    m_frame = NULL;
}

TEST_F(FrameTest, StatusBarAndEditorItemsFollowTheEditor)
{
    // Replaces the flags from SetUp before the frame is made. Without ALLOW_NO_PAGES the notebook
    // could not be left empty further down.
    m_options.SetOptionInt(TAVRIN_OPTION_NOTEBOOK,
                           TAVRIN_NOTEBOOK_UPDATE_PAGENAMES | TAVRIN_NOTEBOOK_ALLOW_NO_PAGES);
    MakeFrame(true);
    wxTavrin* editor = m_frame->GetEditor();
    editor->SetText(wxT("one\ntwo\n"));
    editor->GotoPos(6);
    // Sent by hand in place of the one the control sends when it repaints, so the test does not
    // wait for painting.
    wxStyledTextEvent update(wxEVT_STC_UPDATEUI, editor->GetId());
    update.SetEventObject(editor);
    editor->GetEventHandler()->ProcessEvent(update);
    ProcessEvents();
    EXPECT_EQ(m_frame->GetStatusBar()->GetStatusText(0),
              wxT("Line      2 of      3, Col    3, Chars      8  [INS]"));
    editor->SetOvertype(true);
    editor->GetEventHandler()->ProcessEvent(update);
    ProcessEvents();
    EXPECT_TRUE(m_frame->GetStatusBar()->GetStatusText(0).EndsWith(wxT("[OVR]")));

    // The last page gone: the editor commands are off until a file comes.
    wxMenuBar* menuBar = m_frame->GetMenuBar();
    EXPECT_TRUE(menuBar->IsEnabled(wxID_SAVEAS));
    // The editor goes with its page, so the editor variable must not be used after this.
    ASSERT_TRUE(Notebook()->ClosePage(0, false));
    ProcessEvents();
    EXPECT_EQ(Notebook()->GetPageCount(), 0u);
    EXPECT_FALSE(menuBar->IsEnabled(wxID_SAVEAS));
    EXPECT_FALSE(menuBar->IsEnabled(wxID_CUT));
    // With no current editor, only the frame's own title is left.
    EXPECT_EQ(m_frame->GetTitle(), wxT("Orbek"));
    ASSERT_TRUE(Notebook()->LoadFile(wxFileName(m_dir.Write(wxT("a.txt"), "a"))));
    ProcessEvents();
    EXPECT_TRUE(menuBar->IsEnabled(wxID_SAVEAS));
}

TEST_F(FrameTest, FullScreenByItsKey)
{
    MakeFrame(true);
    // The key goes to the editor, as it would for a user typing there, and has to find its way to
    // the frame from there.
    Press(m_frame->GetEditor(), WXK_F11);
    // A window manager may switch to full screen some time after the request, so the test waits
    // for the state and does not read it once.
    EXPECT_TRUE(Until([this] { return m_frame->IsFullScreen(); }));
    EXPECT_TRUE(m_frame->GetMenuBar()->IsChecked(ID_TAVRIN_SHOW_FULLSCREEN));
    Press(m_frame->GetEditor(), WXK_F11);
    EXPECT_TRUE(Until([this] { return !m_frame->IsFullScreen(); }));
    EXPECT_FALSE(m_frame->GetMenuBar()->IsChecked(ID_TAVRIN_SHOW_FULLSCREEN));
}

} // namespace
