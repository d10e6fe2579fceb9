/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/tavrincolumns.cpp
// Purpose:     wxTavrin text tools that work by columns: inserting text at a
//              column of every line and aligning the lines into columns
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>

#include "tavrin_private.h"

#include <string.h>

#include <string>
#include <vector>

using namespace tavrin_tools;

namespace
{

// The length of the UTF-8 character whose first byte is c.
int CharBytes(unsigned char c)
{
    // Goes by the ranges of UTF-8 lead bytes: 0xE2, the first byte of the euro sign, gives 3. A
    // stray continuation byte, 0x80 to 0xBF, counts as one, so a walk through the text always
    // moves on.
    if (c < 0xC0)
        return 1;
    if (c < 0xE0)
        return 2;
    return c < 0xF0 ? 3 : 4;
}

// The text without blanks and tabs.
wxString WithoutBlanks(const wxString& text)
{
    // Lets the characters of a set be written with blanks between them: ", ;" gives the same set
    // as ",;".
    wxString out;
    for (wxUniChar c : text)
    {
        if (c != wxT(' ') && c != wxT('\t'))
            out += c;
    }
    return out;
}

bool IsBlank(wxUniChar c)
{
    return c == wxT(' ') || c == wxT('\t');
}

// A pair of preserve characters: the text from the opening character to the
// first of the closing ones stays one field.
struct PreservePair
{
    wxUniChar open;
    // Any one of these characters ends the run. The token "()" opens with ( and closes with ),
    // "[)]" closes with ) or ], and a token of one character, such as a quote, closes with itself.
    wxString close;
};

// One field of a line: where it starts and how long it is, in characters.
struct Field
{
    // Indexes into the wxString of the line, not document positions, which count bytes.
    size_t start;
    size_t length;
};

// The rules of Columize, read from its four sets.
class FieldSplitter
{
public:
    FieldSplitter(const wxString& before, const wxString& after, const wxString& preserve,
                  const wxString& ignore)
        : m_before(WithoutBlanks(before) + wxT(" \t")), m_after(WithoutBlanks(after)),
          m_ignore(WithoutBlanks(ignore))
    {
        // Each token between blanks in preserve becomes one pair. The blank added to the end makes
        // the loop store the last token too. Blank and tab always belong to the before set, so
        // white space ends a field whatever the user enters.
        wxString token;
        const wxString tokens(preserve + wxT(" "));
        for (wxUniChar c : tokens)
        {
            if (c != wxT(' '))
            {
                token += c;
                continue;
            }
            if (!token.empty())
                m_pairs.push_back(
                    PreservePair{token[0], token.length() == 1 ? token : token.Mid(1)});
            token.clear();
        }
    }

    // The fields of a line's text, trailing white space already removed.
    std::vector<Field> Split(const wxString& text) const
    {
        std::vector<Field> fields;
        const size_t length = text.length();
        // Once an ignore character is met, this stays true for the rest of the line, across
        // fields, and what is left becomes a single field.
        bool ignoring = false;
        size_t pos = 0;
        while (true)
        {
            while (pos < length && IsBlank(text[pos]))
                pos++;
            if (pos >= length)
                break;
            const size_t start = pos;
            // The field runs to the end of the line unless a rule below ends it sooner. With = in
            // the before set and a comma in the after set, "a=b, c" gives "a", "=b," and "c".
            size_t end = length;
            for (size_t i = start; i < length; i++)
            {
                if (ignoring)
                    break;
                const wxUniChar c = text[i];
                // The first character is exempt: a field that starts with a before character would
                // otherwise end at once with length 0, and pos would never advance.
                if (i != start && m_before.find(c) != wxString::npos)
                {
                    end = i;
                    break;
                }
                // Noted before the after test, so that a character in both sets ends its field and
                // still stops the splitting. With a comma in both, "a, b c" gives "a," and "b c".
                ignoring = m_ignore.find(c) != wxString::npos;
                if (m_after.find(c) != wxString::npos)
                {
                    end = i + 1;
                    break;
                }
                if (ignoring)
                    break;
                // A closed run ends the field right after its closing character, blanks inside
                // included. An opening character that is never closed has no effect, and the scan
                // goes on with the next one.
                const size_t close = FindClose(text, i);
                if (close != wxString::npos)
                {
                    end = close + 1;
                    break;
                }
            }
            fields.push_back(Field{start, end - start});
            pos = end;
        }
        return fields;
    }

private:
    // The end of a preserved run opened at pos, npos when none is.
    size_t FindClose(const wxString& text, size_t pos) const
    {
        // The first pair with this opening character decides; later pairs with the same one are
        // not tried, even if the first is not closed. A double quote after a backslash doesn't
        // close, so "a\"b" is one run.
        for (const PreservePair& pair : m_pairs)
        {
            if (pair.open != text[pos])
                continue;
            for (size_t j = pos + 1; j < text.length(); j++)
            {
                const wxUniChar c = text[j];
                if (pair.close.find(c) == wxString::npos)
                    continue;
                if (c == wxT('"') && text[j - 1] == wxT('\\'))
                    continue;
                return j;
            }
            return wxString::npos;
        }
        return wxString::npos;
    }

    const wxString m_before, m_after, m_ignore;
    std::vector<PreservePair> m_pairs;
};

} // namespace

// A negative col appends to each line; otherwise the text goes before character col, counted from
// 0. The changes are all worked out on the unchanged document and then made together by
// ReplaceLines.
bool wxTavrin::InsertTextAtCol(int col, const wxString& text, int top_line, int bottom_line)
{
    if (text.empty() || GetReadOnly())
        return false;

    int s = GetSelectionStart(), e = GetSelectionEnd();
    GetLineRange(*this, &top_line, &bottom_line);

    const wxScopedCharBuffer utf8 = text.utf8_str();
    const std::string bytes(utf8.data(), utf8.length());
    // Points into the control's own text and holds only until the document changes, so the loop
    // may read and gather but not edit.
    const char* doc = GetCharacterPointer();
    LineChanges changes;
    changes.reserve(bottom_line - top_line + 1);
    int sShift = 0, eShift = 0;
    for (int line = top_line; line <= bottom_line; line++)
    {
        const int lineEnd = GetLineEndPosition(line);
        int pos = lineEnd;
        std::string insert;
        if (col >= 0)
        {
            // Columns are characters: walk whole characters from the start.
            pos = PositionFromLine(line);
            int chars = 0;
            while (chars < col && pos < lineEnd)
            {
                pos = wxMin(lineEnd, pos + CharBytes((unsigned char)doc[pos]));
                chars++;
            }
            // A line that is too short is filled up: for column 10 and a line of 6 characters, 4
            // blanks go in before the text.
            if (chars < col)
                insert.assign(col - chars, ' ');
        }
        insert += bytes;

        const int length = (int)insert.size();
        // Text put in at or before the start moves both ends of the selection, text inside it
        // moves only the end. All positions are from before the edit, so the shifts are summed and
        // added once. With a selection from 10 to 20, 3 bytes at 10 give 13 to 23, and 3 bytes at
        // 15 give 10 to 23.
        if (s >= pos)
        {
            sShift += length;
            eShift += length;
        }
        else if (pos < e)
            eShift += length;
        changes.push_back(LineChange{line, pos, pos, insert});
    }
    ReplaceLines(*this, changes, false);

    s += sShift;
    e += eShift;
    // Put back rather than made anew, as the other text tools do.
    if (GetSelections() == 1)
    {
        SetSelectionNAnchor(0, s);
        SetSelectionNCaret(0, e);
    }
    else
        SetSelection(s, e);
    return true;
}

// Works in two passes, as the padding of the first line can depend on the last one: first every
// line is split and the widest field of each column found, then the lines are rebuilt. Widths are
// in characters, and a tab counts as one.
bool wxTavrin::Columize(int top_line, int bottom_line, const wxString& splitBefore,
                        const wxString& splitAfter, const wxString& preserve,
                        const wxString& ignoreAfter)
{
    GetLineRange(*this, &top_line, &bottom_line);
    if (bottom_line - top_line < 1 || GetReadOnly())
        return false;

    const FieldSplitter splitter(splitBefore, splitAfter, preserve, ignoreAfter);
    const int count = bottom_line - top_line + 1;
    std::vector<wxString> texts(count);
    std::vector<std::vector<Field>> fields(count);
    std::vector<size_t> widths;
    size_t indent = 0;
    for (int n = 0; n < count; n++)
    {
        wxString& text = texts[n];
        text = GetLineText(top_line + n);
        // For a line of nothing but white space the search gives npos, and npos + 1 is 0, so the
        // whole text is erased and the line has no fields.
        text.erase(text.find_last_not_of(wxT(" \t\r\n")) + 1);
        fields[n] = splitter.Split(text);
        // The deepest indentation in the range becomes that of all the lines.
        if (!fields[n].empty())
            indent = wxMax(indent, fields[n][0].start);
        if (widths.size() < fields[n].size())
            widths.resize(fields[n].size(), 0);
        for (size_t k = 0; k < fields[n].size(); k++)
            widths[k] = wxMax(widths[k], fields[n][k].length);
    }

    const char* doc = GetCharacterPointer();
    LineChanges changes;
    for (int n = 0; n < count; n++)
    {
        wxString out(wxT(' '), indent);
        const std::vector<Field>& line = fields[n];
        for (size_t k = 0; k < line.size(); k++)
        {
            out.append(texts[n], line[k].start, line[k].length);
            // Fills the field up to the width of its column and adds one blank as the gap: 3
            // characters in a column of 5 get 3 blanks. The last field of a line is not padded.
            if (k + 1 < line.size())
                out.append(widths[k] - line[k].length + 1, wxT(' '));
        }
        const int start = PositionFromLine(top_line + n);
        const int end = GetLineEndPosition(top_line + n);
        const wxScopedCharBuffer utf8 = out.utf8_str();
        // Lines already in columns are left alone.
        if ((int)utf8.length() == end - start && memcmp(utf8.data(), doc + start, end - start) == 0)
            continue;
        changes.push_back(
            LineChange{top_line + n, start, end, std::string(utf8.data(), utf8.length())});
    }
    ReplaceLines(*this, changes, true);
    return true;
}

// Works through the target so that the selection is not needed for the edit, and puts the caller's
// target back afterwards. A negative line is reported and nothing is changed.
void wxTavrin::SetLineText(int line, const wxString& text, bool include_newline)
{
    wxCHECK_RET(line >= 0, wxT("Invalid line in wxTavrin::SetLineText"));
    if (line >= GetLineCount())
    {
        wxString eols;
        const wxString eol(GetEOLString());
        for (int n = GetLineCount(); n <= line; n++)
            eols += eol;
        AppendText(eols);
    }

    const int start = PositionFromLine(line);
    // With include_newline the line's own end is replaced too, so the text must bring one or the
    // next line is joined on. The last line has none to include.
    const int end = include_newline && line + 1 < GetLineCount() ? PositionFromLine(line + 1)
                                                                 : GetLineEndPosition(line);
    const int targetStart = GetTargetStart(), targetEnd = GetTargetEnd();
    const int length = GetLength();

    SetTargetStart(start);
    SetTargetEnd(end);
    ReplaceTarget(text);

    // The difference in bytes, by which a target behind the line has to move. If 10 bytes become
    // 4, a target from 30 to 40 behind them goes back to 24 to 34, and one that lies before the
    // line stays. The clipping keeps both ends within the document.
    const int change = GetLength() - length;
    const int newStart = targetStart < start ? targetStart : targetStart + change;
    const int newEnd = targetEnd < end ? targetEnd : targetEnd + change;
    SetTargetStart(wxClip(newStart, 0, GetLength()));
    SetTargetEnd(wxClip(newEnd, 0, GetLength()));
}
