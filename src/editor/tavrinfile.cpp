/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/tavrinfile.cpp
// Purpose:     wxTavrin file input and output: loading and decoding, saving
//              through a replacement file, new files, and changes on disk
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrindlgs.h>
#include <wx/tavrin/wxext.h>

#include "fileplatform.h"

#include <wx/convauto.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sstream.h>
#include <wx/textdlg.h>
#include <wx/wfstream.h>

#include <errno.h>
#include <string.h>

#include <string>
#include <string_view>

namespace
{

// The largest file that is loaded: one of exactly this size still is.
const wxFileOffset TAVRIN_MAX_LOAD_SIZE = 40000000;
// The loading flag that keeps the "too large" message back.
const int TAVRIN_LOAD_QUIET = 0x10;

// A file read and checked: its bytes, and how they become the control's
// UTF-8, straight into the control without a copy of the whole text.
struct wxTavrinDecodedFile
{
    wxTavrinDecodedFile()
        : text(NULL), len(0), encoding(wxTAVRIN_ENCODING_UTF8), bom(wxBOM_None), utf8Len(0)
    {
    }

    // Hands the text as UTF-8 to the sink, in pieces.
    bool Transcode(const wxTavrinByteSink& sink) const
    {
        if (encoding == wxTAVRIN_ENCODING_UTF8 && bom == wxBOM_None)
            return len == 0 || sink(text, len); // checked already
        return wxTranscodeToUTF8(text, len, encoding, bom, sink);
    }
    // Whether the bytes are text in the encoding, noting the length of their
    // UTF-8 form; nothing is kept.
    bool Check(const char* bytes, size_t length, int enc, int mark)
    {
        text = bytes;
        len = length;
        encoding = enc;
        bom = mark;
        utf8Len = 0;
        return Transcode(
            [this](const char*, size_t n)
            {
                utf8Len += n;
                return true;
            });
    }

    wxMemoryBuffer bytes;
    const char* text;
    size_t len;
    int encoding;
    int bom;
    size_t utf8Len;
};

bool IsByteOrderMark(int bom)
{
    return bom != wxBOM_Unknown && bom != wxBOM_None;
}

// The byte order mark at the start of a whole file. The toolkit leaves a
// prefix that could still grow into another mark undecided; a complete file
// has no more bytes to come.
wxBOM DetectFileBOM(const char* buf, size_t len)
{
    wxBOM bom = wxConvAuto::DetectBOM(buf, len);
    if (bom == wxBOM_Unknown)
        bom = len >= 2 && memcmp(buf, "\xFF\xFE", 2) == 0 ? wxBOM_UTF16LE : wxBOM_None;
    return bom;
}

size_t GetBOMLength(int bom)
{
    size_t len = 0;
    if (IsByteOrderMark(bom))
        wxConvAuto::GetBOMChars((wxBOM)bom, &len);
    return len;
}

// Reads the whole stream, stopping past the load limit when its length is
// unknown; false on a short read.
bool ReadWholeStream(wxInputStream& stream, wxFileOffset length, wxMemoryBuffer& buf)
{
    const size_t wanted = length > 0 ? (size_t)length : 0;
    size_t got = 0;
    for (;;)
    {
        const size_t room = wanted ? wanted - got : 65536;
        if (room == 0 || got > (size_t)TAVRIN_MAX_LOAD_SIZE)
            break;
        char* p = (char*)buf.GetWriteBuf(got + room);
        stream.Read(p + got, room);
        const size_t n = stream.LastRead();
        buf.UngetWriteBuf(got + n);
        got += n;
        if (n == 0)
            break;
    }
    return got >= wanted;
}

// The value after a key on the first line, up to one of the terminators; empty
// when the key is missing or the value has no terminator.
wxString FindDeclaration(std::string_view line, const char* key, const char* terminators)
{
    const size_t start = line.find(key);
    if (start == std::string_view::npos)
        return wxEmptyString;
    line.remove_prefix(start + strlen(key));
    const size_t end = line.find_first_of(terminators);
    if (end == std::string_view::npos)
        return wxEmptyString;
    return wxString::FromUTF8(line.data(), end);
}

void ShowLoadError(const wxString& msg, int icon, wxWindow* parent)
{
    wxMessageBox(msg, _("Error loading file"), wxOK | icon, parent);
}

// Reads and decodes a file for a document, recording in it the encoding the
// text was actually read with, its byte order mark, language and file name.
bool DecodeFile(wxTavrinRefData& data, wxTavrinDecodedFile& out, wxInputStream& stream,
                const wxFileName& fileName, int load_flags, wxWindow* parent,
                const wxString& encoding)
{
    int index = wxGetEncodingIndex(encoding);

    const auto tooLarge = [&]()
    {
        if (!(load_flags & TAVRIN_LOAD_QUIET))
            ShowLoadError(_("This file is too large for this editor, sorry."), wxICON_EXCLAMATION,
                          parent);
        return false;
    };
    const wxFileOffset length = stream.GetLength();
    if (length > TAVRIN_MAX_LOAD_SIZE)
        return tooLarge();
    if (index == wxTAVRIN_ENCODING_LOCALE && dynamic_cast<wxStringInputStream*>(&stream))
        index = wxTAVRIN_ENCODING_UTF8;

    if (!ReadWholeStream(stream, length, out.bytes))
        return false;
    const char* buf = (const char*)out.bytes.GetData();
    const size_t len = out.bytes.GetDataLen();
    if (len > (size_t)TAVRIN_MAX_LOAD_SIZE)
        return tooLarge();

    // The language by the file name; an HTML or XML document may declare its
    // encoding on its first line. The language is kept only when the file
    // loads.
    int lang = TAVRIN_LANG_NULL;
    bool html = false, xml = false, searchDeclaration = true;
    const wxTavrinLangs langs = data.m_langs.IsOk() ? data.m_langs : wxTavrinLangs(true);
    const bool langByName =
        data.m_prefs.IsOk() && data.m_prefs.GetPrefInt(TAVRIN_PREF_LOAD_INIT_LANGUAGE);
    if (langByName)
    {
        lang = langs.FindLanguageByFilename(fileName);
        if (lang != TAVRIN_LANG_NULL)
        {
            const wxString name = langs.GetName(lang);
            html = name.CmpNoCase(wxT("html")) == 0;
            xml = name.CmpNoCase(wxT("xml")) == 0;
            searchDeclaration = (html || xml) && index == wxTAVRIN_ENCODING_LOCALE;
        }
    }

    std::string_view firstLine(buf, len);
    firstLine = firstLine.substr(0, firstLine.find_first_of("\n\r"));
    static const char xmlMark[] = "<?xml version=\"";
    if (lang == TAVRIN_LANG_NULL && firstLine.size() > strlen(xmlMark) &&
        firstLine.compare(0, strlen(xmlMark), xmlMark) == 0)
    {
        wxFileName xmlName(fileName);
        xmlName.SetExt(wxT("xml"));
        lang = langs.FindLanguageByFilename(xmlName);
        xml = true;
    }
    if (searchDeclaration && index == wxTAVRIN_ENCODING_LOCALE)
    {
        wxString name;
        if (html)
            name = FindDeclaration(firstLine, "charset=", "; \"");
        else if (xml)
            name = FindDeclaration(firstLine, "encoding=\"", "\"");
        if (!name.empty())
            index = wxGetEncodingIndex(name);
    }

    // Decode, noting the encoding actually used: a file without a mark is
    // UTF-8 when it is valid UTF-8 (plain ASCII keeps no name), and
    // ISO-8859-1 otherwise, which takes any bytes.
    int used = index;
    wxBOM bom = DetectFileBOM(buf, len);
    size_t markLen = GetBOMLength(bom);
    bool ok;
    if (index == wxTAVRIN_ENCODING_UTF8 ||
        (index == wxTAVRIN_ENCODING_LOCALE && (bom == wxBOM_UTF8 || bom == wxBOM_None)))
    {
        bool ascii = false;
        ok = wxIsValidUTF8(buf + markLen, len - markLen, &ascii);
        if (ok)
        {
            out.text = buf + markLen;
            out.len = out.utf8Len = len - markLen;
            if (index == wxTAVRIN_ENCODING_LOCALE && (bom == wxBOM_UTF8 || !ascii))
                used = wxTAVRIN_ENCODING_UTF8;
        }
        else if (index == wxTAVRIN_ENCODING_LOCALE && bom == wxBOM_None)
        {
            used = wxTAVRIN_ENCODING_ISO8859_1;
            ok = out.Check(buf, len, used, bom);
        }
    }
    else if (index == wxTAVRIN_ENCODING_LOCALE)
    {
        // Decoded by the mark; marks of encodings the list cannot name keep
        // no encoding name.
        if (bom == wxBOM_UTF16LE)
            used = wxTAVRIN_ENCODING_UNICODE;
        ok = out.Check(buf, len, wxTAVRIN_ENCODING_UNICODE, bom);
    }
    else
        ok = out.Check(buf, len, index, bom);

    // UTF-16 little-endian text that begins with U+0000 begins like the
    // UTF-32 mark: when the bytes are no UTF-32 (or nothing but the mark,
    // which no UTF-32 file is), they are read as UTF-16.
    if (bom == wxBOM_UTF32LE && (!ok || len == markLen) &&
        (index == wxTAVRIN_ENCODING_LOCALE || index == wxTAVRIN_ENCODING_UNICODE))
    {
        bom = wxBOM_UTF16LE;
        markLen = GetBOMLength(bom);
        used = wxTAVRIN_ENCODING_UNICODE;
        ok = out.Check(buf, len, wxTAVRIN_ENCODING_UNICODE, bom);
    }
    // Bytes past the mark that decode to nothing are no text either.
    ok = ok && (out.utf8Len > 0 || len == markLen);

    bool hasMark = IsByteOrderMark(bom);
    if (!ok)
    {
        ShowLoadError(_("Bad encoding."), wxICON_ERROR, parent);
        if (index == wxTAVRIN_ENCODING_LOCALE ||
            !out.Check(buf, len, wxTAVRIN_ENCODING_LOCALE, wxBOM_None))
            return false;
        // Read by the locale, the file is also written back that way.
        used = wxTAVRIN_ENCODING_LOCALE;
        hasMark = false;
    }

    data.m_fileEncoding = wxGetEncodingName(used);
    data.m_fileBOM = hasMark;
    if (lang != TAVRIN_LANG_NULL)
        data.SetLanguageId(lang);
    else if (langByName && fileName.GetFullPath() != data.m_fileName.GetFullPath())
        data.SetLanguageId(TAVRIN_LANG_NULL); // another file: none of the last one's colours
    data.SetFileName(fileName);
    return true;
}

// Replaces the whole text by the file's text, NULs included, without change
// notifications or undo records (a large file would otherwise be copied into
// every change event and into the undo buffer). The document is left
// modified and undoable, as after any replacement of its text, so the state
// bits announce what they would for an ordinary edit.
void ReplaceTextRaw(wxStyledTextCtrl& ctrl, const wxTavrinDecodedFile& file)
{
    const int mask = ctrl.GetModEventMask();
    const bool undo = ctrl.GetUndoCollection();
    const bool readOnly = ctrl.GetReadOnly();
    const bool replaced = file.utf8Len > 0 || ctrl.GetLength() > 0;

    ctrl.SetModEventMask(0);
    ctrl.SetReadOnly(false);
    ctrl.SetUndoCollection(false);
    ctrl.ClearAll();
    ctrl.EmptyUndoBuffer();
    if (file.utf8Len > 0)
    {
        // Room for the text and the one character below, so that the
        // buffer is never grown by copying.
        ctrl.Allocate((int)file.utf8Len + 16);
        file.Transcode(
            [&ctrl](const char* text, size_t len)
            {
                ctrl.AddTextRaw(text, (int)len);
                return true;
            });
    }
    if (undo && replaced)
    {
        const int end = ctrl.GetLength();
        ctrl.InsertTextRaw(end, " ");
        ctrl.SetUndoCollection(true);
        ctrl.DeleteRange(end, 1);
    }
    ctrl.SetUndoCollection(undo);
    ctrl.SetReadOnly(readOnly);
    ctrl.SetModEventMask(mask);
}

// The line end that most lines of the text end with (the control's mode
// number), -1 when it has none. The control has counted the line ends
// already: only carriage returns are looked for, the rest are line feeds.
int MostCommonEOLMode(const char* text, size_t len, size_t lineEnds)
{
    size_t counts[3] = {0, 0, 0}; // by mode: CRLF, CR, LF
    const char* end = text + len;
    for (const char* cr = static_cast<const char*>(memchr(text, '\r', len)); cr;
         cr = static_cast<const char*>(memchr(cr + 1, '\r', end - cr - 1)))
    {
        if (cr + 1 < end && cr[1] == '\n')
            counts[wxSTC_EOL_CRLF]++;
        else
            counts[wxSTC_EOL_CR]++;
    }
    const size_t others = counts[wxSTC_EOL_CRLF] + counts[wxSTC_EOL_CR];
    counts[wxSTC_EOL_LF] = lineEnds > others ? lineEnds - others : 0;
    int mode = -1;
    size_t most = 0;
    for (int m : {wxSTC_EOL_LF, wxSTC_EOL_CRLF, wxSTC_EOL_CR})
    {
        if (counts[m] > most)
        {
            most = counts[m];
            mode = m;
        }
    }
    return mode;
}

// The line ends chosen for new documents, -1 when the editor has no
// preferences to say.
int NewDocumentEOLMode(const wxTavrin& editor)
{
    if (!editor.GetEditorPrefs().IsOk())
        return -1;
    const int mode = editor.GetEditorPrefs().GetPrefInt(TAVRIN_PREF_EOL_MODE);
    return mode >= wxSTC_EOL_CRLF && mode <= wxSTC_EOL_LF ? mode : -1;
}

// Asks for a file with the library's file dialog, whose filter may change
// the encoding and mark shared by the file dialogs; empty when cancelled.
wxString ChooseFile(wxWindow* parent, const wxString& message, const wxString& folder,
                    const wxString& name, const wxString& wildcard, long style)
{
    wxTavrinFileDialog dialog(
        parent, message, folder,
        wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : wildcard, style);
    dialog.SetFilename(name);
    if (dialog.ShowModal() != wxID_OK)
        return wxEmptyString;
    return dialog.GetPath();
}

bool WriteAll(wxOutputStream& stream, const char* buf, size_t len)
{
    while (len > 0)
    {
        const size_t n = stream.Write(buf, len).LastWrite();
        if (n == 0)
            return false;
        buf += n;
        len -= n;
    }
    return stream.IsOk();
}

// Writes the document in its encoding, straight from the control's bytes.
// UTF-8 and ASCII go out as they are. A document without an encoding name
// whose text the locale cannot represent is written as UTF-8 without a mark,
// and the encoding and mark flag are updated to say so. The text goes out in
// pieces of at most 4 MB that are sent on their way to the disk as they go,
// so that the flush of the save has little left to wait for.
bool WriteDocument(wxStyledTextCtrl& ctrl, wxOutputStream& stream, wxTavrinSafeSave& file,
                   int* index, bool* bom)
{
    const char* bytes = ctrl.GetCharacterPointer();
    const size_t len = ctrl.GetLength();
    const wxTavrinByteSink write = [&stream, &file](const char* buf, size_t n)
    {
        static const size_t s_piece = 4 << 20;
        while (n > 0)
        {
            const size_t piece = wxMin(n, s_piece);
            if (!WriteAll(stream, buf, piece))
                return false;
            file.StartWriteback();
            buf += piece;
            n -= piece;
        }
        return true;
    };

    // Only the locale's choice looks at the text first; the other
    // conversions refuse what is not UTF-8 as they go.
    if (*index == wxTAVRIN_ENCODING_LOCALE)
    {
        bool ascii = false;
        if (!wxIsValidUTF8(bytes, len, &ascii))
            return false;
        if (!ascii)
        {
            // Tried first, so that nothing is written when the locale fails.
            if (wxTranscodeFromUTF8(bytes, len, *index, [](const char*, size_t) { return true; }))
                return wxTranscodeFromUTF8(bytes, len, *index, write);
            *index = wxTAVRIN_ENCODING_UTF8;
            *bom = false;
        }
    }
    else if (*index != wxTAVRIN_ENCODING_LOCALE && *index != wxTAVRIN_ENCODING_UTF8)
    {
        return wxWriteEncodedText(wxEmptyString, stream, *index, *bom) &&
               wxTranscodeFromUTF8(bytes, len, *index, write);
    }

    if (*index == wxTAVRIN_ENCODING_UTF8 &&
        !wxWriteEncodedText(wxEmptyString, stream, *index, *bom))
        return false;
    return write(bytes, len);
}

// Whether the file on disk is another version than the one the document was
// read from or last written to: its time, or when known its identity, size
// or time to the nanosecond, differ. False when the file is gone.
bool IsOtherVersionOnDisk(wxTavrin& editor, const wxFileName& fn)
{
    const wxTavrinDiskStamp disk = wxTavrinDiskStamp::Read(fn.GetFullPath());
    if (!disk.valid)
        return false;
    const wxTavrinDiskStamp& known = editor.GetTavrinRefData()->m_diskStamp;
    return editor.GetFileModificationTime() != fn.GetModificationTime() ||
           (known.valid && !known.IsSameVersion(disk));
}

// The document has just been read from or written to a file of this stamp.
void SetDiskVersion(wxTavrin& editor, const wxFileName& fn, const wxTavrinDiskStamp& stamp)
{
    editor.SetFileModificationTime(fn.GetModificationTime());
    editor.GetTavrinRefData()->m_diskStamp = stamp;
}

// Whether the user, asked about unsaved changes before the document is
// replaced, cancelled; asked only when the options say so.
bool IsCancelledBySaveQuery(wxTavrin& editor)
{
    return editor.GetOptions().HasOptionBit(TAVRIN_OPTION_EDITOR, TAVRIN_CTRL_QUERY_SAVEMODIFIED) &&
           editor.QuerySaveIfModified(true, wxYES_NO | wxCANCEL) == wxCANCEL;
}

} // namespace

bool wxTavrinRefData::LoadFileToString(wxString* str, wxInputStream& stream,
                                       const wxFileName& fileName, int load_flags, wxWindow* parent,
                                       const wxString& encoding)
{
    wxCHECK_MSG(str, false, wxT("string pointer must be provided"));
    wxTavrinDecodedFile file;
    if (!DecodeFile(*this, file, stream, fileName, load_flags, parent, encoding))
        return false;
    std::string utf8;
    utf8.reserve(file.utf8Len);
    file.Transcode(
        [&utf8](const char* text, size_t len)
        {
            utf8.append(text, len);
            return true;
        });
    *str = utf8.empty() ? wxString() : wxString::FromUTF8Unchecked(utf8.data(), utf8.size());
    return true;
}

bool wxTavrin::LoadFile(const wxString& fileName, const wxString& extensions, bool query_if_changed,
                        const wxString& encoding)
{
    if (query_if_changed && IsCancelledBySaveQuery(*this))
        return false;

    wxString path = fileName;
    wxString readAs = encoding;
    if (path.empty())
    {
        // The dialog's filter may name the encoding to read the file with.
        wxTavrinFileDialog::m_encoding = encoding;
        const wxFileName current = GetFileName();
        const bool hasFolder = !current.GetPath().empty();
        path = ChooseFile(this, _("Open file"),
                          hasFolder ? current.GetPath() : GetOptions().GetDefaultFilePath(),
                          hasFolder ? current.GetFullName() : wxString(),
                          extensions.empty() ? GetOptions().GetDefaultFileExtensions() : extensions,
                          wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (path.empty())
            return false;
        readAs = wxTavrinFileDialog::m_encoding;
    }

    wxFileName fn(path);
    if (!wxTavrinReadFileFacts(path).exists)
        return false;
    fn.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    GetOptions().SetDefaultFilePath(fn.GetPath());

    // A folder, a pipe, a device or a file that may not be read is named in
    // a message of its own, without the toolkit's log.
    wxLogNull noLog;
    wxFile file;
    wxTavrinDiskStamp stamp;
    wxString reason;
    if (!wxTavrinOpenForReading(fn.GetFullPath(), file, stamp, reason))
    {
        ShowLoadError(wxString::Format(_("Cannot open '%s':\n%s"),
                                       fn.GetFullPath(GetOptions().GetDisplayPathFormat()), reason),
                      wxICON_ERROR, this);
        return false;
    }
    wxFileInputStream stream(file);
    const int flags =
        GetEditorPrefs().IsOk() ? GetEditorPrefs().GetPrefInt(TAVRIN_PREF_LOAD_UNICODE) : 0;
    if (!LoadInputStream(stream, fn, flags, NULL, readAs))
        return false;
    SetDiskVersion(*this, fn, stamp);
    return true;
}

bool wxTavrin::LoadInputStream(wxInputStream& stream, const wxFileName& fileName, int flags,
                               wxWindow* parent, const wxString& encoding)
{
    wxTavrinDecodedFile file;
    if (!DecodeFile(*GetTavrinRefData(), file, stream, fileName, flags, parent, encoding))
        return false;

    ReplaceTextRaw(*this, file);
    const int eolMode =
        MostCommonEOLMode(GetCharacterPointer(), (size_t)GetLength(), (size_t)GetLineCount() - 1);
    file.bytes.Clear();

    SetLanguage(GetLanguageId());
    // New lines end as most lines of the file do, nothing converted; a file
    // without line ends takes those of new documents.
    const int mode = eolMode >= 0 ? eolMode : NewDocumentEOLMode(*this);
    if (mode >= 0)
        SetEOLMode(mode);
    UpdateCanDo(true);
    EmptyUndoBuffer();
    DiscardEdits();
    // To the start without making the caret visible the control's way,
    // which lays out the whole first line before the window can show: a
    // freeze on a file of one long line.
    SetEmptySelection(0);
    SetFirstVisibleLine(0);
    SetXOffset(0);
    SendEvent(wxEVT_TAVRIN_STATE_CHANGED, TAVRIN_FILENAME, m_state, GetFilePath());
    return true;
}

bool wxTavrin::SaveFile(bool use_dialog, const wxString& extensions)
{
    wxFileName fn = GetFileName();
    int index = wxGetEncodingIndex(GetFileEncoding());
    bool bom = GetFileBOM();

    const bool dialog = use_dialog || fn.GetFullPath().empty() || !fn.IsOk() ||
                        !GetFileModificationTime().IsValid();
    if (dialog)
    {
        // The dialog starts from the document's encoding and mark, and its
        // filter may choose others for this save.
        wxTavrinFileDialog::m_encoding = GetFileEncoding();
        wxTavrinFileDialog::m_bom = bom;
        const wxString path =
            ChooseFile(this, _("Save file"),
                       fn.GetPath().empty() ? GetOptions().GetDefaultFilePath() : fn.GetPath(),
                       fn.GetFullName(),
                       extensions.empty() ? GetOptions().GetDefaultFileExtensions() : extensions,
                       wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (path.empty())
            return false;
        fn.Assign(path);
        index = wxGetEncodingIndex(wxTavrinFileDialog::m_encoding);
        bom = wxTavrinFileDialog::m_bom;
    }
    const wxString shownPath = fn.GetFullPath(GetOptions().GetDisplayPathFormat());

    // Another program may have written the file since it was read; a save
    // through the dialog has asked already.
    if (!dialog && IsOtherVersionOnDisk(*this, fn) &&
        wxMessageBox(wxString::Format(_("The file '%s' has been changed on disk since it was "
                                        "loaded or saved.\nOverwrite it with this document?"),
                                      shownPath),
                     _("File changed on disk"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING,
                     this) != wxYES)
        return false;

    // A file deleted since it was read comes back with the permissions it had.
    const unsigned keepMode =
        fn.GetFullPath() == GetFileName().GetFullPath() ? GetTavrinRefData()->m_diskStamp.mode : 0;

    wxLogNull noLog; // the messages below say what went wrong
    wxTavrinSafeSave file;
    if (!file.Open(fn.GetFullPath(), keepMode))
    {
        wxMessageBox(wxString::Format(_("Error opening file :'%s'"), shownPath) + wxT("\n") +
                         file.GetError(),
                     _("Save file error"), wxOK | wxICON_ERROR, this);
        return false;
    }

    const wxTavrinPrefs& prefs = GetEditorPrefs();
    if (prefs.IsOk())
    {
        if (prefs.GetPrefInt(TAVRIN_PREF_SAVE_REMOVE_TRAILING_WHITESPACE))
            RemoveTrailingWhitespace(0, -1); // every line
        if (prefs.GetPrefInt(TAVRIN_PREF_SAVE_CONVERT_EOL))
            ConvertEOLs(prefs.GetPrefInt(TAVRIN_PREF_EOL_MODE));
    }

    wxString cause;
    {
        wxFileOutputStream stream(file.GetFile());
        errno = 0;
        if (!WriteDocument(*this, stream, file, &index, &bom))
        {
            // A refused text writes nothing; a failed write names its cause.
            const int err = errno;
            if (stream.GetLastError() == wxSTREAM_WRITE_ERROR && err)
                cause = wxSysErrorMsgStr(err);
            else if (index == wxTAVRIN_ENCODING_LOCALE)
                cause = _("The text cannot be written in the system's encoding.");
            else
                cause = wxString::Format(_("The text cannot be written in the encoding %s."),
                                         wxGetEncodingName(index));
        }
    }
    if (cause.empty() && !file.Commit())
    {
        cause = file.GetError();
        if (!file.GetCopyPath().empty())
            cause +=
                wxT("\n") + wxString::Format(_("A complete copy of the new version is in '%s'."),
                                             file.GetCopyPath());
    }
    if (!cause.empty())
    {
        file.Discard();
        wxMessageBox(wxString::Format(_("Error saving file :'%s'"), shownPath) + wxT("\n") + cause,
                     _("Save file error"), wxOK | wxICON_ERROR, this);
        return false;
    }

    SetFileEncoding(wxGetEncodingName(index));
    SetFileBOM(bom);
    if (dialog)
        GetOptions().SetDefaultFilePath(fn.GetPath());
    DiscardEdits();
    SetFileName(fn, true);
    SetDiskVersion(*this, fn, file.GetStamp());
    UpdateCanDo(true);
    if (file.GetNotKept())
        wxMessageBox(
            wxString::Format(file.GetNotKept() & TAVRIN_SAVE_GROUP_LOST
                                 ? _("'%s' was saved, but its owner and group could not be kept: "
                                     "it now belongs to you and your group.")
                                 : _("'%s' was saved, but its owner could not be kept: it now "
                                     "belongs to you."),
                             shownPath),
            _("Save file"), wxOK | wxICON_WARNING, this);
    return true;
}

bool wxTavrin::NewFile(const wxString& title)
{
    if (IsCancelledBySaveQuery(*this))
        return false;

    wxString name = title;
    if (name.empty())
    {
        name =
            wxGetTextFromUser(_("New file name"), _("New file"), GetOptions().GetDefaultFileName(),
                              this, wxDefaultCoord, wxDefaultCoord, true);
        if (name.empty())
            return false;
    }
    if (wxIsWild(name) &&
        wxMessageBox(_("The filename contains wildcard characters."), _("Invalid filename"),
                     wxOK | wxCANCEL | wxICON_ERROR | wxCENTRE, this) != wxOK)
        return false;

    SetFileModificationTime(wxInvalidDateTime);
    ClearAll();
    EmptyUndoBuffer();
    // A new document owes nothing to the last one: the default encoding
    // without a mark, and the line ends chosen for new documents.
    SetFileEncoding(wxEmptyString);
    SetFileBOM(false);
    const int eolMode = NewDocumentEOLMode(*this);
    if (eolMode >= 0)
        SetEOLMode(eolMode);
    if (GetEditorPrefs().IsOk() && GetEditorPrefs().GetPrefInt(TAVRIN_PREF_LOAD_INIT_LANGUAGE))
        SetLanguage(wxFileName(name));
    SetFileName(wxFileName(name), true);
    // A name of an existing file must not take that file's time: the new
    // document was never loaded or saved.
    SetFileModificationTime(wxInvalidDateTime);
    UpdateCanDo(true);
    return true;
}

bool wxTavrin::Revert()
{
    if (wxMessageBox(_("Discard changes and load last saved version ?"), _("Revert changes?"),
                     wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return false;
    return LoadFile(GetFileName().GetFullPath(), wxEmptyString, false, wxEmptyString);
}

int wxTavrin::QuerySaveIfModified(bool save_file, int style)
{
    if (!IsModified())
        return wxNO;

    const bool send = GetSendTavrinEvents();
    SetSendTavrinEvents(false);
    const int answer = wxMessageBox(
        wxString::Format(
            _("%s\nHas unsaved changes.\nWould you like to save your file before closing?"),
            GetFilePath()),
        _("Unsaved changes"), style | wxICON_QUESTION | wxCENTRE, this);
    SetSendTavrinEvents(send);

    if (save_file && answer == wxYES && !SaveFile(!GetFileModificationTime().IsValid()))
        return wxCANCEL;
    return answer;
}

bool wxTavrin::IsAlteredOnDisk(bool showDialog)
{
    wxLogNull noLog;
    if (!GetFileModificationTime().IsValid())
        return false;

    const wxFileName fn = GetFileName();
    if (!wxTavrinDiskStamp::Read(fn.GetFullPath()).valid)
    {
        if (showDialog)
            wxMessageBox(wxString::Format(_("%s\nDoesn't exist on disk anymore."), GetFilePath()),
                         _("File removed from disk"), wxOK | wxICON_EXCLAMATION, this);
        SetFileModificationTime(wxInvalidDateTime);
        return true;
    }
    if (!IsOtherVersionOnDisk(*this, fn))
        return false;
    if (!showDialog)
        return true;

    if (wxMessageBox(wxString::Format(_("The file '%s' has been modified externally.\nWould you "
                                        "like to reload the file?"),
                                      GetFilePath()),
                     _("File changed on disk"), wxYES_NO | wxICON_QUESTION, this) == wxYES)
    {
        const int firstLine = GetFirstVisibleLine();
        const int linesOnScreen = LinesOnScreen();
        const int pos = GetCurrentPos();
        LoadFile(fn.GetFullPath(), wxEmptyString, true, wxEmptyString);
        GotoLine(wxMin(firstLine + linesOnScreen, wxMax(GetLineCount() - 1, 0)));
        LineScroll(0, -2);
        SetEmptySelection(wxMin(pos, GetLength()));
    }
    else
        SetFileModificationTime(wxInvalidDateTime);
    return true;
}
