// Times the text tools over a document of 39 MB, their undo and redo, beside
// the time of their sed or tr counterpart on the same bytes, and prints the
// figures and ratios.

#include <wx/tavrin/tavrin.h>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace
{

// Lines with tabs, runs of spaces and trailing whitespace.
wxString MakeDocument(size_t bytes)
{
    // Between them the five lines give every tool something to change: leading tabs, leading
    // spaces, and trailing blanks made of spaces or of a tab.
    const char* const lines[] = {
        "\tint value = compute(first, second);   \n",
        "\t\tif (value > limit)\t\n",
        "        return value * factor;  \n",
        "    // a comment that is not indented with tabs\n",
        "}\n",
    };
    std::string text;
    // The loop passes the target by less than one line, and the longest line is 48 bytes, so the
    // spare 64 bytes avoid a reallocation.
    text.reserve(bytes + 64);
    // One cycle of five lines is 145 bytes. For 39,000,000 bytes that makes 268,965 cycles and
    // three more lines, 39,000,020 bytes in all.
    for (size_t n = 0; text.size() < bytes; n++)
        text += lines[n % WXSIZEOF(lines)];
    return wxString::FromUTF8(text.c_str(), text.size());
}

// The whole benchmark runs in OnRun in place of the event loop, and the value returned there
// becomes the exit status.
class BenchApp : public wxApp
{
public:
    virtual int OnRun() wxOVERRIDE
    {
        wxFrame* frame =
            new wxFrame(NULL, wxID_ANY, wxT("bench"), wxDefaultPosition, wxSize(800, 600));
        wxTavrin* editor = new wxTavrin(frame, wxID_ANY);
        frame->Show();
        // A tab width and indent of 4, with spaces for indentation, match the four spaces written
        // into the sed commands.
        editor->SetTabWidth(4);
        editor->SetIndent(4);
        editor->SetUseTabs(false);

        const wxString document(MakeDocument(39 * 1000 * 1000));
        // The lambdas capture nothing, so they convert to plain function pointers. The shell
        // commands use relative names and rely on the cd put before them.
        const struct
        {
            const char* name;
            void (*run)(wxTavrin*);
            const char* shell; // the counterpart, from in to out
            bool upperFirst;   // on the text in upper case
        } tools[] = {
            {"tabs to spaces", [](wxTavrin* e) { e->ConvertTabsToSpaces(true, 0, -1); },
             "sed 's/\\t/    /g' in > out", false},
            {"spaces to tabs", [](wxTavrin* e) { e->ConvertTabsToSpaces(false, 0, -1); },
             "sed 's/    /\\t/g' in > out", false},
            {"remove trailing whitespace", [](wxTavrin* e) { e->RemoveTrailingWhitespace(0, -1); },
             "sed 's/[ \\t]*$//' in > out", false},
            {"trailing blanks, 2 lines",
             [](wxTavrin* e)
             {
                 e->RemoveTrailingWhitespace(0, 0);
                 // The text ends with a line break, so the last line is empty and the last one
                 // with text is at count - 2.
                 e->RemoveTrailingWhitespace(e->GetLineCount() - 2, e->GetLineCount() - 2);
             },
             "sed '1s/[ \\t]*$//;$s/[ \\t]*$//' in > out", false},
            {"indent every line", [](wxTavrin* e) { e->IndentLines(4, 0, -1); },
             "sed 's/^/    /' in > out", false},
            {"unindent every line", [](wxTavrin* e) { e->IndentLines(-4, 0, -1); },
             "sed 's/^    //' in > out", false},
            // over the whole text, selected beforehand
            {"uppercase", [](wxTavrin* e) { e->ChangeCase(true); }, "tr a-z A-Z < in > out", false},
            {"lowercase", [](wxTavrin* e) { e->ChangeCase(false); }, "tr A-Z a-z < upper > out",
             true},
        };

        const wxScopedCharBuffer utf8 = document.utf8_str();
        printf("document: %d bytes, %d lines\n", (int)utf8.length(),
               (int)std::count(document.begin(), document.end(), wxT('\n')) + 1);
        const wxString folder = wxFileName::CreateTempFileName(wxT("bench-tools"));
        // CreateTempFileName creates a file, which has to go before a folder can take its name.
        wxRemoveFile(folder);
        wxMkdir(folder);
        // The temporary stream is closed at the end of the statement, so the data is written out
        // before a command reads it.
        std::ofstream(wxString(folder + wxT("/in")).fn_str()).write(utf8.data(), utf8.length());
        const wxScopedCharBuffer upper = document.Upper().utf8_str();
        std::ofstream(wxString(folder + wxT("/upper")).fn_str())
            .write(upper.data(), upper.length());
        for (size_t n = 0; n < WXSIZEOF(tools); n++)
        {
            editor->SetText(document);
            // Loading the text must not stay in the undo history, or Undo could reach past the
            // tool's own change.
            editor->EmptyUndoBuffer();
            editor->SelectAll();
            if (tools[n].upperFirst)
            {
                // Puts the editor in the same state as the file "upper", outside the timed part
                // and the undo history.
                editor->ChangeCase(true);
                editor->EmptyUndoBuffer();
            }
            wxStopWatch watch;
            tools[n].run(editor);
            const long ms = watch.Time();
            watch.Start();
            editor->Undo();
            const long undoMs = watch.Time();
            watch.Start();
            editor->Redo();
            const long redoMs = watch.Time();

            const std::string command =
                std::string("cd '") + (const char*)folder.fn_str() + "' && " + tools[n].shell;
            // This time includes starting the shell and, unlike the editor's, reading and writing
            // files.
            watch.Start();
            const int status = system(command.c_str());
            const long shellMs = watch.Time();
            // The ratio leaves out undo and redo. 300 ms against 120 ms gives 2.50; a shell time
            // of 0 counts as 1 ms, to avoid dividing by zero.
            printf("%-26s %5ld ms (undo %4ld ms, redo %4ld ms) | %-38s %5ld ms%s | ratio %5.2f\n",
                   tools[n].name, ms, undoMs, redoMs, tools[n].shell, shellMs,
                   status ? " FAILED" : "", ms / double(wxMax(shellMs, 1L)));
        }
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);

        frame->Destroy();
        return 0;
    }
};

} // namespace

// Defines the application's creation without a main function, since main follows below.
wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    return wxEntry(argc, argv);
}
