// Tests of printing: the page layout of a printout, what its pages hold,
// the editor's view after printing, the shared print settings and the print
// options dialog.

#include "editor_fixture.h"

#include <wx/tavrin/tavrinprefs.h>
#include <wx/tavrin/tavrinprint.h>
#include <wx/tavrin/tavrinstyls.h>

#include <wx/cmndata.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/gtk/print.h>
#include <wx/spinctrl.h>

#include <gtk/gtk.h>

#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <map>
#include <memory>

using namespace tavrin::test;

namespace
{

// Paper for the tests: A4 at 72 dots per inch, as a PDF page is measured.
const wxSize s_pagePixels(595, 842);
// The same A4 sheet as in pixels: 210 / 25.4 * 72 is 595.3 and 297 / 25.4 * 72 is 841.9, rounded
// to 595 and 842. The two sizes and the resolution have to change together, or the layout gets a
// page that contradicts itself.
const wxSize s_pageMM(210, 297);
const int s_printerPPI = 72;

// The last line ends in a newline too, so the text makes count + 1 editor lines, the last one
// empty. The word "document" stands once in each numbered line, which lets a test count printed
// lines by counting that word.
wxString NumberedLines(int count, const wxString& what = wxT("line"))
{
    wxString text;
    for (int n = 1; n <= count; n++)
        text += wxString::Format(wxT("%s %d of the document\n"), what, n);
    return text;
}

// What a program prints of a PDF file: its standard output.
wxString RunCommand(const wxString& command)
{
    // wxExecute fills the arrays with lines stripped of their ends, so the loop puts the newlines
    // back. What the command writes to its error stream is collected but not returned: a command
    // that fails shows up as empty or short text.
    wxArrayString output, errors;
    // The call waits for the command to finish. wxEXEC_NODISABLE keeps the program's windows
    // enabled meanwhile, so running a tool does not disturb the state of the editor's window.
    wxExecute(command, output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE);
    wxString text;
    for (const wxString& line : output)
        text += line + wxT("\n");
    return text;
}

// Offers two ways to get at a printout. Prepare and PageCount lay it out on a bitmap with fixed A4
// measures, which is quick and gives the page starts; PrintToPdf sends it through GTK, and the PDF
// tools then tell what was really printed. The print data and page setup are static, so a change
// made through one printout is seen by the next one.
class PrintTest : public EditorsTest
{
protected:
    // googletest runs this after a failed ASSERT as well, so a test may change the shared settings
    // and return early without restoring them.
    void TearDown() override
    {
        // The shared settings of one test never reach the next.
        wxTavrinPrintout::SetGlobalPrintData(NULL, false);
        wxTavrinPrintout::SetGlobalPageSetupData(NULL, false);
        // Static like the two settings above; the test of the unscalable-font warning turns it
        // off.
        wxTavrinPrintout::SetWarnUnscalableFont(true);
        EditorsTest::TearDown();
    }

    // Lays the printout out on a DC as the printing framework does.
    static void Prepare(wxTavrinPrintout& printout, wxDC& dc, int* pages)
    {
        // The setters come before OnPreparePrinting because the layout is made there from the DC,
        // the resolutions and the page sizes. Only after it does GetPageInfo know the number of
        // pages.
        printout.SetDC(&dc);
        const wxSize ppi = wxGetDisplayPPI();
        printout.SetPPIScreen(ppi.x, ppi.y);
        printout.SetPPIPrinter(s_printerPPI, s_printerPPI);
        printout.SetPageSizePixels(s_pagePixels.x, s_pagePixels.y);
        printout.SetPageSizeMM(s_pageMM.x, s_pageMM.y);
        printout.SetPaperRectPixels(wxRect(wxPoint(0, 0), s_pagePixels));
        printout.OnPreparePrinting();
        // The start values of -1 are never a valid answer, so a value that GetPageInfo fails to
        // fill in is caught by the checks below.
        int minPage = -1, maxPage = -1, from = -1, to = -1;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        *pages = maxPage;
        // An empty document reports 0 for all four values. One of three pages reports pages 1 to 3
        // and the same range, 1 to 3, as the selection to print.
        EXPECT_EQ(minPage, maxPage > 0 ? 1 : 0);
        EXPECT_EQ(from, minPage);
        EXPECT_EQ(to, maxPage);
    }

    // The number of pages a document makes.
    int PageCount(wxTavrin* editor)
    {
        // The order of declaration matters: the printout points to the DC and the DC draws on the
        // bitmap, so they must be destroyed in the reverse order, which C++ does at the end of the
        // scope.
        wxBitmap bitmap(s_pagePixels);
        wxMemoryDC dc(bitmap);
        wxTavrinPrintout printout(editor);
        int pages = 0;
        Prepare(printout, dc, &pages);
        return pages;
    }

    // The whole printout printed into a PDF file by the toolkit's printer,
    // as File > Print to "Print to File" does, with the print operation's
    // export mode in place of its dialog: the number of pages printed.
    int PrintToPdf(wxTavrin* editor, const wxString& path)
    {
        wxTavrinPrintout printout(editor);
        // The dialog data is built from the shared print data, which is created here if no test
        // has set it yet.
        wxPrintDialogData dialogData(*wxTavrinPrintout::GetGlobalPrintData(true));
        // The job lives on the stack and the signal handlers get its address. That is sound
        // because the export below runs to its end before gtk_print_operation_run returns.
        PrintJob job = {wxGtkPrinter(&dialogData), &printout, 0};
        GtkPrintOperation* operation = gtk_print_operation_new();
        // GTK emits "begin-print" once, where the number of pages has to be settled, and then
        // "draw-page" for each page. Both handlers get the same job as their user data.
        g_signal_connect(operation, "begin-print", G_CALLBACK(PrintJob::Begin), &job);
        g_signal_connect(operation, "draw-page", G_CALLBACK(PrintJob::Draw), &job);
        // The file name is used only with the export action passed to the run call below; another
        // action would ignore it.
        gtk_print_operation_set_export_filename(operation, path.utf8_str());
        GError* error = NULL;
        EXPECT_EQ(
            GTK_PRINT_OPERATION_RESULT_APPLY,
            gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_EXPORT, NULL, &error));
        // GTK leaves the error NULL unless the run fails. If it is set, it belongs to the caller,
        // so it is freed after its message has been reported.
        EXPECT_FALSE(error) << (error ? error->message : "");
        if (error)
            g_error_free(error);
        g_object_unref(operation);
        // The printer leaves its DC to the one who runs it.
        delete printout.GetDC();
        // The DC has just been deleted, so the pointer is cleared before OnEndPrinting runs and
        // could meet it.
        printout.SetDC(NULL);
        // Only the begin and draw signals are connected, so the closing call of the printing
        // sequence is made here by hand.
        printout.OnEndPrinting();
        return job.printed;
    }
    // What the two callbacks share during one print operation. It is filled by an aggregate
    // initialiser, so the order of the fields must match the one in PrintToPdf.
    struct PrintJob
    {
        // One printer serves both callbacks: what it sets up in BeginPrint is needed again for
        // every DrawPage.
        wxGtkPrinter printer;
        wxPrintout* printout;
        // Counts the draw calls, not the pages the layout promised, so comparing it with the PDF
        // checks the real output.
        int printed;

        // A static member can be passed as a C callback. Its parameters must follow the signal's
        // order, with the user data last, as G_CALLBACK casts the type away and the compiler
        // cannot check them.
        static void Begin(GtkPrintOperation* operation, GtkPrintContext* context, PrintJob* job)
        {
            job->printer.BeginPrint(job->printout, operation, context);
        }
        static void Draw(GtkPrintOperation* operation, GtkPrintContext* context, int page,
                         PrintJob* job)
        {
            // GTK numbers the pages from 0, and the printer takes that number as it comes; the
            // printout itself counts from 1.
            job->printer.DrawPage(job->printout, operation, context, page);
            job->printed++;
        }
    };

    // The text of one page, as poppler reads it.
    static wxString PageText(const wxString& pdf, int page)
    {
        // The first and last page are the same, which limits the output to one page, counted from
        // 1. The final dash sends the text to standard output, and the quotes keep a path with
        // spaces in one piece.
        return RunCommand(wxString::Format(wxT("pdftotext -f %d -l %d \"%s\" -"), page, page, pdf));
    }
    static int PdfPages(const wxString& pdf)
    {
        const wxString info = RunCommand(wxString::Format(wxT("pdfinfo \"%s\""), pdf));
        // Stays -1 when the tool's output has no page count, so the comparison with a real number
        // of pages fails instead of passing by chance.
        long pages = -1;
        // From "Pages:   3" the six characters of the label are skipped, the spaces on the left
        // trimmed and the rest of the line read, which gives 3.
        const size_t at = info.find(wxT("Pages:"));
        if (at != wxString::npos)
            info.Mid(at + 6).Trim(false).BeforeFirst(wxT('\n')).ToLong(&pages);
        return (int)pages;
    }
    // How often a word stands alone in a text.
    static int CountWord(const wxString& text, const wxString& word)
    {
        int count = 0;
        // Only white space separates words, so "12" is not found in "112" or "12,". The form feed
        // is in the list because pdftotext ends a page with one, which would otherwise stick to
        // the next word.
        wxStringTokenizer tokens(text, wxT(" \t\r\n\f"));
        while (tokens.HasMoreTokens())
            if (tokens.GetNextToken() == word)
                count++;
        return count;
    }
};

// ---------------------------------------------------------------------------
// Page layout
// ---------------------------------------------------------------------------

TEST_F(PrintTest, PagesOfDocuments)
{
    wxTavrin* editor = NewEditor();
    editor->SetText(wxEmptyString);
    EXPECT_EQ(0, PageCount(editor)); // no pages, nothing to print, no error

    editor->SetText(wxT("one line"));
    // A last line without a newline still needs its page.
    EXPECT_EQ(1, PageCount(editor));

    editor->SetText(NumberedLines(100));
    const int pages = PageCount(editor);
    // A range, not a number, because the count depends on the height of the font's lines on the
    // machine that runs the test.
    EXPECT_GE(pages, 2);
    EXPECT_LE(pages, 4);

    // Each page starts where the previous one ended, at the start of a line.
    wxBitmap bitmap(s_pagePixels);
    wxMemoryDC dc(bitmap);
    wxTavrinPrintout printout(editor);
    int count = 0;
    Prepare(printout, dc, &count);
    const wxArrayInt& starts = printout.GetPageStarts();
    // This has to stop the test when it fails, since the first entry is read without a further
    // check.
    ASSERT_EQ((size_t)count, starts.size());
    EXPECT_EQ(0, starts[0]);
    for (size_t n = 1; n < starts.size(); n++)
    {
        EXPECT_GT(starts[n], starts[n - 1]);
        // Going from the position to its line and back returns the line's first position, so the
        // two are equal only if the page starts a line. It holds here because the lines are short;
        // a wrapped line may go on over a page break.
        EXPECT_EQ(starts[n], editor->PositionFromLine(editor->LineFromPosition(starts[n])));
    }
    // Page numbers run from 1 to the count, both included, so the two numbers just outside must be
    // refused.
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_TRUE(printout.HasPage(count));
    EXPECT_FALSE(printout.HasPage(0));
    EXPECT_FALSE(printout.HasPage(count + 1));
}

TEST_F(PrintTest, PageMarginsShapeThePage)
{
    wxTavrin* editor = NewEditor();
    editor->SetText(NumberedLines(300));

    wxBitmap bitmap(s_pagePixels);
    wxMemoryDC dc(bitmap);
    wxTavrinPrintout printout(editor);
    int defaultPages = 0;
    Prepare(printout, dc, &defaultPages);
    // Margins of 20 mm on each side, in screen pixels.
    const double perMM = wxGetDisplayPPI().x / 25.4;
    const wxRect page = printout.GetPageRect(), print = printout.GetPrintRect();
    // The margin is cut to whole pixels, not rounded: at 96 dots per inch 20 mm are 75.59 pixels,
    // which gives 75.
    EXPECT_EQ(int(20 * perMM), page.x);
    EXPECT_EQ(int(20 * perMM), page.y);
    // The two margins are cut to whole pixels separately. At 96 dots per inch that takes away 150
    // pixels instead of 151.18, hence the tolerance of 2.
    EXPECT_NEAR(print.width - 2 * 20 * perMM, page.width, 2);

    // Wider margins from page setup make more pages next time.
    wxPageSetupDialogData* setup = wxTavrinPrintout::GetGlobalPageSetupData(true);
    // The pointer leads to the shared object itself, so the change reaches the new printout made
    // by PageCount. In the points x is the left or right margin and y the top or bottom one: 80 mm
    // twice leaves 137 of 297 mm for text, where 20 mm left 257.
    setup->SetMarginTopLeft(wxPoint(20, 80));
    setup->SetMarginBottomRight(wxPoint(20, 80));
    EXPECT_GT(PageCount(editor), defaultPages);

    // Margins larger than the paper leave no room: the layout ends at once.
    setup->SetMarginTopLeft(wxPoint(200, 200));
    // Left and right now ask for 400 mm of a sheet 210 mm wide, so the page has a negative size. A
    // layout that kept looking for room for a line would never end.
    setup->SetMarginBottomRight(wxPoint(200, 200));
    EXPECT_EQ(0, PageCount(editor));
}

TEST_F(PrintTest, LayoutEndsAtEveryMagnificationAndWrap)
{
    wxTavrin* editor = NewEditor();
    // One long line, then short ones.
    editor->SetText(wxString(wxT('x'), 8000) + wxT("\n") + NumberedLines(50));
    // Pairs of print magnification and wrap mode, from much smaller to much larger print.
    const int cases[][2] = {{-20, wxSTC_WRAP_NONE},
                            {20, wxSTC_WRAP_NONE},
                            {20, wxSTC_WRAP_WORD},
                            {0, wxSTC_WRAP_WORD},
                            {0, wxSTC_WRAP_CHAR}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("magnification %d, wrap %d", c[0], c[1]).ToStdString());
        editor->SetPrintMagnification(c[0]);
        editor->SetPrintWrapMode(c[1]);
        const int pages = PageCount(editor);
        // Every page must take at least one character, so there can be no more pages than
        // characters. A layout that stopped moving forward would hang or pass this bound.
        EXPECT_GE(pages, 1);
        EXPECT_LE(pages, editor->GetLength());
    }
}

TEST_F(PrintTest, PagesBreakWhereTheFormatterBreaksThem)
{
    // Lines of every length around the page width, leading and inner tabs,
    // text beyond ASCII and a control character, empty lines, and one line
    // of many rows.
    wxString text;
    // A generator of its own with a fixed seed gives the same text on every run and platform, so a
    // failure can be repeated. The unsigned arithmetic wraps round by definition.
    unsigned seed = 12345;
    auto next = [&seed](unsigned range)
    {
        seed = seed * 1103515245u + 12345u;
        // The high bits are used because the low bits of such a generator repeat after a short
        // cycle. The result runs from 0 to range - 1.
        return (seed >> 16) % range;
    };
    // The order counts: the first three are the plain words chosen most of the time, and the ones
    // after them are the special cases of accents, wide characters, an inner tab and a control
    // character.
    const wxString words[] = {
        wxT("a"),      wxT("int"),  wxT("value"), wxT("\u00e9t\u00e9"), wxT("\u65e5\u672c"),
        wxT("WWWWWW"), wxT("x\ty"), wxT("\x01")};
    for (int line = 0; line < 600; line++)
    {
        // Adds 150 times 11 characters, 1650 in all, to one line in the middle, so that it wraps
        // into many rows.
        if (line == 300)
            for (int n = 0; n < 150; n++)
                text += wxT("long words ");
        // At most two tabs, and the loop stops at the first draw that is not 0, so most lines
        // begin without one.
        for (unsigned n = next(3); n > 0 && next(4) == 0; n--)
            text += wxT('\t');
        // One line in six may have up to 399 characters and the others up to 89, so some lines
        // wrap and others do not. A length of 0 makes an empty line or one of tabs only.
        const unsigned length = next(6) == 0 ? next(400) : next(90);
        // The length is checked before a word is added, so a line may run over by the rest of its
        // last word. One draw in ten picks from all eight words, the others from the first three.
        for (size_t at = text.length(); text.length() - at < length;)
            text += words[next(next(10) == 0 ? 8 : 3)] + wxT(" ");
        text += wxT("\n");
    }
    wxTavrin* editor = NewEditor();
    editor->SetText(text);

    const struct
    {
        int wrap, magnification, numbers;
    } cases[] = {{wxSTC_WRAP_WORD, 0, 0},
                 {wxSTC_WRAP_WORD, -5, 2},
                 {wxSTC_WRAP_CHAR, 10, 2},
                 {wxSTC_WRAP_NONE, 3, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("wrap %d, magnification %d, numbers %d", c.wrap,
                                      c.magnification, c.numbers)
                         .ToStdString());
        editor->SetPrintWrapMode(c.wrap);
        editor->SetPrintMagnification(c.magnification);
        // Line numbers take width away from the text, so they move the wraps and with them the
        // page breaks; 2 prints them always and 0 only if the editor shows them.
        Prefs().SetPrefInt(TAVRIN_PREF_PRINT_LINENUMBERS, c.numbers);
        wxBitmap bitmap(s_pagePixels);
        wxMemoryDC dc(bitmap);
        wxTavrinPrintout printout(editor);
        int pages = 0;
        Prepare(printout, dc, &pages);
        // A copy, taken before the document is begun, so nothing the printout does afterwards can
        // alter the result under test.
        const wxArrayInt starts = printout.GetPageStarts();

        // The formatter itself, page after page, with the printout's layout.
        ASSERT_TRUE(printout.OnBeginDocument(1, pages));
        wxArrayInt expected;
        // FormatRange with false only measures and returns the position where the next page
        // starts. It must run between OnBeginDocument and OnEndDocument, while the editor has the
        // margins and wrapping of the printout; with the view's own layout the breaks would
        // differ.
        for (int pos = 0; pos < editor->GetLength();)
        {
            expected.Add(pos);
            pos = editor->FormatRange(false, pos, editor->GetLength(), &dc, &dc,
                                      printout.GetPageRect(), printout.GetPrintRect());
        }
        // A failed ASSERT leaves the test at once, so the document is ended first and the editor
        // gets its view back in either case.
        printout.OnEndDocument();
        // Equal sizes are required before the loop, which indexes both arrays with one counter.
        ASSERT_EQ(expected.size(), starts.size());
        for (size_t n = 0; n < starts.size(); n++)
            ASSERT_EQ(expected[n], starts[n]) << "page " << n + 1;
    }
}

// ---------------------------------------------------------------------------
// What the pages hold
// ---------------------------------------------------------------------------

TEST_F(PrintTest, PrintedPagesHoldTheDocument)
{
    TempDir dir;
    wxTavrin* editor = NewEditor();
    const struct
    {
        int lines;
        int minPages, maxPages;
    } cases[] = {{1, 1, 1}, {100, 2, 4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%d lines", c.lines).ToStdString());
        editor->SetText(NumberedLines(c.lines));
        const wxString pdf = dir.File(wxString::Format(wxT("lines%d.pdf"), c.lines));
        const int pages = PrintToPdf(editor, pdf);
        EXPECT_GE(pages, c.minPages);
        EXPECT_LE(pages, c.maxPages);
        // The pages drawn by the callbacks must be the pages in the file, so neither a blank extra
        // page nor a dropped one goes unseen.
        EXPECT_EQ(pages, PdfPages(pdf));

        // Page one holds the first lines, the last page the last one, and
        // no line is lost or printed twice between the pages.
        const wxString first = PageText(pdf, 1);
        EXPECT_NE(wxString::npos, first.find(wxT("line 1 of the document")));
        EXPECT_NE(
            wxString::npos,
            PageText(pdf, pages).find(wxString::Format(wxT("line %d of the document"), c.lines)));
        // Each line holds the word once: for 100 lines a lost line would give 99 and one repeated
        // on the next page 101.
        int printed = 0;
        for (int page = 1; page <= pages; page++)
            printed += CountWord(PageText(pdf, page), wxT("document"));
        EXPECT_EQ(c.lines, printed);
    }
}

TEST_F(PrintTest, LinesLongerThanAPagePrintWhole)
{
    TempDir dir;
    wxTavrin* editor = NewEditor();
    editor->SetPrintWrapMode(wxSTC_WRAP_WORD);
    // A line of numbered words over several pages, between short lines:
    // each word is printed once, on the pages in order.
    wxString text = NumberedLines(10);
    const int words = 3000;
    for (int n = 1; n <= words; n++)
        text += wxString::Format(wxT("w%d "), n);
    text += wxT("\n") + NumberedLines(10, wxT("after"));
    editor->SetText(text);
    const wxString pdf = dir.File(wxT("long.pdf"));
    const int pages = PrintToPdf(editor, pdf);
    // Fewer pages would mean that the long line never filled one from top to bottom, and the test
    // would prove nothing about its breaks.
    EXPECT_GE(pages, 3);
    wxString printed;
    for (int page = 1; page <= pages; page++)
        printed += PageText(pdf, page);
    // Looking up a missing word creates it with a count of 0, so a lost word fails the check below
    // just as a doubled one does.
    std::map<wxString, int> counts;
    wxStringTokenizer tokens(printed, wxT(" \t\r\n\f"));
    while (tokens.HasMoreTokens())
        counts[tokens.GetNextToken()]++;
    for (int n = 1; n <= words; n++)
        ASSERT_EQ(1, counts[wxString::Format(wxT("w%d"), n)]) << "w" << n;
    EXPECT_NE(wxString::npos, printed.find(wxT("after 10 of the document")));
    // Both texts occur once: "after 1 of" does not match "after 10 of". The last words of the long
    // line must come before the first line after it.
    EXPECT_LT(printed.find(wxT("w2999")), printed.find(wxT("after 1 of")));

    // A line far too long to wrap page by page is cut off instead, and the
    // editor's own print wrap mode stays.
    editor->SetText(wxString(wxT('x'), 120000) + wxT("\n") + NumberedLines(3));
    // Wrapped, 120000 characters would fill many pages. Cut off, the line takes a single row and
    // shares one page with the three short lines.
    EXPECT_EQ(1, PageCount(editor));
    EXPECT_EQ(wxSTC_WRAP_WORD, editor->GetPrintWrapMode());
}

TEST_F(PrintTest, LineNumbersFollowThePreference)
{
    TempDir dir;
    wxTavrin* editor = NewEditor();
    editor->SetText(NumberedLines(30, wxT("text")));
    // Margin 0 is made the line number margin, the one whose width is read below.
    editor->SetMarginType(0, wxSTC_MARGIN_NUMBER);

    // "As shown", "never" and "always", with the editor's margin shown or
    // not: a printed line number is a word "12" beside the text's own.
    const struct
    {
        int mode;
        bool shown;
        bool numbers;
    } cases[] = {{0, true, true}, {0, false, false}, {1, true, false}, {2, false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("mode %d, shown %d", c.mode, c.shown).ToStdString());
        Prefs().SetPrefInt(TAVRIN_PREF_PRINT_LINENUMBERS, c.mode);
        Prefs().SetPrefInt(TAVRIN_PREF_VIEW_LINE_MARGIN, c.shown ? 1 : 0);
        ProcessEvents();
        // Kept to compare with after printing, because the printout changes this margin while it
        // works, even in the cases where the editor hides it.
        const int shownWidth = editor->GetMarginWidth(0);
        EXPECT_EQ(c.shown, shownWidth > 0);
        const wxString pdf = dir.File(wxString::Format(wxT("mode%d%d.pdf"), c.mode, c.shown));
        PrintToPdf(editor, pdf);
        const wxString text = PageText(pdf, 1);
        EXPECT_NE(wxString::npos, text.find(wxT("text 12 of the document")));
        EXPECT_EQ(c.numbers ? 2 : 1, CountWord(text, wxT("12")));
        // The editor's own margin is as it was.
        EXPECT_EQ(shownWidth, editor->GetMarginWidth(0));
    }
}

TEST_F(PrintTest, LineNumberMarginIsAsWideAsTheDigits)
{
    wxTavrin* editor = NewEditor();
    editor->SetText(NumberedLines(1233)); // 1234 lines with the last, empty one
    Prefs().SetPrefInt(TAVRIN_PREF_PRINT_LINENUMBERS, 2);
    wxBitmap bitmap(s_pagePixels);
    wxMemoryDC dc(bitmap);
    wxTavrinPrintout printout(editor);
    int pages = 0;
    Prepare(printout, dc, &pages);
    // The printout's layout is in force only from here to OnEndDocument, so the margins are read
    // in between.
    EXPECT_TRUE(printout.OnBeginDocument(1, pages));
    // Four digits of any kind will do for the measure, as the digits of a font normally share one
    // width.
    EXPECT_EQ(editor->TextWidth(wxSTC_STYLE_LINENUMBER, wxT("5555")), editor->GetMarginWidth(0));
    // The other margins and the edge line belong to the screen and take no room on paper.
    EXPECT_EQ(0, editor->GetMarginWidth(1));
    EXPECT_EQ(0, editor->GetMarginWidth(2));
    EXPECT_EQ(wxSTC_EDGE_NONE, editor->GetEdgeMode());
    printout.OnEndDocument();
}

TEST_F(PrintTest, EditorViewIsRestoredAfterPrinting)
{
    TempDir dir;
    wxTavrin* editor = NewEditor();
    editor->SetText(NumberedLines(60));
    Prefs().SetPrefInt(TAVRIN_PREF_VIEW_LINE_MARGIN, 1);
    Prefs().SetPrefInt(TAVRIN_PREF_VIEW_MARKER_MARGIN, 1);
    Prefs().SetPrefInt(TAVRIN_PREF_VIEW_FOLD_MARGIN, 1);
    Prefs().SetPrefInt(TAVRIN_PREF_EDGE_MODE, wxSTC_EDGE_LINE);
    Prefs().SetPrefInt(TAVRIN_PREF_EDGE_COLUMN, 40);
    ProcessEvents();
    // The widths are read back from the control and not assumed, since they depend on the fonts.
    int widths[3];
    for (int n = 0; n < 3; n++)
        widths[n] = editor->GetMarginWidth(n);
    // With a width of 0 the comparison at the end would hold even if printing left the margin
    // hidden.
    ASSERT_GT(widths[0], 0);

    PrintToPdf(editor, dir.File(wxT("restored.pdf")));
    PageCount(editor); // measuring alone changes nothing either

    EXPECT_EQ(wxSTC_EDGE_LINE, editor->GetEdgeMode());
    EXPECT_EQ(40, editor->GetEdgeColumn());
    for (int n = 0; n < 3; n++)
        EXPECT_EQ(widths[n], editor->GetMarginWidth(n));
}

// ---------------------------------------------------------------------------
// The shared print settings
// ---------------------------------------------------------------------------

TEST_F(PrintTest, GlobalSettingsAreMadeOnFirstUse)
{
    wxTavrinPrintout::SetGlobalPrintData(NULL, false);
    wxTavrinPrintout::SetGlobalPageSetupData(NULL, false);
    // With false the getter only looks and creates nothing, so both stay NULL until they are asked
    // for with true.
    EXPECT_EQ(NULL, wxTavrinPrintout::GetGlobalPrintData(false));
    EXPECT_EQ(NULL, wxTavrinPrintout::GetGlobalPageSetupData(false));

    wxPrintData* print = wxTavrinPrintout::GetGlobalPrintData(true);
    ASSERT_TRUE(print);
    EXPECT_EQ(wxPAPER_LETTER, print->GetPaperId());
    // A second request returns the same object, so changes made through the pointer are kept.
    EXPECT_EQ(print, wxTavrinPrintout::GetGlobalPrintData(true));

    wxPageSetupDialogData* setup = wxTavrinPrintout::GetGlobalPageSetupData(true);
    ASSERT_TRUE(setup);
    EXPECT_EQ(wxPAPER_LETTER, setup->GetPaperId());
    EXPECT_EQ(wxPoint(20, 20), setup->GetMarginTopLeft());
    EXPECT_EQ(wxPoint(20, 20), setup->GetMarginBottomRight());

    // A static object stays the caller's: replacing it does not delete it.
    std::unique_ptr<wxPrintData> mine(new wxPrintData);
    // The flag true leaves the ownership with the caller. It also means that the object must be
    // taken out again before it dies, as the next call to the setter does here.
    wxTavrinPrintout::SetGlobalPrintData(mine.get(), true);
    EXPECT_EQ(mine.get(), wxTavrinPrintout::GetGlobalPrintData(false));
    wxTavrinPrintout::SetGlobalPrintData(NULL, false);
    EXPECT_EQ(NULL, wxTavrinPrintout::GetGlobalPrintData(false));
    // Had the setter deleted the object, this would write to freed memory and the unique_ptr would
    // delete it a second time.
    mine->SetPaperId(wxPAPER_A4); // still alive
}

// ---------------------------------------------------------------------------
// The commands
// ---------------------------------------------------------------------------

TEST_F(PrintTest, CancelledPrintIsNoError)
{
    wxTavrin* editor = NewEditor();
    editor->SetText(NumberedLines(10));
    bool result = false;
    // The macro runs the statement and answers the modal dialog it opens, so the test does not
    // wait for a user. It fails if the expected dialog does not come up.
    wxTEST_DIALOG(result = editor->ShowPrintDialog(),
                  wxExpectDismissableModal<wxGtkPrintDialog>(wxID_CANCEL));
    // Leaving the print dialog is the user's choice and counts as success; the page setup dialog
    // differs and returns false on cancel.
    EXPECT_TRUE(result);
}

TEST_F(PrintTest, PageSetupKeepsWhatWasChosen)
{
    wxTavrin* editor = NewEditor();
    // Starts as true, so the false expected below must come from the call.
    bool result = true;
    wxTEST_DIALOG(result = editor->ShowPrintPageSetupDialog(),
                  wxExpectDismissableModal<wxGtkPageSetupDialog>(wxID_CANCEL));
    EXPECT_FALSE(result);

    // OK keeps the dialog's data, with the print data it carries.
    class Choose : public wxExpectModalBase<wxGtkPageSetupDialog, Choose>
    {
    protected:
        virtual int OnInvoked(wxGtkPageSetupDialog* dlg) const wxOVERRIDE
        {
            // The data is changed in the dialog directly, without its controls, and the returned
            // identifier stands for the button pressed.
            dlg->GetPageSetupDialogData().SetMarginTopLeft(wxPoint(31, 32));
            dlg->GetPageSetupDialogData().GetPrintData().SetPaperId(wxPAPER_A5);
            return wxID_OK;
        }
    };
    wxTEST_DIALOG(result = editor->ShowPrintPageSetupDialog(), Choose());
    EXPECT_TRUE(result);
    // Asked for with false, so the settings found here were stored by the command and not created
    // by the getter.
    EXPECT_EQ(wxPoint(31, 32), wxTavrinPrintout::GetGlobalPageSetupData(false)->GetMarginTopLeft());
    // The paper was set in the print data inside the page setup data, so OK must also pass it on
    // to the separate shared print data.
    EXPECT_EQ(wxPAPER_A5, wxTavrinPrintout::GetGlobalPrintData(false)->GetPaperId());
}

TEST_F(PrintTest, PrintCommandsAreHandled)
{
    wxTavrin* editor = NewEditor();
    wxCommandEvent setup(wxEVT_MENU, wxID_PRINT_SETUP);
    // ProcessEvent returns true only if a handler took the event, so this checks the command's
    // binding as well as the dialog it opens.
    wxTEST_DIALOG(EXPECT_TRUE(editor->GetEventHandler()->ProcessEvent(setup)),
                  wxExpectDismissableModal<wxGtkPageSetupDialog>(wxID_CANCEL));
    wxCommandEvent options(wxEVT_MENU, ID_TAVRIN_PRINT_OPTIONS);
    wxTEST_DIALOG(EXPECT_TRUE(editor->GetEventHandler()->ProcessEvent(options)),
                  wxExpectDismissableModal<wxTavrinPrintOptionsDialog>(wxID_CANCEL));
}

TEST_F(PrintTest, PreviewDrawsThePages)
{
    wxTavrin* editor = NewEditor();
    editor->SetText(NumberedLines(100));
    wxPrintDialogData data(*wxTavrinPrintout::GetGlobalPrintData(true));
    // The derived struct makes a protected method of the preview callable. The preview takes two
    // printouts, one to show and one to print, and deletes both itself, so they are created with
    // new and never freed here.
    struct Preview : public wxPrintPreview
    {
        using wxPrintPreview::RenderPageIntoBitmap;
        using wxPrintPreview::wxPrintPreview;
    } preview(new wxTavrinPrintout(editor), new wxTavrinPrintout(editor), &data);
    ASSERT_TRUE(preview.IsOk());

    // The toolkit's preview gives the page in millimetres only; the page
    // is drawn all the same, with text on it.
    const auto darkShare = [](const wxImage& image)
    {
        // A pixel is dark if its three channels add up to less than 384, an average below 128.
        // Each comparison adds 0 or 1, and the share does not depend on the size of the image.
        size_t dark = 0;
        const unsigned char* rgb = image.GetData();
        // The cast comes before the multiplication, so the product is not computed in int.
        const size_t pixels = (size_t)image.GetWidth() * image.GetHeight();
        for (size_t n = 0; n < pixels; n++, rgb += 3)
            dark += rgb[0] + rgb[1] + rgb[2] < 3 * 128;
        return double(dark) / pixels;
    };
    wxBitmap bitmap(850, 1100);
    const auto render = [&](int page)
    {
        {
            // The inner block ends the DC's life before the preview draws, as a bitmap can be
            // selected into only one DC at a time. Clearing it to white keeps the ink of an
            // earlier page out of the count.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
        }
        EXPECT_TRUE(preview.RenderPageIntoBitmap(bitmap, page));
        return darkShare(bitmap.ConvertToImage());
    };
    // The bitmap has 935000 pixels, so the first page needs more than 4675 dark ones; the last
    // page, with fewer lines, needs only a tenth of that.
    EXPECT_GT(render(1), 0.005);
    const int pages = PageCount(editor);
    ASSERT_GE(pages, 2);
    const double last = render(pages);
    EXPECT_GT(last, 0.0005);
    EXPECT_LT(last, render(1)); // a few lines against a full page
}

TEST_F(PrintTest, PreviewShowsAFrameAndLeavesTheEditorAsItWas)
{
    wxTavrin* editor = NewEditor();
    editor->SetText(NumberedLines(100));
    // The line numbers shown, as the preferences measure them.
    Prefs().SetPrefInt(TAVRIN_PREF_VIEW_LINE_MARGIN, 1);
    const int numberWidth = editor->GetMarginWidth(0);
    ASSERT_GT(numberWidth, 0);
    editor->SetEdgeMode(wxSTC_EDGE_LINE);
    ASSERT_TRUE(editor->ShowPrintPreviewDialog());
    ProcessEvents();
    // The loop below assigns the result of each cast, so the pointer is NULL again after a window
    // of another type and stays NULL if no preview frame is found.
    wxPreviewFrame* frame = NULL;
    for (wxWindow* win : wxTopLevelWindows)
        if ((frame = dynamic_cast<wxPreviewFrame*>(win)) != NULL)
            break;
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(wxT("Print Preview"), frame->GetTitle());

    // What the preview shows: its canvas draws the page with the text on it.
    wxWindow* canvas = NULL;
    for (wxWindow* child : frame->GetChildren())
        if (dynamic_cast<wxPreviewCanvas*>(child))
            canvas = child;
    ASSERT_TRUE(canvas);
    // Refresh marks the canvas as out of date and Update paints it at once, so the screenshot does
    // not catch it before its first drawing.
    canvas->Refresh();
    canvas->Update();
    ProcessEvents();
    const wxImage shot = Screenshot(canvas);
    ASSERT_TRUE(shot.IsOk());
    // The limit grows with the outline of the canvas: at 600 by 800 pixels more than 4200 dark
    // ones are needed, which a thin frame alone does not reach.
    size_t dark = 0;
    for (int y = 0; y < shot.GetHeight(); y++)
        for (int x = 0; x < shot.GetWidth(); x++)
            dark += shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y) < 3 * 128;
    // More than the page's border and shadow: lines of text.
    EXPECT_GT(dark, (size_t)(3 * (shot.GetWidth() + shot.GetHeight())));
    // Checked while the preview is still open: the editor must have its view back without waiting
    // for the frame to close.
    EXPECT_EQ(numberWidth, editor->GetMarginWidth(0));
    EXPECT_EQ(wxSTC_EDGE_LINE, editor->GetEdgeMode());
    // A closed top-level window is destroyed later, while events are processed, so these are run
    // here and the frame is gone before the fixture takes the editor down.
    frame->Close(true);
    ProcessEvents();
}

// ---------------------------------------------------------------------------
// The unscalable-font warning
// ---------------------------------------------------------------------------

TEST_F(PrintTest, ScalableFontGivesNoWarning)
{
    // The editor's fonts scale on this toolkit: measured on the device, not
    // in the DC's own units (which a half scale doubles), there is nothing
    // to warn about; any message box would fail the test.
    wxTavrin* editor = NewEditor();
    // A tiny, a usual and a large size, since rounding to whole pixels weighs most on the small
    // one.
    for (int size : {1, 10, 72})
    {
        Styles().SetSize(TAVRIN_STYLE_DEFAULT, size);
        EXPECT_TRUE(wxTavrinPrintout::CheckFontScales(editor));
    }
    // Turned off, nothing is measured.
    wxTavrinPrintout::SetWarnUnscalableFont(false);
    // False does not say that the font fails to scale, only that the check was not made.
    EXPECT_FALSE(wxTavrinPrintout::CheckFontScales(editor));
}

// ---------------------------------------------------------------------------
// The print options dialog
// ---------------------------------------------------------------------------

TEST_F(PrintTest, OptionsDialogShowsTheEditorsSettings)
{
    wxTavrin* editor = NewEditor();
    // All four values differ from the defaults tested further down, so a dialog that ignored the
    // editor would be noticed.
    Prefs().SetPrefInt(TAVRIN_PREF_PRINT_MAGNIFICATION, 5);
    Prefs().SetPrefInt(TAVRIN_PREF_PRINT_COLOUR_MODE, wxSTC_PRINT_BLACKONWHITE);
    Prefs().SetPrefInt(TAVRIN_PREF_PRINT_WRAP_MODE, wxSTC_WRAP_WORD);
    Prefs().SetPrefInt(TAVRIN_PREF_PRINT_LINENUMBERS, 2);
    {
        wxTavrinPrintOptionsDialog dialog(editor);
        EXPECT_EQ(5, dialog.GetPrintMagnification());
        EXPECT_EQ(wxSTC_PRINT_BLACKONWHITE, dialog.GetPrintColourMode());
        // The dialog knows wrapping only as on or off, so the word wrap mode shows as true.
        EXPECT_TRUE(dialog.GetPrintWrapMode());
        EXPECT_EQ(2, dialog.GetPrintLinenumbers());
        EXPECT_EQ(wxT("Printer options"), dialog.GetTitle());
        EXPECT_TRUE(dialog.FindWindow(wxID_OK) && dialog.FindWindow(wxID_CANCEL));

        TAVRIN_EXPECT_ASSERT("Invalid selection in wxTavrinPrintOptionsDialog::SetPrintColourMode",
                             dialog.SetPrintColourMode(5));
        TAVRIN_EXPECT_ASSERT("Invalid value", dialog.SetPrintLinenumbers(3));
        // The rejected values, 5 for the colour mode and 3 for the line numbers, must leave the
        // earlier choices in place.
        EXPECT_EQ(wxSTC_PRINT_BLACKONWHITE, dialog.GetPrintColourMode());
        EXPECT_EQ(2, dialog.GetPrintLinenumbers());
    }
    {
        // Without an editor: the defaults.
        wxTavrinPrintOptionsDialog dialog(GetTestFrame());
        // The parent is a plain frame here, so there is no editor to read the settings from.
        EXPECT_EQ(-2, dialog.GetPrintMagnification());
        EXPECT_EQ(wxSTC_PRINT_COLOURONWHITE, dialog.GetPrintColourMode());
        EXPECT_FALSE(dialog.GetPrintWrapMode());
        EXPECT_EQ(0, dialog.GetPrintLinenumbers());
    }
}

TEST_F(PrintTest, OptionsDialogOkSetsThePreferencesOfEveryEditor)
{
    wxTavrin* editor = NewEditor();
    // The dialog is opened from the first editor only; this one can change only through the
    // preferences they share.
    wxTavrin* other = NewEditor();

    class Choose : public wxExpectModalBase<wxTavrinPrintOptionsDialog, Choose>
    {
    protected:
        virtual int OnInvoked(wxTavrinPrintOptionsDialog* dlg) const wxOVERRIDE
        {
            dlg->SetPrintColourMode(wxSTC_PRINT_INVERTLIGHT);
            dlg->SetPrintMagnification(-7);
            // The flag is stored as 0 in the preferences and reaches the editors as
            // wxSTC_WRAP_NONE.
            dlg->SetPrintWrapMode(false);
            dlg->SetPrintLinenumbers(1);
            return wxID_OK;
        }
    };
    bool result = false;
    wxTEST_DIALOG(result = editor->ShowPrintOptionsDialog(), Choose());
    EXPECT_TRUE(result);
    EXPECT_EQ(wxSTC_PRINT_INVERTLIGHT, Prefs().GetPrefInt(TAVRIN_PREF_PRINT_COLOUR_MODE));
    EXPECT_EQ(-7, Prefs().GetPrefInt(TAVRIN_PREF_PRINT_MAGNIFICATION));
    EXPECT_EQ(0, Prefs().GetPrefInt(TAVRIN_PREF_PRINT_WRAP_MODE));
    EXPECT_EQ(1, Prefs().GetPrefInt(TAVRIN_PREF_PRINT_LINENUMBERS));
    for (wxTavrin* e : {editor, other})
    {
        EXPECT_EQ(wxSTC_PRINT_INVERTLIGHT, e->GetPrintColourMode());
        EXPECT_EQ(-7, e->GetPrintMagnification());
        EXPECT_EQ(wxSTC_WRAP_NONE, e->GetPrintWrapMode());
    }

    // Cancel changes nothing.
    wxTEST_DIALOG(result = editor->ShowPrintOptionsDialog(),
                  wxExpectDismissableModal<wxTavrinPrintOptionsDialog>(wxID_CANCEL));
    // The false comes from this second call, as the first one left the variable true, and the
    // magnification chosen before must still be there.
    EXPECT_FALSE(result);
    EXPECT_EQ(-7, Prefs().GetPrefInt(TAVRIN_PREF_PRINT_MAGNIFICATION));
}

TEST_F(PrintTest, OptionsDialogOkWithoutPreferencesSetsTheControl)
{
    wxTavrin* editor = new wxTavrin(GetTestFrame(), wxID_ANY);
    // Deletes the editor even if an ASSERT ends the test early. A wxWindow removes itself from its
    // parent when destroyed, so the frame does not delete it again.
    std::unique_ptr<wxTavrin> owner(editor);
    editor->CreateOptions(wxTavrinOptions());
    // Releases the editor's preferences, so the options have no shared place to go and must be set
    // on the control itself.
    editor->GetEditorPrefs().UnRef();
    ASSERT_FALSE(editor->GetEditorPrefs().IsOk());

    wxTavrinPrintOptionsDialog dialog(editor);
    dialog.SetPrintColourMode(wxSTC_PRINT_BLACKONWHITE);
    dialog.SetPrintMagnification(4);
    dialog.SetPrintWrapMode(true);
    // The dialog is never shown: its values are set by code and handed over directly, which is the
    // step that follows OK.
    editor->ApplyPrintOptions(dialog);
    EXPECT_EQ(wxSTC_PRINT_BLACKONWHITE, editor->GetPrintColourMode());
    EXPECT_EQ(4, editor->GetPrintMagnification());
    // Here the flag has to be turned into a wrap mode without the preferences, and true means
    // wrapping at words.
    EXPECT_EQ(wxSTC_WRAP_WORD, editor->GetPrintWrapMode());
}

} // namespace
