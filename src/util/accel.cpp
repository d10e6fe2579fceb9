/////////////////////////////////////////////////////////////////////////////
// Name:        src/util/accel.cpp
// Purpose:     Stock accelerators and labels, accelerator texts in labels and menus
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/wxext.h>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/vector.h>

namespace
{

// Accelerators that replace or add to the toolkit's stock ones.
struct wxTavrinStockAccel
{
    wxWindowID id;
    int flags;
    // A WXK_ code or a character; letters are in upper case.
    int keyCode;
};

// Searched before the toolkit's own accelerators, so an entry here wins.
const wxTavrinStockAccel s_stockAccels[] = {
    {wxID_SAVEAS, wxACCEL_CTRL | wxACCEL_SHIFT, 'S'},
    {wxID_EXIT, wxACCEL_CTRL, 'Q'},
    {wxID_REDO, wxACCEL_CTRL, 'Y'},
    {wxID_PREVIEW, wxACCEL_CTRL | wxACCEL_SHIFT, 'P'},
    {wxID_ABOUT, wxACCEL_SHIFT, WXK_F1},
    {wxID_SELECTALL, wxACCEL_CTRL, 'A'},
};

// The names of keys in accelerator texts.
struct wxTavrinKeyName
{
    int keyCode;
    const char* name;
};

// Searched before the general rules of wxGetAccelText(). Return would fail the check there for
// codes below a blank, and Space would come out as an invisible character.
const wxTavrinKeyName s_keyNames[] = {
    {WXK_INSERT, "Insert"},   {WXK_RETURN, "Return"}, {WXK_SPACE, "Space"},
    {WXK_DELETE, "Del"},      {WXK_END, "End"},       {WXK_HOME, "Home"},
    {WXK_PAGEUP, "PgUp"},     {WXK_PAGEDOWN, "PgDn"}, {WXK_ADD, "Num+"},
    {WXK_NUMPAD_ADD, "Num+"}, {WXK_SUBTRACT, "Num-"}, {WXK_NUMPAD_SUBTRACT, "Num-"},
};

// Labels of stock items that differ from the toolkit's.
struct wxTavrinStockLabel
{
    wxWindowID id;
    const char* label;
};

// wxTRANSLATE() only marks the texts for the catalog. They are translated on lookup, when the
// locale is known, not at static initialization.
const wxTavrinStockLabel s_stockLabels[] = {
    {wxID_SAVEAS, wxTRANSLATE("Save &As...")},        {wxID_REVERT, wxTRANSLATE("Re&vert...")},
    {wxID_PREVIEW, wxTRANSLATE("Print Previe&w")},    {wxID_FIND, wxTRANSLATE("&Find...")},
    {wxID_SELECTALL, wxTRANSLATE("Select &All")},     {wxID_REPLACE, wxTRANSLATE("Rep&lace...")},
    {wxID_PROPERTIES, wxTRANSLATE("Proper&ties...")},
};

// The accelerator of a stock id, an entry without key code when it has none.
wxAcceleratorEntry FindStockAccelerator(wxWindowID id)
{
    for (size_t n = 0; n < WXSIZEOF(s_stockAccels); n++)
    {
        if (s_stockAccels[n].id == id)
            return wxAcceleratorEntry(s_stockAccels[n].flags, s_stockAccels[n].keyCode, id);
    }
    return wxGetStockAccelerator(id);
}

} // namespace

wxAcceleratorEntry wxAcceleratorHelper::GetStockAccelerator(wxWindowID id)
{
    const wxAcceleratorEntry entry = FindStockAccelerator(id);
    // For callers that expect an accelerator to exist. Where asserts are disabled, the entry
    // without key code is simply returned. wxGetStockLabelEx() accepts a missing one and calls
    // FindStockAccelerator() directly.
    wxASSERT_MSG(entry.GetKeyCode() != 0,
                 wxT("No stock accelerator in wxAcceleratorHelper::GetStockAccelerator"));
    return entry;
}

// Puts the modifiers in the fixed order Ctrl, Alt, Shift, then adds the key: wxACCEL_CTRL |
// wxACCEL_SHIFT with 'S' gives "Ctrl+Shift+S" when untranslated.
wxString wxGetAccelText(int flags, int keyCode)
{
    wxString text;
    if (flags & wxACCEL_CTRL)
        text << _("Ctrl") << wxT('+');
    if (flags & wxACCEL_ALT)
        text << _("Alt") << wxT('+');
    if (flags & wxACCEL_SHIFT)
        text << _("Shift") << wxT('+');

    for (size_t n = 0; n < WXSIZEOF(s_keyNames); n++)
    {
        if (s_keyNames[n].keyCode == keyCode)
            return text + wxString::FromAscii(s_keyNames[n].name);
    }
    // The codes are consecutive, so WXK_F5 gives 4 + 1, "F5". This goes before the WXK_START test,
    // which function keys would also pass.
    if (keyCode >= WXK_F1 && keyCode <= WXK_F24)
        return text + wxString::Format(wxT("F%d"), keyCode - WXK_F1 + 1);

    // Other special keys (arrows, Tab, Esc, ...) by the toolkit's names.
    if (keyCode >= WXK_START || keyCode == WXK_BACK || keyCode == WXK_TAB || keyCode == WXK_ESCAPE)
        return text + wxAcceleratorEntry(wxACCEL_NORMAL, keyCode).ToString();

    // Remaining control codes have no printable form; the result is then empty, without the
    // modifiers.
    wxCHECK_MSG(keyCode >= wxT(' '), wxEmptyString, wxT("keyCode >= ' '"));
    return text + wxString(wxUniChar(keyCode));
}

wxString wxGetAccelText(const wxAcceleratorEntry& accel)
{
    return wxGetAccelText(accel.GetFlags(), accel.GetKeyCode());
}

// Lists every accelerator of the id in array order: "Cut" with Ctrl+X and Shift+Del becomes "Cut
// (Ctrl+X   Shift+Del)". Without a match the label is returned unchanged.
wxString wxGetLabelAccelText(const wxString& label, const wxTavrinAcceleratorArray& accelEntries,
                             int id)
{
    wxString keys;
    for (size_t n = 0; n < accelEntries.GetCount(); n++)
    {
        const wxAcceleratorEntry* entry = accelEntries[n];
        if (entry && entry->GetCommand() == id)
        {
            if (!keys.empty())
                keys += wxT("   ");
            keys += wxGetAccelText(*entry);
        }
    }
    if (keys.empty())
        return label;
    return label + wxString::Format(wxT(" (%s)"), keys);
}

void wxSetMenuItemAccelText(wxMenuItem* menuItem, const wxString& accelText, bool append)
{
    wxCHECK_RET(menuItem, wxT("Invalid menu item in wxSetMenuItemAccelText"));

    // Includes mnemonics and whatever follows the tab, so both survive when the label is set
    // again.
    wxString label = menuItem->GetItemLabel();
    wxString sep = wxT("\t");
    const int tab = label.Find(wxT('\t'));
    if (tab != wxNOT_FOUND)
    {
        if (append)
        {
            // Also put around both the list and the new text in the search below, so that only
            // whole entries match. Otherwise Ctrl+S would be found inside Ctrl+Shift+S.
            sep = wxT("   ");
            // Already listed: adding it again would only repeat it.
            if ((sep + label.Mid(tab + 1) + sep).Find(sep + accelText + sep) != wxNOT_FOUND)
                return;
        }
        else
            label.Truncate(tab);
    }
    menuItem->SetItemLabel(wxString::Format(wxT("%s%s%s"), label, sep, accelText));
}

void wxSetMenuAccelText(wxMenu* menu, const wxTavrinAcceleratorArray& accelEntries)
{
    wxCHECK_RET(menu, wxT("Invalid menu in wxSetMenuAccelText"));

    // Each match is appended, so an item with several accelerators shows them in array order,
    // after any it already had.
    for (size_t n = 0; n < accelEntries.GetCount(); n++)
    {
        const wxAcceleratorEntry* entry = accelEntries[n];
        if (!entry)
            continue;
        const wxString accelText = wxGetAccelText(*entry);
        for (wxMenuItem* item : menu->GetMenuItems())
        {
            if (item->GetId() == entry->GetCommand() && !item->IsSeparator())
                wxSetMenuItemAccelText(item, accelText, true);
        }
    }
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        // GetMenuItems() lists direct items only, so submenus need their own pass.
        if (item->IsSubMenu())
            wxSetMenuAccelText(item->GetSubMenu(), accelEntries);
    }
}

void wxSetMenuBarAccelText(wxMenuBar* menuBar, const wxTavrinAcceleratorArray& accelEntries)
{
    wxCHECK_RET(menuBar, wxT("Invalid menu bar in wxSetMenuBarAccelText"));

    for (size_t n = 0; n < menuBar->GetMenuCount(); n++)
        wxSetMenuAccelText(menuBar->GetMenu(n), accelEntries);
}

void wxSetFrameAccelTable(wxFrame* frame, const wxTavrinAcceleratorArray& accelEntries)
{
    wxCHECK_RET(frame, wxT("Invalid frame in wxSetFrameAccelTable"));

    // The table constructor takes a contiguous block of entries, while the array holds pointers
    // that may be null.
    wxVector<wxAcceleratorEntry> entries;
    for (size_t n = 0; n < accelEntries.GetCount(); n++)
    {
        if (accelEntries[n])
            entries.push_back(*accelEntries[n]);
    }
    // An empty vector has no first element to point to. The new table replaces the frame's
    // previous one.
    frame->SetAcceleratorTable(
        wxAcceleratorTable((int)entries.size(), entries.empty() ? NULL : &entries[0]));
}

wxString wxGetStockLabelEx(wxWindowID id, long flags)
{
    for (size_t n = 0; n < WXSIZEOF(s_stockLabels); n++)
    {
        if (s_stockLabels[n].id != id)
            continue;

        wxString label = wxGetTranslation(s_stockLabels[n].label);
        if (!(flags & wxSTOCK_WITH_MNEMONIC))
            label = wxStripMenuCodes(label, wxStrip_Mnemonics);
        // Has to come before the accelerator is added, while the dots are still at the end: "Save
        // As..." becomes "Save As". EndsWith() leaves a label without dots unchanged.
        if (flags & wxSTOCK_WITHOUT_ELLIPSIS)
            label.EndsWith(wxT("..."), &label);
        if (flags & wxSTOCK_WITH_ACCELERATOR)
        {
            const wxAcceleratorEntry accel = FindStockAccelerator(id);
            if (accel.GetKeyCode() != 0)
                label << wxT('\t') << accel.ToString();
        }
        return label;
    }
    // An accelerator in this label comes from the toolkit, not from s_stockAccels.
    return wxGetStockLabel(id, flags);
}
