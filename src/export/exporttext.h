/////////////////////////////////////////////////////////////////////////////
// Name:        src/export/exporttext.h
// Purpose:     What every export writer shares: the styled text read from
//              the control in blocks, the characters each format can carry,
//              and writing the finished bytes into place
/////////////////////////////////////////////////////////////////////////////

#ifndef _TAVRIN_SRC_EXPORT_EXPORTTEXT_H_
#define _TAVRIN_SRC_EXPORT_EXPORTTEXT_H_

#include <wx/filename.h>
#include <wx/string.h>

#include <stdlib.h>

#include <string>
#include <vector>

class WXDLLIMPEXP_FWD_STC wxStyledTextCtrl;

namespace tavrin_export
{

// The replacement character for what a format cannot carry.
const wxUint32 REPLACEMENT_CHAR = 0xFFFD;

// The bytes and style bytes of a range of the control, after the whole
// document has been coloured.
class StyledText
{
public:
    // end -1 is the end of the text; the range is clipped to the text.
    StyledText(wxStyledTextCtrl* ctrl, int start = 0, int end = -1);

    size_t Length() const { return m_text.size(); }
    const unsigned char* Bytes() const { return (const unsigned char*)m_text.data(); }
    unsigned char Byte(size_t i) const { return (unsigned char)m_text[i]; }
    int Style(size_t i) const { return m_styles[i]; }
    // The style at i, or -1 past the end.
    int StyleOrNone(size_t i) const { return i < m_styles.size() ? m_styles[i] : -1; }
    // The character at i and the number of its bytes; bytes that are not
    // well-formed UTF-8 give the replacement character, one byte each.
    wxUint32 Char(size_t i, size_t* len) const;
    // The end of the run from i of bytes in one style that the table does not
    // mark, so a writer can copy them at once.
    size_t RunEnd(size_t i, const bool* special) const
    {
        const unsigned char* bytes = Bytes();
        const unsigned char style = m_styles[i];
        const size_t len = m_text.size();
        while (i < len && !special[bytes[i]] && m_styles[i] == style)
            i++;
        return i;
    }
    // The position of the range's first byte in the document.
    int Start() const { return m_start; }

private:
    std::string m_text;
    std::vector<unsigned char> m_styles;
    int m_start;
};

// Characters that XML 1.0 allows, without the C0 and C1 controls other than
// tab, line feed and carriage return; HTML forbids the C1 range too.
inline bool IsMarkupChar(wxUint32 c)
{
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    if (c < 0x7F)
        return true;
    if (c <= 0x9F)
        return false;
    return c <= 0xD7FF || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The byte of a character in the PDF fonts' WinAnsiEncoding, 0 when it has none.
unsigned char ToWinAnsi(wxUint32 c);

void AppendUTF8(std::string& out, wxUint32 c);

// A table for StyledText::RunEnd marking the controls, blanks, everything
// outside ASCII and the characters given.
class SpecialBytes
{
public:
    explicit SpecialBytes(const char* specials)
    {
        for (int c = 0; c < 256; c++)
            m_special[c] = c <= ' ' || c >= 0x7F;
        for (const char* p = specials; *p; p++)
            m_special[(unsigned char)*p] = true;
    }
    const bool* Get() const { return m_special; }

private:
    bool m_special[256];
};
void AppendInt(std::string& out, long value);
// A numeric character reference, "&#N;".
void AppendCharRef(std::string& out, wxUint32 c);
// Text with &, <, >, " and ' escaped, characters outside ASCII as numeric
// references when ascii is set and forbidden ones replaced.
void AppendMarkupText(std::string& out, const wxString& text, bool ascii);

// Writes the bytes to a new file beside the target and moves it into place
// only when all of them are written, so a failure leaves no half-written
// file and the old one untouched.
bool WriteFileReplacing(const wxFileName& fileName, const std::string& bytes);

// Channel n (0 red, 1 green, 2 blue) of a "#RRGGBB" colour, 0 to 255; 0
// where the colour is too short to hold it.
inline int ColourChannel(const std::string& colour, int n)
{
    const size_t at = 1 + 2 * n;
    return colour.size() >= at + 2 ? (int)strtol(colour.substr(at, 2).c_str(), NULL, 16) : 0;
}

} // namespace tavrin_export

#endif // _TAVRIN_SRC_EXPORT_EXPORTTEXT_H_
