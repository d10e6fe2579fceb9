// Times the text tools over a document of 10 MB and prints the figures.

#include <wx/tavrin/tavrin.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>

#include <cstdio>

namespace
{

// About 10 MB of lines with tabs, runs of spaces and trailing whitespace.
wxString MakeDocument(size_t bytes)
{
    const char* const lines[] = {
        "\tint value = compute(first, second);   \n",
        "\t\tif (value > limit)\t\n",
        "        return value * factor;  \n",
        "    // a comment that is not indented with tabs\n",
        "}\n",
    };
    std::string text;
    text.reserve(bytes + 64);
    for (size_t n = 0; text.size() < bytes; n++)
        text += lines[n % WXSIZEOF(lines)];
    return wxString::FromUTF8(text.c_str(), text.size());
}

class BenchApp : public wxApp
{
public:
    virtual int OnRun() wxOVERRIDE
    {
        wxFrame* frame =
            new wxFrame(NULL, wxID_ANY, wxT("bench"), wxDefaultPosition, wxSize(800, 600));
        wxTavrin* editor = new wxTavrin(frame, wxID_ANY);
        frame->Show();
        editor->SetTabWidth(4);
        editor->SetIndent(4);
        editor->SetUseTabs(false);

        const wxString document(MakeDocument(10 * 1024 * 1024));
        const struct
        {
            const char* name;
            void (*run)(wxTavrin*);
        } tools[] = {
            {"tabs to spaces", [](wxTavrin* e) { e->ConvertTabsToSpaces(true, 0, -1); }},
            {"spaces to tabs", [](wxTavrin* e) { e->ConvertTabsToSpaces(false, 0, -1); }},
            {"remove trailing whitespace", [](wxTavrin* e) { e->RemoveTrailingWhitespace(0, -1); }},
            {"indent every line", [](wxTavrin* e) { e->IndentLines(4, 0, -1); }},
            {"unindent every line", [](wxTavrin* e) { e->IndentLines(-4, 0, -1); }},
        };

        printf("document: %d bytes, %d lines\n", (int)document.utf8_str().length(),
               (int)std::count(document.begin(), document.end(), wxT('\n')) + 1);
        for (size_t n = 0; n < WXSIZEOF(tools); n++)
        {
            editor->SetText(document);
            editor->EmptyUndoBuffer();
            wxStopWatch watch;
            tools[n].run(editor);
            const long ms = watch.Time();
            watch.Start();
            editor->Undo();
            const long undoMs = watch.Time();
            printf("%-28s %6ld ms   (undo %ld ms)\n", tools[n].name, ms, undoMs);
        }

        frame->Destroy();
        return 0;
    }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    return wxEntry(argc, argv);
}
