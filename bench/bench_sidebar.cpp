// The frame's sidebar tree with 200 pages of files in 200 folders, in the
// application's own option set: a rebuild with nothing changed (a page
// change), one after a keystroke marks a page modified, and one into an
// empty tree; beside the floor, a bare tree control filled with the same 200
// folders and leaves and sorted. Prints times and ratios; the aim is at most
// 20 ms a rebuild.

#include <wx/tavrin/tavrinframe.h>
#include <wx/tavrin/tavrinmenum.h>
#include <wx/tavrin/tavrinnoteb.h>

#include "benchutil.h"
#include "wxtavrin.h"

#include <wx/ffile.h>
#include <wx/treectrl.h>

#include <stdio.h>

namespace
{

using bench::Best;
using bench::Figures;
using bench::Measure;

const int PAGES = 200;

void FillBare(wxTreeCtrl* tree, const wxArrayString& files)
{
    tree->Freeze();
    tree->DeleteAllItems();
    const wxTreeItemId root = tree->AddRoot(wxT("Root"));
    const wxTreeItemId opened = tree->AppendItem(root, wxT("Opened files"));
    for (size_t n = 0; n < files.GetCount(); n++)
    {
        const wxFileName name(files[n]);
        tree->AppendItem(tree->AppendItem(opened, name.GetPath()), name.GetFullName());
    }
    tree->SortChildren(opened);
    tree->Thaw();
}

void Bench(wxWindow* parent, const wxString& folder)
{
    wxArrayString files;
    for (int n = 0; n < PAGES; n++)
    {
        const wxString dir(wxString::Format(wxT("%s/folder%03d"), folder, n));
        wxMkdir(dir);
        const wxString path(wxString::Format(wxT("%s/file%03d.cpp"), dir, n));
        wxFFile(path, wxT("w")).Write(wxT("int main() { return 0; }\n"));
        files.Add(path);
    }

    wxTavrinOptions options = wxTavrinApp::CreateDefaultOptions();
    options.SetOptionInt(TAVRIN_OPTION_FRAME,
                         options.GetOptionInt(TAVRIN_OPTION_FRAME) | TAVRIN_FRAME_SIDEBAR);
    options.GetMenuManager()->InitForNotebook();
    wxTavrinFrame* frame = new wxTavrinFrame(NULL, wxID_ANY, wxT("Orbek"));
    frame->CreateOptions(options);
    frame->Show();
    frame->GetEditorNotebook()->LoadFiles(&files, wxEmptyString);
    wxTheApp->ProcessPendingEvents();
    wxTavrinNotebook* notebook = frame->GetEditorNotebook();
    printf("%d pages in %d folders\n", (int)notebook->GetPageCount(), PAGES);

    frame->UpdateFileTreeCtrl();
    const Figures same = Best([&] { return Measure([&] { frame->UpdateFileTreeCtrl(); }); });
    int page = 0;
    const Figures typed = Best(
        [&]
        {
            wxTavrin* editor = notebook->GetEditor(page++);
            editor->AddText(wxT("x"));
            return Measure([&] { frame->UpdateFileTreeCtrl(); });
        });
    const Figures empty = Best(
        [&]
        {
            frame->GetFileTreeCtrl()->DeleteAllItems();
            return Measure([&] { frame->UpdateFileTreeCtrl(); });
        });

    wxTreeCtrl* bare = new wxTreeCtrl(parent, wxID_ANY);
    const Figures floor = Best([&] { return Measure([&] { FillBare(bare, files); }); });

    printf("  rebuild, nothing changed  %7.2f ms\n", same.seconds * 1e3);
    printf("  rebuild after a keystroke %7.2f ms\n", typed.seconds * 1e3);
    printf("  build into an empty tree  %7.2f ms\n", empty.seconds * 1e3);
    printf("  floor: bare tree filled   %7.2f ms\n", floor.seconds * 1e3);
    const double worst = std::max(same.seconds, std::max(typed.seconds, empty.seconds));
    printf("  ratio worst/floor %5.2f, worst %s 20 ms\n", worst / floor.seconds,
           worst <= 0.020 ? "within" : "ABOVE");

    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

} // namespace

int main(int argc, char** argv)
{
    return bench::RunInFrame(argc, argv, "bench-sidebar", Bench);
}
