/////////////////////////////////////////////////////////////////////////////
// Name:        src/util/encoding.cpp
// Purpose:     Text encodings: names, decoding, encoding and writing with marks
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/wxext.h>

#include <wx/convauto.h>
#include <wx/stream.h>
#include <wx/strconv.h>

#include <string.h>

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

bool wxIsValidUTF8(const char* buf, size_t buf_len, bool* is_ascii)
{
    const unsigned char* p = (const unsigned char*)buf;
    const unsigned char* const end = p + buf_len;
    bool ascii = true;
    while (p < end)
    {
        // Runs of ASCII go eight bytes at a time.
        while (end - p >= 8)
        {
            wxUint64 word;
            memcpy(&word, p, sizeof(word));
            if (word & wxULL(0x8080808080808080))
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char c = *p;
        if (c < 0x80)
        {
            p++;
            continue;
        }
        ascii = false;

        const wxUTF8Lead* lead = s_utf8Leads;
        const wxUTF8Lead* const leadsEnd = s_utf8Leads + WXSIZEOF(s_utf8Leads);
        while (lead < leadsEnd && c > lead->last)
            lead++;
        if (lead == leadsEnd || c < lead->first)
            return false;
        const size_t len = lead->len;
        if ((size_t)(end - p) < len || p[1] < lead->lo || p[1] > lead->hi)
            return false;
        for (size_t n = 2; n < len; n++)
        {
            if ((p[n] & 0xC0) != 0x80)
                return false;
        }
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

// UTF-16 or UTF-32 in either byte order; surrogates must pair up.
static bool DecodeUTF(wxString* str, const unsigned char* p, size_t len, size_t unit, bool be)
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
    wxWCharBuffer wbuf(count);
    wchar_t* out = wbuf.data();
    size_t outLen = 0;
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
        out[outLen++] = (wchar_t)c;
    }
    str->assign(out, outLen);
    return true;
}

// UTF-8 or UTF-16 little-endian; a null buffer when the text holds what is no
// Unicode character.
static wxCharBuffer EncodeUTF(const wxString& str, bool utf16)
{
    const wchar_t* p = str.wc_str();
    const size_t count = str.length();
    size_t len = 0;
    for (size_t n = 0; n < count; n++)
    {
        const wxUint32 c = p[n];
        if (!IsScalarValue(c))
            return wxCharBuffer();
        if (utf16)
            len += c > 0xFFFF ? 4 : 2;
        else
            len += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }

    wxCharBuffer buf(len);
    unsigned char* out = (unsigned char*)buf.data();
    const auto put16 = [&out](wxUint32 u)
    {
        *out++ = (unsigned char)(u & 0xFF);
        *out++ = (unsigned char)(u >> 8);
    };
    for (size_t n = 0; n < count; n++)
    {
        wxUint32 c = p[n];
        if (utf16 && c > 0xFFFF)
        {
            c -= 0x10000;
            put16(0xD800 + (c >> 10));
            put16(0xDC00 + (c & 0x3FF));
        }
        else if (utf16)
            put16(c);
        else if (c < 0x80)
            *out++ = (unsigned char)c;
        else
        {
            const int extra = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
            static const unsigned char leads[] = {0, 0xC0, 0xE0, 0xF0};
            *out++ = (unsigned char)(leads[extra] | (c >> (6 * extra)));
            for (int k = extra - 1; k >= 0; k--)
                *out++ = (unsigned char)(0x80 | ((c >> (6 * k)) & 0x3F));
        }
    }
    return buf;
}

// The UTF-16 or UTF-32 mark the bytes begin with, wxBOM_None without one.
// The longer marks go first: the UTF-32 little-endian one begins with the
// UTF-16 one.
static wxBOM FindUTFMark(const char* buf, size_t buf_len)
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

bool wxDecodeBuffer(wxString* str, const char* buf, size_t buf_len, int encoding, int bom)
{
    wxCHECK_MSG(str, false, wxT("string pointer must be provided"));
    if (!buf)
        buf_len = 0;
    else if (buf_len == wxNO_LEN)
        buf_len = strlen(buf);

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
    {
        str->clear();
        return true;
    }

    switch (encoding)
    {
        case wxTAVRIN_ENCODING_UTF8:
            if (!wxIsValidUTF8(buf, buf_len))
                return false;
            *str = wxString::FromUTF8Unchecked(buf, buf_len);
            return true;

        case wxTAVRIN_ENCODING_UNICODE:
            // UTF-16 little-endian, unless the mark says otherwise.
            return DecodeUTF(str, (const unsigned char*)buf, buf_len,
                             bom == wxBOM_UTF32LE || bom == wxBOM_UTF32BE ? 4 : 2,
                             bom == wxBOM_UTF16BE || bom == wxBOM_UTF32BE);

        case wxTAVRIN_ENCODING_ISO8859_1:
        {
            wxWCharBuffer wbuf(buf_len);
            wchar_t* out = wbuf.data();
            for (size_t n = 0; n < buf_len; n++)
                out[n] = (unsigned char)buf[n];
            str->assign(out, buf_len);
            return true;
        }
    }

    size_t len = 0;
    wxWCharBuffer wbuf = GetEncodingConv(encoding).cMB2WC(buf, buf_len, &len);
    if (!wbuf.data())
        return false;
    str->assign(wbuf.data(), len);
    return true;
}

wxCharBuffer wxEncodeText(const wxString& str, int encoding)
{
    if (str.empty())
        return wxCharBuffer((size_t)0);

    switch (encoding)
    {
        case wxTAVRIN_ENCODING_UTF8:
        case wxTAVRIN_ENCODING_UNICODE:
            return EncodeUTF(str, encoding == wxTAVRIN_ENCODING_UNICODE);

        case wxTAVRIN_ENCODING_ISO8859_1:
        {
            wxCharBuffer buf(str.length());
            char* out = buf.data();
            for (wxString::const_iterator it = str.begin(); it != str.end(); ++it)
            {
                const wxUint32 c = (*it).GetValue();
                if (c > 0xFF)
                    return wxCharBuffer();
                *out++ = (char)c;
            }
            return buf;
        }
    }

    size_t len = 0;
    wxCharBuffer buf = GetEncodingConv(encoding).cWC2MB(str.wc_str(), str.length(), &len);
    if (!buf.data())
        return wxCharBuffer();
    buf.shrink(len);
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
