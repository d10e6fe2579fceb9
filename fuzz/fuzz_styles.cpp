// Fuzz target for hand-edited configuration: style lines given to
// wxTavrinStyles::ParseConfigLine, the integer reading of preferences, and
// whole configuration files whose preference, style and language groups are
// loaded and applied to a real editor.
//
// The first byte of an input picks how the rest is read: as UTF-8 (where it
// is valid) or byte for byte as Latin-1; as one style line ("name=line") or
// as a whole configuration file; and the answer to the repair question.
//
// Checked: no wx assertion, no crash; the line written back for a style
// parses without errors; the integer reading agrees with strtoll clamped to
// the range of an int; a loaded configuration leaves the editor with values
// the control can show.

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinlangs.h>
#include <wx/tavrin/tavrinprefs.h>
#include <wx/tavrin/tavrinstyls.h>
#include <wx/tavrin/wxext.h>

#include "fuzzing.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/ffile.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

namespace
{

using namespace tavrin::fuzz;

AnswerDialogs s_answer; // the repair question, as the input says
wxTavrinOptions* s_options = NULL;
wxTavrin* s_editor = NULL;
wxString s_configPath;

void CheckPrefInt(const std::string& bytes)
{
    const long long expected = strtoll(bytes.c_str(), NULL, 10);
    const int clamped = expected > INT_MAX ? INT_MAX : expected < INT_MIN ? INT_MIN : (int)expected;
    // strtoll stops at a NUL byte, as the text does at a NUL character.
    const wxString text(bytes.c_str(), wxConvISO8859_1);
    if (wxTavrinPrefs::StringToPrefInt(text) != clamped)
    {
        fprintf(stderr, "integer reading of '%s' differs from %d\n", bytes.c_str(), clamped);
        abort();
    }
}

void CheckStyleLine(const wxString& input)
{
    const wxString name = input.BeforeFirst(wxT('='));
    const wxString line = input.AfterFirst(wxT('='));

    static wxTavrinStyles s_styles(true);
    s_styles.Reset();
    s_styles.ParseConfigLine(name, line);

    wxString styleName(name);
    styleName.Replace(wxT("_"), wxT(" "));
    const int style_n = s_styles.GetStyleIndex(styleName);
    if (style_n < 0)
        return;
    const wxString written = s_styles.CreateConfigLine(style_n);
    wxTavrinStyles reread(true);
    reread.Copy(s_styles);
    const wxString errors = reread.ParseConfigLine(name, written);
    if (!errors.empty() || !reread.IsEqualTo(s_styles))
    {
        fprintf(stderr, "written line '%s' reads back with '%s'\n", (const char*)written.utf8_str(),
                (const char*)errors.utf8_str());
        abort();
    }
}

// A whole configuration file, loaded as the program loads its own, and
// applied to the editor.
void CheckConfiguration(const wxString& text)
{
    s_options->GetEditorPrefs().Copy(wxTavrinPrefs(true));
    s_options->GetEditorStyles().Reset();
    s_options->GetEditorLangs().Reset();

    wxLogNull noLog; // the configuration's own complaints
    {
        wxFFile file(s_configPath, wxT("wb"));
        const wxScopedCharBuffer utf8 = text.utf8_str();
        if (!file.IsOpened() || file.Write(utf8.data(), utf8.length()) != utf8.length())
            Finding("cannot write the configuration file");
    }
    std::unique_ptr<wxFileConfig> config(wxTavrinOptions::CreateFileConfig(
        wxT("fuzz"), wxT("wxWidgets"), s_configPath, wxCONFIG_USE_LOCAL_FILE));
    s_options->LoadConfig(*config);
    s_options->GetEditorStyles().UpdateAllEditors();
    s_options->GetEditorLangs().UpdateAllEditors();
    s_editor->SetLanguage(s_editor->GetLanguageId());

    // What reached the control is within what it can show.
    const int eol = s_editor->GetEOLMode();
    if (eol < wxSTC_EOL_CRLF || eol > wxSTC_EOL_LF)
        Finding("line-end mode out of range");
    const int caret = s_editor->GetCaretWidth();
    if (caret < 0 || caret > 20)
        Finding("caret width out of range");
    int margins = 0;
    for (int n = 0; n < 5; n++)
        margins += s_editor->GetMarginWidth(n);
    if (margins > wxMax(s_editor->GetClientSize().x / 2, 1))
        Finding("margins wider than half the window");
}

} // namespace

// The editor is a real window, so the toolkit runs as a GUI.
extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    s_answer.m_id = wxID_NO;
    StartToolkit((*argv)[0], s_answer);

    s_options = new wxTavrinOptions;
    s_options->SetOptionInt(TAVRIN_OPTION_CONFIG,
                            TAVRIN_CONFIG_PREFS | TAVRIN_CONFIG_STYLES | TAVRIN_CONFIG_LANGS);
    s_options->GetEditorPrefs().Create();
    s_options->GetEditorStyles().Create();
    s_options->GetEditorLangs().Create();
    wxFrame* frame = new wxFrame(NULL, wxID_ANY, wxT("fuzz"), wxDefaultPosition, wxSize(600, 400));
    s_editor = new wxTavrin(frame, wxID_ANY, wxDefaultPosition, wxSize(600, 400));
    s_editor->CreateOptions(*s_options);
    frame->Show();

    // The configuration is read from a file, as the program reads its own.
    s_configPath = MakeScratchFolder("fuzz-config") + wxT("/orbek.ini");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const unsigned flags = data[0];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckPrefInt(bytes);

    wxString input;
    // The toolkit's own reading lets code points past U+10FFFF through.
    if ((flags & 1) && wxIsValidUTF8(bytes.data(), bytes.size()))
        input = wxString::FromUTF8(bytes.data(), bytes.size());
    if (input.empty())
        input = wxString(bytes.data(), wxConvISO8859_1, bytes.size());

    if (flags & 2)
    {
        s_answer.m_id = flags & 4 ? wxID_YES : wxID_NO;
        CheckConfiguration(input);
    }
    else
        CheckStyleLine(input);
    return 0;
}
