/////////////////////////////////////////////////////////////////////////////
// Name:        src/export/export_tex.cpp
// Purpose:     The LaTeX form: one command per style, the text in them
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinexprt.h>
#include <wx/tavrin/tavrin.h>

#include "exporttext.h"

#include <wx/utils.h>

using namespace tavrin_export;

namespace
{

// Styles are taken by their low seven bits.
const int TEX_STYLE_MASK = 0x7F;

// Source lines are kept short, well inside TeX's input buffer, by ending
// them with a comment before a character that is not a blank (a blank at
// the start of a line would be skipped).
const size_t TEX_LINE_LENGTH = 1000;

// The characters of a line after which it is cut into a new paragraph.
const int TEX_PARAGRAPH_LENGTH = 20000;

// The command of a style: "\scite" and letters, a plus the style modulo 24
// repeatedly, so 0 is a, 23 x, 24 ab and 25 bb.
void AppendStyleCommand(std::string& out, int style)
{
    out += "\\scite";
    do
    {
        out += char('a' + style % 24);
        style /= 24;
    } while (style);
}

// Each "#RRGGBB" pair as a tenth-rounded fraction of 256.
std::string TeXColour(const std::string& colour)
{
    std::string text;
    for (int n = 0; n < 3; n++)
    {
        const int c = ColourChannel(colour, n);
        const int tenths = (c * 10 + 128) / 256;
        if (n)
            text += ", ";
        text += wxString::Format(wxT("%d.%d"), tenths / 10, tenths % 10).ToStdString();
    }
    return text;
}

// One character of text other than blanks, tabs and line ends. Characters
// that the document's fonts lack are written as "?".
void AppendTeXChar(std::string& out, wxUint32 c)
{
    switch (c)
    {
        case '#':
        case '$':
        case '%':
        case '&':
        case '_':
        case '{':
        case '}':
            out += '\\';
            out += char(c);
            return;
        case '^':
            out += "\\textasciicircum{}";
            return;
        case '~':
            out += "\\textasciitilde{}";
            return;
        case '<':
        case '>':
        case '@':
            out += '$';
            out += char(c);
            out += '$';
            return;
        case '\\':
            out += "{\\textbackslash}";
            return;
        case ' ':
            out += "\\ ";
            return;
        case '-':
        case '`':
        case '\'':
        case ',':
        case '!':
        case '?':
            // An empty group after them keeps the fonts from joining them
            // with the next character ("--", "``", "''", ",,", "!`", "?`").
            out += char(c);
            out += "{}";
            return;
    }
    if ((c > 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF))
        AppendUTF8(out, c);
    else
        out += '?';
}

} // namespace

bool wxTavrinExporter::BuildTEX(std::string& out, const wxFileName& fileName)
{
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor"));

    StyleDefinition defs[256];
    GetStyleDefinitions(defs);
    int tabWidth = m_editor->GetTabWidth();
    if (tabWidth <= 0)
        tabWidth = 4;
    const StyledText text(m_editor);
    const size_t len = text.Length();
    out.reserve(out.size() + 4 * len + 4096);

    // The default style's command is always there, for an empty document
    // and after the last line end.
    bool marked[TEX_STYLE_MASK + 1] = {false};
    marked[0] = true;
    marked[wxSTC_STYLE_DEFAULT] = true;
    for (size_t i = 0; i < len; i++)
        marked[text.Style(i) & TEX_STYLE_MASK] = true;

    out += "\\documentclass[a4paper]{article}\n"
           "\\usepackage[a4paper,margin=2cm]{geometry}\n"
           "\\usepackage[T1]{fontenc}\n"
           "\\usepackage{color}\n"
           "\\usepackage{alltt}\n"
           "\\usepackage{times}\n"
           "\\setlength{\\fboxsep}{0pt}\n";
    for (int s = 0; s <= TEX_STYLE_MASK; s++)
    {
        if (!marked[s])
            continue;
        const StyleDefinition& d = defs[s];
        out += "\\newcommand{";
        AppendStyleCommand(out, s);
        out += "}[1]{\\noindent{\\ttfamily{";
        int braces = 3;
        if (d.m_italics)
        {
            out += "\\textit{";
            braces++;
        }
        if (d.m_bold)
        {
            out += "\\textbf{";
            braces++;
        }
        if (!d.m_fore.empty())
        {
            out += "\\textcolor[rgb]{" + TeXColour(d.m_fore) + "}{";
            braces++;
        }
        // The default background is the page's; a box for it as well
        // would make every style run unbreakable, so long lines could not
        // wrap, and cost TeX memory for each run.
        if (!d.m_back.empty() && d.m_back != defs[0].m_back)
        {
            out += "\\colorbox[rgb]{" + TeXColour(d.m_back) + "}{";
            braces++;
        }
        out += "#1";
        out.append(braces, '}');
        out += '\n';
    }

    out += "\\begin{document}\n";
    if (!defs[0].m_back.empty())
        out += "\\pagecolor[rgb]{" + TeXColour(defs[0].m_back) + "}\n";
    out += "\nSource File: ";
    const wxString path = fileName.GetFullPath();
    for (wxString::const_iterator it = path.begin(); it != path.end(); ++it)
        AppendTeXChar(out, (wxUint32)(*it).GetValue());
    out += "\n\n\\noindent\n\\small{\n";

    int current = len ? text.Style(0) & TEX_STYLE_MASK : 0;
    AppendStyleCommand(out, current);
    out += '{';
    size_t lineStart = out.size();
    int column = 0;
    for (size_t i = 0; i < len; i++)
    {
        const unsigned char c = text.Byte(i);
        if (c != ' ' && out.size() - lineStart > TEX_LINE_LENGTH)
        {
            out += "%\n";
            lineStart = out.size();
        }
        const int s = text.Style(i) & TEX_STYLE_MASK;
        // TeX holds a paragraph in memory until it ends, so a very long line
        // is cut into paragraphs, at a blank where there is one. The page
        // wraps such a line anyway.
        if (column >= TEX_PARAGRAPH_LENGTH && (c == ' ' || column >= 4 * TEX_PARAGRAPH_LENGTH) &&
            c != '\r' && c != '\n')
        {
            out += "}\\par\n";
            lineStart = out.size();
            AppendStyleCommand(out, s);
            out += '{';
            current = s;
            column = 0;
            if (c == ' ')
                continue;
        }
        if (s != current)
        {
            out += '}';
            AppendStyleCommand(out, s);
            out += '{';
            current = s;
        }
        switch (c)
        {
            case '\t':
            {
                const int n = tabWidth - column % tabWidth;
                out += "\\hspace*{";
                AppendInt(out, n);
                out += "em}";
                column += n;
                break;
            }
            case '\r':
            case '\n':
                if (c == '\r' && i + 1 < len && text.Byte(i + 1) == '\n')
                    i++;
                column = 0;
                current = i + 1 < len ? text.Style(i + 1) & TEX_STYLE_MASK : 0;
                out += "} \\\\\n";
                lineStart = out.size();
                AppendStyleCommand(out, current);
                out += '{';
                break;
            case ' ':
                // A blank as a control space, which the colour command's
                // \ignorespaces leaves, so a run of one blank is kept.
                if (i + 1 < len && text.Byte(i + 1) == ' ')
                    out += "{\\hspace*{1em}}";
                else
                    out += "\\ ";
                column++;
                break;
            default:
                if (c < 0x80)
                    AppendTeXChar(out, c);
                else
                {
                    size_t n;
                    AppendTeXChar(out, text.Char(i, &n));
                    i += n - 1;
                }
                column++;
        }
    }
    out += "}\n} %end small\n\n\\end{document}\n";
    return true;
}

bool wxTavrinExporter::SaveToTEX(const wxFileName& fileName)
{
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor"));
    wxBusyCursor busy;
    std::string out;
    return BuildTEX(out, fileName) && WriteFileReplacing(fileName, out);
}
