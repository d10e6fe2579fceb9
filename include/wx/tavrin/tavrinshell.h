/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinshell.h
// Purpose:     wxTavrinShell, an editor that behaves as a console
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINSHELL_H_
#define _WX_TAVRIN_TAVRINSHELL_H_

#include <wx/tavrin/tavrin.h>

// The marker that shows the prompt line, in the margin that shows it.
#define TAVRINSHELL_PROMPT_MARKER 1
#define TAVRINSHELL_PROMPT_MARKER_MASK (1 << TAVRINSHELL_PROMPT_MARKER)
#define TAVRINSHELL_PROMPT_MARGIN 1

// A console: the user types on the prompt line at the bottom, everything
// above it is output and cannot be edited. Enter sends the typed text in a
// wxEVT_TAVRINSHELL_ENTER event (its string); Up and Down recall earlier
// input. The owner writes replies with AppendText and then marks the new
// last line as the prompt with CheckPrompt(true). Programmatic writes go
// between BeginWriteable and EndWriteable.
class WXDLLIMPEXP_TAVRIN wxTavrinShell : public wxTavrin
{
public:
    wxTavrinShell() { Init(); }
    wxTavrinShell(wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = 0, const wxString& name = wxT("wxTavrinShell"))
    {
        Init();
        Create(parent, id, pos, size, style, name);
    }
    virtual ~wxTavrinShell() {}

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = wxT("wxTavrinShell"));

    // The last line that carries the prompt marker, -1 when none does.
    int GetPromptLine();
    // Whether the caret is on or below the prompt line. When it is above and
    // option is not 0, bit 0x1 moves it to the prompt line, else bit 0x2
    // moves it to the end of the text; the answer is given after the move.
    bool CaretOnPromptLine(int option = 0);

    // The text from the start of the prompt line to the end; it may span
    // several lines.
    virtual wxString GetPromptText();
    // Replace the prompt text and put the caret at the end.
    virtual void SetPromptText(const wxString& text);

    // Whether the control should be read-only now: the caret or the
    // selection reaches above the prompt line. With set, apply it.
    virtual bool CheckReadOnly(bool set);
    // Whether the last line carries the prompt marker. With set, mark it.
    virtual bool CheckPrompt(bool set);

    // Bracket programmatic writes; sections nest.
    void BeginWriteable(bool make_writeable = true);
    void EndWriteable(bool check_readonly = true);
    int GetWriteableCount() const { return m_writeable_count; }

    // Store a line of input (not twice in a row).
    void AddHistoryLine(const wxString& line, bool set_index_to_last);
    // The entry to recall in place of line, going forward (Down) or back
    // (Up); an empty string past either end.
    wxString GetNextHistoryLine(bool forward, const wxString& line);
    const wxArrayString& GetHistory() const { return m_lineHistoryArray; }
    int GetHistoryIndex() const { return m_line_history_index; }

    // A negative number keeps every line.
    void SetMaxHistoryLines(int max_history_lines);
    int GetMaxHistoryLines() const { return m_max_history_lines; }

    // When the text grows past max_lines plus overflow lines, its oldest
    // lines are deleted down to max_lines (never the prompt line or what
    // follows it). A negative max_lines keeps every line, a negative
    // overflow counts as 0. Returns whether lines were deleted.
    bool SetMaxLines(int max_lines, int overflow = 2000);
    int GetMaxLines() const { return m_max_lines; }
    int GetOverflowLines() const { return m_overflow_lines; }

    // Write output at the end. Output can never be undone.
    virtual void AppendText(const wxString& text) wxOVERRIDE;

protected:
    void OnKeyDown(wxKeyEvent& event);
    void OnSTCUpdateUI(wxStyledTextEvent& event);

    // Keys that only move the caret or read the text, which act where the
    // caret is, also in the output.
    static bool IsReadingKey(const wxKeyEvent& event);

    wxArrayString m_lineHistoryArray; // oldest first
    int m_line_history_index;
    int m_max_history_lines;
    int m_max_lines;
    int m_overflow_lines;
    int m_writeable_count;

private:
    void Init();

    wxDECLARE_DYNAMIC_CLASS(wxTavrinShell);
    wxDECLARE_EVENT_TABLE();
};

#endif // _WX_TAVRIN_TAVRINSHELL_H_
