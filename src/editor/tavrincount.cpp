/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/tavrincount.cpp
// Purpose:     wxTavrin text statistics: words, line ends and tabs
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>

#include <wctype.h>

namespace
{

// What a byte of UTF-8 text starts. Scanning by a table keeps the one pass
// over a large document at memory speed.
enum ByteKind : unsigned char
{
    BYTE_OTHER,
    BYTE_ALNUM, // an ASCII letter or digit
    BYTE_CR,
    BYTE_LF,
    BYTE_TAB,
    BYTE_LEAD // the first byte of a multi-byte character
};

struct ByteKinds
{
    ByteKind kind[256];

    ByteKinds()
    {
        for (int c = 0; c < 256; c++)
        {
            if (c < 0x80)
                kind[c] = iswalnum((wint_t)c) ? BYTE_ALNUM : BYTE_OTHER;
            else
                kind[c] = c >= 0xC2 && c <= 0xF4 ? BYTE_LEAD : BYTE_OTHER;
        }
        kind[(unsigned char)'\r'] = BYTE_CR;
        kind[(unsigned char)'\n'] = BYTE_LF;
        kind[(unsigned char)'\t'] = BYTE_TAB;
    }
};

// Decodes the multi-byte character at p, whose first byte is a lead byte;
// returns its length, or 0 when the bytes are not well-formed UTF-8.
size_t DecodeMultiByte(const unsigned char* p, const unsigned char* end, wchar_t* ch)
{
    const unsigned char lead = *p;
    const size_t len = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if ((size_t)(end - p) < len)
        return 0;
    unsigned long cp = lead & (0x7F >> len);
    for (size_t n = 1; n < len; n++)
    {
        if ((p[n] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[n] & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point.
    static const unsigned long s_least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < s_least[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    *ch = (wchar_t)cp;
    return len;
}

} // namespace

wxTavrin::TextCounts wxTavrin::CountText(int start_pos, int end_pos) const
{
    static const ByteKinds s_kinds;

    TextCounts counts;
    const int length = GetLength();
    if (start_pos < 0)
        start_pos = 0;
    if (end_pos < 0 || end_pos > length)
        end_pos = length;
    const unsigned char* text = (const unsigned char*)GetCharacterPointer();
    if (!text || start_pos >= end_pos)
        return counts;

    const unsigned char* p = text + start_pos;
    const unsigned char* const end = text + end_pos;
    bool inWord = false;
    while (p < end)
    {
        bool alnum = false;
        switch (s_kinds.kind[*p])
        {
            case BYTE_ALNUM:
                alnum = true;
                p++;
                break;
            case BYTE_LEAD:
            {
                wchar_t ch = 0;
                const size_t len = DecodeMultiByte(p, end, &ch);
                alnum = len > 0 && iswalnum((wint_t)ch);
                p += len > 0 ? len : 1;
                break;
            }
            case BYTE_CR:
                if (p + 1 < end && p[1] == '\n')
                {
                    counts.crlf++;
                    p++;
                }
                else
                    counts.cr++;
                p++;
                break;
            case BYTE_LF:
                counts.lf++;
                p++;
                break;
            case BYTE_TAB:
                counts.tabs++;
                p++;
                break;
            default:
                p++;
                break;
        }
        if (alnum && !inWord)
            counts.words++;
        inWord = alnum;
    }
    return counts;
}

int wxTavrin::GetWordCount(int start_pos, int end_pos) const
{
    return CountText(start_pos, end_pos).words;
}

void wxTavrin::GetEOLCount(int* crlf, int* cr, int* lf, int* tabs) const
{
    const TextCounts counts = CountText(0, -1);
    if (crlf)
        *crlf = counts.crlf;
    if (cr)
        *cr = counts.cr;
    if (lf)
        *lf = counts.lf;
    if (tabs)
        *tabs = counts.tabs;
}
