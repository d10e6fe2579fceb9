// The document properties dialog on a 39 MB file of real C and C++ headers,
// opened in the application's own option set with its languages on: the
// time from the command to the filled, shown dialog, beside a bare styled
// text control counting the same statistics over its bytes (the floor), the
// slow road through the control character by character, and `wc -w -l` on
// the same file. Prints times and ratios; the aim is at most 0.5 s and at
// most three times `wc -w -l`.

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrindlgs.h>
#include <wx/tavrin/tavrinlangs.h>

#include "benchutil.h"
#include "wxtavrin.h"

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/frame.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>

namespace
{

using bench::Best;
using bench::Figures;
using bench::Measure;

// The floor: the least a control's user can do for the same figures, one
// loop over the bytes counting ASCII words, line ends and tabs.
struct BareCounts
{
    int lines = 0, words = 0, lf = 0, cr = 0, tabs = 0;
};

BareCounts CountBare(wxStyledTextCtrl& ctrl)
{
    BareCounts counts;
    counts.lines = ctrl.GetLineCount();
    const unsigned char* p = (const unsigned char*)ctrl.GetCharacterPointer();
    const unsigned char* end = p + ctrl.GetLength();
    bool in = false;
    for (; p < end; p++)
    {
        const unsigned c = *p;
        const bool alnum = (c | 0x20) - 'a' < 26u || c - '0' < 10u;
        counts.words += alnum && !in;
        in = alnum;
        counts.lf += c == '\n';
        counts.cr += c == '\r';
        counts.tabs += c == '\t';
    }
    return counts;
}

double RunWc(const wxString& path, std::string* output)
{
    const std::string command = "wc -w -l < '" + std::string(path.utf8_str()) + "'";
    const Figures f = Measure(
        [&]()
        {
            output->clear();
            FILE* pipe = popen(command.c_str(), "r");
            char buf[256];
            while (pipe && fgets(buf, sizeof(buf), pipe))
                *output += buf;
            if (pipe)
                pclose(pipe);
        });
    return f.seconds;
}

void Bench(wxWindow* parent, const wxString& folder)
{
    std::string text;
    const wxString path = bench::WriteSources(folder, 39000000, &text);
    printf("%.1f MB of headers\n", text.size() / 1e6);

    wxTavrinOptions options = wxTavrinApp::CreateDefaultOptions();
    wxTavrin* editor = new wxTavrin(parent, wxID_ANY);
    editor->CreateOptions(options);
    if (!editor->LoadFile(path) || (size_t)editor->GetLength() != text.size())
        printf("  LOAD FAILED\n");
    printf("  language %s\n",
           (const char*)editor->GetEditorLangs().GetName(editor->GetLanguageId()).utf8_str());

    // The first dialog also loads the MIME type table; later ones do not.
    bool firstRun = true;
    double first = 0;
    const Figures dialog = Best(
        [&]()
        {
            const Figures f = Measure(
                [&]()
                {
                    wxTavrinPropertiesDialog dlg(editor);
                    dlg.Create(editor, wxT("Properties"));
                    dlg.Show();
                    dlg.Update();
                });
            if (firstRun)
                first = f.seconds;
            firstRun = false;
            return f;
        });
    wxTavrin::TextCounts counts;
    const Figures counting =
        Best([&]() { return Measure([&]() { counts = editor->CountText(0, -1); }); });

    wxStyledTextCtrl* bare = new wxStyledTextCtrl(parent, wxID_ANY);
    bare->SetModEventMask(0);
    bare->SetUndoCollection(false);
    bare->AddTextRaw(text.data(), (int)text.size());
    BareCounts bareCounts;
    const Figures floor = Best([&]() { return Measure([&]() { bareCounts = CountBare(*bare); }); });

    // What the statistics are not done with: asking the control for every
    // character in turn.
    int slowLfs = 0;
    const Figures slow = Measure(
        [&]()
        {
            const int length = bare->GetLength();
            for (int n = 0; n < length; n++)
                slowLfs += bare->GetCharAt(n) == '\n';
        });
    delete bare;

    std::string wcOutput;
    double wc = RunWc(path, &wcOutput);
    for (int n = 1; n < bench::RUNS; n++)
        wc = std::min(wc, RunWc(path, &wcOutput));

    printf("  counts: %d lines, %d words, %d CRLF, %d CR, %d LF, %d tabs (floor: %d words, %d LF; "
           "one by one: %d LF; wc -w -l: %s)\n",
           editor->GetLineCount(), counts.words, counts.crlf, counts.cr, counts.lf, counts.tabs,
           bareCounts.words, bareCounts.lf, slowLfs,
           wcOutput.substr(0, wcOutput.find_last_not_of(" \n") + 1).c_str());
    printf("  properties dialog   %7.3f s (first %7.3f s) %7.1f MB\n", dialog.seconds, first,
           dialog.megabytes);
    printf("  of which counting   %7.3f s\n", counting.seconds);
    printf("  floor: bare control %7.3f s\n", floor.seconds);
    printf("  one character each  %7.3f s\n", slow.seconds);
    printf("  wc -w -l            %7.3f s\n", wc);
    printf("  ratio dialog/wc %5.2f (aim <= 3), dialog/floor %5.2f, dialog %s 0.5 s\n",
           dialog.seconds / wc, dialog.seconds / floor.seconds,
           dialog.seconds <= 0.5 ? "within" : "ABOVE");
    delete editor;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::RunInFrame(argc, argv, "bench-properties", Bench);
}
