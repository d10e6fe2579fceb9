/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinmenum.h
// Purpose:     wxTavrinMenuManager, the builder of menus, tool bars and
//              accelerator tables (to be completed)
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINMENUM_H_
#define _WX_TAVRIN_TAVRINMENUM_H_

#include <wx/tavrin/wxext.h>
#include <wx/accel.h>
#include <wx/dynarray.h>

class WXDLLIMPEXP_FWD_CORE wxMenu;
class WXDLLIMPEXP_FWD_CORE wxMenuBar;
class WXDLLIMPEXP_FWD_CORE wxToolBar;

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

enum
{
    TAVRIN_MENU_EDIT_READONLY = 0x20,
    TAVRIN_MENU_PREFS_SAVE = 0x08
};

enum
{
    TAVRIN_TOOLBAR_EDIT_ZOOM = 0x8000,
    TAVRIN_TOOLBAR_PRINT = 0x2000,
    TAVRIN_TOOLBAR_FRAME_EXIT = 0x4000
};

class WXDLLIMPEXP_TAVRIN wxTavrinMenuManager
{
public:
    // The default menus of an option set.
    wxTavrinMenuManager(int flags = 0, int fileBits = 0x7F, int editBits = 0xD3,
                        int searchBits = 0x03, int toolsBits = 0xBF, int insertBits = 0x03,
                        int viewBits = 0x2F, int bookmarkBits = 0x01, int prefBits = 0x0F,
                        int windowBits = 0x01, int helpBits = 0x01, int toolBarBits = 6000);
    virtual ~wxTavrinMenuManager();

    void InitForSinglePage();
    void InitForNotebook();

    int GetMenuItemBits(int menu_type) const { return m_menuItemBits[menu_type]; }
    void SetMenuItemBits(int menu_type, int bits) { m_menuItemBits[menu_type] = bits; }
    bool HasMenuItemBits(int menu_type, int bit) const
    {
        return (m_menuItemBits[menu_type] & bit) != 0;
    }
    int GetToolbarToolBits() const { return m_toolBarBits; }
    void SetToolbarToolBits(int bits) { m_toolBarBits = bits; }
    int GetMenuFlags() const { return m_flags; }
    void SetMenuFlags(int flags) { m_flags = flags; }

    virtual wxMenu* CreateEditorPopupMenu(wxMenu* menu = NULL);

    wxTavrinAcceleratorArray& GetAcceleratorEntries() { return *m_accelEntries; }

    static wxAcceleratorTable CreateAcceleratorTable(wxMenu* menu, wxMenuBar* menuBar);

    // Enable, check or relabel the item with the id in whichever of the
    // menu, menu bar and tool bar are given.
    static void DoEnableItem(int id, bool enable, wxMenu* menu, wxMenuBar* menuBar,
                             wxToolBar* toolBar);
    static void DoCheckItem(int id, bool check, wxMenu* menu, wxMenuBar* menuBar,
                            wxToolBar* toolBar);
    static void DoSetTextItem(int id, const wxString& text, wxMenu* menu, wxMenuBar* menuBar);

protected:
    int m_flags;
    wxArrayInt m_menuItemBits;
    int m_toolBarBits;
    wxTavrinAcceleratorArray* m_accelEntries;
};

#endif // _WX_TAVRIN_TAVRINMENUM_H_
