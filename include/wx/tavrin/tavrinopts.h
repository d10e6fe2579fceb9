/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinopts.h
// Purpose:     wxTavrinOptions, the option set handed from window to window
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINOPTS_H_
#define _WX_TAVRIN_TAVRINOPTS_H_

#include <wx/tavrin/tavrindefs.h>
#include <wx/tavrin/tavrinprefs.h>
#include <wx/tavrin/tavrinstyls.h>
#include <wx/tavrin/tavrinlangs.h>
#include <wx/clntdata.h>
#include <wx/filename.h>

#include <memory>

class WXDLLIMPEXP_FWD_BASE wxFileConfig;

class WXDLLIMPEXP_FWD_CORE wxMenu;
class WXDLLIMPEXP_FWD_CORE wxMenuBar;
class WXDLLIMPEXP_FWD_CORE wxToolBar;
class WXDLLIMPEXP_FWD_CORE wxStatusBar;
class WXDLLIMPEXP_FWD_CORE wxFileHistory;
class WXDLLIMPEXP_FWD_BASE wxConfigBase;
class WXDLLIMPEXP_TAVRIN wxTavrinFindReplaceData;
class WXDLLIMPEXP_TAVRIN wxTavrinMenuManager;

// ----------------------------------------------------------------------------
// wxTavrinHeld: an object that the option set owns, or only points to when it
// was handed over as static (its owner lives elsewhere).
// ----------------------------------------------------------------------------

template <class T> class wxTavrinHeld
{
public:
    T* Get() const { return m_object; }

    // Takes the object in place of the one held before, which is deleted
    // unless it was static; handing the same object again only changes
    // whether it is owned.
    void Set(T* object, bool is_static)
    {
        if (object == m_object)
            (void)m_owned.release();
        else
            m_owned.reset();
        m_object = object;
        if (!is_static)
            m_owned.reset(object);
    }
    void Reset() { Set(NULL, true); }

private:
    T* m_object = NULL;
    std::unique_ptr<T> m_owned;
};

// ----------------------------------------------------------------------------
// wxTavrinOptions_RefData: the data that every copy of an option set shares.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinOptions_RefData : public wxObjectRefData,
                                                   public wxClientDataContainer
{
public:
    wxTavrinOptions_RefData();
    virtual ~wxTavrinOptions_RefData();

    wxArrayString m_optionNames;
    wxArrayString m_optionValues;

    wxTavrinPrefs m_prefs;
    wxTavrinStyles m_styles;
    wxTavrinLangs m_langs;

    wxTavrinHeld<wxTavrinFindReplaceData> m_findReplaceData;
    wxTavrinHeld<wxTavrinMenuManager> m_menuManager;
    wxTavrinHeld<wxFileHistory> m_fileHistory;

    wxMenuBar* m_menuBar;
    wxToolBar* m_toolBar;
    wxStatusBar* m_statusBar;

    wxTavrinHeld<wxMenu> m_editorPopupMenu;
    wxTavrinHeld<wxMenu> m_splitterPopupMenu;
    wxTavrinHeld<wxMenu> m_notebookPopupMenu;

    wxPathFormat m_displayPathFormat;
};

// ----------------------------------------------------------------------------
// wxTavrinOptions: copies share their data, so a change made through one
// window's copy is seen by all.
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinOptions : public wxObject
{
public:
    wxTavrinOptions();
    wxTavrinOptions(long editor_opt, long splitter_opt, long notebook_opt, long frame_opt,
                    long config_opt, const wxString& defaultFileName,
                    const wxString& defaultFilePath, const wxString& defaultFileExts);
    wxTavrinOptions(const wxTavrinOptions& options) : wxObject() { Ref(options); }
    virtual ~wxTavrinOptions() {}

    wxTavrinOptions& operator=(const wxTavrinOptions& options)
    {
        if (this != &options)
            Ref(options);
        return *this;
    }
    bool operator==(const wxTavrinOptions& options) const { return m_refData == options.m_refData; }

    bool IsOk() const { return m_refData != NULL; }

    // Option values by index, as text or as a base 10 number.
    size_t GetOptionCount() const;
    wxString GetOptionName(size_t index) const;
    wxString GetOption(size_t index) const;
    int GetOptionInt(size_t index) const;
    void SetOption(size_t index, const wxString& value);
    void SetOptionInt(size_t index, int value);
    bool HasOptionBit(size_t index, int bit) const { return (GetOptionInt(index) & bit) != 0; }

    wxString GetDefaultFileName() const { return GetOption(TAVRIN_OPTION_DEFAULT_FILENAME); }
    wxString GetDefaultFilePath() const { return GetOption(TAVRIN_OPTION_DEFAULT_FILEPATH); }
    void SetDefaultFilePath(const wxString& path)
    {
        SetOption(TAVRIN_OPTION_DEFAULT_FILEPATH, path);
    }
    wxString GetDefaultFileExtensions() const { return GetOption(TAVRIN_OPTION_DEFAULT_FILEEXTS); }

    // Library-wide values, shared by the whole program.
    static wxString GetGlobalDefaultFileName();
    static void SetGlobalDefaultFileName(const wxString& fileName);
    static wxString GetGlobalDefaultFileExtensions();

    // The shared settings sets.
    wxTavrinPrefs& GetEditorPrefs() const;
    wxTavrinStyles& GetEditorStyles() const;
    wxTavrinLangs& GetEditorLangs() const;
    // Make the three sets share the process-wide default sets.
    void SetUseGlobalPrefsStylesLangs();

    // Shared objects. A setter deletes the object held before unless that
    // one was marked static.
    wxTavrinFindReplaceData* GetFindReplaceData() const;
    void SetFindReplaceData(wxTavrinFindReplaceData* data, bool is_static);
    wxTavrinMenuManager* GetMenuManager() const;
    void SetMenuManager(wxTavrinMenuManager* manager, bool is_static);
    wxFileHistory* GetFileHistory() const;
    void SetFileHistory(wxFileHistory* fileHistory, bool is_static);

    wxMenu* GetEditorPopupMenu() const;
    void SetEditorPopupMenu(wxMenu* menu, bool is_static);
    wxMenu* GetSplitterPopupMenu() const;
    void SetSplitterPopupMenu(wxMenu* menu, bool is_static);
    wxMenu* GetNotebookPopupMenu() const;
    void SetNotebookPopupMenu(wxMenu* menu, bool is_static);

    // The frame's bars; never owned by the option set.
    wxMenuBar* GetMenuBar() const;
    void SetMenuBar(wxMenuBar* menuBar);
    wxToolBar* GetToolBar() const;
    void SetToolBar(wxToolBar* toolBar);
    wxStatusBar* GetStatusBar() const;
    void SetStatusBar(wxStatusBar* statusBar);

    wxPathFormat GetDisplayPathFormat() const;
    void SetDisplayPathFormat(wxPathFormat format);

    // Client data carried by the option set.
    wxClientDataContainer* GetClientDataContainer() const;

    // Configuration paths: with add_sep a path gets one trailing "/",
    // without it loses one.
    static wxString FixConfigPath(const wxString& path, bool add_sep);
    wxString GetConfigPath(size_t index) const;

    bool LoadConfig(wxConfigBase& config);
    bool SaveConfig(wxConfigBase& config);
    // A configuration file read as wxFileConfig reads it, except that a
    // line without a key (a hand-edited "=value") raises no assertion: the
    // styles report it in their repair question.
    static wxFileConfig* CreateFileConfig(const wxString& appName, const wxString& vendorName,
                                          const wxString& localFilename, long style);
    bool LoadFileConfig(wxConfigBase& config);
    bool SaveFileConfig(wxConfigBase& config);

protected:
    wxTavrinOptions_RefData* GetData() const { return (wxTavrinOptions_RefData*)m_refData; }

private:
    wxDECLARE_DYNAMIC_CLASS(wxTavrinOptions);
};

#endif // _WX_TAVRIN_TAVRINOPTS_H_
