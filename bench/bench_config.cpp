// A hand-edited configuration file with megabyte values (a keyword list, a
// style line and a preference of a megabyte each, and a group of thousands
// of entries), read the way the program reads its own and loaded into the
// application's option set with an editor registered: the time from the
// file to the updated editor, beside the toolkit reading the same file into
// a wxFileConfig and reading every value once (the floor). Prints times and
// the ratio; the aim is well under a second.

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinopts.h>

#include "benchutil.h"
#include "wxtavrin.h"

#include <wx/fileconf.h>
#include <wx/modalhook.h>
#include <wx/log.h>

#include <stdio.h>

#include <memory>
#include <string>

namespace
{

using bench::Best;
using bench::Figures;
using bench::Measure;

std::string MakeConfig()
{
    std::string keywords, line = "fore:0x102030,back:0xFFFFFF,face:";
    for (int n = 0; keywords.size() < 1000000; n++)
        keywords += "word" + std::to_string(n) + " ";
    line += std::string(1000000, 'M');
    std::string text = "[wxTavrin/Preferences]\nAuto_Completion_FillUps=" +
                       std::string(1000000, '(') + "\nAuto_Completion_Stops=" +
                       std::string(1000000, ')') + "\nTab_Width=" + std::string(1000000, '4') +
                       "\n";
    text += "[wxTavrin/Styles]\nComment=" + line + "\nDefault=" + line + "\n";
    for (int n = 0; n < 3000; n++)
        text += "Junk" + std::to_string(n) + "=fore:0x000000\n";
    text += "[wxTavrin/Languages/C++]\nKeyword_0=" + keywords + "\nFilePattern=" + keywords +
            "\n";
    return text;
}

// The floor: the toolkit reads the file and every value once.
void ReadBare(const wxString& path)
{
    wxFileConfig config(wxT("bench"), wxT("wxWidgets"), path, wxEmptyString,
                        wxCONFIG_USE_LOCAL_FILE);
    size_t total = 0;
    for (const wxString group :
         {wxT("/wxTavrin/Preferences"), wxT("/wxTavrin/Styles"), wxT("/wxTavrin/Languages/C++")})
    {
        config.SetPath(group);
        wxString entry, value;
        long cookie = 0;
        for (bool more = config.GetFirstEntry(entry, cookie); more;
             more = config.GetNextEntry(entry, cookie))
        {
            config.Read(entry, &value);
            total += value.length();
        }
    }
    if (total == 0)
        fprintf(stderr, "nothing read\n");
}

void Bench(wxWindow* parent, const wxString& folder)
{
    const wxString path = folder + wxT("/orbek.ini");
    {
        const std::string text = MakeConfig();
        wxFFile file(path, wxT("wb"));
        file.Write(text.data(), text.size());
    }

    wxTavrinOptions options = wxTavrinApp::CreateDefaultOptions();
    options.SetOptionInt(TAVRIN_OPTION_CONFIG, options.GetOptionInt(TAVRIN_OPTION_CONFIG) |
                                                   TAVRIN_CONFIG_PREFS | TAVRIN_CONFIG_STYLES |
                                                   TAVRIN_CONFIG_LANGS);
    wxTavrin* editor = new wxTavrin(parent, wxID_ANY, wxDefaultPosition, wxSize(600, 400));
    editor->CreateOptions(options);

    // The styles ask about the unknown entries; the answer is No.
    struct AnswerNo : wxModalDialogHook
    {
        int Enter(wxDialog*) wxOVERRIDE { return wxID_NO; }
        void Exit(wxDialog*) wxOVERRIDE {}
    } answer;
    answer.Register();
    wxLogNull noLog;

    const Figures ours = Best(
        [&]()
        {
            return Measure(
                [&]()
                {
                    std::unique_ptr<wxFileConfig> config(wxTavrinOptions::CreateFileConfig(
                        wxT("bench"), wxT("wxWidgets"), path, wxCONFIG_USE_LOCAL_FILE));
                    options.LoadConfig(*config);
                    options.GetEditorStyles().UpdateAllEditors();
                    options.GetEditorLangs().UpdateAllEditors();
                });
        });
    const Figures bare = Best([&]() { return Measure([&]() { ReadBare(path); }); });
    answer.Unregister();

    printf("configuration of %.1f MB with megabyte values\n",
           wxFileName::GetSize(path).ToDouble() / 1e6);
    printf("  Orbek's option set, loaded and applied: %.3f s, %.1f MB\n", ours.seconds,
           ours.megabytes);
    printf("  wxFileConfig reading every value (floor): %.3f s, %.1f MB\n", bare.seconds,
           bare.megabytes);
    printf("  ratio to the floor: %.2f\n", ours.seconds / bare.seconds);
    editor->Destroy();
}

} // namespace

int main(int argc, char** argv)
{
    return bench::RunInFrame(argc, argv, "bench-config", Bench);
}
