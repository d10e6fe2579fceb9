/////////////////////////////////////////////////////////////////////////////
// Name:        src/export/tavrinexprt.cpp
// Purpose:     wxTavrinExporter: its sets, the style definitions, the
//              formats' extensions and wildcards, and ExportToFile, which
//              hands a format to its writer
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrinexprt.h>
#include <wx/tavrin/tavrin.h>

#include <wx/msgdlg.h>

// ----------------------------------------------------------------------------
// StyleDefinition
// ----------------------------------------------------------------------------

void wxTavrinExporter::StyleDefinition::Clear()
{
    // These are the values Create starts from and leaves behind when it fails: no font, size or
    // colours, plain visible text, and no flag in m_specified.
    m_font.clear();
    m_size = 0;
    m_fore.clear();
    m_back.clear();
    m_bold = m_italics = m_underlined = m_eolfilled = false;
    m_case = TAVRIN_STYLE_CASE_MIXED;
    m_visible = true;
    m_changeable = true;
    m_specified = 0;
}

// Fills this definition from the style style_n of the set. m_changeable is not read from the
// styles, so it keeps the true that Clear gives it.
bool wxTavrinExporter::StyleDefinition::Create(const wxTavrinStyles& styles, int style_n)
{
    // Cleared before the check, so that a failed call leaves defaults and not the values of an
    // earlier style.
    Clear();
    wxCHECK_MSG(styles.IsOk(), false, wxT("Invalid styles"));

    // The UTF-8 buffer is a temporary that lives to the end of the statement, by when m_font holds
    // its own copy.
    m_font = (const char*)styles.GetFaceName(style_n, true).utf8_str();
    m_size = styles.GetSize(style_n, true);
    // The mask drops whatever lies above 24 bits and the padding keeps six digits, so each channel
    // has a fixed place. 0x80 gives "#000080", where ColourChannel reads channel 2 from offset 5
    // as 128.
    m_fore = wxString::Format(wxT("#%06X"), styles.GetForegroundColourInt(style_n, true) & 0xFFFFFF)
                 .ToStdString();
    m_back = wxString::Format(wxT("#%06X"), styles.GetBackgroundColourInt(style_n, true) & 0xFFFFFF)
                 .ToStdString();
    const int fontStyle = styles.GetFontStyle(style_n, true);
    m_bold = (fontStyle & TAVRIN_STYLE_FONT_BOLD) != 0;
    m_italics = (fontStyle & TAVRIN_STYLE_FONT_ITALIC) != 0;
    m_underlined = (fontStyle & TAVRIN_STYLE_FONT_UNDERLINED) != 0;
    m_eolfilled = (fontStyle & TAVRIN_STYLE_FONT_EOLFILLED) != 0;
    // Visibility is the reverse of a font style bit: the style is visible unless the hidden bit is
    // set.
    m_visible = (fontStyle & TAVRIN_STYLE_FONT_HIDDEN) == 0;
    m_case = styles.GetCase(style_n, true);

    // The values above are filled in either way; m_specified tells which of them the style sets
    // itself. A flag is raised when its use-default bit is clear: a style that defaults only its
    // size and back colour gets the font, fore and font style flags.
    const int useDefault = styles.GetUseDefault(style_n);
    if (!(useDefault & TAVRIN_STYLE_USEDEFAULT_FACENAME))
        m_specified |= SPECIFIED_FONT;
    if (!(useDefault & TAVRIN_STYLE_USEDEFAULT_FONTSIZE))
        m_specified |= SPECIFIED_SIZE;
    if (!(useDefault & TAVRIN_STYLE_USEDEFAULT_FORECOLOUR))
        m_specified |= SPECIFIED_FORE;
    if (!(useDefault & TAVRIN_STYLE_USEDEFAULT_BACKCOLOUR))
        m_specified |= SPECIFIED_BACK;
    if (!(useDefault & TAVRIN_STYLE_USEDEFAULT_FONTSTYLE))
        m_specified |= SPECIFIED_FONTSTYLE;
    return true;
}

// ----------------------------------------------------------------------------
// wxTavrinExporter
// ----------------------------------------------------------------------------

wxTavrinExporter::wxTavrinExporter(wxTavrin* editor) : m_editor(editor)
{
    // With a null editor the sets are left as they are. m_editor stays null, which GetGenericStyle
    // and ExportToFile both test.
    wxCHECK_RET(editor, wxT("Invalid editor"));

    // An editor may have no valid sets of its own; each missing one is created here, so that the
    // writers have styles and languages to work with.
    m_prefs = editor->GetEditorPrefs();
    if (!m_prefs.IsOk())
        m_prefs.Create();
    m_styles = editor->GetEditorStyles();
    if (!m_styles.IsOk())
        m_styles.Create();
    m_langs = editor->GetEditorLangs();
    if (!m_langs.IsOk())
        m_langs.Create();
}

// Maps a style number of the control to a style of the set through the editor's current language.
// Whatever cannot be mapped falls back to TAVRIN_STYLE_DEFAULT, so the result is never negative.
int wxTavrinExporter::GetGenericStyle(int editor_style) const
{
    if (editor_style == wxSTC_STYLE_DEFAULT || !m_editor || !m_langs.IsOk())
        return TAVRIN_STYLE_DEFAULT;
    const int lang = m_editor->GetLanguageId();
    // The range is tested before HasLanguage is asked, so an id outside the set does not reach it.
    if (lang < 0 || lang >= m_langs.GetCount() || !m_langs.HasLanguage(lang))
        return TAVRIN_STYLE_DEFAULT;
    const int style = m_langs.SciToTAVRINStyle(lang, editor_style);
    return style < 0 ? TAVRIN_STYLE_DEFAULT : style;
}

// defs must have room for 256 entries, one for each value a style byte can take. A writer can then
// index it with the style byte of a character without a range check.
void wxTavrinExporter::GetStyleDefinitions(StyleDefinition* defs) const
{
    for (int s = 0; s < 256; s++)
        defs[s].Create(m_styles, GetGenericStyle(s));
}

// The extension comes without a dot, as wxFileName::SetExt expects it. Both HTML formats give the
// same one; an unknown format gives an empty string.
wxString wxTavrinExporter::GetExtension(int file_format)
{
    switch (file_format)
    {
        case TAVRIN_EXPORT_HTML:
        case TAVRIN_EXPORT_HTMLCSS:
            return wxT("html");
        case TAVRIN_EXPORT_PDF:
            return wxT("pdf");
        case TAVRIN_EXPORT_RTF:
            return wxT("rtf");
        case TAVRIN_EXPORT_TEX:
            return wxT("tex");
        case TAVRIN_EXPORT_XML:
            return wxT("xml");
    }
    return wxEmptyString;
}

// Each known format gives a description and its patterns parted by a bar, so that the export
// dialog can append its "All files" pair after another bar.
wxString wxTavrinExporter::GetWildcards(int file_format)
{
    switch (file_format)
    {
        case TAVRIN_EXPORT_HTML:
        case TAVRIN_EXPORT_HTMLCSS:
            return wxT("HTML (html,htm)|*.html;*.htm");
        case TAVRIN_EXPORT_PDF:
            return wxT("PDF (pdf)|*.pdf");
        case TAVRIN_EXPORT_RTF:
            return wxT("RTF (rtf)|*.rtf");
        case TAVRIN_EXPORT_TEX:
            return wxT("LaTex (tex)|*.tex");
        case TAVRIN_EXPORT_XML:
            return wxT("XML (xml)|*.xml");
    }
    return wxT("*.*");
}

// Returns false when the user declines to overwrite as well as when writing fails, but only the
// failure shows a message, and only with msg_on_error.
bool wxTavrinExporter::ExportToFile(int file_format, const wxFileName& fileName,
                                    bool overwrite_prompt, bool msg_on_error)
{
    wxCHECK_MSG(m_editor, false, wxT("Invalid editor"));
    const wxString path = fileName.GetFullPath();

    // Replacing a file asks first; the document's own file is never
    // replaced unasked.
    wxFileName own = m_editor->GetFileName();
    // Copies are normalized for the comparison alone; the writers get fileName as it was passed.
    // With /work as the current folder, "out/../a.html" becomes "/work/a.html" and so matches a
    // document opened by its full path.
    wxFileName target(fileName);
    own.Normalize(wxPATH_NORM_ABSOLUTE | wxPATH_NORM_DOTS);
    target.Normalize(wxPATH_NORM_ABSOLUTE | wxPATH_NORM_DOTS);
    const bool isOwnFile = own.IsOk() && own.GetFullPath() == target.GetFullPath();
    if ((overwrite_prompt || isOwnFile) && fileName.FileExists())
    {
        if (wxMessageBox(wxString::Format(_("Overwrite file : '%s'?\n"), path.c_str()),
                         _("Export error"), wxOK | wxCANCEL | wxICON_QUESTION | wxCENTRE,
                         m_editor) != wxOK)
            return false;
    }

    // Stays false for a format without a case below, which is then reported like a failed write.
    bool ok = false;
    switch (file_format)
    {
        case TAVRIN_EXPORT_HTML:
            ok = SaveToHTML(fileName);
            break;
        case TAVRIN_EXPORT_HTMLCSS:
            ok = SaveToHTMLCSS(fileName);
            break;
        case TAVRIN_EXPORT_PDF:
            ok = SaveToPDF(fileName);
            break;
        case TAVRIN_EXPORT_RTF:
            ok = SaveToRTF(fileName);
            break;
        case TAVRIN_EXPORT_TEX:
            ok = SaveToTEX(fileName);
            break;
        case TAVRIN_EXPORT_XML:
            ok = SaveToXML(fileName);
            break;
    }

    if (!ok && msg_on_error)
    {
        wxMessageBox(wxString::Format(_("Unable to export to file : '%s'.\n"), path.c_str()),
                     _("Export error"), wxOK | wxICON_ERROR | wxCENTRE, m_editor);
    }
    return ok;
}
