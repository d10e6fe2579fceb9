/////////////////////////////////////////////////////////////////////////////
// Name:        src/print/pagebreaker.h
// Purpose:     Finds where the pages of a printout break, as the control's
//              page formatter breaks them, without laying out every line
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_PAGEBREAKER_H_
#define _WX_TAVRIN_PAGEBREAKER_H_

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/stc/stc.h>

#include <vector>

// The control's formatter lays out every line of a page to find its end,
// which costs most of a printout's time. Every printed row has the same
// height, and a line too short to reach the text width takes one row, so a
// page of short lines ends a known number of lines on. Lines that might wrap
// are measured by the formatter itself, alone; a page that starts inside a
// line is laid out whole. The breaks are the formatter's own.
class wxTavrinPageBreaker
{
public:
    // The control with the printout's margins applied, the DC the pages
    // are measured on (scaled as for printing), and the printout's rectangles.
    wxTavrinPageBreaker(wxStyledTextCtrl* ctrl, wxDC* dc, const wxRect& pageRect,
                        const wxRect& printRect);

    // Where the page that starts at pos ends: the start of the next page.
    int NextPage(int pos);

private:
    // Where a line starts; the end of the text past the last line.
    int LineStart(int line) const;
    int Format(int start, int end, int rows);
    int FormatHeight(int start, int end, int height);
    bool IsShort(int line) const;
    void MeasureCharacters();
    void MeasureRows();
    // How many rows a line takes when at most maxRows are left on the page;
    // -1 when it does not fit, with the position it is cut at in *cut.
    int RowsOfLine(int line, int maxRows, int* cut);
    // Whether the lines a page has left are better laid out together.
    bool ManyLongLines(int line, int rows) const;

    wxStyledTextCtrl* m_ctrl;
    wxDC* m_dc;
    wxRect m_pageRect, m_printRect;
    int m_length;
    const char* m_text;
    bool m_wraps; // lines may take more than one row
    // Widest a printable ASCII character is in any of the print fonts.
    double m_charWidth[128];
    double m_tabWidth;
    double m_shortWidth; // a line narrower than this cannot wrap
    // Rows are measured when the text has two short lines in a row; until
    // then (or without them) every page is laid out by the formatter.
    bool m_rowsKnown;
    int m_rowHeight, m_heightBase, m_rowsPerPage;
};

#endif // _WX_TAVRIN_PAGEBREAKER_H_
