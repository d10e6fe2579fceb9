// Loading and saving large files: wxTavrin::LoadFile against the bare styled
// text control's fastest load of the same bytes, and wxTavrin::SaveFile
// against plain write calls, on real C and C++ headers of about 1, 10 and
// 39 MB gathered from /usr/include, each as valid UTF-8 and with one
// ISO-8859-1 byte. The editor has the application's own option set, with
// its languages. Prints time and peak memory.

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinlangs.h>
#include <wx/tavrin/wxext.h>

#include "benchutil.h"
#include "wxtavrin.h"

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/frame.h>

#include <fcntl.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace
{

using bench::Best;
using bench::Figures;
using bench::GatherSources;
using bench::Measure;

// Takes the size from the end offset and reads straight into a string of that size, so the bytes
// are held only once.
std::string ReadAll(const char* path)
{
    std::string bytes;
    const int fd = open(path, O_RDONLY);
    const off_t len = lseek(fd, 0, SEEK_END);
    lseek(fd, 0, SEEK_SET);
    bytes.resize(len);
    ssize_t got = 0;
    // A single read may return fewer bytes than asked for, so the loop goes on from got until the
    // size is reached. An error or an early end of the file stops it, and the bytes not read stay
    // zero.
    while (got < len)
    {
        const ssize_t n = read(fd, &bytes[got], len - got);
        if (n <= 0)
            break;
        got += n;
    }
    close(fd);
    return bytes;
}

// Returns true only when every byte was written, the optional fsync succeeded and the file closed
// without error. With flush the time includes waiting for the storage device, otherwise only
// handing the bytes to the system.
bool WritePlain(const char* path, const char* bytes, size_t len, bool flush)
{
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0;
    while (ok && len > 0)
    {
        // A write may take only part of the bytes, so pointer and length move on by what was
        // taken. On failure n is not positive, and ok ends the loop before the moved values are
        // used.
        const ssize_t n = write(fd, bytes, len);
        ok = n > 0;
        bytes += n;
        len -= n;
    }
    if (flush && ok)
        ok = fsync(fd) == 0;
    // The call to close stands first so that it also runs after a failed write; behind ok it would
    // be skipped and the descriptor left open.
    return close(fd) == 0 && ok;
}

void Report(const char* what, const Figures& ours, const Figures& base, const char* baseName,
            bool memory)
{
    printf("  %-5s wxTavrin %7.3f s %7.1f MB | %-16s %7.3f s %7.1f MB | ratio %5.2f time", what,
           ours.seconds, ours.megabytes, baseName, base.seconds, base.megabytes,
           ours.seconds / base.seconds);
    // The base is raised to at least 0.1 MB, as a load that shows almost no memory growth would
    // give an endless or meaningless ratio.
    if (memory)
        printf(" %5.2f memory", ours.megabytes / std::max(base.megabytes, 0.1));
    printf("\n");
}

void Bench(wxWindow* parent, const wxString& folder, size_t size, bool latin1)
{
    std::string text = GatherSources(size);
    if (latin1)
        text[text.size() / 2] = '\xE9'; // no longer UTF-8
    // The length as UTF-8: as ISO-8859-1 every byte above 0x7F takes two.
    const size_t textLen =
        text.size() + (latin1 ? std::count_if(text.begin(), text.end(),
                                              [](char c) { return (unsigned char)c >= 0x80; })
                              : 0);
    const wxString path = folder + wxT("/sources.h");
    WritePlain(path.fn_str(), text.data(), text.size(), false);
    printf("%.1f MB of headers%s\n", text.size() / 1e6, latin1 ? ", one ISO-8859-1 byte" : "");

    const Figures bare = Best(
        [&]()
        {
            // Each run gets a new control, made and deleted outside the clock, so no run profits
            // from memory that an earlier load has left in the control.
            wxStyledTextCtrl* ctrl = new wxStyledTextCtrl(parent, wxID_ANY);
            const Figures f = Measure(
                [&]()
                {
                    // Reading the file is part of the measured time, as it is for LoadFile.
                    const std::string bytes = ReadAll(path.fn_str());
                    // These calls take away what slows a raw load: change events, undo records and
                    // the repeated growing of the buffer. The bytes then go in without conversion
                    // to a wxString.
                    ctrl->SetModEventMask(0);
                    ctrl->SetUndoCollection(false);
                    ctrl->Allocate((int)bytes.size() + 1);
                    ctrl->AddTextRaw(bytes.data(), (int)bytes.size());
                });
            delete ctrl;
            return f;
        });

    wxTavrinOptions options(wxTavrinApp::CreateDefaultOptions());
    wxTavrin* editor = NULL;
    const Figures load = Best(
        [&]()
        {
            // The editor of the previous run goes first; in the first run the pointer is NULL and
            // delete does nothing. The editor of the last run stays and is used for the saving
            // below.
            delete editor;
            editor = new wxTavrin(parent, wxID_ANY);
            editor->CreateOptions(options);
            editor->SetLanguage(TAVRIN_LANG_CPP);
            return Measure([&]() { editor->LoadFile(path); });
        });
    // The length is that of the text as UTF-8. One byte 0xE9 in 1,000,000 otherwise ASCII bytes
    // becomes two, so 1,000,001 is expected. The language set before the load must also have
    // survived it.
    if ((size_t)editor->GetLength() != textLen || editor->GetLanguageId() != TAVRIN_LANG_CPP)
        printf("  LOAD FAILED\n");
    Report("load", load, bare, "bare control", true);

    const wxString plainPath = folder + wxT("/plain.h");
    // This points into the editor's own buffer and holds only until the text changes, so the plain
    // writes use it before the editor is touched again.
    const char* bytes = editor->GetCharacterPointer();
    const Figures plain =
        Best([&]()
             { return Measure([&]() { WritePlain(plainPath.fn_str(), bytes, textLen, false); }); });
    const Figures plainSynced = Best(
        [&]() { return Measure([&]() { WritePlain(plainPath.fn_str(), bytes, textLen, true); }); });
    const Figures save = Best(
        [&]()
        {
            // A save leaves the document unmodified, so it is marked as modified again before each
            // run, outside the clock.
            editor->MarkDirty();
            return Measure([&]() { editor->SaveFile(false); });
        });
    // A save that worked leaves a valid file time and a document that is no longer modified.
    if (!editor->GetFileModificationTime().IsValid() || editor->IsModified())
        printf("  SAVE FAILED\n");
    // The same save is set against two floors, as waiting for the storage device can outweigh the
    // writing itself.
    Report("save", save, plain, "write", false);
    Report("save", save, plainSynced, "write and fsync", false);
    delete editor;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::RunInFrame(argc, argv, "bench-load",
                             [](wxWindow* frame, const wxString& dir)
                             {
                                 // Each size runs first as plain headers and then with the one
                                 // changed byte, which makes six rounds, each with its own
                                 // controls and options.
                                 for (size_t size : {1000000, 10000000, 39000000})
                                     for (bool latin1 : {false, true})
                                         Bench(frame, dir, size, latin1);
                             });
}
