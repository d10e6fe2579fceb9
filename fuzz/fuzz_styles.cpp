// Fuzz target for hand-edited configuration values: style lines given to
// wxTavrinStyles::ParseConfigLine and the integer reading of preferences.
//
// Input: a style name, "=" and a style line. Every byte is one character.
// Checked: no wx assertion, no crash; the line written back for the style
// parses without errors; the integer reading agrees with strtoll clamped
// to the range of an int.

#include <wx/tavrin/tavrinprefs.h>
#include <wx/tavrin/tavrinstyls.h>

#include <wx/init.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

static void FuzzAssertHandler(const wxString& file, int line, const wxString& func,
                              const wxString& cond, const wxString& msg)
{
    fprintf(stderr, "wx assertion %s:%d in %s: %s %s\n", (const char*)file.utf8_str(), line,
            (const char*)func.utf8_str(), (const char*)cond.utf8_str(),
            (const char*)msg.utf8_str());
    abort();
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxInitialize();
    wxSetAssertHandler(FuzzAssertHandler);
    return 0;
}

static void CheckPrefInt(const std::string& bytes)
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckPrefInt(bytes);

    const wxString input(bytes.data(), wxConvISO8859_1, bytes.size());
    const wxString name = input.BeforeFirst(wxT('='));
    const wxString line = input.AfterFirst(wxT('='));

    static wxTavrinStyles s_styles(true);
    s_styles.Reset();
    s_styles.ParseConfigLine(name, line);

    wxString styleName(name);
    styleName.Replace(wxT("_"), wxT(" "));
    const int style_n = s_styles.GetStyleIndex(styleName);
    if (style_n >= 0)
    {
        const wxString written = s_styles.CreateConfigLine(style_n);
        wxTavrinStyles reread(true);
        reread.Copy(s_styles);
        const wxString errors = reread.ParseConfigLine(name, written);
        if (!errors.empty() || !reread.IsEqualTo(s_styles))
        {
            fprintf(stderr, "written line '%s' reads back with '%s'\n",
                    (const char*)written.utf8_str(), (const char*)errors.utf8_str());
            abort();
        }
    }
    return 0;
}
