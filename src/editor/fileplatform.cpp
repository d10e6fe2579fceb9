/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/fileplatform.cpp
// Purpose:     The operating system calls of loading and saving
/////////////////////////////////////////////////////////////////////////////

#include "fileplatform.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace
{

// The temporaries of a save are called ".<name>" followed by this and six
// characters, so that the next save of the same file knows them.
const char TAVRIN_TEMP_MARK[] = ".tavrin-save-";

// Used for stat() and fstat() results alike, so stamps taken by name and by descriptor can be
// compared. Of the mode only the permission bits are kept.
wxTavrinDiskStamp StampOf(const struct stat& st)
{
    wxTavrinDiskStamp stamp;
    stamp.valid = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.mtimeSec = st.st_mtim.tv_sec;
    stamp.mtimeNsec = st.st_mtim.tv_nsec;
    stamp.mode = st.st_mode & 07777;
    return stamp;
}

// For /d/a.txt this is ".a.txt.tavrin-save-". CreateTemp() and Commit() append six hex digits, and
// wxTavrinRemoveStaleTemps() looks for that shape.
wxString TempPrefix(const wxString& path)
{
    return wxT(".") + wxFileName(path).GetFullName() + wxString::FromAscii(TAVRIN_TEMP_MARK);
}

// Flushes a folder, so that a rename in it survives a power cut.
void SyncFolder(const wxString& folder)
{
    const int fd = open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

// write() may take fewer bytes than asked for, so the loop goes on with the rest. On false errno
// is set, and part of the data may have been written.
bool WriteFully(int fd, const char* buf, size_t len)
{
    while (len > 0)
    {
        const ssize_t n = write(fd, buf, len);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            // A result of 0 sets no errno, so without this an old, unrelated error would be
            // reported.
            if (n == 0)
                errno = EIO;
            return false;
        }
        buf += n;
        len -= (size_t)n;
    }
    return true;
}

} // namespace

// The mode is left out, so a change of permissions alone does not make a new version.
bool wxTavrinDiskStamp::IsSameVersion(const wxTavrinDiskStamp& other) const
{
    return valid == other.valid && device == other.device && inode == other.inode &&
           size == other.size && mtimeSec == other.mtimeSec && mtimeNsec == other.mtimeNsec;
}

wxTavrinDiskStamp wxTavrinDiskStamp::Read(const wxString& path)
{
    struct stat st;
    if (stat(path.fn_str(), &st) != 0)
        return wxTavrinDiskStamp();
    return StampOf(st);
}

// Any failure of stat() returns the default facts; exists is set only after it succeeds.
wxTavrinFileFacts wxTavrinReadFileFacts(const wxString& path)
{
    wxTavrinFileFacts facts;
    struct stat st;
    if (stat(path.fn_str(), &st) != 0)
        return facts;
    facts.exists = true;
    facts.directory = S_ISDIR(st.st_mode);
    facts.regular = S_ISREG(st.st_mode);
    facts.owner = st.st_uid;
    facts.group = st.st_gid;
    facts.links = st.st_nlink;
    facts.stamp = StampOf(st);
    return facts;
}

// Follows a chain of links to the last name, which need not exist: a dangling link gives its
// missing target. The limit of 40 steps ends a loop of links.
wxString wxTavrinResolveLinks(const wxString& path)
{
    wxString target = path;
    struct stat st;
    for (int n = 0; n < 40 && lstat(target.fn_str(), &st) == 0 && S_ISLNK(st.st_mode); n++)
    {
        char buf[4096];
        const ssize_t len = readlink(target.fn_str(), buf, sizeof(buf));
        // A full buffer may mean a name that was cut off, so the link is not followed.
        if (len <= 0 || len == (ssize_t)sizeof(buf))
            break;
        wxFileName link(wxString(buf, *wxConvFileName, len));
        // A relative target counts from the folder of the link: /a/l pointing to n.txt gives
        // /a/n.txt.
        if (link.IsRelative())
            link.MakeAbsolute(wxFileName(target).GetPath());
        target = link.GetFullPath();
    }
    return target;
}

// The kind of a file that is not one to edit, in words.
static wxString DescribeSpecialFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return _("It is a folder, not a file.");
    if (S_ISFIFO(mode))
        return _("It is a named pipe, not a file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return _("It is a device, not a file.");
    return _("It is not a regular file.");
}

// On success file owns the descriptor and stamp describes the very file that was opened. On
// failure reason is set and file is left alone.
bool wxTavrinOpenForReading(const wxString& path, wxFile& file, wxTavrinDiskStamp& stamp,
                            wxString& reason)
{
    // The type first: opening a device may already do something.
    struct stat st;
    if (stat(path.fn_str(), &st) != 0)
    {
        reason = wxSysErrorMsgStr(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode))
    {
        reason = DescribeSpecialFile(st.st_mode);
        return false;
    }
    // Without blocking, in case the name was replaced by a pipe meanwhile.
    const int fd = open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
    {
        reason = wxSysErrorMsgStr(errno);
        return false;
    }
    // Checked again on the descriptor, because the name may stand for another file by now.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        reason = DescribeSpecialFile(st.st_mode);
        close(fd);
        return false;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    stamp = StampOf(st);
    file.Attach(fd);
    return true;
}

void wxTavrinRemoveStaleTemps(const wxString& folder, const wxString& path)
{
    DIR* dir = opendir(folder.fn_str());
    if (!dir)
        return;
    const wxCharBuffer prefix = TempPrefix(path).fn_str();
    const size_t prefixLen = strlen(prefix.data());
    const std::string base(folder.fn_str());
    while (const struct dirent* entry = readdir(dir))
    {
        // For a.txt the prefix has 19 bytes, so only names of exactly 25 bytes match; others that
        // merely start alike are kept.
        if (strncmp(entry->d_name, prefix.data(), prefixLen) != 0 ||
            strlen(entry->d_name) != prefixLen + 6)
            continue;
        // Only ours: another user's file is none of this save's business.
        const std::string name = base + "/" + entry->d_name;
        struct stat st;
        // lstat() does not follow links, so a link with a matching name is left in place.
        if (lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid())
            unlink(name.c_str());
    }
    closedir(dir);
}

// Returns false so that a caller can record the error and leave in one statement.
bool wxTavrinSafeSave::Fail(int err)
{
    m_error = wxSysErrorMsgStr(err);
    return false;
}

// Opens m_file for the new contents. An unnamed file leaves m_temp empty and vanishes when closed;
// the name of any other goes into m_temp for Discard() to delete. Mode 0600 shuts out other users
// until Open() sets the final mode.
bool wxTavrinSafeSave::CreateTemp(const wxString& folder, bool unnamed)
{
    const wxCharBuffer dir = folder.fn_str();
#ifdef O_TMPFILE
    // An unnamed file needs /proc to be given a name later.
    if (unnamed && access("/proc/self/fd", X_OK) == 0)
    {
        const int fd = open(dir.data(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0)
        {
            m_file.Attach(fd);
            m_writtenBack = 0;
            m_unnamed = true;
            return true;
        }
        // File systems without unnamed files say so in several ways.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
            return Fail(errno);
    }
#else
    wxUnusedVar(unnamed);
#endif
    static unsigned s_counter = 0;
    const wxString prefix = folder + wxT("/") + TempPrefix(m_target);
    for (int attempt = 0; attempt < 100; attempt++)
    {
        const unsigned long seed =
            (unsigned long)getpid() * 2654435761UL + (unsigned long)time(NULL) + ++s_counter * 7919;
        // The mask leaves 24 bits, at most six hex digits, padded to the six that
        // wxTavrinRemoveStaleTemps() expects. If O_EXCL finds the name taken, the counter gives
        // the next attempt another one.
        const wxString name = prefix + wxString::Format(wxT("%06lx"), seed & 0xFFFFFF);
        const int fd = open(name.fn_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0)
        {
            m_file.Attach(fd);
            m_writtenBack = 0;
            m_temp = name;
            return true;
        }
        if (errno != EEXIST)
            return Fail(errno);
    }
    return Fail(EEXIST);
}

void wxTavrinSafeSave::KeepOwner(const wxTavrinFileFacts& facts)
{
    // A user who does not own the file cannot give the new one away, but a
    // member of its group can keep the group.
    const int fd = m_file.fd();
    if (fchown(fd, (uid_t)facts.owner, (gid_t)facts.group) == 0)
        return;
    // The save goes on regardless; the flags record what was lost.
    m_notKept = TAVRIN_SAVE_OWNER_LOST;
    if (fchown(fd, (uid_t)-1, (gid_t)facts.group) != 0)
        m_notKept |= TAVRIN_SAVE_GROUP_LOST;
}

// Prepares a save and creates the file for the new contents. The contents of the target are not
// touched before Commit().
bool wxTavrinSafeSave::Open(const wxString& path, unsigned keepMode)
{
    Discard();
    m_error.clear();
    m_keptCopy.clear();
    m_notKept = 0;
    m_stamp = wxTavrinDiskStamp();

    // Without this the rename in Commit() would replace the link and not the file it points to.
    m_target = wxTavrinResolveLinks(path);
    const wxTavrinFileFacts facts = wxTavrinReadFileFacts(m_target);
    if (facts.exists && facts.directory)
        return Fail(EISDIR);
    if (facts.exists && !facts.regular)
    {
        m_error = _("It is not a regular file.");
        return false;
    }
    // A rename needs write access to the folder only, so without this test a read-only file would
    // be replaced.
    if (facts.exists && access(m_target.fn_str(), W_OK) != 0)
        return Fail(errno);

    const wxString folder = wxFileName(m_target).GetPath();
    const bool folderWritable = access(folder.fn_str(), W_OK | X_OK) == 0;
    const int folderError = errno;
    // A rename would leave other hard links with the old contents, and it needs a writable folder.
    // So a file with two links, or one in a read-only folder, is overwritten in place.
    m_inPlace = facts.exists && (facts.links > 1 || !folderWritable);
    if (folderWritable)
        wxTavrinRemoveStaleTemps(folder, m_target);

    if (m_inPlace)
    {
        // The copy needs a name that a message can give.
        return CreateTemp(folderWritable ? folder : wxFileName::GetTempDir(), false);
    }
    if (!folderWritable)
        return Fail(folderError);
    if (!CreateTemp(folder, true))
        return false;

    mode_t mode;
    if (facts.exists)
        mode = facts.stamp.mode;
    else if (keepMode)
        mode = keepMode;
    else
    {
        // The mask can only be read by setting it, so it is put back at once. With 022 the mode
        // becomes 0666 & ~022 = 0644.
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(m_file.fd(), mode) != 0)
        return Fail(errno);
    if (facts.exists)
        KeepOwner(facts);
    return true;
}

bool wxTavrinSafeSave::CopyInPlace()
{
    const int from = m_file.fd();
    const off_t size = lseek(from, 0, SEEK_END);
    if (size < 0 || lseek(from, 0, SEEK_SET) != 0)
        return false;
    // Opened without O_TRUNC: the old bytes are overwritten from the start and ftruncate() cuts
    // off the rest. Going from 10 bytes to 6, the last four go at the end.
    const int to = open(m_target.fn_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (to < 0)
        return false;
    char buf[65536];
    bool ok = true;
    for (;;)
    {
        const ssize_t n = read(from, buf, sizeof(buf));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            ok = n == 0;
            break;
        }
        if (!WriteFully(to, buf, (size_t)n))
        {
            ok = false;
            break;
        }
    }
    struct stat st;
    ok = ok && ftruncate(to, size) == 0 && fsync(to) == 0 && fstat(to, &st) == 0;
    // close() may change errno, which Commit() reports.
    const int err = errno;
    close(to);
    if (!ok)
    {
        errno = err;
        return false;
    }
    m_stamp = StampOf(st);
    return true;
}

// Starts writing new bytes to disk without waiting, so less is left for the fsync() in Commit().
// Nothing happens until 4194304 bytes have been added since m_writtenBack. After a failure that
// mark stays, and the next call tries the range again.
void wxTavrinSafeSave::StartWriteback()
{
#ifdef SYNC_FILE_RANGE_WRITE
    // Every few megabytes: each call starts a write of its own.
    if (!m_file.IsOpened())
        return;
    const off_t end = lseek(m_file.fd(), 0, SEEK_CUR);
    if (end >= m_writtenBack + (4 << 20) &&
        sync_file_range(m_file.fd(), m_writtenBack, end - m_writtenBack, SYNC_FILE_RANGE_WRITE) ==
            0)
        m_writtenBack = end;
#endif
}

bool wxTavrinSafeSave::Commit()
{
    wxCHECK_MSG(m_file.IsOpened(), false, wxT("no save in progress"));
    const int fd = m_file.fd();
    struct stat st;
    // The data must be on disk before the rename, or a power cut could leave the target's name
    // with incomplete contents.
    if (fsync(fd) != 0 || fstat(fd, &st) != 0)
        return Fail(errno);

    if (m_inPlace)
    {
        if (!CopyInPlace())
        {
            const int err = errno;
            // The old file may be damaged now: keep the complete copy.
            m_keptCopy = m_temp;
            m_file.Close();
            // Cleared so that a later Discard() does not delete the copy named by m_keptCopy.
            m_temp.clear();
            return Fail(err);
        }
        Discard();
        return true;
    }

    if (m_unnamed)
    {
        // Name it beside the target, then move it over the target.
        const wxString folder = wxFileName(m_target).GetPath();
        const std::string proc = "/proc/self/fd/" + std::to_string(fd);
        static unsigned s_counter = 0;
        for (int attempt = 0; attempt < 100 && m_temp.empty(); attempt++)
        {
            // Process 1000 with the counter at 1 gives 0x3e801, written as 03e801.
            const wxString name =
                folder + wxT("/") + TempPrefix(m_target) +
                wxString::Format(wxT("%06x"),
                                 (unsigned)(((unsigned)getpid() << 8) + ++s_counter) & 0xFFFFFF);
            // linkat() never replaces an existing name, hence the detour through a temporary one.
            // The /proc entry is a symbolic link, so AT_SYMLINK_FOLLOW is needed to reach the file
            // itself.
            if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.fn_str(), AT_SYMLINK_FOLLOW) == 0)
                m_temp = name;
            else if (errno != EEXIST)
                return Fail(errno);
        }
        if (m_temp.empty())
            return Fail(EEXIST);
    }
    m_file.Close();
    // The rename is atomic: others see either the old file or the new one. If it fails, m_temp
    // stays set for Discard() to delete.
    if (rename(m_temp.fn_str(), m_target.fn_str()) != 0)
        return Fail(errno);
    m_temp.clear();
    SyncFolder(wxFileName(m_target).GetPath());
    m_stamp = StampOf(st);
    return true;
}

// Drops an unfinished save and leaves the target alone. It may be called twice or with no save
// open.
void wxTavrinSafeSave::Discard()
{
    if (m_file.IsOpened())
        m_file.Close();
    if (!m_temp.empty())
        unlink(m_temp.fn_str());
    m_temp.clear();
    m_unnamed = false;
}
