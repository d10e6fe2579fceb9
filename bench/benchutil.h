// Helpers shared by the benchmarks: timing with peak memory, best of a few
// runs, and large real source texts gathered from the system's headers.

#ifndef _TAVRIN_BENCH_BENCHUTIL_H_
#define _TAVRIN_BENCH_BENCHUTIL_H_

#include <wx/tavrin/wxext.h>

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include <malloc.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>

namespace bench
{

const int RUNS = 3;

struct Figures
{
    double seconds;
    double megabytes; // peak resident memory above the level before
};

inline long ReadStatusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.compare(0, strlen(key), key) == 0)
            return atol(line.c_str() + strlen(key));
    }
    return 0;
}

// Time and peak memory of one run; the peak counter is reset first.
inline Figures Measure(const std::function<void()>& run)
{
    malloc_trim(0);
    {
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    const long before = ReadStatusKb("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    run();
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(),
            (ReadStatusKb("VmHWM:") - before) / 1024.0};
}

// The best of a few runs, for time and for memory.
inline Figures Best(const std::function<Figures()>& run)
{
    Figures best = run();
    for (int n = 1; n < RUNS; n++)
    {
        const Figures f = run();
        best.seconds = std::min(best.seconds, f.seconds);
        best.megabytes = std::min(best.megabytes, f.megabytes);
    }
    return best;
}

// Headers from /usr/include, valid UTF-8 ones only (the common case), in
// a stable order, until the size is reached.
inline std::string GatherSources(size_t size)
{
    wxArrayString files;
    wxDir::GetAllFiles(wxT("/usr/include"), &files, wxT("*.h"));
    files.Sort();
    std::string text;
    for (size_t n = 0; n < files.size() && text.size() < size; n++)
    {
        wxFFile file(files[n], wxT("rb"));
        std::string bytes;
        char buf[65536];
        size_t got;
        while (file.IsOpened() && (got = file.Read(buf, sizeof(buf))) > 0)
            bytes.append(buf, got);
        if (wxIsValidUTF8(bytes.data(), bytes.size()))
            text += bytes;
    }
    text.resize(std::min(text.size(), size));
    return text;
}

// The sources of GatherSources written to folder/sources.cpp, whose path
// is returned; text receives them.
inline wxString WriteSources(const wxString& folder, size_t size, std::string* text)
{
    *text = GatherSources(size);
    const wxString path = folder + wxT("/sources.cpp");
    wxFFile file(path, wxT("wb"));
    file.Write(text->data(), text->size());
    return path;
}

// Starts the toolkit, shows a frame and makes a temporary folder named
// after prefix, runs the benchmark in them and cleans up; the exit status.
inline int RunInFrame(int argc, char** argv, const char* prefix,
                      const std::function<void(wxWindow* parent, const wxString& folder)>& run)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 1;
    wxFrame* frame = new wxFrame(NULL, wxID_ANY, wxT("bench"));
    frame->Show();

    wxCharBuffer folder(
        wxString(wxFileName::GetTempDir() + wxT("/") + prefix + wxT("-XXXXXX")).fn_str());
    const bool made = mkdtemp(folder.data()) != NULL;
    if (made)
    {
        const wxString dir(folder.data(), *wxConvFileName);
        run(frame, dir);
        wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
    }

    frame->Destroy();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return made ? 0 : 1;
}

} // namespace bench

#endif // _TAVRIN_BENCH_BENCHUTIL_H_
