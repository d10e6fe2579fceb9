// Fuzzing the file decoder and the save path: wxTavrinRefData::
// LoadFileToString on arbitrary bytes, with each encoding choice and with
// file names that make the loader look for HTML and XML declarations; the
// text it gives written back with wxWriteEncodedText, and, for some inputs,
// loaded into a real editor and saved to a real file.
//
// The first byte of an input picks the encoding, the file name and whether
// the language comes from the name; the second byte picks the locale (C or
// C.UTF-8), the stream (memory or file) and, for one input in eight (a real
// editor is slow), whether the editor saves; the
// rest is the file.
//
// Checked: no assertion and no crash; bytes that the chosen encoding can
// hold are never refused; what was read, written back in the encoding it
// was read with (and its mark), gives the same bytes; so does a save of the
// unchanged document.

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/wxext.h>

#include "fuzzing.h"

#include <wx/app.h>
#include <wx/convauto.h>
#include <wx/dialog.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/strconv.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <unistd.h>

namespace
{

using namespace tavrin::fuzz;

AnswerDialogs s_answer; // OK to every message box
wxTavrinRefData* s_data = NULL;
wxTavrin* s_editor = NULL;
wxString s_folder;

// Whether the toolkit converts the bytes to characters, every one of them a
// Unicode scalar value (its conversions let lone surrogates through).
bool Converts(const wxMBConv& conv, const char* bytes, size_t len, size_t unit)
{
    if (len % unit)
        return false;
    if (len == 0)
        return true;
    const size_t count = conv.ToWChar(NULL, 0, bytes, len);
    if (count == wxCONV_FAILED)
        return false;
    wxWCharBuffer chars(count);
    conv.ToWChar(chars.data(), count, bytes, len);
    for (size_t n = 0; n < count; n++)
    {
        const wxUint32 c = (wxUint32)chars[n];
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
    }
    return true;
}

// The mark the loader finds and skips at the start of the bytes.
wxBOM MarkOf(const char* bytes, size_t len)
{
    wxBOM bom = wxConvAuto::DetectBOM(bytes, len);
    if (bom == wxBOM_Unknown)
        bom = len >= 2 && memcmp(bytes, "\xFF\xFE", 2) == 0 ? wxBOM_UTF16LE : wxBOM_None;
    return bom;
}

size_t MarkLength(wxBOM bom)
{
    size_t len = 0;
    if (bom != wxBOM_None && bom != wxBOM_Unknown)
        wxConvAuto::GetBOMChars(bom, &len);
    return len;
}

// Whether the chosen encoding can hold the bytes (after the mark that the
// loader skips): then a loader that refuses them is wrong. Checked with the
// toolkit's own conversions, not with the loader's. "Unicode" reads by the
// mark; bytes that begin like the UTF-32 little-endian mark may also be
// UTF-16 text that begins with U+0000.
bool CanHold(int index, const char* bytes, size_t len)
{
    const wxBOM bom = MarkOf(bytes, len);
    const size_t skip = MarkLength(bom);
    const char* p = bytes + skip;
    const size_t n = len - skip;
    switch (index)
    {
        case wxTAVRIN_ENCODING_UTF8:
            return Converts(wxConvUTF8, p, n, 1);
        case wxTAVRIN_ENCODING_UNICODE:
            switch (bom)
            {
                case wxBOM_UTF32LE:
                    return Converts(wxMBConvUTF32LE(), p, n, 4) ||
                           Converts(wxMBConvUTF16LE(), bytes + 2, len - 2, 2);
                case wxBOM_UTF32BE:
                    return Converts(wxMBConvUTF32BE(), p, n, 4);
                case wxBOM_UTF16BE:
                    return Converts(wxMBConvUTF16BE(), p, n, 2);
                default:
                    return Converts(wxMBConvUTF16LE(), p, n, 2);
            }
        case wxTAVRIN_ENCODING_ISO8859_1:
        case wxTAVRIN_ENCODING_OEM:
            return true; // every byte is a character
    }
    return false;
}

// Writes the text back as wxWriteEncodedText does for a save; false when
// it refuses.
bool WriteBack(const wxString& text, int index, bool mark, std::string* out)
{
    wxMemoryOutputStream stream;
    if (!wxWriteEncodedText(text, stream, index, mark))
        return false;
    out->assign((const char*)stream.GetOutputStreamBuffer()->GetBufferStart(),
                stream.GetOutputStreamBuffer()->GetIntPosition());
    return true;
}

std::string ReadAll(const wxString& path)
{
    wxFFile file(path, wxT("rb"));
    std::string bytes;
    char buf[65536];
    size_t n;
    while (file.IsOpened() && (n = file.Read(buf, sizeof(buf))) > 0)
        bytes.append(buf, n);
    return bytes;
}

} // namespace

// The loader's messages are message boxes, so the toolkit runs as a GUI.
extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    StartToolkit((*argv)[0], s_answer);
    s_data = new wxTavrinRefData;
    s_data->m_prefs.Create();
    s_data->m_langs.Create(); // made once, not for every file

    static wxTavrinOptions s_options;
    s_options.GetEditorPrefs().Create();
    s_options.GetEditorStyles().Create();
    wxFrame* frame = new wxFrame(NULL, wxID_ANY, wxT("fuzz"));
    s_editor = new wxTavrin(frame, wxID_ANY);
    s_editor->CreateOptions(s_options);

    s_folder = MakeScratchFolder("fuzz-load");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static const char* const encodings[] = {"", "UTF-8", "Unicode", "ISO-8859-1", "OEM", "EBCDIC"};
    static const char* const names[] = {"f.txt", "f.html", "f.xml", "f"};
    const unsigned choice = data[0];
    const unsigned flags = data[1];
    const wxString encoding = encodings[choice % 6];
    const int index = wxGetEncodingIndex(encoding);
    const bool explicitChoice = !encoding.empty() && index != wxTAVRIN_ENCODING_LOCALE;
    const wxString name = wxString::FromAscii(names[(choice / 6) % 4]);
    const bool langByName = (choice / 24) % 2;
    s_data->m_prefs.SetPrefInt(TAVRIN_PREF_LOAD_INIT_LANGUAGE, langByName, false);
    setlocale(LC_ALL, flags & 1 ? "C.UTF-8" : "C");

    const char* bytes = (const char*)data + 2;
    const size_t len = size - 2;
    const wxString path = s_folder + wxT("/") + name;
    {
        wxFFile file(path, wxT("wb"));
        if (!file.IsOpened() || (len && file.Write(bytes, len) != len) || !file.Close())
            abort();
    }

    // From memory or through the file stream.
    wxString text;
    bool loaded;
    s_answer.m_count = 0;
    if (flags & 2)
    {
        wxFileInputStream stream(path);
        loaded = s_data->LoadFileToString(&text, stream, wxFileName(path), 0, NULL, encoding);
    }
    else
    {
        wxMemoryInputStream stream(bytes, len);
        loaded = s_data->LoadFileToString(&text, stream, wxFileName(path), 0, NULL, encoding);
    }
    const bool refused = s_answer.m_count > 0;

    if (explicitChoice && refused && CanHold(index, bytes, len))
        Finding("bytes the chosen encoding can hold were refused");
    if (encoding.empty() && refused && MarkOf(bytes, len) == wxBOM_None)
        Finding("bytes without a mark were refused");
    if (!loaded || refused)
        return 0;

    // Written back in the encoding it was read with, with its mark, the
    // text gives the bytes read. A declared encoding may disagree with a
    // mark, and marks of encodings without a name cannot be written back.
    const char xmlMark[] = "<?xml version=\"";
    const size_t firstLine = std::min(std::string_view(bytes, len).find_first_of("\n\r"), len);
    const bool declared =
        encoding.empty() &&
        ((firstLine > strlen(xmlMark) && memcmp(bytes, xmlMark, strlen(xmlMark)) == 0) ||
         langByName);
    const int used = wxGetEncodingIndex(s_data->m_fileEncoding);
    const bool mark = s_data->m_fileBOM;
    // The mark written must be the one read: "Unicode" reads UTF-32 and
    // big-endian text by its mark but writes UTF-16 little-endian.
    wxBOM read = MarkOf(bytes, len);
    if (read == wxBOM_UTF32LE && (len == 4 || !Converts(wxMBConvUTF32LE(), bytes + 4, len - 4, 4)))
        read = wxBOM_UTF16LE; // UTF-16 that begins with U+0000
    const bool ownMark = !mark || read == (wxBOM)wxGetEncodingBOM(used);
    if (declared || !ownMark)
        return 0;
    std::string back;
    if (!WriteBack(text, used, mark, &back))
        Finding("decoded text that cannot be written back");
    if (back != std::string(bytes, len))
        Finding("text written back differs from the bytes read");

    // The same through a real editor and a real save.
    if ((flags & 0x1C) != 0x1C)
        return 0;
    s_answer.m_count = 0;
    s_editor->GetEditorPrefs().SetPrefInt(TAVRIN_PREF_LOAD_INIT_LANGUAGE, langByName, false);
    if (!s_editor->LoadFile(path, wxEmptyString, false, encoding))
        Finding("the editor does not load what the decoder read");
    s_editor->MarkDirty();
    if (!s_editor->SaveFile(false) || s_answer.m_count > 0)
        Finding("the editor does not save what it loaded");
    if (ReadAll(path) != std::string(bytes, len))
        Finding("the saved file differs from the loaded one");
    return 0;
}
