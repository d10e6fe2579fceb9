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

#endif // _TAVRIN_FILEPLATFORM_H_
