/////////////////////////////////////////////////////////////////////////////
// Name:        src/editor/tavrinopts.cpp
// Purpose:     wxTavrinOptions, the option set handed from window to window
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinopts.h>
#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinmenum.h>

#include <wx/confbase.h>
#include <wx/convauto.h>
#include <wx/docview.h>
#include <wx/fileconf.h>
#include <wx/filehistory.h>
#include <wx/menu.h>

// Keeps the settings and helper objects that editor windows share in one reference data block,
// which the accessors reach through GetData(). Options are strings addressed by index, with
// integers stored as decimal text; prefs, styles, languages, find data, menus and the recent-file
// history sit beside them. Swapping a popup menu or the menu bar first takes the old menus out of
// the history. LoadConfig and SaveConfig choose their parts by the bits in TAVRIN_OPTION_CONFIG,
// while LoadFileConfig and SaveFileConfig need a history to have been set; all four build their
// paths from the path options.
wxIMPLEMENT_DYNAMIC_CLASS(wxTavrinOptions, wxObject);

namespace
{

// The position in this list is the option's index, so an entry must move together with its
// constant.
const char* const s_optionNames[TAVRIN_OPTION__MAX] = {
    "TAVRIN_OPTION_EDITOR",
    "TAVRIN_OPTION_SPLITTER",
    "TAVRIN_OPTION_NOTEBOOK",
    "TAVRIN_OPTION_FRAME",
    "TAVRIN_OPTION_CONFIG",
    "TAVRIN_OPTION_FINDREPLACE",
    "TAVRIN_OPTION_DEFAULT_FILENAME",
    "TAVRIN_OPTION_DEFAULT_FILEPATH",
    "TAVRIN_OPTION_DEFAULT_FILEEXTS",
    "TAVRIN_OPTION_CFGPATH_BASE",
    "TAVRIN_OPTION_CFGPATH_PREFS",
    "TAVRIN_OPTION_CFGPATH_STYLES",
    "TAVRIN_OPTION_CFGPATH_LANGS",
    "TAVRIN_OPTION_CFGPATH_FRAME",
    "TAVRIN_OPTION_CFGPATH_FILEHISTORY",
    "TAVRIN_OPTION_CFGPATH_FINDREPLACE",
};

// Configuration paths set by the full constructor, from index 9 on.
const char* const s_configPaths[] = {
    "/wxTavrin", "Preferences", "Styles", "Languages", "Frame", "RecentFiles", "FindReplace",
};

// The static lives inside the function so that it is constructed on first use, even when another
// static object's constructor asks for it. The setter assigns through the returned reference.
wxString& GlobalDefaultFileName()
{
    static wxString s_name(wxT("untitled.txt"));
    return s_name;
}

// Pairs of description and pattern separated by bars, as wxFileDialog expects; a new type must add
// both halves.
const wxString s_globalDefaultFileExts(
    wxT("All Files|*.*|UTF8 Text Files|*.*|Unicode Text Files|*.*|OEM Text Files|*.*|"
        "Text Files (txt text)|*.txt;*.text|C/C++ Files (c cpp cxx)|*.c;*.cpp;*.cxx|"
        "H Files (h)|*.h|Html Files (htm html)|*.htm;*.html|XML Files (xml)|*.xml|"
        "Lua Files (lua)|*.lua|Python Files (py)|*.py"));

// Tell the file history to stop using a menu that is about to go away.
void ForgetMenu(wxFileHistory* fileHistory, wxMenu* menu)
{
    // Either may be null: no history has been set, or no menu was held yet.
    if (fileHistory && menu)
        fileHistory->RemoveMenu(menu);
}

// Replace a held popup menu; the file history forgets the old one first.
void ReplacePopupMenu(wxTavrinOptions_RefData* data, wxTavrinHeld<wxMenu>& held, wxMenu* menu,
                      bool is_static)
{
    // Must precede Set, after which the old menu can no longer be had from held. Setting the same
    // menu again leaves it registered with the history.
    if (held.Get() != menu)
        ForgetMenu(data->m_fileHistory.Get(), held.Get());
    held.Set(menu, is_static);
}

} // namespace

// ----------------------------------------------------------------------------
// wxTavrinOptions_RefData
// ----------------------------------------------------------------------------

wxTavrinOptions_RefData::wxTavrinOptions_RefData()
    : m_menuBar(NULL), m_toolBar(NULL), m_statusBar(NULL), m_displayPathFormat(wxPATH_NATIVE)
{
    m_findReplaceData.Set(&wxTavrinFindReplaceData::GetGlobalFindReplaceData(), true);
    // Names and values grow in step, so one index serves both arrays. SetOption does not add
    // entries; it relies on these being there.
    for (size_t n = 0; n < TAVRIN_OPTION__MAX; n++)
    {
        m_optionNames.Add(wxString::FromAscii(s_optionNames[n]));
        m_optionValues.Add(wxEmptyString);
    }
}

// The menu bar, tool bar and status bar are not deleted here; the set merely points to them.
wxTavrinOptions_RefData::~wxTavrinOptions_RefData()
{
    m_findReplaceData.Reset();
    m_menuManager.Reset();

    // The popup menus go before the file history, which may still list them.
    wxTavrinHeld<wxMenu>* menus[] = {&m_editorPopupMenu, &m_splitterPopupMenu,
                                     &m_notebookPopupMenu};
    // A null replacement empties the holder after the history has dropped the old menu; a holder
    // that is already empty passes through without effect.
    for (wxTavrinHeld<wxMenu>* menu : menus)
        ReplacePopupMenu(this, *menu, NULL, true);

    m_fileHistory.Reset();
}

// ----------------------------------------------------------------------------
// wxTavrinOptions
// ----------------------------------------------------------------------------

wxTavrinOptions::wxTavrinOptions() : wxObject()
{
    // Option values stay empty here, so GetOptionInt reads 0 for them, and no menu manager is
    // created.
    m_refData = new wxTavrinOptions_RefData;
}

wxTavrinOptions::wxTavrinOptions(long editor_opt, long splitter_opt, long notebook_opt,
                                 long frame_opt, long config_opt, const wxString& defaultFileName,
                                 const wxString& defaultFilePath, const wxString& defaultFileExts)
    : wxObject()
{
    m_refData = new wxTavrinOptions_RefData;

    // Flags are narrowed to int on the way in, so they have to fit an int even where long is
    // wider.
    SetOptionInt(TAVRIN_OPTION_EDITOR, (int)editor_opt);
    SetOptionInt(TAVRIN_OPTION_SPLITTER, (int)splitter_opt);
    SetOptionInt(TAVRIN_OPTION_NOTEBOOK, (int)notebook_opt);
    SetOptionInt(TAVRIN_OPTION_FRAME, (int)frame_opt);
    SetOptionInt(TAVRIN_OPTION_CONFIG, (int)config_opt);
    SetOptionInt(TAVRIN_OPTION_FINDREPLACE, 0);
    SetOption(TAVRIN_OPTION_DEFAULT_FILENAME, defaultFileName);
    SetOption(TAVRIN_OPTION_DEFAULT_FILEPATH, defaultFilePath);
    SetOption(TAVRIN_OPTION_DEFAULT_FILEEXTS, defaultFileExts);
    // The offset n ties the path list to the order of the path options: n = 0 sets the base at
    // index 9, n = 2 puts "Styles" at index 11, and n = 6 fills the last one, index 15.
    for (size_t n = 0; n < WXSIZEOF(s_configPaths); n++)
        SetOption(TAVRIN_OPTION_CFGPATH_BASE + n, wxString::FromAscii(s_configPaths[n]));

    SetUseGlobalPrefsStylesLangs();
    SetFindReplaceData(&wxTavrinFindReplaceData::GetGlobalFindReplaceData(), true);
    // Passed as not static because the manager is created here for this set, unlike the global
    // find data above.
    SetMenuManager(new wxTavrinMenuManager(), false);
}

size_t wxTavrinOptions::GetOptionCount() const
{
    return GetData()->m_optionValues.GetCount();
}

wxString wxTavrinOptions::GetOptionName(size_t index) const
{
    wxCHECK_MSG(index < GetOptionCount(), wxEmptyString, wxT("Invalid option index"));
    return GetData()->m_optionNames[index];
}

wxString wxTavrinOptions::GetOption(size_t index) const
{
    wxCHECK_MSG(index < GetOptionCount(), wxEmptyString, wxT("Invalid option index"));
    return GetData()->m_optionValues[index];
}

// Text that is not wholly a decimal number gives 0, as with an empty value or "12x", and so does
// an invalid index, which GetOption answers with an empty string. A caller cannot tell these from
// a stored 0.
int wxTavrinOptions::GetOptionInt(size_t index) const
{
    long value = 0;
    if (!GetOption(index).ToLong(&value, 10))
        return 0;
    return (int)value;
}

// Only stores the text; windows using the set are not told of the change.
void wxTavrinOptions::SetOption(size_t index, const wxString& value)
{
    wxCHECK_RET(index < GetOptionCount(), wxT("Invalid option index"));
    GetData()->m_optionValues[index] = value;
}

void wxTavrinOptions::SetOptionInt(size_t index, int value)
{
    SetOption(index, wxString::Format(wxT("%d"), value));
}

wxString wxTavrinOptions::GetGlobalDefaultFileName()
{
    return GlobalDefaultFileName();
}

// Changes the name for the whole program, but not the TAVRIN_OPTION_DEFAULT_FILENAME value already
// stored in an option set.
void wxTavrinOptions::SetGlobalDefaultFileName(const wxString& fileName)
{
    GlobalDefaultFileName() = fileName;
}

wxString wxTavrinOptions::GetGlobalDefaultFileExtensions()
{
    return s_globalDefaultFileExts;
}

// The reference leads to the set's own member, even from a const set; LoadConfig fills the prefs
// through it.
wxTavrinPrefs& wxTavrinOptions::GetEditorPrefs() const
{
    return GetData()->m_prefs;
}

wxTavrinStyles& wxTavrinOptions::GetEditorStyles() const
{
    return GetData()->m_styles;
}

wxTavrinLangs& wxTavrinOptions::GetEditorLangs() const
{
    return GetData()->m_langs;
}

// Overwrites all three members, so a caller with prefs, styles or languages of its own must assign
// them after this call.
void wxTavrinOptions::SetUseGlobalPrefsStylesLangs()
{
    GetData()->m_prefs = wxTavrinPrefs::GetGlobalEditorPrefs();
    GetData()->m_styles = wxTavrinStyles::GetGlobalEditorStyles();
    GetData()->m_langs = wxTavrinLangs::GetGlobalEditorLangs();
}

wxTavrinFindReplaceData* wxTavrinOptions::GetFindReplaceData() const
{
    return GetData()->m_findReplaceData.Get();
}

void wxTavrinOptions::SetFindReplaceData(wxTavrinFindReplaceData* data, bool is_static)
{
    GetData()->m_findReplaceData.Set(data, is_static);
}

wxTavrinMenuManager* wxTavrinOptions::GetMenuManager() const
{
    return GetData()->m_menuManager.Get();
}

void wxTavrinOptions::SetMenuManager(wxTavrinMenuManager* manager, bool is_static)
{
    GetData()->m_menuManager.Set(manager, is_static);
}

// Neither constructor sets a history, so callers must be ready for null.
wxFileHistory* wxTavrinOptions::GetFileHistory() const
{
    return GetData()->m_fileHistory.Get();
}

// Menus listed by the former history are not handed over to the new one here.
void wxTavrinOptions::SetFileHistory(wxFileHistory* fileHistory, bool is_static)
{
    GetData()->m_fileHistory.Set(fileHistory, is_static);
}

wxMenu* wxTavrinOptions::GetEditorPopupMenu() const
{
    return GetData()->m_editorPopupMenu.Get();
}

void wxTavrinOptions::SetEditorPopupMenu(wxMenu* menu, bool is_static)
{
    ReplacePopupMenu(GetData(), GetData()->m_editorPopupMenu, menu, is_static);
}

wxMenu* wxTavrinOptions::GetSplitterPopupMenu() const
{
    return GetData()->m_splitterPopupMenu.Get();
}

void wxTavrinOptions::SetSplitterPopupMenu(wxMenu* menu, bool is_static)
{
    ReplacePopupMenu(GetData(), GetData()->m_splitterPopupMenu, menu, is_static);
}

wxMenu* wxTavrinOptions::GetNotebookPopupMenu() const
{
    return GetData()->m_notebookPopupMenu.Get();
}

void wxTavrinOptions::SetNotebookPopupMenu(wxMenu* menu, bool is_static)
{
    ReplacePopupMenu(GetData(), GetData()->m_notebookPopupMenu, menu, is_static);
}

wxMenuBar* wxTavrinOptions::GetMenuBar() const
{
    return GetData()->m_menuBar;
}

// The former bar must still exist when another one is set, because its menus are walked below.
// Clear the pointer with NULL before destroying the bar.
void wxTavrinOptions::SetMenuBar(wxMenuBar* menuBar)
{
    wxTavrinOptions_RefData* data = GetData();
    // Setting the same bar again must not unregister its menus, since they stay in use.
    if (data->m_menuBar && data->m_menuBar != menuBar && data->m_fileHistory.Get())
    {
        for (size_t n = 0; n < data->m_menuBar->GetMenuCount(); n++)
            ForgetMenu(data->m_fileHistory.Get(), data->m_menuBar->GetMenu(n));
    }
    data->m_menuBar = menuBar;
}

wxToolBar* wxTavrinOptions::GetToolBar() const
{
    return GetData()->m_toolBar;
}

void wxTavrinOptions::SetToolBar(wxToolBar* toolBar)
{
    GetData()->m_toolBar = toolBar;
}

wxStatusBar* wxTavrinOptions::GetStatusBar() const
{
    return GetData()->m_statusBar;
}

void wxTavrinOptions::SetStatusBar(wxStatusBar* statusBar)
{
    GetData()->m_statusBar = statusBar;
}

wxPathFormat wxTavrinOptions::GetDisplayPathFormat() const
{
    return GetData()->m_displayPathFormat;
}

void wxTavrinOptions::SetDisplayPathFormat(wxPathFormat format)
{
    GetData()->m_displayPathFormat = format;
}

// The reference data is itself the container, so client data lives as long as that block does, and
// so does this pointer.
wxClientDataContainer* wxTavrinOptions::GetClientDataContainer() const
{
    return GetData();
}

// ----------------------------------------------------------------------------
// Configuration
// ----------------------------------------------------------------------------

wxString wxTavrinOptions::FixConfigPath(const wxString& path, bool add_sep)
{
    // "/wxTavrin" becomes "/wxTavrin/", a path already ending in a slash is kept, and an empty one
    // becomes "/".
    if (add_sep)
        return path.EndsWith(wxT("/")) ? path : path + wxT("/");
    // One slash at most is removed: "/a/" gives "/a", and "/" gives an empty string.
    wxString fixed(path);
    if (fixed.EndsWith(wxT("/")))
        fixed.RemoveLast();
    return fixed;
}

wxString wxTavrinOptions::GetConfigPath(size_t index) const
{
    // A value with a leading slash is absolute and ignores the base; others are put below it, so
    // "Preferences" gives "/wxTavrin/Preferences". The base needs its own leading slash, or the
    // results depend on the configuration's current path.
    wxString value(GetOption(index));
    if (!value.empty() && value[0] == wxT('/'))
        return value;
    return FixConfigPath(GetOption(TAVRIN_OPTION_CFGPATH_BASE), true) + value;
}

namespace
{
// An assert handler is a plain function without state, so the handler it passes on to is kept here
// while CreateFileConfig runs.
wxAssertHandler_t s_outerAssertHandler = NULL;

// The toolkit asserts on a configuration line without a key; the file is the
// user's to edit, so that line is left to the styles' repair question.
void IgnoreKeylessLine(const wxString& file, int line, const wxString& func, const wxString& cond,
                       const wxString& msg)
{
    // Both the source file name and the condition text must match, so other asserts still reach
    // the outer handler.
    if (file.Contains(wxT("fileconf")) && cond == wxT("!strName.empty()"))
        return;
    // Null means that asserts were switched off before, and they stay so.
    if (s_outerAssertHandler)
        s_outerAssertHandler(file, line, func, cond, msg);
}
} // namespace

wxFileConfig* wxTavrinOptions::CreateFileConfig(const wxString& appName, const wxString& vendorName,
                                                const wxString& localFilename, long style)
{
    // The file is parsed inside the wxFileConfig constructor, so the filter is needed only around
    // that.
    s_outerAssertHandler = wxSetAssertHandler(IgnoreKeylessLine);
    wxFileConfig* config =
        new wxFileConfig(appName, vendorName, localFilename, wxEmptyString, style, wxConvAuto());
    // Restore first, clear afterwards: the other way round would install a null handler and switch
    // asserts off. The caller owns the returned object.
    wxSetAssertHandler(s_outerAssertHandler);
    s_outerAssertHandler = NULL;
    return config;
}

bool wxTavrinOptions::LoadConfig(wxConfigBase& config)
{
    // Each part needs both its bit in the option and a valid object; otherwise it is passed over
    // silently.
    if (HasOptionBit(TAVRIN_OPTION_CONFIG, TAVRIN_CONFIG_PREFS) && GetEditorPrefs().IsOk())
        GetEditorPrefs().LoadConfig(config, GetConfigPath(TAVRIN_OPTION_CFGPATH_PREFS));
    if (HasOptionBit(TAVRIN_OPTION_CONFIG, TAVRIN_CONFIG_STYLES) && GetEditorStyles().IsOk())
        GetEditorStyles().LoadConfig(config, GetConfigPath(TAVRIN_OPTION_CFGPATH_STYLES));
    if (HasOptionBit(TAVRIN_OPTION_CONFIG, TAVRIN_CONFIG_LANGS) && GetEditorLangs().IsOk())
        GetEditorLangs().LoadConfig(config, GetConfigPath(TAVRIN_OPTION_CFGPATH_LANGS));
    // Also true when no part was selected.
    return true;
}

bool wxTavrinOptions::SaveConfig(wxConfigBase& config)
{
    if (HasOptionBit(TAVRIN_OPTION_CONFIG, TAVRIN_CONFIG_PREFS) && GetEditorPrefs().IsOk())
        GetEditorPrefs().SaveConfig(config, GetConfigPath(TAVRIN_OPTION_CFGPATH_PREFS), 0);
    if (HasOptionBit(TAVRIN_OPTION_CONFIG, TAVRIN_CONFIG_STYLES) && GetEditorStyles().IsOk())
        GetEditorStyles().SaveConfig(config, GetConfigPath(TAVRIN_OPTION_CFGPATH_STYLES), 0);
    if (HasOptionBit(TAVRIN_OPTION_CONFIG, TAVRIN_CONFIG_LANGS) && GetEditorLangs().IsOk())
        GetEditorLangs().SaveConfig(config, GetConfigPath(TAVRIN_OPTION_CFGPATH_LANGS), 0);

    // The flush depends on valid objects, not on the option bits, so entries written earlier to
    // the same configuration go out even if nothing was saved above.
    if (GetEditorPrefs().IsOk() || GetEditorStyles().IsOk() || GetEditorLangs().IsOk())
        return config.Flush();
    return true;
}

bool wxTavrinOptions::LoadFileConfig(wxConfigBase& config)
{
    wxFileHistory* fileHistory = GetFileHistory();
    if (!fileHistory)
        return false;

    // A copy, because SetPath below changes the configuration's current path.
    const wxString oldPath(config.GetPath());
    // The trailing slash is cut so that adding "/LastDir" gives "/wxTavrin/RecentFiles/LastDir"
    // with single slashes.
    const wxString path(FixConfigPath(GetConfigPath(TAVRIN_OPTION_CFGPATH_FILEHISTORY), false));

    wxString lastDir;
    // A directory that has since gone is ignored, and the default path stays as it was.
    if (config.Read(path + wxT("/LastDir"), &lastDir) && wxDirExists(lastDir))
        SetDefaultFilePath(lastDir);

    // wxFileHistory reads its entries from the current path, so that is moved there and put back
    // afterwards.
    config.SetPath(path);
    fileHistory->Load(config);
    config.SetPath(oldPath);
    return true;
}

bool wxTavrinOptions::SaveFileConfig(wxConfigBase& config)
{
    wxFileHistory* fileHistory = GetFileHistory();
    if (!fileHistory)
        return false;

    const wxString oldPath(config.GetPath());
    const wxString path(FixConfigPath(GetConfigPath(TAVRIN_OPTION_CFGPATH_FILEHISTORY), false));

    // Written without checking that the directory exists; LoadFileConfig checks it on reading.
    config.Write(path + wxT("/LastDir"), GetDefaultFilePath());
    config.SetPath(path);
    fileHistory->Save(config);
    // Nothing is flushed here: with a wxFileConfig the entries wait for a Flush, such as the one
    // in SaveConfig, or for its destruction.
    config.SetPath(oldPath);
    return true;
}
