/////////////////////////////////////////////////////////////////////////////
// Name:        src/export/export_pdf.cpp
// Purpose:     The PDF form: a PDF 1.3 file of its own objects, with the four
//              standard Helvetica fonts and its own page breaking
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinexprt.h>
#include <wx/tavrin/tavrin.h>

#include "exporttext.h"

#include <wx/utils.h>

#include <vector>

using namespace tavrin_export;

namespace
{

// A colour as the three numbers of the "rg" operator, each followed by a blank.
std::string PDFColour(const std::string& colour)
{
    // Works in thousandths with whole numbers: a channel of 128 gives (128000 + 127) / 255 = 502,
    // so "0.502 ". The three digits are padded, as 1 gives 4 and has to read "0.004 ".
    std::string text;
    for (int n = 0; n < 3; n++)
    {
        const int c = ColourChannel(colour, n);
        const int v = (c * 1000 + 127) / 255;
        if (v == 0)
            text += "0 ";
        else if (v == 1000)
            text += "1 ";
        else
            text += wxString::Format(wxT("0.%03d "), v).ToStdString();
    }
    return text;
}

// Writes the file front to back. Text collects in m_segment, moves to m_page as show operators,
// and goes to m_out as one contents object when the page ends. The fonts and colours of all 256
// styles must be set before any text is added, then Begin, the text and End are called once each,
// in that order, because the object numbers depend on it.
class PDFWriter
{
public:
    PDFWriter(std::string& out, int fontSize) : m_out(out), m_fontSize(fontSize)
    {
        m_leading = fontSize * 1.2;
        // The page grows with a very large font, so that a line still fits between the margins:
        // size 600 has a leading of 720 and needs a height of 864.
        m_pageWidth = wxMax(595.0, MARGIN_LEFT + MARGIN_RIGHT + m_leading);
        m_pageHeight = wxMax(842.0, MARGIN_TOP + MARGIN_BOTTOM + m_leading);
        m_pageStarted = m_firstLine = false;
        m_pageCount = 0;
        m_x = m_y = 0;
        m_current = m_previous = wxSTC_STYLE_DEFAULT;
        m_onlyBlanks = true;
        for (int n = 0; n < 4; n++)
        {
            m_fontText[n] = wxString::Format(wxT("/F%d %d Tf "), n + 1, m_fontSize).ToStdString();
        }
    }

    int m_fonts[256];           // 0 to 3: bit 1 bold, bit 2 italic
    std::string m_colours[256]; // the "rg" numbers

    // Has to come before any text: the four fonts take object numbers 1 to 4, which the resources
    // in End and FIRST_CONTENTS rely on.
    void Begin()
    {
        m_out += "%PDF-1.3\n%\xC8\xAC\xCF\xA2\n";
        static const char* const s_fonts[4] = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique",
                                               "Helvetica-BoldOblique"};
        for (int n = 0; n < 4; n++)
        {
            WriteObject(wxString::Format(wxT("<</Type/Font/Subtype/Type1/Name/F%d/BaseFont/%s/"
                                             "Encoding/WinAnsiEncoding>>\n"),
                                         n + 1, s_fonts[n])
                            .ToStdString());
        }
    }

    // Characters with nothing to escape, none of them blank.
    void AddPlain(const char* text, size_t n, int style)
    {
        // Going through AddChar for the first character starts the page and changes the style if
        // needed. The rest share that style and can be appended directly. n must be at least 1.
        AddChar((unsigned char)text[0], style);
        m_segment.append(text + 1, n - 1);
    }

    // A character in the fonts' encoding.
    void AddChar(unsigned char c, int style)
    {
        // Pages start on demand, so the first one opens with the first character or line end.
        if (!m_pageStarted)
            StartPage();
        // The character width is taken as 0, so lines never wrap.
        if (style != m_current)
        {
            // The pending text belongs to the old style, so it goes out first. The new operators
            // are then worked out against m_current, which may change only after that.
            FlushSegment();
            m_styleChange.clear();
            AppendStyleChange(m_styleChange, style, false);
            m_previous = m_current;
            m_current = style;
        }
        // Parentheses delimit a PDF string and a backslash starts an escape, so each of them needs
        // a backslash in front.
        if (c == '(' || c == ')' || c == '\\')
            m_segment += '\\';
        if (c != ' ')
            m_onlyBlanks = false;
        m_segment += char(c);
    }

    // Ends the line and moves the baseline down, to a new page if the descenders would reach into
    // the bottom margin. At size 10 the baseline starts at 842 - 72 - 7.18 = 762.82 and drops by
    // 12 a line; the limit is 74.07, so 57 steps fit and a page holds 58 lines.
    void NextLine()
    {
        if (!m_pageStarted)
            StartPage();
        m_x = MARGIN_LEFT;
        FlushSegment();
        m_y -= m_leading;
        if (m_y < DESCENDER * m_fontSize / 1000.0 + MARGIN_BOTTOM)
        {
            EndPage();
            StartPage();
        }
        else if (m_firstLine)
        {
            // TD moves down and also sets the leading, which the T* of the later lines uses, so it
            // is needed once a page. Size 11 gives 132 tenths, written as "13.2".
            const int tenths = int(m_leading * 10 + 0.5);
            m_page +=
                wxString::Format(wxT("0 -%d.%d TD\n"), tenths / 10, tenths % 10).ToStdString();
            m_firstLine = false;
        }
        else
            m_page += "T*\n";
    }

    // Finishes the last page and writes the objects that tie the pages together. With two pages
    // the contents are objects 5 and 6, the resources 7, the pages 8 and 9, the page tree 10 and
    // the catalog 11.
    void End()
    {
        if (m_pageStarted)
            EndPage();
        const int resources = WriteObject("<</ProcSet[/PDF/Text]\n"
                                          "/Font<</F1 1 0 R/F2 2 0 R/F3 3 0 R/F4 4 0 R>> >>\n");
        const int firstPage = NextObject();
        // The pages name their parent before it is written, so its number is worked out ahead.
        // Writing another object between here and the page tree would make it wrong.
        const int pages = firstPage + m_pageCount;
        for (int i = 0; i < m_pageCount; i++)
        {
            // Page i finds its contents at FIRST_CONTENTS + i because EndPage is what writes
            // objects between Begin and here, one for each page.
            WriteObject(wxString::Format(wxT("<</Type/Page/Parent %d 0 R\n"
                                             "/MediaBox[ 0 0 %ld %ld]\n"
                                             "/Contents %d 0 R\n"
                                             "/Resources %d 0 R\n>>\n"),
                                         pages, long(m_pageWidth), long(m_pageHeight),
                                         FIRST_CONTENTS + i, resources)
                            .ToStdString());
        }
        std::string kids = "<</Type/Pages/Kids[\n";
        for (int i = 0; i < m_pageCount; i++)
            kids += wxString::Format(wxT("%d 0 R\n"), firstPage + i).ToStdString();
        kids += wxString::Format(wxT("]/Count %d\n>>\n"), m_pageCount).ToStdString();
        WriteObject(kids);
        const int catalog = WriteObject(
            wxString::Format(wxT("<</Type/Catalog/Pages %d 0 R >>\n"), pages).ToStdString());

        const size_t xref = m_out.size();
        // The table starts with the free entry for object 0, so its count is one more than the
        // number of objects. Every entry has to be exactly 20 bytes long, including the blank
        // before the line feed.
        m_out +=
            wxString::Format(wxT("xref\n0 %d\n0000000000 65535 f \n"), NextObject()).ToStdString();
        for (size_t n = 0; n < m_offsets.size(); n++)
            m_out += wxString::Format(wxT("%010lu 00000 n \n"), (unsigned long)m_offsets[n])
                         .ToStdString();
        m_out += wxString::Format(wxT("trailer\n<< /Size %d /Root %d 0 R\n>>\nstartxref\n%lu\n"
                                      "%%%%EOF\n"),
                                  NextObject(), catalog, (unsigned long)xref)
                     .ToStdString();
    }

private:
    enum
    {
        MARGIN_LEFT = 72,
        MARGIN_RIGHT = 72,
        MARGIN_TOP = 72,
        MARGIN_BOTTOM = 72,
        // The ascender and descender are in thousandths of the font size: 718 at size 10 is 7.18
        // points.
        ASCENDER = 718,
        DESCENDER = 207,
        FIRST_CONTENTS = 5
    };

    // The number the next WriteObject will return, as m_offsets holds one entry for each object
    // written.
    int NextObject() const { return int(m_offsets.size()) + 1; }

    int WriteObject(const std::string& text)
    {
        // The offset is taken before the object's number goes out, as the cross-reference table
        // must point there. It counts from the start of m_out, so the string has to be empty when
        // the writer starts. The text must end in a line feed, since "endobj" follows directly.
        m_offsets.push_back(m_out.size());
        const int number = int(m_offsets.size());
        AppendInt(m_out, number);
        m_out += " 0 obj\n";
        m_out += text;
        m_out += "endobj\n";
        return number;
    }

    // Appends the operators that change from the current style to style.
    void AppendStyleChange(std::string& text, int style, bool forced) const
    {
        if (style == m_current && !forced)
            return;
        // Font and colour are compared separately, so two styles that differ in colour alone cost
        // no font operator. A forced change writes both.
        if (forced || m_fonts[style] != m_fonts[m_current])
            text += m_fontText[m_fonts[style]];
        if (forced || m_colours[style] != m_colours[m_current])
        {
            text += m_colours[style];
            text += "rg ";
        }
    }

    // Moves the pending text to the page as one show operator. With no text pending nothing is
    // written, so the call in StartPage adds nothing.
    void FlushSegment()
    {
        if (!m_segment.empty())
        {
            if (m_onlyBlanks)
                m_current = m_previous;
            else
                m_page += m_styleChange;
            m_page += '(';
            m_page += m_segment;
            m_page += ")Tj\n";
        }
        m_segment.clear();
        m_styleChange.clear();
        m_onlyBlanks = true;
    }

    void StartPage()
    {
        m_pageStarted = m_firstLine = true;
        m_pageCount++;
        // The first baseline lies one ascender below the top margin. m_y keeps the fraction for
        // the page break test, while the operator gets whole points.
        m_y = m_pageHeight - MARGIN_TOP - ASCENDER * m_fontSize / 1000.0;
        m_page = wxString::Format(wxT("BT 1 0 0 1 %d %d Tm\n"), int(MARGIN_LEFT), int(m_y))
                     .ToStdString();
        // A contents stream does not inherit font or colour from the page before, so both are set
        // anew even if the style goes on.
        AppendStyleChange(m_page, m_current, true);
        m_x = MARGIN_LEFT;
        FlushSegment();
    }

    void EndPage()
    {
        m_pageStarted = false;
        // Text still pending belongs to this page and has to be in m_page before its length is
        // taken.
        FlushSegment();
        // The length covers m_page and the two bytes of "ET", but not the line feed before
        // "endstream".
        WriteObject(
            wxString::Format(wxT("<</Length %lu>>\nstream\n"), (unsigned long)(m_page.size() + 2))
                .ToStdString() +
            m_page + "ET\nendstream\n");
    }

    // Refers to the caller's string, which has to outlive the writer.
    std::string& m_out;
    int m_fontSize;
    double m_leading;
    double m_pageWidth, m_pageHeight;
    std::vector<size_t> m_offsets; // of objects 1, 2, ...

    bool m_pageStarted, m_firstLine;
    int m_pageCount;
    double m_x, m_y;
    int m_current, m_previous;
    std::string m_segment, m_styleChange;
    bool m_onlyBlanks;
    std::string m_page;
    std::string m_fontText[4]; // the "Tf" operators of the fonts
};

} // namespace

bool wxTavrinExporter::BuildPDF(std::string& out)
{
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor"));

    StyleDefinition defs[256];
    GetStyleDefinitions(defs);
    // One size serves the whole document, that of the default style, so every line has the same
    // height.
    int fontSize = defs[wxSTC_STYLE_DEFAULT].m_size;
    if (fontSize <= 0)
        fontSize = 10;
    int tabWidth = m_editor->GetTabWidth();
    if (tabWidth < 0)
        tabWidth = 8;
    else if (tabWidth == 0)
        tabWidth = 4;

    const StyledText text(m_editor);
    const size_t len = text.Length();
    out.reserve(out.size() + 3 * len + 4096);

    PDFWriter pdf(out, fontSize);
    for (int s = 0; s < 256; s++)
    {
        pdf.m_fonts[s] = 0;
        if (defs[s].m_specified != 0)
        {
            // The bits index the font list in Begin: bold and italic give 3, the fourth font,
            // named /F4.
            pdf.m_fonts[s] = (defs[s].m_italics ? 2 : 0) | (defs[s].m_bold ? 1 : 0);
            pdf.m_colours[s] = PDFColour(defs[s].m_fore);
        }
    }
    // An empty string marks a style with no colour of its own. The default has to be filled in
    // before the loop below copies it to the others.
    if (pdf.m_colours[wxSTC_STYLE_DEFAULT].empty())
        pdf.m_colours[wxSTC_STYLE_DEFAULT] = "0 0 0 ";
    for (int s = 0; s < 256; s++)
    {
        if (pdf.m_colours[s].empty())
            pdf.m_colours[s] = pdf.m_colours[wxSTC_STYLE_DEFAULT];
    }

    pdf.Begin();
    static const SpecialBytes s_special("()\\");
    int column = 0;
    for (size_t i = 0; i < len; i++)
    {
        const unsigned char c = text.Byte(i);
        const int s = text.Style(i);
        switch (c)
        {
            case '\t':
            {
                // Blanks up to the next tab stop: with a width of 8 and column 10 that is 8 - 2 =
                // 6.
                const int n = tabWidth - column % tabWidth;
                for (int k = 0; k < n; k++)
                    pdf.AddChar(' ', s);
                column += n;
                break;
            }
            case '\r':
                // CR LF ends one line, not two, so the line feed is skipped.
                if (i + 1 < len && text.Byte(i + 1) == '\n')
                    i++;
                pdf.NextLine();
                column = 0;
                break;
            case '\n':
                pdf.NextLine();
                column = 0;
                break;
            default:
            {
                if (!s_special.Get()[c])
                {
                    const size_t end = text.RunEnd(i, s_special.Get());
                    pdf.AddPlain((const char*)text.Bytes() + i, end - i, s);
                    column += int(end - i);
                    i = end - 1;
                    break;
                }
                // The text goes out in the fonts' WinAnsiEncoding; what it
                // lacks is shown as "?".
                size_t n = 1;
                const wxUint32 ch = c < 0x80 ? c : text.Char(i, &n);
                const unsigned char code = ToWinAnsi(ch);
                pdf.AddChar(code ? code : '?', s);
                // A character may take several bytes in the document but is one code and one
                // column in the output.
                i += n - 1;
                column++;
            }
        }
    }
    // An empty document still gets a page, since NextLine starts one.
    if (len == 0)
        pdf.NextLine();
    pdf.End();
    return true;
}

bool wxTavrinExporter::SaveToPDF(const wxFileName& fileName)
{
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor"));
    wxBusyCursor busy;
    std::string out;
    // The file is written only after the whole document was built.
    return BuildPDF(out) && WriteFileReplacing(fileName, out);
}
