/////////////////////////////////////////////////////////////////////////////
// Name:        src/export/exporttext.cpp
// Purpose:     The styled text, character rules and file writing shared by
//              the export writers
/////////////////////////////////////////////////////////////////////////////

#include "exporttext.h"

#include "../editor/fileplatform.h"

#include <wx/log.h>
#include <wx/stc/stc.h>

namespace tavrin_export
{

// ----------------------------------------------------------------------------
// StyledText
// ----------------------------------------------------------------------------

// Bytes fetched per request to the control: large enough that the requests
// cost nothing beside the writing, small enough to keep the copy cheap.
static const int STYLED_TEXT_BLOCK = 1 << 20;

StyledText::StyledText(wxStyledTextCtrl* ctrl, int start, int end) : m_start(0)
{
    const int length = ctrl->GetLength();
    if (end < 0 || end > length)
        end = length;
    if (start < 0)
        start = 0;
    if (start >= end)
        return;
    m_start = start;

    // Only what is not coloured yet: colouring again gives the same styles.
    if (ctrl->GetEndStyled() < length)
        ctrl->Colourise(ctrl->GetEndStyled(), -1);
    const size_t count = size_t(end - start);
    m_text.resize(count);
    m_styles.resize(count);
    size_t done = 0;
    for (int pos = start; pos < end; pos += STYLED_TEXT_BLOCK)
    {
        const int blockEnd = wxMin(end, pos + STYLED_TEXT_BLOCK);
        // Pairs of text byte and style byte.
        const wxMemoryBuffer buf = ctrl->GetStyledText(pos, blockEnd);
        const unsigned char* pairs = (const unsigned char*)buf.GetData();
        const size_t n = wxMin(buf.GetDataLen() / 2, size_t(blockEnd - pos));
        for (size_t i = 0; i < n; i++)
        {
            m_text[done + i] = (char)pairs[2 * i];
            m_styles[done + i] = pairs[2 * i + 1];
        }
        done += n;
    }
    m_text.resize(done);
    m_styles.resize(done);
}

wxUint32 StyledText::Char(size_t i, size_t* len) const
{
    const unsigned char* p = Bytes() + i;
    const size_t avail = m_text.size() - i;
    const unsigned char b = p[0];
    *len = 1;
    if (b < 0x80)
        return b;

    size_t need;
    wxUint32 c, min;
    if (b >= 0xC2 && b <= 0xDF)
        need = 1, c = b & 0x1F, min = 0x80;
    else if (b >= 0xE0 && b <= 0xEF)
        need = 2, c = b & 0x0F, min = 0x800;
    else if (b >= 0xF0 && b <= 0xF4)
        need = 3, c = b & 0x07, min = 0x10000;
    else
        return REPLACEMENT_CHAR;
    if (avail <= need)
        return REPLACEMENT_CHAR;
    for (size_t k = 1; k <= need; k++)
    {
        if ((p[k] & 0xC0) != 0x80)
            return REPLACEMENT_CHAR;
        c = (c << 6) | (p[k] & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return REPLACEMENT_CHAR;
    *len = need + 1;
    return c;
}

// ----------------------------------------------------------------------------
// Characters
// ----------------------------------------------------------------------------

unsigned char ToWinAnsi(wxUint32 c)
{
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF))
        return (unsigned char)c;

    // The characters that WinAnsiEncoding places from 0x80 to 0x9F.
    static const struct
    {
        wxUint32 c;
        unsigned char code;
    } s_winAnsi[] = {
        {0x0152, 0x8C}, {0x0153, 0x9C}, {0x0160, 0x8A}, {0x0161, 0x9A}, {0x0178, 0x9F},
        {0x017D, 0x8E}, {0x017E, 0x9E}, {0x0192, 0x83}, {0x02C6, 0x88}, {0x02DC, 0x98},
        {0x2013, 0x96}, {0x2014, 0x97}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201A, 0x82},
        {0x201C, 0x93}, {0x201D, 0x94}, {0x201E, 0x84}, {0x2020, 0x86}, {0x2021, 0x87},
        {0x2022, 0x95}, {0x2026, 0x85}, {0x2030, 0x89}, {0x2039, 0x8B}, {0x203A, 0x9B},
        {0x20AC, 0x80}, {0x2122, 0x99},
    };
    for (size_t n = 0; n < WXSIZEOF(s_winAnsi); n++)
    {
        if (s_winAnsi[n].c == c)
            return s_winAnsi[n].code;
    }
    return 0;
}

void AppendUTF8(std::string& out, wxUint32 c)
{
    if (c < 0x80)
        out += char(c);
    else if (c < 0x800)
    {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    else
    {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void AppendInt(std::string& out, long value)
{
    char buf[24];
    char* p = buf + sizeof(buf);
    const bool negative = value < 0;
    unsigned long v = negative ? 0UL - (unsigned long)value : (unsigned long)value;
    do
    {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative)
        *--p = '-';
    out.append(p, buf + sizeof(buf) - p);
}

void AppendCharRef(std::string& out, wxUint32 c)
{
    out += "&#";
    AppendInt(out, (long)c);
    out += ';';
}

void AppendMarkupText(std::string& out, const wxString& text, bool ascii)
{
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        wxUint32 c = (wxUint32)(*it).GetValue();
        if (!IsMarkupChar(c))
            c = REPLACEMENT_CHAR;
        switch (c)
        {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                if (c >= 0x80 && ascii)
                    AppendCharRef(out, c);
                else
                    AppendUTF8(out, c);
        }
    }
}

// ----------------------------------------------------------------------------
// Writing
// ----------------------------------------------------------------------------

bool WriteFileReplacing(const wxFileName& fileName, const std::string& bytes)
{
    // As saving does: the new content is complete before the old file is
    // given up. The caller reports a failure itself.
    wxLogNull noLog;
    wxTavrinSafeSave file;
    if (!file.Open(fileName.GetFullPath(), 0))
        return false;
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0)
    {
        const size_t n = file.GetFile().Write(p, left);
        if (n == 0)
            return false;
        p += n;
        left -= n;
    }
    return file.Commit();
}

} // namespace tavrin_export
