/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/fileplatform.h
// Purpose:     The operating system calls of loading and saving: what is
//              known of a file, opening one for reading without blocking,
//              and the safe save, which writes a complete new version before
//              the old one is given up
/////////////////////////////////////////////////////////////////////////////

#ifndef _TAVRIN_FILEPLATFORM_H_
#define _TAVRIN_FILEPLATFORM_H_

#include <wx/tavrin/tavrin.h>

#include <wx/file.h>
#include <wx/string.h>

// What the system says of a file, following symbolic links.
struct wxTavrinFileFacts
{
    bool exists = false;
    bool directory = false;
    bool regular = false;
    long owner = -1;
    long group = -1;
    unsigned long links = 0;
    wxTavrinDiskStamp stamp;
};

// The facts of the file a path names; exists is false when there is none.
wxTavrinFileFacts wxTavrinReadFileFacts(const wxString& path);

// The file a path finally names, following symbolic links.
wxString wxTavrinResolveLinks(const wxString& path);

// Opens a file for reading without waiting on a pipe or a device; when it is
// no regular file or cannot be read, false with the reason in words. The
// stamp is taken from the opened file, before a byte is read.
bool wxTavrinOpenForReading(const wxString& path, wxFile& file, wxTavrinDiskStamp& stamp,
                            wxString& reason);

// What a save could not keep of the file it replaced.
enum
{
    TAVRIN_SAVE_OWNER_LOST = 1,
    TAVRIN_SAVE_GROUP_LOST = 2
};

// Writes a file so that a failure or a kill at any moment leaves the old
// version whole. The new content goes to a file without a name in the
// target's folder (or, where the file system has none, to one with a name
// that the next save removes), which takes the target's name only once it is
// complete and flushed. A file that a rename would split from its other hard
// links, or that lies in a folder the user cannot write, is written over in
// place instead, from a complete flushed copy kept until the end.
class wxTavrinSafeSave
{
public:
    wxTavrinSafeSave() {}
    ~wxTavrinSafeSave() { Discard(); }

    // Prepares the save of path. keepMode, when not 0, gives the permission
    // bits for a file that does not exist (any more). False with the reason
    // when the file cannot be written.
    bool Open(const wxString& path, unsigned keepMode);
    // Where the new content is written.
    wxFile& GetFile() { return m_file; }
    // Asks the system to start writing what was written since the last call
    // to the disk, without waiting: Commit's flush then has less to wait for.
    void StartWriteback();
    // Puts the new content in place; false with the reason when that fails.
    bool Commit();
    // Forgets the new content and leaves the target as it was.
    void Discard();

    const wxString& GetError() const { return m_error; }
    // After a failed write in place: the complete copy that was kept.
    const wxString& GetCopyPath() const { return m_keptCopy; }
    // What of the old file could not be kept: TAVRIN_SAVE_*_LOST bits.
    int GetNotKept() const { return m_notKept; }
    // The written file as it is on disk after Commit.
    const wxTavrinDiskStamp& GetStamp() const { return m_stamp; }

private:
    bool Fail(int err);
    bool CreateTemp(const wxString& folder, bool unnamed);
    void KeepOwner(const wxTavrinFileFacts& facts);
    bool CopyInPlace();

    wxString m_target;
    wxString m_temp; // the temporary's name, empty while it has none
    bool m_unnamed = false;
    bool m_inPlace = false;
    wxFile m_file;
    wxFileOffset m_writtenBack = 0; // how much StartWriteback has sent
    wxString m_error;
    wxString m_keptCopy;
    int m_notKept = 0;
    wxTavrinDiskStamp m_stamp;
};

// Removes the temporaries that killed saves of path left in folder.
void wxTavrinRemoveStaleTemps(const wxString& folder, const wxString& path);

#endif // _TAVRIN_FILEPLATFORM_H_
