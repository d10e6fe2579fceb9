/////////////////////////////////////////////////////////////////////////////
// Name:        src/shell/tavrinshell.cpp
// Purpose:     wxTavrinShell, an editor that behaves as a console
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinshell.h>

// Turns the text control into a console: the last line that carries the prompt marker starts the
// input, and the text above it is kept read-only. Key presses are filtered first, then either
// passed on to the control, turned into a history recall, or, for Enter, sent to the program as an
// event with the input text. Program output comes in through AppendText, which also trims old
// lines. Both sides share the control's editable flag, which is worked out again from the caret
// and selection, and a counter that holds back that check in UI updates while the program writes.
wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinShell, wxTavrin);

// clang-format off
wxBEGIN_EVENT_TABLE(wxTavrinShell, wxTavrin)
    EVT_KEY_DOWN(wxTavrinShell::OnKeyDown)
    EVT_STC_UPDATEUI(wxID_ANY, wxTavrinShell::OnSTCUpdateUI)
wxEND_EVENT_TABLE()
// clang-format on

void wxTavrinShell::Init()
{
    // Place in the history for the next recall; it becomes -1 when the list is trimmed while
    // empty.
    m_line_history_index = 0;
    m_max_history_lines = 100;
    m_max_lines = 10000;
    // Slack above the maximum, so that a full console isn't trimmed at each append: after a cut to
    // the limit, about 2000 more lines fit before the next one.
    m_overflow_lines = 2000;
    m_writeable_count = 0;
}

bool wxTavrinShell::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style, const wxString& name)
{
    // The margin and marker calls below need the window to exist, so the base class goes first.
    if (!wxTavrin::Create(parent, id, pos, size, style, name))
        return false;

    // Only the narrow symbol margin with the prompt marker is shown.
    SetMarginWidth(0, 0);
    SetMarginWidth(2, 0);
    SetMarginType(TAVRINSHELL_PROMPT_MARGIN, wxSTC_MARGIN_SYMBOL);
    SetMarginWidth(TAVRINSHELL_PROMPT_MARGIN, 16);
    // The mask keeps markers other than the prompt's out of this margin.
    SetMarginMask(TAVRINSHELL_PROMPT_MARGIN, TAVRINSHELL_PROMPT_MARKER_MASK);
    MarkerDefine(TAVRINSHELL_PROMPT_MARKER, wxSTC_MARK_ARROWS, *wxBLACK,
                 wxColour(255, 255, 0, 255));
    return true;
}

// ----------------------------------------------------------------------------
// The prompt

int wxTavrinShell::GetPromptLine()
{
    // Searches backwards from past the end, so the newest prompt wins over older ones still marked
    // above. The result is -1 if no line is marked, and the callers rely on that.
    return MarkerPrevious(GetLineCount() + 1, TAVRINSHELL_PROMPT_MARKER_MASK);
}

// Bit 0x1 moves a caret above the prompt to the prompt line, and otherwise bit 0x2 moves it to the
// end of the text; 0 only tests. Without a prompt the line is -1, so the result is true.
bool wxTavrinShell::CaretOnPromptLine(int option)
{
    const int prompt_line = GetPromptLine();
    bool on_prompt = GetCurrentLine() >= prompt_line;
    if (!on_prompt && option != 0)
    {
        if (option & 0x1)
            GotoLine(prompt_line);
        else if (option & 0x2)
            GotoPos(GetLength());
        on_prompt = GetCurrentLine() >= prompt_line;
    }
    return on_prompt;
}

namespace
{
// Where the prompt text begins; without a prompt, the caret's line.
int PromptTextStart(wxTavrinShell* shell)
{
    const int prompt_line = shell->GetPromptLine();
    return shell->PositionFromLine(prompt_line >= 0 ? prompt_line : shell->GetCurrentLine());
}

// The larger of the last line's number and 0.
int LastLine(const wxStyledTextCtrl* ctrl)
{
    return wxMax(ctrl->GetLineCount() - 1, 0);
}
} // namespace

// The input runs to the end of the text, so it may span several lines.
wxString wxTavrinShell::GetPromptText()
{
    return GetTextRange(PromptTextStart(this), GetLength());
}

void wxTavrinShell::SetPromptText(const wxString& text)
{
    BeginWriteable(true);
    SetTargetStart(PromptTextStart(this));
    SetTargetEnd(GetLength());
    ReplaceTarget(text);
    // Replacing the target doesn't place the caret, and EndWriteable judges by the caret, so it
    // has to move to the input first.
    GotoPos(GetLength());
    EndWriteable(true);
}

bool wxTavrinShell::CheckReadOnly(bool set)
{
    bool read_only = !CaretOnPromptLine(0);
    if (!read_only)
    {
        const int prompt_line = GetPromptLine();
        // The caret may be in the input while the other end of the selection is in the output;
        // typing would then replace output, so both ends count.
        read_only = LineFromPosition(GetSelectionStart()) < prompt_line ||
                    LineFromPosition(GetSelectionEnd()) < prompt_line;
    }
    // Both values being equal means the flag is out of step with the caret; otherwise the control
    // is left alone.
    if (set && read_only == IsEditable())
        SetEditable(!read_only);
    return read_only;
}

bool wxTavrinShell::CheckPrompt(bool set)
{
    const int last_line = LastLine(this);
    bool has_prompt = (MarkerGet(last_line) & TAVRINSHELL_PROMPT_MARKER_MASK) != 0;
    if (!has_prompt && set)
    {
        // Older prompt markers stay, and this line becomes the current prompt because
        // GetPromptLine takes the last one.
        MarkerAdd(last_line, TAVRINSHELL_PROMPT_MARKER);
        has_prompt = true;
    }
    return has_prompt;
}

void wxTavrinShell::BeginWriteable(bool make_writeable)
{
    // Calls nest, so each one needs its EndWriteable; until the count is back at 0, OnSTCUpdateUI
    // leaves the editable flag alone.
    m_writeable_count++;
    if (make_writeable && !IsEditable())
        SetEditable(true);
}

void wxTavrinShell::EndWriteable(bool check_readonly)
{
    if (m_writeable_count > 0)
        m_writeable_count--;
    if (check_readonly && m_writeable_count == 0)
        CheckReadOnly(true);
}

// ----------------------------------------------------------------------------
// History

void wxTavrinShell::AddHistoryLine(const wxString& line, bool set_index_to_last)
{
    const size_t count = m_lineHistoryArray.GetCount();
    if (count > 0 && m_lineHistoryArray[count - 1] == line)
        return;

    m_lineHistoryArray.Add(line);
    if (set_index_to_last)
        m_line_history_index = (int)m_lineHistoryArray.GetCount() - 1;
    // Trims after the index is set, so that the index is clamped too: with 101 entries and a limit
    // of 100, it goes from 100 to 99.
    SetMaxHistoryLines(m_max_history_lines);
}

// The index moves only if the input already shows the entry at it. With a, b, c and index 2, going
// back from an empty input gives c, then b; going forward gives c, then an empty string that
// clears the input. Going past either end leaves the index on the end entry.
wxString wxTavrinShell::GetNextHistoryLine(bool forward, const wxString& line)
{
    const int count = (int)m_lineHistoryArray.GetCount();
    if (count == 0)
        return wxEmptyString;

    // The first recall after typing or Enter gives the entry at the index.
    if (m_line_history_index >= 0 && m_line_history_index < count &&
        line != m_lineHistoryArray[m_line_history_index])
        return m_lineHistoryArray[m_line_history_index];

    if (forward)
    {
        if (m_line_history_index >= count - 1)
        {
            m_line_history_index = count - 1;
            return wxEmptyString;
        }
        m_line_history_index++;
    }
    else
    {
        if (m_line_history_index <= 0)
        {
            m_line_history_index = 0;
            return wxEmptyString;
        }
        m_line_history_index--;
    }
    return m_lineHistoryArray[m_line_history_index];
}

void wxTavrinShell::SetMaxHistoryLines(int max_history_lines)
{
    m_max_history_lines = max_history_lines;
    const int count = (int)m_lineHistoryArray.GetCount();
    // The oldest entries go first. A negative limit means no limit, and 0 empties the list.
    if (max_history_lines >= 0 && count > max_history_lines)
        m_lineHistoryArray.RemoveAt(0, count - max_history_lines);
    m_line_history_index = wxMin(m_line_history_index, (int)m_lineHistoryArray.GetCount() - 1);
}

// ----------------------------------------------------------------------------
// Output

bool wxTavrinShell::SetMaxLines(int max_lines, int overflow)
{
    m_max_lines = max_lines;
    // A negative overflow counts as 0, and a negative maximum turns trimming off.
    m_overflow_lines = wxMax(overflow, 0);
    if (max_lines < 0)
        return false;

    const int last_line = LastLine(this);
    if ((long long)last_line <= (long long)max_lines + m_overflow_lines)
        return false;

    // The prompt line, with the input on it and any output below it, is kept.
    int first_kept = last_line - max_lines;
    const int prompt_line = GetPromptLine();
    if (prompt_line >= 0 && prompt_line < first_kept)
        first_kept = prompt_line;
    if (first_kept <= 0)
        return false;

    BeginWriteable(true);
    // Must be read before the deletion, which renumbers the lines and may merge a deleted prompt's
    // marker into the first kept line.
    const bool kept_has_prompt = (MarkerGet(first_kept) & TAVRINSHELL_PROMPT_MARKER_MASK) != 0;
    SetTargetStart(0);
    SetTargetEnd(PositionFromLine(first_kept));
    ReplaceTarget(wxEmptyString);
    // The control gives the markers of deleted lines to the line after them.
    if (!kept_has_prompt)
        MarkerDelete(0, TAVRINSHELL_PROMPT_MARKER);
    // Deleted output must not come back with undo.
    EmptyUndoBuffer();
    EndWriteable(true);
    return true;
}

void wxTavrinShell::AppendText(const wxString& text)
{
    BeginWriteable(true);
    // The qualified name is needed, since a plain call would recurse into this method.
    wxStyledTextCtrl::AppendText(text);
    // This nests a second writeable section; the count only falls back to 1 at its end, so the
    // read-only check waits until the caret is at the end.
    SetMaxLines(m_max_lines, m_overflow_lines);
    GotoPos(GetLength());
    EmptyUndoBuffer(); // output can never be undone
    EndWriteable(true);
}

// ----------------------------------------------------------------------------
// Events

bool wxTavrinShell::IsReadingKey(const wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    // Control must be the only modifier here, while the Shift test below also accepts Shift
    // combined with others, such as Ctrl+Shift+Left.
    if (modifiers == wxMOD_CONTROL)
    {
        switch (key)
        {
            case 'C':
            case 'A':
            case WXK_INSERT:
            case WXK_NUMPAD_INSERT:
                return true;
        }
    }
    if (modifiers & wxMOD_SHIFT)
    {
        switch (key)
        {
            case WXK_LEFT:
            case WXK_RIGHT:
            case WXK_UP:
            case WXK_DOWN:
            case WXK_HOME:
            case WXK_END:
            case WXK_PAGEUP:
            case WXK_PAGEDOWN:
            case WXK_NUMPAD_LEFT:
            case WXK_NUMPAD_RIGHT:
            case WXK_NUMPAD_UP:
            case WXK_NUMPAD_DOWN:
            case WXK_NUMPAD_HOME:
            case WXK_NUMPAD_END:
            case WXK_NUMPAD_PAGEUP:
            case WXK_NUMPAD_PAGEDOWN:
                return true;
        }
    }
    return false;
}

void wxTavrinShell::OnKeyDown(wxKeyEvent& event)
{
    // From here a key is swallowed unless a branch calls Skip() to let the control handle it.
    event.Skip(false);
    CheckReadOnly(true);

    // Copying, selecting and moving act where the caret is, so that output
    // can be selected and copied.
    if (IsReadingKey(event))
    {
        event.Skip();
        return;
    }

    const int prompt_line = GetPromptLine();
    const int caret_line = GetCurrentLine();
    const bool above_prompt = caret_line < prompt_line;
    int line_pos = 0;
    GetCurLine(&line_pos);
    const bool at_line_start = line_pos < 1;

    switch (event.GetKeyCode())
    {
        case WXK_BACK:
            if (above_prompt)
                GotoPos(GetLength());
            // At a line start it would join the line to the one above; a
            // selection in the input is deleted as usual.
            else if (!at_line_start || GetSelectionStart() != GetSelectionEnd())
                event.Skip();
            break;

        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            if (above_prompt)
                GotoPos(GetLength());
            else if (event.ShiftDown())
                event.Skip(); // a line break in the input
            else
            {
                const wxString text(GetPromptText());
                LineEnd();
                // Empty input isn't stored, but the program still gets its Enter event.
                if (!text.empty())
                    AddHistoryLine(text, true);
                SendEvent(wxEVT_TAVRINSHELL_ENTER, 0, GetState(), text);
            }
            break;

        case WXK_LEFT:
        case WXK_NUMPAD_LEFT:
            if (above_prompt || !at_line_start)
                event.Skip();
            break;

        case WXK_UP:
        case WXK_NUMPAD_UP:
            // Inside input of several lines Up moves the caret as usual; only on the prompt line
            // does it recall an older entry.
            if (caret_line != prompt_line)
                event.Skip();
            else
                SetPromptText(GetNextHistoryLine(false, GetPromptText()));
            break;

        case WXK_DOWN:
        case WXK_NUMPAD_DOWN:
            if (caret_line < LastLine(this))
                event.Skip();
            else
                SetPromptText(GetNextHistoryLine(true, GetPromptText()));
            break;

        // A modifier pressed alone must not reach the default branch: pressing Ctrl for Ctrl+C
        // would move the caret to the end and lose a selection in the output.
        case WXK_SHIFT:
        case WXK_ALT:
        case WXK_CONTROL:
        case WXK_HOME:
        case WXK_END:
        case WXK_RIGHT:
        case WXK_PAGEUP:
        case WXK_PAGEDOWN:
        case WXK_NUMPAD_HOME:
        case WXK_NUMPAD_RIGHT:
        case WXK_NUMPAD_PAGEUP:
        case WXK_NUMPAD_PAGEDOWN:
        case WXK_NUMPAD_END:
            event.Skip();
            break;

        default:
            // A key that types or deletes goes to the input, which is made
            // writeable at once so the key is not lost.
            m_line_history_index = (int)m_lineHistoryArray.GetCount() - 1;
            CaretOnPromptLine(0x2);
            // The check at the top saw the old caret position, so it is repeated after the move.
            CheckReadOnly(true);
            event.Skip();
            break;
    }
}

void wxTavrinShell::OnSTCUpdateUI(wxStyledTextEvent& event)
{
    event.Skip();
    // The caret or selection may have changed by mouse, so the flag is updated here too, except
    // while the program is writing.
    if (m_writeable_count == 0)
        CheckReadOnly(true);
}
