/////////////////////////////////////////////////////////////////////////////
// Name:        src/tavrinmenum.cpp
// Purpose:     wxTavrinMenuManager (stand-in until the command table lands)
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinmenum.h>

#include <wx/menu.h>
#include <wx/toolbar.h>

// Keeps the option bits for the menus and the tool bar, and passes item states on to the menus and
// bars a caller supplies. The constructor stores one set of bits per menu, indexed by menu id, and
// the InitFor methods later overwrite some of the settings. The Do methods change no member: each
// target may be null, and one that lacks the id is skipped.
wxTavrinMenuManager::wxTavrinMenuManager(int flags, int fileBits, int editBits, int searchBits,
                                         int toolsBits, int insertBits, int viewBits,
                                         int bookmarkBits, int prefBits, int windowBits,
                                         int helpBits, int toolBarBits)
    : m_flags(flags), m_toolBarBits(toolBarBits), m_accelEntries(new wxTavrinAcceleratorArray)
{
    // Creates every slot first, since the assignments below index into the array and do not grow
    // it.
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

wxTavrinMenuManager::~wxTavrinMenuManager()
{
    // The manager owns the entries as well as the array; they go first because they are reached
    // through it.
    for (size_t n = 0; n < m_accelEntries->GetCount(); n++)
        delete m_accelEntries->Item(n);
    delete m_accelEntries;
}

void wxTavrinMenuManager::InitForSinglePage()
{
    // The bits of the single menus stay as they are, including a window menu value set by
    // InitForNotebook().
    m_flags = 0;
    m_toolBarBits = 6000;
}

void wxTavrinMenuManager::InitForNotebook()
{
    m_flags = 0x1;
    m_menuItemBits[TAVRIN_MENU_WINDOW_MENU] = 0x0F;
    m_toolBarBits = 6000;
}

wxMenu* wxTavrinMenuManager::CreateEditorPopupMenu(wxMenu* menu)
{
    // Handed back as passed, null included, with no items added.
    return menu;
}

wxAcceleratorTable wxTavrinMenuManager::CreateAcceleratorTable(wxMenu*, wxMenuBar*)
{
    return wxAcceleratorTable();
}

void wxTavrinMenuManager::DoEnableItem(int id, bool enable, wxMenu* menu, wxMenuBar* menuBar,
                                       wxToolBar* toolBar)
{
    // Enable() asserts on an id the menu does not have, hence the lookup first.
    if (menu && menu->FindItem(id))
        menu->Enable(id, enable);
    if (menuBar && menuBar->FindItem(id))
        menuBar->Enable(id, enable);
    if (toolBar && toolBar->FindById(id))
        toolBar->EnableTool(id, enable);
}

void wxTavrinMenuManager::DoCheckItem(int id, bool check, wxMenu* menu, wxMenuBar* menuBar,
                                      wxToolBar* toolBar)
{
    wxMenuItem* item = menu ? menu->FindItem(id) : NULL;
    // Check() is meant for checkable items only and asserts on others.
    if (item && item->IsCheckable())
        item->Check(check);
    item = menuBar ? menuBar->FindItem(id) : NULL;
    if (item && item->IsCheckable())
        item->Check(check);
    if (toolBar && toolBar->FindById(id))
        toolBar->ToggleTool(id, check);
}

void wxTavrinMenuManager::DoSetTextItem(int id, const wxString& text, wxMenu* menu,
                                        wxMenuBar* menuBar)
{
    // SetLabel() replaces the whole label, so text must include the tab and accelerator if the
    // item is to keep showing one.
    if (menu && menu->FindItem(id))
        menu->SetLabel(id, text);
    if (menuBar && menuBar->FindItem(id))
        menuBar->SetLabel(id, text);
}
