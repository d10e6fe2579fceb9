// Exporting a large coloured document: every format of wxTavrinExporter on
// about 10 MB of real C and C++ headers gathered from /usr/include, loaded
// into an editor with the application's own option set (so with its
// languages) and coloured before the clock starts. The floor is a bare
// styled text control handing out the same styled text in blocks and the
// bytes written to a file; the peer, where installed, is the program
// "highlight" writing HTML for the same file. Prints time, speed and ratios.

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinexprt.h>
#include <wx/tavrin/tavrinlangs.h>

#include "benchutil.h"
#include "wxtavrin.h"

#include <wx/ffile.h>

#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <string>

namespace
{

using bench::Best;
using bench::Figures;
using bench::Measure;

void Bench(wxWindow* parent, const wxString& folder)
{
    std::string text;
    const wxString path = bench::WriteSources(folder, 10000000, &text);
    const double mb = text.size() / 1e6;
    printf("%.1f MB of headers as C++\n", mb);

    // The floor: the styled text in blocks from a bare control, and the
    // bytes written.
    wxStyledTextCtrl* ctrl = new wxStyledTextCtrl(parent, wxID_ANY);
    ctrl->SetLexer(wxSTC_LEX_CPP);
    ctrl->AddTextRaw(text.data(), (int)text.size());
    ctrl->Colourise(0, -1);
    const wxString floorPath = folder + wxT("/floor.out");
    const Figures floor = Best(
        [&]()
        {
            return Measure(
                [&]()
                {
                    std::string out;
                    out.reserve(text.size());
                    const int len = ctrl->GetLength();
                    for (int pos = 0; pos < len; pos += 1 << 20)
                    {
                        const wxMemoryBuffer buf =
                            ctrl->GetStyledText(pos, std::min(len, pos + (1 << 20)));
                        const char* pairs = (const char*)buf.GetData();
                        for (size_t i = 0; i < buf.GetDataLen(); i += 2)
                            out += pairs[i];
                    }
                    wxFFile file(floorPath, wxT("wb"));
                    file.Write(out.data(), out.size());
                });
        });
    delete ctrl;
    printf("  %-26s %7.3f s %8.1f MB/s\n", "floor (bare control)", floor.seconds,
           mb / floor.seconds);

    wxTavrinOptions options(wxTavrinApp::CreateDefaultOptions());
    wxTavrin* editor = new wxTavrin(parent, wxID_ANY);
    editor->CreateOptions(options);
    editor->LoadFile(path);
    editor->SetLanguage(TAVRIN_LANG_CPP);
    editor->Colourise(0, -1);
    if ((size_t)editor->GetLength() != text.size())
        printf("  LOAD FAILED\n");

    static const char* const s_names[TAVRIN_EXPORT__MAX] = {"HTML", "HTML with CSS", "PDF",
                                                            "RTF",  "LaTeX",         "XML"};
    double htmlSeconds = 0;
    for (int format = 0; format < TAVRIN_EXPORT__MAX; format++)
    {
        const wxString out = folder + wxString::Format(wxT("/out%d."), format) +
                             wxTavrinExporter::GetExtension(format);
        bool ok = true;
        double cpu = 1e9; // processor seconds, which the load of other programs does not change
        const Figures f = Best(
            [&]()
            {
                return Measure(
                    [&]()
                    {
                        const std::clock_t start = std::clock();
                        wxTavrinExporter exporter(editor);
                        ok = exporter.ExportToFile(format, wxFileName(out), false, false) && ok;
                        cpu = std::min(cpu, double(std::clock() - start) / CLOCKS_PER_SEC);
                    });
            });
        if (format == TAVRIN_EXPORT_HTML)
            htmlSeconds = f.seconds;
        printf("  %-26s %7.3f s %8.1f MB/s (processor %6.3f s, %6.1f MB/s) %7.1f MB memory | "
               "ratio %5.2f to the floor%s\n",
               s_names[format], f.seconds, mb / f.seconds, cpu, mb / cpu, f.megabytes,
               f.seconds / floor.seconds, ok ? "" : "  EXPORT FAILED");
    }
    delete editor;

    if (std::system("command -v highlight >/dev/null 2>&1") != 0)
    {
        printf("  highlight is not installed (scripts/install-deps bench installs it)\n");
        return;
    }
    const std::string command = "highlight --syntax=cpp -O html -i '" + path.utf8_string() +
                                "' -o '" + (folder + wxT("/peer.html")).utf8_string() + "'";
    int status = 0;
    const Figures peer =
        Best([&]() { return Measure([&]() { status = std::system(command.c_str()); }); });
    printf("  %-26s %7.3f s %8.1f MB/s | ratio %5.2f to our HTML%s\n", "highlight (HTML)",
           peer.seconds, mb / peer.seconds, peer.seconds / htmlSeconds,
           status == 0 ? "" : "  HIGHLIGHT FAILED");
}

} // namespace

int main(int argc, char** argv)
{
    return bench::RunInFrame(argc, argv, "bench-export",
                             [](wxWindow* frame, const wxString& dir) { Bench(frame, dir); });
}
