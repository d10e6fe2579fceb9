// Find and replace on 39 MB of real C and C++ headers: find all of a common
// identifier with its result list, replace all of it, highlight all and a
// failed search, each by the editor with the application's own option set
// (languages on), beside a bare wxStyledTextCtrl doing the same searches, the
// command-line tools (grep -o, sed) and vim where installed, on the same
// bytes in the same run. Prints the times and their ratios.

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinlangs.h>

#include "benchutil.h"
#include "wxtavrin.h"

#include <wx/combobox.h>
#include <wx/utils.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

using bench::Best;
using bench::Figures;
using bench::Measure;

// The size in bytes asked of GatherSources; the lengths checked below are compared with the text
// actually received.
const size_t SIZE = 39000000;
// The base flags of the editor's searches. Case counts, as it does for grep, sed and the bare
// control by their own settings, so that the numbers of matches can be compared.
const int MATCHCASE = TAVRIN_FR_MATCHCASE | TAVRIN_FR_DOWN;

// The search goes on one byte after each hit, so overlapping hits would count: "aa" is found twice
// in "aaa". None of the words in ChooseWord begins and ends with the same letter, so they cannot
// overlap themselves and the count equals that of a search that goes on after each match.
size_t CountOccurrences(const std::string& text, const std::string& word)
{
    size_t count = 0;
    for (size_t pos = text.find(word); pos != std::string::npos; pos = text.find(word, pos + 1))
        count++;
    return count;
}

// Of a few common identifiers, the one found closest to 100,000 times.
std::string ChooseWord(const std::string& text, size_t* count)
{
    std::string best;
    *count = 0;
    for (const char* word : {"int", "const", "struct", "return", "size_t", "define", "void", "type",
                             "name", "for", "if", "typename", "std", "value", "id", "ret", "size"})
    {
        // Hits inside longer words count too, such as "int" in "print", which matches the searches
        // below, as none of them asks for whole words.
        const size_t n = CountOccurrences(text, word);
        // The distance from 100,000 decides: 40,000 hits are 60,000 off and 120,000 hits are
        // 20,000 off, so the second word wins. The first word is taken whatever its count, and on
        // a tie the earlier word stays.
        const long off = labs((long)n - 100000), bestOff = labs((long)*count - 100000);
        if (best.empty() || off < bestOff)
        {
            best = word;
            *count = n;
        }
    }
    return best;
}

// A shell command's time, best of a few runs.
double RunCommand(const std::string& command)
{
    // The exit status is ignored on purpose: grep returns 1 when it finds nothing, which is the
    // expected result for the absent identifier. The time includes starting the shell.
    return Best([&]() { return Measure([&]() { (void)system(command.c_str()); }); }).seconds;
}

bool Installed(const char* program)
{
    return system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The floor and cmd times are divisors and always printed, while peer is optional: a value of zero
// or less, as when vim is not installed, leaves it out.
void Report(const char* what, double ours, double floor, const char* cmdName, double cmd,
            double peer, double target)
{
    printf("%-22s Orbek %6.3f s | bare control %6.3f s (x%5.2f) | %-8s %6.3f s (x%5.2f)", what,
           ours, floor, ours / floor, cmdName, cmd, ours / cmd);
    if (peer > 0)
        printf(" | vim %6.3f s (x%5.2f)", peer, ours / peer);
    // Both conditions must hold. A replace of 0.8 s is within a target of 1.0 s, but beside a sed
    // of 0.05 s it is sixteen times slower, so it is reported as MISSED.
    printf(" | target %.1f s and x10: %s\n", target,
           ours <= target && ours <= 10 * cmd ? "met" : "MISSED");
}

// The tools run first on the file, then the bare control, then the editor. Each is given the same
// bytes, and expected is the number of matches that the editor's results are checked against.
void Bench(wxWindow* parent, const wxString& folder)
{
    const std::string text = bench::GatherSources(SIZE);
    const wxString path = folder + wxT("/sources.h");
    {
        // The block closes the file before the commands and the editor read it.
        wxFFile out(path, wxT("wb"));
        out.Write(text.data(), text.size());
    }
    size_t expected = 0;
    const std::string word = ChooseWord(text, &expected);
    // The replacement contains the word itself, so any replacing loop must go on after the
    // inserted text and never search it again.
    const std::string replacement = word + "_x";
    const std::string absent = "no_such_identifier_anywhere";
    const wxString wword(word), wreplacement(replacement), wabsent(absent);
    printf("%.1f MB of headers, \"%s\" %zu times\n", text.size() / 1e6, word.c_str(), expected);

    // The command-line tools on the same file.
    // Their output goes to a file: grep stops at the first match when it
    // writes to /dev/null.
    const std::string file = std::string(path.fn_str());
    const std::string out = " >'" + std::string(wxString(folder + wxT("/out.txt")).fn_str()) + "'";
    // With -o grep writes every match on a line of its own, which makes it the nearest tool to a
    // find all with a list; -F takes the word literally.
    const double grepAll = RunCommand("grep -o -F '" + word + "' '" + file + "'" + out);
    const double sedAll =
        RunCommand("sed 's/" + word + "/" + replacement + "/g' '" + file + "'" + out);
    // A count needs no output for each line, so this is the time of reading the whole file without
    // a match.
    const double grepNone = RunCommand("grep -c -F '" + absent + "' '" + file + "'" + out);
    printf("grep -o %.0f MB/s, sed %.0f MB/s\n", text.size() / 1e6 / grepAll,
           text.size() / 1e6 / sedAll);

    // vim, when installed: its time beyond loading the file and quitting.
    double vimAll = 0, vimSub = 0, vimNone = 0;
    // Without vim the three times stay 0, and Report then prints no vim column.
    if (Installed("vim"))
    {
        // Silent Ex mode without a vimrc or viminfo file, so the user's own settings do not affect
        // the times.
        const std::string vim = "vim -es -u NONE -i NONE -N ";
        // Loading and quitting alone is timed first and subtracted from the three commands below,
        // which leaves roughly the work of the command itself.
        const double load = RunCommand(vim + "-c 'q!' '" + file + "'");
        // The n flag only counts the matches and changes nothing.
        vimAll = RunCommand(vim + "-c '%s/" + word + "//gn' -c 'q!' '" + file + "'" + out) - load;
        // Quitting with q! throws the changed text away, so the file stays as it was for the runs
        // after it.
        vimSub = RunCommand(vim + "-c '%s/" + word + "/" + replacement + "/g' -c 'q!' '" + file +
                            "'" + out) -
                 load;
        vimNone =
            RunCommand(vim + "-c 'silent! /" + absent + "' -c 'q!' '" + file + "'" + out) - load;
    }

    // The floor: a bare control searching with the same calls.
    wxStyledTextCtrl* bare = new wxStyledTextCtrl(parent, wxID_ANY);
    bare->SetCodePage(wxSTC_CP_UTF8);
    // Undo collection is off from before the clearing until after the adding, so neither the old
    // nor the new 39 MB goes into the undo history.
    auto bareLoad = [&]()
    {
        bare->SetUndoCollection(false);
        bare->ClearAll();
        bare->AddTextRaw(text.data(), (int)text.size());
        bare->SetUndoCollection(true);
        bare->EmptyUndoBuffer();
    };
    bareLoad();
    // Appends the start and end of each match to the two vectors. The next search begins at the
    // end of the last match: for "int" in "int int" it finds 0 to 3, then 4 to 7, then nothing.
    auto bareMatches = [&](std::vector<int>* starts, std::vector<int>* ends)
    {
        bare->SetSearchFlags(wxSTC_FIND_MATCHCASE);
        const int length = bare->GetLength();
        for (int pos = 0;;)
        {
            // A successful search moves the target onto the match, so the range up to the end of
            // the document must be set again each time.
            bare->SetTargetRange(pos, length);
            const int found = bare->SearchInTarget(wword);
            if (found < 0)
                break;
            pos = bare->GetTargetEnd();
            starts->push_back(found);
            ends->push_back(pos);
        }
    };
    const double bareFind = Best(
                                [&]()
                                {
                                    return Measure(
                                        [&]()
                                        {
                                            // The vectors are made anew in each run, since
                                            // bareMatches only appends to them.
                                            std::vector<int> s, e;
                                            bareMatches(&s, &e);
                                        });
                                })
                                .seconds;
    const double bareHighlight = Best(
                                     [&]()
                                     {
                                         // The marks of the previous run are cleared before the
                                         // clock starts, so each run fills ranges in an unmarked
                                         // document.
                                         bare->SetIndicatorCurrent(0);
                                         bare->IndicatorClearRange(0, bare->GetLength());
                                         return Measure(
                                             [&]()
                                             {
                                                 std::vector<int> s, e;
                                                 bareMatches(&s, &e);
                                                 bare->SetIndicatorCurrent(0);
                                                 // All matches are collected before the first is
                                                 // marked. IndicatorFillRange takes a start and a
                                                 // length, hence the subtraction.
                                                 for (size_t n = 0; n < s.size(); n++)
                                                     bare->IndicatorFillRange(s[n], e[n] - s[n]);
                                             });
                                     })
                                     .seconds;
    const double bareReplace =
        Best(
            [&]()
            {
                // The previous run has replaced every match, so the text is loaded again, outside
                // the clock.
                bareLoad();
                return Measure(
                    [&]()
                    {
                        bare->SetSearchFlags(wxSTC_FIND_MATCHCASE);
                        // The whole loop becomes one undo action, like the replace all of the
                        // editor that it is compared with.
                        bare->BeginUndoAction();
                        for (int pos = 0;;)
                        {
                            // The length is asked for in each round because every replacement
                            // makes the document two bytes longer.
                            bare->SetTargetRange(pos, bare->GetLength());
                            if (bare->SearchInTarget(wword) < 0)
                                break;
                            // ReplaceTarget returns the length of the new text. When "int" at 10
                            // becomes "int_x", the search goes on at 15; from 10 it would find the
                            // same word again and never end.
                            pos = bare->GetTargetStart() + bare->ReplaceTarget(wreplacement);
                        }
                        bare->EndUndoAction();
                    });
            })
            .seconds;
    const double bareNone = Best(
                                [&]()
                                {
                                    return Measure(
                                        [&]()
                                        {
                                            // The search flags set by the replace runs still hold
                                            // here.
                                            bare->SetTargetRange(0, bare->GetLength());
                                            bare->SearchInTarget(wabsent);
                                        });
                                })
                                .seconds;
    bare->Destroy();

    // Orbek's editor with the application's option set, the file loaded as
    // C++, and a find panel aimed at it with find all checked.
    wxTavrinOptions options(wxTavrinApp::CreateDefaultOptions());
    // The editor's options and the find panel share this one object. Its flags are changed after
    // loading, and the strings found are read from it after the runs.
    wxTavrinFindReplaceData* data = new wxTavrinFindReplaceData(MATCHCASE);
    options.SetFindReplaceData(data, false);
    wxTavrin* editor = new wxTavrin(parent, wxID_ANY);
    editor->CreateOptions(options);
    editor->LoadFile(path, wxEmptyString, false);
    // A wrong language or a length that differs from the source bytes would make the times below
    // meaningless, so it is reported.
    if (editor->GetLanguageId() != TAVRIN_LANG_CPP || (size_t)editor->GetLength() != text.size())
        printf("LOAD FAILED\n");

    // Find all over the whole document is switched on only now, before the panel is made from this
    // data.
    data->SetFlags(MATCHCASE | TAVRIN_FR_FINDALL | TAVRIN_FR_WHOLEDOC);
    wxTavrinFindReplacePanel* panel = new wxTavrinFindReplacePanel(parent, wxID_ANY, data);
    panel->SetTargetWindow(editor);
    panel->GetFindCombo()->SetValue(wword);
    panel->UpdateFindFlags();
    // Until the list shows, and until its colours and marks are complete
    // (the rest of them is done when idle).
    double findAllShown = 0;
    const double findAll =
        Best(
            [&]()
            {
                return Measure(
                    [&]()
                    {
                        const auto start = std::chrono::steady_clock::now();
                        panel->SendEvent(wxEVT_FIND_NEXT);
                        // This is the time until the event has been handled, before any idle work.
                        // It keeps the value of the last run, while findAll is the best of the
                        // runs.
                        findAllShown =
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                                .count();
                        // ProcessIdle returns true as long as more idle time is wanted, so the
                        // empty loop carries on until the remaining colours and marks are done,
                        // within the clock.
                        while (wxTheApp->ProcessIdle())
                        {
                        }
                    });
            })
            .seconds;
    // The matches are checked in the data and in the result editor. One is taken off the line
    // count because a text ending in a line end has an empty last line. Each run must start a new
    // list, or the numbers would be multiples of expected.
    const size_t listed = data->GetFindAllStrings().GetCount();
    const int listLines = panel->GetResultEditor()->GetLineCount() - 1;
    if (listed != expected || listLines != (int)expected)
        printf("FIND ALL FOUND %zu, LISTED %d\n", listed, listLines);
    panel->Destroy();

    // Each run marks a document without marks, as a user's first one does.
    const double highlight =
        Best(
            [&]()
            {
                editor->ClearAllIndicators(TAVRIN_INDICS_MASK);
                return Measure([&]() { editor->IndicateAllStrings(wword, MATCHCASE); });
            })
            .seconds;
    const double none =
        Best(
            [&]()
            {
                return Measure(
                    [&]()
                    {
                        // Without a match the search has to go through the text to its end, which
                        // is the cost wanted here.
                        editor->FindString(wabsent, 0, -1, MATCHCASE,
                                           TAVRIN_FINDSTRING_SELECT | TAVRIN_FINDSTRING_GOTO);
                    });
            })
            .seconds;

    int replaced = 0;
    double undo = 0;
    const double replace =
        Best(
            [&]()
            {
                const Figures f = Measure(
                    [&]()
                    { replaced = editor->ReplaceAllStrings(wword, wreplacement, MATCHCASE); });
                // The undo brings the original text back for the next run and is timed apart, so
                // only the replacing counts in the result. The undo time kept is that of the last
                // run.
                const Figures u = Measure([&]() { editor->Undo(); });
                undo = u.seconds;
                // After one undo nothing may be left to undo and the length must be that of the
                // source text again.
                if (editor->CanUndo() || (size_t)editor->GetLength() != text.size())
                    printf("REPLACE ALL IS NOT ONE UNDO ACTION\n");
                return f;
            })
            .seconds;
    if ((size_t)replaced != expected)
        printf("REPLACED %d\n", replaced);
    editor->Destroy();

    Report("find all with list", findAll, bareFind, "grep -o", grepAll, vimAll, 1.0);
    printf("%-22s the list shows after %.3f s (x%5.2f grep -o)\n", "", findAllShown,
           findAllShown / grepAll);
    Report("replace all", replace, bareReplace, "sed", sedAll, vimSub, 1.0);
    printf("%-22s undo of the replace all %.3f s\n", "", undo);
    // Highlighting has no counterpart among the tools, so the searches of grep and vim for the
    // same word stand beside it.
    Report("highlight all", highlight, bareHighlight, "grep -o", grepAll, vimAll, 0.5);
    Report("failed search", none, bareNone, "grep -c", grepNone, vimNone, 1.0);
}

} // namespace

int main(int argc, char** argv)
{
    return bench::RunInFrame(argc, argv, "bench-find",
                             [](wxWindow* frame, const wxString& dir) { Bench(frame, dir); });
}
