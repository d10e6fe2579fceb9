/////////////////////////////////////////////////////////////////////////////
// Name:        src/print/pagebreaker.cpp
// Purpose:     Finds where the pages of a printout break, as the control's
//              page formatter breaks them, without laying out every line
/////////////////////////////////////////////////////////////////////////////

#include "pagebreaker.h"

#include <wx/font.h>

#include <map>

namespace
{

// The room a line may take, as a share of the text width, before it is
// measured by the formatter: the estimate below is an upper bound already,
// this leaves room for rounding and kerning on top.
const double s_shortShare = 0.97;

// The formatter's least distance from a character to the tab stop after it.
const double s_tabMinimum = 2;

} // namespace

wxTavrinPageBreaker::wxTavrinPageBreaker(wxStyledTextCtrl* ctrl, wxDC* dc, const wxRect& pageRect,
                                         const wxRect& printRect)
    : m_ctrl(ctrl), m_dc(dc), m_pageRect(pageRect), m_printRect(printRect),
      m_length(ctrl->GetLength()), m_text(ctrl->GetCharacterPointer()),
      m_wraps(ctrl->GetPrintWrapMode() != wxSTC_WRAP_NONE), m_tabWidth(0), m_shortWidth(0),
      m_rowsKnown(false), m_rowHeight(0), m_heightBase(0), m_rowsPerPage(0)
{
    for (double& width : m_charWidth)
        width = 0;
    MeasureCharacters();
    MeasureRows();
}

int wxTavrinPageBreaker::LineStart(int line) const
{
    return line < m_ctrl->GetLineCount() ? m_ctrl->PositionFromLine(line) : m_length;
}

int wxTavrinPageBreaker::FormatHeight(int start, int end, int height)
{
    wxRect rect = m_pageRect;
    rect.height = height;
    return m_ctrl->FormatRange(false, start, end, m_dc, m_dc, rect, m_printRect);
}

int wxTavrinPageBreaker::Format(int start, int end, int rows)
{
    return FormatHeight(start, end, m_heightBase + rows * m_rowHeight);
}

void wxTavrinPageBreaker::MeasureCharacters()
{
    if (!m_wraps)
        return; // every line is one row

    // The formatter draws each style in its font grown by the print
    // magnification, at least 2 points. Styles sharing a font are measured once.
    const int magnification = m_ctrl->GetPrintMagnification();
    std::map<wxString, wxFont> fonts;
    auto printFont = [&](int style) -> wxFont
    {
        const double points =
            wxMax(2.0, m_ctrl->StyleGetSizeFractional(style) / 100.0 + magnification);
        wxFont font(wxFontInfo(points)
                        .FaceName(m_ctrl->StyleGetFaceName(style))
                        .Italic(m_ctrl->StyleGetItalic(style)));
        font.SetNumericWeight(m_ctrl->StyleGetWeight(style));
        return font;
    };
    for (int style = 0; style <= wxSTC_STYLE_MAX; style++)
    {
        if (style == wxSTC_STYLE_LINENUMBER)
            continue;
        const wxFont font = printFont(style);
        fonts.emplace(font.GetNativeFontInfoDesc(), font);
    }

    // A run of one character measured together gives its advance without
    // the rounding of a single glyph; one pixel more covers what is left.
    const int run = 16;
    double widest = 0;
    for (const auto& entry : fonts)
    {
        m_dc->SetFont(entry.second);
        for (int c = ' '; c < 127; c++)
        {
            wxCoord w = 0, h = 0;
            m_dc->GetTextExtent(wxString((wxChar)c, run), &w, &h);
            m_charWidth[c] = wxMax(m_charWidth[c], (w + 1.0) / run);
        }
    }
    // A style may show its text in the other case.
    for (int c = 'a'; c <= 'z'; c++)
        m_charWidth[c] = m_charWidth[c - 'a' + 'A'] =
            wxMax(m_charWidth[c], m_charWidth[c - 'a' + 'A']);
    for (int c = ' '; c < 127; c++)
        widest = wxMax(widest, m_charWidth[c]);
    m_tabWidth = m_charWidth[(int)' '] * wxMax(1, m_ctrl->GetTabWidth());

    // The text width is the page less the text margins and the formatter's
    // own line number column (it prints no other margin); one character
    // more is left for rounding.
    wxCoord numberWidth = 0, h = 0;
    m_dc->SetFont(printFont(wxSTC_STYLE_LINENUMBER));
    m_dc->GetTextExtent(wxT("999999   "), &numberWidth, &h);
    const int margins = m_ctrl->GetMarginLeft() + m_ctrl->GetMarginRight() + numberWidth;
    m_shortWidth = s_shortShare * (m_pageRect.width - margins - widest);
}

bool wxTavrinPageBreaker::IsShort(int line) const
{
    if (!m_wraps)
        return true;
    if (m_shortWidth <= 0)
        return false;
    const int start = m_ctrl->PositionFromLine(line);
    const int end = m_ctrl->GetLineEndPosition(line);
    // Leading tabs reach their stops exactly; a later tab at most one tab
    // width on. Control characters and anything beyond ASCII are drawn in
    // ways not estimated here: the formatter measures such lines.
    double x = 0;
    bool leading = true;
    for (int pos = start; pos < end; pos++)
    {
        const unsigned char c = (unsigned char)m_text[pos];
        if (c == '\t')
            x = leading ? x + m_tabWidth : x + m_tabWidth + s_tabMinimum;
        else if (c < ' ' || c >= 127)
            return false;
        else
        {
            x += m_charWidth[c];
            leading = false;
        }
        if (x > m_shortWidth)
            return false;
    }
    return true;
}

void wxTavrinPageBreaker::MeasureRows()
{
    // Two short lines in a row give the row height: the least height that
    // holds one of them, and the least that holds both.
    const int lines = m_ctrl->GetLineCount();
    const int searched = wxMin(lines - 1, 10000);
    int line = 0;
    while (line < searched && !(IsShort(line) && IsShort(line + 1)))
        line++;
    if (line >= searched || m_pageRect.height <= 0)
        return;

    const int start = m_ctrl->PositionFromLine(line);
    auto leastHeight = [&](int last) -> int
    {
        const int end = m_ctrl->GetLineEndPosition(last);
        const int next = LineStart(last + 1);
        if (FormatHeight(start, end, m_pageRect.height) < next)
            return -1;
        int low = 0, high = m_pageRect.height; // low does not hold, high does
        while (high - low > 1)
        {
            const int mid = (low + high) / 2;
            if (FormatHeight(start, end, mid) >= next)
                high = mid;
            else
                low = mid;
        }
        return high;
    };
    const int one = leastHeight(line), two = leastHeight(line + 1);
    if (one <= 0 || two <= one)
        return;
    m_rowHeight = two - one;
    m_heightBase = one - m_rowHeight;
    m_rowsPerPage = (m_pageRect.height - m_heightBase) / m_rowHeight;
    m_rowsKnown = m_rowsPerPage >= 1;
}

bool wxTavrinPageBreaker::ManyLongLines(int line, int rows) const
{
    // A call of the formatter costs about as much as laying out eight lines;
    // a long line measured alone takes one or two calls, about twelve lines.
    const int lines = wxMin(m_ctrl->GetLineCount(), line + rows);
    int longLines = 0;
    for (int n = line; n < lines; n++)
        if (!IsShort(n))
            longLines++;
    return longLines * 12 >= (lines - line) + 8;
}

int wxTavrinPageBreaker::RowsOfLine(int line, int maxRows, int* cut)
{
    const int start = m_ctrl->PositionFromLine(line);
    const int end = m_ctrl->GetLineEndPosition(line);
    const int next = LineStart(line + 1);
    // Most such lines take one or two rows: try growing heights, then
    // narrow down between the last that did not hold and the first that did.
    int low = 0, high = 0;
    for (int rows = 1;; rows *= 2)
    {
        const int tried = wxMin(rows, maxRows);
        const int reached = Format(start, end, tried);
        if (reached >= next)
        {
            high = tried;
            break;
        }
        low = tried;
        if (tried == maxRows)
        {
            *cut = reached;
            return -1;
        }
    }
    while (high - low > 1)
    {
        const int mid = (low + high) / 2;
        if (Format(start, end, mid) >= next)
            high = mid;
        else
            low = mid;
    }
    return high;
}

int wxTavrinPageBreaker::NextPage(int pos)
{
    int line = m_ctrl->LineFromPosition(pos);
    const int lineStart = m_ctrl->PositionFromLine(line);
    if (pos != lineStart)
    {
        // A page that starts inside a wrapped line: the formatter counts the
        // rows of the line before the page twice in the position it gives,
        // unless the line ends on the page, when it gives the next line's start.
        const int next = LineStart(line + 1);
        const int reached = m_ctrl->FormatRange(false, pos, m_ctrl->GetLineEndPosition(line), m_dc,
                                                m_dc, m_pageRect, m_printRect);
        if (reached != next)
            return reached - (pos - lineStart);
    }
    if (!m_rowsKnown || pos != lineStart)
        return m_ctrl->FormatRange(false, pos, m_length, m_dc, m_dc, m_pageRect, m_printRect);

    const int lines = m_ctrl->GetLineCount();
    int used = 0;
    while (used < m_rowsPerPage && line < lines)
    {
        if (IsShort(line))
            used++;
        else if (ManyLongLines(line, m_rowsPerPage - used))
        {
            // Laying out the rest of the page at once costs less here than
            // measuring its long lines one by one.
            return Format(m_ctrl->PositionFromLine(line), m_length, m_rowsPerPage - used);
        }
        else
        {
            int cut = pos;
            const int rows = RowsOfLine(line, m_rowsPerPage - used, &cut);
            if (rows < 0)
                return cut;
            used += rows;
        }
        line++;
    }
    return LineStart(line);
}
