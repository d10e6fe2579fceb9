/////////////////////////////////////////////////////////////////////////////
// Name:        src/util/encoding.cpp
// Purpose:     Text encodings: names, decoding, encoding and writing with marks
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/wxext.h>

#include <wx/convauto.h>
#include <wx/stream.h>
#include <wx/strconv.h>

#include <langinfo.h>
#include <limits.h>
#include <string.h>
#include <strings.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// UTF-8, UTF-16 and ISO-8859-1 are converted without the process locale, so
// that a file reads and writes the same under any locale. The OEM code page
// is DOS code page 437, converted through the toolkit's iconv-backed
// conversion. A conversion that cannot represent a character fails: nothing
// is ever substituted.

static const char* const s_encodingNames[] = {"UTF-8", "Unicode", "ISO-8859-1", "OEM"};

int wxGetEncodingIndex(const wxString& name)
{
    for (size_t n = 0; n < WXSIZEOF(s_encodingNames); n++)
    {
        if (name.CmpNoCase(wxString::FromAscii(s_encodingNames[n])) == 0)
            return (int)n;
    }
    return wxTAVRIN_ENCODING_LOCALE;
}

wxString wxGetEncodingName(int index)
{
    if (index < 0 || index >= (int)WXSIZEOF(s_encodingNames))
        return wxEmptyString;
    return wxString::FromAscii(s_encodingNames[index]);
}

// The well-formed UTF-8 sequences of the Unicode standard by their first
// byte, with the range of their second byte (the others are 0x80 to 0xBF):
// no overlong forms, no surrogates, nothing above U+10FFFF.
struct wxUTF8Lead
{
    unsigned char first, last, len, lo, hi;
};

static const wxUTF8Lead s_utf8Leads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// The length of the well-formed sequence of more than one byte at p and its
// code point; 0 when there is none.
static size_t DecodeUTF8Sequence(const unsigned char* p, const unsigned char* end, wxUint32* code)
{
    const unsigned char c = *p;
    const wxUTF8Lead* lead = s_utf8Leads;
    const wxUTF8Lead* const leadsEnd = s_utf8Leads + WXSIZEOF(s_utf8Leads);
    while (lead < leadsEnd && c > lead->last)
        lead++;
    if (lead == leadsEnd || c < lead->first)
        return 0;
    const size_t len = lead->len;
    if ((size_t)(end - p) < len || p[1] < lead->lo || p[1] > lead->hi)
        return 0;
    wxUint32 value = c & (0x7F >> len);
    for (size_t n = 1; n < len; n++)
    {
        if ((p[n] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (p[n] & 0x3F);
    }
    *code = value;
    return len;
}

// The number of bytes below 0x80 from p on, eight at a time where it can.
static size_t CountASCII(const unsigned char* p, const unsigned char* end)
{
    const unsigned char* q = p;
    while (end - q >= 8)
    {
        wxUint64 word;
        memcpy(&word, q, sizeof(word));
        if (word & wxULL(0x8080808080808080))
            break;
        q += 8;
    }
    while (q < end && *q < 0x80)
        q++;
    return q - p;
}

bool wxIsValidUTF8(const char* buf, size_t buf_len, bool* is_ascii)
{
    const unsigned char* p = (const unsigned char*)buf;
    const unsigned char* const end = p + buf_len;
    bool ascii = true;
    while (p < end)
    {
        p += CountASCII(p, end);
        if (p == end)
            break;
        ascii = false;
        wxUint32 code;
        const size_t len = DecodeUTF8Sequence(p, end, &code);
        if (!len)
            return false;
        p += len;
    }
    if (is_ascii)
        *is_ascii = ascii;
    return true;
}

// The toolkit's conversion of an encoding done through it: the OEM code page
// or the locale.
static const wxMBConv& GetEncodingConv(int encoding)
{
    static wxCSConv s_oem(wxT("CP437"));
    if (encoding == wxTAVRIN_ENCODING_OEM)
        return s_oem;
    return wxConvLibc;
}

static bool IsScalarValue(wxUint32 c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Whether the current locale's text is UTF-8, which is then read and
// written as the bytes are.
static bool IsLocaleUTF8()
{
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0);
}

// The characters of the OEM code page's upper half, read once through the
// toolkit's conversion, and the way back from them, sorted by character;
// empty when the conversion is missing.
struct wxOEMTable
{
    wxOEMTable()
    {
        for (int n = 0x80; n < 0x100; n++)
        {
            const char byte = (char)n;
            size_t len = 0;
            const wxWCharBuffer wide =
                GetEncodingConv(wxTAVRIN_ENCODING_OEM).cMB2WC(&byte, 1, &len);
            if (!wide.data() || len != 1 || !IsScalarValue((wxUint32)wide[0]))
            {
                back.clear();
                return;
            }
            chars[n - 0x80] = (wxUint32)wide[0];
            back.push_back(std::make_pair(chars[n - 0x80], byte));
        }
        std::sort(back.begin(), back.end());
    }
    bool IsOk() const { return !back.empty(); }

    wxUint32 chars[0x80];
    std::vector<std::pair<wxUint32, char>> back;
};

static const wxOEMTable& GetOEMTable()
{
    static const wxOEMTable s_table;
    return s_table;
}

namespace
{

// Output gathered into pieces of a fixed size for the sink; runs of bytes
// that fill a piece on their own go to the sink as they are.
class wxPieceWriter
{
public:
    explicit wxPieceWriter(const wxTavrinByteSink& sink) : m_sink(sink), m_len(0), m_ok(true) {}

    void Put(unsigned char c)
    {
        if (m_len == sizeof(m_buf))
            Flush();
        m_buf[m_len++] = (char)c;
    }
    void Append(const unsigned char* p, size_t len)
    {
        if (len >= sizeof(m_buf))
        {
            Flush();
            if (m_ok)
                m_ok = m_sink((const char*)p, len);
            return;
        }
        if (m_len + len > sizeof(m_buf))
            Flush();
        memcpy(m_buf + m_len, p, len);
        m_len += len;
    }
    void PutUTF8(wxUint32 c)
    {
        if (c < 0x80)
            Put((unsigned char)c);
        else if (c < 0x800)
        {
            Put((unsigned char)(0xC0 | (c >> 6)));
            Put((unsigned char)(0x80 | (c & 0x3F)));
        }
        else if (c < 0x10000)
        {
            Put((unsigned char)(0xE0 | (c >> 12)));
            Put((unsigned char)(0x80 | ((c >> 6) & 0x3F)));
            Put((unsigned char)(0x80 | (c & 0x3F)));
        }
        else
        {
            Put((unsigned char)(0xF0 | (c >> 18)));
            Put((unsigned char)(0x80 | ((c >> 12) & 0x3F)));
            Put((unsigned char)(0x80 | ((c >> 6) & 0x3F)));
            Put((unsigned char)(0x80 | (c & 0x3F)));
        }
    }
    // UTF-16 little-endian.
    void PutUTF16(wxUint32 c)
    {
        if (c > 0xFFFF)
        {
            c -= 0x10000;
            PutUTF16(0xD800 + (c >> 10));
            c = 0xDC00 + (c & 0x3FF);
        }
        Put((unsigned char)(c & 0xFF));
        Put((unsigned char)(c >> 8));
    }
    // Hands on what is gathered; false once the sink has stopped.
    bool Flush()
    {
        if (m_len && m_ok)
            m_ok = m_sink(m_buf, m_len);
        m_len = 0;
        return m_ok;
    }
    bool IsOk() const { return m_ok; }

private:
    const wxTavrinByteSink& m_sink;
    char m_buf[65536];
    size_t m_len;
    bool m_ok;
};

// The size of the pieces the locale's conversion is given: whole lines, so
// that no character is cut.
const size_t s_localePiece = 65536;

size_t LocalePieceEnd(const char* p, size_t len)
{
    if (len <= s_localePiece)
        return len;
    const char* eol = (const char*)memchr(p + s_localePiece, '\n', len - s_localePiece);
    return eol ? eol - p + 1 : len;
}

// UTF-16 or UTF-32 in either byte order to UTF-8; surrogates must pair up.
bool DecodeUTF(wxPieceWriter& out, const unsigned char* p, size_t len, size_t unit, bool be)
{
    if (len % unit)
        return false;
    const size_t count = len / unit;
    const auto get = [p, unit, be](size_t n)
    {
        wxUint32 c = 0;
        for (size_t k = 0; k < unit; k++)
            c |= (wxUint32)p[n * unit + k] << (8 * (be ? unit - 1 - k : k));
        return c;
    };
    for (size_t n = 0; n < count; n++)
    {
        wxUint32 c = get(n);
        if (unit == 2 && c >= 0xD800 && c <= 0xDBFF && n + 1 < count)
        {
            const wxUint32 low = get(n + 1);
            if (low >= 0xDC00 && low <= 0xDFFF)
            {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                n++;
            }
        }
        if (!IsScalarValue(c))
            return false;
        out.PutUTF8(c);
    }
    return true;
}

// The UTF-16 or UTF-32 mark the bytes begin with, wxBOM_None without one.
// The longer marks go first: the UTF-32 little-endian one begins with the
// UTF-16 one.
wxBOM FindUTFMark(const char* buf, size_t buf_len)
{
    static const wxBOM marks[] = {wxBOM_UTF32LE, wxBOM_UTF32BE, wxBOM_UTF16LE, wxBOM_UTF16BE};
    for (wxBOM bom : marks)
    {
        size_t mark_len = 0;
        const char* mark = wxConvAuto::GetBOMChars(bom, &mark_len);
        if (mark && mark_len <= buf_len && memcmp(buf, mark, mark_len) == 0)
            return bom;
    }
    return wxBOM_None;
}

} // namespace

bool wxTranscodeToUTF8(const char* buf, size_t buf_len, int encoding, int bom,
                       const wxTavrinByteSink& sink)
{
    // "Unicode" without a given mark takes its byte order from a mark at the
    // start of the data; without one it stays little-endian.
    if (encoding == wxTAVRIN_ENCODING_UNICODE && (bom == wxBOM_Unknown || bom == wxBOM_None))
        bom = FindUTFMark(buf, buf_len);

    // Skip the mark, but only when the buffer really begins with it.
    if (bom != wxBOM_Unknown && bom != wxBOM_None)
    {
        size_t mark_len = 0;
        const char* mark = wxConvAuto::GetBOMChars((wxBOM)bom, &mark_len);
        if (mark && mark_len <= buf_len && memcmp(buf, mark, mark_len) == 0)
        {
            buf += mark_len;
            buf_len -= mark_len;
        }
    }
    if (buf_len == 0)
        return true;

    const unsigned char* p = (const unsigned char*)buf;
    const unsigned char* const end = p + buf_len;
    wxPieceWriter out(sink);
    if (encoding == wxTAVRIN_ENCODING_UTF8 ||
        (encoding == wxTAVRIN_ENCODING_LOCALE && IsLocaleUTF8()))
    {
        return wxIsValidUTF8(buf, buf_len) && sink(buf, buf_len);
    }
    else if (encoding == wxTAVRIN_ENCODING_UNICODE)
    {
        // UTF-16 little-endian, unless the mark says otherwise.
        if (!DecodeUTF(out, p, buf_len, bom == wxBOM_UTF32LE || bom == wxBOM_UTF32BE ? 4 : 2,
                       bom == wxBOM_UTF16BE || bom == wxBOM_UTF32BE))
            return false;
    }
    else if (encoding == wxTAVRIN_ENCODING_ISO8859_1 || encoding == wxTAVRIN_ENCODING_OEM)
    {
        const wxOEMTable* oem = NULL;
        if (encoding == wxTAVRIN_ENCODING_OEM)
        {
            oem = &GetOEMTable();
            if (!oem->IsOk())
                return false;
        }
        while (p < end)
        {
            const size_t ascii = CountASCII(p, end);
            out.Append(p, ascii);
            p += ascii;
            for (; p < end && *p >= 0x80; p++)
                out.PutUTF8(oem ? oem->chars[*p - 0x80] : *p);
        }
    }
    else
    {
        // Another locale: its conversion, a piece at a time.
        while (p < end)
        {
            const size_t len = LocalePieceEnd((const char*)p, end - p);
            size_t wlen = 0;
            const wxWCharBuffer wide = GetEncodingConv(encoding).cMB2WC((const char*)p, len, &wlen);
            if (!wide.data())
                return false;
            for (size_t n = 0; n < wlen; n++)
            {
                if (!IsScalarValue((wxUint32)wide[n]))
                    return false;
                out.PutUTF8((wxUint32)wide[n]);
            }
            p += len;
        }
    }
    return out.Flush();
}

bool wxTranscodeFromUTF8(const char* utf8, size_t len, int encoding, const wxTavrinByteSink& sink)
{
    if (len == 0)
        return wxIsValidUTF8(utf8, 0);
    if (encoding == wxTAVRIN_ENCODING_UTF8 ||
        (encoding == wxTAVRIN_ENCODING_LOCALE && IsLocaleUTF8()))
        return wxIsValidUTF8(utf8, len) && sink(utf8, len);

    const unsigned char* p = (const unsigned char*)utf8;
    const unsigned char* const end = p + len;
    wxPieceWriter out(sink);
    if (encoding == wxTAVRIN_ENCODING_LOCALE)
    {
        // Another locale: its conversion, a piece at a time.
        std::vector<wchar_t> wide;
        while (p < end)
        {
            const size_t pieceLen = LocalePieceEnd((const char*)p, end - p);
            const unsigned char* const pieceEnd = p + pieceLen;
            wide.clear();
            while (p < pieceEnd)
            {
                wxUint32 code = *p;
                size_t n = 1;
                if (code >= 0x80 && !(n = DecodeUTF8Sequence(p, pieceEnd, &code)))
                    return false;
                wide.push_back((wchar_t)code);
                p += n;
            }
            size_t mbLen = 0;
            const wxCharBuffer mb =
                GetEncodingConv(encoding).cWC2MB(wide.data(), wide.size(), &mbLen);
            if (!mb.data())
                return false;
            out.Append((const unsigned char*)mb.data(), mbLen);
        }
        return out.Flush();
    }

    const wxOEMTable* oem = NULL;
    if (encoding == wxTAVRIN_ENCODING_OEM)
    {
        oem = &GetOEMTable();
        if (!oem->IsOk())
            return false;
    }
    const bool utf16 = encoding == wxTAVRIN_ENCODING_UNICODE;
    while (p < end)
    {
        const size_t ascii = CountASCII(p, end);
        if (utf16)
        {
            for (size_t n = 0; n < ascii; n++)
            {
                out.Put(p[n]);
                out.Put(0);
            }
        }
        else
            out.Append(p, ascii);
        p += ascii;
        if (p == end)
            break;

        wxUint32 code;
        const size_t n = DecodeUTF8Sequence(p, end, &code);
        if (!n)
            return false;
        p += n;
        if (utf16)
            out.PutUTF16(code);
        else if (oem)
        {
            const auto found = std::lower_bound(oem->back.begin(), oem->back.end(),
                                                std::make_pair(code, (char)CHAR_MIN));
            if (found == oem->back.end() || found->first != code)
                return false;
            out.Put((unsigned char)found->second);
        }
        else if (code <= 0xFF)
            out.Put((unsigned char)code);
        else
            return false;
    }
    return out.Flush();
}

// The UTF-8 form of a text; false when the text holds what is no Unicode
// character.
static bool TextToUTF8(const wxString& str, std::string* utf8)
{
    const wchar_t* p = str.wc_str();
    const size_t count = str.length();
    const wxTavrinByteSink sink = [utf8](const char* bytes, size_t len)
    {
        utf8->append(bytes, len);
        return true;
    };
    wxPieceWriter out(sink);
    for (size_t n = 0; n < count; n++)
    {
        if (!IsScalarValue((wxUint32)p[n]))
            return false;
        out.PutUTF8((wxUint32)p[n]);
    }
    return out.Flush();
}

bool wxDecodeBuffer(wxString* str, const char* buf, size_t buf_len, int encoding, int bom)
{
    wxCHECK_MSG(str, false, wxT("string pointer must be provided"));
    if (!buf)
        buf_len = 0;
    else if (buf_len == wxNO_LEN)
        buf_len = strlen(buf);

    std::string utf8;
    if (!wxTranscodeToUTF8(buf, buf_len, encoding, bom,
                           [&utf8](const char* p, size_t len)
                           {
                               utf8.append(p, len);
                               return true;
                           }))
        return false;
    if (utf8.empty())
        str->clear();
    else
        *str = wxString::FromUTF8Unchecked(utf8.data(), utf8.size());
    return true;
}

wxCharBuffer wxEncodeText(const wxString& str, int encoding)
{
    if (str.empty())
        return wxCharBuffer((size_t)0);

    std::string utf8;
    if (!TextToUTF8(str, &utf8))
        return wxCharBuffer();
    std::string bytes;
    if (!wxTranscodeFromUTF8(utf8.data(), utf8.size(), encoding,
                             [&bytes](const char* p, size_t len)
                             {
                                 bytes.append(p, len);
                                 return true;
                             }))
        return wxCharBuffer();
    wxCharBuffer buf(bytes.size());
    memcpy(buf.data(), bytes.data(), bytes.size());
    return buf;
}

int wxGetEncodingBOM(int index)
{
    switch (index)
    {
        case wxTAVRIN_ENCODING_UTF8:
            return wxBOM_UTF8;
        case wxTAVRIN_ENCODING_UNICODE:
            return wxBOM_UTF16LE;
    }
    return wxBOM_None;
}

bool wxWriteEncodedText(const wxString& str, wxOutputStream& stream, int encoding, bool write_mark)
{
    wxBOM bom = wxBOM_None;
    if (write_mark && encoding != wxTAVRIN_ENCODING_LOCALE)
    {
        bom = (wxBOM)wxGetEncodingBOM(encoding);
        if (bom == wxBOM_None && encoding != wxTAVRIN_ENCODING_OEM)
            return false; // no mark for this encoding
    }

    // Encode first, so that a refused text writes nothing at all.
    const wxCharBuffer buf = wxEncodeText(str, encoding);
    if (!buf.data())
        return false;

    if (bom != wxBOM_None)
    {
        size_t mark_len = 0;
        const char* mark = wxConvAuto::GetBOMChars(bom, &mark_len);
        if (stream.Write(mark, mark_len).LastWrite() != mark_len)
            return false;
    }
    if (buf.length() == 0)
        return stream.IsOk();
    return stream.Write(buf.data(), buf.length()).LastWrite() == buf.length();
}
