/////////////////////////////////////////////////////////////////////////////
// Name:        src/find/tavrinsearch.cpp
// Purpose:     The editor's searches: find, find all, replace all, highlight
//              all, the find events and the find commands of the menus
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinnoteb.h>
#include <wx/tavrin/tavrinsplit.h>
#include <wx/tavrin/wxext.h>

#include "tavrinfind_private.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <string.h>

#include <algorithm>
#include <functional>
#include <string>

namespace
{

// The find string and flags last announced by any editor, so that editors
// sharing one find/replace data do not announce the same change again.
wxString s_lastAnnouncedFindString;
int s_lastAnnouncedFindFlags = 0;

// Scintilla's message number of "search in target"; wx only offers a form
// that converts the text again on every call.
const int SCI_SEARCHINTARGET = 2197;

// One search text with one set of flags over a control. The flags are set
// and the text converted once, however many matches are looked for, and the
// control's target is given back afterwards.
//
// A plain text searched forwards is looked for in the control's own buffer,
// as the control compares (its case folding only folds ASCII letters); the
// control itself checks the word bounds of each candidate and does every
// other search.
class TargetSearch
{
public:
    // The old target is read before any search moves it. The flags are set only here, so a second
    // search with other flags on the same control must not be made while this one is in use.
    TargetSearch(wxStyledTextCtrl* ctrl, const wxString& str, int flags)
        : m_ctrl(ctrl), m_text(str.utf8_string()), m_oldStart(ctrl->GetTargetStart()),
          m_oldEnd(ctrl->GetTargetEnd()), m_plain(!(flags & TAVRIN_FR_REGEX)),
          m_matchCase((flags & TAVRIN_FR_MATCHCASE) != 0),
          m_wordCheck((flags & (TAVRIN_FR_WHOLEWORD | TAVRIN_FR_WORDSTART)) != 0),
          m_folded(m_text.begin(), m_text.end(), FoldHash(), FoldEqual())
    {
        ctrl->SetSearchFlags(wxTavrinFindFlagsToSTC(flags));
    }
    ~TargetSearch()
    {
        // Replacing may have made the text shorter than the old target, so both ends are cut to
        // the present length.
        const int length = m_ctrl->GetLength();
        m_ctrl->SetTargetRange(wxMin(m_oldStart, length), wxMin(m_oldEnd, length));
    }

    // Search from one position towards another (backwards when from lies
    // after to); the match start or -1. The control's target is the match.
    int Find(int from, int to)
    {
        m_ctrl->SetTargetRange(from, to);
        if (!m_plain || from > to)
            return SearchInTarget();

        // Positions count bytes of the control's text, so they can be added to the pointer. It is
        // used only within this call, as an edit may move the text.
        const char* begin = m_ctrl->GetRangePointer(from, to - from);
        const char* end = begin + (to - from);
        // Going on one byte after a rejected hit finds overlapping candidates too. For the whole
        // word "cat" in "concat cat" the hit at 3 fails the word check, and the next one, at 7, is
        // returned.
        for (const char* hit = Scan(begin, end); hit; hit = Scan(hit + 1, end))
        {
            const int pos = from + (int)(hit - begin);
            // The target is narrowed to the candidate first, so the control can only confirm or
            // reject this place. It also leaves the match in the target for GetTargetEnd and
            // Replace.
            m_ctrl->SetTargetRange(pos, pos + (int)m_text.length());
            if (!m_wordCheck || SearchInTarget() == pos)
                return pos;
        }
        // Rejected candidates have moved the target, so a miss puts the searched range back.
        m_ctrl->SetTargetRange(from, to);
        return -1;
    }
    int GetTargetStart() const { return m_ctrl->GetTargetStart(); }
    int GetTargetEnd() const { return m_ctrl->GetTargetEnd(); }

    // Replace the match just found; returns the length of the inserted text.
    int Replace(const std::string& replacement, bool regex)
    {
        // The groups of a regular expression come from the control's last search, so nothing may
        // search between Find and this call. The length returned is that after the groups are
        // filled in.
        return regex ? m_ctrl->ReplaceTargetRERaw(replacement.data(), (int)replacement.length())
                     : m_ctrl->ReplaceTargetRaw(replacement.data(), (int)replacement.length());
    }

private:
    static unsigned char Fold(char c)
    {
        // Bytes outside A to Z are kept, so the bytes of a UTF-8 character beyond ASCII must match
        // exactly.
        return (c >= 'A' && c <= 'Z') ? (unsigned char)(c - 'A' + 'a') : (unsigned char)c;
    }
    struct FoldHash
    {
        // Characters that FoldEqual calls equal must hash alike: 'A' and 'a' both give 97.
        size_t operator()(char c) const { return Fold(c); }
    };
    struct FoldEqual
    {
        bool operator()(char a, char b) const { return Fold(a) == Fold(b); }
    };

    // The first occurrence in [begin, end), or NULL.
    const char* Scan(const char* begin, const char* end) const
    {
        // Covers the last step of Find's loop too, where begin may have reached end. The callers
        // turn an empty text away before they search.
        if (begin >= end || (size_t)(end - begin) < m_text.length())
            return NULL;
        if (m_matchCase)
            return (const char*)memmem(begin, end - begin, m_text.data(), m_text.length());
        const char* hit = std::search(begin, end, m_folded);
        return hit == end ? NULL : hit;
    }

    int SearchInTarget()
    {
        const int found =
            (int)m_ctrl->SendMsg(SCI_SEARCHINTARGET, m_text.length(), (wxIntPtr)m_text.data());
        return found < 0 ? -1 : found; // a regular expression that does not compile gives -2
    }

    wxStyledTextCtrl* m_ctrl;
    // Must be declared before m_folded, which is built from it and keeps iterators into it. A copy
    // of this object would still point into the first one's text.
    const std::string m_text;
    const int m_oldStart;
    const int m_oldEnd;
    const bool m_plain;
    const bool m_matchCase;
    const bool m_wordCheck;
    const std::boyer_moore_horspool_searcher<std::string::const_iterator, FoldHash, FoldEqual>
        m_folded;
};

// Walks over the matches of a document from its start, stepping past a
// match that is empty and touches the previous one (as "x*" gives), so the
// walk always ends.
class MatchWalk
{
public:
    // -1 is no position, so an empty match at 0 is accepted as the first one.
    MatchWalk(wxStyledTextCtrl* ctrl, TargetSearch& search)
        : m_ctrl(ctrl), m_search(search), m_pos(0), m_previousEnd(-1)
    {
    }

    // The next match, or false at the end.
    bool Next(int* start, int* end)
    {
        for (;;)
        {
            // Read anew each time, since a replacement changes the length. A position equal to it
            // is still searched, for an empty match at the very end.
            const int length = m_ctrl->GetLength();
            if (m_pos > length)
                return false;
            const int found = m_search.Find(m_pos, length);
            if (found < 0)
                return false;
            const int foundEnd = m_search.GetTargetEnd();
            // For "x*" in "xxa" the match 0 to 2 is followed by an empty one at 2. That touches
            // the previous end, so the walk moves to 3 and looks again.
            if (found == foundEnd && found == m_previousEnd)
            {
                // No character is left to step over, and the same empty match would come back for
                // ever.
                if (found >= length)
                    return false;
                m_pos = m_ctrl->PositionAfter(found);
                continue;
            }
            *start = found;
            *end = foundEnd;
            m_pos = m_previousEnd = foundEnd;
            return true;
        }
    }
    // Continue after text that replaced the match.
    void Replaced(int start, int inserted) { m_pos = m_previousEnd = start + inserted; }

private:
    wxStyledTextCtrl* m_ctrl;
    // Only referred to, so the search must outlive the walk.
    TargetSearch& m_search;
    int m_pos;
    int m_previousEnd;
};

int ClampPos(int pos, int length)
{
    return wxMax(0, wxMin(pos, length));
}

// A position of a document that may have changed: inside the text and on a
// character boundary.
int ValidPos(wxStyledTextCtrl* ctrl, int pos)
{
    pos = ClampPos(pos, ctrl->GetLength());
    // Going back a character and forward again lands on a boundary: inside a character at 10 to
    // 13, position 11 goes back to 10 and on to 13. 0 is left out, because from there the step
    // forward would pass the first character.
    return pos == 0 ? 0 : ctrl->PositionAfter(ctrl->PositionBefore(pos));
}

// The window name is that of the one dialog; one that is closing but not yet
// deleted does not count.
bool IsLiveWindow(wxWindow* win)
{
    return win && !win->IsBeingDeleted() && !wxPendingDelete.Member(win);
}

} // namespace

// ----------------------------------------------------------------------------
// Find settings
// ----------------------------------------------------------------------------

wxTavrinFindReplaceData* wxTavrin::GetFindReplaceData() const
{
    return GetOptions().GetFindReplaceData();
}

wxString wxTavrin::GetFindString() const
{
    wxTavrinFindReplaceData* data = GetFindReplaceData();
    wxCHECK_MSG(data, wxEmptyString, wxT("Invalid find/replace data"));
    return data->GetFindString();
}

int wxTavrin::GetFindFlags() const
{
    wxTavrinFindReplaceData* data = GetFindReplaceData();
    wxCHECK_MSG(data, 0, wxT("Invalid find/replace data"));
    return (int)data->GetFlags();
}

void wxTavrin::SetFindString(const wxString& str, bool send_event)
{
    wxTavrinFindReplaceData* data = GetFindReplaceData();
    wxCHECK_RET(data, wxT("Invalid find/replace data"));
    data->SetFindString(str);
    // An empty string is stored as the current one but kept out of the history.
    if (!str.empty())
        data->AddFindString(str);

    if (send_event && str != s_lastAnnouncedFindString)
    {
        // Noted before the event goes out, so a handler that sets the same string does not send it
        // again.
        s_lastAnnouncedFindString = str;
        // No event of its own: the one below carries the new state.
        SetCanFind(!str.empty(), false);
        SendEvent(wxEVT_TAVRIN_STATE_CHANGED, TAVRIN_CANFIND, m_state, GetFilePath());
    }
}

void wxTavrin::SetFindFlags(int flags, bool send_event)
{
    wxTavrinFindReplaceData* data = GetFindReplaceData();
    wxCHECK_RET(data, wxT("Invalid find/replace data"));
    data->SetFlags((wxUint32)flags);

    if (send_event && flags != s_lastAnnouncedFindFlags)
    {
        s_lastAnnouncedFindFlags = flags;
        SendEvent(wxEVT_TAVRIN_STATE_CHANGED, TAVRIN_CANFIND, m_state, GetFilePath());
    }
}

void wxTavrin::SetCanFind(bool can_find, bool send_event)
{
    if (HasState(TAVRIN_CANFIND) == can_find)
        return;
    // Toggling sets the right value only because the test above found it different.
    m_state ^= TAVRIN_CANFIND;
    if (send_event)
        SendEvent(wxEVT_TAVRIN_STATE_CHANGED, TAVRIN_CANFIND, m_state, GetFilePath());
}

// ----------------------------------------------------------------------------
// Searches
// ----------------------------------------------------------------------------

int wxTavrin::FindString(const wxString& str, int start_pos, int end_pos, int flags, int action,
                         int* found_start, int* found_end)
{
    if (str.empty())
        return -1;

    SetFindString(str, true);
    if (flags == -1)
        flags = GetFindFlags();

    const int length = GetLength();
    const int caret = GetCurrentPos();
    const bool down = (flags & TAVRIN_FR_DOWN) != 0;
    // -1 stands for the caret as the start, and as the end for the edge of the document the search
    // heads for.
    const int from = start_pos == -1 ? caret : ClampPos(start_pos, length);
    const int to = end_pos == -1 ? (down ? length : 0) : ClampPos(end_pos, length);

    int start, end;
    {
        TargetSearch search(this, str, flags);
        // The direction comes from the flags alone: the two ends are put in order to suit it,
        // whichever way round they were given.
        start = down ? search.Find(wxMin(from, to), wxMax(from, to))
                     : search.Find(wxMax(from, to), wxMin(from, to));
        // An empty match at the caret (a regular expression such as "^")
        // would be found again and again: look past it.
        if (start >= 0 && start == search.GetTargetEnd() && start == caret && start == from &&
            (down ? from < to : from > to) && GetSelectionStart() == GetSelectionEnd())
        {
            // For "^" searched down with the caret at 0, the empty match at 0 is set aside and the
            // search goes on from 1, to the start of the next line.
            const int next = down ? PositionAfter(from) : PositionBefore(from);
            if (next != from)
                start = search.Find(next, to);
        }
        // Read inside the block, because the search gives the control its old target back when it
        // ends. After a miss these values are no match; only the result tells.
        end = search.GetTargetEnd();
        if (found_start)
            *found_start = search.GetTargetStart();
        if (found_end)
            *found_end = end;
    }

    if (start >= 0)
    {
        if (action & TAVRIN_FINDSTRING_GOTO)
        {
            EnsureVisibleEnforcePolicy(LineFromPosition(start));
            GotoPos(start);
        }
        // Comes after GotoPos, which would drop the selection.
        if (action & TAVRIN_FINDSTRING_SELECT)
            SetSelection(start, end);
        return start;
    }

    // The second pass runs from the opposite edge over the whole document, ignoring end_pos: with
    // a length of 100 and a start at 40, 40 to 100 is searched first and then 0 to 100. That finds
    // a match lying across 40 as well. Without the flag it cannot wrap again.
    if (flags & TAVRIN_FR_WRAPAROUND)
        return FindString(str, down ? 0 : length, -1, flags & ~TAVRIN_FR_WRAPAROUND, action,
                          found_start, found_end);
    return -1;
}

bool wxTavrin::SelectionIsFindString(const wxString& str, int flags)
{
    const int selStart = GetSelectionStart();
    const int selEnd = GetSelectionEnd();
    if (str.empty() || selStart == selEnd)
        return false;
    if (flags == -1)
        flags = GetFindFlags();

    // Only a look at the selection: the find string and its history stay
    // as they are.
    TargetSearch search(this, str, flags);
    // The match must fill the selection: with "abc" selected, "ab" starts in the right place but
    // ends too early.
    return search.Find(selStart, selEnd) == selStart && search.GetTargetEnd() == selEnd;
}

int wxTavrin::FindAllStrings(const wxString& str, int flags, wxArrayInt* startPositions,
                             wxArrayInt* endPositions)
{
    if (str.empty())
        return 0;
    SetFindString(str, true);
    if (flags == -1)
        flags = GetFindFlags();
    // The walk goes once from start to end, whatever direction was asked for. Only the local copy
    // changes, not the stored flags.
    flags = (flags & ~TAVRIN_FR_WRAPAROUND) | TAVRIN_FR_DOWN;

    TargetSearch search(this, str, flags);
    MatchWalk walk(this, search);
    int count = 0, start, end;
    while (walk.Next(&start, &end))
    {
        count++;
        if (startPositions)
            startPositions->Add(start);
        if (endPositions)
            endPositions->Add(end);
    }
    return count;
}

int wxTavrin::ReplaceAllStrings(const wxString& findStr, const wxString& replaceStr, int flags)
{
    if (findStr.empty() || findStr == replaceStr || GetReadOnly())
        return 0;
    if (flags == -1)
        flags = GetFindFlags();
    flags = (flags & ~TAVRIN_FR_WRAPAROUND) | TAVRIN_FR_DOWN;

    const bool regex = (flags & TAVRIN_FR_REGEX) != 0;
    const std::string replacement(replaceStr.utf8_string());
    int count = 0;
    {
        TargetSearch search(this, findStr, flags);
        MatchWalk walk(this, search);
        // Groups all the replacements into one undo step, which EndUndoAction must close.
        BeginUndoAction();
        int start, end;
        while (walk.Next(&start, &end))
        {
            // Going on after the inserted text keeps it from being searched: replacing "a" by "aa"
            // at 0 continues at 2, so the loop ends.
            walk.Replaced(start, search.Replace(replacement, regex));
            count++;
        }
        EndUndoAction();
    }

    // Once its matches are replaced, the stored find string counts as not to be found; for a
    // different text the state is switched on.
    SetCanFind(findStr != GetFindString(), false);
    if (count > 0)
        UpdateCanDo(true);
    return count;
}

// ----------------------------------------------------------------------------
// Indicators: the bits 0x20, 0x40 and 0x80 of an indicator value stand for
// the control's indicators 0, 1 and 2.
// ----------------------------------------------------------------------------

namespace
{
const int INDICATOR_COUNT = 3;

bool HasIndicator(int indic, int n)
{
    return (indic & (TAVRIN_INDIC0_MASK << n)) != 0;
}
} // namespace

bool wxTavrin::IndicateAllStrings(const wxString& str, int flags, int indic)
{
    wxArrayInt starts, ends;
    // All matches are gathered first, so one search serves however many indicators are to be
    // filled.
    const int count = FindAllStrings(str.empty() ? GetFindString() : str, flags, &starts, &ends);
    for (int n = 0; n < INDICATOR_COUNT; n++)
    {
        if (!HasIndicator(indic, n))
            continue;
        SetIndicatorCurrent(n);
        for (int i = 0; i < count; i++)
            IndicatorFillRange(starts[i], ends[i] - starts[i]);
    }
    return count > 0;
}

void wxTavrin::SetIndicator(int pos, int len, int indic)
{
    for (int n = 0; n < INDICATOR_COUNT; n++)
    {
        if (HasIndicator(indic, n))
        {
            SetIndicatorCurrent(n);
            IndicatorFillRange(pos, len);
        }
    }
}

bool wxTavrin::ClearIndicator(int pos, int indic)
{
    if (pos < 0 || pos >= GetLength())
        return false;
    // Here bit n stands for indicator n, unlike in indic, hence the 1 << n below.
    const int on = IndicatorAllOnFor(pos);
    // The whole character, never a part of one.
    const int end = PositionAfter(pos);
    // For a character at 10 to 13 and pos 11, end is 13 and start 10, so all 3 bytes are cleared.
    const int start = end > pos ? PositionBefore(end) : pos;
    const int len = wxMax(1, end - start);
    bool changed = false;
    for (int n = 0; n < INDICATOR_COUNT; n++)
    {
        if (HasIndicator(indic, n) && (on & (1 << n)))
        {
            SetIndicatorCurrent(n);
            IndicatorClearRange(start, len);
            changed = true;
        }
    }
    return changed;
}

void wxTavrin::ClearAllIndicators(int indic)
{
    for (int n = 0; n < INDICATOR_COUNT; n++)
    {
        if (HasIndicator(indic, n))
        {
            SetIndicatorCurrent(n);
            IndicatorClearRange(0, GetLength());
        }
    }
}

// ----------------------------------------------------------------------------
// The dialog
// ----------------------------------------------------------------------------

wxTavrinFindReplaceDialog* wxTavrin::GetFindReplaceDialog() const
{
    for (wxWindowList::compatibility_iterator node = wxTopLevelWindows.GetFirst(); node;
         node = node->GetNext())
    {
        wxWindow* win = node->GetData();
        if (win->GetName() == wxTavrinFindReplaceDialogNameStr && IsLiveWindow(win))
            return dynamic_cast<wxTavrinFindReplaceDialog*>(win);
    }
    return NULL;
}

void wxTavrin::ShowFindReplaceDialog(bool find)
{
    wxTavrinFindReplaceData* data = GetFindReplaceData();
    wxCHECK_RET(data, wxT("Invalid find/replace data"));

    wxTavrinFindReplaceDialog* dialog = GetFindReplaceDialog();
    if (dialog)
    {
        wxTavrinFindReplacePanel* panel = dialog->GetFindReplacePanel();
        // The two differ when the open dialog is already of the wanted kind; then it is only
        // raised. Otherwise it is closed and a new one made.
        if (panel && panel->IsReplaceMode() != find)
        {
            dialog->Raise();
            return;
        }
        dialog->Destroy();
    }

    // The nearest notebook above becomes the parent. Without one the style gets
    // TAVRIN_FR_NOALLDOCS, since no notebook is there to take an event for all documents.
    wxWindow* parent = GetParent();
    while (parent && !dynamic_cast<wxTavrinNotebook*>(parent))
        parent = parent->GetParent();
    long style = 0;
    if (!parent)
    {
        style = TAVRIN_FR_NOALLDOCS;
        parent = dynamic_cast<wxTavrinSplitter*>(GetParent()) ? GetParent() : this;
    }

    SetCanFind(!GetFindString().empty());
    // A selection of one line becomes the text to find; a longer one is
    // more likely a block to search in than a text to search for.
    const wxString selected(GetSelectedText());
    if (!selected.empty() && selected.length() < 100 &&
        selected.find_first_of(wxT("\r\n")) == wxString::npos)
        SetFindString(selected, true);

    const wxString title(
        wxGetStockLabelEx(find ? wxID_FIND : wxID_REPLACE, wxSTOCK_WITHOUT_ELLIPSIS));
    if (!find)
        style |= wxFR_REPLACEDIALOG;
    dialog =
        new wxTavrinFindReplaceDialog(parent, data, title, style, wxTavrinFindReplaceDialogNameStr);
    dialog->Show();
}

// ----------------------------------------------------------------------------
// Find events
// ----------------------------------------------------------------------------

int wxTavrinFindStartPos(wxTavrin* editor, const wxEventType& type, const wxString& str, int flags)
{
    const bool down = (flags & TAVRIN_FR_DOWN) != 0;
    // Only the first find starts at the edge; a find next that did so would return the same match
    // each time.
    if (type == wxEVT_FIND && (flags & TAVRIN_FR_WHOLEDOC))
        return down ? 0 : editor->GetLength();

    const int selStart = editor->GetSelectionStart();
    const int selEnd = editor->GetSelectionEnd();
    wxTavrinFindReplaceData* data = editor->GetFindReplaceData();
    // The plain comparison is tried first; the search is needed for a regular expression, whose
    // text differs from what it matched.
    const bool selectedMatch =
        selStart != selEnd && ((data && data->StringCmp(editor->GetSelectedText(), str, flags)) ||
                               editor->SelectionIsFindString(str, flags));
    // Starts past the selected match: with it at 7 to 10, a search down begins at 10 and one up at
    // 7, so it is not found again.
    if (selectedMatch)
        return down ? selEnd : selStart;
    return editor->GetCurrentPos();
}

void wxTavrin::OnFindDialog(wxFindDialogEvent& event)
{
    wxTavrinRecursionGuard guard(m_rGuard_OnFindDialog);
    if (guard.IsInside())
        return;
    // The notebook searches all its documents.
    if (event.GetFlags() & TAVRIN_FR_ALLDOCS)
    {
        // Skipping passes the event on; handling it here as well would search this document twice.
        event.Skip();
        return;
    }
    HandleFindDialogEvent(event);
}

// The notebook also calls this directly, with the all documents flag still set, so that flag is
// not looked at here.
void wxTavrin::HandleFindDialogEvent(wxFindDialogEvent& event)
{
    wxTavrinFindReplaceData* data = GetFindReplaceData();
    wxCHECK_RET(data, wxT("Invalid find/replace data"));

    const wxEventType type = event.GetEventType();
    const wxString findStr(event.GetFindString());
    const wxString replaceStr(event.GetReplaceString());
    const int flags = event.GetFlags();

    SetCanFind(!findStr.empty());
    SetFindString(findStr, true);
    SetFindFlags(flags, true);

    if (type == wxEVT_FIND || type == wxEVT_FIND_NEXT)
    {
        const long index = event.GetExtraLong();
        if ((flags & TAVRIN_FR_FINDALL) && index >= 0)
        {
            // Go to a result of find all.
            const wxArrayString& results = data->GetFindAllStrings();
            long editor_id = 0;
            int start = 0, end = 0;
            // The index is tested before it is used, and an entry made by another editor is left
            // alone.
            if (index >= (long)results.GetCount() ||
                !wxTavrinFindReplaceData::ParseFindAllString(results[index], &editor_id, &start,
                                                             &end) ||
                editor_id != wxTavrinEditorIdentity(this))
                return;
            // The document may have changed since the list was made.
            start = ValidPos(this, start);
            // The start may have moved, so the end is kept from lying before it.
            end = ValidPos(this, wxMax(start, end));
            EnsureVisibleEnforcePolicy(LineFromPosition(start));
            GotoPos(start);
            SetSelection(start, end);
        }
        else if (!(flags & (TAVRIN_FR_FINDALL | TAVRIN_FR_BOOKMARKALL)))
        {
            const int pos = wxTavrinFindStartPos(this, type, findStr, flags);
            if (FindString(findStr, pos, -1, flags,
                           TAVRIN_FINDSTRING_SELECT | TAVRIN_FINDSTRING_GOTO) < 0)
            {
                wxBell();
                SetCanFind(false);
            }
        }
        else
        {
            wxArrayInt starts, ends;
            const int count = FindAllStrings(findStr, flags, &starts, &ends);
            // Entries are added and the list is not emptied here, so pages that share the data
            // build one list when the notebook sends the event to each.
            wxArrayString& results = data->GetFindAllStrings();
            const wxString fileName(GetFileName().GetFullName());
            if (flags & TAVRIN_FR_FINDALL)
                results.Alloc(results.GetCount() + count);
            // Matches come in document order, so those in one line follow each other and its text
            // is fetched once.
            int lastLine = -1;
            wxString lineText;
            for (int n = 0; n < count; n++)
            {
                const int line = LineFromPosition(starts[n]);
                // Bit 0 of MarkerGet is marker 0: a line that has it does not get a second one.
                if ((flags & TAVRIN_FR_BOOKMARKALL) && line != lastLine && !(MarkerGet(line) & 1))
                    MarkerAdd(line, 0);
                if (flags & TAVRIN_FR_FINDALL)
                {
                    if (line != lastLine)
                        lineText = GetLine(line);
                    results.Add(wxTavrinFindReplaceData::MakeFindAllString(
                        wxTavrinEditorIdentity(this), starts[n], ends[n], fileName, line,
                        lineText));
                }
                lastLine = line;
            }
        }
    }
    else if (type == wxEVT_FIND_REPLACE)
    {
        const int selStart = GetSelectionStart();
        const int selEnd = GetSelectionEnd();
        TargetSearch search(this, findStr, flags);
        // An empty text is turned away before Find runs. Find also puts the match into the target,
        // which Replace then works on.
        if (GetReadOnly() || findStr.empty() || selStart == selEnd ||
            search.Find(selStart, selEnd) != selStart || search.GetTargetEnd() != selEnd)
        {
            wxBell();
            return;
        }
        const int inserted =
            search.Replace(replaceStr.utf8_string(), (flags & TAVRIN_FR_REGEX) != 0);
        // The selection uses the returned length, as expanded groups can differ from replaceStr:
        // "\1!" with "cat" as the group inserts 4 characters.
        GotoPos(selStart);
        SetSelection(selStart, selStart + inserted);
    }
    else if (type == wxEVT_FIND_REPLACE_ALL)
    {
        if (findStr == replaceStr)
            return;
        if (GetReadOnly())
        {
            wxBell();
            return;
        }
        int count;
        {
            wxBusyCursor busy;
            count = ReplaceAllStrings(findStr, replaceStr, flags);
        }
        // The box belongs to the window that sent the event, or to this editor when the sender is
        // not a window.
        wxWindow* parent = dynamic_cast<wxWindow*>(event.GetEventObject());
        wxMessageBox(wxString::Format(_("Replaced %d occurances of\n'%s' with '%s'."), count,
                                      findStr, replaceStr),
                     _("Finished replacing"), wxOK | wxICON_INFORMATION, parent ? parent : this);
        SetCanFind(false);
    }
}

// ----------------------------------------------------------------------------
// Find commands of the menus
// ----------------------------------------------------------------------------

bool wxTavrin::HandleFindMenuEvent(wxCommandEvent& event)
{
    switch (event.GetId())
    {
        case wxID_FIND:
            ShowFindReplaceDialog(true);
            return true;

        case wxID_REPLACE:
            ShowFindReplaceDialog(false);
            return true;

        case ID_TAVRIN_FIND_NEXT:
        case ID_TAVRIN_FIND_PREV:
        {
            wxCHECK_MSG(GetFindReplaceData(), true, wxT("Invalid find/replace data"));
            const int storedFlags = GetFindFlags();
            // With these bits left in, the handler would list or mark all matches instead of
            // moving to one.
            int flags = storedFlags & ~(TAVRIN_FR_FINDALL | TAVRIN_FR_BOOKMARKALL);
            // Previous is the reverse of the stored direction, so it goes down when that is up.
            if (event.GetId() == ID_TAVRIN_FIND_PREV)
                flags ^= TAVRIN_FR_DOWN;
            const wxString findStr(GetFindString());

            // Sent as a find next, so the whole document flag does not restart the search at the
            // edge.
            wxFindDialogEvent findEvent(wxEVT_FIND_NEXT, GetId());
            findEvent.SetEventObject(this);
            findEvent.SetFindString(findStr);
            findEvent.SetFlags(flags);
            findEvent.SetExtraLong(-1);
            // The parent is asked first, so a notebook above can search its other documents. Only
            // when nobody handles the event does this editor search by itself.
            if (!GetParent() || !GetParent()->GetEventHandler()->ProcessEvent(findEvent))
                FindString(findStr, wxTavrinFindStartPos(this, wxEVT_FIND_NEXT, findStr, flags), -1,
                           flags, TAVRIN_FINDSTRING_SELECT | TAVRIN_FINDSTRING_GOTO);
            // Neither command changes the stored direction or the find all
            // and bookmark all bits.
            SetFindFlags(storedFlags, true);
            return true;
        }

        case ID_TAVRIN_FIND_DOWN:
        {
            // Only the direction bit changes; the other stored flags stay.
            int flags = GetFindFlags();
            if (event.IsChecked())
                flags |= TAVRIN_FR_DOWN;
            else
                flags &= ~TAVRIN_FR_DOWN;
            SetFindFlags(flags, true);
            UpdateAllItems();
            return true;
        }
    }
    return false;
}
