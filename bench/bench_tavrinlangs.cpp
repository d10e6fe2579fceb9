// Figures of wxTavrinLangs: finding the language of a file by its name, as
// every file open does, and saving and loading the user's overrides.

#include <wx/tavrin/tavrinlangs.h>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/sstream.h>
#include <wx/stopwatch.h>

#include <cstdio>

// Times name lookups first, while the file patterns are still the built-in ones, then gives each
// language an override and times saving and loading them. The loads read back what the saves left
// in the shared config, so that order has to stay.
int main(int argc, char** argv)
{
    wxInitializer init(argc, argv);
    if (!init.IsOk())
        return 1;

    wxTavrinLangs langs(true);
    const char* const names[] = {
        "main.cpp",  "Main.H",    "README",      "page.html",  "setup.py",   "Makefile",
        "configure", "notes.txt", "style.css",   "query.sql",  "data.xml",   "script.sh",
        "unit.pas",  "x.unknown", "Foo.Java",    "app.js",     "report.tex", "list.yaml",
        "lib.vhdl",  "tool.nut",  "C:\\a\\b.rb", "x.squirrel",
    };
    const int count = int(WXSIZEOF(names));
    wxFileName files[WXSIZEOF(names)];
    // Names are parsed before the clock starts, so the loop times the lookup alone.
    for (int n = 0; n < count; n++)
        files[n] = wxFileName(names[n]);

    const int rounds = 2000;
    // Summing the results gives the lookups a use, and the printed sum shows whether two runs
    // found the same languages. With 22 names and 2000 rounds the time is divided by 44000.
    long found = 0;
    wxStopWatch watch;
    for (int r = 0; r < rounds; r++)
        for (int n = 0; n < count; n++)
            found += langs.FindLanguageByFilename(files[n]);
    double perLookup = watch.TimeInMicro().ToDouble() / (rounds * count);
    std::printf("FindLanguageByFilename: %.2f us per name (%d names, checksum %ld)\n", perLookup,
                rounds * count, found);

    // An override for every language, saved and loaded again.
    for (int lang_n = 0; lang_n < langs.GetCount(); lang_n++)
    {
        if (!langs.HasLanguage(lang_n))
            continue;
        // The pattern is built from the language's own name: one called Ada would get *.xada.
        langs.SetUserFilePattern(lang_n, wxT("*.x") + langs.GetName(lang_n).Lower());
        if (langs.GetKeyWordsCount(lang_n) > 0)
            langs.SetUserKeyWords(lang_n, 0, wxT("extra words"));
    }
    wxStringInputStream empty(wxEmptyString);
    // Built from a stream, the config has no file behind it, so no disk access is timed.
    wxFileConfig config(empty);
    const int saves = 20;
    watch.Start();
    for (int r = 0; r < saves; r++)
        langs.SaveConfig(config, wxT("/wxTavrin/Languages"));
    double perSave = watch.Time() / double(saves);
    watch.Start();
    for (int r = 0; r < saves; r++)
    {
        // A fresh object each round keeps earlier loads out of the result, but its construction
        // counts towards the LoadConfig figure.
        wxTavrinLangs loaded(true);
        loaded.LoadConfig(config, wxT("/wxTavrin/Languages"));
    }
    double perLoad = watch.Time() / double(saves);
    std::printf("SaveConfig: %.2f ms, LoadConfig: %.2f ms (every language overridden)\n", perSave,
                perLoad);
    return 0;
}
