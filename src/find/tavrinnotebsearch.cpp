/////////////////////////////////////////////////////////////////////////////
// Name:        src/find/tavrinnotebsearch.cpp
// Purpose:     The notebook's searches across all of its documents and its
//              handler of the find events
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinnoteb.h>

#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "tavrinfind_private.h"

// Carries find and replace across the pages of a notebook. OnFindDialog leaves an event for one
// document to the current editor; for all documents it sends a plain find to FindString, a find
// all or bookmark all to each page's editor, and a replace all to ReplaceAllStrings. FindString
// starts in the selected page, goes through the other pages in the search direction and returns to
// the first part of the selected page only when wrapping is asked for. It returns the match
// position in the page that is then selected, or -1.
int wxTavrinNotebook::FindString(const wxString& str, int start_pos, int flags, int action)
{
    const int selection = GetSelection();
    wxTavrin* current = GetEditor(-1);
    if (selection < 0 || !current)
        return -1;
    if (flags == -1)
        flags = current->GetFindFlags();

    const int count = (int)GetPageCount();
    const bool down = (flags & TAVRIN_FR_DOWN) != 0;
    const int step = down ? 1 : -1;
    // With wrapping left on, an editor would go back to its own other end before the next page had
    // its turn.
    const int innerFlags = flags & ~TAVRIN_FR_WRAPAROUND;

    // The selected page from start_pos on, the pages after it, then those
    // before it: the other documents are always searched, wrap or not.
    auto searchPage = [&](int page) -> int
    {
        wxTavrin* editor = GetEditor(page);
        if (!editor)
            return -1;
        // Other pages are entered at the end the search comes from: at 0 going down, at the text
        // length going up.
        const int from = page == selection ? start_pos : (down ? 0 : editor->GetLength());
        const int found = editor->FindString(str, from, -1, innerFlags, action);
        if (found >= 0)
        {
            if (page != selection)
                SetSelection(page);
            editor->UpdateCanDo(true);
        }
        return found;
    };
    // Of 4 pages with page 1 selected, a search down visits 1, 2, 3 and then 0, a search up 1, 0
    // and then 3, 2.
    for (int page = selection; page >= 0 && page < count; page += step)
    {
        const int found = searchPage(page);
        if (found >= 0)
            return found;
    }
    for (int page = down ? 0 : count - 1; page != selection; page += step)
    {
        const int found = searchPage(page);
        if (found >= 0)
            return found;
    }

    // The call below keeps the wrap flag: the editor repeats the part from start_pos, finds
    // nothing there and then searches from its other end.
    if (!(flags & TAVRIN_FR_WRAPAROUND))
        return -1;
    // The part of the selected page before start_pos.
    const int found = current->FindString(str, start_pos, -1, flags, action);
    current->UpdateCanDo(true);
    return found;
}

int wxTavrinNotebook::ReplaceAllStrings(const wxString& findStr, const wxString& replaceStr,
                                        int flags, int* doc_count)
{
    int total = 0, docs = 0;
    if (!findStr.empty() && findStr != replaceStr)
    {
        for (size_t page = 0; page < GetPageCount(); page++)
        {
            wxTavrin* editor = GetEditor((int)page);
            if (!editor)
                continue;
            // With -1 each editor goes by its own stored flags.
            const int count = editor->ReplaceAllStrings(
                findStr, replaceStr,
                (flags == -1 ? editor->GetFindFlags() : flags) & ~TAVRIN_FR_WRAPAROUND);
            editor->UpdateCanDo(true);
            total += count;
            if (count > 0)
                docs++;
        }
    }
    // Written even when nothing was searched, as OnFindDialog passes a variable it has not set.
    if (doc_count)
        *doc_count = docs;
    return total;
}

void wxTavrinNotebook::OnFindDialog(wxFindDialogEvent& event)
{
    // Drops an event that comes in while an earlier one is still being handled here.
    wxTavrinRecursionGuard guard(m_rGuard_OnFindDialog);
    if (guard.IsInside())
        return;
    wxTavrin* editor = GetEditor(-1);
    if (!editor)
        return;

    const int flags = event.GetFlags();
    if (!(flags & TAVRIN_FR_ALLDOCS))
    {
        editor->HandleFindDialogEvent(event);
        return;
    }

    const wxEventType type = event.GetEventType();
    const wxString findStr(event.GetFindString());
    const wxString replaceStr(event.GetReplaceString());
    editor->SetFindString(findStr, true);
    editor->SetFindFlags(flags, true);

    if (type == wxEVT_FIND || type == wxEVT_FIND_NEXT)
    {
        // An index of 0 or more picks an entry of the find all list; a negative one asks for a
        // search.
        const long index = event.GetExtraLong();
        wxTavrinFindReplaceData* data = editor->GetFindReplaceData();
        if ((flags & TAVRIN_FR_FINDALL) && index >= 0)
        {
            // Go to a result of find all: to its page, then to the match.
            long editor_id = 0;
            if (!data || index >= (long)data->GetFindAllStrings().GetCount() ||
                !wxTavrinFindReplaceData::ParseFindAllString(data->GetFindAllStrings()[index],
                                                             &editor_id))
                return;
            for (size_t page = 0; page < GetPageCount(); page++)
            {
                wxTavrinSplitter* splitter = GetEditorSplitter((int)page);
                if (!splitter)
                    continue;
                // Both views of a split page are compared, since an entry names the view it was
                // made in; either may be NULL.
                for (wxTavrin* view : {splitter->GetEditor1(), splitter->GetEditor2()})
                {
                    if (view && wxTavrinEditorIdentity(view) == editor_id)
                    {
                        SetSelection(page);
                        // The view parses the entry again and goes to the match itself, so only
                        // the editor is read above.
                        view->HandleFindDialogEvent(event);
                        return;
                    }
                }
            }
        }
        else if (flags & (TAVRIN_FR_FINDALL | TAVRIN_FR_BOOKMARKALL))
        {
            // Every document in page order, so the results follow the tabs.
            for (size_t page = 0; page < GetPageCount(); page++)
            {
                wxTavrin* pageEditor = GetEditor((int)page);
                if (pageEditor)
                    pageEditor->HandleFindDialogEvent(event);
            }
        }
        else if (FindString(findStr, wxTavrinFindStartPos(editor, type, findStr, flags), flags,
                            TAVRIN_FINDSTRING_SELECT | TAVRIN_FINDSTRING_GOTO) < 0)
            wxBell();
    }
    else if (type == wxEVT_FIND_REPLACE)
    {
        // As in one document: only a selected match, groups expanded.
        editor->HandleFindDialogEvent(event);
        editor->EnsureCaretVisible();
        editor->UpdateCanDo(true);
    }
    else if (type == wxEVT_FIND_REPLACE_ALL && findStr != replaceStr)
    {
        int total, docs;
        {
            // The busy cursor ends with this block, before the message box opens.
            wxBusyCursor busy;
            total = ReplaceAllStrings(findStr, replaceStr, flags, &docs);
        }
        wxMessageBox(
            wxString::Format(_("Replaced %d occurances of\n'%s' with '%s'\nin %d documents."),
                             total, findStr, replaceStr, docs),
            _("Finished replacing"), wxOK | wxICON_INFORMATION | wxSTAY_ON_TOP,
            wxGetTopLevelParent(this));
    }
}
