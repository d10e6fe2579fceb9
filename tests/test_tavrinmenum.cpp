// Tests of wxTavrinMenuManager: the menus, pop-up menus, tool bar and
// accelerators it builds for its flags and item bits, and the item
// operations on menus, menu bars and tool bars.

#include "harness.h"

#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/tavrinprefs.h>

#include <wx/artprov.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/toolbar.h>

#include <memory>
#include <set>
#include <utility>

using namespace tavrin::test;

namespace
{

// Stands for a separator in the expected id lists. ItemIds() and ToolIds() write it for a
// separator whatever id the item itself reports, so two lists can be compared directly.
const int SEP = wxID_SEPARATOR;

// Maps a preference number, counted from 0, to its menu command id. The ids start at 100, so
// preference 3 has the command 103. PreferenceItemsShowTheirValues does the reverse by subtracting
// the same base.
int Pref(int pref_id)
{
    return ID_TAVRIN_PREF__FIRST + pref_id;
}

// Owns a menu that stands alone; deleting it deletes its items and submenus too. Never hold a menu
// this way once it is appended to a menu bar or to another menu, because that owner deletes it as
// well.
typedef std::unique_ptr<wxMenu> MenuPtr;
typedef std::vector<int> Ids;

// The ids of a menu's items in order, SEP for separators.
Ids ItemIds(const wxMenu* menu)
{
    Ids ids;
    // The walk stays on one level: a submenu shows up as the single id of the item that opens it.
    // Its own items need a second call on SubMenu(). The menu must not be NULL.
    for (wxMenuItemList::compatibility_iterator node = menu->GetMenuItems().GetFirst(); node;
         node = node->GetNext())
        ids.push_back(node->GetData()->IsSeparator() ? SEP : node->GetData()->GetId());
    return ids;
}

// FindChildItem() looks at the direct items of the menu and does not descend, so this also checks
// that the submenu hangs at this level. The result is NULL both for a missing id and for an item
// without a submenu, and ItemIds() must not be given that.
wxMenu* SubMenu(const wxMenu* menu, int id)
{
    wxMenuItem* item = menu->FindChildItem(id);
    return item ? item->GetSubMenu() : NULL;
}

// The ids of a tool bar's tools in order, SEP for separators.
Ids ToolIds(const wxToolBar* toolBar)
{
    Ids ids;
    for (size_t n = 0; n < toolBar->GetToolsCount(); n++)
    {
        const wxToolBarToolBase* tool = toolBar->GetToolByPos(int(n));
        ids.push_back(tool->IsSeparator() ? SEP : tool->GetId());
    }
    return ids;
}

// Unlike SubMenu(), this uses FindItem(), which searches submenus as well, so a nested item can be
// asked for from the outermost menu. The label comes back complete, with its mnemonic and any key
// text after a tab. The text for a missing item keeps it apart from an item with an empty label.
wxString Label(const wxMenu* menu, int id)
{
    wxMenuItem* item = menu->FindItem(id);
    return item ? item->GetItemLabel() : wxString(wxT("(none)"));
}

// A top-level window for bars, destroyed with the test.
class MenuManagerTest : public ::testing::Test
{
protected:
    // Destroy() on a top-level window merely schedules the deletion, which takes place during
    // later event processing, hence the ProcessEvents() after it. The menu bar and the tool bars
    // go with the frame as its children. A test that never called Frame() has nothing to destroy.
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        ProcessEvents();
    }

    // Creates the frame on the first call and returns the same one afterwards, so tests that build
    // menus alone open no window, and a menu bar and a tool bar in one test share their frame.
    wxFrame* Frame()
    {
        if (!m_frame)
        {
            m_frame = new wxFrame(GetTestFrame(), wxID_ANY, wxT("menus"), wxDefaultPosition,
                                  wxSize(900, 300));
            m_frame->Show();
        }
        return m_frame;
    }

    // The frame is the parent and deletes the tool bar, so callers keep a plain pointer and must
    // not delete it.
    wxToolBar* NewToolBar()
    {
        return new wxToolBar(Frame(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL);
    }

    // GoogleTest makes a new fixture for each test, so a test that sets no flags or bits checks
    // the defaults of a new manager. Within one test the settings stay until they are replaced, so
    // the order of the steps matters.
    wxTavrinMenuManager m_manager;
    // NULL until Frame() is called. wxWidgets owns the window, so it is released through Destroy()
    // and not with delete.
    wxFrame* m_frame = NULL;
};

} // namespace

TEST(MenuIds, PreferenceCommandsAndTheRestAreConsecutive)
{
    EXPECT_EQ(ID_TAVRIN_PREF__FIRST, 100);
    // TAVRIN_PREF__MAX is the number of preferences, one more than the last valid number. A
    // preference added to the enumeration therefore has to move ID_TAVRIN_PREF__LAST too, or the
    // ids that follow would overlap the range.
    EXPECT_EQ(Pref(TAVRIN_PREF__MAX - 1), ID_TAVRIN_PREF__LAST);
    EXPECT_EQ(ID_TAVRIN_PREF__LAST + 1, ID_TAVRIN_EXPORT);
    EXPECT_EQ(ID_TAVRIN_NEXT_PAGE + 1, ID_TAVRIN_GOTO_PAGE_START);
    // Two blocks of 1000 ids lie back to back, so an offset from 0 to 999 stays within its own
    // block, and offset 1000 would already be the first id of the next one.
    EXPECT_EQ(ID_TAVRIN_GOTO_PAGE_START + 1000, ID_TAVRIN_CLOSE_PAGE_START);
    EXPECT_EQ(ID_TAVRIN_CLOSE_PAGE_START + 1000, ID_TAVRIN_SHOW_SIDEBAR);
}

TEST(MenuIds, CommandTableHasOneRowPerCommandAndPlace)
{
    // The key is the pair of id and context: one command may have several rows as long as each is
    // for a different place, but two rows for the same place would make the lookup ambiguous.
    std::set<std::pair<int, int>> seen;
    // A row with the id 0 ends the table, so 0 cannot be used as a command.
    for (const wxTavrinCommandInfo* info = wxTavrinCommandTable; info->id; info++)
    {
        EXPECT_TRUE(seen.insert(std::make_pair(info->id, info->context)).second)
            << "row twice: " << info->id << " in " << info->context;
        // Every row shows something: an own label, a stock one or a tool.
        EXPECT_TRUE(info->label || info->stockLabelId || info->toolArt) << info->id;
        if (info->context != TAVRIN_COMMAND_MENU)
        {
            // The set holds just the rows read so far, so this checks the order as well as the
            // presence: a context row placed before the command's menu row fails.
            EXPECT_TRUE(seen.count(std::make_pair(info->id, int(TAVRIN_COMMAND_MENU))))
                << "a context row follows the command's own row: " << info->id;
        }
    }
}

TEST_F(MenuManagerTest, PresetsAndAccessors)
{
    // Set before the preset is applied, so that the check below can tell a word that was left
    // alone from one that was written.
    m_manager.SetMenuItemBits(TAVRIN_MENU_INSERT_MENU, TAVRIN_MENU_INSERT_TEXT);
    m_manager.InitForNotebook();
    EXPECT_EQ(m_manager.GetMenuFlags(), TAVRIN_MENU_NOTEBOOK);
    EXPECT_EQ(m_manager.GetMenuItemBits(TAVRIN_MENU_WINDOW_MENU), 0x0F);
    EXPECT_EQ(m_manager.GetMenuItemBits(TAVRIN_MENU_INSERT_MENU), TAVRIN_MENU_INSERT_TEXT)
        << "the presets leave the insert menu alone";
    // 6000 is 0x1770, which has bits 4 to 6, 8 to 10 and 12 set. None of these is in 0x008F, the
    // word that ToolBarWithToolsStartsNewGroupsWithSeparators uses as one that selects nothing.
    EXPECT_EQ(m_manager.GetToolbarToolBits(), 6000);

    m_manager.InitForSinglePage();
    EXPECT_EQ(m_manager.GetMenuFlags(), 0);
    EXPECT_EQ(m_manager.GetMenuItemBits(TAVRIN_MENU_WINDOW_MENU), 0x01);
    // 0xD3 has bits 0, 1, 4, 6 and 7 set; the read-only item's bit is not among them, as the last
    // check of this group confirms.
    EXPECT_EQ(m_manager.GetMenuItemBits(TAVRIN_MENU_EDIT_MENU), 0xD3);
    EXPECT_TRUE(m_manager.HasMenuItemBits(TAVRIN_MENU_PREFS_MENU, TAVRIN_MENU_PREFS_SAVE));
    EXPECT_FALSE(m_manager.HasMenuItemBits(TAVRIN_MENU_EDIT_MENU, TAVRIN_MENU_EDIT_READONLY));

    // TAVRIN_MENU__MAX is the count of menu types and so the first invalid index. Both accessors
    // assert on it, and the getter then still returns 0, which the inner expectation checks.
    TAVRIN_EXPECT_ASSERT("Invalid menu type", m_manager.SetMenuItemBits(TAVRIN_MENU__MAX, 1));
    TAVRIN_EXPECT_ASSERT("Invalid menu type",
                         EXPECT_EQ(m_manager.GetMenuItemBits(TAVRIN_MENU__MAX), 0));
}

TEST_F(MenuManagerTest, FileMenuGroupsFollowBitsAndFlags)
{
    const int all = TAVRIN_MENU_FILE_DEFAULT;
    // The word alone does not decide what a menu contains. The first case has the close bit set
    // through the default word but shows no close item, as there is no frame; \"Save All\" appears
    // in the second case because of the notebook flag; and the last case gets its exit item from
    // the frame flag with a word of 0.
    const struct
    {
        int flags;
        int bits;
        Ids ids;
    } cases[] = {
        {0,
         all,
         {wxID_NEW, SEP, wxID_OPEN, SEP, wxID_SAVE, wxID_SAVEAS, wxID_REVERT, SEP, ID_TAVRIN_EXPORT,
          SEP, ID_TAVRIN_PROPERTIES, SEP, wxID_PRINT, wxID_PREVIEW, ID_TAVRIN_PRINT_PAGE_SETUP,
          ID_TAVRIN_PRINT_OPTIONS}},
        {TAVRIN_MENU_FRAME | TAVRIN_MENU_NOTEBOOK,
         TAVRIN_MENU_FILE_OPEN | TAVRIN_MENU_FILE_CLOSE | TAVRIN_MENU_FILE_SAVE,
         {wxID_OPEN, SEP, ID_TAVRIN_CLOSE_PAGE, ID_TAVRIN_CLOSE_ALL_PAGES, SEP, wxID_SAVE,
          wxID_SAVEAS, ID_TAVRIN_SAVE_ALL, wxID_REVERT, SEP, wxID_EXIT}},
        // without a frame the close group adds nothing, and so no separator
        {TAVRIN_MENU_NOTEBOOK,
         TAVRIN_MENU_FILE_NEW | TAVRIN_MENU_FILE_CLOSE | TAVRIN_MENU_FILE_EXPORT,
         {wxID_NEW, SEP, ID_TAVRIN_EXPORT}},
        {TAVRIN_MENU_FRAME, 0, {wxID_EXIT}},
    };
    for (const auto& c : cases)
    {
        // Flags and word are both replaced in each round, so no case depends on the one before it.
        m_manager.SetMenuFlags(c.flags);
        m_manager.SetMenuItemBits(TAVRIN_MENU_FILE_MENU, c.bits);
        MenuPtr menu(m_manager.CreateFileMenu());
        // Has to be an ASSERT: the function returns NULL when it adds nothing, and ItemIds() would
        // dereference that.
        ASSERT_TRUE(menu) << c.flags << " " << c.bits;
        EXPECT_EQ(ItemIds(menu.get()), c.ids) << c.flags << " " << c.bits;
    }

    // Save and "Save All" start disabled; the labels are the File menu's.
    m_manager.SetMenuFlags(TAVRIN_MENU_FRAME | TAVRIN_MENU_NOTEBOOK);
    m_manager.SetMenuItemBits(TAVRIN_MENU_FILE_MENU, all);
    MenuPtr menu(m_manager.CreateFileMenu());
    EXPECT_FALSE(menu->IsEnabled(wxID_SAVE));
    EXPECT_FALSE(menu->IsEnabled(ID_TAVRIN_SAVE_ALL));
    EXPECT_TRUE(menu->IsEnabled(wxID_SAVEAS));
    // images where the table gives an art id
    EXPECT_TRUE(menu->FindItem(ID_TAVRIN_CLOSE_PAGE)->GetBitmap().IsOk());
    EXPECT_TRUE(menu->FindItem(ID_TAVRIN_PRINT_OPTIONS)->GetBitmap().IsOk());
    EXPECT_FALSE(menu->FindItem(ID_TAVRIN_EXPORT)->GetBitmap().IsOk());
    EXPECT_EQ(Label(menu.get(), ID_TAVRIN_CLOSE_PAGE), wxT("&Close current page"));
    EXPECT_EQ(Label(menu.get(), ID_TAVRIN_PROPERTIES), wxGetStockLabelEx(wxID_PROPERTIES));

    // Nothing to add: no menu, and a given menu comes back as it was.
    m_manager.SetMenuFlags(0);
    m_manager.SetMenuItemBits(TAVRIN_MENU_FILE_MENU, TAVRIN_MENU_FILE_CLOSE);
    EXPECT_EQ(m_manager.CreateFileMenu(), (wxMenu*)NULL);
    wxMenu given;
    // A given menu is returned even when nothing was added, so NULL means \"no menu\" just for
    // calls without one. The result is not put in a MenuPtr, because the menu lives on the stack.
    EXPECT_EQ(m_manager.CreateFileMenu(&given), &given);
    EXPECT_EQ(given.GetMenuItemCount(), 0u);
}

// Builds the Edit menu from one word under two sets of flags, so that the differences between the
// lists come from the flags alone, and then from a word that adds nothing.
TEST_F(MenuManagerTest, EditMenuLeavesOutChangesWhenReadOnly)
{
    const int bits = TAVRIN_MENU_EDIT_DEFAULT | TAVRIN_MENU_EDIT_READONLY;
    m_manager.SetMenuItemBits(TAVRIN_MENU_EDIT_MENU, bits);
    MenuPtr menu(m_manager.CreateEditMenu());
    EXPECT_EQ(ItemIds(menu.get()),
              (Ids{wxID_UNDO, wxID_REDO, SEP, wxID_CUT, wxID_COPY, ID_TAVRIN_COPY_HTML, wxID_PASTE,
                   ID_TAVRIN_PASTE_RECT, wxID_CLEAR, SEP, wxID_SELECTALL, SEP,
                   ID_TAVRIN_MENU_LINE_EDITING, SEP, ID_TAVRIN_READONLY, SEP,
                   ID_TAVRIN_COMPLETEWORD, SEP, ID_TAVRIN_COPYPATH}));
    EXPECT_EQ(ItemIds(SubMenu(menu.get(), ID_TAVRIN_MENU_LINE_EDITING)),
              (Ids{ID_TAVRIN_LINE_CUT, ID_TAVRIN_LINE_COPY, ID_TAVRIN_LINE_DELETE,
                   ID_TAVRIN_LINE_TRANSPOSE, ID_TAVRIN_LINE_DUPLICATE}));
    EXPECT_TRUE(menu->FindItem(ID_TAVRIN_READONLY)->IsCheckable());
    // The id is the stock one for clearing, but the item carries the stock label of wxID_DELETE,
    // so the text cannot be derived from the id.
    EXPECT_EQ(Label(menu.get(), wxID_CLEAR), wxGetStockLabelEx(wxID_DELETE));
    EXPECT_TRUE(menu->FindChildItem(ID_TAVRIN_MENU_LINE_EDITING)->GetHelp().empty());

    // The word is unchanged, with its read-only bit still set. The undo group, the read-only item
    // and word completion vanish together with their separators, leaving three separators of six,
    // and the line submenu shrinks from five commands to its copy command.
    m_manager.SetMenuFlags(TAVRIN_MENU_READONLY | TAVRIN_MENU_NOTEBOOK);
    menu.reset(m_manager.CreateEditMenu());
    EXPECT_EQ(ItemIds(menu.get()),
              (Ids{wxID_COPY, ID_TAVRIN_COPY_HTML, ID_TAVRIN_PASTE_NEW, wxID_CLEAR, SEP,
                   wxID_SELECTALL, SEP, ID_TAVRIN_MENU_LINE_EDITING, SEP, ID_TAVRIN_COPYPATH}));
    EXPECT_EQ(ItemIds(SubMenu(menu.get(), ID_TAVRIN_MENU_LINE_EDITING)),
              (Ids{ID_TAVRIN_LINE_COPY}));

    // "Select All" is always there.
    m_manager.SetMenuItemBits(TAVRIN_MENU_EDIT_MENU, 0x0C);
    // With the flags from above still set, 0x0C adds no group of its own. The result is a menu
    // with one item and no stray separator, not NULL as for a File menu with nothing to add.
    menu.reset(m_manager.CreateEditMenu());
    EXPECT_EQ(ItemIds(menu.get()), (Ids{wxID_SELECTALL}));
}

TEST_F(MenuManagerTest, ViewSearchAndPreferenceMenus)
{
    // No flags or bits are set first, so this list pins the default word of the View menu.
    MenuPtr view(m_manager.CreateViewMenu());
    EXPECT_EQ(
        ItemIds(view.get()),
        (Ids{Pref(TAVRIN_PREF_WRAP_MODE), SEP, ID_TAVRIN_VIEW_NONPRINT, Pref(TAVRIN_PREF_VIEW_EOL),
             Pref(TAVRIN_PREF_VIEW_WHITESPACE), SEP, ID_TAVRIN_MENU_GUIDES, SEP,
             ID_TAVRIN_MENU_MARGINS, SEP, ID_TAVRIN_MENU_FOLDING, SEP, Pref(TAVRIN_PREF_ZOOM)}))
        << "no full screen without a frame";
    EXPECT_EQ(ItemIds(SubMenu(view.get(), ID_TAVRIN_MENU_GUIDES)),
              (Ids{Pref(TAVRIN_PREF_INDENT_GUIDES), Pref(TAVRIN_PREF_EDGE_MODE),
                   Pref(TAVRIN_PREF_EDGE_COLUMN)}));
    EXPECT_EQ(ItemIds(SubMenu(view.get(), ID_TAVRIN_MENU_FOLDING)).size(), 5u);
    // toggles are check items, value commands plain ones
    EXPECT_TRUE(view->FindItem(Pref(TAVRIN_PREF_WRAP_MODE))->IsCheckable());
    // The fold margin and the edge column are items of submenus, found here because FindItem()
    // descends into them.
    EXPECT_TRUE(view->FindItem(Pref(TAVRIN_PREF_VIEW_FOLD_MARGIN))->IsCheckable());
    EXPECT_FALSE(view->FindItem(Pref(TAVRIN_PREF_EDGE_COLUMN))->IsCheckable());
    EXPECT_FALSE(view->FindItem(Pref(TAVRIN_PREF_ZOOM))->IsCheckable());

    // Full screen needs two things at once: its bit in the word and the frame flag. Replacing the
    // word also drops the other default groups, so two items and one separator remain.
    m_manager.SetMenuFlags(TAVRIN_MENU_FRAME);
    m_manager.SetMenuItemBits(TAVRIN_MENU_VIEW_MENU,
                              TAVRIN_MENU_VIEW_HILIGHT | TAVRIN_MENU_VIEW_FULLSCREEN);
    view.reset(m_manager.CreateViewMenu());
    EXPECT_EQ(ItemIds(view.get()),
              (Ids{Pref(TAVRIN_PREF_HIGHLIGHT_SYNTAX), SEP, ID_TAVRIN_SHOW_FULLSCREEN}));

    // SetMenuFlags() replaces the whole set, so the frame flag is gone again. The search list
    // below has no replace command, while the preference menu, built under the same read-only
    // flag, keeps its tab, indent and line end items.
    m_manager.SetMenuFlags(TAVRIN_MENU_READONLY);
    MenuPtr search(m_manager.CreateSearchMenu());
    EXPECT_EQ(ItemIds(search.get()), (Ids{wxID_FIND, ID_TAVRIN_FIND_NEXT, ID_TAVRIN_FIND_PREV,
                                          ID_TAVRIN_FIND_DOWN, SEP, ID_TAVRIN_GOTO_LINE}));
    EXPECT_TRUE(search->FindItem(ID_TAVRIN_FIND_DOWN)->IsCheckable());

    MenuPtr prefs(m_manager.CreatePreferenceMenu());
    EXPECT_EQ(ItemIds(prefs.get()),
              (Ids{ID_TAVRIN_SHOW_PREF_DIALOG, SEP, Pref(TAVRIN_PREF_USE_TABS),
                   Pref(TAVRIN_PREF_TAB_INDENTS), Pref(TAVRIN_PREF_BACKSPACE_UNINDENTS),
                   Pref(TAVRIN_PREF_AUTO_INDENT), Pref(TAVRIN_PREF_TAB_WIDTH),
                   Pref(TAVRIN_PREF_INDENT_WIDTH), SEP, Pref(TAVRIN_PREF_EOL_MODE), SEP,
                   ID_TAVRIN_SAVE_PREFERENCES}));
}

TEST_F(MenuManagerTest, ToolsInsertBookmarkAndHelpMenus)
{
    MenuPtr tools(m_manager.CreateToolsMenu());
    EXPECT_EQ(ItemIds(tools.get()),
              (Ids{ID_TAVRIN_UPPERCASE, ID_TAVRIN_LOWERCASE, SEP, ID_TAVRIN_INCREASE_INDENT,
                   ID_TAVRIN_DECREASE_INDENT, SEP, ID_TAVRIN_LINES_JOIN, ID_TAVRIN_LINES_SPLIT, SEP,
                   ID_TAVRIN_TABS_TO_SPACES, ID_TAVRIN_SPACES_TO_TABS, SEP, ID_TAVRIN_CONVERT_EOL,
                   SEP, ID_TAVRIN_REMOVE_TRAILING_WHITESPACE, ID_TAVRIN_REMOVE_WHITESPACE_AT_CURSOR,
                   SEP, ID_TAVRIN_COLUMNIZE}));
    MenuPtr insert(m_manager.CreateInsertMenu());
    EXPECT_EQ(ItemIds(insert.get()), (Ids{ID_TAVRIN_INSERT_TEXT, ID_TAVRIN_INSERT_DATETIME}));
    MenuPtr bookmarks(m_manager.CreateBookmarkMenu());
    EXPECT_EQ(ItemIds(bookmarks.get()),
              (Ids{ID_TAVRIN_BOOKMARKS, SEP, ID_TAVRIN_BOOKMARK_TOGGLE, SEP,
                   ID_TAVRIN_BOOKMARK_FIRST, ID_TAVRIN_BOOKMARK_PREVIOUS, ID_TAVRIN_BOOKMARK_NEXT,
                   ID_TAVRIN_BOOKMARK_LAST, SEP, ID_TAVRIN_BOOKMARK_CLEAR}));
    EXPECT_EQ(m_manager.CreateHelpMenu(), (wxMenu*)NULL) << "about needs a frame";

    // Read-only: no tools or insert menu at all, a given menu is untouched.
    m_manager.SetMenuFlags(TAVRIN_MENU_READONLY);
    EXPECT_EQ(m_manager.CreateToolsMenu(), (wxMenu*)NULL);
    wxMenu given;
    // The given menu starts with one item, so a call that cleared it and a call that added to it
    // would both change the count.
    given.Append(wxID_ANY, wxT("mine"));
    EXPECT_EQ(m_manager.CreateInsertMenu(&given), &given);
    EXPECT_EQ(given.GetMenuItemCount(), 1u);
}

// Each case selects other groups, yet the close item follows as the last one, behind a separator.
// It has the same id as the File menu's item but a label of its own, empty help and no image, so
// the texts depend on the place as well as on the command.
TEST_F(MenuManagerTest, WindowMenuAlwaysEndsWithClose)
{
    const struct
    {
        int bits;
        Ids ids;
    } cases[] = {
        {TAVRIN_MENU_WINDOW_SPLIT,
         {ID_TAVRIN_UNSPLIT, ID_TAVRIN_SPLIT_HORIZONTAL, ID_TAVRIN_SPLIT_VERTICAL, SEP,
          ID_TAVRIN_CLOSE_PAGE}},
        {TAVRIN_MENU_WINDOW_SIDEBAR | TAVRIN_MENU_WINDOW_PREVNEXT,
         {ID_TAVRIN_SHOW_SIDEBAR, SEP, ID_TAVRIN_PREVIOUS_PAGE, ID_TAVRIN_NEXT_PAGE, SEP,
          ID_TAVRIN_CLOSE_PAGE}},
        {TAVRIN_MENU_WINDOW_WINDOWS, {ID_TAVRIN_WINDOWS, SEP, ID_TAVRIN_CLOSE_PAGE}},
    };
    for (const auto& c : cases)
    {
        m_manager.SetMenuItemBits(TAVRIN_MENU_WINDOW_MENU, c.bits);
        MenuPtr menu(m_manager.CreateWindowMenu());
        EXPECT_EQ(ItemIds(menu.get()), c.ids) << c.bits;
        wxMenuItem* close = menu->FindItem(ID_TAVRIN_CLOSE_PAGE);
        EXPECT_EQ(close->GetItemLabel(), wxT("&Close"));
        EXPECT_TRUE(close->GetHelp().empty());
        EXPECT_FALSE(close->GetBitmap().IsOk());
    }
    m_manager.SetMenuItemBits(TAVRIN_MENU_WINDOW_MENU, TAVRIN_MENU_WINDOW_SPLIT);
    MenuPtr menu(m_manager.CreateWindowMenu());
    // The split commands are radio items, which wxWidgets groups by adjacency. An item of another
    // kind or a separator put between them would split the group, and then more than one could be
    // checked.
    EXPECT_EQ(menu->FindItem(ID_TAVRIN_SPLIT_VERTICAL)->GetKind(), wxITEM_RADIO);
    EXPECT_EQ(Label(menu.get(), ID_TAVRIN_PREVIOUS_PAGE), wxT("(none)"));
}

TEST_F(MenuManagerTest, PopupMenus)
{
    // The manager has no notebook flag here, and still \"Save All\" and the close items are
    // present: this menu does not depend on the flag as the File menu does.
    MenuPtr notebook(m_manager.CreateNotebookPopupMenu());
    EXPECT_EQ(ItemIds(notebook.get()),
              (Ids{wxID_NEW, wxID_OPEN, ID_TAVRIN_SAVE_ALL, SEP, ID_TAVRIN_PREVIOUS_PAGE,
                   ID_TAVRIN_NEXT_PAGE, ID_TAVRIN_MENU_GOTO_PAGE, SEP, ID_TAVRIN_CLOSE_PAGE,
                   ID_TAVRIN_CLOSE_ALL_PAGES, ID_TAVRIN_MENU_CLOSE_PAGE, SEP, ID_TAVRIN_WINDOWS}));
    EXPECT_EQ(Label(notebook.get(), wxID_NEW), wxT("&Add empty page"));
    EXPECT_EQ(Label(notebook.get(), ID_TAVRIN_PREVIOUS_PAGE), wxT("Previous page"));
    // The submenu is created without entries, so code that shows this menu has to fill in the
    // pages itself.
    EXPECT_EQ(SubMenu(notebook.get(), ID_TAVRIN_MENU_GOTO_PAGE)->GetMenuItemCount(), 0u);
    // empty help texts except the last item's (wx gives stock items their
    // stock help), and no images
    for (wxMenuItemList::compatibility_iterator node = notebook->GetMenuItems().GetFirst(); node;
         node = node->GetNext())
    {
        const wxMenuItem* item = node->GetData();
        if (!wxIsStockID(item->GetId()))
        {
            // Compares two truth values: the help must be empty exactly when the item is not
            // ID_TAVRIN_WINDOWS. Separators pass through here too, as their id is not a stock id.
            EXPECT_EQ(item->GetHelp().empty(), item->GetId() != ID_TAVRIN_WINDOWS) << item->GetId();
        }
        EXPECT_FALSE(item->GetBitmap().IsOk()) << item->GetId();
    }

    // The editor's pop-up menu: one submenu per menu kind, separators between.
    m_manager.SetMenuItemBits(TAVRIN_MENU_SEARCH_MENU, 0);
    m_manager.SetMenuItemBits(TAVRIN_MENU_BOOKMARK_MENU, 0);
    m_manager.SetMenuFlags(TAVRIN_MENU_READONLY);
    // Submenus are left out for three different reasons: a word of 0 (search and bookmarks), the
    // read-only flag (tools and insert) and the missing frame flag (help). Each takes its
    // separator with it, so the five that remain have four between them.
    MenuPtr editor(m_manager.CreateEditorPopupMenu());
    EXPECT_EQ(ItemIds(editor.get()),
              (Ids{ID_TAVRIN_MENU_FILE, SEP, ID_TAVRIN_MENU_EDIT, SEP, ID_TAVRIN_MENU_VIEW, SEP,
                   ID_TAVRIN_MENU_PREFS, SEP, ID_TAVRIN_MENU_WINDOW}))
        << "no help menu without a frame, nothing read-only does not allow";
    EXPECT_EQ(Label(editor.get(), ID_TAVRIN_MENU_VIEW), wxT("&View"));
    EXPECT_EQ(Label(editor.get(), ID_TAVRIN_MENU_PREFS), wxGetStockLabelEx(wxID_PREFERENCES));
}

TEST_F(MenuManagerTest, MenuBarForAFrame)
{
    m_manager.InitForNotebook();
    // On the heap, because the frame owns the bar after SetMenuBar() and deletes it. The bars
    // further down that never reach a frame can live on the stack.
    wxMenuBar* menuBar = new wxMenuBar;
    // A menu that is already in the bar stays first and the created ones are appended. This shifts
    // the positions used below: File is at 1 and Window at 9.
    menuBar->Append(new wxMenu, wxT("&Mine"));
    ASSERT_TRUE(m_manager.CreateMenuBar(menuBar, true));
    Frame()->SetMenuBar(menuBar);

    const char* const titles[] = {"&Mine",        "&File",   "&Edit",   "&View",
                                  "&Search",      "&Tools",  "&Insert", "&Bookmarks",
                                  "&Preferences", "&Window", "&Help"};
    ASSERT_EQ(menuBar->GetMenuCount(), WXSIZEOF(titles));
    for (size_t n = 0; n < WXSIZEOF(titles); n++)
        EXPECT_EQ(menuBar->GetMenuLabel(n), wxString(titles[n])) << n;

    // The frame's items are there, and the flag is gone again afterwards.
    EXPECT_TRUE(menuBar->FindItem(wxID_EXIT));
    EXPECT_TRUE(menuBar->FindItem(ID_TAVRIN_SHOW_FULLSCREEN));
    EXPECT_TRUE(menuBar->FindItem(wxID_ABOUT));
    EXPECT_FALSE(m_manager.HasMenuFlag(TAVRIN_MENU_FRAME));

    // The frame writes the keys of the accelerator list into the labels.
    m_manager.InitAcceleratorEntries();
    wxSetMenuBarAccelText(menuBar, m_manager.GetAcceleratorEntries());
    const wxMenu* file = menuBar->GetMenu(1);
    EXPECT_EQ(Label(file, ID_TAVRIN_CLOSE_PAGE), wxT("&Close current page\tCtrl+W   Ctrl+F4"));
    EXPECT_EQ(Label(file, wxID_SAVEAS), wxT("Save &As...\tCtrl+Shift+S"));
    EXPECT_EQ(Label(file, ID_TAVRIN_PROPERTIES), wxT("Proper&ties...\tAlt+Return"));
    EXPECT_EQ(Label(file, ID_TAVRIN_EXPORT), wxT("E&xport..."));
    EXPECT_EQ(Label(menuBar->GetMenu(9), ID_TAVRIN_SPLIT_HORIZONTAL),
              wxT("Split editor &horizontally\tCtrl+Shift+L"));
    // Keys belong to the command id and not to the place, so the differently labelled item of the
    // Window menu gets the same two keys as the one in the File menu.
    EXPECT_EQ(Label(menuBar->GetMenu(9), ID_TAVRIN_CLOSE_PAGE), wxT("&Close\tCtrl+W   Ctrl+F4"));
    EXPECT_TRUE(wxTavrinMenuManager::CreateAcceleratorTable(NULL, menuBar).IsOk());

    // Built by the same manager after the bar was made for a frame: if the frame flag had been
    // left set, exit, full screen and about would turn up in this pop-up menu.
    MenuPtr popup(m_manager.CreateEditorPopupMenu());
    EXPECT_FALSE(popup->FindItem(wxID_EXIT));
    EXPECT_FALSE(popup->FindItem(ID_TAVRIN_SHOW_FULLSCREEN));
    EXPECT_FALSE(popup->FindItem(wxID_ABOUT));
    EXPECT_FALSE(SubMenu(popup.get(), ID_TAVRIN_MENU_HELP));

    // Read-only documents get no tools or insert menu.
    m_manager.SetMenuFlags(TAVRIN_MENU_READONLY);
    wxMenuBar readOnly;
    ASSERT_TRUE(m_manager.CreateMenuBar(&readOnly));
    EXPECT_EQ(readOnly.FindMenu(wxT("&Tools")), wxNOT_FOUND);
    EXPECT_EQ(readOnly.FindMenu(wxT("&Insert")), wxNOT_FOUND);
    EXPECT_FALSE(readOnly.FindItem(wxID_PASTE));
    EXPECT_TRUE(readOnly.FindItem(wxID_COPY));

    // Nothing to build: false.
    for (int type = 0; type < TAVRIN_MENU__MAX; type++)
        m_manager.SetMenuItemBits(type, 0);
    // A word of 0 switches a whole menu kind off in the bar. Not even \"Select All\" or the window
    // menu's close item is added, although both appear for other words.
    wxMenuBar empty;
    EXPECT_FALSE(m_manager.CreateMenuBar(&empty));

    TAVRIN_EXPECT_ASSERT("Invalid wxMenuBar", EXPECT_FALSE(m_manager.CreateMenuBar(NULL)));
}

TEST_F(MenuManagerTest, ToolBarGroupsAndTexts)
{
    m_manager.InitForNotebook();
    // The bits are added to those of the preset, so the expected list covers both. The order of
    // the groups is fixed by the manager and not by the order in which the bits are combined here.
    m_manager.SetToolbarToolBits(m_manager.GetToolbarToolBits() | TAVRIN_TOOLBAR_EDIT_FINDCOMBO |
                                 TAVRIN_TOOLBAR_EDIT_ZOOM | TAVRIN_TOOLBAR_PRINT |
                                 TAVRIN_TOOLBAR_FRAME_EXIT);
    // Must come before CreateToolBar(): the short help is made along with the tools and takes its
    // keys from this list, so \"Find (Ctrl+F)\" needs the entries to exist by then.
    m_manager.InitAcceleratorEntries();
    wxToolBar* toolBar = NewToolBar();
    ASSERT_TRUE(m_manager.CreateToolBar(toolBar));
    EXPECT_EQ(ToolIds(toolBar), (Ids{wxID_NEW,
                                     wxID_OPEN,
                                     wxID_SAVE,
                                     wxID_SAVEAS,
                                     ID_TAVRIN_SAVE_ALL,
                                     SEP,
                                     wxID_CUT,
                                     wxID_COPY,
                                     wxID_PASTE,
                                     SEP,
                                     wxID_UNDO,
                                     wxID_REDO,
                                     SEP,
                                     wxID_FIND,
                                     ID_TAVRIN_FIND_NEXT,
                                     ID_TAVRIN_FIND_PREV,
                                     wxID_REPLACE,
                                     SEP,
                                     ID_TAVRIN_TOOLBAR_FIND_COMBO,
                                     SEP,
                                     ID_TAVRIN_ZOOM_OUT,
                                     ID_TAVRIN_ZOOM_IN,
                                     SEP,
                                     ID_TAVRIN_BOOKMARK_TOGGLE,
                                     ID_TAVRIN_BOOKMARK_FIRST,
                                     ID_TAVRIN_BOOKMARK_PREVIOUS,
                                     ID_TAVRIN_BOOKMARK_NEXT,
                                     ID_TAVRIN_BOOKMARK_LAST,
                                     ID_TAVRIN_BOOKMARK_CLEAR,
                                     SEP,
                                     wxID_PRINT,
                                     wxID_PREVIEW,
                                     SEP,
                                     wxID_EXIT}));
    EXPECT_FALSE(toolBar->GetToolEnabled(wxID_SAVE));
    EXPECT_FALSE(toolBar->GetToolEnabled(ID_TAVRIN_SAVE_ALL));
    EXPECT_TRUE(toolBar->GetToolEnabled(wxID_SAVEAS));

    wxWindow* combo = toolBar->FindControl(ID_TAVRIN_TOOLBAR_FIND_COMBO);
    ASSERT_TRUE(dynamic_cast<wxComboBox*>(combo));
    EXPECT_EQ(combo->GetName(), wxT("comboBox"));

    // Every tool has its image and no label.
    for (size_t n = 0; n < toolBar->GetToolsCount(); n++)
    {
        const wxToolBarToolBase* tool = toolBar->GetToolByPos(int(n));
        // Skips the separators and the combo box, which are in the tool list but are not buttons
        // with an image.
        if (!tool->IsButton())
            continue;
        EXPECT_TRUE(tool->GetNormalBitmap().IsOk()) << tool->GetId();
        EXPECT_TRUE(tool->GetLabel().empty()) << tool->GetId();
    }

    // Short help from the stock label or the table, with the keys of the
    // accelerator list where the table asks for them.
    const struct
    {
        int id;
        const char* tip;
    } tips[] = {
        {wxID_NEW, "New (Ctrl+N)"},
        {wxID_FIND, "Find (Ctrl+F)"}, // without mnemonic and ellipsis
        {wxID_REPLACE, "Replace (Ctrl+H)"},
        {ID_TAVRIN_FIND_NEXT, "Find next (F3)"},
        {ID_TAVRIN_SAVE_ALL, "Save all files (Ctrl+Shift+A)"},
        {ID_TAVRIN_BOOKMARK_TOGGLE, "Toggle bookmark"}, // F4 is not shown
        {ID_TAVRIN_ZOOM_IN, "Scale up"},
    };
    for (const auto& t : tips)
        EXPECT_EQ(toolBar->GetToolShortHelp(t.id), wxString(t.tip)) << t.id;

    // Long help from the table or the stock help.
    EXPECT_EQ(toolBar->GetToolLongHelp(wxID_NEW), wxT("Clear editor for new file"));
    EXPECT_EQ(toolBar->GetToolLongHelp(wxID_EXIT), wxGetStockHelpString(wxID_EXIT));
    EXPECT_EQ(toolBar->GetToolLongHelp(ID_TAVRIN_BOOKMARK_TOGGLE),
              wxTavrinMenuManager::GetCommandHelp(ID_TAVRIN_BOOKMARK_TOGGLE));
}

TEST_F(MenuManagerTest, ToolBarWithToolsStartsNewGroupsWithSeparators)
{
    wxToolBar* toolBar = NewToolBar();
    toolBar->AddTool(wxID_HIGHEST, wxEmptyString, wxArtProvider::GetBitmap(wxART_TIP));
    m_manager.SetToolbarToolBits(TAVRIN_TOOLBAR_FILE_NEW | TAVRIN_TOOLBAR_FILE_SAVE |
                                 TAVRIN_TOOLBAR_EDIT_CUTCOPYPASTE);
    ASSERT_TRUE(m_manager.CreateToolBar(toolBar));
    // No separator stands between the tool that was there before and the first created group. New
    // and save count as one group, so the single separator comes before the edit tools.
    EXPECT_EQ(ToolIds(toolBar), (Ids{wxID_HIGHEST, wxID_NEW, wxID_SAVE, wxID_SAVEAS, SEP, wxID_CUT,
                                     wxID_COPY, wxID_PASTE}))
        << "no save all without a notebook";

    m_manager.SetToolbarToolBits(0x008F); // bits that select nothing
    // The bar still holds tools from the call above, so the result tells whether this call added
    // something and not whether the bar is empty.
    EXPECT_FALSE(m_manager.CreateToolBar(toolBar));
    TAVRIN_EXPECT_ASSERT("Invalid toolbar", EXPECT_FALSE(m_manager.CreateToolBar(NULL)));
}

TEST_F(MenuManagerTest, DefaultAcceleratorsOnce)
{
    m_manager.SetMenuItemBits(TAVRIN_MENU_BOOKMARK_MENU, 0);
    m_manager.InitAcceleratorEntries();
    // A reference and not a copy, so the count taken at the end sees what the second
    // InitAcceleratorEntries() did to the same list.
    const wxTavrinAcceleratorArray& entries = m_manager.GetAcceleratorEntries();
    const size_t count = entries.GetCount();

    std::vector<int> ctrlW;
    for (size_t n = 0; n < count; n++)
    {
        EXPECT_NE(entries[n]->GetKeyCode(), 0) << entries[n]->GetCommand();
        // The range test relies on the bookmark commands having consecutive ids from the toggle to
        // the clear command.
        EXPECT_FALSE(entries[n]->GetCommand() >= ID_TAVRIN_BOOKMARK_TOGGLE &&
                     entries[n]->GetCommand() <= ID_TAVRIN_BOOKMARK_CLEAR)
            << "a menu kind with the word 0 adds no accelerators";
        // The flags are compared as a whole, so a key with Ctrl and Shift does not match. Two
        // commands share Ctrl+W, which means that a key does not identify one command and that the
        // order of the entries counts.
        if (entries[n]->GetFlags() == wxACCEL_CTRL && entries[n]->GetKeyCode() == 'W')
            ctrlW.push_back(entries[n]->GetCommand());
    }
    EXPECT_EQ(ctrlW, (Ids{ID_TAVRIN_CLOSE_PAGE, ID_TAVRIN_REMOVE_WHITESPACE_AT_CURSOR}));
    EXPECT_EQ(entries[0]->GetCommand(), wxID_NEW);
    EXPECT_EQ(entries[0]->GetKeyCode(), 'N');

    // Turning the bookmarks on now has no effect on the list, because it is no longer empty. The
    // item words must therefore be set before the first call.
    m_manager.SetMenuItemBits(TAVRIN_MENU_BOOKMARK_MENU, TAVRIN_MENU_BOOKMARK_ALL);
    m_manager.InitAcceleratorEntries();
    EXPECT_EQ(entries.GetCount(), count) << "the list is filled once";
}

TEST_F(MenuManagerTest, AcceleratorTableFromItemLabels)
{
    wxMenu menu;
    menu.Append(wxID_HIGHEST + 1, wxT("One\tCtrl+K"));
    menu.Append(wxID_HIGHEST + 2, wxT("Two"));
    // On the heap, because the outer menu owns it after AppendSubMenu(); the same holds for the
    // menu appended to the bar.
    wxMenu* sub = new wxMenu;
    sub->Append(wxID_HIGHEST + 3, wxT("Three\tShift+F7"));
    sub->Append(wxID_HIGHEST + 1, wxT("One again\tCtrl+K"));
    menu.AppendSubMenu(sub, wxT("Sub"));
    wxMenuBar menuBar;
    wxMenu* barMenu = new wxMenu;
    barMenu->Append(wxID_HIGHEST + 1, wxT("One in the bar\tCtrl+K"));
    barMenu->Append(wxID_HIGHEST + 4, wxT("Four\tAlt+X"));
    menuBar.Append(barMenu, wxT("Bar"));

    wxTavrinOwnedAcceleratorArray entries;
    EXPECT_TRUE(wxTavrinMenuManager::GetMenuItemAccelerators(&menu, &entries));
    // Of the four labelled commands one has no key, and \"One again\" in the submenu repeats the
    // command and key of \"One\". That leaves Ctrl+K and Shift+F7, which also shows that submenus
    // are searched and that items without a key are skipped.
    ASSERT_EQ(entries.GetCount(), 2u) << "an equal entry is added once";
    EXPECT_EQ(entries[0]->GetCommand(), wxID_HIGHEST + 1);
    EXPECT_EQ(entries[1]->GetCommand(), wxID_HIGHEST + 3);
    EXPECT_EQ(entries[1]->GetFlags(), wxACCEL_SHIFT);
    EXPECT_EQ(entries[1]->GetKeyCode(), WXK_F7);

    EXPECT_TRUE(wxTavrinMenuManager::CreateAcceleratorTable(&menu, &menuBar).IsOk());
    EXPECT_TRUE(wxTavrinMenuManager::CreateAcceleratorTable(NULL, NULL).IsOk());
}

TEST_F(MenuManagerTest, ItemOperationsReachEveryPlace)
{
    // Close page stands in the File and in the Window menu of a frame.
    m_manager.InitForNotebook();
    wxMenuBar* menuBar = new wxMenuBar;
    m_manager.CreateMenuBar(menuBar, true);
    Frame()->SetMenuBar(menuBar);
    MenuPtr popup(m_manager.CreateNotebookPopupMenu());
    wxToolBar* toolBar = NewToolBar();
    m_manager.CreateToolBar(toolBar);

    EXPECT_TRUE(
        wxTavrinMenuManager::DoEnableItem(popup.get(), menuBar, NULL, ID_TAVRIN_CLOSE_PAGE, false));
    EXPECT_FALSE(popup->IsEnabled(ID_TAVRIN_CLOSE_PAGE));
    // Each menu is searched by itself, since a lookup through the menu bar returns the first match
    // and would miss a second item with the same id that was left enabled.
    int closeItems = 0;
    for (size_t n = 0; n < menuBar->GetMenuCount(); n++)
    {
        wxMenuItem* item = menuBar->GetMenu(n)->FindItem(ID_TAVRIN_CLOSE_PAGE);
        if (item)
        {
            closeItems++;
            EXPECT_FALSE(item->IsEnabled()) << menuBar->GetMenuLabel(n);
        }
    }
    EXPECT_EQ(closeItems, 2);

    EXPECT_TRUE(wxTavrinMenuManager::DoEnableItem(NULL, NULL, toolBar, wxID_COPY, false));
    EXPECT_FALSE(toolBar->GetToolEnabled(wxID_COPY));
    // The result means something different for each target: a tool bar makes it true in any case,
    // while a menu without the item makes it false, as the next check shows.
    EXPECT_TRUE(wxTavrinMenuManager::DoEnableItem(NULL, NULL, toolBar, ID_TAVRIN_EXPORT, false))
        << "a tool bar counts even without the tool";
    EXPECT_FALSE(
        wxTavrinMenuManager::DoEnableItem(popup.get(), NULL, NULL, ID_TAVRIN_EXPORT, false));
    EXPECT_FALSE(wxTavrinMenuManager::DoEnableItem(NULL, NULL, NULL, wxID_COPY, false));

    // Checking one radio item lets wxWidgets uncheck the others of its group, so a single call is
    // enough to move the mark away from the unsplit item.
    EXPECT_TRUE(
        wxTavrinMenuManager::DoCheckItem(NULL, menuBar, NULL, ID_TAVRIN_SPLIT_VERTICAL, true));
    EXPECT_TRUE(menuBar->IsChecked(ID_TAVRIN_SPLIT_VERTICAL));
    EXPECT_FALSE(menuBar->IsChecked(ID_TAVRIN_UNSPLIT));

    // Relabelling leaves tool bars alone.
    const wxString tip = toolBar->GetToolShortHelp(wxID_SAVE);
    EXPECT_TRUE(wxTavrinMenuManager::DoSetTextItem(NULL, menuBar, wxID_SAVE, wxT("&Keep")));
    EXPECT_EQ(menuBar->GetLabel(wxID_SAVE), wxT("&Keep"));
    EXPECT_EQ(toolBar->GetToolShortHelp(wxID_SAVE), tip);
    // The notebook pop-up menu contains \"Save All\" but not wxID_SAVE, so there is nothing to
    // relabel and the result is false.
    EXPECT_FALSE(wxTavrinMenuManager::DoSetTextItem(popup.get(), NULL, wxID_SAVE, wxT("x")));

    // The editor's commands are switched off and on together.
    m_manager.EnableEditorItems(false, popup.get(), menuBar, toolBar);
    EXPECT_FALSE(m_manager.GetEnabledEditorItems());
    // \"Save As\" was enabled when the menus were made, so this shows a change. For \"Save All\"
    // in the bar it would prove little, as that item starts out disabled.
    EXPECT_FALSE(menuBar->IsEnabled(wxID_SAVEAS));
    EXPECT_FALSE(menuBar->IsEnabled(ID_TAVRIN_SAVE_ALL));
    EXPECT_FALSE(menuBar->IsEnabled(Pref(TAVRIN_PREF_WRAP_MODE)));
    EXPECT_FALSE(toolBar->GetToolEnabled(wxID_FIND));
    EXPECT_TRUE(menuBar->IsEnabled(wxID_NEW));
    EXPECT_TRUE(menuBar->IsEnabled(wxID_OPEN));
    EXPECT_TRUE(toolBar->GetToolEnabled(wxID_OPEN));
    EXPECT_TRUE(menuBar->IsEnabled(ID_TAVRIN_FIND_PREV));
    EXPECT_FALSE(popup->IsEnabled(ID_TAVRIN_SAVE_ALL));

    // The accessor gives access to the manager's own list, so an id added here takes part in later
    // calls. wxID_OPEN stayed enabled in the call above because it was not yet in the list.
    m_manager.GetEditorItemIds().Add(wxID_OPEN);
    m_manager.EnableEditorItems(true, NULL, menuBar, toolBar);
    EXPECT_TRUE(m_manager.GetEnabledEditorItems());
    EXPECT_TRUE(menuBar->IsEnabled(wxID_SAVEAS));
    m_manager.EnableEditorItems(false, NULL, menuBar, toolBar);
    EXPECT_FALSE(menuBar->IsEnabled(wxID_OPEN)) << "the extra ids follow the editor commands";
}

TEST_F(MenuManagerTest, PreferenceItemsShowTheirValues)
{
    m_manager.InitForSinglePage();
    wxMenuBar* menuBar = new wxMenuBar;
    m_manager.CreateMenuBar(menuBar, true);
    Frame()->SetMenuBar(menuBar);
    wxTavrinPrefs prefs(true);
    // One preference is set to 1 and another to 0, so the loop below meets a checked and an
    // unchecked item whatever the other values are.
    prefs.SetPrefInt(TAVRIN_PREF_VIEW_EOL, 1, false);
    prefs.SetPrefInt(TAVRIN_PREF_INDENT_GUIDES, 0, false);
    wxTavrinMenuManager::CheckPrefItems(prefs, NULL, menuBar, NULL);

    // Every check item of a preference in the menus shows its value, except
    // syntax colouring, which is left as it is.
    int checkItems = 0;
    for (const wxTavrinCommandInfo* info = wxTavrinCommandTable; info->id; info++)
    {
        // The reverse of Pref(): the id 100 gives 0. Commands outside the preference range give a
        // negative number or one from TAVRIN_PREF__MAX on, and must be skipped before the number
        // is used as an index for the preferences.
        const int pref_n = info->id - ID_TAVRIN_PREF__FIRST;
        if (info->kind != wxITEM_CHECK || pref_n < 0 || pref_n >= TAVRIN_PREF__MAX ||
            pref_n == TAVRIN_PREF_HIGHLIGHT_SYNTAX)
            continue;
        ASSERT_TRUE(menuBar->FindItem(info->id)) << info->id;
        EXPECT_EQ(menuBar->IsChecked(info->id), prefs.GetPrefInt(pref_n) != 0) << info->id;
        checkItems++;
    }
    // Guards against a loop that skips everything and so passes without a check. A new check item
    // for a preference in the table changes this number.
    EXPECT_EQ(checkItems, 12);
}

TEST_F(MenuManagerTest, TextsAreTranslated)
{
    // the German catalog as built for the program
    wxFileName exeDir;
    ASSERT_TRUE(wxGetExecutableFolder(&exeDir));
    // The path is built from the folder of the test program and not from the current directory. It
    // has to be registered before AddCatalog(), which searches the known prefixes.
    wxLocale::AddCatalogLookupPathPrefix(exeDir.GetPath() + wxT("/../samples/tavrin/locale"));
    {
        // Lives in a scope of its own: its destructor restores the previous locale, which the last
        // check of this test needs to get the English label again.
        wxLocale locale;
        // The C library may lack a German locale: the texts are translated all the same.
        {
            wxLogNull noLog;
            locale.Init(wxLANGUAGE_GERMAN, wxLOCALE_LOAD_DEFAULT);
        }
        ASSERT_TRUE(locale.AddCatalog(wxT("orbek")));

        // The texts are translated while a menu is being built, so the menu must be created after
        // the catalog is loaded, and a menu made earlier would keep its language.
        MenuPtr file(m_manager.CreateFileMenu());
        const wxMenuItem* item = file->FindItem(ID_TAVRIN_EXPORT);
        EXPECT_EQ(item->GetItemLabel(), wxT("E&xportieren..."));
        EXPECT_EQ(item->GetHelp(), wxT("In eine Datei exportieren"));
        MenuPtr popup(m_manager.CreateEditorPopupMenu());
        EXPECT_EQ(Label(popup.get(), ID_TAVRIN_MENU_VIEW), wxT("&Ansicht"));
        EXPECT_EQ(Label(popup.get(), ID_TAVRIN_MENU_LINE_EDITING), wxT("&Zeilen bearbeiten"));

        m_manager.InitAcceleratorEntries();
        EXPECT_EQ(m_manager.GetToolShortHelp(ID_TAVRIN_FIND_NEXT), wxT("Weitersuchen (F3)"));
    }
    MenuPtr file(m_manager.CreateFileMenu());
    EXPECT_EQ(Label(file.get(), ID_TAVRIN_EXPORT), wxT("E&xport..."));
}

TEST(MenuManager, InsertCharsMenu)
{
    // The function is static, so no manager and no fixture are needed, and NULL asks for a new
    // menu. The two flags add the plain characters and the submenu.
    MenuPtr menu(wxTavrinMenuManager::CreateInsertCharsMenu(
        NULL, TAVRIN_MENU_INSERTCHARS_CHARS | TAVRIN_MENU_INSERTCHARS_REGEXP));
    EXPECT_EQ(ItemIds(menu.get()),
              (Ids{ID_TAVRIN_INSERTCHARS_TAB, ID_TAVRIN_INSERTCHARS_CR, ID_TAVRIN_INSERTCHARS_LF,
                   ID_TAVRIN_MENU_INSERTCHARS_REGEXP}));
    const Ids regexp = ItemIds(SubMenu(menu.get(), ID_TAVRIN_MENU_INSERTCHARS_REGEXP));
    // Nine items, a separator and four more. The size is asserted first because the checks below
    // index the list: positions 0 to 8 are the first group, which puts the separator at 9.
    ASSERT_EQ(regexp.size(), 9u + 1 + 4);
    EXPECT_EQ(regexp.front(), ID_TAVRIN_INSERTCHARS_ANYCHAR);
    EXPECT_EQ(regexp[9], SEP);
    EXPECT_EQ(regexp.back(), ID_TAVRIN_INSERTCHARS_TABCHARS);
    EXPECT_EQ(Label(menu.get(), ID_TAVRIN_INSERTCHARS_CR), wxT("Carriage return"));

    EXPECT_EQ(wxTavrinMenuManager::CreateInsertCharsMenu(NULL, 0), (wxMenu*)NULL);
}

TEST(MenuManager, CreateMenuItemSetsOnlyValidBitmaps)
{
    wxMenu menu;
    // The item gets the menu as its parent but is not appended, so the menu does not delete it and
    // the caller must. Declared after the menu, it is also destroyed before it.
    std::unique_ptr<wxMenuItem> plain(wxTavrinMenuManager::CreateMenuItem(
        &menu, wxID_HIGHEST, wxT("Plain"), wxT("help"), wxITEM_CHECK, wxNullBitmap));
    EXPECT_FALSE(plain->GetBitmap().IsOk());
    EXPECT_TRUE(plain->IsCheckable());
    EXPECT_EQ(plain->GetHelp(), wxT("help"));
    EXPECT_EQ(menu.GetMenuItemCount(), 0u) << "not appended";

    std::unique_ptr<wxMenuItem> image(wxTavrinMenuManager::CreateMenuItem(
        &menu, wxID_HIGHEST, wxT("Image"), wxEmptyString, wxITEM_NORMAL,
        wxArtProvider::GetBitmap(wxART_TIP, wxART_MENU)));
    EXPECT_TRUE(image->GetBitmap().IsOk());
}
