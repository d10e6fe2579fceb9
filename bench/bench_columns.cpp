// Times the text tools that work by columns as a user feels them, in the
// program's own option set with languages on, over real headers: the
// columnize dialog's preview formatting 10,000 selected lines (it runs on
// every keystroke while "Update" is checked) and inserting text at a column
// of 100,000 lines with its undo. Beside each: a bare styled text control
// doing the same work line by line, and sed or column where installed.

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrindlgs.h>

#include "benchutil.h"
#include "wxtavrin.h"

#include <wx/arrstr.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>

namespace
{

using bench::Best;
using bench::Figures;
using bench::Measure;

// The first lines of the text.
std::string FirstLines(const std::string& text, int lines)
{
    // Each round moves pos to the next line end, so the cut falls just before the last wanted one:
    // two lines of "a\nb\nc" stop at position 3 and give "a\nb". Without a trailing line end the
    // control counts exactly the lines asked for, with no empty one after them. A text with fewer
    // lines comes back whole.
    size_t pos = 0;
    // The loop has to stop at npos, since npos + 1 wraps to 0 and the next search would begin
    // again at the top of the text.
    for (int n = 0; n < lines && pos != std::string::npos; n++)
        pos = text.find('\n', pos + 1);
    return text.substr(0, pos == std::string::npos ? text.size() : pos);
}

// The time of a shell command, best of a few runs; negative when it fails.
double RunShell(const std::string& command)
{
    // A negative value means that no run has been timed yet, and it is also what callers get for
    // failure, so Print can tell it from a real time.
    double best = -1;
    for (int n = 0; n < bench::RUNS; n++)
    {
        int status = 0;
        const Figures f = Measure([&]() { status = system(command.c_str()); });
        // One failed run discards the times of the earlier ones, because a command that stops
        // early would look fast.
        if (status != 0)
            return -1;
        best = best < 0 ? f.seconds : std::min(best, f.seconds);
    }
    return best;
}

// The peer is left out when its time is negative, as RunShell returns it for a tool that fails or
// is not installed. With a limit of 0.2, a time of 0.15 s prints plainly and 0.25 s is marked
// OVER.
void Print(const char* what, double seconds, double floor, double peer, const char* peerName,
           double limit)
{
    // The divisor is held to at least a microsecond, so a floor too short to measure cannot cause
    // a division by zero.
    printf("%-36s %7.3f s (limit %.1f s%s) | bare control %7.3f s, ratio %5.2f", what, seconds,
           limit, seconds <= limit ? "" : ", OVER", floor, seconds / std::max(floor, 1e-6));
    if (peer >= 0)
        printf(" | %s %7.3f s, ratio %5.2f", peerName, peer, seconds / std::max(peer, 1e-6));
    printf("\n");
}

// The controls are children of parent, and folder receives the files lines10k and lines100k that
// the shell commands read, so the tools work on the same lines as the controls.
void Bench(wxWindow* parent, const wxString& folder)
{
    const std::string sources = bench::GatherSources(12000000);
    wxTavrinOptions options = wxTavrinApp::CreateDefaultOptions();
    wxTavrin* editor = new wxTavrin(parent, wxID_ANY);
    editor->CreateOptions(options);
    editor->SetLanguage(wxFileName(wxT("bench.h")));

    // Columnize: the dialog's preview of 10,000 selected lines.
    const std::string lines10k = FirstLines(sources, 10000);
    const wxString text10k = wxString::FromUTF8(lines10k.data(), lines10k.size());
    editor->SetText(text10k);
    printf("columnize: %d lines, %.2f MB\n", editor->GetLineCount(), lines10k.size() / 1e6);
    wxTavrinColumnizeDialog* dialog = new wxTavrinColumnizeDialog(editor);
    // The preview gets the editor's styles, languages and language before the clock starts, so the
    // measured formatting works on a preview set up like the editor.
    dialog->GetPreview()->RegisterStyles(editor->GetEditorStyles());
    dialog->GetPreview()->RegisterLangs(editor->GetEditorLangs());
    dialog->GetPreview()->SetLanguage(editor->GetLanguageId());
    dialog->SetOriginalText(text10k);
    dialog->Show();
    const Figures format = Best(
        [&]()
        {
            return Measure(
                [&]()
                {
                    dialog->FormatText();
                    // Update repaints at once what is waiting to be painted, which brings the
                    // drawing into the measured time instead of leaving it to a later event.
                    dialog->GetPreview()->Update();
                });
        });
    // The result is fetched while the dialog still exists; the bare control below is fed with
    // these same lines.
    const wxString formatted = dialog->GetFormattedText();
    dialog->Destroy();

    // The floor: a bare control given the formatted lines one by one.
    const wxArrayString formattedLines = wxSplit(formatted, wxT('\n'), 0);
    wxStyledTextCtrl* bare = new wxStyledTextCtrl(parent, wxID_ANY);
    const Figures bareFormat = Best(
        [&]()
        {
            // Only the lambda given to Measure is timed. The original text is put back before it
            // in every run, otherwise later runs would replace lines that are already formatted.
            bare->SetText(text10k);
            bare->EmptyUndoBuffer();
            return Measure(
                [&]()
                {
                    // The smaller count keeps both the line number and the array index in range
                    // should the formatted text have a different number of lines.
                    const int count = wxMin(bare->GetLineCount(), (int)formattedLines.size());
                    bare->BeginUndoAction();
                    for (int line = 0; line < count; line++)
                    {
                        // The positions are asked for anew at each line, because the replacements
                        // above have shifted it. The end position lies before the line end
                        // characters, so these stay and the line count does not change.
                        bare->SetTargetRange(bare->PositionFromLine(line),
                                             bare->GetLineEndPosition(line));
                        bare->ReplaceTarget(formattedLines[line]);
                    }
                    bare->EndUndoAction();
                    bare->Update();
                });
        });
    {
        // The block closes the file, and so flushes it, before the shell command reads it.
        wxFFile file(folder + wxT("/lines10k"), wxT("wb"));
        file.Write(lines10k.data(), lines10k.size());
    }
    const std::string dir = (const char*)folder.fn_str();
    // A missing column makes the whole command fail, which gives a negative time and removes the
    // peer from the printed line.
    const double column =
        RunShell("command -v column >/dev/null && column -t < '" + dir + "/lines10k' > /dev/null");
    Print("format 10,000 lines (preview)", format.seconds, bareFormat.seconds, column, "column -t",
          0.2);

    // Insert at a column of 100,000 lines, one undo action.
    const std::string lines100k = FirstLines(sources, 100000);
    const wxString text100k = wxString::FromUTF8(lines100k.data(), lines100k.size());
    {
        wxFFile file(folder + wxT("/lines100k"), wxT("wb"));
        file.Write(lines100k.data(), lines100k.size());
    }
    double undoSeconds = 0;
    bool oneUndo = true;
    const Figures insert = Best(
        [&]()
        {
            // Text, undo history and selection are set up outside the clock, so each run inserts
            // into the same fully selected document with nothing to undo.
            editor->SetText(text100k);
            editor->EmptyUndoBuffer();
            editor->SelectAll();
            const Figures f = Measure(
                [&]()
                {
                    editor->InsertTextAtCol(8, wxT("/* \xE2\x86\x92 */"));
                    editor->Update();
                });
            // The undo has its own clock and stays out of the insertion's time. The printed figure
            // is that of the last run, not the best.
            undoSeconds = Measure([&]() { editor->Undo(); }).seconds;
            // A single undo must leave nothing more to undo and restore the length in bytes. One
            // run that fails this keeps the flag false for good.
            oneUndo = oneUndo && !editor->CanUndo() && editor->GetLength() == (int)lines100k.size();
            return f;
        });
    // The last run ended with an undo, so the line count is that of the text before the insertion.
    printf("insert: %d lines, %.2f MB; undo %.3f s, %s\n", editor->GetLineCount(),
           lines100k.size() / 1e6, undoSeconds,
           oneUndo ? "one undo action" : "NOT ONE UNDO ACTION");

    const Figures bareInsert = Best(
        [&]()
        {
            bare->SetText(text100k);
            bare->EmptyUndoBuffer();
            return Measure(
                [&]()
                {
                    // The inserted text has no line end, so the count taken here stays right
                    // through the loop.
                    const int count = bare->GetLineCount();
                    bare->BeginUndoAction();
                    for (int line = 0; line < count; line++)
                    {
                        const int start = bare->PositionFromLine(line);
                        const int end = bare->GetLineEndPosition(line);
                        // PositionRelative counts characters, not bytes. In a plain ASCII line
                        // from 100 to 112 it gives 108, and the text goes there. A line of six
                        // characters would put it beyond the line end, so the text is appended to
                        // that line. Past the end of the document the result is 0, which fails the
                        // first test and also appends.
                        const int pos = bare->PositionRelative(start, 8);
                        if (pos > start && pos <= end)
                            bare->InsertText(pos, wxT("/* \xE2\x86\x92 */"));
                        else
                            bare->InsertText(end, wxT("/* \xE2\x86\x92 */"));
                    }
                    bare->EndUndoAction();
                    bare->Update();
                });
        });
    delete bare;
    // The pattern puts the text after the first eight characters; sed passes shorter lines through
    // unchanged.
    const double sed = RunShell("sed 's/^\\(.\\{8\\}\\)/\\1\\/* \xE2\x86\x92 *\\//' '" + dir +
                                "/lines100k' > /dev/null");
    Print("insert at column 9 of 100,000 lines", insert.seconds, bareInsert.seconds, sed, "sed",
          1.0);
    delete editor;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::RunInFrame(argc, argv, "bench-columns", Bench);
}
