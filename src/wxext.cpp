/////////////////////////////////////////////////////////////////////////////
// Name:        src/wxext.cpp
// Purpose:     Shared helpers
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/wxext.h>

#include <wx/arrimpl.cpp>
#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/msgdlg.h>
#include <wx/stream.h>
#include <wx/stdpaths.h>

// Wraps toolkit services for the clipboard, stock labels, locale set-up and the usage box, and
// converts text between byte buffers and wxString. Reading goes through wxDecodeBuffer, which
// strips a mark, checks UTF-8 against a table and hands UTF-16, OEM and locale text to a converter
// from GetEncodingConv. Writing goes through wxWriteEncodedText, which has wxEncodeText convert
// the whole text before it touches the stream. Both directions choose by the same integer encoding
// index, which wxGetEncodingIndex and wxGetEncodingName map from and to names.
WX_DEFINE_USER_EXPORTED_OBJARRAY(FileNameArray);

#include <wx/clipbrd.h>

// Stand-ins for the clipboard helpers until they are written.
bool wxClipboardHelper::IsTextAvailable(Clipboard_Type)
{
    wxClipboardLocker lock;
    return !!lock && wxTheClipboard->IsSupported(wxDF_UNICODETEXT);
}

// Leaves *str alone when the clipboard cannot be opened or holds no text. Empty text also returns
// false, but by then *str has been overwritten.
bool wxClipboardHelper::GetText(wxString* str, Clipboard_Type)
{
    wxClipboardLocker lock;
    wxTextDataObject data;
    if (!lock || !wxTheClipboard->GetData(data))
        return false;
    *str = data.GetText();
    return !str->empty();
}

bool wxClipboardHelper::SetText(const wxString& str, Clipboard_Type)
{
    wxClipboardLocker lock;
    // The clipboard takes ownership of the data object, so it is not deleted here. Without the
    // lock the && stops before the object is created.
    return !!lock && wxTheClipboard->SetData(new wxTextDataObject(str));
}

void wxSetMenuAccelText(wxMenu*, const wxTavrinAcceleratorArray&) {}

// Stand-ins for the accelerator and label helpers until they are written.
wxAcceleratorEntry wxAcceleratorHelper::GetStockAccelerator(wxWindowID id)
{
    return wxGetStockAccelerator(id);
}

wxString wxGetStockLabelEx(wxWindowID id, long flags)
{
    return wxGetStockLabel(id, flags);
}

bool wxGetExecutableFolder(wxFileName* fileName)
{
    wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    // The path goes in as the directory part, so its last component is not taken for a file name:
    // /opt/app/bin/prog gives the folder /opt/app/bin.
    wxFileName dir(exe.GetPath(), wxEmptyString);
    if (!dir.DirExists())
        return false;
    // A null pointer is allowed and turns the call into a plain test that the folder exists.
    if (fileName)
        *fileName = dir;
    return true;
}

bool wxInitLocaleCatalog(wxLocale* locale, const wxString& exename, wxLanguage lang)
{
    // The lookup prefix must be registered before Init and AddCatalog, since both search for
    // catalogs.
    wxFileName dir;
    if (wxGetExecutableFolder(&dir))
    {
        dir.AppendDir(wxT("locale"));
        wxLocale::AddCatalogLookupPathPrefix(dir.GetPath());
    }
    bool ok = locale->Init(lang, wxLOCALE_LOAD_DEFAULT);
    if (ok)
        locale->AddCatalog(exename);
    // Reports only whether the locale was initialised; a catalog that fails to load does not
    // change the result.
    return ok;
}

bool wxLanguageFromCatalogName(const wxString&, wxLanguage*)
{
    return false;
}

bool wxGetCatalogLanguages(wxArrayInt& langs)
{
    langs.Clear();
    langs.Add(wxLANGUAGE_ENGLISH);
    return true;
}

bool wxChooseLanguage(const wxArrayInt&, wxLanguage*)
{
    return false;
}

void wxShowCommandLineUsage(wxWindow* parent)
{
    wxCmdLineParser parser;
    // The application fills in its own options and nothing is parsed, so the text shown follows
    // whatever OnInitCmdLine declares. wxTheApp must exist.
    wxTheApp->OnInitCmdLine(parser);
    wxMessageBox(parser.GetUsageString(), wxTheApp->GetAppDisplayName(), wxOK | wxICON_INFORMATION,
                 parent);
}

// ---- Text encodings (begin) ----
// UTF-8, UTF-16 and ISO-8859-1 are converted without the process locale, so
// that a file reads and writes the same under any locale. The OEM code page
// is DOS code page 437, converted through the toolkit's iconv-backed
// conversion. A conversion that cannot represent a character fails: nothing
// is ever substituted.

#include <wx/convauto.h>
#include <wx/strconv.h>

#include <string.h>

// The position is the encoding index, so the order matters: "oem" in any case yields 3, and 3
// yields "OEM".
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

// Entries ascend without gaps from 0xC2 to 0xF4, which the lookup in wxIsValidUTF8 relies on to
// stop at the first entry whose last is not below the byte.
static const wxUTF8Lead s_utf8Leads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// Sets *is_ascii only on success. An empty buffer is valid and counts as ASCII.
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
            // Copying avoids an unaligned read. The mask tests the top bit of all eight bytes, so
            // byte order does not matter.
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
        // Bytes 0x80 to 0xC1 stop at the first entry but lie below its first; 0xF5 and above run
        // off the table.
        if (lead == leadsEnd || c < lead->first)
            return false;
        const size_t len = lead->len;
        // The length test comes first so that p[1] and later bytes are inside the buffer: E2 82 at
        // the end has 2 bytes of 3 and fails. E0 80 80 fails because 0x80 is below 0xA0.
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

// The conversion of an encoding index; NULL for the ones done here.
static const wxMBConv* GetEncodingConv(int encoding, int bom = wxBOM_None)
{
    static wxMBConvUTF16LE s_utf16le;
    static wxMBConvUTF16BE s_utf16be;
    static wxCSConv s_oem(wxT("CP437"));
    switch (encoding)
    {
        case wxTAVRIN_ENCODING_UTF8:
        case wxTAVRIN_ENCODING_ISO8859_1:
            return NULL;
        case wxTAVRIN_ENCODING_UNICODE:
            if (bom == wxBOM_UTF16BE)
                return &s_utf16be;
            return &s_utf16le;
        case wxTAVRIN_ENCODING_OEM:
            return &s_oem;
        default:
            return &wxConvLibc;
    }
}

// Returns false with *str unchanged if the bytes do not convert. A null buf decodes as empty text.
// With wxNO_LEN the buffer must end in a zero byte, so UTF-16 callers need to pass a real length.
bool wxDecodeBuffer(wxString* str, const char* buf, size_t buf_len, int encoding, int bom)
{
    wxCHECK_MSG(str, false, wxT("string pointer must be provided"));
    if (!buf)
        buf_len = 0;
    else if (buf_len == wxNO_LEN)
        buf_len = strlen(buf);

    // Skip the mark, but only when the buffer really begins with it.
    if (bom != wxBOM_Unknown && bom != wxBOM_None)
    {
        size_t mark_len = 0;
        const char* mark = wxConvAuto::GetBOMChars((wxBOM)bom, &mark_len);
        // EF BB BF 41 with a UTF-8 mark leaves one byte, 41. If the mark is absent nothing is
        // skipped, yet bom still selects the UTF-16 byte order below.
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

    if (encoding == wxTAVRIN_ENCODING_UTF8)
    {
        if (!wxIsValidUTF8(buf, buf_len))
            return false;
        *str = wxString::FromUTF8Unchecked(buf, buf_len);
        return true;
    }
    if (encoding == wxTAVRIN_ENCODING_ISO8859_1)
    {
        wxWCharBuffer wbuf(buf_len);
        wchar_t* out = wbuf.data();
        // Each byte is its own code point. The unsigned cast keeps 0xE9 as U+00E9 where a signed
        // char would turn negative.
        for (size_t n = 0; n < buf_len; n++)
            out[n] = (unsigned char)buf[n];
        str->assign(out, buf_len);
        return true;
    }

    size_t len = 0;
    wxWCharBuffer wbuf = GetEncodingConv(encoding, bom)->cMB2WC(buf, buf_len, &len);
    if (!wbuf.data())
        return false;
    str->assign(wbuf.data(), len);
    return true;
}

// Failure is a buffer with null data, while empty text gives a non-null buffer of length 0;
// callers tell them apart by data().
wxCharBuffer wxEncodeText(const wxString& str, int encoding)
{
    if (str.empty())
        return wxCharBuffer((size_t)0);

    if (encoding == wxTAVRIN_ENCODING_ISO8859_1)
    {
        wxCharBuffer buf(str.length());
        char* out = buf.data();
        for (wxString::const_iterator it = str.begin(); it != str.end(); ++it)
        {
            // U+00E9 becomes the byte E9, but U+20AC exceeds 0xFF and fails the whole text.
            const wxUint32 c = (*it).GetValue();
            if (c > 0xFF)
                return wxCharBuffer();
            *out++ = (char)c;
        }
        return buf;
    }

    // UTF-8 is picked out first because GetEncodingConv returns NULL for it. With no bom passed,
    // UTF-16 is written little-endian, matching the mark chosen in wxWriteEncodedText.
    const wxMBConv& conv =
        encoding == wxTAVRIN_ENCODING_UTF8 ? wxConvUTF8 : *GetEncodingConv(encoding);
    size_t len = 0;
    wxCharBuffer buf = conv.cWC2MB(str.wc_str(), str.length(), &len);
    if (!buf.data())
        return wxCharBuffer();
    // Makes length() the count of converted bytes, which wxWriteEncodedText uses as the size to
    // write.
    buf.shrink(len);
    return buf;
}

bool wxWriteEncodedText(const wxString& str, wxOutputStream& stream, int encoding, bool write_mark)
{
    wxBOM bom = wxBOM_None;
    // Locale and OEM text is written without a mark even when one is asked for; ISO-8859-1 with a
    // mark is refused.
    if (write_mark && encoding != wxTAVRIN_ENCODING_LOCALE)
    {
        if (encoding == wxTAVRIN_ENCODING_UTF8)
            bom = wxBOM_UTF8;
        else if (encoding == wxTAVRIN_ENCODING_UNICODE)
            bom = wxBOM_UTF16LE;
        else if (encoding != wxTAVRIN_ENCODING_OEM)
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
    // Empty text may still have written its mark, so the stream's state decides the result.
    if (buf.length() == 0)
        return stream.IsOk();
    return stream.Write(buf.data(), buf.length()).LastWrite() == buf.length();
}

// ---- Text encodings (end) ----
