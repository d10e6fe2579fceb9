/////////////////////////////////////////////////////////////////////////////
// Name:        src/commands/tavrinmenum.cpp
// Purpose:     wxTavrinMenuManager: menus, tool bars, pop-up menus and
//              accelerator tables built from the command table
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/tavrinprefs.h>

#include <wx/artprov.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/stockitem.h>
#include <wx/toolbar.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace
{

// The translation of a table text; an empty text stays empty (translating
// "" would give the catalog's header).
wxString TranslateText(const char* text)
{
    // Item and GetCommandHelp pass the table's help field on unchecked, so NULL has to be answered
    // here as well as an empty text.
    if (!text || !*text)
        return wxString();
    return wxGetTranslation(text);
}

// Appends to a menu in groups: a group that adds items is preceded by a
// separator when earlier groups of this builder added any.
class wxTavrinMenuBuilder
{
public:
    // Given NULL, the builder makes the menu and owns it until Finish.
    explicit wxTavrinMenuBuilder(wxMenu* menu)
        : m_ownedMenu(menu ? NULL : new wxMenu), m_menu(menu ? menu : m_ownedMenu.get()),
          m_start(m_menu->GetMenuItemCount()), m_groupStart(m_start), m_separator(NULL)
    {
    }

    // For helpers that append to the same menu while this builder is in use, as CreateWindowMenu
    // does with CreateSplitterPopupMenu. It gives NULL after Finish when the builder made the menu
    // itself.
    wxMenu* GetMenu() const { return m_menu; }

    // Start a group when the condition holds; returns the condition.
    bool Group(bool start = true)
    {
        // A refused group leaves the previous one open with its separator still pending, so a
        // later Group or Finish settles it.
        if (!start)
            return false;
        // The previous group is settled before anything is counted; otherwise the separator of an
        // empty group would count as an entry and be followed by a second one.
        EndGroup();
        // Entries are compared with the count at construction, not with zero. For a menu that
        // arrives with 2 entries, m_start is 2 and the first group gets no separator. After it
        // adds one item the count is 3, so the next group appends a separator, which makes 4.
        if (m_menu->GetMenuItemCount() > m_start)
            m_separator = m_menu->AppendSeparator();
        // Taken after the separator, so that an unchanged count means the group added nothing. In
        // the case above it becomes 4, and a count still at 4 later on tells EndGroup to remove
        // the separator.
        m_groupStart = m_menu->GetMenuItemCount();
        return true;
    }

    // Unconditional, unlike the separator of Group: it counts as an entry of the group and
    // EndGroup does not take it back. Use it between items that are certain to be there.
    void Separator() { m_menu->AppendSeparator(); }

    // The command's item as the table describes it in the context.
    wxMenuItem* Item(int id, int context = TAVRIN_COMMAND_MENU)
    {
        // The id needs a row in the command table, for this context or for TAVRIN_COMMAND_MENU.
        // Without one the check returns NULL and appends nothing, while CreateFileMenu calls
        // Enable on some results directly.
        const wxTavrinCommandInfo* info = wxTavrinMenuManager::FindCommandInfo(id, context);
        wxCHECK_MSG(info, NULL, wxT("Unknown command in wxTavrinMenuManager"));

        const wxString label = wxTavrinMenuManager::GetCommandLabel(id, context);
        const wxString help = TranslateText(info->help);
        // Commands without menu art go in directly. The others need the item as an object first,
        // so that its bitmap is set before it is appended.
        if (!info->menuArt)
            return m_menu->Append(id, label, help, info->kind);

        wxMenuItem* item = wxTavrinMenuManager::CreateMenuItem(
            m_menu, id, label, help, info->kind,
            wxArtProvider::GetBitmap(info->menuArt, wxART_MENU, wxDefaultSize));
        return m_menu->Append(item);
    }

    void Items(std::initializer_list<int> ids)
    {
        // Every id is looked up in the plain menu context; an item that needs another context has
        // to go through Item.
        for (int id : ids)
            Item(id);
    }

    // A submenu under the table's title of the id; nothing for NULL.
    void SubMenu(int id, wxMenu* subMenu)
    {
        // The menu takes over the submenu when it is appended. The title comes from the table row
        // of the submenu's own id, so that id needs a row just as a command does.
        if (subMenu)
            m_menu->Append(id, wxTavrinMenuManager::GetCommandLabel(id), subMenu);
    }

    // A submenu of the commands.
    void SubMenu(int id, std::initializer_list<int> ids)
    {
        // The nested builder owns its menu until Finish, which gives NULL if no item was added;
        // the other overload then leaves the submenu out.
        wxTavrinMenuBuilder subMenu(NULL);
        subMenu.Items(ids);
        SubMenu(id, subMenu.Finish());
    }

    // The menu, or NULL when the builder made it and it stayed empty.
    wxMenu* Finish()
    {
        // The last group has no successor to settle it, so a separator left at the end of the menu
        // is removed here.
        EndGroup();
        // A menu passed in by the caller comes back even when nothing was added to it; only a menu
        // made here can turn into NULL.
        if (!m_ownedMenu)
            return m_menu;
        // After the reset the release below returns NULL, which callers such as CreateMenuOfType
        // pass on as "no menu of this kind".
        if (m_menu->GetMenuItemCount() == 0)
            m_ownedMenu.reset();
        // Ownership leaves with the return value, so the builder forgets the menu and must not be
        // used for further items.
        m_menu = NULL;
        return m_ownedMenu.release();
    }

private:
    // A separator of a group that added nothing goes again.
    void EndGroup()
    {
        // Destroy takes the separator out of the menu and deletes it. The pointer is cleared below
        // in either case, so a separator is judged once and is never touched again after it is
        // deleted.
        if (m_separator && m_menu->GetMenuItemCount() == m_groupStart)
            m_menu->Destroy(m_separator);
        m_separator = NULL;
    }

    // The order of these members matters, because they are initialised in it: m_menu may be read
    // from m_ownedMenu, m_start counts the entries of m_menu, and m_groupStart copies m_start.
    std::unique_ptr<wxMenu> m_ownedMenu;
    wxMenu* m_menu;
    // Entry count when the builder took the menu; entries up to here belong to the caller and do
    // not lead to a separator.
    size_t m_start;
    // Entry count at the start of the current group, after its separator. Before the first call of
    // Group it equals m_start, so items may be added without opening a group.
    size_t m_groupStart;
    // The separator in front of the current group while it may still have to go; NULL when the
    // group has none. The menu owns it.
    wxMenuItem* m_separator;
};

// Calls func for every item with the id in the menu and its submenus;
// true when there was one.
template <typename Func> bool ForEachMenuItem(wxMenu* menu, int id, const Func& func)
{
    // The walk goes on after a match because an id can occur more than once: the file menu and the
    // window menu both hold ID_TAVRIN_CLOSE_PAGE, and both items have to change together.
    bool found = false;
    for (wxMenuItemList::compatibility_iterator node = menu->GetMenuItems().GetFirst(); node;
         node = node->GetNext())
    {
        wxMenuItem* item = node->GetData();
        if (item->GetId() == id)
        {
            // The next node is read from this one after the call, so func may change the item but
            // must not remove it from the menu.
            func(item);
            found = true;
        }
        // An item that opens a submenu is compared by its own id above and is then searched as
        // well, so submenu titles can be addressed like commands.
        if (item->IsSubMenu() && ForEachMenuItem(item->GetSubMenu(), id, func))
            found = true;
    }
    return found;
}

// The same for a menu and a menu bar, either of them NULL.
template <typename Func>
bool ForEachMenuItem(wxMenu* menu, wxMenuBar* menuBar, int id, const Func& func)
{
    bool found = false;
    if (menu && ForEachMenuItem(menu, id, func))
        found = true;
    // The NULL test sits in the loop condition, so a missing menu bar simply gives no rounds and
    // the result of the menu alone stands.
    for (size_t n = 0; menuBar && n < menuBar->GetMenuCount(); n++)
    {
        if (ForEachMenuItem(menuBar->GetMenu(n), id, func))
            found = true;
    }
    return found;
}

// Two entries are equal when flags, key and command all agree. The same key bound to another
// command therefore counts as a different entry, and both are kept.
bool HasAccelEntry(const wxTavrinAcceleratorArray& entries, const wxAcceleratorEntry& entry)
{
    for (size_t n = 0; n < entries.GetCount(); n++)
    {
        if (entries[n]->GetFlags() == entry.GetFlags() &&
            entries[n]->GetKeyCode() == entry.GetKeyCode() &&
            entries[n]->GetCommand() == entry.GetCommand())
            return true;
    }
    return false;
}

} // namespace

// ----------------------------------------------------------------------------
// Construction and presets
// ----------------------------------------------------------------------------

wxTavrinMenuManager::wxTavrinMenuManager(int flags, int fileBits, int editBits, int searchBits,
                                         int toolsBits, int insertBits, int viewBits,
                                         int bookmarkBits, int prefBits, int windowBits,
                                         int helpBits, int toolBarBits)
    : m_enabledEditorItems(true), m_flags(flags), m_toolBarBits(toolBarBits),
      m_accelEntriesAdded(false)
{
    // One zero for each menu kind has to exist before the assignments by index below. Zero means
    // that the kind has no items, and it stays in force for any kind not assigned here.
    m_menuItemBits.Add(0, TAVRIN_MENU__MAX);
    m_menuItemBits[TAVRIN_MENU_FILE_MENU] = fileBits;
    m_menuItemBits[TAVRIN_MENU_EDIT_MENU] = editBits;
    m_menuItemBits[TAVRIN_MENU_SEARCH_MENU] = searchBits;
    m_menuItemBits[TAVRIN_MENU_TOOLS_MENU] = toolsBits;
    m_menuItemBits[TAVRIN_MENU_INSERT_MENU] = insertBits;
    m_menuItemBits[TAVRIN_MENU_VIEW_MENU] = viewBits;
    m_menuItemBits[TAVRIN_MENU_BOOKMARK_MENU] = bookmarkBits;
    m_menuItemBits[TAVRIN_MENU_PREFS_MENU] = prefBits;
    m_menuItemBits[TAVRIN_MENU_WINDOW_MENU] = windowBits;
    m_menuItemBits[TAVRIN_MENU_HELP_MENU] = helpBits;
}

wxTavrinMenuManager::~wxTavrinMenuManager() {}

// Resets the flags as well as the bits, so a read-only or frame flag set earlier is lost; set such
// flags after this call.
void wxTavrinMenuManager::InitForSinglePage()
{
    // the insert menu keeps its bits
    m_flags = 0;
    m_menuItemBits[TAVRIN_MENU_FILE_MENU] = TAVRIN_MENU_FILE_DEFAULT;
    m_menuItemBits[TAVRIN_MENU_EDIT_MENU] = TAVRIN_MENU_EDIT_DEFAULT;
    m_menuItemBits[TAVRIN_MENU_SEARCH_MENU] = TAVRIN_MENU_SEARCH_DEFAULT;
    m_menuItemBits[TAVRIN_MENU_TOOLS_MENU] = TAVRIN_MENU_TOOLS_DEFAULT;
    m_menuItemBits[TAVRIN_MENU_VIEW_MENU] = TAVRIN_MENU_VIEW_DEFAULT;
    m_menuItemBits[TAVRIN_MENU_BOOKMARK_MENU] = TAVRIN_MENU_BOOKMARK_DEFAULT;
    m_menuItemBits[TAVRIN_MENU_PREFS_MENU] = TAVRIN_MENU_PREFS_DEFAULT;
    m_menuItemBits[TAVRIN_MENU_WINDOW_MENU] = TAVRIN_MENU_WINDOW_DEFAULT;
    m_menuItemBits[TAVRIN_MENU_HELP_MENU] = TAVRIN_MENU_HELP_DEFAULT;
    m_toolBarBits = TAVRIN_TOOLBAR_DEFAULT;
}

void wxTavrinMenuManager::InitForNotebook()
{
    // This has to come first, since it clears the flags and gives the window menu its single-page
    // bits, both of which are replaced below. The remaining menus and the tool bar keep the
    // defaults from there.
    InitForSinglePage();
    m_flags = TAVRIN_MENU_NOTEBOOK;
    m_menuItemBits[TAVRIN_MENU_WINDOW_MENU] =
        TAVRIN_MENU_WINDOW_SPLIT | TAVRIN_MENU_WINDOW_SIDEBAR | TAVRIN_MENU_WINDOW_PREVNEXT |
        TAVRIN_MENU_WINDOW_WINDOWS;
}

int wxTavrinMenuManager::GetMenuItemBits(int menu_type) const
{
    // An invalid kind yields 0, the same answer as a kind without items, so CreateMenuOfType and
    // InitAcceleratorEntries skip it.
    wxCHECK_MSG(menu_type >= 0 && menu_type < TAVRIN_MENU__MAX, 0,
                wxT("Invalid menu type in wxTavrinMenuManager::GetMenuItemBits"));
    return m_menuItemBits[menu_type];
}

void wxTavrinMenuManager::SetMenuItemBits(int menu_type, int bits)
{
    wxCHECK_RET(menu_type >= 0 && menu_type < TAVRIN_MENU__MAX,
                wxT("Invalid menu type in wxTavrinMenuManager::SetMenuItemBits"));
    // Affects menus created from now on; those already built are not changed, nor are accelerator
    // entries already collected by InitAcceleratorEntries.
    m_menuItemBits[menu_type] = bits;
}

// ----------------------------------------------------------------------------
// The command table
// ----------------------------------------------------------------------------

const wxTavrinCommandInfo* wxTavrinMenuManager::FindCommandInfo(int id, int context)
{
    const wxTavrinCommandInfo* found = NULL;
    // A row with id 0 ends the table, so 0 cannot serve as a command id.
    for (const wxTavrinCommandInfo* info = wxTavrinCommandTable; info->id != 0; info++)
    {
        if (info->id != id)
            continue;
        // A row for the exact context wins wherever it stands in the table. Asked for
        // ID_TAVRIN_CLOSE_PAGE in TAVRIN_COMMAND_WINDOW_MENU, the search returns that row if there
        // is one and otherwise falls back to the plain menu row.
        if (info->context == context)
            return info;
        // Only remembered, not returned, because a row for the exact context may still follow.
        if (info->context == TAVRIN_COMMAND_MENU)
            found = info;
    }
    return found;
}

wxString wxTavrinMenuManager::GetCommandLabel(int id, int context)
{
    const wxTavrinCommandInfo* info = FindCommandInfo(id, context);
    if (!info)
        return wxString();
    // NULL selects the stock label below, whereas an empty text in the table is a label of its own
    // and gives an empty string.
    if (info->label)
        return TranslateText(info->label);
    return wxGetStockLabelEx(info->stockLabelId, wxSTOCK_WITH_MNEMONIC);
}

wxString wxTavrinMenuManager::GetCommandHelp(int id, int context)
{
    const wxTavrinCommandInfo* info = FindCommandInfo(id, context);
    return info ? TranslateText(info->help) : wxString();
}

wxString wxTavrinMenuManager::GetToolShortHelp(int id) const
{
    const wxTavrinCommandInfo* info = FindCommandInfo(id);
    if (!info)
        return wxString();
    // Without a tip in the table the stock label serves as one. It is looked up by the command id
    // itself, not by the row's stockLabelId, which GetCommandLabel uses.
    if (!info->toolTip)
        return wxGetLabelAccelText(wxGetStockLabelEx(id, wxSTOCK_WITHOUT_ELLIPSIS), m_accelEntries,
                                   id);
    const wxString tip = TranslateText(info->toolTip);
    // The tip is combined with m_accelEntries only where the row asks for it. Entries have to be
    // in that array, for instance through InitAcceleratorEntries, before the tool bar is built,
    // because the tip is fixed when AddTool runs.
    return info->toolTipKeys ? wxGetLabelAccelText(tip, m_accelEntries, id) : tip;
}

wxString wxTavrinMenuManager::GetToolLongHelp(int id)
{
    const wxTavrinCommandInfo* info = FindCommandInfo(id);
    if (!info)
        return wxString();
    // NULL falls back to the stock help of the id; an empty text in the table suppresses help
    // altogether, as TranslateText returns it empty.
    return info->toolHelp ? TranslateText(info->toolHelp) : wxGetStockHelpString(id);
}

// ----------------------------------------------------------------------------
// Pop-up menus and the menu bar
// ----------------------------------------------------------------------------

// The menu kinds in the order of the menu bar and of the editor's pop-up
// menu, with the ids of their submenu items.
static const struct
{
    // Index into m_menuItemBits and the selector for CreateMenuOfType.
    int type;
    // Supplies the title through GetCommandLabel in both uses; the pop-up menu also gives it to
    // the submenu item, while the menu bar uses it for the title alone.
    int id;
} s_menuOrder[] = {
    {TAVRIN_MENU_FILE_MENU, ID_TAVRIN_MENU_FILE},
    {TAVRIN_MENU_EDIT_MENU, ID_TAVRIN_MENU_EDIT},
    {TAVRIN_MENU_VIEW_MENU, ID_TAVRIN_MENU_VIEW},
    {TAVRIN_MENU_SEARCH_MENU, ID_TAVRIN_MENU_SEARCH},
    {TAVRIN_MENU_TOOLS_MENU, ID_TAVRIN_MENU_TOOLS},
    {TAVRIN_MENU_INSERT_MENU, ID_TAVRIN_MENU_INSERT},
    {TAVRIN_MENU_BOOKMARK_MENU, ID_TAVRIN_MENU_BOOKMARK},
    {TAVRIN_MENU_PREFS_MENU, ID_TAVRIN_MENU_PREFS},
    {TAVRIN_MENU_WINDOW_MENU, ID_TAVRIN_MENU_WINDOW},
    {TAVRIN_MENU_HELP_MENU, ID_TAVRIN_MENU_HELP},
};

// Makes a new menu that the caller owns, or gives NULL. Bits other than zero do not guarantee a
// menu: a help menu outside a frame has no item, and the tools and insert menus are left out when
// read-only is set.
wxMenu* wxTavrinMenuManager::CreateMenuOfType(int menu_type)
{
    if (GetMenuItemBits(menu_type) == 0)
        return NULL;

    switch (menu_type)
    {
        case TAVRIN_MENU_FILE_MENU:
            return CreateFileMenu();
        case TAVRIN_MENU_EDIT_MENU:
            return CreateEditMenu();
        case TAVRIN_MENU_VIEW_MENU:
            return CreateViewMenu();
        case TAVRIN_MENU_SEARCH_MENU:
            return CreateSearchMenu();
        case TAVRIN_MENU_TOOLS_MENU:
            return CreateToolsMenu();
        case TAVRIN_MENU_INSERT_MENU:
            return CreateInsertMenu();
        case TAVRIN_MENU_BOOKMARK_MENU:
            return CreateBookmarkMenu();
        case TAVRIN_MENU_PREFS_MENU:
            return CreatePreferenceMenu();
        case TAVRIN_MENU_WINDOW_MENU:
            return CreateWindowMenu();
        case TAVRIN_MENU_HELP_MENU:
            return CreateHelpMenu();
    }
    return NULL;
}

wxMenu* wxTavrinMenuManager::CreateEditorPopupMenu(wxMenu* menu)
{
    wxTavrinMenuBuilder builder(menu);
    for (size_t n = 0; n < WXSIZEOF(s_menuOrder); n++)
    {
        wxMenu* subMenu = CreateMenuOfType(s_menuOrder[n].type);
        // Tested before the group is opened, so a kind without a menu leaves no trace. Three kinds
        // with menus give five entries: three submenus and the two separators between them.
        if (!subMenu)
            continue;
        builder.Group();
        builder.SubMenu(s_menuOrder[n].id, subMenu);
    }
    return builder.Finish();
}

bool wxTavrinMenuManager::CreateMenuBar(wxMenuBar* menuBar, bool for_frame)
{
    wxCHECK_MSG(menuBar, false, wxT("Invalid wxMenuBar"));

    // The bar may hold menus already; the result reports whether this call added one.
    const size_t count = menuBar->GetMenuCount();
    // The frame flag is needed just while the menus are made, since the create methods read it for
    // Close, Exit, full screen and About. It is noted whether the flag was clear before, so that a
    // flag set by the caller is still there afterwards.
    const bool addFrame = for_frame && !HasMenuFlag(TAVRIN_MENU_FRAME);
    if (addFrame)
        m_flags |= TAVRIN_MENU_FRAME;

    for (size_t n = 0; n < WXSIZEOF(s_menuOrder); n++)
    {
        wxMenu* menu = CreateMenuOfType(s_menuOrder[n].type);
        // The menu bar takes ownership of the menu. A kind that gives NULL gets no title, so the
        // bar shows no empty menus.
        if (menu)
            menuBar->Append(menu, GetCommandLabel(s_menuOrder[n].id));
    }

    // Cleared again so that a pop-up menu created later from the same manager does not receive the
    // frame items.
    if (addFrame)
        m_flags &= ~TAVRIN_MENU_FRAME;
    return menuBar->GetMenuCount() > count;
}

wxMenu* wxTavrinMenuManager::CreateSplitterPopupMenu(wxMenu* menu)
{
    // CreateWindowMenu passes its own menu here. This builder then owns nothing, and its Finish
    // leaves the menu with the caller.
    wxTavrinMenuBuilder builder(menu);
    builder.Item(ID_TAVRIN_UNSPLIT);
    builder.Item(ID_TAVRIN_SPLIT_HORIZONTAL);
    builder.Item(ID_TAVRIN_SPLIT_VERTICAL);
    return builder.Finish();
}

wxMenu* wxTavrinMenuManager::CreateNotebookPopupMenu(wxMenu* menu)
{
    wxTavrinMenuBuilder builder(menu);
    // The notebook context lets the table word these commands differently from the main menus; ids
    // without such a row use the plain one.
    builder.Item(wxID_NEW, TAVRIN_COMMAND_NOTEBOOK_POPUP);
    builder.Item(wxID_OPEN, TAVRIN_COMMAND_NOTEBOOK_POPUP);
    builder.Item(ID_TAVRIN_SAVE_ALL, TAVRIN_COMMAND_NOTEBOOK_POPUP);
    builder.Group();
    builder.Item(ID_TAVRIN_PREVIOUS_PAGE, TAVRIN_COMMAND_NOTEBOOK_POPUP);
    builder.Item(ID_TAVRIN_NEXT_PAGE, TAVRIN_COMMAND_NOTEBOOK_POPUP);
    // Handed over empty on purpose of the id: SubMenu rejects NULL but not a menu without items,
    // so the entry is present even though this method puts no pages into it.
    builder.SubMenu(ID_TAVRIN_MENU_GOTO_PAGE, new wxMenu);
    builder.Group();
    builder.Item(ID_TAVRIN_CLOSE_PAGE, TAVRIN_COMMAND_NOTEBOOK_POPUP);
    builder.Item(ID_TAVRIN_CLOSE_ALL_PAGES, TAVRIN_COMMAND_NOTEBOOK_POPUP);
    builder.SubMenu(ID_TAVRIN_MENU_CLOSE_PAGE, new wxMenu);
    builder.Group();
    builder.Item(ID_TAVRIN_WINDOWS, TAVRIN_COMMAND_NOTEBOOK_POPUP);
    return builder.Finish();
}

// ----------------------------------------------------------------------------
// The menus
// ----------------------------------------------------------------------------

wxMenu* wxTavrinMenuManager::CreateFileMenu(wxMenu* menu)
{
    const int type = TAVRIN_MENU_FILE_MENU;
    const bool notebook = HasMenuFlag(TAVRIN_MENU_NOTEBOOK);
    const bool frame = HasMenuFlag(TAVRIN_MENU_FRAME);
    wxTavrinMenuBuilder builder(menu);

    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_FILE_NEW)))
        builder.Item(wxID_NEW);
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_FILE_OPEN)))
        builder.Item(wxID_OPEN);
    // The frame flag is part of the condition, not a test inside the group, so that outside a
    // frame no group is opened at all.
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_FILE_CLOSE) && frame))
    {
        builder.Item(ID_TAVRIN_CLOSE_PAGE);
        if (notebook)
            builder.Item(ID_TAVRIN_CLOSE_ALL_PAGES);
    }
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_FILE_SAVE)))
    {
        // Save and Save All start disabled, in step with the tools that CreateToolBar makes;
        // DoEnableItem can switch both by id.
        builder.Item(wxID_SAVE)->Enable(false);
        builder.Item(wxID_SAVEAS);
        if (notebook)
            builder.Item(ID_TAVRIN_SAVE_ALL)->Enable(false);
        builder.Item(wxID_REVERT);
    }
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_FILE_EXPORT)))
        builder.Item(ID_TAVRIN_EXPORT);
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_FILE_PROPERTIES)))
        builder.Item(ID_TAVRIN_PROPERTIES);
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_FILE_PRINT)))
        builder.Items(
            {wxID_PRINT, wxID_PREVIEW, ID_TAVRIN_PRINT_PAGE_SETUP, ID_TAVRIN_PRINT_OPTIONS});
    // Exit depends on the frame flag alone and on none of the file bits. With the bits at zero,
    // however, CreateMenuOfType does not get this far.
    if (builder.Group(frame))
        builder.Item(wxID_EXIT);
    return builder.Finish();
}

wxMenu* wxTavrinMenuManager::CreateEditMenu(wxMenu* menu)
{
    const int type = TAVRIN_MENU_EDIT_MENU;
    // Read-only removes the changing commands from the menu instead of disabling them, so
    // EnableEditorItems cannot bring them back; the menu has to be created anew.
    const bool editable = !HasMenuFlag(TAVRIN_MENU_READONLY);
    wxTavrinMenuBuilder builder(menu);

    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_EDIT_UNDOREDO) && editable))
        builder.Items({wxID_UNDO, wxID_REDO});
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_EDIT_CUTCOPYPASTE)))
    {
        // Tested item by item, as the copy commands of this group remain useful in a read-only
        // editor.
        if (editable)
            builder.Item(wxID_CUT);
        builder.Items({wxID_COPY, ID_TAVRIN_COPY_HTML});
        if (editable)
            builder.Items({wxID_PASTE, ID_TAVRIN_PASTE_RECT});
        if (HasMenuFlag(TAVRIN_MENU_NOTEBOOK))
            builder.Item(ID_TAVRIN_PASTE_NEW);
        builder.Item(wxID_CLEAR);
    }
    // Not tied to any bit, so a call of this method always yields a menu with at least one item.
    builder.Group();
    builder.Item(wxID_SELECTALL);

    // the menu holds "Select All" already, so these groups always get their
    // separators
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_EDIT_LINE)))
    {
        // A builder of its own, because the items depend on read-only. Copying a line is offered
        // in either case, so the submenu is never empty and Finish does not give NULL.
        wxTavrinMenuBuilder lineMenu(NULL);
        if (editable)
            lineMenu.Item(ID_TAVRIN_LINE_CUT);
        lineMenu.Item(ID_TAVRIN_LINE_COPY);
        if (editable)
            lineMenu.Items(
                {ID_TAVRIN_LINE_DELETE, ID_TAVRIN_LINE_TRANSPOSE, ID_TAVRIN_LINE_DUPLICATE});
        builder.SubMenu(ID_TAVRIN_MENU_LINE_EDITING, lineMenu.Finish());
    }
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_EDIT_READONLY) && editable))
        builder.Item(ID_TAVRIN_READONLY);
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_EDIT_COMPLETEWORD) && editable))
        builder.Item(ID_TAVRIN_COMPLETEWORD);
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_EDIT_COPYPATH)))
        builder.Item(ID_TAVRIN_COPYPATH);
    return builder.Finish();
}

wxMenu* wxTavrinMenuManager::CreateSearchMenu(wxMenu* menu)
{
    const int type = TAVRIN_MENU_SEARCH_MENU;
    wxTavrinMenuBuilder builder(menu);

    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_SEARCH_FINDREPLACE)))
    {
        builder.Items({wxID_FIND, ID_TAVRIN_FIND_NEXT, ID_TAVRIN_FIND_PREV, ID_TAVRIN_FIND_DOWN});
        // Searching stays available in a read-only editor; replacing does not.
        if (!HasMenuFlag(TAVRIN_MENU_READONLY))
            builder.Item(wxID_REPLACE);
    }
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_SEARCH_GOTO)))
        builder.Item(ID_TAVRIN_GOTO_LINE);
    return builder.Finish();
}

wxMenu* wxTavrinMenuManager::CreateToolsMenu(wxMenu* menu)
{
    // Returned before a builder exists, so a given menu comes back untouched and NULL stays NULL,
    // which makes CreateMenuOfType report no menu.
    if (HasMenuFlag(TAVRIN_MENU_READONLY))
        return menu;

    const int type = TAVRIN_MENU_TOOLS_MENU;
    wxTavrinMenuBuilder builder(menu);
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_TOOLS_CASE)))
        builder.Items({ID_TAVRIN_UPPERCASE, ID_TAVRIN_LOWERCASE});
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_TOOLS_INDENT)))
        builder.Items({ID_TAVRIN_INCREASE_INDENT, ID_TAVRIN_DECREASE_INDENT});
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_TOOLS_JOINSPLIT)))
        builder.Items({ID_TAVRIN_LINES_JOIN, ID_TAVRIN_LINES_SPLIT});
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_TOOLS_TABS_SPACES)))
        builder.Items({ID_TAVRIN_TABS_TO_SPACES, ID_TAVRIN_SPACES_TO_TABS});
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_TOOLS_EOL)))
        builder.Item(ID_TAVRIN_CONVERT_EOL);
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_TOOLS_WHITESPACE)))
        builder.Items(
            {ID_TAVRIN_REMOVE_TRAILING_WHITESPACE, ID_TAVRIN_REMOVE_WHITESPACE_AT_CURSOR});
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_TOOLS_COLUMNIZE)))
        builder.Item(ID_TAVRIN_COLUMNIZE);
    return builder.Finish();
}

wxMenu* wxTavrinMenuManager::CreateInsertMenu(wxMenu* menu)
{
    if (HasMenuFlag(TAVRIN_MENU_READONLY))
        return menu;

    // one group: no separator between the two items
    wxTavrinMenuBuilder builder(menu);
    if (HasMenuItemBits(TAVRIN_MENU_INSERT_MENU, TAVRIN_MENU_INSERT_TEXT))
        builder.Item(ID_TAVRIN_INSERT_TEXT);
    if (HasMenuItemBits(TAVRIN_MENU_INSERT_MENU, TAVRIN_MENU_INSERT_DATETIME))
        builder.Item(ID_TAVRIN_INSERT_DATETIME);
    return builder.Finish();
}

wxMenu* wxTavrinMenuManager::CreateViewMenu(wxMenu* menu)
{
    const int type = TAVRIN_MENU_VIEW_MENU;
    // Preference items use this base plus the preference number as their id. CheckPrefItems forms
    // the same sum to find them, and EnableEditorItems covers the range up to
    // ID_TAVRIN_PREF__LAST.
    const int pref = ID_TAVRIN_PREF__FIRST;
    wxTavrinMenuBuilder builder(menu);

    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_VIEW_WRAP)))
        builder.Item(pref + TAVRIN_PREF_WRAP_MODE);
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_VIEW_GUI)))
    {
        builder.Items({ID_TAVRIN_VIEW_NONPRINT, pref + TAVRIN_PREF_VIEW_EOL,
                       pref + TAVRIN_PREF_VIEW_WHITESPACE});
        // Plain separators are enough inside this group, since what stands around them does not
        // depend on bits. The group comes to seven entries: three items, two separators and two
        // submenus.
        builder.Separator();
        builder.SubMenu(ID_TAVRIN_MENU_GUIDES,
                        {pref + TAVRIN_PREF_INDENT_GUIDES, pref + TAVRIN_PREF_EDGE_MODE,
                         pref + TAVRIN_PREF_EDGE_COLUMN});
        builder.Separator();
        builder.SubMenu(ID_TAVRIN_MENU_MARGINS,
                        {pref + TAVRIN_PREF_VIEW_LINE_MARGIN, pref + TAVRIN_PREF_VIEW_MARKER_MARGIN,
                         pref + TAVRIN_PREF_VIEW_FOLD_MARGIN});
    }
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_VIEW_FOLD)))
        builder.SubMenu(ID_TAVRIN_MENU_FOLDING,
                        {ID_TAVRIN_FOLDS_TOGGLE_CURRENT, ID_TAVRIN_FOLDS_COLLAPSE_LEVEL,
                         ID_TAVRIN_FOLDS_EXPAND_LEVEL, ID_TAVRIN_FOLDS_COLLAPSE_ALL,
                         ID_TAVRIN_FOLDS_EXPAND_ALL});
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_VIEW_HILIGHT)))
        builder.Item(pref + TAVRIN_PREF_HIGHLIGHT_SYNTAX);
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_VIEW_ZOOM)))
        builder.Item(pref + TAVRIN_PREF_ZOOM);
    // Full screen concerns the window around the editor, so it needs the frame flag besides its
    // bit.
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_VIEW_FULLSCREEN) &&
                      HasMenuFlag(TAVRIN_MENU_FRAME)))
        builder.Item(ID_TAVRIN_SHOW_FULLSCREEN);
    return builder.Finish();
}

wxMenu* wxTavrinMenuManager::CreateBookmarkMenu(wxMenu* menu)
{
    // One test decides about the whole menu. The items below are then added without conditions,
    // which is why fixed separators can be used in place of groups.
    if (!HasMenuItemBits(TAVRIN_MENU_BOOKMARK_MENU, TAVRIN_MENU_BOOKMARK_ALL))
        return menu;

    wxTavrinMenuBuilder builder(menu);
    builder.Item(ID_TAVRIN_BOOKMARKS);
    builder.Separator();
    builder.Item(ID_TAVRIN_BOOKMARK_TOGGLE);
    builder.Separator();
    builder.Items({ID_TAVRIN_BOOKMARK_FIRST, ID_TAVRIN_BOOKMARK_PREVIOUS, ID_TAVRIN_BOOKMARK_NEXT,
                   ID_TAVRIN_BOOKMARK_LAST});
    builder.Separator();
    builder.Item(ID_TAVRIN_BOOKMARK_CLEAR);
    return builder.Finish();
}

wxMenu* wxTavrinMenuManager::CreatePreferenceMenu(wxMenu* menu)
{
    const int type = TAVRIN_MENU_PREFS_MENU;
    const int pref = ID_TAVRIN_PREF__FIRST;
    wxTavrinMenuBuilder builder(menu);

    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_PREFS_DLG)))
        builder.Item(ID_TAVRIN_SHOW_PREF_DIALOG);
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_PREFS_INDENT)))
        builder.Items({pref + TAVRIN_PREF_USE_TABS, pref + TAVRIN_PREF_TAB_INDENTS,
                       pref + TAVRIN_PREF_BACKSPACE_UNINDENTS, pref + TAVRIN_PREF_AUTO_INDENT,
                       pref + TAVRIN_PREF_TAB_WIDTH, pref + TAVRIN_PREF_INDENT_WIDTH});
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_PREFS_EOL)))
        builder.Item(pref + TAVRIN_PREF_EOL_MODE);
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_PREFS_SAVE)))
        builder.Item(ID_TAVRIN_SAVE_PREFERENCES);
    return builder.Finish();
}

wxMenu* wxTavrinMenuManager::CreateWindowMenu(wxMenu* menu)
{
    const int type = TAVRIN_MENU_WINDOW_MENU;
    wxTavrinMenuBuilder builder(menu);

    // The split commands are appended to this same menu. They raise its entry count, so this
    // builder sees a filled group and keeps the separator in front of it.
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_WINDOW_SPLIT)))
        CreateSplitterPopupMenu(builder.GetMenu());
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_WINDOW_SIDEBAR)))
        builder.Item(ID_TAVRIN_SHOW_SIDEBAR);
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_WINDOW_PREVNEXT)))
        builder.Items({ID_TAVRIN_PREVIOUS_PAGE, ID_TAVRIN_NEXT_PAGE});
    if (builder.Group(HasMenuItemBits(type, TAVRIN_MENU_WINDOW_WINDOWS)))
        builder.Item(ID_TAVRIN_WINDOWS);
    // Closing is offered whatever the bits say. The window context may give it another wording
    // than the item with the same id in the file menu.
    builder.Group();
    builder.Item(ID_TAVRIN_CLOSE_PAGE, TAVRIN_COMMAND_WINDOW_MENU);
    return builder.Finish();
}

wxMenu* wxTavrinMenuManager::CreateHelpMenu(wxMenu* menu)
{
    wxTavrinMenuBuilder builder(menu);
    // About is the one item here, so without its bit or outside a frame the builder stays empty
    // and a menu made by it is dropped.
    if (HasMenuItemBits(TAVRIN_MENU_HELP_MENU, TAVRIN_MENU_HELP_ABOUT) &&
        HasMenuFlag(TAVRIN_MENU_FRAME))
        builder.Item(wxID_ABOUT);
    return builder.Finish();
}

wxMenu* wxTavrinMenuManager::CreateInsertCharsMenu(wxMenu* menu, int types)
{
    wxTavrinMenuBuilder builder(menu);
    // The characters go straight into the menu and the expressions into a submenu; types may ask
    // for both, and with neither a menu made here ends as NULL.
    if (types & TAVRIN_MENU_INSERTCHARS_CHARS)
        builder.Items(
            {ID_TAVRIN_INSERTCHARS_TAB, ID_TAVRIN_INSERTCHARS_CR, ID_TAVRIN_INSERTCHARS_LF});
    if (types & TAVRIN_MENU_INSERTCHARS_REGEXP)
    {
        wxTavrinMenuBuilder regexp(NULL);
        // Both loops count through the ids, so each range has to stay consecutive and every id in
        // it needs a row in the command table. A new id belongs between the bounds of its range.
        for (int id = ID_TAVRIN_INSERTCHARS_ANYCHAR; id <= ID_TAVRIN_INSERTCHARS_0OR1; id++)
            regexp.Item(id);
        regexp.Separator();
        for (int id = ID_TAVRIN_INSERTCHARS_ALNUM; id <= ID_TAVRIN_INSERTCHARS_TABCHARS; id++)
            regexp.Item(id);
        builder.SubMenu(ID_TAVRIN_MENU_INSERTCHARS_REGEXP, regexp.Finish());
    }
    return builder.Finish();
}

// ----------------------------------------------------------------------------
// The tool bar
// ----------------------------------------------------------------------------

void wxTavrinMenuManager::AddTool(wxToolBar* toolBar, int id) const
{
    const wxTavrinCommandInfo* info = FindCommandInfo(id);
    // A tool needs art of its own in the table; a row with nothing but menu art is refused, as is
    // an unknown id.
    wxCHECK_RET(info && info->toolArt, wxT("Unknown tool in wxTavrinMenuManager"));

    toolBar->AddTool(id, wxEmptyString,
                     wxArtProvider::GetBitmap(info->toolArt, wxART_TOOLBAR, wxDefaultSize),
                     wxNullBitmap, wxITEM_NORMAL, GetToolShortHelp(id), GetToolLongHelp(id), NULL);
}

bool wxTavrinMenuManager::CreateToolBar(wxToolBar* toolBar)
{
    wxCHECK_MSG(toolBar, false, wxT("Invalid toolbar"));

    // Tools may be there already, so the result compares with this count instead of with zero.
    const size_t count = toolBar->GetToolsCount();

    // The file tools form the first group and get no separator in front, not even when the bar
    // already holds tools.
    if (HasToolbarToolBits(TAVRIN_TOOLBAR_FILE_NEW))
        AddTool(toolBar, wxID_NEW);
    if (HasToolbarToolBits(TAVRIN_TOOLBAR_FILE_OPEN))
        AddTool(toolBar, wxID_OPEN);
    if (HasToolbarToolBits(TAVRIN_TOOLBAR_FILE_SAVE))
    {
        AddTool(toolBar, wxID_SAVE);
        AddTool(toolBar, wxID_SAVEAS);
        // The tool has to be added before it can be disabled, as EnableTool finds it by its id.
        toolBar->EnableTool(wxID_SAVE, false);
        if (HasMenuFlag(TAVRIN_MENU_NOTEBOOK))
        {
            AddTool(toolBar, ID_TAVRIN_SAVE_ALL);
            toolBar->EnableTool(ID_TAVRIN_SAVE_ALL, false);
        }
    }

    // the further groups, each after a separator when tools precede it
    static const struct
    {
        int bit;
        // Unused places are zero and end the list: Undo and Redo leave four of them. The bookmark
        // group fills all six and has no zero, so the loop below also needs the bound on the array
        // size. A longer group needs a larger array.
        int ids[6];
    } groups[] = {
        {TAVRIN_TOOLBAR_EDIT_CUTCOPYPASTE, {wxID_CUT, wxID_COPY, wxID_PASTE}},
        {TAVRIN_TOOLBAR_EDIT_UNDOREDO, {wxID_UNDO, wxID_REDO}},
        {TAVRIN_TOOLBAR_EDIT_FINDREPLACE,
         {wxID_FIND, ID_TAVRIN_FIND_NEXT, ID_TAVRIN_FIND_PREV, wxID_REPLACE}},
        {TAVRIN_TOOLBAR_EDIT_FINDCOMBO, {ID_TAVRIN_TOOLBAR_FIND_COMBO}},
        {TAVRIN_TOOLBAR_EDIT_ZOOM, {ID_TAVRIN_ZOOM_OUT, ID_TAVRIN_ZOOM_IN}},
        {TAVRIN_TOOLBAR_BOOKMARK,
         {ID_TAVRIN_BOOKMARK_TOGGLE, ID_TAVRIN_BOOKMARK_FIRST, ID_TAVRIN_BOOKMARK_PREVIOUS,
          ID_TAVRIN_BOOKMARK_NEXT, ID_TAVRIN_BOOKMARK_LAST, ID_TAVRIN_BOOKMARK_CLEAR}},
        {TAVRIN_TOOLBAR_PRINT, {wxID_PRINT, wxID_PREVIEW}},
        {TAVRIN_TOOLBAR_FRAME_EXIT, {wxID_EXIT}},
    };

    for (size_t n = 0; n < WXSIZEOF(groups); n++)
    {
        if (!HasToolbarToolBits(groups[n].bit))
            continue;
        // Counts whatever the bar holds, including tools from before this call, so the first group
        // on an empty bar starts without a separator.
        if (toolBar->GetToolsCount() > 0)
            toolBar->AddSeparator();
        for (size_t i = 0; i < WXSIZEOF(groups[n].ids) && groups[n].ids[i]; i++)
        {
            const int id = groups[n].ids[i];
            // This id stands for a control and not for a button, so it must not reach AddTool,
            // which would look for tool art.
            if (id == ID_TAVRIN_TOOLBAR_FIND_COMBO)
            {
                // Enter in it searches (wxTavrinFindComboBoxText).
                wxComboBox* combo =
                    new wxComboBox(toolBar, ID_TAVRIN_TOOLBAR_FIND_COMBO, wxEmptyString,
                                   wxDefaultPosition, wxSize(200, -1), 0, NULL, wxTE_PROCESS_ENTER,
                                   wxDefaultValidator, wxT("comboBox"));
                // The combo box was created as a child of the tool bar, which a control needs to
                // be before it can be added.
                toolBar->AddControl(combo, wxEmptyString);
            }
            else
            {
                AddTool(toolBar, id);
            }
        }
    }

    // Tools added so far need not show until Realize lays out the bar, so it comes after the last
    // of them.
    toolBar->Realize();
    return toolBar->GetToolsCount() > count;
}

// ----------------------------------------------------------------------------
// Enabling the editor's commands
// ----------------------------------------------------------------------------

void wxTavrinMenuManager::EnableEditorItems(bool enable, wxMenu* menu, wxMenuBar* menuBar,
                                            wxToolBar* toolBar)
{
    // Keeps the last requested state; menus that are not passed in here are not brought up to date
    // by it.
    m_enabledEditorItems = enable;

    // Covers the whole preference range, both ends included. Ids without an item in these menus
    // are simply not found.
    for (int id = ID_TAVRIN_PREF__FIRST; id <= ID_TAVRIN_PREF__LAST; id++)
        DoEnableItem(menu, menuBar, toolBar, id, enable);
    // Ids held by this manager, in addition to the fixed list below, which ends with a zero.
    for (size_t n = 0; n < m_editorItemIds.GetCount(); n++)
        DoEnableItem(menu, menuBar, toolBar, m_editorItemIds[n], enable);
    for (const int* id = wxTavrinEditorCommandIds; *id != 0; id++)
        DoEnableItem(menu, menuBar, toolBar, *id, enable);
}

// ----------------------------------------------------------------------------
// Accelerators
// ----------------------------------------------------------------------------

void wxTavrinMenuManager::InitAcceleratorEntries()
{
    // The entries are collected once. A second call would append each of them again, and bits
    // changed after the first call have no effect on the array.
    if (m_accelEntriesAdded)
        return;
    m_accelEntriesAdded = true;

    for (const wxTavrinAccelInfo* info = wxTavrinAccelTable; info->id != 0; info++)
    {
        // Keys of a menu kind that is switched off are left out, so the bits have to be set before
        // the first call.
        if (GetMenuItemBits(info->menuType) == 0)
            continue;
        // For stock entries the key comes from the helper by id, and the row's own keyCode is not
        // used.
        if (info->flags == TAVRIN_ACCEL_STOCK)
            m_accelEntries.Add(
                new wxAcceleratorEntry(wxAcceleratorHelper::GetStockAccelerator(info->id)));
        else
            m_accelEntries.Add(new wxAcceleratorEntry(info->flags, info->keyCode, info->id));
    }
}

bool wxTavrinMenuManager::GetMenuItemAccelerators(wxMenu* menu,
                                                  wxTavrinAcceleratorArray* accelEntries)
{
    if (!menu || !accelEntries)
        return false;

    bool found = false;
    for (wxMenuItemList::compatibility_iterator node = menu->GetMenuItems().GetFirst(); node;
         node = node->GetNext())
    {
        wxMenuItem* item = node->GetData();
        // GetAccel returns a new object that belongs to the caller, or NULL for an item without a
        // key. The unique_ptr deletes it if it turns out to be a duplicate.
        std::unique_ptr<wxAcceleratorEntry> entry(item->GetAccel());
        if (entry)
        {
            // Set before the duplicate test: the result says that the menu has accelerators, not
            // that new ones were added.
            found = true;
            // An entry parsed from a label does not carry the item's command, so the id is filled
            // in. This has to precede HasAccelEntry, which compares commands too.
            entry->Set(entry->GetFlags(), entry->GetKeyCode(), item->GetId());
            // Release hands the object over to the array; CreateAcceleratorTable passes an owning
            // one.
            if (!HasAccelEntry(*accelEntries, *entry))
                accelEntries->Add(entry.release());
        }
        if (item->IsSubMenu() && GetMenuItemAccelerators(item->GetSubMenu(), accelEntries))
            found = true;
    }
    return found;
}

wxAcceleratorTable wxTavrinMenuManager::CreateAcceleratorTable(wxMenu* menu, wxMenuBar* menuBar)
{
    wxTavrinOwnedAcceleratorArray entries;
    // All menus feed one array, so a command that appears in the menu and in the bar with the same
    // key ends up in the table once.
    GetMenuItemAccelerators(menu, &entries);
    for (size_t n = 0; menuBar && n < menuBar->GetMenuCount(); n++)
        GetMenuItemAccelerators(menuBar->GetMenu(n), &entries);

    // The array holds pointers, while wxAcceleratorTable expects the entries side by side in
    // memory, so they are copied into a vector.
    std::vector<wxAcceleratorEntry> table;
    for (size_t n = 0; n < entries.GetCount(); n++)
        table.push_back(*entries[n]);
    // An empty vector has no first element to point to, hence NULL together with a count of 0.
    return wxAcceleratorTable(int(table.size()), table.empty() ? NULL : &table[0]);
}

// ----------------------------------------------------------------------------
// Item operations
// ----------------------------------------------------------------------------

bool wxTavrinMenuManager::DoEnableItem(wxMenu* menu, wxMenuBar* menuBar, wxToolBar* toolBar, int id,
                                       bool enable)
{
    const bool found =
        ForEachMenuItem(menu, menuBar, id, [enable](wxMenuItem* item) { item->Enable(enable); });
    if (toolBar)
        toolBar->EnableTool(id, enable);
    // With a tool bar the answer is true whether or not it has a tool with this id; only without
    // one does it tell if a menu item was found.
    return found || toolBar;
}

bool wxTavrinMenuManager::DoCheckItem(wxMenu* menu, wxMenuBar* menuBar, wxToolBar* toolBar, int id,
                                      bool check)
{
    // wx asserts when a plain item is checked
    const bool found = ForEachMenuItem(menu, menuBar, id,
                                       [check](wxMenuItem* item)
                                       {
                                           // An item that cannot be checked is passed over but
                                           // still counts as found.
                                           if (item->IsCheckable())
                                               item->Check(check);
                                       });
    if (toolBar)
        toolBar->ToggleTool(id, check);
    return found || toolBar;
}

void wxTavrinMenuManager::CheckPrefItems(const wxTavrinPrefs& prefs, wxMenu* menu,
                                         wxMenuBar* menuBar, wxToolBar* toolBar)
{
    // Checked ahead of the test for targets, so invalid preferences are reported even when there
    // is nothing to update.
    wxCHECK_RET(prefs.IsOk(), wxT("Prefs not created"));
    if (!menu && !menuBar && !toolBar)
        return;
    // The list ends with a negative number because 0 is a valid preference number, unlike in the
    // id lists, which end with 0. Any value other than 0 sets the check mark, so a mode of 2 shows
    // as checked just like 1.
    for (const int* pref_n = wxTavrinPrefCheckIds; *pref_n >= 0; pref_n++)
        DoCheckItem(menu, menuBar, toolBar, ID_TAVRIN_PREF__FIRST + *pref_n,
                    prefs.GetPrefInt(*pref_n) != 0);
}

bool wxTavrinMenuManager::DoSetTextItem(wxMenu* menu, wxMenuBar* menuBar, int id,
                                        const wxString& text)
{
    // The text replaces the whole label, including a key after a tab, so pass that along if the
    // item is to keep its accelerator. The result is false when no item has the id.
    return ForEachMenuItem(menu, menuBar, id,
                           [&text](wxMenuItem* item) { item->SetItemLabel(text); });
}

wxMenuItem* wxTavrinMenuManager::CreateMenuItem(wxMenu* menu, int id, const wxString& label,
                                                const wxString& help, wxItemKind kind,
                                                const wxBitmap& bitmap)
{
    // The menu is given as the parent but does not own the item yet. It belongs to the caller
    // until it is appended, which wxTavrinMenuBuilder::Item does right away.
    wxMenuItem* item = new wxMenuItem(menu, id, label, help, kind);
    // Art that could not be found gives an invalid bitmap; the item then stays a plain text item.
    if (bitmap.IsOk())
        item->SetBitmap(bitmap);
    return item;
}
