/////////////////////////////////////////////////////////////////////////////
// Name:        src/find/tavrincombo.cpp
// Purpose:     Combo boxes with a history and the insert characters menu
//              that puts special characters and regular expression parts
//              into them
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinfindr.h>

#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/menu.h>

// Keeps the histories of combo boxes and puts chosen pieces of text at their carets. A search from
// a combo box runs the editor's find next command and then moves the text to the top of the list.
// Inserting takes several steps: AddComboBox registers a box, RecordCaret notes its caret while it
// has the focus, PopupMenu sets the box the menu is for, and Insert uses both.
// wxTavrinGetInsertCharsText gives a piece and its caret offset in the form that Insert takes.
void wxTavrinPrependComboBoxString(const wxString& str, int max_strings, wxComboBox* combo)
{
    wxCHECK_RET(combo, wxT("Invalid combobox in wxTavrinPrependComboBoxString"));

    // Case is ignored, so "Foo" and "foo" count as one entry. A match already at the top ends the
    // call; one further down is deleted first, so that it is not listed twice.
    const int index = combo->FindString(str, false);
    if (index == 0)
        return;
    if (index != wxNOT_FOUND)
        combo->Delete(index);
    combo->Insert(str, 0);
    combo->SetSelection(0);
    // A limit of zero or less means no limit. With a limit of 3, adding D to A, B, C gives D, A,
    // B, C and then drops C, the oldest.
    while (max_strings > 0 && combo->GetCount() > (unsigned int)max_strings)
        combo->Delete(combo->GetCount() - 1);
}

void wxTavrinInitComboBoxStrings(const wxArrayString& strings, wxComboBox* combo)
{
    wxCHECK_RET(combo, wxT("Invalid combobox in wxTavrinFindReplaceDialog::InitComboBoxStrings"));

    combo->Clear();
    // ChangeValue, unlike SetValue, sends no text event, so filling the box does not look like
    // typing.
    combo->ChangeValue(wxEmptyString);
    if (!strings.IsEmpty())
    {
        combo->Append(strings);
        combo->SetSelection(0);
    }
}

wxBitmap wxTavrinCreateInsertMenuBitmap()
{
    // 5 by 9 pixels: each row one pixel longer towards the middle.
    const int width = 5, height = 9;
    wxImage image(width, height);
    image.InitAlpha();
    for (int y = 0; y < height; y++)
    {
        // The row lengths are 1, 2, 3, 4, 5, 4, 3, 2, 1: row 6 gives min(6, 2) + 1 = 3. The opaque
        // pixels form a black triangle pointing right.
        const int length = wxMin(y, height - 1 - y) + 1;
        for (int x = 0; x < width; x++)
        {
            image.SetRGB(x, y, 0, 0, 0);
            image.SetAlpha(x, y, x < length ? wxALPHA_OPAQUE : wxALPHA_TRANSPARENT);
        }
    }
    return wxBitmap(image);
}

// Looks the id up in a table. An unknown id returns false and leaves both outputs untouched;
// either output may be null. The caret offset counts from the end of the piece: -1 puts the caret
// inside "[]", and -2 puts it between the two halves of "\(\)".
bool wxTavrinGetInsertCharsText(int id, wxString* text, int* caret_offset)
{
    static const struct
    {
        int id;
        const wxChar* text;
        int caret;
    } pieces[] = {
        {ID_TAVRIN_INSERTCHARS_TAB, wxT("\t"), 0},
        {ID_TAVRIN_INSERTCHARS_CR, wxT("\r"), 0},
        {ID_TAVRIN_INSERTCHARS_LF, wxT("\n"), 0},
        {ID_TAVRIN_INSERTCHARS_ANYCHAR, wxT("."), 0},
        {ID_TAVRIN_INSERTCHARS_RANGE, wxT("[]"), -1},
        {ID_TAVRIN_INSERTCHARS_NOTRANGE, wxT("[^]"), -1},
        {ID_TAVRIN_INSERTCHARS_BEGIN_LINE, wxT("^"), 0},
        {ID_TAVRIN_INSERTCHARS_END_LINE, wxT("$"), 0},
        {ID_TAVRIN_INSERTCHARS_TAGGED, wxT("\\(\\)"), -2},
        {ID_TAVRIN_INSERTCHARS_0MORE, wxT("*"), 0},
        {ID_TAVRIN_INSERTCHARS_1MORE, wxT("+"), 0},
        {ID_TAVRIN_INSERTCHARS_0OR1, wxT("?"), 0},
        {ID_TAVRIN_INSERTCHARS_ALNUM, wxT("[a-zA-Z0-9]"), 0},
        {ID_TAVRIN_INSERTCHARS_ALPHA, wxT("[a-zA-Z]"), 0},
        {ID_TAVRIN_INSERTCHARS_DIGIT, wxT("[0-9]"), 0},
        {ID_TAVRIN_INSERTCHARS_TABCHARS, wxT("\\t"), 0},
    };
    for (size_t n = 0; n < WXSIZEOF(pieces); n++)
    {
        if (pieces[n].id != id)
            continue;
        if (text)
            *text = pieces[n].text;
        if (caret_offset)
            *caret_offset = pieces[n].caret;
        return true;
    }
    return false;
}

void wxTavrinFindComboBoxText(wxTavrin* editor, wxComboBox* combo)
{
    wxCHECK_RET(combo, wxT("Invalid combobox in wxTavrinFindComboBoxText"));
    const wxString text(combo->GetValue());
    if (!editor || text.empty())
        return;
    wxTavrinFindReplaceData* data = editor->GetFindReplaceData();
    wxCHECK_RET(data, wxT("Invalid find/replace data"));

    // The find string has to be set before the command is sent, as the event itself carries no
    // text.
    editor->SetFindString(text, true);
    wxCommandEvent findNext(wxEVT_MENU, ID_TAVRIN_FIND_NEXT);
    editor->HandleMenuEvent(findNext);
    wxTavrinPrependComboBoxString(text, data->GetMaxStrings(), combo);
}

// ----------------------------------------------------------------------------
// wxTavrinComboInserter
// ----------------------------------------------------------------------------

wxTavrinComboInserter::Entry* wxTavrinComboInserter::FindEntry(wxComboBox* combo)
{
    // The result points into m_entries, so it is for immediate use and not for keeping.
    for (Entry& entry : m_entries)
    {
        if (entry.combo == combo)
            return &entry;
    }
    return NULL;
}

void wxTavrinComboInserter::AddComboBox(wxComboBox* combo)
{
    wxCHECK_RET(combo, wxT("Invalid combobox in wxTavrinComboInserter::AddComboBox"));
    if (!FindEntry(combo))
        m_entries.push_back(Entry{combo, 0});
}

void wxTavrinComboInserter::RecordCaret()
{
    // The focus may be on a part of the combo box rather than on itself.
    for (wxWindow* win = wxWindow::FindFocus(); win; win = win->GetParent())
    {
        // The cast gives null for a window that is not a combo box. AddComboBox refuses null, so
        // this matches no entry and the walk goes on to the parent.
        Entry* entry = FindEntry(dynamic_cast<wxComboBox*>(win));
        if (entry)
        {
            entry->caret = (int)entry->combo->GetInsertionPoint();
            return;
        }
        // Stops at the window that holds the focus, so the walk does not go on into the parent of
        // a dialog.
        if (win->IsTopLevel())
            return;
    }
}

int wxTavrinComboInserter::GetCaret(wxComboBox* combo) const
{
    for (const Entry& entry : m_entries)
    {
        if (entry.combo == combo)
            return entry.caret;
    }
    return 0;
}

void wxTavrinComboInserter::PopupMenu(wxWindow* button, wxMenu* menu, wxComboBox* combo)
{
    wxCHECK_RET(button && menu, wxT("Invalid button or menu in wxTavrinComboInserter::PopupMenu"));
    // Set before the menu opens, because a chosen command can be handled before PopupMenu returns.
    m_menuCombo = combo;
    const wxRect rect(button->GetRect());
    // The button's rectangle is relative to its parent, so the parent shows the menu. A button at
    // x 100 with width 20 opens it at 119, its last pixel column.
    button->GetParent()->PopupMenu(menu, rect.x + rect.width - 1, rect.y);
}

bool wxTavrinComboInserter::Insert(const wxString& text, int caret_offset)
{
    wxCHECK_MSG(m_menuCombo, false, wxT("Unexpected missing control"));

    wxComboBox* combo = m_menuCombo;
    wxString value(combo->GetValue());
    const int length = (int)value.length();
    // The text may have become shorter since the caret was recorded: a caret of 10 in a text of 3
    // characters becomes 3.
    const int pos = wxMax(0, wxMin(GetCaret(combo), length));
    if (pos < length)
        value.insert(pos, text);
    else
        value += text;

    combo->SetValue(value);
    combo->SetFocus();
    // For "abc" with the caret at 1, inserting "[]" with offset -1 gives "a[]bc" and the caret 1 +
    // 2 - 1 = 2, between the brackets. It is placed after SetValue and SetFocus, which can both
    // move it.
    const int caret = wxMax(0, pos + (int)text.length() + caret_offset);
    combo->SetInsertionPoint(caret);
    Entry* entry = FindEntry(combo);
    // Recorded again so that a second insertion continues from here even if RecordCaret is not
    // called in between.
    if (entry)
        entry->caret = caret;
    return true;
}
