/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/fileplatform.h
// Purpose:     The operating system calls of file saving: what is known of a
//              file, symbolic links, and the replacement file written beside
//              the file it replaces
/////////////////////////////////////////////////////////////////////////////

#ifndef _TAVRIN_FILEPLATFORM_H_
#define _TAVRIN_FILEPLATFORM_H_

#include <wx/file.h>
#include <wx/string.h>

// What the system says of a file, following symbolic links.
struct wxTavrinFileFacts
{
    bool exists = false;
    bool directory = false;
    bool writable = false;  // the process may write it
    unsigned long mode = 0; // the permission bits
    long owner = -1;
    long group = -1;
};

// The facts of the file a path names; exists is false when there is none.
wxTavrinFileFacts wxTavrinReadFileFacts(const wxString& path);

// The file a path finally names, following symbolic links.
wxString wxTavrinResolveLinks(const wxString& path);

// A new file in the folder of the file it is to replace, open for writing.
struct wxTavrinReplacement
{
    wxString target;
    wxString temp; // empty once committed or discarded
    wxFile file;
};

// Creates the replacement file for target; false when it cannot be made.
bool wxTavrinCreateReplacement(const wxString& target, wxTavrinReplacement& replacement);
// Gives the replacement the permission bits and, where the system allows it,
// the owner and group of the old file; false when the bits cannot be set.
bool wxTavrinCopyModeAndOwner(wxTavrinReplacement& replacement, const wxTavrinFileFacts& facts);
// Gives the replacement the permissions a newly created file would get.
bool wxTavrinSetNewFileMode(wxTavrinReplacement& replacement);
// Flushes and closes the replacement and moves it over its target.
bool wxTavrinCommitReplacement(wxTavrinReplacement& replacement);
// Closes and removes the replacement, leaving the target as it was.
void wxTavrinDiscardReplacement(wxTavrinReplacement& replacement);

// A file written beside the file it replaces and moved over it only when
// every byte is written and flushed: a failed save leaves the old file as it
// was and no trace of the new one. Saving through a symbolic link replaces
// the link's target, and the link stays.
class wxTavrinReplacementFile
{
public:
    ~wxTavrinReplacementFile() { Discard(); }

    // Creates the new file; false when the target cannot be written.
    bool Open(const wxString& path)
    {
        const wxString target = wxTavrinResolveLinks(path);
        const wxTavrinFileFacts facts = wxTavrinReadFileFacts(target);
        if (facts.exists && (facts.directory || !facts.writable))
            return false;
        if (!wxTavrinCreateReplacement(target, m_replacement))
            return false;
        // The old file's permissions and owner; a new file gets the usual
        // permissions.
        return facts.exists ? wxTavrinCopyModeAndOwner(m_replacement, facts)
                            : wxTavrinSetNewFileMode(m_replacement);
    }

    wxFile& GetFile() { return m_replacement.file; }
    bool Commit() { return wxTavrinCommitReplacement(m_replacement); }
    void Discard() { wxTavrinDiscardReplacement(m_replacement); }

private:
    wxTavrinReplacement m_replacement;
};

#endif // _TAVRIN_FILEPLATFORM_H_
