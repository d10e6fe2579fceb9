/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/fileplatform.cpp
// Purpose:     The operating system calls of file saving
/////////////////////////////////////////////////////////////////////////////

#include "fileplatform.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

wxTavrinFileFacts wxTavrinReadFileFacts(const wxString& path)
{
    wxTavrinFileFacts facts;
    struct stat st;
    if (stat(path.fn_str(), &st) != 0)
        return facts;
    facts.exists = true;
    facts.directory = S_ISDIR(st.st_mode);
    facts.writable = access(path.fn_str(), W_OK) == 0;
    facts.mode = st.st_mode & 07777;
    facts.owner = st.st_uid;
    facts.group = st.st_gid;
    return facts;
}

wxString wxTavrinResolveLinks(const wxString& path)
{
    wxString target = path;
    struct stat st;
    for (int n = 0; n < 40 && lstat(target.fn_str(), &st) == 0 && S_ISLNK(st.st_mode); n++)
    {
        char buf[4096];
        const ssize_t len = readlink(target.fn_str(), buf, sizeof(buf));
        if (len <= 0 || len == (ssize_t)sizeof(buf))
            break;
        wxFileName link(wxString(buf, *wxConvFileName, len));
        if (link.IsRelative())
            link.MakeAbsolute(wxFileName(target).GetPath());
        target = link.GetFullPath();
    }
    return target;
}

bool wxTavrinCreateReplacement(const wxString& target, wxTavrinReplacement& replacement)
{
    // A hidden name beside the target, so that the rename stays on one file
    // system.
    const wxFileName name(target);
    replacement.target = target;
    replacement.temp = wxFileName::CreateTempFileName(
        name.GetPathWithSep() + wxT(".") + name.GetFullName() + wxT("."), &replacement.file);
    return !replacement.temp.empty();
}

bool wxTavrinCopyModeAndOwner(wxTavrinReplacement& replacement, const wxTavrinFileFacts& facts)
{
    const int fd = replacement.file.fd();
    if (fchmod(fd, (mode_t)facts.mode) != 0)
        return false;
    // Without the right to give the file away it stays ours, as any rewrite
    // of the file would make it.
    if (fchown(fd, (uid_t)facts.owner, (gid_t)facts.group) != 0)
        errno = 0;
    return true;
}

bool wxTavrinSetNewFileMode(wxTavrinReplacement& replacement)
{
    const mode_t mask = umask(0);
    umask(mask);
    return fchmod(replacement.file.fd(), 0666 & ~mask) == 0;
}

bool wxTavrinCommitReplacement(wxTavrinReplacement& replacement)
{
    if (!replacement.file.Flush() || !replacement.file.Close() ||
        wxRename(replacement.temp, replacement.target) != 0)
        return false;
    replacement.temp.clear();
    return true;
}

void wxTavrinDiscardReplacement(wxTavrinReplacement& replacement)
{
    if (replacement.file.IsOpened())
        replacement.file.Close();
    if (!replacement.temp.empty())
        wxRemoveFile(replacement.temp);
    replacement.temp.clear();
}
