// What the fuzz targets share: the toolkit started as a GUI, assertions
// and broken checks as findings, message boxes answered at once, and a
// scratch folder for the files an input makes.

#ifndef TAVRIN_FUZZING_H
#define TAVRIN_FUZZING_H

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/defs.h>
#include <wx/modalhook.h>
#include <wx/string.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace tavrin
{
namespace fuzz
{

// A check that failed: the fuzzer keeps the input.
[[noreturn]] inline void Finding(const char* what)
{
    fprintf(stderr, "%s\n", what);
    abort();
}

// Any assertion of the toolkit or the library is a finding.
inline void AbortOnAssert(const wxString& file, int line, const wxString& func,
                          const wxString& cond, const wxString& msg)
{
    fprintf(stderr, "assertion in %s (%s:%d): %s %s\n", (const char*)func.utf8_str(),
            (const char*)file.utf8_str(), line, (const char*)cond.utf8_str(),
            (const char*)msg.utf8_str());
    abort();
}

// Answers every modal dialog at once with m_id, and counts them.
class AnswerDialogs : public wxModalDialogHook
{
public:
    int m_id = wxID_OK;
    int m_count = 0;

protected:
    virtual int Enter(wxDialog*) wxOVERRIDE
    {
        m_count++;
        return m_id;
    }
    virtual void Exit(wxDialog*) wxOVERRIDE {}
};

// Starts the toolkit as a GUI (on an X display; `make fuzz` provides a
// virtual one). The toolkit sees only the program name; the options are
// the fuzzer's.
inline void StartToolkit(char* program, AnswerDialogs& answer)
{
    int wxArgc = 1;
    char* wxArgv[] = {program, NULL};
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp->CallOnInit())
        abort();
    wxSetAssertHandler(AbortOnAssert);
    answer.Register();
}

// A new folder for the files of the run, in memory where there is one:
// files are written for every input.
inline wxString MakeScratchFolder(const char* name)
{
    std::string inMemory = std::string("/dev/shm/") + name + "-XXXXXX";
    std::string temporary = std::string("/tmp/") + name + "-XXXXXX";
    const char* made = mkdtemp(&inMemory[0]);
    if (!made)
        made = mkdtemp(&temporary[0]);
    if (!made)
        abort();
    return wxString::FromUTF8(made);
}

} // namespace fuzz
} // namespace tavrin

#endif // TAVRIN_FUZZING_H
