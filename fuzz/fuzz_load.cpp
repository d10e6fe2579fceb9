// Fuzzing the file decoder: wxTavrinRefData::LoadFileToString on arbitrary
// bytes, with each encoding choice and with file names that make the loader
// look for HTML and XML declarations.
//
// The first byte of an input picks the encoding, the file name and whether
// the language comes from the name; the rest is the file.

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/wxext.h>

#include <wx/app.h>
#include <wx/convauto.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/mstream.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace
{

// Answers every message box at once, as if OK was pressed.
class AnswerAll : public wxModalDialogHook
{
protected:
    virtual int Enter(wxDialog*) wxOVERRIDE { return wxID_OK; }
    virtual void Exit(wxDialog*) wxOVERRIDE {}
};

wxTavrinRefData* s_data = NULL;

// Any assertion is a finding.
void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                   const wxString& msg)
{
    fprintf(stderr, "assertion in %s (%s:%d): %s %s\n", (const char*)func.utf8_str(),
            (const char*)file.utf8_str(), line, (const char*)cond.utf8_str(),
            (const char*)msg.utf8_str());
    abort();
}

// The bytes a decoded text stands for, or false when it stands for none
// that can be rebuilt (marks of encodings without a name).
bool Reencode(const wxString& text, const wxString& encoding, bool mark, std::string* out)
{
    const int index = wxGetEncodingIndex(encoding);
    if (index < 0 && mark)
        return false;
    wxCharBuffer buf = wxEncodeText(text, index);
    if (!buf.data())
        abort(); // decoded text that cannot be written back
    out->clear();
    if (mark)
    {
        size_t len = 0;
        const char* chars = wxConvAuto::GetBOMChars(
            index == wxTAVRIN_ENCODING_UNICODE ? wxBOM_UTF16LE : wxBOM_UTF8, &len);
        out->assign(chars, len);
    }
    out->append(buf.data(), buf.length());
    return true;
}

} // namespace

// The loader's messages are message boxes, so the toolkit runs as a GUI (on
// an X display; `make fuzz` provides a virtual one).
extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    // The toolkit sees only the program name; the options are the fuzzer's.
    int wxArgc = 1;
    char* wxArgv[] = {(*argv)[0], NULL};
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp->CallOnInit())
        abort();
    wxSetAssertHandler(AbortOnAssert);
    setlocale(LC_ALL, "C.UTF-8");
    static AnswerAll s_answer;
    s_answer.Register();
    s_data = new wxTavrinRefData;
    s_data->m_prefs.Create();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char* const encodings[] = {"", "UTF-8", "Unicode", "ISO-8859-1", "OEM", "EBCDIC"};
    static const char* const names[] = {"f.txt", "f.html", "f.xml", "f"};
    const unsigned choice = data[0];
    const wxString encoding = encodings[choice % 6];
    const wxFileName fileName(wxString::FromAscii(names[(choice / 6) % 4]));
    s_data->m_prefs.SetPrefInt(TAVRIN_PREF_LOAD_INIT_LANGUAGE, (choice / 24) % 2, false);

    const char* bytes = (const char*)data + 1;
    const size_t len = size - 1;
    wxMemoryInputStream stream(bytes, len);
    wxString text;
    if (!s_data->LoadFileToString(&text, stream, fileName, 0, NULL, encoding))
        return 0;

    // A file loaded by detection is saved as it was read. Only a declared
    // encoding may disagree with a byte order mark, which is then skipped.
    const char xmlMark[] = "<?xml version=\"";
    const size_t firstLine = std::min(std::string_view(bytes, len).find_first_of("\n\r"), len);
    const bool declared =
        (firstLine > strlen(xmlMark) && memcmp(bytes, xmlMark, strlen(xmlMark)) == 0) ||
        (choice / 24) % 2;
    std::string back;
    if (encoding.empty() && !(declared && s_data->m_fileBOM) &&
        Reencode(text, s_data->m_fileEncoding, s_data->m_fileBOM, &back) &&
        (back.size() != len || memcmp(back.data(), bytes, len) != 0))
        abort();
    return 0;
}
