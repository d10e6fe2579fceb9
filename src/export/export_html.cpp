/////////////////////////////////////////////////////////////////////////////
// Name:        src/export/export_html.cpp
// Purpose:     The plain HTML form: RenderAsHTML, which copy as HTML puts on
//              the clipboard, and SaveToHTML
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinexprt.h>
#include <wx/tavrin/tavrin.h>

#include "exporttext.h"

#include <wx/utils.h>

using namespace tavrin_export;

namespace
{

// The tags of a style, outermost first: the colour, then bold, italics and
// underlining. Tags close in the reverse order they opened, so a change
// closes every tag from the first one that differs and opens them anew.
enum
{
    TAG_FONT,
    TAG_BOLD,
    TAG_ITALICS,
    TAG_UNDERLINED,
    TAG__COUNT
};

bool HasTag(const wxTavrinExporter::StyleDefinition* def, int tag)
{
    if (!def)
        return false;
    switch (tag)
    {
        case TAG_FONT:
            return true;
        case TAG_BOLD:
            return def->m_bold;
        case TAG_ITALICS:
            return def->m_italics;
        default:
            return def->m_underlined;
    }
}

void ChangeTags(std::string& out, const wxTavrinExporter::StyleDefinition* from,
                const wxTavrinExporter::StyleDefinition* to)
{
    static const char* const s_close[TAG__COUNT] = {"</FONT>", "</B>", "</I>", "</U>"};
    static const char* const s_open[TAG__COUNT] = {NULL, "<B>", "<I>", "<U>"};

    int first = 0;
    while (first < TAG__COUNT && HasTag(from, first) == HasTag(to, first) &&
           (first != TAG_FONT || !from || !to || from->m_fore == to->m_fore))
        first++;
    if (first == TAG__COUNT)
        return;

    for (int tag = TAG__COUNT - 1; tag >= first; tag--)
    {
        if (HasTag(from, tag))
            out += s_close[tag];
    }
    for (int tag = first; tag < TAG__COUNT; tag++)
    {
        if (!HasTag(to, tag))
            continue;
        if (tag == TAG_FONT)
        {
            // The colour is "#RRGGBB", nothing to escape.
            out += "<FONT COLOR = \"";
            out += to->m_fore;
            out += "\">";
        }
        else
            out += s_open[tag];
    }
}

} // namespace

bool wxTavrinExporter::BuildHTML(std::string& out, int from, int to)
{
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor"));

    StyleDefinition defs[256];
    GetStyleDefinitions(defs);
    const StyledText text(m_editor, from, to);
    const size_t len = text.Length();
    out.reserve(out.size() + 3 * len + 512);

    // Everything outside ASCII is a numeric reference, so the declared
    // character set holds for any text.
    out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
           "<HTML>\n"
           "<HEAD>\n"
           "  <meta http-equiv=\"Content-Type\" content=\"text/html;charset=iso-8859-1\">\n"
           "  <TITLE>";
    AppendMarkupText(out, m_editor->GetFilePath(), true);
    out += "</TITLE>\n"
           "</HEAD>\n"
           "<BODY><TT><PRE>\n";

    // A blank at the start of the document or after a blank is a hard blank.
    const int start = text.Start();
    bool afterBlank = start == 0 || m_editor->GetCharAt(start - 1) == ' ';
    const StyleDefinition* current = NULL;
    for (size_t i = 0; i < len; i++)
    {
        const StyleDefinition* def = &defs[text.Style(i)];
        if (def != current)
        {
            ChangeTags(out, current, def);
            current = def;
        }

        const unsigned char c = text.Byte(i);
        const bool blank = c == ' ';
        switch (c)
        {
            case '\r':
                // The line feed alone ends a CR LF line.
                if (i + 1 >= len || text.Byte(i + 1) != '\n')
                    out += '\r';
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case ' ':
                if (afterBlank)
                    out += "&nbsp;";
                else
                    out += ' ';
                break;
            default:
                if (c < 0x80)
                {
                    if (IsMarkupChar(c))
                        out += char(c);
                    else
                        AppendCharRef(out, REPLACEMENT_CHAR);
                }
                else
                {
                    size_t n;
                    const wxUint32 ch = text.Char(i, &n);
                    AppendCharRef(out, IsMarkupChar(ch) ? ch : REPLACEMENT_CHAR);
                    i += n - 1;
                }
        }
        afterBlank = blank;
    }
    ChangeTags(out, current, NULL);
    out += "\n</PRE></TT></BODY></HTML>";
    return true;
}

wxString wxTavrinExporter::RenderAsHTML(int from, int to)
{
    wxCHECK_MSG(m_editor, wxEmptyString, wxT("Invalid editor"));
    std::string out;
    if (!BuildHTML(out, from, to))
        return wxEmptyString;
    return wxString::FromAscii(out.data(), out.size());
}

bool wxTavrinExporter::SaveToHTML(const wxFileName& fileName)
{
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor"));
    wxBusyCursor busy;
    std::string out;
    return BuildHTML(out, 0, -1) && WriteFileReplacing(fileName, out);
}
