/////////////////////////////////////////////////////////////////////////////
// Name:        src/export/export_xml.cpp
// Purpose:     The XML dump: lines, blank runs and style runs
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinexprt.h>
#include <wx/tavrin/tavrin.h>

#include "exporttext.h"

#include <wx/utils.h>

using namespace tavrin_export;

namespace
{

// Names the layout of this dump; it is not fetched.
const char* const XML_NAMESPACE = "urn:x-wxtavrin:export:1.0";

class XMLWriter
{
public:
    XMLWriter(std::string& out, bool ascii) : m_out(out), m_ascii(ascii) {}

    void Blanks(int count) { m_blanks += count; }

    // Ends a line; its trailing blanks stay in it.
    void LineEnd()
    {
        if (m_blanks)
        {
            OpenLine();
            WriteBlanks();
        }
        if (m_inRun)
            m_out += "</t>";
        m_inRun = false;
        if (m_inLine)
            m_out += "</line>\n";
        else
            m_emptyLines++;
        m_inLine = false;
        m_line++;
        m_current = -1;
    }

    void Style(int style)
    {
        if (style != m_current)
        {
            m_current = style;
            m_pending = true;
        }
    }

    // Characters with nothing to escape, in one style.
    void Plain(const char* text, size_t n)
    {
        Char((unsigned char)text[0]);
        m_out.append(text + 1, n - 1);
    }

    void Char(wxUint32 c)
    {
        OpenLine();
        if (m_pending && m_inRun)
        {
            m_out += "</t>";
            m_inRun = false;
        }
        WriteBlanks();
        if (m_pending)
        {
            m_out += "<t n='";
            AppendInt(m_out, m_current);
            m_out += "'>";
            m_inRun = true;
            m_pending = false;
        }
        switch (c)
        {
            case '#':
                m_out += "<h/>";
                break;
            case '&':
                m_out += "<a/>";
                break;
            case '<':
                m_out += "<l/>";
                break;
            case '>':
                m_out += "<g/>";
                break;
            default:
                if (!IsMarkupChar(c))
                    c = REPLACEMENT_CHAR;
                if (c >= 0x80 && m_ascii)
                    AppendCharRef(m_out, c);
                else
                    AppendUTF8(m_out, c);
        }
    }

    void End()
    {
        if (m_blanks)
        {
            OpenLine();
            WriteBlanks();
        }
        if (m_inRun)
            m_out += "</t>";
        if (m_inLine)
            m_out += "</line>\n";
    }

private:
    void OpenLine()
    {
        if (m_emptyLines)
        {
            m_out += "<line/>\n";
            m_emptyLines = 0;
        }
        if (!m_inLine)
        {
            m_out += "<line n='";
            AppendInt(m_out, m_line);
            m_out += "'>";
            m_inLine = true;
        }
    }

    void WriteBlanks()
    {
        if (m_blanks == 1)
            m_out += "<s/>";
        else if (m_blanks > 1)
        {
            m_out += "<s n='";
            AppendInt(m_out, m_blanks);
            m_out += "'/>";
        }
        m_blanks = 0;
    }

    std::string& m_out;
    bool m_ascii;
    int m_line = 1;
    int m_blanks = 0;
    int m_emptyLines = 0;
    bool m_inLine = false;
    bool m_inRun = false;
    int m_current = -1;
    bool m_pending = false;
};

} // namespace

bool wxTavrinExporter::BuildXML(std::string& out, const wxFileName& fileName)
{
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor"));

    int tabWidth = m_editor->GetTabWidth();
    if (tabWidth <= 0)
        tabWidth = 4;
    const bool utf8 = m_editor->GetCodePage() == wxSTC_CP_UTF8;
    const StyledText text(m_editor);
    const size_t len = text.Length();
    out.reserve(out.size() + 3 * len + 1024);

    out += "<?xml version='1.0' encoding='";
    out += utf8 ? "utf-8" : "ascii";
    out += "'?>\n<document xmlns='";
    out += XML_NAMESPACE;
    out += "' filename='";
    AppendMarkupText(out, fileName.GetFullPath(), !utf8);
    out += "' type='unknown' version='1.0'>\n"
           "<data comment='This element is reserved for future usage.'/>\n"
           "<text>\n";

    XMLWriter xml(out, !utf8);
    static const SpecialBytes s_special("#&<>");
    int column = 0;
    for (size_t i = 0; i < len; i++)
    {
        const unsigned char c = text.Byte(i);
        xml.Style(text.Style(i));
        switch (c)
        {
            case ' ':
                xml.Blanks(1);
                column++;
                break;
            case '\t':
            {
                const int n = tabWidth - column % tabWidth;
                xml.Blanks(n);
                column += n;
                break;
            }
            case '\f':
                break;
            case '\r':
            case '\n':
                if (c == '\r' && i + 1 < len && text.Byte(i + 1) == '\n')
                    i++;
                xml.LineEnd();
                column = 0;
                break;
            default:
                if (!s_special.Get()[c])
                {
                    const size_t end = text.RunEnd(i, s_special.Get());
                    xml.Plain((const char*)text.Bytes() + i, end - i);
                    column += int(end - i);
                    i = end - 1;
                    break;
                }
                if (c < 0x80)
                    xml.Char(c);
                else
                {
                    size_t n;
                    xml.Char(text.Char(i, &n));
                    i += n - 1;
                }
                column++;
        }
    }
    xml.End();
    out += "</text>\n</document>\n";
    return true;
}

bool wxTavrinExporter::SaveToXML(const wxFileName& fileName)
{
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor"));
    wxBusyCursor busy;
    std::string out;
    return BuildXML(out, fileName) && WriteFileReplacing(fileName, out);
}
