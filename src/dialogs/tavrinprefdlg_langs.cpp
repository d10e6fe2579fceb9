/////////////////////////////////////////////////////////////////////////////
// Name:        src/dialogs/tavrinprefdlg_langs.cpp
// Purpose:     wxTavrinPrefDialogPageLangs: a language's file patterns,
//              style map and keyword lists
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrindlgs.h>

#include <wx/tavrin/tavrin.h>

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Edits the working copy of the languages, showing one language, one style entry and one keyword
// list at a time. The m_current_ members name what the controls show: SetControlValues fills the
// controls from them, and GetControlValues stores the controls under them. A change of choice
// therefore has to store first, then move the index, then refill, or edits would land under the
// wrong index. Apply copies the working set over the original one. If the language cannot be found
// in the choice, m_usable stays false and the page does nothing.
wxIMPLEMENT_ABSTRACT_CLASS(wxTavrinPrefDialogPageLangs, wxTavrinPrefDialogPageBase);

namespace
{

// The whole joined text is a single message for translation, so changing any word of it makes
// existing translations miss.
const char* const s_langsHelp = wxTRANSLATE(
    "Help On Language Lexers (code parsers)\n\n"
    "Choose the language whose settings you want to see or change. The language chosen here "
    "is also given to the document the dialog was opened for when you press \"Apply\" or "
    "\"OK\".\n\n"
    "File patterns: the files that get this language when they are loaded, as patterns "
    "separated by \";\", for example \"*.cpp;*.c;*.h\". Clear the text to use the language's "
    "own patterns again.\n\n"
    "Styles: each line of the list is a style that the language's lexer produces, shown in the "
    "generic style it is drawn with, then what it is used for. Click in the margin of a line, "
    "or double click it, then choose another generic style in \"Choose style\" to draw it "
    "with that one. The colours and fonts of the generic styles are set on the \"Styles\" "
    "page.\n\n"
    "Keywords: a language may have several keyword lists, each drawn in its own style. Choose "
    "a list to see its built-in words, and type your own words, separated by blanks, in "
    "\"Additional keywords\"; they are added to the built-in ones.");

} // namespace

wxTavrinPrefDialogPageLangs::wxTavrinPrefDialogPageLangs(const wxTavrinPrefPageData& prefData,
                                                         const wxTavrinPrefPageData& editorPrefData,
                                                         wxWindow* parent, wxWindowID id,
                                                         const wxPoint& pos, const wxSize& size,
                                                         long style, const wxString& name)
    : wxTavrinPrefDialogPageBase(prefData, editorPrefData, parent, id, pos, size, style, name),
      m_langChoice(NULL), m_patternText(NULL), m_notebook(NULL), m_styleChoice(NULL),
      m_styleEditor(NULL), m_keywordChoice(NULL), m_defaultKeywords(NULL), m_userKeywords(NULL),
      m_usable(false), m_current_lang(-1), m_current_entry(0), m_current_keywords(0)
{
    // When a check fails, the control pointers stay NULL and m_usable stays false, which is why
    // the other methods test m_usable before they touch a control.
    wxCHECK_RET(GetPrefData().GetStyles().IsOk() && GetEditorPrefData().GetStyles().IsOk(),
                wxT("Invalid styles"));
    wxCHECK_RET(GetPrefData().GetLangs().IsOk() && GetEditorPrefData().GetLangs().IsOk(),
                wxT("Invalid languages"));
    CreateControls();

    const int lang_n = GetEditorPrefData().GetLanguageId();
    for (unsigned int n = 0; n < m_langChoice->GetCount(); n++)
    {
        // The client data is the language id itself, cast by way of wxIntPtr, not a pointer to
        // anything. Ids are compared because rows and ids differ when a language is left out: with
        // 0, 1 and 3 in use, id 3 is in row 2.
        if ((int)(wxIntPtr)m_langChoice->GetClientData(n) == lang_n)
        {
            m_langChoice->SetSelection(n);
            m_usable = true;
        }
    }
    if (!m_usable)
    {
        Enable(false);
        wxFAIL_MSG(wxT("Invalid language in wxTavrinPrefDialogPageLangs"));
        return;
    }
    // Has to follow the search, since it returns at once while m_usable is false and reads the
    // language from the selected row.
    SetControlValues();
}

void wxTavrinPrefDialogPageLangs::CreateControls()
{
    wxStaticBoxSizer* group = new wxStaticBoxSizer(wxVERTICAL, this, _("Language settings"));
    wxWindow* box = group->GetStaticBox();

    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 5, 5);
    grid->AddGrowableCol(1);
    m_langChoice = new wxChoice(box, ID_TAVRINDLG_LANG_CHOICE);
    m_langChoice->SetToolTip(_("Choose the language (lexer) to syntax highlight document"));
    const wxTavrinLangs& langs = GetEditorPrefData().GetLangs();
    for (int lang_n = 0; lang_n < langs.GetCount(); lang_n++)
    {
        // Languages that are not in use get no row, so a document with such a language makes the
        // page unusable.
        if (langs.UseLanguage(lang_n))
            m_langChoice->Append(langs.GetName(lang_n), (void*)(wxIntPtr)lang_n);
    }
    grid->Add(new wxStaticText(box, wxID_ANY, _("Language")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_langChoice, 1, wxEXPAND);
    m_patternText = new wxTextCtrl(box, ID_TAVRINDLG_LANG_FILEPATTERN_TEXT);
    m_patternText->SetToolTip(_("File extensions associated with this language (*.cpp;*.c;*.h)"));
    grid->Add(new wxStaticText(box, wxID_ANY, _("File patterns")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_patternText, 1, wxEXPAND);
    group->Add(grid, 0, wxEXPAND | wxALL, 5);

    m_notebook = new wxNotebook(box, ID_TAVRINDLG_LANG_NOTEBOOK);
    group->Add(m_notebook, 1, wxEXPAND | wxALL, 5);

    // Styles: the generic style of the current entry over the style map.
    wxPanel* stylesPage = new wxPanel(m_notebook);
    wxBoxSizer* stylesSizer = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* styleRow = new wxBoxSizer(wxHORIZONTAL);
    m_styleChoice = new wxChoice(stylesPage, ID_TAVRINDLG_LANG_STYLE_CHOICE);
    const wxTavrinStyles& styles = GetEditorPrefData().GetStyles();
    const wxArrayInt generic = styles.GetStylesArray(false);
    // The style number is kept as client data, because the row number need not be equal to it.
    for (size_t n = 0; n < generic.GetCount(); n++)
        m_styleChoice->Append(styles.GetStyleName(generic[n]), (void*)(wxIntPtr)generic[n]);
    styleRow->Add(new wxStaticText(stylesPage, wxID_ANY, _("Choose style")), 0,
                  wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    styleRow->Add(m_styleChoice, 1);
    stylesSizer->Add(styleRow, 0, wxEXPAND | wxALL, 5);
    m_styleEditor = new wxTavrin(stylesPage, ID_TAVRINDLG_LANG_STYLE_EDITOR, wxDefaultPosition,
                                 wxSize(420, 260));
    m_styleEditor->SetLexer(wxSTC_LEX_CONTAINER); // the lines are styled here
    m_styleEditor->SetMarginType(1, wxSTC_MARGIN_SYMBOL);
    m_styleEditor->SetMarginWidth(1, 16);
    // Bits 0 and 1 let this margin show markers 0 and 1, the two that FillStyleList defines.
    m_styleEditor->SetMarginMask(1, 0x3);
    m_styleEditor->SetMarginWidth(2, 0);
    // Scintilla reports clicks only for margins that are sensitive; without this OnListClick would
    // get no margin clicks.
    for (int margin = 0; margin < 3; margin++)
        m_styleEditor->SetMarginSensitive(margin, true);
    m_styleEditor->SetReadOnly(true);
    stylesSizer->Add(m_styleEditor, 1, wxEXPAND | wxALL, 5);
    stylesPage->SetSizer(stylesSizer);
    m_notebook->AddPage(stylesPage, _("Styles"));

    // Keywords: the built-in words of a list and the user's.
    wxPanel* wordsPage = new wxPanel(m_notebook);
    wxBoxSizer* wordsSizer = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* wordsRow = new wxBoxSizer(wxHORIZONTAL);
    m_keywordChoice = new wxChoice(wordsPage, ID_TAVRINDLG_LANG_KEYWORD_CHOICE);
    wordsRow->Add(new wxStaticText(wordsPage, wxID_ANY, _("Choose keyword list")), 0,
                  wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    wordsRow->Add(m_keywordChoice, 0);
    wordsSizer->Add(wordsRow, 0, wxALL, 5);
    wordsSizer->Add(new wxStaticText(wordsPage, wxID_ANY, _("Default keywords")), 0,
                    wxLEFT | wxRIGHT, 5);
    m_defaultKeywords = new wxTextCtrl(wordsPage, ID_TAVRINDLG_LANG_KEYWORDDEFAULT_TEXT,
                                       wxEmptyString, wxDefaultPosition, wxSize(-1, 90),
                                       wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    wordsSizer->Add(m_defaultKeywords, 1, wxEXPAND | wxALL, 5);
    wordsSizer->Add(new wxStaticText(wordsPage, wxID_ANY, _("Additional keywords")), 0,
                    wxLEFT | wxRIGHT, 5);
    m_userKeywords =
        new wxTextCtrl(wordsPage, ID_TAVRINDLG_LANG_KEYWORDUSER_TEXT, wxEmptyString,
                       wxDefaultPosition, wxSize(-1, 90), wxTE_MULTILINE | wxTE_WORDWRAP);
    wordsSizer->Add(m_userKeywords, 1, wxEXPAND | wxALL, 5);
    wordsPage->SetSizer(wordsSizer);
    m_notebook->AddPage(wordsPage, _("Keywords"));

    wxTextCtrl* help = new wxTextCtrl(
        m_notebook, ID_TAVRINDLG_LANG_HELP_TEXT, wxGetTranslation(s_langsHelp), wxDefaultPosition,
        wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    m_notebook->AddPage(help, _("Help"));

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    top->Add(group, 1, wxEXPAND | wxALL, 5);
    SetSizer(top);

    // One handler serves the three choices and tells them apart by id.
    for (wxChoice* choice : {m_langChoice, m_styleChoice, m_keywordChoice})
        choice->Bind(wxEVT_CHOICE, &wxTavrinPrefDialogPageLangs::OnChoice, this);
    m_styleEditor->Bind(wxEVT_STC_MARGINCLICK, &wxTavrinPrefDialogPageLangs::OnListClick, this);
    m_styleEditor->Bind(wxEVT_STC_DOUBLECLICK, &wxTavrinPrefDialogPageLangs::OnListClick, this);
}

// Writes one line for each style entry of the current language, so that line number and entry
// number are equal; OnListClick passes the line on as the entry. Each line is drawn in the generic
// style that its entry is mapped to.
void wxTavrinPrefDialogPageLangs::FillStyleList()
{
    wxCHECK_RET(m_styleEditor, wxT("Invalid editor"));
    const wxTavrinLangs& langs = GetEditorPrefData().GetLangs();
    wxTavrinStyles& styles = GetEditorPrefData().GetStyles();
    const int lang_n = m_current_lang;

    styles.UpdateEditor(m_styleEditor);
    // Set after UpdateEditor, so that the list keeps its own margin and markers whatever the
    // general styles bring.
    m_styleEditor->SetMarginWidth(0, 0);
    m_styleEditor->MarkerDefine(0, wxSTC_MARK_CIRCLE, *wxBLACK, *wxRED);
    m_styleEditor->MarkerDefine(1, wxSTC_MARK_PLUS, *wxBLACK, *wxWHITE);

    // The generic style names in one column, at least one blank after.
    const wxArrayInt generic = styles.GetStylesArray(false);
    // At least 20 columns, more for longer names: a longest name of 24 characters gives 25.
    size_t width = 20;
    for (size_t n = 0; n < generic.GetCount(); n++)
        width = wxMax(width, styles.GetStyleName(generic[n]).length() + 1);

    const int count = langs.GetStyleCount(lang_n);
    wxString text;
    for (int entry = 0; entry < count; entry++)
    {
        wxString name = styles.GetStyleName(langs.GetTAVRINStyle(lang_n, entry));
        // A name of 7 characters in a width of 20 gets 13 blanks, so the descriptions line up at
        // column 20.
        name.Pad(width - name.length());
        // The line break goes before each line but the first, so no empty line follows the last
        // entry.
        text << (entry ? wxT("\n") : wxT("")) << name << langs.GetStyleDescription(lang_n, entry);
    }
    // Scintilla refuses changes from code as well while the text is read-only.
    m_styleEditor->SetReadOnly(false);
    m_styleEditor->SetText(text);
    m_styleEditor->MarkerDeleteAll(-1);
    for (int entry = 0; entry < count; entry++)
    {
        const int sci_style = langs.GetSciStyle(lang_n, entry);
        // An entry with a number outside Scintilla's range is left unstyled, but its line stays,
        // so the numbering still holds.
        if (sci_style < 0 || sci_style > wxSTC_STYLE_MAX)
            continue;
        styles.SetEditorStyle(sci_style, langs.GetTAVRINStyle(lang_n, entry), m_styleEditor, false);
        const int start = m_styleEditor->PositionFromLine(entry);
        m_styleEditor->StartStyling(start);
        // Both positions come from the control and count bytes, so the length is also right for
        // translated text that is not ASCII. The line break is not included.
        m_styleEditor->SetStyling(m_styleEditor->GetLineEndPosition(entry) - start, sci_style);
    }
    m_styleEditor->SetReadOnly(true);
    // Keeps the replaced text out of the undo history.
    m_styleEditor->EmptyUndoBuffer();
    // Marker 0 shows which entry the style choice belongs to.
    if (m_current_entry >= 0 && m_current_entry < count)
        m_styleEditor->MarkerAdd(m_current_entry, 0);
}

// Shows the list at m_current_keywords. When the language has no such list, both fields are
// emptied and the user's field is disabled. ChangeValue is used because, unlike SetValue, it sends
// no text event.
void wxTavrinPrefDialogPageLangs::ShowKeyWords()
{
    const wxTavrinLangs& langs = GetEditorPrefData().GetLangs();
    const bool has =
        m_current_keywords >= 0 && m_current_keywords < langs.GetKeyWordsCount(m_current_lang);
    m_defaultKeywords->ChangeValue(has ? langs.GetKeyWords(m_current_lang, m_current_keywords, true)
                                       : wxString());
    m_userKeywords->ChangeValue(has ? langs.GetUserKeyWords(m_current_lang, m_current_keywords)
                                    : wxString());
    m_userKeywords->Enable(has);
}

// Refills every control from the working copy, for the language selected in the choice. It
// overwrites what the controls hold, so callers that want to keep edits call GetControlValues
// first.
void wxTavrinPrefDialogPageLangs::SetControlValues()
{
    if (!m_usable)
        return;
    const wxTavrinLangs& langs = GetEditorPrefData().GetLangs();
    const int sel = m_langChoice->GetSelection();
    m_current_lang =
        sel == wxNOT_FOUND ? TAVRIN_LANG_NULL : (int)(wxIntPtr)m_langChoice->GetClientData(sel);

    m_patternText->ChangeValue(langs.GetFilePattern(m_current_lang));
    const int count = langs.GetStyleCount(m_current_lang);
    // The entry is kept if the language has it: entry 12 of a language with 8 styles becomes 0.
    if (m_current_entry < 0 || m_current_entry >= count)
        m_current_entry = 0;
    FillStyleList();

    m_keywordChoice->Clear();
    // Rows follow the list index but are numbered from 1, so list 0 is shown as "1".
    for (int n = 0; n < langs.GetKeyWordsCount(m_current_lang); n++)
        m_keywordChoice->Append(wxString::Format(wxT("%d"), n + 1));
    // Goes back to the first keyword list on each refill; SelectStyleEntry puts the earlier one
    // back itself.
    m_current_keywords = 0;
    if (m_keywordChoice->GetCount() > 0)
        m_keywordChoice->SetSelection(0);

    // If the mapped style is not among the generic ones, nothing is selected, and GetControlValues
    // then leaves the mapping as it is.
    int choice_n = wxNOT_FOUND;
    if (count > 0)
    {
        const int style_n = langs.GetTAVRINStyle(m_current_lang, m_current_entry);
        for (unsigned int n = 0; n < m_styleChoice->GetCount(); n++)
        {
            if ((int)(wxIntPtr)m_styleChoice->GetClientData(n) == style_n)
                choice_n = n;
        }
    }
    m_styleChoice->SetSelection(choice_n);
    m_styleChoice->Enable(count > 0);
    ShowKeyWords();
}

// Stores the controls under the m_current_ indices, not under what the choices say now, because a
// choice has already moved when its event arrives. Only after that are the new language id and
// keyword list taken over from the choices.
void wxTavrinPrefDialogPageLangs::GetControlValues()
{
    if (!m_usable)
        return;
    wxTavrinLangs& langs = GetEditorPrefData().GetLangs();
    const int lang_n = m_current_lang;
    // This still goes to the old language, even if another one has just been chosen.
    langs.SetUserFilePattern(lang_n, m_patternText->GetValue());
    const int style_sel = m_styleChoice->GetSelection();
    // Without a selected style, or for a language without styles, there is nothing to store.
    if (style_sel != wxNOT_FOUND && m_current_entry < langs.GetStyleCount(lang_n))
        langs.SetUserTAVRINStyle(lang_n, m_current_entry,
                                 (int)(wxIntPtr)m_styleChoice->GetClientData(style_sel));
    if (m_current_keywords < langs.GetKeyWordsCount(lang_n))
        langs.SetUserKeyWords(lang_n, m_current_keywords, m_userKeywords->GetValue());

    const int sel = m_langChoice->GetSelection();
    // m_current_lang is not changed here; SetControlValues moves it when it refills the page.
    if (sel != wxNOT_FOUND)
        m_editorPrefData.SetLanguageId((int)(wxIntPtr)m_langChoice->GetClientData(sel));
    if (m_keywordChoice->GetSelection() != wxNOT_FOUND)
        m_current_keywords = m_keywordChoice->GetSelection();
}

// Makes another entry of the style list the current one and reports whether it exists. An entry
// out of range changes nothing.
bool wxTavrinPrefDialogPageLangs::SelectStyleEntry(int entry)
{
    if (!m_usable || entry < 0 ||
        entry >= GetEditorPrefData().GetLangs().GetStyleCount(m_current_lang))
        return false;
    // What was chosen for the old entry is kept first.
    GetControlValues();
    m_current_entry = entry;
    // SetControlValues returns to the first keyword list, so the index has to be saved across the
    // call.
    const int keywords = m_current_keywords;
    SetControlValues();
    // Choosing an entry leaves the keyword list shown as it was.
    if (keywords < (int)m_keywordChoice->GetCount())
    {
        m_keywordChoice->SetSelection(keywords);
        m_current_keywords = keywords;
        ShowKeyWords();
    }
    return true;
}

void wxTavrinPrefDialogPageLangs::OnChoice(wxCommandEvent& event)
{
    // Stops a choice event that arrives while another one is being handled.
    wxRecursionGuard guard(m_rGuard_OnChoice);
    if (guard.IsInside() || !m_usable)
        return;
    if (event.GetId() == ID_TAVRINDLG_LANG_KEYWORD_CHOICE)
    {
        // The words typed for the old list are kept, then the new list shown.
        const int chosen = m_keywordChoice->GetSelection();
        // GetControlValues ends by reading the list index from this choice, so the old row is put
        // back for the call. If list 0 is shown and 2 is chosen, the words are stored in list 0,
        // then list 2 becomes current and is shown.
        m_keywordChoice->SetSelection(m_current_keywords);
        GetControlValues();
        m_keywordChoice->SetSelection(chosen);
        m_current_keywords = chosen;
        ShowKeyWords();
        return;
    }
    if (event.GetId() == ID_TAVRINDLG_LANG_CHOICE)
    {
        // Keep the old language's edits, then show the new one from its start.
        GetControlValues();
        // Entry numbers belong to one language and mean nothing in the next.
        m_current_entry = 0;
        SetControlValues();
        return;
    }
    // Stores the new style for the current entry, then redraws the list so that its line shows the
    // new name and look.
    GetControlValues();
    SetControlValues();
}

void wxTavrinPrefDialogPageLangs::OnListClick(wxStyledTextEvent& event)
{
    // A double click has moved the caret to its line. A margin click need not move it, so there
    // the line comes from the position in the event.
    const int line = event.GetEventType() == wxEVT_STC_DOUBLECLICK
                         ? m_styleEditor->GetCurrentLine()
                         : m_styleEditor->LineFromPosition(event.GetPosition());
    // A language without styles leaves one empty line, which is not an entry.
    if (line >= 0 && !m_styleEditor->GetLineText(line).empty())
        SelectStyleEntry(line);
}

// Collects what is still only in the controls, then writes the language id and the whole set of
// languages to the original data. The dialog's Apply reads that id afterwards and gives it to the
// editor.
void wxTavrinPrefDialogPageLangs::Apply()
{
    if (!m_usable)
        return;
    GetControlValues();
    m_prefData.SetLanguageId(GetEditorPrefData().GetLanguageId());
    GetPrefData().GetLangs().Copy(GetEditorPrefData().GetLangs());
}

void wxTavrinPrefDialogPageLangs::Reset()
{
    if (!m_usable)
        return;
    // Only the working copy is reset; the original languages change when Apply runs.
    GetEditorPrefData().GetLangs().Reset();
    // Needed at once: with the old texts still in the controls, the next GetControlValues would
    // write them back over the defaults.
    SetControlValues();
}

// Stores the controls in the working copy before comparing, so that text just typed counts as a
// change. The call therefore alters the working copy, but not the original.
bool wxTavrinPrefDialogPageLangs::IsModified()
{
    if (!m_usable)
        return false;
    GetControlValues();
    return !GetEditorPrefData().GetLangs().IsEqualTo(GetPrefData().GetLangs());
}
