/////////////////////////////////////////////////////////////////////////////
// Name:        src/export/export_htmlcss.cpp
// Purpose:     The HTML form with a CSS style sheet, written as XHTML
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinexprt.h>
#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinver.h>

#include "exporttext.h"

#include <wx/filesys.h>
#include <wx/utils.h>

using namespace tavrin_export;

namespace
{

// A font name inside a quoted CSS string: anything but letters, digits and
// blanks as a CSS escape, so quotes, markup and any character are safe.
void AppendCSSString(std::string& out, const std::string& utf8)
{
    // Decoding first makes the loop work on characters, so one beyond ASCII gets one escape
    // instead of one for each of its UTF-8 bytes.
    const wxString name = wxString::FromUTF8(utf8.c_str());
    for (wxString::const_iterator it = name.begin(); it != name.end(); ++it)
    {
        const wxUint32 c = (wxUint32)(*it).GetValue();
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ')
            out += char(c);
        else
        {
            // The escape is a backslash, the code in hexadecimal and a blank. The blank ends the
            // escape; without it a following digit or a letter from A to F would be read as part
            // of the code. "A-1" thus becomes A, \2D, a blank and 1.
            out += wxString::Format(wxT("\\%X "), IsMarkupChar(c) ? c : REPLACEMENT_CHAR)
                       .ToStdString();
        }
    }
}

// The class name has to match the rule that BuildHTMLCSS writes for the same style number. The
// caller closes the span.
void AppendSpan(std::string& out, int style)
{
    out += "<span class=\"S";
    AppendInt(out, style);
    out += "\">";
}

} // namespace

// Appends the whole page to out in two passes: one over the styles for the rules of the sheet, one
// over the text for the body. The first fills used[], which decides in the second whether a style
// gets a span of its own. fileName only supplies the title; nothing is written to disk here.
bool wxTavrinExporter::BuildHTMLCSS(std::string& out, const wxFileName& fileName)
{
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor"));

    StyleDefinition defs[256];
    GetStyleDefinitions(defs);
    const StyledText text(m_editor);
    const size_t len = text.Length();
    out.reserve(out.size() + 4 * len + 4096);

    // Chooses how characters beyond ASCII go out: as UTF-8 with the character set declared, or as
    // numeric references.
    const bool utf8 = m_editor->GetCodePage() == wxSTC_CP_UTF8;
    // The file's own location as its title.
    wxFileName absolute(fileName);
    absolute.MakeAbsolute();
    out += "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
           "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
           "<head>\n"
           "<title>";
    AppendMarkupText(out, wxFileSystem::FileNameToURL(absolute), !utf8);
    out += "</title>\n"
           "<meta name=\"Generator\" content=\"wxTavrin " TAVRIN_VERSION_STRING "\" />\n";
    if (utf8)
        out += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\n";
    out += "<style type=\"text/css\">\n";

    // The background of style 0 becomes that of the body, so the other styles name theirs only
    // where it differs.
    const std::string& defaultBack = defs[0].m_back;
    bool used[256];
    for (int s = 0; s < 256; s++)
    {
        used[s] = false;
        if (s >= 33 && s <= 39)
            continue;
        const StyleDefinition& d = defs[s];
        // A style skipped here or above has no rule and stays unused, so its text gets no class
        // and shows with the plain span rule.
        if (d.m_specified == 0)
            continue;
        used[s] = true;
        // The default style is a rule for the span element, which applies to every span. A class
        // rule is more specific, so it overrides just the properties it names and leaves the
        // others at the default.
        if (s == wxSTC_STYLE_DEFAULT)
            out += "span {\n";
        else
        {
            out += ".S";
            AppendInt(out, s);
            out += " {\n";
        }
        if (d.m_italics)
            out += "\tfont-style: italic;\n";
        if (d.m_bold)
            out += "\tfont-weight: bold;\n";
        if (!d.m_font.empty())
        {
            out += "\tfont-family: '";
            AppendCSSString(out, d.m_font);
            out += "';\n";
        }
        if (!d.m_fore.empty())
            out += "\tcolor: " + d.m_fore + ";\n";
        else if (s == wxSTC_STYLE_DEFAULT)
            out += "\tcolor: #000000;\n";
        if (s != wxSTC_STYLE_DEFAULT && d.m_back != defaultBack)
            out += "\tbackground: " + d.m_back + ";\n\ttext-decoration: inherit;\n";
        if (d.m_size != 0)
        {
            out += "\tfont-size: ";
            AppendInt(out, d.m_size);
            out += "pt;\n";
        }
        out += "}\n";
    }
    out += "</style>\n</head>\n";
    if (!defaultBack.empty())
        out += "<body bgcolor=\"" + defaultBack + "\">\n";
    else
        out += "<body>\n";

    int tabWidth = m_editor->GetTabWidth();
    // The tab case divides by this width, so it must not be zero.
    if (tabWidth <= 0)
        tabWidth = 4;

    // The outer span stays open for the whole body, so text without a class still gets the default
    // rule.
    out += "<span>";
    int current = text.StyleOrNone(0);
    // At most one class span is open at a time, inside the outer one, and inSpan tells whether it
    // still has to be closed.
    bool inSpan = false;
    if (current >= 0 && used[current])
    {
        AppendSpan(out, current);
        inSpan = true;
    }
    static const SpecialBytes s_special("&<>");
    // Counts characters since the last line break, to find tab stops and the start of a line.
    int column = 0;
    for (size_t i = 0; i < len; i++)
    {
        const unsigned char c = text.Byte(i);
        const int s = text.Style(i);
        if (s != current)
        {
            if (inSpan)
                out += "</span>";
            inSpan = false;
            // No span is opened for a line end, as the case below would close it at once and leave
            // it empty.
            if (c != '\r' && c != '\n' && used[s])
            {
                AppendSpan(out, s);
                inSpan = true;
            }
            current = s;
        }

        switch (c)
        {
            case '\t':
            {
                // Blanks up to the next tab stop: with a width of 4 and column 6 that is 4 - 2 =
                // 2. Hard and ordinary blanks alternate, since a browser would collapse ordinary
                // ones in a row.
                const int n = tabWidth - column % tabWidth;
                for (int k = 0; k < n; k++)
                    out += (k % 2 == 0) ? "&#160;" : " ";
                column += n;
                break;
            }
            case '\r':
            case '\n':
                // A class span never runs across a line break; the next line opens its own.
                if (inSpan)
                    out += "</span>";
                inSpan = false;
                // CR LF makes one break. Stepping onto the line feed also lets i + 1 below mean
                // the first byte of the next line.
                if (c == '\r' && i + 1 < len && text.Byte(i + 1) == '\n')
                    i++;
                column = 0;
                out += "<br />";
                current = text.StyleOrNone(i + 1);
                out += '\n';
                // The test of current comes first, so the next byte is read only when there is a
                // style for it. An empty line opens no span.
                if (current >= 0 && used[current] && text.Byte(i + 1) != '\r' &&
                    text.Byte(i + 1) != '\n')
                {
                    AppendSpan(out, current);
                    inSpan = true;
                }
                break;
            case ' ':
            {
                // A run of blanks: every blank after a blank is a hard one,
                // and so is a blank at the start of a line.
                bool hard = column == 0;
                for (; i < len && text.Byte(i) == ' '; i++)
                {
                    out += hard ? "&#160;" : " ";
                    hard = true;
                    column++;
                }
                // The inner loop stops one past the run, and the outer loop adds one again.
                i--;
                break;
            }
            case '&':
                out += "&amp;";
                column++;
                break;
            case '<':
                out += "&lt;";
                column++;
                break;
            case '>':
                out += "&gt;";
                column++;
                break;
            default:
                if (!s_special.Get()[c])
                {
                    // A run of plain characters in one style at once.
                    const size_t end = text.RunEnd(i, s_special.Get());
                    // The bytes need no escaping, so they are copied as they are and each counts
                    // as one column.
                    out.append((const char*)text.Bytes() + i, end - i);
                    column += int(end - i);
                    i = end - 1;
                    break;
                }
                if (c < 0x80)
                    AppendUTF8(out, IsMarkupChar(c) ? c : REPLACEMENT_CHAR);
                else
                {
                    size_t n;
                    wxUint32 ch = text.Char(i, &n);
                    if (!IsMarkupChar(ch))
                        ch = REPLACEMENT_CHAR;
                    if (utf8)
                        AppendUTF8(out, ch);
                    else
                        AppendCharRef(out, ch);
                    // Char gives the length in bytes: a character of three bytes moves i by two
                    // here and by one in the loop, but takes a single column.
                    i += n - 1;
                }
                column++;
        }
    }
    if (inSpan)
        out += "</span>";
    out += "</span>\n</body>\n</html>\n";
    return true;
}

bool wxTavrinExporter::SaveToHTMLCSS(const wxFileName& fileName)
{
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor"));
    wxBusyCursor busy;
    std::string out;
    // The page is complete in memory before the file is touched, and a failed build never gets as
    // far as writing.
    return BuildHTMLCSS(out, fileName) && WriteFileReplacing(fileName, out);
}
