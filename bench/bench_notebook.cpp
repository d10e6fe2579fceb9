// Many documents in one window: the main frame built from the application's
// own option set (languages on, notebook with its menus) opens 200 files of
// 20 KB and 20 files of 1 MB, switches through every page, updates its menu
// items with nothing changed and closes all pages; the floor is the same
// files loaded into bare styled text controls on the pages of a plain
// notebook. Then a 39 MB document is split and unsplit in its splitter.
// The files are real C and C++ headers gathered from /usr/include.

#include "benchutil.h"

#include <wx/tavrin/tavrinframe.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/tavrinnoteb.h>

#include <wxtavrin.h>

#include <wx/notebook.h>

#include <cstdio>
#include <vector>

namespace
{

double Seconds(const std::function<void()>& run)
{
    return bench::Measure(run).seconds;
}

// Writes count files of about size bytes each, cut from the sources.
wxArrayString WriteFiles(const wxString& folder, const wxString& prefix, int count, size_t size,
                         const std::string& sources)
{
    wxArrayString names;
    for (int n = 0; n < count; n++)
    {
        const size_t start = (n * size) % (sources.size() - size);
        // Start and end on line boundaries, so each file is valid text.
        const size_t from = sources.rfind('\n', start) + 1;
        const size_t to = sources.find('\n', from + size);
        const wxString name = wxString::Format(wxT("%s/%s%03d.h"), folder, prefix, n);
        wxFFile file(name, wxT("wb"));
        file.Write(sources.data() + from, (to == std::string::npos ? sources.size() : to) - from);
        names.Add(name);
    }
    return names;
}

struct NotebookFigures
{
    double open;
    double switchPages;
    double updateItems;
    double closeAll;
};

NotebookFigures RunNotebook(wxTavrinFrame* frame, const wxArrayString& names)
{
    wxTavrinNotebook* notebook = frame->GetEditorNotebook();
    NotebookFigures f;
    f.open = Seconds([&]() { notebook->LoadFiles(&names); });
    f.switchPages = Seconds(
        [&]()
        {
            for (size_t n = 0; n < notebook->GetPageCount(); n++)
            {
                notebook->SetSelection(n);
                wxTheApp->Yield(true); // each page is drawn once
            }
        });
    // One call is below the clock's resolution in this loop's terms: the
    // mean of several.
    const int calls = 20;
    f.updateItems = Seconds(
                        [&]()
                        {
                            for (int n = 0; n < calls; n++)
                                notebook->UpdateAllItems();
                        }) /
                    calls;
    f.closeAll = Seconds([&]() { notebook->CloseAllPages(false); });
    return f;
}

double RunBare(wxWindow* parent, const wxArrayString& names)
{
    wxNotebook* notebook = new wxNotebook(parent, wxID_ANY);
    notebook->SetSize(parent->GetClientSize());
    const double seconds = Seconds(
        [&]()
        {
            for (size_t n = 0; n < names.size(); n++)
            {
                wxStyledTextCtrl* ctrl = new wxStyledTextCtrl(notebook, wxID_ANY);
                ctrl->LoadFile(names[n]);
                notebook->AddPage(ctrl, wxFileName(names[n]).GetFullName(), false);
            }
        });
    notebook->Destroy();
    return seconds;
}

wxTavrinFrame* MakeFrame()
{
    wxTavrinOptions options = wxTavrinApp::CreateDefaultOptions();
    options.SetOptionInt(TAVRIN_OPTION_CONFIG, 0); // no configuration store
    options.GetMenuManager()->InitForNotebook();
    // Room for every page of the run.
    wxTavrinFrame* frame =
        new wxTavrinFrame(NULL, wxID_ANY, wxT("bench"), wxDefaultPosition, wxSize(1000, 700));
    frame->CreateOptions(options);
    frame->GetEditorNotebook()->SetMaxPageCount(1000);
    frame->Show();
    wxTheApp->Yield(true);
    return frame;
}

void Report(const char* what, double seconds, double floor)
{
    printf("  %-34s %8.3f s   bare %8.3f s   ratio %5.2f\n", what, seconds, floor,
           floor > 0 ? seconds / floor : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    return bench::RunInFrame(
        argc, argv, "bench-notebook",
        [](wxWindow* parent, const wxString& folder)
        {
            const std::string sources = bench::GatherSources(40 * 1000 * 1000);
            if (sources.size() < 30 * 1000 * 1000)
            {
                printf("not enough header text for the benchmark\n");
                return;
            }
            const wxArrayString small = WriteFiles(folder, wxT("small"), 200, 20 * 1024, sources);
            const wxArrayString large = WriteFiles(folder, wxT("large"), 20, 1024 * 1024, sources);
            wxArrayString all(small);
            for (const wxString& name : large)
                all.Add(name);
            parent->SetSize(1000, 700);

            printf("notebook: 200 files of 20 KB and 20 of 1 MB (best of %d)\n", bench::RUNS);
            NotebookFigures best = {1e9, 1e9, 1e9, 1e9}, smallBest = best;
            double bareSmall = 1e9, bareAll = 1e9;
            for (int run = 0; run < bench::RUNS; run++)
            {
                bareSmall = std::min(bareSmall, RunBare(parent, small));
                bareAll = std::min(bareAll, RunBare(parent, all));

                wxTavrinFrame* frame = MakeFrame();
                const NotebookFigures s = RunNotebook(frame, small);
                const NotebookFigures f = RunNotebook(frame, all);
                frame->Destroy();
                wxTheApp->Yield(true);
                smallBest.open = std::min(smallBest.open, s.open);
                best.open = std::min(best.open, f.open);
                best.switchPages = std::min(best.switchPages, f.switchPages);
                best.updateItems = std::min(best.updateItems, f.updateItems);
                best.closeAll = std::min(best.closeAll, f.closeAll);
            }
            Report("open 200 x 20 KB", smallBest.open, bareSmall);
            Report("open 200 x 20 KB + 20 x 1 MB", best.open, bareAll);
            printf("  %-34s %8.3f s\n", "switch through 220 pages", best.switchPages);
            printf("  %-34s %8.3f ms\n", "UpdateAllItems, nothing changed",
                   best.updateItems * 1000);
            printf("  %-34s %8.3f s\n", "close all 220 pages", best.closeAll);

            // A 39 MB document split and unsplit: the views share it.
            const wxString huge = folder + wxT("/huge.h");
            {
                wxFFile file(huge, wxT("wb"));
                file.Write(sources.data(), std::min(sources.size(), (size_t)39 * 1000 * 1000));
            }
            wxTavrinFrame* frame = MakeFrame();
            frame->GetEditorNotebook()->LoadFile(wxFileName(huge));
            wxTavrinSplitter* splitter = frame->GetEditorNotebook()->GetEditorSplitter();
            double split = 1e9, unsplit = 1e9;
            for (int run = 0; run < bench::RUNS; run++)
            {
                split = std::min(split, Seconds([&]() { splitter->SplitVertically(); }));
                unsplit = std::min(unsplit, Seconds([&]() { splitter->Unsplit(); }));
                wxTheApp->Yield(true);
            }
            printf("39 MB document (%d lines)\n", splitter->GetEditor()->GetLineCount());
            printf("  %-34s %8.3f ms\n", "split", split * 1000);
            printf("  %-34s %8.3f ms\n", "unsplit", unsplit * 1000);
            frame->Destroy();
            wxTheApp->Yield(true);
        });
}
