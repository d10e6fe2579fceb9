/////////////////////////////////////////////////////////////////////////////
// Name:        wx/tavrin/tavrinexprt.h
// Purpose:     wxTavrinExporter, which writes an editor's coloured text as
//              HTML, HTML with CSS, PDF, RTF, LaTeX or XML, and
//              wxTavrinExportDialog, which asks for the format and file
/////////////////////////////////////////////////////////////////////////////

#ifndef _WX_TAVRIN_TAVRINEXPRT_H_
#define _WX_TAVRIN_TAVRINEXPRT_H_

#include <wx/tavrin/tavrindefs.h>
#include <wx/tavrin/tavrinlangs.h>
#include <wx/tavrin/tavrinprefs.h>
#include <wx/tavrin/tavrinstyls.h>
#include <wx/dialog.h>
#include <wx/filename.h>

#include <string>

class WXDLLIMPEXP_FWD_CORE wxCheckBox;
class WXDLLIMPEXP_FWD_CORE wxChoice;
class WXDLLIMPEXP_FWD_CORE wxComboBox;

// The export formats: the value of the dialog's format choice and the key of
// the extension and wildcard functions.
enum TavrinExport_Type
{
    TAVRIN_EXPORT_HTML = 0,
    TAVRIN_EXPORT_HTMLCSS,
    TAVRIN_EXPORT_PDF,
    TAVRIN_EXPORT_RTF,
    TAVRIN_EXPORT_TEX,
    TAVRIN_EXPORT_XML,

    TAVRIN_EXPORT__MAX
};

// The controls of the export dialog.
enum
{
    ID_TAVRINDLG_EXPORT_FORMAT_CHOICE = 20108,
    ID_TAVRINDLG_EXPORT_FILENAME_COMBO = 20109,
    ID_TAVRINDLG_EXPORT_FILENAME_BITMAPBUTTON = 20110,
    ID_TAVRINDLG_EXPORT_EXTENSION_CHECKBOX = 20111
};

// ----------------------------------------------------------------------------
// wxTavrinExporter: a short-lived object made for one export or one copy
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinExporter
{
public:
    // One generic style as the writers see it, every attribute resolved
    // against the default style.
    class WXDLLIMPEXP_TAVRIN StyleDefinition
    {
    public:
        // Bits of m_specified: the attributes the style sets itself.
        enum
        {
            SPECIFIED_FONT = 0x001,
            SPECIFIED_SIZE = 0x002,
            SPECIFIED_FORE = 0x004,
            SPECIFIED_BACK = 0x008,
            SPECIFIED_BOLD = 0x010,
            SPECIFIED_ITALICS = 0x020,
            SPECIFIED_EOLFILLED = 0x040,
            SPECIFIED_UNDERLINED = 0x080,
            SPECIFIED_CASE = 0x100,
            SPECIFIED_VISIBLE = 0x200,
            SPECIFIED_FONTSTYLE = 0x3F0
        };

        StyleDefinition() { Clear(); }
        StyleDefinition(const wxTavrinStyles& styles, int style_n) { Create(styles, style_n); }

        bool Create(const wxTavrinStyles& styles, int style_n);
        void Clear();

        std::string m_font; // face name in UTF-8
        int m_size;         // points
        std::string m_fore; // "#RRGGBB"
        std::string m_back; // "#RRGGBB"
        bool m_bold;
        bool m_italics;
        bool m_underlined;
        bool m_eolfilled;
        int m_case; // TAVRIN_STYLE_CASE_XXX
        bool m_visible;
        bool m_changeable;
        int m_specified; // SPECIFIED_XXX, 0 when the style only repeats the default
    };

    wxTavrinExporter(wxTavrin* editor);
    virtual ~wxTavrinExporter() {}

    // Writes a format, asking before a file is overwritten when
    // overwrite_prompt is set (and always before the document's own file is
    // replaced); with msg_on_error a failure is reported in a message box.
    bool ExportToFile(int file_format, const wxFileName& fileName, bool overwrite_prompt,
                      bool msg_on_error);

    bool SaveToHTML(const wxFileName& fileName);
    bool SaveToHTMLCSS(const wxFileName& fileName);
    bool SaveToPDF(const wxFileName& fileName);
    // A range of the text; end -1 is the end of the text.
    bool SaveToRTF(const wxFileName& fileName, int start = 0, int end = -1);
    bool SaveToTEX(const wxFileName& fileName);
    bool SaveToXML(const wxFileName& fileName);

    // The plain HTML form of a range of the text, all in 7-bit characters.
    wxString RenderAsHTML(int from, int to);

    // The generic style that a control style of the editor's language shows.
    int GetGenericStyle(int editor_style) const;

    static wxString GetExtension(int file_format);
    static wxString GetWildcards(int file_format);

    wxTavrin* GetEditor() const { return m_editor; }
    const wxTavrinPrefs& GetPrefs() const { return m_prefs; }
    const wxTavrinStyles& GetStyles() const { return m_styles; }
    const wxTavrinLangs& GetLangs() const { return m_langs; }

protected:
    // The file's bytes of each writer; false when the editor is missing.
    bool BuildHTML(std::string& out, int from, int to);
    bool BuildHTMLCSS(std::string& out, const wxFileName& fileName);
    bool BuildPDF(std::string& out);
    bool BuildRTF(std::string& out, int start, int end);
    bool BuildTEX(std::string& out, const wxFileName& fileName);
    bool BuildXML(std::string& out, const wxFileName& fileName);

    // The style definitions of the 256 control styles.
    void GetStyleDefinitions(StyleDefinition* defs) const;

    wxTavrin* m_editor;
    wxTavrinPrefs m_prefs;
    wxTavrinStyles m_styles;
    wxTavrinLangs m_langs;
};

// ----------------------------------------------------------------------------
// wxTavrinExportDialog: format, file name and automatic extension
// ----------------------------------------------------------------------------

class WXDLLIMPEXP_TAVRIN wxTavrinExportDialog : public wxDialog
{
public:
    wxTavrinExportDialog() { Init(); }
    wxTavrinExportDialog(wxWindow* parent, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
    {
        Init();
        Create(parent, style);
    }
    virtual ~wxTavrinExportDialog() {}

    bool Create(wxWindow* parent, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    wxFileName GetFileName() const;
    // Put the name at the front of the list and into the text.
    void SetFileName(const wxFileName& fileName);
    int GetFileFormat() const;
    // A copy of the name with the extension of the format.
    wxFileName FileNameExtChange(const wxFileName& fileName, int file_format) const;

    wxChoice* GetFormatChoice() const { return m_formatChoice; }
    wxComboBox* GetFileNameCombo() const { return m_fileNameCombo; }
    wxCheckBox* GetExtensionCheckBox() const { return m_extensionCheckBox; }

    // Shared by every export dialog for the run of the program.
    static wxArrayString m_fileNames; // most recent first, at most 10
    static int m_file_format;

protected:
    void OnChoice(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);

    wxChoice* m_formatChoice;
    wxComboBox* m_fileNameCombo;
    wxCheckBox* m_extensionCheckBox;

private:
    void Init();

    wxDECLARE_ABSTRACT_CLASS(wxTavrinExportDialog);
    wxDECLARE_EVENT_TABLE();
};

#endif // _WX_TAVRIN_TAVRINEXPRT_H_
