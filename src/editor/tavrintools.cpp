/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/tavrintools.cpp
// Purpose:     wxTavrin text tools: indenting, tabs and spaces, whitespace,
//              rectangular paste, folding and end-of-line modes
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>

#include "tavrin_private.h"

#include <wx/stopwatch.h>
#include <wx/tokenzr.h>

#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

using namespace tavrin_tools;

namespace
{

// The end-of-line names, indexed by the control's end-of-line mode.
const char* const s_eolModeNames[] = {wxTRANSLATE("CRLF (Dos/MS Windows)"), wxTRANSLATE("CR (Mac)"),
                                      wxTRANSLATE("LF (Unix)")};

// Everything done while one of these lives is one undo action.
class UndoAction
{
public:
    explicit UndoAction(wxStyledTextCtrl& ctrl) : m_ctrl(ctrl) { m_ctrl.BeginUndoAction(); }
    ~UndoAction() { m_ctrl.EndUndoAction(); }

private:
    wxStyledTextCtrl& m_ctrl;
    wxDECLARE_NO_COPY_CLASS(UndoAction);
};

// Whether text may be replaced across the start of the line: the line is
// then removed and made anew, which would lose its markers, or show it
// although it is folded away, or unfold it.
class LineRemaking
{
public:
    explicit LineRemaking(wxStyledTextCtrl& ctrl)
        : m_ctrl(ctrl),
          // without markers and hidden lines every line may be made anew
          m_any(ctrl.MarkerNext(0, ~0) < 0 && ctrl.GetAllLinesVisible())
    {
    }
    bool CanRemakeAny() const { return m_any; }
    bool CanRemake(int line) const
    {
        return m_any || (m_ctrl.MarkerGet(line) == 0 && m_ctrl.GetLineVisible(line) &&
                         m_ctrl.GetFoldExpanded(line));
    }

private:
    wxStyledTextCtrl& m_ctrl;
    const bool m_any;
};

// A replacement larger than this is made without modification events: each
// would carry a copy of the whole text replaced.
const size_t s_quietReplaceSize = 1024 * 1024;
// Changes this close are made as one replacement: a replacement costs the
// control more than copying this much text again.
const int s_joinGap = 4096;

// The undo actions that enclose the replacements of a change made without
// modification events, so that its undo and redo go without them too.
enum
{
    QUIET_UNDO_BEGIN = 0x7451E7B0,
    QUIET_UNDO_END
};

// Make the changes, in document order, as one undo action. Each change is a
// modification of its own in the control, and a modification costs the
// control a redraw, so the changes of neighbouring lines are joined into one
// wherever no line between them must stay.
void ApplyLineChanges(wxTavrin& editor, const LineChanges& changes)
{
    struct Block
    {
        int start;
        int end;
        std::string text;
        // Text put in at the start of a line goes before that line, which
        // must then be one that can be made anew.
        bool closed;
    };
    std::vector<Block> blocks;
    const char* text = editor.GetCharacterPointer();
    const LineRemaking remaking(editor);
    for (size_t n = 0; n < changes.size(); n++)
    {
        const LineChange& change = changes[n];
        bool join = n > 0 && !blocks.back().closed && change.start - blocks.back().end <= s_joinGap;
        for (int line = n > 0 ? changes[n - 1].line + 1 : 0; join && line <= change.line; line++)
            join = remaking.CanRemake(line);
        if (join)
        {
            Block& block = blocks.back();
            block.text.append(text + block.end, change.start - block.end);
            block.text += change.text;
            block.end = change.end;
        }
        else
        {
            const bool closed = change.start == editor.PositionFromLine(change.line) &&
                                !remaking.CanRemake(change.line);
            blocks.push_back(Block{change.start, change.end, change.text, closed});
        }
    }

    const auto isQuiet = [](const Block& block)
    { return block.text.size() + (block.end - block.start) > s_quietReplaceSize; };
    const bool marks =
        editor.GetUndoCollection() && std::any_of(blocks.begin(), blocks.end(), isQuiet);
    wxArrayTavrin views(editor.GetTavrinRefData()->m_editors);
    if (views.Index(&editor) == wxNOT_FOUND)
        views.Add(&editor);
    UndoAction undo(editor);
    if (marks)
        editor.AddUndoAction(QUIET_UNDO_BEGIN, 0);
    for (size_t n = blocks.size(); n-- > 0;)
    {
        const Block& block = blocks[n];
        const bool quiet = isQuiet(block);
        wxArrayInt masks;
        for (size_t v = 0; quiet && v < views.GetCount(); v++)
        {
            masks.Add(views[v]->GetModEventMask());
            views[v]->SetModEventMask(0);
        }
        editor.SetTargetRange(block.start, block.end);
        editor.ReplaceTargetRaw(block.text.data(), (int)block.text.size());
        for (size_t v = 0; v < masks.GetCount(); v++)
            views[v]->SetModEventMask(masks[v]);
    }
    if (marks)
        editor.AddUndoAction(QUIET_UNDO_END, 0);
}

// Where a position is after the changes; one inside a change goes to its
// start, as when the text is deleted and inserted.
int MapPosition(const LineChanges& changes, int pos)
{
    int shift = 0;
    for (const LineChange& change : changes)
    {
        if (pos <= change.start)
            break;
        if (pos < change.end)
            return change.start + shift;
        shift += (int)change.text.size() - (change.end - change.start);
    }
    return pos + shift;
}

} // namespace

void tavrin_tools::GetLineRange(const wxStyledTextCtrl& ctrl, int* top, int* bottom)
{
    const int lastLine = ctrl.GetLineCount() - 1;
    if (*top == 0 && *bottom == -1)
    {
        *bottom = lastLine;
        return;
    }
    if (*top < 0)
        *top = ctrl.LineFromPosition(ctrl.GetSelectionStart());
    if (*bottom < 0)
        *bottom = ctrl.LineFromPosition(ctrl.GetSelectionEnd());
    *top = wxClip(*top, 0, lastLine);
    *bottom = wxClip(*bottom, 0, lastLine);
    if (*top > *bottom)
        std::swap(*top, *bottom);
}

void tavrin_tools::ReplaceLines(wxTavrin& ctrl, const LineChanges& changes, bool move_selection)
{
    if (changes.empty())
        return;
    const int anchor = ctrl.GetAnchor();
    const int caret = ctrl.GetCurrentPos();
    const int firstLine = ctrl.GetFirstVisibleLine();
    const int xOffset = ctrl.GetXOffset();

    // With folded lines the control looks at the folds of every line that a
    // replacement removes, styling as it goes, also when it is undone; with
    // the text styled beforehand that is quick.
    const bool folded = !ctrl.GetAllLinesVisible();
    if (folded)
        ctrl.EnsureStyled();
    ApplyLineChanges(ctrl, changes);
    if (folded)
        ctrl.EnsureStyled();

    const int length = ctrl.GetLength();
    const int newAnchor = move_selection ? MapPosition(changes, anchor) : wxMin(anchor, length);
    const int newCaret = move_selection ? MapPosition(changes, caret) : wxMin(caret, length);
    if (ctrl.GetSelections() == 1)
    {
        // As the control's own commands do: the selection is put back, not
        // made anew, which would copy a large one to the primary selection.
        ctrl.SetSelectionNAnchor(0, newAnchor);
        ctrl.SetSelectionNCaret(0, newCaret);
    }
    else
    {
        ctrl.SetAnchor(newAnchor);
        ctrl.SetCurrentPos(newCaret);
    }
    ctrl.SetFirstVisibleLine(firstLine);
    ctrl.SetXOffset(xOffset);
}

void wxTavrin::IndentLines(int amount, int top_line, int bottom_line)
{
    if (GetReadOnly())
        return;
    GetLineRange(*this, &top_line, &bottom_line);

    const int tabWidth = wxMax(1, GetTabWidth());
    const bool useTabs = GetUseTabs();
    const char* text = GetCharacterPointer();
    LineChanges changes;
    for (int line = top_line; line <= bottom_line; line++)
    {
        const int lineStart = PositionFromLine(line);
        const int lineEnd = GetLineEndPosition(line);
        int indent = 0;
        int pos = lineStart;
        for (; pos < lineEnd && (text[pos] == ' ' || text[pos] == '\t'); pos++)
            indent = text[pos] == ' ' ? indent + 1 : (indent / tabWidth + 1) * tabWidth;

        const int wanted = wxMax(0, indent + amount);
        if (wanted == indent)
            continue;
        // as the control indents: tabs for whole tab widths, if it uses tabs
        std::string indentation(useTabs ? wanted / tabWidth : 0, '\t');
        indentation.append(useTabs ? wanted % tabWidth : wanted, ' ');
        changes.push_back(LineChange{line, lineStart, pos, indentation});
    }
    ReplaceLines(*this, changes, true);
}

void wxTavrin::ConvertTabsToSpaces(bool to_spaces, int start_pos, int end_pos)
{
    if (GetReadOnly())
        return;

    const int length = GetLength();
    if ((start_pos == 0 || start_pos == -1) && end_pos == -1)
    {
        start_pos = 0;
        end_pos = length;
    }
    else
    {
        if (start_pos < 0)
            start_pos = GetSelectionStart();
        if (end_pos < 0)
            end_pos = GetSelectionEnd();
        if (start_pos == end_pos)
        {
            const int line = GetCurrentLine();
            start_pos = PositionFromLine(line);
            end_pos = GetLineEndPosition(line);
        }
    }
    start_pos = wxClip(start_pos, 0, length);
    end_pos = wxClip(end_pos, 0, length);
    if (start_pos > end_pos)
        std::swap(start_pos, end_pos);
    if (start_pos == end_pos)
        return;

    // Matches as a search from the start of the range finds them: each tab,
    // or each run of tab-width spaces, left to right.
    const int tabWidth = wxMax(1, GetTabWidth());
    const std::string spaces(tabWidth, ' ');
    const char* text = GetCharacterPointer();
    LineChanges changes;
    const int lastLine = LineFromPosition(end_pos);
    for (int line = LineFromPosition(start_pos); line <= lastLine; line++)
    {
        const int from = wxMax(start_pos, PositionFromLine(line));
        const int to = wxMin(end_pos, GetLineEndPosition(line));
        LineChange change{line, -1, -1, std::string()};
        for (int pos = from; pos < to;)
        {
            const bool match = to_spaces ? text[pos] == '\t'
                                         : pos + tabWidth <= to &&
                                               memcmp(text + pos, spaces.data(), tabWidth) == 0;
            if (!match)
            {
                pos++;
                continue;
            }
            if (change.start < 0)
                change.start = pos;
            else
                change.text.append(text + change.end, pos - change.end);
            change.text += to_spaces ? spaces : std::string(1, '\t');
            pos += to_spaces ? 1 : tabWidth;
            change.end = pos;
        }
        if (change.start >= 0)
            changes.push_back(change);
    }
    ReplaceLines(*this, changes, false);
}

bool wxTavrin::RemoveTrailingWhitespace(int top_line, int bottom_line)
{
    if (GetReadOnly())
        return false;
    GetLineRange(*this, &top_line, &bottom_line);

    const char* text = GetCharacterPointer();
    LineChanges changes;
    for (int line = top_line; line <= bottom_line; line++)
    {
        const int lineStart = PositionFromLine(line);
        const int lineEnd = GetLineEndPosition(line);
        int pos = lineEnd;
        while (pos > lineStart && (text[pos - 1] == ' ' || text[pos - 1] == '\t'))
            pos--;
        if (pos < lineEnd)
            changes.push_back(LineChange{line, pos, lineEnd, std::string()});
    }
    ReplaceLines(*this, changes, true);
    return !changes.empty();
}

bool wxTavrin::RemoveCharsAroundPos(int pos, const wxString& remove)
{
    if (pos < 0)
        pos = GetCurrentPos();
    if (pos > GetLength() || GetReadOnly())
        return false;

    const int line = LineFromPosition(pos);
    const int lineStart = PositionFromLine(line);
    const int lineEnd = GetLineEndPosition(line);
    auto removable = [&](int from, int to)
    { return to > from && remove.Find(GetTextRange(from, to)) != wxNOT_FOUND; };

    int start = pos;
    while (start > lineStart && removable(PositionBefore(start), start))
        start = PositionBefore(start);
    int end = pos;
    while (end < lineEnd && removable(end, PositionAfter(end)))
        end = PositionAfter(end);
    if (start == end)
        return false;

    UndoAction undo(*this);
    DeleteRange(start, end - start);
    return true;
}

namespace
{

// The length of the character whose first byte is c, as far as the text
// goes.
int CharLength(unsigned char c, int left)
{
    const int len = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return wxMin(len, left);
}

// What the control's case commands make of each character above ASCII in a
// text: they are converted once, all together, in a hidden control.
typedef std::unordered_map<std::string, std::string> CaseMap;

CaseMap GetControlCaseMap(wxWindow* parent, const char* text, int start, int end, bool upper)
{
    CaseMap map;
    std::vector<std::string> chars;
    for (int pos = start; pos < end;)
    {
        // ASCII goes eight bytes at a time
        wxUint64 word;
        if (end - pos >= 8 && (memcpy(&word, text + pos, 8), !(word & wxULL(0x8080808080808080))))
        {
            pos += 8;
            continue;
        }
        const unsigned char c = text[pos];
        if (c < 0x80)
        {
            pos++;
            continue;
        }
        const int len = CharLength(c, end - pos);
        std::string ch(text + pos, len);
        if (map.emplace(ch, std::string()).second)
            chars.push_back(ch);
        pos += len;
    }
    if (chars.empty())
        return map;

    std::string joined;
    for (const std::string& ch : chars)
        joined += ch + '\n';
    wxStyledTextCtrl* scratch =
        new wxStyledTextCtrl(parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
    scratch->Hide();
    scratch->AddTextRaw(joined.data(), (int)joined.size());
    scratch->SelectAll();
    if (upper)
        scratch->UpperCase();
    else
        scratch->LowerCase();
    const char* mapped = scratch->GetCharacterPointer();
    const int length = scratch->GetLength();
    int from = 0;
    for (const std::string& ch : chars)
    {
        const char* eol = (const char*)memchr(mapped + from, '\n', length - from);
        const int to = eol ? int(eol - mapped) : length;
        map[ch].assign(mapped + from, to - from);
        from = to + 1;
    }
    scratch->Destroy();
    return map;
}

} // namespace

void wxTavrin::ChangeCase(bool upper)
{
    if (GetReadOnly())
        return;
    // Several or rectangular selections are the control's own business.
    if (GetSelections() > 1 || SelectionIsRectangle())
    {
        if (upper)
            UpperCase();
        else
            LowerCase();
        return;
    }
    const int start = GetSelectionStart();
    const int end = GetSelectionEnd();
    if (start >= end)
        return;

    const char* text = GetCharacterPointer();
    const CaseMap map = GetControlCaseMap(this, text, start, end, upper);
    // ASCII letters by a table, as the control's commands change them.
    char ascii[128];
    for (int c = 0; c < 128; c++)
        ascii[c] = char(upper ? (c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c)
                              : (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));

    // The changes of a range, those closer than the join gap as one.
    LineChanges changes;
    LineChange change{-1, -1, -1, std::string()};
    const auto flush = [&]()
    {
        if (change.start < 0)
            return;
        change.line = LineFromPosition(change.start);
        changes.push_back(change);
        change = LineChange{-1, -1, -1, std::string()};
    };
    // Text from first to last becomes replaced, as mapped by add.
    const auto changed = [&](int first, int last, const std::function<void()>& add)
    {
        if (change.start >= 0 && first - change.end > s_joinGap)
            flush();
        if (change.start < 0)
            change.start = first;
        else
            change.text.append(text + change.end, first - change.end);
        add();
        change.end = last;
    };
    const auto scan = [&](int from, int to)
    {
        for (int pos = from; pos < to;)
        {
            const unsigned char c = text[pos];
            if (c >= 0x80)
            {
                const int len = CharLength(c, to - pos);
                const std::string& mapped = map.at(std::string(text + pos, len));
                if (mapped.size() != (size_t)len || memcmp(mapped.data(), text + pos, len) != 0)
                    changed(pos, pos + len, [&]() { change.text += mapped; });
                pos += len;
                continue;
            }
            // a run of ASCII characters, changed by the table
            int runEnd = pos;
            while (runEnd < to && (unsigned char)text[runEnd] < 0x80)
                runEnd++;
            int first = pos;
            while (first < runEnd && ascii[(int)text[first]] == text[first])
                first++;
            if (first < runEnd)
            {
                int last = runEnd;
                while (ascii[(int)text[last - 1]] == text[last - 1])
                    last--;
                changed(first, last,
                        [&]()
                        {
                            const size_t at = change.text.size();
                            change.text.append(text + first, last - first);
                            for (size_t n = at; n < change.text.size(); n++)
                                change.text[n] = ascii[(int)change.text[n]];
                        });
            }
            pos = runEnd;
        }
    };

    // Case never changes an end of line: where any line may be made anew
    // the range goes in one piece, otherwise line by line.
    if (LineRemaking(*this).CanRemakeAny())
        scan(start, end);
    else
    {
        const int lastLine = LineFromPosition(end);
        for (int line = LineFromPosition(start); line <= lastLine; line++)
        {
            scan(wxMax(start, PositionFromLine(line)), wxMin(end, GetLineEndPosition(line)));
            flush();
        }
    }
    flush();
    ReplaceLines(*this, changes, true);
}

void wxTavrin::OnModified(wxStyledTextEvent& event)
{
    event.Skip();
    const int type = event.GetModificationType();
    const int token = event.GetToken();
    if (!(type & wxSTC_MOD_CONTAINER) || (token != QUIET_UNDO_BEGIN && token != QUIET_UNDO_END))
        return;
    // Undo meets the end first, redo the beginning.
    const bool undo = (type & wxSTC_PERFORMED_UNDO) != 0;
    if ((token == QUIET_UNDO_END) == undo)
    {
        if (m_quietUndoMask < 0)
            m_quietUndoMask = GetModEventMask();
        SetModEventMask(wxSTC_MOD_CONTAINER);
    }
    else if (m_quietUndoMask >= 0)
    {
        SetModEventMask(m_quietUndoMask);
        m_quietUndoMask = -1;
    }
}

void wxTavrin::PasteRectangular(const wxString& str, int pos)
{
    if (GetReadOnly())
        return;
    if (pos < 0)
        pos = GetCurrentPos();

    // Columns rather than positions keep the block straight over tabs and
    // never split a character that takes several bytes.
    UndoAction undo(*this);
    int line = LineFromPosition(pos);
    const int column = GetColumn(pos);
    const wxString eol(GetEOLString());

    wxStringTokenizer pieces(str, wxT("\r\n"), wxTOKEN_STRTOK);
    while (pieces.HasMoreTokens())
    {
        const wxString piece(pieces.GetNextToken());
        if (line >= GetLineCount())
            AppendText(eol);
        int insertAt = FindColumn(line, column);
        const int reached = GetColumn(insertAt);
        if (reached < column)
        {
            InsertText(insertAt, wxString(wxT(' '), column - reached));
            insertAt = FindColumn(line, column);
        }
        InsertText(insertAt, piece);
        line++;
    }
}

void wxTavrin::EnsureStyled(int endPos)
{
    const int length = GetLength();
    if (endPos < 0 || endPos > length)
        endPos = length;
    // Styling goes on from the start of the line where it stopped, as the
    // control's own does, so that the lexer starts from a known state.
    const int styled = GetEndStyled();
    if (styled < endPos)
        Colourise(PositionFromLine(LineFromPosition(styled)), endPos);
}

void wxTavrin::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    const int length = GetLength();
    const int styled = GetEndStyled();
    if (styled >= length || GetLexer() == wxSTC_LEX_CONTAINER)
    {
        m_idleStyleChunk = 0;
        return;
    }
    // The rest in pieces of growing size, each taking up to some 250 ms. The
    // control's own idle styling goes a few lines at a time, and some lexers
    // (C++ with its preprocessor) go through everything before each piece
    // again, which on a large file would keep the processor busy for minutes.
    const int smallest = 64 * 1024;
    if (m_idleStyleChunk < smallest)
        m_idleStyleChunk = smallest;
    wxStopWatch watch;
    EnsureStyled(wxMin(length, styled + m_idleStyleChunk));
    const long ms = watch.Time();
    if (ms < 50 && m_idleStyleChunk < length)
        m_idleStyleChunk *= 2;
    else if (ms > 250)
        m_idleStyleChunk = wxMax(smallest, m_idleStyleChunk / 2);
    if (GetEndStyled() < length)
        event.RequestMore();
}

void wxTavrin::ToggleFold(int line)
{
    EnsureStyled();
    if (line < 0)
        line = GetCurrentLine();
    if (!(GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG))
        line = GetFoldParent(line);
    if (line >= 0)
        wxStyledTextCtrl::ToggleFold(line);
}

void wxTavrin::ExpandFoldsToLevel(int level, bool expand)
{
    EnsureStyled();
    const int count = GetLineCount();
    for (int line = 0; line < count; line++)
    {
        if (!(GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG))
            continue;
        const int lineLevel = wxTavrinGetFoldLevelNumber(*this, line);
        if ((expand ? lineLevel <= level : lineLevel >= level) && GetFoldExpanded(line) != expand)
            wxStyledTextCtrl::ToggleFold(line);
    }
    EnsureCaretVisible();
}

void wxTavrin::SetViewNonPrint(bool show)
{
    wxTavrinPrefs& prefs = GetEditorPrefs();
    if (prefs.IsOk())
    {
        prefs.SetPrefInt(TAVRIN_PREF_VIEW_EOL, show ? 1 : 0, false);
        prefs.SetPrefInt(TAVRIN_PREF_VIEW_WHITESPACE, show ? 1 : 0, true);
    }
    else
    {
        SetViewEOL(show);
        SetViewWhiteSpace(show ? wxSTC_WS_VISIBLEALWAYS : wxSTC_WS_INVISIBLE);
    }
}

bool wxTavrin::GetViewNonPrint() const
{
    return GetViewEOL() && GetViewWhiteSpace() != wxSTC_WS_INVISIBLE;
}

wxString wxTavrin::GetEOLString(int eolMode) const
{
    switch (eolMode < 0 ? GetEOLMode() : eolMode)
    {
        case wxSTC_EOL_CRLF:
            return wxT("\r\n");
        case wxSTC_EOL_CR:
            return wxT("\r");
        case wxSTC_EOL_LF:
            return wxT("\n");
    }
    wxFAIL_MSG(wxT("Invalid EOL mode"));
    return wxT("\n");
}

wxString wxTavrin::GetEOLModeName(int eolMode, bool short_name)
{
    wxCHECK_MSG(eolMode >= 0 && eolMode < (int)WXSIZEOF(s_eolModeNames), wxEmptyString,
                wxT("Invalid EOL mode"));
    if (short_name)
        return wxString(s_eolModeNames[eolMode]).BeforeFirst(wxT(' '));
    return wxGetTranslation(s_eolModeNames[eolMode]);
}

wxString wxTavrin::GetLineText(long line) const
{
    if (line < 0 || line >= GetLineCount())
        return wxEmptyString;
    return const_cast<wxTavrin*>(this)->GetTextRange(PositionFromLine(line),
                                                     GetLineEndPosition(line));
}
