// The preference dialog in the application's own option set, languages on:
// the time from the command to the shown dialog with all eight pages (the
// first one, which asks the system for its fonts, and later ones, which use
// the cached list), beside a bare dialog with a list book of eight pages
// that holds three bare styled text controls (the floor); and Apply with 200
// documents of real C and C++ headers open, beside 200 bare styled text
// controls given the same tab width, colours and keywords (the floor).
// Prints times and ratios; the aims are at most 0.5 s to open and at most
// 2 s to apply.

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrindlgs.h>

#include "benchutil.h"
#include "wxtavrin.h"

#include <wx/button.h>
#include <wx/ffile.h>
#include <wx/listbook.h>
#include <wx/spinctrl.h>

#include <stdio.h>

#include <string>
#include <vector>

namespace
{

using bench::Best;
using bench::Figures;
using bench::Measure;

const int DOCUMENTS = 200;

void ShowDialog(wxTavrin* editor, int pages = TAVRIN_PREF_PAGE_SHOW_ALL)
{
    wxTavrinPrefPageData data(editor->GetEditorPrefs(), editor->GetEditorStyles(),
                              editor->GetEditorLangs(), editor->GetLanguageId(), editor, pages);
    wxTavrinPrefDialog dialog(data, editor);
    dialog.Show();
    dialog.Update();
}

// The floor of opening: a list book of eight pages, three with a control of
// some forty styled lines, as the styles and languages pages have.
void ShowBareDialog(wxWindow* parent)
{
    wxDialog dialog(parent, wxID_ANY, wxT("bare"), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    wxListbook* book = new wxListbook(&dialog, wxID_ANY);
    for (int n = 0; n < 8; n++)
    {
        wxPanel* page = new wxPanel(book);
        if (n >= 5)
        {
            wxStyledTextCtrl* ctrl =
                new wxStyledTextCtrl(page, wxID_ANY, wxDefaultPosition, wxSize(320, 300));
            wxString text;
            for (int line = 0; line < 40; line++)
                text << wxString::Format(wxT("Style %d\n"), line);
            ctrl->SetText(text);
            for (int line = 0; line < 40; line++)
            {
                ctrl->StyleSetForeground(line, wxColour(line * 5, 0, 0));
                ctrl->StartStyling(ctrl->PositionFromLine(line));
                ctrl->SetStyling(ctrl->LineLength(line), line);
            }
        }
        book->AddPage(page, wxString::Format(wxT("Page %d"), n));
    }
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(book, 1, wxEXPAND);
    sizer->Add(new wxButton(&dialog, wxID_OK));
    dialog.SetSizerAndFit(sizer);
    dialog.Show();
    dialog.Update();
}

void Bench(wxWindow* parent, const wxString& folder)
{
    wxTavrinOptions options = wxTavrinApp::CreateDefaultOptions();

    // 200 documents of about 40 KB of real headers each.
    const std::string text = bench::GatherSources(DOCUMENTS * 40000);
    std::vector<wxTavrin*> editors;
    for (int n = 0; n < DOCUMENTS; n++)
    {
        const wxString path = folder + wxString::Format(wxT("/doc%03d.cpp"), n);
        {
            wxFFile file(path, wxT("wb"));
            file.Write(text.data() + n * 40000, 40000);
        }
        wxTavrin* editor = new wxTavrin(parent, wxID_ANY, wxDefaultPosition, wxSize(600, 400));
        editor->CreateOptions(options);
        if (!editor->LoadFile(path))
            printf("  LOAD FAILED %s\n", (const char*)path.utf8_str());
        editor->Show(n == 0);
        editors.push_back(editor);
    }
    printf(
        "%d documents of %.1f KB, language %s\n", DOCUMENTS, 40000 / 1e3,
        (const char*)editors[0]->GetEditorLangs().GetName(editors[0]->GetLanguageId()).utf8_str());

    const Figures first = Measure([&]() { ShowDialog(editors[0]); });
    const Figures open = Best([&]() { return Measure([&]() { ShowDialog(editors[0]); }); });
    // Page by page: the six preference pages, the styles, the languages.
    const Figures prefsOnly =
        Best([&]() { return Measure([&]() { ShowDialog(editors[0], 0x3F); }); });
    const Figures stylesOnly =
        Best([&]() { return Measure([&]() { ShowDialog(editors[0], 0x40); }); });
    const Figures langsOnly =
        Best([&]() { return Measure([&]() { ShowDialog(editors[0], 0x80); }); });
    // What one editor window costs to make, the list editors of the pages
    // among them, beside a bare control.
    const Figures oneEditor =
        Best([&]() { return Measure([&]() { delete new wxTavrin(parent); }); });
    const Figures oneBare =
        Best([&]() { return Measure([&]() { delete new wxStyledTextCtrl(parent); }); });
    const Figures bareOpen = Best([&]() { return Measure([&]() { ShowBareDialog(parent); }); });

    // Apply of a new tab width and a new default colour, alternating so
    // that every run changes something.
    int round = 0;
    const Figures apply = Best(
        [&]()
        {
            wxTavrinPrefPageData data(options.GetEditorPrefs(), options.GetEditorStyles(),
                                      options.GetEditorLangs(), editors[0]->GetLanguageId(),
                                      editors[0], TAVRIN_PREF_PAGE_SHOW_ALL);
            wxTavrinPrefDialog dialog(data, parent);
            round++;
            wxSpinCtrl* tabs = dynamic_cast<wxSpinCtrl*>(
                dialog.FindPage(TAVRIN_PREF_PAGE_SHOW_TABSEOL)
                    ->FindWindow(ID_TAVRINDLG_PREF__FIRST + TAVRIN_PREF_TAB_WIDTH));
            tabs->SetValue(round % 2 ? 3 : 4);
            dialog.GetEditorPrefData().GetStyles().SetForegroundColour(
                TAVRIN_STYLE_DEFAULT, round % 2 ? wxColour(10, 20, 30) : *wxBLACK);
            return Measure([&]() { dialog.Apply(); });
        });
    int wrong = 0;
    for (wxTavrin* editor : editors)
        wrong += editor->GetTabWidth() != (round % 2 ? 3 : 4);
    if (wrong)
        printf("  APPLY MISSED %d editors\n", wrong);

    // The floor: bare controls given the same values directly.
    std::vector<wxStyledTextCtrl*> bare;
    for (int n = 0; n < DOCUMENTS; n++)
    {
        wxStyledTextCtrl* ctrl =
            new wxStyledTextCtrl(parent, wxID_ANY, wxDefaultPosition, wxSize(600, 400));
        ctrl->AddTextRaw(text.data() + n * 40000, 40000);
        ctrl->SetLexer(wxSTC_LEX_CPP);
        ctrl->Show(n == 0);
        bare.push_back(ctrl);
    }
    const wxString keywords = options.GetEditorLangs().GetKeyWords(TAVRIN_LANG_CPP, 0);
    round = 0;
    const Figures floor = Best(
        [&]()
        {
            round++;
            return Measure(
                [&]()
                {
                    for (wxStyledTextCtrl* ctrl : bare)
                    {
                        ctrl->StyleSetForeground(wxSTC_STYLE_DEFAULT,
                                                 round % 2 ? wxColour(10, 20, 30) : *wxBLACK);
                        ctrl->StyleClearAll();
                        for (int style = 0; style < 32; style++)
                            ctrl->StyleSetForeground(style, wxColour(style, 0, 0));
                        ctrl->SetTabWidth(round % 2 ? 3 : 4);
                        ctrl->SetKeyWords(0, keywords);
                        ctrl->Colourise(0, ctrl->GetLineEndPosition(40));
                    }
                });
        });
    for (wxStyledTextCtrl* ctrl : bare)
        ctrl->Destroy();

    printf("  open dialog, first  %7.3f s %7.1f MB\n", first.seconds, first.megabytes);
    printf("  open dialog, later  %7.3f s\n", open.seconds);
    printf("  six pref pages      %7.3f s, styles page %7.3f s, languages page %7.3f s\n",
           prefsOnly.seconds, stylesOnly.seconds, langsOnly.seconds);
    printf("  one editor window   %7.3f s, bare control %7.3f s\n", oneEditor.seconds,
           oneBare.seconds);
    printf("  floor: bare dialog  %7.3f s\n", bareOpen.seconds);
    printf("  apply, %d docs     %7.3f s %7.1f MB\n", DOCUMENTS, apply.seconds, apply.megabytes);
    printf("  floor: bare apply   %7.3f s\n", floor.seconds);
    printf("  ratio open/floor %5.2f, first open %s 0.5 s; apply/floor %5.2f, apply %s 2 s\n",
           open.seconds / bareOpen.seconds, first.seconds <= 0.5 ? "within" : "ABOVE",
           apply.seconds / floor.seconds, apply.seconds <= 2 ? "within" : "ABOVE");
    for (wxTavrin* editor : editors)
        editor->Destroy();
}

} // namespace

int main(int argc, char** argv)
{
    return bench::RunInFrame(argc, argv, "bench-prefdlg", Bench);
}
