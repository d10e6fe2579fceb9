// Pagination of a 10 MB file of real C and C++ headers, loaded in the
// application's own option set with its languages on, at the default print
// settings on an A4 page: the time until every page is found (what the user
// waits for before a print or preview starts), beside a bare styled text
// control breaking the same text into pages with its own formatter (the
// floor). The page is a memory bitmap at the printer resolution of a PDF
// page, as the print preview draws. Prints times, pages and ratios; the aim
// is at most 5 s. Then the same for a document of one 5 MB line.

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinprint.h>

#include "benchutil.h"
#include "wxtavrin.h"

#include <wx/dcmemory.h>
#include <wx/ffile.h>

#include <stdio.h>

namespace
{

using bench::Best;
using bench::Figures;
using bench::Measure;

const wxSize s_pagePixels(595, 842); // A4 at 72 dots per inch
const wxSize s_pageMM(210, 297);

void SetUpPage(wxPrintout& printout, wxDC& dc)
{
    printout.SetDC(&dc);
    const wxSize ppi = wxGetDisplayPPI();
    printout.SetPPIScreen(ppi.x, ppi.y);
    printout.SetPPIPrinter(72, 72);
    printout.SetPageSizePixels(s_pagePixels.x, s_pagePixels.y);
    printout.SetPageSizeMM(s_pageMM.x, s_pageMM.y);
    printout.SetPaperRectPixels(wxRect(wxPoint(0, 0), s_pagePixels));
}

// The printout's own pagination of the editor's text, best of a few runs:
// the figures, with the pages and the rectangles it found.
Figures PaginateOurs(wxTavrin* editor, wxDC& dc, int* pages, wxRect* pageRect, wxRect* printRect)
{
    return Best(
        [&]()
        {
            wxTavrinPrintout printout(editor);
            SetUpPage(printout, dc);
            int minPage, maxPage, from, to;
            const Figures f =
                Measure([&]() { printout.GetPageInfo(&minPage, &maxPage, &from, &to); });
            *pages = maxPage;
            *pageRect = printout.GetPageRect();
            *printRect = printout.GetPrintRect();
            return f;
        });
}

// The floor: the control's own formatter over the page, nothing else.
int PaginateBare(wxStyledTextCtrl& ctrl, wxDC& dc, const wxRect& page, const wxRect& print)
{
    int pages = 0;
    const int length = ctrl.GetLength();
    for (int pos = 0; pos < length; pages++)
    {
        const int next = ctrl.FormatRange(false, pos, length, &dc, &dc, page, print);
        pos = next > pos ? next : length;
    }
    return pages;
}

void Bench(wxWindow* parent, const wxString& folder)
{
    std::string text;
    const wxString path = bench::WriteSources(folder, 10 * 1024 * 1024, &text);
    printf("%.1f MB of headers\n", text.size() / 1e6);

    wxTavrinOptions options = wxTavrinApp::CreateDefaultOptions();
    wxTavrin* editor = new wxTavrin(parent, wxID_ANY);
    editor->CreateOptions(options);
    if (!editor->LoadFile(path))
        printf("  LOAD FAILED\n");

    wxBitmap bitmap(s_pagePixels);
    wxMemoryDC dc(bitmap);
    int pages = 0;
    wxRect pageRect, printRect;
    const Figures ours = PaginateOurs(editor, dc, &pages, &pageRect, &printRect);

    // The same text, style and page in a bare control, scaled the same way.
    wxStyledTextCtrl* bare = new wxStyledTextCtrl(parent, wxID_ANY);
    bare->AddTextRaw(text.data(), (int)text.size());
    bare->SetPrintMagnification(editor->GetPrintMagnification());
    bare->SetPrintColourMode(editor->GetPrintColourMode());
    bare->SetPrintWrapMode(editor->GetPrintWrapMode());
    bare->SetMarginWidth(0, 0);
    bare->SetMarginWidth(1, 0);
    bare->StyleSetFont(wxSTC_STYLE_DEFAULT, editor->StyleGetFont(wxSTC_STYLE_DEFAULT));
    bare->StyleClearAll();
    int barePages = 0;
    const Figures bareOnly = Best(
        [&]()
        { return Measure([&]() { barePages = PaginateBare(*bare, dc, pageRect, printRect); }); });
    delete bare;

    printf("  pagination           %7.3f s, %d pages (%d lines)\n", ours.seconds, pages,
           editor->GetLineCount());
    printf("  floor: bare control  %7.3f s, %d pages\n", bareOnly.seconds, barePages);
    printf("  ratio ours/floor %5.2f, pagination %s 5 s\n", ours.seconds / bareOnly.seconds,
           ours.seconds <= 5 ? "within" : "ABOVE");

    // One line of 5 MB at the default print wrap: the printout cuts it off
    // rather than laying it out whole for each of its thousand pages; the
    // floor is the bare control paginating it unwrapped.
    const std::string line(5 * 1024 * 1024, 'x');
    editor->SetText(wxString::FromAscii(line.c_str()));
    const Figures longLine = PaginateOurs(editor, dc, &pages, &pageRect, &printRect);
    bare = new wxStyledTextCtrl(parent, wxID_ANY);
    bare->AddTextRaw(line.data(), (int)line.size());
    bare->SetPrintWrapMode(wxSTC_WRAP_NONE);
    const Figures bareLine = Best(
        [&]()
        { return Measure([&]() { barePages = PaginateBare(*bare, dc, pageRect, printRect); }); });
    delete bare;
    printf("one 5 MB line, print wrap %d\n", editor->GetPrintWrapMode());
    printf("  pagination           %7.3f s, %d pages\n", longLine.seconds, pages);
    printf("  floor: bare, no wrap %7.3f s, %d pages\n", bareLine.seconds, barePages);
    printf("  ratio ours/floor %5.2f\n", longLine.seconds / bareLine.seconds);
    delete editor;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::RunInFrame(argc, argv, "bench-print", Bench);
}
