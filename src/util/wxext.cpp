/////////////////////////////////////////////////////////////////////////////
// Name:        src/util/wxext.cpp
// Purpose:     Shared helpers
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/wxext.h>

#include <wx/arrimpl.cpp>
#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/clipbrd.h>
#include <wx/cmdline.h>
#include <wx/dir.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/stream.h>

// Gathers helpers around the toolkit: clipboard access, accelerator texts and stock labels,
// catalog languages, window placement and text conversion. Clipboard calls go through a scope
// object that opens the clipboard and puts its state back. Accelerator texts are built in one
// function and flow from there into labels, menu items and whole menu bars. The language functions
// share the catalog folder beside the executable, and the list one of them fills is what the
// chooser shows. Text conversion works on whole buffers and reports failure instead of storing or
// writing a partial result.
WX_DEFINE_USER_EXPORTED_OBJARRAY(wxTavrinFileNameArrayBase);

// ----------------------------------------------------------------------------
// Clipboard
// ----------------------------------------------------------------------------

#if defined(__WXGTK__) || defined(__WXX11__) || defined(__WXMOTIF__)
#define wxTAVRIN_HAS_PRIMARY_SELECTION 1
#else
#define wxTAVRIN_HAS_PRIMARY_SELECTION 0
#endif

namespace
{

// Opens the clipboard unless it is already open, chooses between the
// clipboard and the primary selection, and undoes both on leaving the scope
// so that other users of wxTheClipboard find it as they left it.
class ClipboardOpener
{
public:
    // The selection in use is recorded before anything changes, so the destructor can bring it
    // back. When the clipboard was already open, m_opened stays false and closing it remains the
    // job of whoever opened it.
    explicit ClipboardOpener(bool usePrimary)
        : m_opened(false), m_wasPrimary(wxTheClipboard->IsUsingPrimarySelection())
    {
        if (!wxTheClipboard->IsOpened())
            m_opened = wxTheClipboard->Open();
        if (IsOk())
            wxTheClipboard->UsePrimarySelection(usePrimary);
    }
    ~ClipboardOpener()
    {
        // The selection is restored while the clipboard is still open; closing comes last, and
        // only if this object did the opening.
        if (IsOk())
            wxTheClipboard->UsePrimarySelection(m_wasPrimary);
        if (m_opened)
            wxTheClipboard->Close();
    }

    // Also true for a clipboard that someone else had opened, so nested use works. Callers must
    // test this before they touch the clipboard, since opening it can fail.
    bool IsOk() const { return m_opened || wxTheClipboard->IsOpened(); }
    void UsePrimary(bool usePrimary) { wxTheClipboard->UsePrimarySelection(usePrimary); }

private:
    bool m_opened;
    // The selection that was active on entry, not the one asked for.
    bool m_wasPrimary;

    wxDECLARE_NO_COPY_CLASS(ClipboardOpener);
};

// The platform's own clipboard format for HTML: the registered "HTML Format"
// on MSW, the standard HTML type elsewhere (text/html on GTK).
const wxDataFormat& GetHtmlDataFormat()
{
#ifdef __WXMSW__
    // Static because the function returns a reference; the format is set up once, on the first
    // call.
    static const wxDataFormat s_format(wxT("HTML Format"));
#else
    static const wxDataFormat s_format(wxDF_HTML);
#endif
    return s_format;
}

#ifndef __WXMSW__
// HTML as UTF-8 in the platform's HTML format. The toolkit's own HTML data
// object writes a terminating NUL beyond the size it announces here.
class HtmlDataObject : public wxDataObjectSimple
{
public:
    explicit HtmlDataObject(const wxString& html)
        : wxDataObjectSimple(GetHtmlDataFormat()), m_utf8(html.utf8_str())
    {
    }

    // The length leaves out the terminating NUL, and GetDataHere copies exactly this many bytes.
    // The two must agree, because the receiver allocates its buffer by this size.
    virtual size_t GetDataSize() const wxOVERRIDE { return m_utf8.length(); }
    virtual bool GetDataHere(void* buf) const wxOVERRIDE
    {
        memcpy(buf, m_utf8.data(), m_utf8.length());
        return true;
    }
    virtual bool SetData(size_t len, const void* buf) wxOVERRIDE
    {
        // A fresh buffer of the incoming length replaces the old text; the data comes with a
        // length and need not end in NUL.
        m_utf8 = wxCharBuffer(len);
        memcpy(m_utf8.data(), buf, len);
        return true;
    }

    // The object carries a single format, so the overloads that take a format ignore it and
    // forward to the plain ones.
    virtual size_t GetDataSize(const wxDataFormat&) const wxOVERRIDE { return GetDataSize(); }
    virtual bool GetDataHere(const wxDataFormat&, void* buf) const wxOVERRIDE
    {
        return GetDataHere(buf);
    }
    virtual bool SetData(const wxDataFormat&, size_t len, const void* buf) wxOVERRIDE
    {
        return SetData(len, buf);
    }

private:
    wxCharBuffer m_utf8;
};
#else
// The toolkit adds the header that "HTML Format" needs.
typedef wxHTMLDataObject HtmlDataObject;
#endif

} // namespace

// True as soon as one of the formats is on the clipboard. An empty list gives false, and a null
// list is accepted only with a count of zero. Both is refused because a query can look at just one
// selection at a time.
bool wxClipboardHelper::IsFormatAvailable(const enum wxDataFormatId* formats, size_t formats_count,
                                          Clipboard_Type clip_type)
{
    wxCHECK_MSG(clip_type != Both, false,
                wxT("Getting values from both clipboards is not supported"));
    wxCHECK_MSG(formats || formats_count == 0, false,
                wxT("Invalid formats in wxClipboardHelper::IsFormatAvailable"));

    ClipboardOpener locker((clip_type & Primary) != 0);
    if (!locker.IsOk())
        return false;

    for (size_t n = 0; n < formats_count; n++)
    {
        // wxDF_HTML is looked up through GetHtmlDataFormat, the same format that HtmlDataObject
        // offers outside MSW; on MSW the plain id would miss the registered format.
        const bool supported = formats[n] == wxDF_HTML
                                   ? wxTheClipboard->IsSupported(GetHtmlDataFormat())
                                   : wxTheClipboard->IsSupported(wxDataFormat(formats[n]));
        if (supported)
            return true;
    }
    return false;
}

bool wxClipboardHelper::IsTextAvailable(Clipboard_Type clip_type)
{
    // HTML counts as text here, so a true result does not promise that GetText succeeds: that one
    // asks for a text object only.
    static const enum wxDataFormatId formats[] = {wxDF_TEXT, wxDF_UNICODETEXT, wxDF_HTML};
    return IsFormatAvailable(formats, WXSIZEOF(formats), clip_type);
}

bool wxClipboardHelper::GetText(wxString* str, Clipboard_Type clip_type)
{
    wxCHECK_MSG(clip_type != Both, false,
                wxT("Getting values from both clipboards is not supported"));
    wxCHECK_MSG(str, false, wxT("Invalid string in wxClipboardHelper::GetText"));

    ClipboardOpener locker((clip_type & Primary) != 0);
    if (!locker.IsOk())
        return false;

    // The string is untouched if the clipboard cannot deliver text. If it delivers an empty text,
    // the string is emptied and the result is still false, so true means that there is something
    // to use.
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data))
        return false;
    *str = data.GetText();
    return !str->empty();
}

bool wxClipboardHelper::SetText(const wxString& str, Clipboard_Type clip_type)
{
    // Starts on the ordinary clipboard; the blocks below switch the selection for each target, and
    // the destructor restores the one found at the start.
    ClipboardOpener locker(false);
    if (!locker.IsOk())
        return false;

    bool ok = true;
    if (clip_type & Clipboard)
    {
        locker.UsePrimary(false);
        // The clipboard takes ownership of the data object, so each target needs its own and
        // neither is deleted here.
        ok = wxTheClipboard->SetData(new wxTextDataObject(str));
    }
#if wxTAVRIN_HAS_PRIMARY_SELECTION
    if (clip_type & Primary)
    {
        locker.UsePrimary(true);
        // The call stands before "&& ok" so that the primary selection is still filled when the
        // clipboard part failed; the result is true only if both worked.
        ok = wxTheClipboard->SetData(new wxTextDataObject(str)) && ok;
    }
#endif
    return ok;
}

bool wxClipboardHelper::SetHtmlText(const wxString& htmldata)
{
    ClipboardOpener locker(false);
    if (!locker.IsOk())
        return false;

    wxTheClipboard->Clear();

    // The HTML goes out as UTF-8 in the platform's HTML format, and the same
    // text as plain text for targets that take no HTML.
    wxDataObjectComposite* data = new wxDataObjectComposite;
    // The flag marks HTML as the preferred format of the two.
    data->Add(new HtmlDataObject(htmldata), true);
    data->Add(new wxTextDataObject(htmldata));
    return wxTheClipboard->SetData(data);
}

// ----------------------------------------------------------------------------
// Accelerators and labels
// ----------------------------------------------------------------------------

namespace
{

// Accelerators that replace or add to the toolkit's stock ones.
struct wxTavrinStockAccel
{
    wxWindowID id;
    int flags;
    int keyCode;
};

// Searched before the toolkit's table, so an entry here wins over the stock accelerator of the
// same id. For example, wxID_SAVEAS gives Ctrl+Shift+S.
const wxTavrinStockAccel s_stockAccels[] = {
    {wxID_SAVEAS, wxACCEL_CTRL | wxACCEL_SHIFT, 'S'},
    {wxID_EXIT, wxACCEL_CTRL, 'Q'},
    {wxID_REDO, wxACCEL_CTRL, 'Y'},
    {wxID_PREVIEW, wxACCEL_CTRL | wxACCEL_SHIFT, 'P'},
    {wxID_ABOUT, wxACCEL_SHIFT, WXK_F1},
    {wxID_SELECTALL, wxACCEL_CTRL, 'A'},
};

// The names of keys in accelerator texts.
struct wxTavrinKeyName
{
    int keyCode;
    const char* name;
};

// Two codes may share a name: WXK_ADD and WXK_NUMPAD_ADD both read "Num+". The names are plain
// ASCII and stay untranslated, unlike the modifiers.
const wxTavrinKeyName s_keyNames[] = {
    {WXK_INSERT, "Insert"},   {WXK_RETURN, "Return"}, {WXK_SPACE, "Space"},
    {WXK_DELETE, "Del"},      {WXK_END, "End"},       {WXK_HOME, "Home"},
    {WXK_PAGEUP, "PgUp"},     {WXK_PAGEDOWN, "PgDn"}, {WXK_ADD, "Num+"},
    {WXK_NUMPAD_ADD, "Num+"}, {WXK_SUBTRACT, "Num-"}, {WXK_NUMPAD_SUBTRACT, "Num-"},
};

// Labels of stock items that differ from the toolkit's.
struct wxTavrinStockLabel
{
    wxWindowID id;
    const char* label;
};

// wxTRANSLATE only marks the texts for extraction; the translation is looked up in
// wxGetStockLabelEx, when the catalogs may have been loaded.
const wxTavrinStockLabel s_stockLabels[] = {
    {wxID_SAVEAS, wxTRANSLATE("Save &As...")},        {wxID_REVERT, wxTRANSLATE("Re&vert...")},
    {wxID_PREVIEW, wxTRANSLATE("Print Previe&w")},    {wxID_FIND, wxTRANSLATE("&Find...")},
    {wxID_SELECTALL, wxTRANSLATE("Select &All")},     {wxID_REPLACE, wxTRANSLATE("Rep&lace...")},
    {wxID_PROPERTIES, wxTRANSLATE("Proper&ties...")},
};

// The accelerator of a stock id, an entry without key code when it has none.
wxAcceleratorEntry FindStockAccelerator(wxWindowID id)
{
    for (size_t n = 0; n < WXSIZEOF(s_stockAccels); n++)
    {
        if (s_stockAccels[n].id == id)
            return wxAcceleratorEntry(s_stockAccels[n].flags, s_stockAccels[n].keyCode, id);
    }
    return wxGetStockAccelerator(id);
}

} // namespace

wxAcceleratorEntry wxAcceleratorHelper::GetStockAccelerator(wxWindowID id)
{
    const wxAcceleratorEntry entry = FindStockAccelerator(id);
    // Asking for an id without accelerator counts as a programming error, yet the empty entry is
    // still returned. wxGetStockLabelEx calls FindStockAccelerator directly, because there a
    // missing accelerator is normal.
    wxASSERT_MSG(entry.GetKeyCode() != 0,
                 wxT("No stock accelerator in wxAcceleratorHelper::GetStockAccelerator"));
    return entry;
}

// Builds the text from the modifiers in the fixed order Ctrl, Alt, Shift and then one key name.
// Ctrl and Shift with 'S' give "Ctrl+Shift+S" untranslated. The fixed order matters to
// wxSetMenuItemAccelText, which finds repeats by comparing texts.
wxString wxGetAccelText(int flags, int keyCode)
{
    wxString text;
    if (flags & wxACCEL_CTRL)
        text << _("Ctrl") << wxT('+');
    if (flags & wxACCEL_ALT)
        text << _("Alt") << wxT('+');
    if (flags & wxACCEL_SHIFT)
        text << _("Shift") << wxT('+');

    // The table comes before the range tests below, since codes such as WXK_HOME would otherwise
    // be taken by the branch for special keys and get the toolkit's name.
    for (size_t n = 0; n < WXSIZEOF(s_keyNames); n++)
    {
        if (s_keyNames[n].keyCode == keyCode)
            return text + wxString::FromAscii(s_keyNames[n].name);
    }
    // WXK_F5 lies four above WXK_F1, so 4 + 1 gives "F5". This test also has to precede the one
    // for special keys.
    if (keyCode >= WXK_F1 && keyCode <= WXK_F24)
        return text + wxString::Format(wxT("F%d"), keyCode - WXK_F1 + 1);

    // Other special keys (arrows, Tab, Esc, ...) by the toolkit's names.
    if (keyCode >= WXK_START || keyCode == WXK_BACK || keyCode == WXK_TAB || keyCode == WXK_ESCAPE)
        return text + wxAcceleratorEntry(wxACCEL_NORMAL, keyCode).ToString();

    // What is left must be a printable character; a control code yields an empty text, without
    // even its modifiers.
    wxCHECK_MSG(keyCode >= wxT(' '), wxEmptyString, wxT("keyCode >= ' '"));
    return text + wxString(wxUniChar(keyCode));
}

wxString wxGetAccelText(const wxAcceleratorEntry& accel)
{
    return wxGetAccelText(accel.GetFlags(), accel.GetKeyCode());
}

// Collects every accelerator of the command in array order. A label "Save" with Ctrl+S and F2
// becomes "Save (Ctrl+S   F2)"; without a match it comes back unchanged. Null entries are skipped.
wxString wxGetLabelAccelText(const wxString& label, const wxTavrinAcceleratorArray& accelEntries,
                             int id)
{
    wxString keys;
    for (size_t n = 0; n < accelEntries.GetCount(); n++)
    {
        const wxAcceleratorEntry* entry = accelEntries[n];
        if (entry && entry->GetCommand() == id)
        {
            if (!keys.empty())
                keys += wxT("   ");
            keys += wxGetAccelText(*entry);
        }
    }
    if (keys.empty())
        return label;
    return label + wxString::Format(wxT(" (%s)"), keys);
}

// The part of a menu label after the tab is its accelerator text. With append, "Save\tCtrl+S" and
// "F2" give "Save\tCtrl+S   F2"; without it, the old part is cut off and replaced. A label without
// a tab gets one in either case.
void wxSetMenuItemAccelText(wxMenuItem* menuItem, const wxString& accelText, bool append)
{
    wxCHECK_RET(menuItem, wxT("Invalid menu item in wxSetMenuItemAccelText"));

    wxString label = menuItem->GetItemLabel();
    wxString sep = wxT("\t");
    const int tab = label.Find(wxT('\t'));
    if (tab != wxNOT_FOUND)
    {
        if (append)
        {
            // Both the list and the searched text are wrapped in this separator, so only whole
            // entries match: "F1" is not found inside "F12" or "Ctrl+F1".
            sep = wxT("   ");
            // Already listed: adding it again would only repeat it.
            if ((sep + label.Mid(tab + 1) + sep).Find(sep + accelText + sep) != wxNOT_FOUND)
                return;
        }
        else
            label.Truncate(tab);
    }
    menuItem->SetItemLabel(wxString::Format(wxT("%s%s%s"), label, sep, accelText));
}

// Appends to what the items already show, in the order of the array, so a command with several
// accelerators lists them all. Running it again adds nothing for an accelerator that is already
// listed.
void wxSetMenuAccelText(wxMenu* menu, const wxTavrinAcceleratorArray& accelEntries)
{
    wxCHECK_RET(menu, wxT("Invalid menu in wxSetMenuAccelText"));

    for (size_t n = 0; n < accelEntries.GetCount(); n++)
    {
        const wxAcceleratorEntry* entry = accelEntries[n];
        if (!entry)
            continue;
        const wxString accelText = wxGetAccelText(*entry);
        for (wxMenuItem* item : menu->GetMenuItems())
        {
            if (item->GetId() == entry->GetCommand() && !item->IsSeparator())
                wxSetMenuItemAccelText(item, accelText, true);
        }
    }
    // The loop above covers this menu's own items only; submenus are reached by recursion, to any
    // depth.
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSubMenu())
            wxSetMenuAccelText(item->GetSubMenu(), accelEntries);
    }
}

void wxSetMenuBarAccelText(wxMenuBar* menuBar, const wxTavrinAcceleratorArray& accelEntries)
{
    wxCHECK_RET(menuBar, wxT("Invalid menu bar in wxSetMenuBarAccelText"));

    for (size_t n = 0; n < menuBar->GetMenuCount(); n++)
        wxSetMenuAccelText(menuBar->GetMenu(n), accelEntries);
}

// Installs a new table built from the non-null entries. An array without usable entries leads to
// an empty table instead of keeping the old one.
void wxSetFrameAccelTable(wxFrame* frame, const wxTavrinAcceleratorArray& accelEntries)
{
    wxCHECK_RET(frame, wxT("Invalid frame in wxSetFrameAccelTable"));

    wxVector<wxAcceleratorEntry> entries;
    for (size_t n = 0; n < accelEntries.GetCount(); n++)
    {
        if (accelEntries[n])
            entries.push_back(*accelEntries[n]);
    }
    // The vector stores its elements in a row, as the table constructor expects. Taking the
    // address of the first is not allowed when there is none, hence the NULL.
    frame->SetAcceleratorTable(
        wxAcceleratorTable((int)entries.size(), entries.empty() ? NULL : &entries[0]));
}

// Own labels first, then the toolkit's with the same flags. For wxID_FIND, no mnemonic and no
// ellipsis turn "&Find..." into "Find".
wxString wxGetStockLabelEx(wxWindowID id, long flags)
{
    for (size_t n = 0; n < WXSIZEOF(s_stockLabels); n++)
    {
        if (s_stockLabels[n].id != id)
            continue;

        wxString label = wxGetTranslation(s_stockLabels[n].label);
        if (!(flags & wxSTOCK_WITH_MNEMONIC))
            label = wxStripMenuCodes(label, wxStrip_Mnemonics);
        // This must run before the accelerator is added, because the dots are only recognized at
        // the end of the label. A label without them is left alone.
        if (flags & wxSTOCK_WITHOUT_ELLIPSIS)
            label.EndsWith(wxT("..."), &label);
        if (flags & wxSTOCK_WITH_ACCELERATOR)
        {
            const wxAcceleratorEntry accel = FindStockAccelerator(id);
            if (accel.GetKeyCode() != 0)
                label << wxT('\t') << accel.ToString();
        }
        return label;
    }
    return wxGetStockLabel(id, flags);
}

// ----------------------------------------------------------------------------
// FileNameArray
// ----------------------------------------------------------------------------

void FileNameArray::RemoveAt(size_t index, size_t count)
{
    // Checked first so that the subtraction in the next check cannot wrap around. With 5 entries
    // and index 3, a count of up to 2 passes.
    wxCHECK_RET(index < GetCount(), wxT("bad index in FileNameArray::RemoveAt()"));
    wxCHECK_RET(count <= GetCount() - index, wxT("bad count in FileNameArray::RemoveAt()"));

    wxTavrinFileNameArrayBase::RemoveAt(index, count);
}

// ----------------------------------------------------------------------------
// String list
// ----------------------------------------------------------------------------

void wxArrayStringPrependUnique(const wxString& str, wxArrayString& array, int max_count)
{
    if (!array.IsEmpty() && array[0] == str)
        return;

    // The comparison is case-sensitive, so texts that differ in case are kept as separate entries.
    const int index = array.Index(str, true);
    if (index != wxNOT_FOUND)
        array.RemoveAt(index);
    // The old copy is gone by now, so the text ends up in front once. With a limit of 3, adding
    // "d" to a, b, c gives d, a, b, c and the last one is dropped; a limit of zero or less keeps
    // everything.
    array.Insert(str, 0);
    if (max_count > 0 && array.GetCount() > (size_t)max_count)
        array.RemoveAt(max_count, array.GetCount() - max_count);
}

// ----------------------------------------------------------------------------
// Locale and language
// ----------------------------------------------------------------------------

namespace
{

// The folder "locale" beside the executable, where the catalogs live.
bool GetCatalogFolder(wxFileName* dir)
{
    // Checks only the executable's folder. The catalog folder itself may be absent, which
    // wxGetCatalogLanguages tests on its own.
    if (!wxGetExecutableFolder(dir))
        return false;
    dir->AppendDir(wxT("locale"));
    return true;
}

} // namespace

// The result is true only if the folder exists. A null pointer is allowed and makes this a mere
// test; on failure the caller's object is not changed.
bool wxGetExecutableFolder(wxFileName* fileName)
{
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    const wxFileName dir(exe.GetPath(), wxEmptyString);
    if (!dir.DirExists())
        return false;
    if (fileName)
        *fileName = dir;
    return true;
}

bool wxInitLocaleCatalog(wxLocale* locale, const wxString& exename, wxLanguage lang)
{
    wxCHECK_MSG(locale, false, wxT("Invalid locale in wxInitLocaleCatalog"));

    wxFileName dir;
    // Must come before Init, which already loads the toolkit's default catalog and searches the
    // known prefixes for it.
    if (GetCatalogFolder(&dir))
        wxLocale::AddCatalogLookupPathPrefix(dir.GetPath());

    bool ok;
    {
        // A language whose C library locale is not installed still gets
        // its translations below: no need to alarm the user about it.
        wxLogNull noLog;
        ok = locale->Init(lang, wxLOCALE_LOAD_DEFAULT);
    }
    if (!ok && locale->GetLanguage() != wxLANGUAGE_UNKNOWN && wxTranslations::Get())
    {
        wxLogVerbose(wxT("The system has no locale for %s, only the texts are translated."),
                     locale->GetName());
    }
    // Init can report failure for a missing system locale and still have set the language and the
    // translations; the catalog is added then too. The returned value speaks of the system locale
    // only, not of whether a catalog was found.
    if (ok || (locale->GetLanguage() != wxLANGUAGE_UNKNOWN && wxTranslations::Get()))
        locale->AddCatalog(exename);
    return ok;
}

bool wxLanguageFromCatalogName(const wxString& name, wxLanguage* lang)
{
    wxCHECK_MSG(lang, false, wxT("Invalid language in wxLanguageFromCatalogName"));

    // Every language the toolkit knows, the built-in ones and those added
    // after them with wxLocale::AddLanguage.
    if (name.empty())
        return false;
    const wxString prefix = name.Lower();
    // Ids are tried in ascending order and the first match wins, so a short name such as "de"
    // takes the first language whose canonical name begins with it, while "de_AT" is more exact.
    // Case is ignored on both sides.
    for (int id = wxLANGUAGE_UNKNOWN + 1;; id++)
    {
        const wxLanguageInfo* info = wxLocale::GetLanguageInfo(id);
        if (!info)
        {
            // Up to wxLANGUAGE_USER_DEFINED an id without information is a mere gap and is stepped
            // over. Beyond it, the first gap ends the search, as the loop has no other upper
            // bound.
            if (id <= wxLANGUAGE_USER_DEFINED)
                continue;
            break;
        }
        if (info->CanonicalName.Lower().StartsWith(prefix))
        {
            *lang = (wxLanguage)info->Language;
            return true;
        }
    }
    return false;
}

bool wxGetCatalogLanguages(wxArrayInt& langs)
{
    wxFileName dirName;
    if (!GetCatalogFolder(&dirName))
        return false;
    wxDir dir;
    {
        // A missing or unreadable folder is an expected case, reported by the result and not by a
        // log message.
        wxLogNull noLog;
        if (!wxDir::Exists(dirName.GetPath()) || !dir.Open(dirName.GetPath()))
            return false;
    }

    wxArrayString names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more;
         more = dir.GetNext(&name))
        names.Add(name);
    // The order in which a directory is listed is not defined; sorting gives the same list each
    // time.
    names.Sort();

    // Cleared only now, so the caller's list survives when the folder cannot be read. English
    // leads the list without needing a folder.
    langs.Clear();
    langs.Add(wxLANGUAGE_ENGLISH);
    for (size_t n = 0; n < names.GetCount(); n++)
    {
        wxLanguage lang;
        // Folders that name no known language are skipped, and lang is read only after it was set.
        // The search in langs drops folders that resolve to a language already listed.
        if (wxLanguageFromCatalogName(names[n], &lang) && langs.Index(lang) == wxNOT_FOUND)
            langs.Add(lang);
    }
    return true;
}

bool wxChooseLanguage(const wxArrayInt& langs, wxLanguage* lang)
{
    wxCHECK_MSG(lang, false, wxT("Invalid language in wxChooseLanguage"));

    // The names run parallel to langs, so the position chosen in the dialog is also the index of
    // the language. Sorting the names alone would break this.
    wxArrayString names;
    for (size_t n = 0; n < langs.GetCount(); n++)
        names.Add(wxLocale::GetLanguageName(langs[n]));

    const int choice = wxGetSingleChoiceIndex(_("Language"), wxTheApp->GetAppDisplayName(), names,
                                              NULL, wxDefaultCoord, wxDefaultCoord, true, 200, 150);
    // Canceling leaves the caller's language as it was.
    if (choice == wxNOT_FOUND)
        return false;
    *lang = (wxLanguage)langs[choice];
    return true;
}

// ----------------------------------------------------------------------------
// Windows
// ----------------------------------------------------------------------------

void wxShowCommandLineUsage(wxWindow* parent)
{
    wxCHECK_RET(wxTheApp, wxT("No application in wxShowCommandLineUsage"));

    wxCmdLineParser parser;
    // Lets the application describe its options to the parser; nothing is parsed, only the
    // resulting usage text is shown.
    wxTheApp->OnInitCmdLine(parser);
    wxMessageBox(parser.GetUsageString(), wxTheApp->GetAppDisplayName(), wxOK | wxICON_INFORMATION,
                 parent);
}

// Works on the display that holds the window, or on the first one if the window is on none. Width
// and height are filled in separately, so one may be given and the other left to the margin.
void wxPlaceTopLevelWindow(wxTopLevelWindow* win, const wxPoint& pos, const wxSize& size,
                           int margin_percent)
{
    wxCHECK_RET(win, wxT("Invalid window in wxPlaceTopLevelWindow"));
    wxCHECK_RET(margin_percent >= 0 && margin_percent < 50,
                wxT("Invalid margin in wxPlaceTopLevelWindow"));

    const int display = wxDisplay::GetFromWindow(win);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea();
    // The margin counts on both sides: 5 leaves 90 percent, so a client area 1000 high gives 900.
    // Integer division rounds down.
    const int percent = 100 - 2 * margin_percent;

    // Each unset extent is a share of the display.
    wxSize winSize = size;
    if (winSize.x == wxDefaultCoord)
        winSize.x = area.width * percent / 100;
    if (winSize.y == wxDefaultCoord)
        winSize.y = area.height * percent / 100;
    win->SetSize(winSize);

    if (pos == wxDefaultPosition)
        win->CentreOnScreen(wxBOTH);
    else
        win->Move(pos);
}

void wxPlaceOverParent(wxTopLevelWindow* win, wxWindow* parent)
{
    wxCHECK_RET(win, wxT("Invalid window in wxPlaceOverParent"));

    // Without a parent the application's top window serves as reference. That can be win itself or
    // nothing at all, and in both cases win stays where it is.
    wxWindow* ref = parent ? wxGetTopLevelParent(parent) : wxTheApp->GetTopWindow();
    wxTopLevelWindow* refTop = wxDynamicCast(ref, wxTopLevelWindow);
    if (!refTop || refTop == win)
        return;

    if (refTop->IsMaximized() || refTop->IsFullScreen())
        win->Maximize();
    else
        win->SetSize(refTop->GetRect(), wxSIZE_AUTO);
}

// ----------------------------------------------------------------------------
// wxPreviewFrameEx
// ----------------------------------------------------------------------------

#if wxUSE_PRINTING_ARCHITECTURE

wxIMPLEMENT_CLASS(wxPreviewFrameEx, wxPreviewFrame);

wxPreviewFrameEx::wxPreviewFrameEx(wxPrintPreviewBase* preview, wxWindow* parent,
                                   const wxString& title, const wxPoint& pos, const wxSize& size,
                                   long style, const wxString& name)
    : wxPreviewFrame(preview, parent, title, pos, size, style, name)
{
}

bool wxPreviewFrameEx::Destroy()
{
    // Closing the preview would otherwise leave some other window in front.
    wxWindow* parent = GetParent();
    // The parent is fetched before this call, since the frame should not be relied on once its
    // destruction has begun. A parent that is itself going away is not raised.
    const bool ok = wxPreviewFrame::Destroy();
    if (parent && !parent->IsBeingDeleted())
        parent->Raise();
    return ok;
}

#endif // wxUSE_PRINTING_ARCHITECTURE

// ---- Text encodings (begin) ----
// UTF-8, UTF-16 and ISO-8859-1 are converted without the process locale, so
// that a file reads and writes the same under any locale. The OEM code page
// is DOS code page 437, converted through the toolkit's iconv-backed
// conversion. A conversion that cannot represent a character fails: nothing
// is ever substituted.

#include <wx/convauto.h>
#include <wx/strconv.h>

#include <string.h>

// A position in this array is the index that wxGetEncodingIndex returns and wxGetEncodingName
// takes, so the order may not change on its own.
static const char* const s_encodingNames[] = {"UTF-8", "Unicode", "ISO-8859-1", "OEM"};

// Ignores case, so "utf-8" gives 0. An unknown name is no error: it selects the locale's encoding.
int wxGetEncodingIndex(const wxString& name)
{
    for (size_t n = 0; n < WXSIZEOF(s_encodingNames); n++)
    {
        if (name.CmpNoCase(wxString::FromAscii(s_encodingNames[n])) == 0)
            return (int)n;
    }
    return wxTAVRIN_ENCODING_LOCALE;
}

wxString wxGetEncodingName(int index)
{
    if (index < 0 || index >= (int)WXSIZEOF(s_encodingNames))
        return wxEmptyString;
    return wxString::FromAscii(s_encodingNames[index]);
}

// The well-formed UTF-8 sequences of the Unicode standard by their first
// byte, with the range of their second byte (the others are 0x80 to 0xBF):
// no overlong forms, no surrogates, nothing above U+10FFFF.
struct wxUTF8Lead
{
    // first and last bound the lead byte, len is the length of the whole sequence, lo and hi bound
    // the second byte.
    unsigned char first, last, len, lo, hi;
};

// Sorted by lead byte, which the search in wxIsValidUTF8 relies on. The gaps are bytes that may
// not start a sequence.
static const wxUTF8Lead s_utf8Leads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// An empty buffer is valid and pure ASCII. is_ascii may be null and is written only when the whole
// buffer is valid.
bool wxIsValidUTF8(const char* buf, size_t buf_len, bool* is_ascii)
{
    const unsigned char* p = (const unsigned char*)buf;
    const unsigned char* const end = p + buf_len;
    bool ascii = true;
    while (p < end)
    {
        // Runs of ASCII go eight bytes at a time.
        while (end - p >= 8)
        {
            wxUint64 word;
            // Copied and not read through a cast pointer, because p need not be aligned for a
            // 64-bit value.
            memcpy(&word, p, sizeof(word));
            // The mask picks the top bit of each byte, so the byte order does not matter. One set
            // bit sends the block to the byte-wise code below.
            if (word & wxULL(0x8080808080808080))
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char c = *p;
        if (c < 0x80)
        {
            p++;
            continue;
        }
        ascii = false;

        const wxUTF8Lead* lead = s_utf8Leads;
        const wxUTF8Lead* const leadsEnd = s_utf8Leads + WXSIZEOF(s_utf8Leads);
        // Stops at the first range that does not end before c. For 0xC0 that is the range from
        // 0xC2, so the test below refuses it; for 0xF5 the table runs out.
        while (lead < leadsEnd && c > lead->last)
            lead++;
        if (lead == leadsEnd || c < lead->first)
            return false;
        const size_t len = lead->len;
        // The length test comes first so that p[1] and the bytes read below lie inside the buffer.
        // The bytes E2 82 AC pass: E2 asks for three bytes, and 82 lies within 80 to BF.
        if ((size_t)(end - p) < len || p[1] < lead->lo || p[1] > lead->hi)
            return false;
        for (size_t n = 2; n < len; n++)
        {
            if ((p[n] & 0xC0) != 0x80)
                return false;
        }
        p += len;
    }
    if (is_ascii)
        *is_ascii = ascii;
    return true;
}

// The toolkit's conversion of an encoding done through it: the OEM code page
// or the locale.
static const wxMBConv& GetEncodingConv(int encoding)
{
    static wxCSConv s_oem(wxT("CP437"));
    if (encoding == wxTAVRIN_ENCODING_OEM)
        return s_oem;
    // Any encoding other than OEM ends up here, so callers must handle the UTF and ISO-8859-1
    // cases before they ask.
    return wxConvLibc;
}

static bool IsScalarValue(wxUint32 c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// UTF-16 or UTF-32 in either byte order; surrogates must pair up.
static bool DecodeUTF(wxString* str, const unsigned char* p, size_t len, size_t unit, bool be)
{
    // A trailing partial unit makes the whole text invalid, such as 5 bytes of UTF-16.
    if (len % unit)
        return false;
    const size_t count = len / unit;
    // Puts unit n together byte by byte, whatever the order of the machine. The bytes 20 AC give
    // 0x20AC in big-endian order and 0xAC20 in little-endian order.
    const auto get = [p, unit, be](size_t n)
    {
        wxUint32 c = 0;
        for (size_t k = 0; k < unit; k++)
            c |= (wxUint32)p[n * unit + k] << (8 * (be ? unit - 1 - k : k));
        return c;
    };
    wxWCharBuffer wbuf(count);
    wchar_t* out = wbuf.data();
    size_t outLen = 0;
    for (size_t n = 0; n < count; n++)
    {
        wxUint32 c = get(n);
        // A high surrogate without a low one after it is left as it is and then refused by the
        // scalar test. In UTF-32 surrogates are never joined, so they fail as well.
        if (unit == 2 && c >= 0xD800 && c <= 0xDBFF && n + 1 < count)
        {
            const wxUint32 low = get(n + 1);
            if (low >= 0xDC00 && low <= 0xDFFF)
            {
                // For D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of n
                // skips the low half just used.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                n++;
            }
        }
        if (!IsScalarValue(c))
            return false;
        out[outLen++] = (wchar_t)c;
    }
    // The target is assigned only after every unit has passed, so a failure leaves it unchanged.
    str->assign(out, outLen);
    return true;
}

// UTF-8 or UTF-16 little-endian; false for what is no Unicode character.
static wxCharBuffer EncodeUTF(const wxString& str, bool utf16)
{
    const wchar_t* p = str.wc_str();
    const size_t count = str.length();
    // The first pass checks every character and adds up the exact size; the second can then write
    // without further tests. Both must agree on the length of each character.
    size_t len = 0;
    for (size_t n = 0; n < count; n++)
    {
        const wxUint32 c = p[n];
        if (!IsScalarValue(c))
            return wxCharBuffer();
        if (utf16)
            len += c > 0xFFFF ? 4 : 2;
        else
            len += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }

    wxCharBuffer buf(len);
    unsigned char* out = (unsigned char*)buf.data();
    const auto put16 = [&out](wxUint32 u)
    {
        *out++ = (unsigned char)(u & 0xFF);
        *out++ = (unsigned char)(u >> 8);
    };
    for (size_t n = 0; n < count; n++)
    {
        wxUint32 c = p[n];
        if (utf16 && c > 0xFFFF)
        {
            // U+1F600 leaves 0xF600; its upper bits give D83D and its lower ten bits DE00, the
            // reverse of DecodeUTF.
            c -= 0x10000;
            put16(0xD800 + (c >> 10));
            put16(0xDC00 + (c & 0x3FF));
        }
        else if (utf16)
            put16(c);
        else if (c < 0x80)
            *out++ = (unsigned char)c;
        else
        {
            // The number of bytes after the lead byte. U+20AC has two: the lead is E0 | 2 = E2,
            // then six bits at a time give 82 and AC.
            const int extra = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
            static const unsigned char leads[] = {0, 0xC0, 0xE0, 0xF0};
            *out++ = (unsigned char)(leads[extra] | (c >> (6 * extra)));
            for (int k = extra - 1; k >= 0; k--)
                *out++ = (unsigned char)(0x80 | ((c >> (6 * k)) & 0x3F));
        }
    }
    return buf;
}

// Settles the length, skips a matching mark and then converts by encoding. A null buffer counts as
// empty, and wxNO_LEN asks for the length up to the NUL. On failure the string keeps its old
// content.
bool wxDecodeBuffer(wxString* str, const char* buf, size_t buf_len, int encoding, int bom)
{
    wxCHECK_MSG(str, false, wxT("string pointer must be provided"));
    if (!buf)
        buf_len = 0;
    else if (buf_len == wxNO_LEN)
        buf_len = strlen(buf);

    // Skip the mark, but only when the buffer really begins with it.
    if (bom != wxBOM_Unknown && bom != wxBOM_None)
    {
        size_t mark_len = 0;
        const char* mark = wxConvAuto::GetBOMChars((wxBOM)bom, &mark_len);
        // The length is compared first, so a buffer shorter than the mark is not read past its
        // end. Without a match the bytes stay and are decoded as text.
        if (mark && mark_len <= buf_len && memcmp(buf, mark, mark_len) == 0)
        {
            buf += mark_len;
            buf_len -= mark_len;
        }
    }

    // Tested after the mark was skipped, so a buffer that holds nothing but its mark is a valid
    // empty text in every encoding.
    if (buf_len == 0)
    {
        str->clear();
        return true;
    }

    switch (encoding)
    {
        case wxTAVRIN_ENCODING_UTF8:
            // The conversion below does no checking of its own and depends on this test.
            if (!wxIsValidUTF8(buf, buf_len))
                return false;
            *str = wxString::FromUTF8Unchecked(buf, buf_len);
            return true;

        case wxTAVRIN_ENCODING_UNICODE:
            // UTF-16 little-endian, unless a mark says otherwise.
            return DecodeUTF(str, (const unsigned char*)buf, buf_len,
                             bom == wxBOM_UTF32LE || bom == wxBOM_UTF32BE ? 4 : 2,
                             bom == wxBOM_UTF16BE || bom == wxBOM_UTF32BE);

        case wxTAVRIN_ENCODING_ISO8859_1:
        {
            wxWCharBuffer wbuf(buf_len);
            wchar_t* out = wbuf.data();
            // Each byte is its own code point in ISO-8859-1. Without the cast, a signed char such
            // as 0xE9 would turn into a negative value.
            for (size_t n = 0; n < buf_len; n++)
                out[n] = (unsigned char)buf[n];
            str->assign(out, buf_len);
            return true;
        }
    }

    size_t len = 0;
    wxWCharBuffer wbuf = GetEncodingConv(encoding).cMB2WC(buf, buf_len, &len);
    if (!wbuf.data())
        return false;
    // The length comes from the conversion and not from a search for a NUL.
    str->assign(wbuf.data(), len);
    return true;
}

// Failure and empty text are told apart by the data pointer: a null one means that a character
// cannot be represented, while an empty text gives a buffer of length zero with a pointer.
wxCharBuffer wxEncodeText(const wxString& str, int encoding)
{
    if (str.empty())
        return wxCharBuffer((size_t)0);

    switch (encoding)
    {
        case wxTAVRIN_ENCODING_UTF8:
        case wxTAVRIN_ENCODING_UNICODE:
            return EncodeUTF(str, encoding == wxTAVRIN_ENCODING_UNICODE);

        case wxTAVRIN_ENCODING_ISO8859_1:
        {
            wxCharBuffer buf(str.length());
            char* out = buf.data();
            for (wxString::const_iterator it = str.begin(); it != str.end(); ++it)
            {
                const wxUint32 c = (*it).GetValue();
                // One character beyond U+00FF refuses the whole text; U+20AC, for example, has no
                // place in ISO-8859-1.
                if (c > 0xFF)
                    return wxCharBuffer();
                *out++ = (char)c;
            }
            return buf;
        }
    }

    size_t len = 0;
    wxCharBuffer buf = GetEncodingConv(encoding).cWC2MB(str.wc_str(), str.length(), &len);
    if (!buf.data())
        return wxCharBuffer();
    // Cuts the buffer to the length the conversion reported, since wxWriteEncodedText writes as
    // many bytes as the buffer claims.
    buf.shrink(len);
    return buf;
}

bool wxWriteEncodedText(const wxString& str, wxOutputStream& stream, int encoding, bool write_mark)
{
    wxBOM bom = wxBOM_None;
    // For the locale's encoding the wish for a mark is ignored, and for OEM too, so both write the
    // bare text. ISO-8859-1 with a mark is refused before anything is written.
    if (write_mark && encoding != wxTAVRIN_ENCODING_LOCALE)
    {
        if (encoding == wxTAVRIN_ENCODING_UTF8)
            bom = wxBOM_UTF8;
        else if (encoding == wxTAVRIN_ENCODING_UNICODE)
            bom = wxBOM_UTF16LE;
        else if (encoding != wxTAVRIN_ENCODING_OEM)
            return false; // no mark for this encoding
    }

    // Encode first, so that a refused text writes nothing at all.
    const wxCharBuffer buf = wxEncodeText(str, encoding);
    if (!buf.data())
        return false;

    if (bom != wxBOM_None)
    {
        size_t mark_len = 0;
        const char* mark = wxConvAuto::GetBOMChars(bom, &mark_len);
        // A short write counts as failure, and the text is not attempted after it.
        if (stream.Write(mark, mark_len).LastWrite() != mark_len)
            return false;
    }
    // An empty text is complete at this point, with or without its mark, so only the state of the
    // stream decides.
    if (buf.length() == 0)
        return stream.IsOk();
    return stream.Write(buf.data(), buf.length()).LastWrite() == buf.length();
}

// ---- Text encodings (end) ----
