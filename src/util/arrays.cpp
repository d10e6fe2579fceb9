/////////////////////////////////////////////////////////////////////////////
// Name:        src/util/arrays.cpp
// Purpose:     File name arrays and most-recent-first string lists
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/wxext.h>

#include <wx/arrimpl.cpp>

// Generates the code of the file name array, checks ranges before removing from it, and keeps
// string lists with the newest entry first. The macro needs arrimpl.cpp included above it.
WX_DEFINE_USER_EXPORTED_OBJARRAY(wxTavrinFileNameArrayBase);

// ----------------------------------------------------------------------------
// FileNameArray
// ----------------------------------------------------------------------------

void FileNameArray::RemoveAt(size_t index, size_t count)
{
    wxCHECK_RET(index < GetCount(), wxT("bad index in FileNameArray::RemoveAt()"));
    // Written as a subtraction because index + count could wrap around; the check above keeps it
    // from going below zero.
    wxCHECK_RET(count <= GetCount() - index, wxT("bad count in FileNameArray::RemoveAt()"));

    wxTavrinFileNameArrayBase::RemoveAt(index, count);
}

// ----------------------------------------------------------------------------
// String list
// ----------------------------------------------------------------------------

void wxArrayStringPrependUnique(const wxString& str, wxArrayString& array, int max_count)
{
    if (!array.IsEmpty() && array[0] == str)
        return;

    // Case matters, so "A" and "a" are separate entries.
    const int index = array.Index(str, true);
    if (index != wxNOT_FOUND)
        array.RemoveAt(index);
    array.Insert(str, 0);
    // Trimmed after the insertion: with a maximum of 4, a fifth entry drops the oldest. Zero or
    // less means no limit.
    if (max_count > 0 && array.GetCount() > (size_t)max_count)
        array.RemoveAt(max_count, array.GetCount() - max_count);
}
