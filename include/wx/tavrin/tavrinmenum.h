/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinmenum.h
// Purpose:     wxTavrinMenuManager: the command table and the builder of
//              menus, tool bars, pop-up menus and accelerator tables
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINMENUM_H_
#define _WX_TAVRIN_TAVRINMENUM_H_

#include <wx/tavrin/wxext.h>
#include <wx/accel.h>
#include <wx/bitmap.h>
#include <wx/dynarray.h>

class WXDLLIMPEXP_FWD_CORE wxMenu;
class WXDLLIMPEXP_FWD_CORE wxMenuBar;
class WXDLLIMPEXP_FWD_CORE wxMenuItem;
class WXDLLIMPEXP_FWD_CORE wxToolBar;
class WXDLLIMPEXP_TAVRIN wxTavrinPrefs;

// ----------------------------------------------------------------------------
// The command table: label, help text, kind, images and tool bar texts of
// every command that the menu manager builds an item or a tool for.
// ----------------------------------------------------------------------------

// Where an item is shown; a command may have its own texts there.
enum TavrinCommand_Context
{
    TAVRIN_COMMAND_MENU = 0,       // menus and the tool bar
    TAVRIN_COMMAND_NOTEBOOK_POPUP, // the notebook's pop-up menu
    TAVRIN_COMMAND_WINDOW_MENU     // the window menu
};

struct WXDLLIMPEXP_TAVRIN wxTavrinCommandInfo
{
    int id;
    int context;       // TAVRIN_COMMAND_MENU or where the row's texts apply
    const char* label; // untranslated own label, NULL for a stock label
    int stockLabelId;  // the stock id whose label is used when label is NULL
    const char* help;  // untranslated help text, "" for none
    wxItemKind kind;
    const char* menuArt;  // art id of the menu item, NULL for none
    const char* toolArt;  // art id of the tool, NULL when it is not a tool
    const char* toolTip;  // untranslated short help, NULL for the stock tip
    bool toolTipKeys;     // whether the short help ends with the key suffix
    const char* toolHelp; // untranslated long help, NULL for the stock help
};

// One default accelerator of a menu kind; TAVRIN_ACCEL_STOCK as flags takes
// the stock accelerator of the command.
struct WXDLLIMPEXP_TAVRIN wxTavrinAccelInfo
{
    int menuType;
    int flags;
    int keyCode;
    int id;
};

#define TAVRIN_ACCEL_STOCK (-1)

// The tables, each ended by a row with the id 0: the commands, the default
// accelerators in the order they are added, and the commands that need an
// editor in the order they are enabled.
extern WXDLLIMPEXP_DATA_TAVRIN(const wxTavrinCommandInfo) wxTavrinCommandTable[];
extern WXDLLIMPEXP_DATA_TAVRIN(const wxTavrinAccelInfo) wxTavrinAccelTable[];
extern WXDLLIMPEXP_DATA_TAVRIN(const int) wxTavrinEditorCommandIds[];
// The preferences whose check items show their value, in the order they are
// checked, ended by -1.
extern WXDLLIMPEXP_DATA_TAVRIN(const int) wxTavrinPrefCheckIds[];

// An accelerator list that owns its entries: they go with the list.
class wxTavrinOwnedAcceleratorArray : public wxTavrinAcceleratorArray
{
public:
    wxTavrinOwnedAcceleratorArray() {}
    ~wxTavrinOwnedAcceleratorArray() { WX_CLEAR_ARRAY(*this); }

private:
    wxDECLARE_NO_COPY_CLASS(wxTavrinOwnedAcceleratorArray);
};

// ----------------------------------------------------------------------------
// Flags, menu kinds and the bits of their item groups
// ----------------------------------------------------------------------------

enum TavrinMenu_Flags
{
    TAVRIN_MENU_NOTEBOOK = 0x1, // items that need a notebook
    TAVRIN_MENU_READONLY = 0x2, // leave out what changes the document
    TAVRIN_MENU_FRAME = 0x4     // items that need a frame
};

enum TavrinMenu_Type
{
    TAVRIN_MENU_FILE_MENU = 0,
    TAVRIN_MENU_EDIT_MENU,
    TAVRIN_MENU_VIEW_MENU,
    TAVRIN_MENU_SEARCH_MENU,
    TAVRIN_MENU_TOOLS_MENU,
    TAVRIN_MENU_INSERT_MENU,
    TAVRIN_MENU_BOOKMARK_MENU,
    TAVRIN_MENU_PREFS_MENU,
    TAVRIN_MENU_WINDOW_MENU,
    TAVRIN_MENU_HELP_MENU,

    TAVRIN_MENU__MAX
};

enum TavrinMenu_FileType
{
    TAVRIN_MENU_FILE_NEW = 0x01,
    TAVRIN_MENU_FILE_OPEN = 0x02,
    TAVRIN_MENU_FILE_CLOSE = 0x04,
    TAVRIN_MENU_FILE_SAVE = 0x08,
    TAVRIN_MENU_FILE_EXPORT = 0x10,
    TAVRIN_MENU_FILE_PROPERTIES = 0x20,
    TAVRIN_MENU_FILE_PRINT = 0x40,
    TAVRIN_MENU_FILE_DEFAULT = 0x7F
};

enum TavrinMenu_EditType
{
    TAVRIN_MENU_EDIT_CUTCOPYPASTE = 0x01,
    TAVRIN_MENU_EDIT_LINE = 0x02,
    TAVRIN_MENU_EDIT_UNDOREDO = 0x10,
    TAVRIN_MENU_EDIT_READONLY = 0x20,
    TAVRIN_MENU_EDIT_COMPLETEWORD = 0x40,
    TAVRIN_MENU_EDIT_COPYPATH = 0x80,
    TAVRIN_MENU_EDIT_DEFAULT = 0xD3
};

enum TavrinMenu_ViewType
{
    TAVRIN_MENU_VIEW_WRAP = 0x01,
    TAVRIN_MENU_VIEW_GUI = 0x02,
    TAVRIN_MENU_VIEW_FOLD = 0x04,
    TAVRIN_MENU_VIEW_ZOOM = 0x08,
    TAVRIN_MENU_VIEW_HILIGHT = 0x10,
    TAVRIN_MENU_VIEW_FULLSCREEN = 0x20,
    TAVRIN_MENU_VIEW_DEFAULT = 0x2F
};

enum TavrinMenu_SearchType
{
    TAVRIN_MENU_SEARCH_FINDREPLACE = 0x01,
    TAVRIN_MENU_SEARCH_GOTO = 0x02,
    TAVRIN_MENU_SEARCH_DEFAULT = 0x03
};

enum TavrinMenu_ToolsType
{
    TAVRIN_MENU_TOOLS_CASE = 0x01,
    TAVRIN_MENU_TOOLS_INDENT = 0x02,
    TAVRIN_MENU_TOOLS_JOINSPLIT = 0x04,
    TAVRIN_MENU_TOOLS_TABS_SPACES = 0x08,
    TAVRIN_MENU_TOOLS_EOL = 0x10,
    TAVRIN_MENU_TOOLS_WHITESPACE = 0x20,
    TAVRIN_MENU_TOOLS_COLUMNIZE = 0x80,
    TAVRIN_MENU_TOOLS_DEFAULT = 0xBF
};

enum TavrinMenu_InsertType
{
    TAVRIN_MENU_INSERT_TEXT = 0x01,
    TAVRIN_MENU_INSERT_DATETIME = 0x02,
    TAVRIN_MENU_INSERT_DEFAULT = 0x03
};

enum TavrinMenu_BookmarkType
{
    TAVRIN_MENU_BOOKMARK_ALL = 0x01,
    TAVRIN_MENU_BOOKMARK_DEFAULT = 0x01
};

enum TavrinMenu_PrefsType
{
    TAVRIN_MENU_PREFS_DLG = 0x01,
    TAVRIN_MENU_PREFS_INDENT = 0x02,
    TAVRIN_MENU_PREFS_EOL = 0x04,
    TAVRIN_MENU_PREFS_SAVE = 0x08,
    TAVRIN_MENU_PREFS_DEFAULT = 0x0F
};

enum TavrinMenu_WindowType
{
    TAVRIN_MENU_WINDOW_SPLIT = 0x01,
    TAVRIN_MENU_WINDOW_SIDEBAR = 0x02,
    TAVRIN_MENU_WINDOW_PREVNEXT = 0x04,
    TAVRIN_MENU_WINDOW_WINDOWS = 0x08,
    TAVRIN_MENU_WINDOW_DEFAULT = 0x01
};

enum TavrinMenu_HelpType
{
    TAVRIN_MENU_HELP_ABOUT = 0x01,
    TAVRIN_MENU_HELP_DEFAULT = 0x01
};

enum TavrinToolBar_Type
{
    TAVRIN_TOOLBAR_FILE_NEW = 0x0010,
    TAVRIN_TOOLBAR_FILE_OPEN = 0x0020,
    TAVRIN_TOOLBAR_FILE_SAVE = 0x0040,
    TAVRIN_TOOLBAR_EDIT_CUTCOPYPASTE = 0x0100,
    TAVRIN_TOOLBAR_EDIT_UNDOREDO = 0x0200,
    TAVRIN_TOOLBAR_EDIT_FINDREPLACE = 0x0400,
    TAVRIN_TOOLBAR_EDIT_FINDCOMBO = 0x0800,
    TAVRIN_TOOLBAR_BOOKMARK = 0x1000,
    TAVRIN_TOOLBAR_PRINT = 0x2000,
    TAVRIN_TOOLBAR_FRAME_EXIT = 0x4000,
    TAVRIN_TOOLBAR_EDIT_ZOOM = 0x8000,
    TAVRIN_TOOLBAR_DEFAULT = 0x1770 // 6000
};

// Bits of the types argument of CreateInsertCharsMenu
enum TavrinMenu_InsertCharsType
{
    TAVRIN_MENU_INSERTCHARS_CHARS = 0x1, // tab, carriage return, line feed
    TAVRIN_MENU_INSERTCHARS_REGEXP = 0x2 // the "Regexp" submenu
};

// ----------------------------------------------------------------------------
// wxTavrinMenuManager
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinMenuManager
{
public:
    // The defaults are the menus an option set starts with.
    wxTavrinMenuManager(
        int flags = 0, int fileBits = TAVRIN_MENU_FILE_DEFAULT,
        int editBits = TAVRIN_MENU_EDIT_DEFAULT, int searchBits = TAVRIN_MENU_SEARCH_DEFAULT,
        int toolsBits = TAVRIN_MENU_TOOLS_DEFAULT, int insertBits = TAVRIN_MENU_INSERT_DEFAULT,
        int viewBits = TAVRIN_MENU_VIEW_DEFAULT, int bookmarkBits = TAVRIN_MENU_BOOKMARK_DEFAULT,
        int prefBits = TAVRIN_MENU_PREFS_DEFAULT, int windowBits = TAVRIN_MENU_WINDOW_DEFAULT,
        int helpBits = TAVRIN_MENU_HELP_DEFAULT, int toolBarBits = TAVRIN_TOOLBAR_DEFAULT);
    virtual ~wxTavrinMenuManager();

    // The presets for a single editor and for a notebook of editors.
    void InitForSinglePage();
    void InitForNotebook();

    int GetMenuFlags() const { return m_flags; }
    void SetMenuFlags(int flags) { m_flags = flags; }
    bool HasMenuFlag(int flag) const { return (m_flags & flag) != 0; }

    int GetMenuItemBits(int menu_type) const;
    void SetMenuItemBits(int menu_type, int bits);
    bool HasMenuItemBits(int menu_type, int bit) const
    {
        return (GetMenuItemBits(menu_type) & bit) != 0;
    }

    int GetToolbarToolBits() const { return m_toolBarBits; }
    void SetToolbarToolBits(int bits) { m_toolBarBits = bits; }
    bool HasToolbarToolBits(int bit) const { return (m_toolBarBits & bit) != 0; }

    // Pop-up menus. Given a menu, the builders append to it and return it;
    // given NULL they return a new menu, or NULL when it would be empty.
    virtual wxMenu* CreateEditorPopupMenu(wxMenu* menu = NULL);
    virtual wxMenu* CreateSplitterPopupMenu(wxMenu* menu = NULL);
    virtual wxMenu* CreateNotebookPopupMenu(wxMenu* menu = NULL);

    // Append the menus to the menu bar; for_frame adds the frame's items.
    virtual bool CreateMenuBar(wxMenuBar* menuBar, bool for_frame = false);
    // Add the tools to the tool bar and realize it.
    virtual bool CreateToolBar(wxToolBar* toolBar);

    virtual wxMenu* CreateFileMenu(wxMenu* menu = NULL);
    virtual wxMenu* CreateEditMenu(wxMenu* menu = NULL);
    virtual wxMenu* CreateToolsMenu(wxMenu* menu = NULL);
    virtual wxMenu* CreateViewMenu(wxMenu* menu = NULL);
    virtual wxMenu* CreateSearchMenu(wxMenu* menu = NULL);
    virtual wxMenu* CreateInsertMenu(wxMenu* menu = NULL);
    virtual wxMenu* CreateBookmarkMenu(wxMenu* menu = NULL);
    virtual wxMenu* CreatePreferenceMenu(wxMenu* menu = NULL);
    virtual wxMenu* CreateWindowMenu(wxMenu* menu = NULL);
    virtual wxMenu* CreateHelpMenu(wxMenu* menu = NULL);

    // Enable or disable the commands that need an editor.
    virtual void EnableEditorItems(bool enable, wxMenu* menu, wxMenuBar* menuBar,
                                   wxToolBar* toolBar);
    bool GetEnabledEditorItems() const { return m_enabledEditorItems; }
    // Further ids that EnableEditorItems treats as editor commands.
    wxArrayInt& GetEditorItemIds() { return m_editorItemIds; }

    // Fill the accelerator list with the defaults, once.
    void InitAcceleratorEntries();
    // The list owns its entries, also those that the program adds.
    wxTavrinAcceleratorArray& GetAcceleratorEntries() { return m_accelEntries; }

    static wxMenu* CreateInsertCharsMenu(wxMenu* menu, int types);

    // The accelerators that the labels of the items carry.
    static wxAcceleratorTable CreateAcceleratorTable(wxMenu* menu, wxMenuBar* menuBar);
    static bool GetMenuItemAccelerators(wxMenu* menu, wxTavrinAcceleratorArray* accelEntries);

    // Enable, check or relabel every item with the id in whichever of the
    // menu, menu bar and tool bar are given. True when an item was found or
    // a tool bar was given (DoSetTextItem leaves tool bars alone).
    static bool DoEnableItem(wxMenu* menu, wxMenuBar* menuBar, wxToolBar* toolBar, int id,
                             bool enable);
    static bool DoCheckItem(wxMenu* menu, wxMenuBar* menuBar, wxToolBar* toolBar, int id,
                            bool check);
    static bool DoSetTextItem(wxMenu* menu, wxMenuBar* menuBar, int id, const wxString& text);
    // Check the items of the preference commands by the values of the set.
    static void CheckPrefItems(const wxTavrinPrefs& prefs, wxMenu* menu, wxMenuBar* menuBar,
                               wxToolBar* toolBar);

    // A new item, not yet appended; the bitmap is set only when it is valid.
    static wxMenuItem* CreateMenuItem(wxMenu* menu, int id, const wxString& label,
                                      const wxString& help, wxItemKind kind,
                                      const wxBitmap& bitmap);

    // The command table's row of the id for the context, else its menu row;
    // NULL when the table has none.
    static const wxTavrinCommandInfo* FindCommandInfo(int id, int context = TAVRIN_COMMAND_MENU);
    // The translated label and help text of a command's item.
    static wxString GetCommandLabel(int id, int context = TAVRIN_COMMAND_MENU);
    static wxString GetCommandHelp(int id, int context = TAVRIN_COMMAND_MENU);
    // The texts of a command's tool; the short help ends with the keys of
    // the accelerator list when the table asks for them.
    wxString GetToolShortHelp(int id) const;
    static wxString GetToolLongHelp(int id);

protected:
    bool m_enabledEditorItems;
    wxArrayInt m_editorItemIds;
    int m_flags;
    wxArrayInt m_menuItemBits;
    int m_toolBarBits;
    wxTavrinOwnedAcceleratorArray m_accelEntries;
    bool m_accelEntriesAdded;

    // Add the command's tool as the table describes it.
    void AddTool(wxToolBar* toolBar, int id) const;
    // The menu of a kind, from its builder, when its word is not 0.
    wxMenu* CreateMenuOfType(int menu_type);

private:
    wxDECLARE_NO_COPY_CLASS(wxTavrinMenuManager);
};

#endif // _WX_TAVRIN_TAVRINMENUM_H_
