/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinframe.h
// Purpose:     wxTavrinFrame, the main window of an editor program
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINFRAME_H_
#define _WX_TAVRIN_TAVRINFRAME_H_

#include <wx/tavrin/tavrin.h>
#include <wx/frame.h>

class WXDLLIMPEXP_FWD_BASE wxConfigBase;
class WXDLLIMPEXP_TAVRIN wxTavrinNotebook;
class WXDLLIMPEXP_TAVRIN wxTavrinSplitter;

class WXDLLIMPEXP_TAVRIN wxTavrinFrame : public wxFrame
{
public:
    wxTavrinFrame() { Init(); }
    wxTavrinFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxT("wxTavrinFrame"))
    {
        Init();
        Create(parent, id, title, pos, size, style, name);
    }
    virtual ~wxTavrinFrame();

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxT("wxTavrinFrame"));

    // Take the option set and build the bars and the editor from it.
    virtual void CreateOptions(const wxTavrinOptions& options);
    wxTavrinOptions& GetOptions() { return m_options; }

    // The editor that has (or last had) the focus: of the notebook's
    // selected page, or of the single splitter.
    wxTavrin* GetEditor() const;
    wxTavrinNotebook* GetEditorNotebook() const { return m_notebook; }
    // The splitter of the current editor.
    wxTavrinSplitter* GetEditorSplitter() const;
    bool HasNotebook() const { return m_notebook != NULL; }

    // Offer a command to the notebook, the current editor's splitter and the
    // editor, then handle the frame's own.
    virtual bool HandleMenuEvent(wxCommandEvent& event);

    // The frame's own settings: its size and place.
    void LoadConfig(wxConfigBase& config, const wxString& configPath);
    void SaveConfig(wxConfigBase& config, const wxString& configPath);

    // Title: the display name of the program and the current document.
    void UpdateTitle();

protected:
    void OnMenu(wxCommandEvent& event);
    // Enter in the tool bar's find combo box searches for its text.
    void OnFindCombo(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnTavrinStateChanged(wxTavrinEvent& event);
    void OnMenuOpen(wxMenuEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnNotebookPageChanged(wxCommandEvent& event);

    wxTavrinOptions m_options;
    wxTavrinNotebook* m_notebook;
    wxTavrinSplitter* m_splitter;
    wxString m_titleBase;

private:
    void Init();

    wxDECLARE_DYNAMIC_CLASS(wxTavrinFrame);
    wxDECLARE_EVENT_TABLE();
};

#endif // _WX_TAVRIN_TAVRINFRAME_H_
