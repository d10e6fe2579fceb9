/////////////////////////////////////////////////////////////////////////////
// Name:        src/export/export_rtf.cpp
// Purpose:     The RTF form, for the whole text or a range of it
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinexprt.h>
#include <wx/tavrin/tavrin.h>

#include "exporttext.h"

#include <wx/utils.h>

#include <vector>

using namespace tavrin_export;

namespace
{

// The six control words of a style: font, size, colour, highlight, bold and
// italics.
typedef std::string RTFStyle[6];

// A character outside ASCII as "\uN?", N the signed 16-bit value of each
// UTF-16 unit; "?" is what a reader without Unicode shows.
void AppendRTFUnicode(std::string& out, wxUint32 c)
{
    if (c >= 0x10000)
    {
        c -= 0x10000;
        AppendRTFUnicode(out, 0xD800 + (c >> 10));
        AppendRTFUnicode(out, 0xDC00 + (c & 0x3FF));
        return;
    }
    out += "\\u";
    AppendInt(out, c >= 0x8000 ? long(c) - 0x10000 : long(c));
    out += '?';
}

// Text with the RTF specials escaped and characters outside ASCII (and
// controls) as Unicode control words.
void AppendRTFChar(std::string& out, wxUint32 c)
{
    if (c == '\\' || c == '{' || c == '}')
    {
        out += '\\';
        out += char(c);
    }
    else if (c >= 0x20 && c < 0x7F)
        out += char(c);
    else
        AppendRTFUnicode(out, IsMarkupChar(c) ? c : REPLACEMENT_CHAR);
}

void AppendFontEntry(std::string& out, size_t number, const std::string& utf8)
{
    out += "{\\f";
    AppendInt(out, (long)number);
    out += "\\fnil\\fcharset1 ";
    const wxString name = wxString::FromUTF8(utf8.c_str());
    for (wxString::const_iterator it = name.begin(); it != name.end(); ++it)
    {
        const wxUint32 c = (wxUint32)(*it).GetValue();
        if (c == ';') // ends the name otherwise
            out += "\\'3b";
        else
            AppendRTFChar(out, c);
    }
    out += ";}";
}

// The number of an entry compared without regard to case, added when new.
size_t FindOrAdd(std::vector<std::string>& table, const std::string& entry, bool* added)
{
    const wxString wanted = wxString::FromUTF8(entry.c_str());
    for (size_t n = 0; n < table.size(); n++)
    {
        if (wanted.IsSameAs(wxString::FromUTF8(table[n].c_str()), false))
        {
            *added = false;
            return n;
        }
    }
    table.push_back(entry);
    *added = true;
    return table.size() - 1;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// Component n (0 red, 1 green, 2 blue) of a "#RRGGBB" colour.
int ColourComponent(const std::string& colour, int n)
{
    const size_t at = 1 + 2 * n;
    if (colour.size() < at + 2)
        return 0;
    return HexDigit(colour[at]) * 16 + HexDigit(colour[at + 1]);
}

std::string Word(const char* name, long value)
{
    std::string word(name);
    AppendInt(word, value);
    return word;
}

} // namespace

bool wxTavrinExporter::BuildRTF(std::string& out, int start, int end)
{
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor"));

    StyleDefinition defaultDef(m_styles, TAVRIN_STYLE_DEFAULT);
    if (defaultDef.m_font.empty())
        defaultDef.m_font = "Courier New";
    const int defaultSize = defaultDef.m_size > 0 ? 2 * defaultDef.m_size : 20;
    int tabWidth = m_editor->GetTabWidth();
    if (tabWidth <= 0)
        tabWidth = 4;
    const bool useTabs = m_editor->GetUseTabs();

    const StyledText text(m_editor, start, end);
    const size_t len = text.Length();
    out.reserve(out.size() + len + len / 4 + 4096);

    out += "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl";
    std::vector<std::string> fonts(1, defaultDef.m_font);
    AppendFontEntry(out, 0, defaultDef.m_font);
    std::vector<std::string> colours;
    colours.push_back(defaultDef.m_fore);
    colours.push_back(defaultDef.m_back);

    RTFStyle styles[32];
    for (int s = 0; s < 32; s++)
    {
        const StyleDefinition d(m_styles, GetGenericStyle(s));
        RTFStyle& words = styles[s];
        if (d.m_specified == 0)
        {
            words[0] = "\\f0";
            words[1] = Word("\\fs", defaultSize);
            words[2] = "\\cf0";
            words[3] = "\\highlight1";
            words[4] = "\\b0";
            words[5] = "\\i0";
            continue;
        }
        bool added;
        if (!d.m_font.empty())
        {
            const size_t font = FindOrAdd(fonts, d.m_font, &added);
            if (added)
                AppendFontEntry(out, font, d.m_font);
            words[0] = Word("\\f", (long)font);
        }
        else
            words[0] = "\\f0";
        words[1] = Word("\\fs", d.m_size > 0 ? 2 * d.m_size : defaultSize);
        if (d.m_specified & StyleDefinition::SPECIFIED_FORE)
            words[2] = Word("\\cf", (long)FindOrAdd(colours, d.m_fore, &added));
        else
            words[2] = "\\cf0";
        if (d.m_specified & StyleDefinition::SPECIFIED_BACK)
            words[3] = Word("\\highlight", (long)FindOrAdd(colours, d.m_back, &added));
        else
            words[3] = "\\highlight1";
        const bool bold =
            (d.m_specified & StyleDefinition::SPECIFIED_BOLD) ? d.m_bold : defaultDef.m_bold;
        const bool italics = (d.m_specified & StyleDefinition::SPECIFIED_ITALICS)
                                 ? d.m_italics
                                 : defaultDef.m_italics;
        words[4] = bold ? "\\b" : "\\b0";
        words[5] = italics ? "\\i" : "\\i0";
    }

    out += "}{\\colortbl";
    for (size_t n = 0; n < colours.size(); n++)
    {
        out += "\\red";
        AppendInt(out, ColourComponent(colours[n], 0));
        out += "\\green";
        AppendInt(out, ColourComponent(colours[n], 1));
        out += "\\blue";
        AppendInt(out, ColourComponent(colours[n], 2));
        out += ';';
    }
    out += "}\n\\f0\\fs";
    AppendInt(out, defaultSize);
    out += "\\cf0 ";

    RTFStyle last = {"\\f0", Word("\\fs", defaultSize), "\\cf0", "\\highlight1", "\\b0", "\\i0"};
    int previous = -1;
    int column = 0;
    for (size_t i = 0; i < len; i++)
    {
        int s = text.Style(i);
        if (s >= 32)
            s = 0;
        if (s != previous)
        {
            bool changed = false;
            for (int w = 0; w < 6; w++)
            {
                if (styles[s][w] != last[w])
                {
                    out += styles[s][w];
                    last[w] = styles[s][w];
                    changed = true;
                }
            }
            if (changed)
                out += ' ';
            previous = s;
        }

        const unsigned char c = text.Byte(i);
        switch (c)
        {
            case '\t':
                if (useTabs)
                {
                    out += "\\tab ";
                    column += tabWidth - column % tabWidth;
                }
                else
                {
                    const int n = tabWidth - column % tabWidth;
                    out.append(n, ' ');
                    column += n;
                }
                break;
            case '\n':
                if (i > 0 && text.Byte(i - 1) == '\r')
                    break;
                out += "\\par\n";
                column = 0;
                break;
            case '\r':
                out += "\\par\n";
                column = 0;
                break;
            default:
                if (c < 0x80)
                    AppendRTFChar(out, c);
                else
                {
                    size_t n;
                    AppendRTFChar(out, text.Char(i, &n));
                    i += n - 1;
                }
                column++;
        }
    }
    out += "}";
    return true;
}

bool wxTavrinExporter::SaveToRTF(const wxFileName& fileName, int start, int end)
{
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor"));
    wxBusyCursor busy;
    std::string out;
    return BuildRTF(out, start, end) && WriteFileReplacing(fileName, out);
}
