/////////////////////////////////////////////////////////////////////////////
// Name:        src/dialogs/tavrinprefdlg_styles.cpp
// Purpose:     wxTavrinPrefDialogPageStyles, the styles with live previews
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrindlgs.h>

#include <wx/tavrin/tavrin.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/fontdlg.h>
#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Lets the user edit the fonts and colours of styles beside two lists whose lines are drawn in the
// styles they name. Edits go at once into the working set of GetEditorPrefData(); Apply() copies
// that set to GetPrefData(), and IsModified() compares the two. The marked line of the visible
// list decides m_current_style: GetControlValues() looks it up, SetControlValues() shows its
// settings and OnControl() writes to it. RepaintStyleEditors() rebuilds both lists together with
// their arrays of style ids, so it has to run before a style can be looked up by line.
wxIMPLEMENT_ABSTRACT_CLASS(wxTavrinPrefDialogPageStyles, wxTavrinPrefDialogPageBase);

namespace
{

enum
{
    LIST_COLOURS = 0, // the pages of the notebook
    LIST_LEXER,
    LIST_HELP
};

// The control style that shows a line: the line number, except that the
// control's own styles 32 to 36 are skipped.
int LineEditorStyle(int line)
{
    const int style = line < wxSTC_STYLE_DEFAULT ? line : line + 5;
    return style <= wxSTC_STYLE_MAX ? style : wxSTC_STYLE_MAX;
}

// wxTRANSLATE only marks the text for the message catalogue. CreateControls() looks up the
// translation with wxGetTranslation(), because this constant is initialised before a locale can be
// loaded.
const char* const s_stylesHelp = wxTRANSLATE(
    "Help On Setting Styles\n\n"
    "The \"Lexer Styles\" list shows the generic styles, such as \"Keyword 1\", \"Comment\" "
    "or \"String\". Every language maps the styles of its lexer onto these, so one set of "
    "colours and fonts serves all languages. Choose a language above the controls to list "
    "only the styles it uses, with what each is used for, or \"Show all styles\" to list them "
    "all.\n\n"
    "The \"Editor Colors\" list shows the parts of the editor itself: the line numbers, braces, "
    "the selection, the caret, the edge line, whitespace, the fold margin, the indicators and "
    "the markers.\n\n"
    "To select a style, click in the margin of its line or double click the line. The marker in "
    "the margin shows the style being edited, and the controls show its settings.\n\n"
    "A style takes each of its font, size, attributes and colours either from the default "
    "style (the first style, \"Default\") or on its own. Check the box of an attribute to give "
    "the style its own value; uncheck it to use the default style's again. Only the attributes "
    "that a style uses can be set.\n\n"
    "Each line of both lists is drawn in the style it names, so changes show at once. Press "
    "\"Apply\" or \"OK\" to use them in the editors.");

} // namespace

// Returns the face names sorted, without repeats, and with a star in front of the fixed-width
// ones: "Mono" found in both enumerations is listed as "*Mono". OnControl() strips the star and
// SetControlValues() searches with and without it, so a change of the mark has to be made in all
// three.
const wxArrayString& wxTavrinPrefDialogPageStyles::GetFontFaceNames()
{
    // Asking the system for its fonts is slow: once for the run is enough.
    static wxArrayString s_faces;
    static bool s_done = false;
    if (!s_done)
    {
        s_done = true;
        wxArrayString fixed = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, true);
        fixed.Sort();
        wxArrayString faces = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false);
        faces.Sort();
        for (size_t n = 0; n < faces.GetCount(); n++)
        {
            // Sorting put equal names next to each other, so comparing with the previous one is
            // enough to drop repeats.
            if (n > 0 && faces[n] == faces[n - 1])
                continue;
            s_faces.Add(fixed.Index(faces[n], true, true) != wxNOT_FOUND ? wxT("*") + faces[n]
                                                                         : faces[n]);
        }
    }
    return s_faces;
}

// One object for the whole run, handed out by reference: ChooseColour() writes the dialog's data
// back into it, so custom colours outlive this page. Only the first call fills the 16 custom
// slots.
wxColourData& wxTavrinPrefDialogPageStyles::GetColourData()
{
    static wxColourData s_data;
    static bool s_done = false;
    if (!s_done)
    {
        s_done = true;
        static const unsigned char custom[16][3] = {
            {0, 0, 0},       {64, 64, 64}, {128, 128, 128}, {192, 192, 192},
            {255, 255, 255}, {255, 0, 0},  {255, 0, 128},   {255, 0, 255},
            {128, 0, 255},   {0, 0, 255},  {0, 128, 255},   {0, 255, 255},
            {0, 255, 128},   {0, 255, 0},  {128, 255, 0},   {255, 255, 0}};
        for (int n = 0; n < 16; n++)
            s_data.SetCustomColour(n, wxColour(custom[n][0], custom[n][1], custom[n][2]));
    }
    return s_data;
}

// Without two valid style sets the page stays empty and m_notebook remains NULL, which
// GetVisibleList(), SetControlValues() and SelectStyle() test for.
wxTavrinPrefDialogPageStyles::wxTavrinPrefDialogPageStyles(
    const wxTavrinPrefPageData& prefData, const wxTavrinPrefPageData& editorPrefData,
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
    const wxString& name)
    : wxTavrinPrefDialogPageBase(prefData, editorPrefData, parent, id, pos, size, style, name),
      m_notebook(NULL), m_colourEditor(NULL), m_styleEditor(NULL), m_langChoice(NULL),
      m_colourLine(0), m_lexerLine(0), m_current_style(TAVRIN_STYLE_DEFAULT)
{
    wxCHECK_RET(GetPrefData().GetStyles().IsOk() && GetEditorPrefData().GetStyles().IsOk(),
                wxT("Invalid styles"));
    CreateControls();
    // The lists and their id arrays must be filled before a page is selected: CreateControls() has
    // already bound OnNotebookPageChanged(), which looks up the style of the marked line.
    RepaintStyleEditors();
    m_notebook->SetSelection(LIST_LEXER);
    // Called here as well, so the controls are filled whether or not the selection raised an
    // event.
    GetControlValues();
    SetControlValues();
}

// Puts the notebook on the left and the controls on the right. The events are bound last, so that
// nothing raised while the pages are added reaches a handler that uses a control not made yet.
void wxTavrinPrefDialogPageStyles::CreateControls()
{
    wxStaticBoxSizer* group =
        new wxStaticBoxSizer(wxHORIZONTAL, this, _("Highlighting and other styles"));
    wxWindow* box = group->GetStaticBox();

    m_notebook = new wxNotebook(box, ID_TAVRINDLG_STYLE_NOTEBOOK);
    m_colourEditor = new wxTavrin(m_notebook, ID_TAVRINDLG_STYLE_COLOUR_EDITOR, wxDefaultPosition,
                                  wxSize(320, 300));
    m_styleEditor = new wxTavrin(m_notebook, ID_TAVRINDLG_STYLE_LEXER_EDITOR, wxDefaultPosition,
                                 wxSize(320, 300));
    // The help is plain wrapped text, as on the languages page.
    wxTextCtrl* help = new wxTextCtrl(
        m_notebook, ID_TAVRINDLG_STYLE_HELP_TEXT, wxGetTranslation(s_stylesHelp), wxDefaultPosition,
        wxSize(320, 300), wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    SetupStyleEditor(m_colourEditor);
    SetupStyleEditor(m_styleEditor);
    // The pages must be added in the order of LIST_COLOURS, LIST_LEXER and LIST_HELP, since the
    // notebook's selection is compared with these numbers.
    m_notebook->AddPage(m_colourEditor, _("Editor Colors"));
    m_notebook->AddPage(m_styleEditor, _("Lexer Styles"));
    m_notebook->AddPage(help, _("Help"));
    group->Add(m_notebook, 1, wxEXPAND | wxALL, 5);

    wxBoxSizer* controls = new wxBoxSizer(wxVERTICAL);
    group->Add(controls, 0, wxEXPAND | wxALL, 5);

    m_langChoice = new wxChoice(box, ID_TAVRINDLG_STYLE_LANG_CHOICE);
    // Each entry carries its language number as client data, because languages not in use are left
    // out and position and number then differ. With languages 0 and 2 in use, position 1 carries 0
    // and position 2 carries 2; -1 stands for no language.
    m_langChoice->Append(_("Show all styles"), (void*)(wxIntPtr)-1);
    const wxTavrinLangs& langs = GetPrefData().GetLangs();
    if (langs.IsOk())
    {
        for (int lang_n = 0; lang_n < langs.GetCount(); lang_n++)
        {
            if (langs.UseLanguage(lang_n))
                m_langChoice->Append(langs.GetName(lang_n), (void*)(wxIntPtr)lang_n);
        }
    }
    m_langChoice->SetSelection(0);
    controls->Add(m_langChoice, 0, wxEXPAND | wxBOTTOM, 5);
    m_langChoice->Show(langs.IsOk());

    const auto check = [box](wxWindowID id, const wxString& label, const wxString& tip)
    {
        wxCheckBox* c = new wxCheckBox(box, id, label);
        c->SetToolTip(tip);
        return c;
    };
    const auto button = [box](wxWindowID id, const wxString& label, const wxString& tip)
    {
        wxButton* b = new wxButton(box, id, label);
        b->SetToolTip(tip);
        return b;
    };
    // b may be NULL; the row then holds a alone.
    const auto row = [controls](wxWindow* a, wxWindow* b)
    {
        wxBoxSizer* r = new wxBoxSizer(wxHORIZONTAL);
        r->Add(a, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        if (b)
            r->Add(b, 1, wxALIGN_CENTER_VERTICAL);
        controls->Add(r, 0, wxEXPAND | wxTOP, 5);
    };

    m_fontCheck =
        check(ID_TAVRINDLG_STYLE_FONT_CHECKBOX, _("Font"), _("Set non default font for style"));
    m_fontButton = button(ID_TAVRINDLG_STYLE_FONT_BUTTON, _("Font"),
                          _("Choose a font (unsupported fonts revert to a default)"));
    row(m_fontCheck, m_fontButton);
    m_faceChoice = new wxChoice(box, ID_TAVRINDLG_STYLE_FACE_CHOICE, wxDefaultPosition,
                                wxDefaultSize, GetFontFaceNames());
    m_faceChoice->SetToolTip(_("Typical fonts (* are known to be fixed width)"));
    controls->Add(m_faceChoice, 0, wxEXPAND | wxTOP, 5);

    m_sizeCheck = check(ID_TAVRINDLG_STYLE_FONTSIZE_CHECKBOX, _("Font Size"),
                        _("Set non default font size for style"));
    m_sizeSpin = new wxSpinCtrl(box, ID_TAVRINDLG_STYLE_FONTSIZE_SPIN, wxEmptyString,
                                wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 4, 48, 10);
    m_sizeSpin->SetToolTip(_("Select font size in points"));
    row(m_sizeCheck, m_sizeSpin);

    m_attrCheck = check(ID_TAVRINDLG_STYLE_ATTRIBUTES_CHECKBOX, _("Attributes"),
                        _("Set non default attributes for style"));
    controls->Add(m_attrCheck, 0, wxTOP, 10);
    m_boldCheck = check(ID_TAVRINDLG_STYLE_BOLD_CHECKBOX, _("Bold"), _("Font is bold"));
    m_italicCheck = check(ID_TAVRINDLG_STYLE_ITALICS_CHECKBOX, _("Italics"), _("Font is italics"));
    row(m_boldCheck, m_italicCheck);
    m_underlineCheck =
        check(ID_TAVRINDLG_STYLE_UNDERLINE_CHECKBOX, _("Underlined"), _("Font is underlined"));
    m_eolFillCheck = check(ID_TAVRINDLG_STYLE_EOLFILL_CHECKBOX, _("EOL Fill"),
                           _("Fill background to end of line (unclosed strings)"));
    row(m_underlineCheck, m_eolFillCheck);

    m_foreCheck = check(ID_TAVRINDLG_STYLE_FORE_CHECKBOX, _("Foreground color"),
                        _("Set non default foreground colour"));
    controls->Add(m_foreCheck, 0, wxTOP, 10);
    m_foreButton =
        button(ID_TAVRINDLG_STYLE_FORE_BUTTON, _("Fore Color"), _("Choose foreground color"));
    controls->Add(m_foreButton, 0, wxEXPAND | wxTOP, 5);
    m_backCheck = check(ID_TAVRINDLG_STYLE_BACK_CHECKBOX, _("Background color"),
                        _("Set non default background colour"));
    controls->Add(m_backCheck, 0, wxTOP, 10);
    m_backButton =
        button(ID_TAVRINDLG_STYLE_BACK_BUTTON, _("Back Color"), _("Choose background color"));
    controls->Add(m_backButton, 0, wxEXPAND | wxTOP, 5);

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    top->Add(group, 1, wxEXPAND | wxALL, 5);
    SetSizer(top);

    // Both lists share their handlers, which tell them apart by the event object.
    for (wxTavrin* list : {m_colourEditor, m_styleEditor})
    {
        list->Bind(wxEVT_STC_MARGINCLICK, &wxTavrinPrefDialogPageStyles::OnListClick, this);
        list->Bind(wxEVT_STC_DOUBLECLICK, &wxTavrinPrefDialogPageStyles::OnListDClick, this);
    }
    m_notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED,
                     &wxTavrinPrefDialogPageStyles::OnNotebookPageChanged, this);
    m_langChoice->Bind(wxEVT_CHOICE, &wxTavrinPrefDialogPageStyles::OnLanguageChoice, this);
    // These controls all go to OnControl(), which chooses the action by window id, so a new
    // control needs a case there too.
    for (wxWindow* win : std::initializer_list<wxWindow*>{
             m_fontCheck, m_sizeCheck, m_attrCheck, m_boldCheck, m_italicCheck, m_underlineCheck,
             m_eolFillCheck, m_foreCheck, m_backCheck})
        win->Bind(wxEVT_CHECKBOX, &wxTavrinPrefDialogPageStyles::OnControl, this);
    for (wxWindow* win : {m_fontButton, m_foreButton, m_backButton})
        win->Bind(wxEVT_BUTTON, &wxTavrinPrefDialogPageStyles::OnControl, this);
    m_faceChoice->Bind(wxEVT_CHOICE, &wxTavrinPrefDialogPageStyles::OnControl, this);
    m_sizeSpin->Bind(wxEVT_SPINCTRL, &wxTavrinPrefDialogPageStyles::OnControl, this);
}

// Holds the settings that stay the same between repaints; FillStyleEditor() does the rest each
// time. The editor ends up read-only, which FillStyleEditor() lifts while it writes.
void wxTavrinPrefDialogPageStyles::SetupStyleEditor(wxTavrin* editor)
{
    // The container lexer: the plain-text lexer would give every line the
    // default style again.
    editor->SetLexer(wxSTC_LEX_CONTAINER);
    editor->SetMarginType(0, wxSTC_MARGIN_NUMBER);
    editor->SetMarginType(1, wxSTC_MARGIN_SYMBOL);
    editor->SetMarginWidth(1, 16);
    // Bits 0 and 1: this margin shows markers 0 and 1. The fold markers go to the next margin
    // through wxSTC_MASK_FOLDERS.
    editor->SetMarginMask(1, 0x3);
    editor->SetMarginType(2, wxSTC_MARGIN_SYMBOL);
    editor->SetMarginWidth(2, 16);
    editor->SetMarginMask(2, wxSTC_MASK_FOLDERS);
    // A margin that is not sensitive sends no wxEVT_STC_MARGINCLICK, and OnListClick() would not
    // be called for it.
    for (int margin = 0; margin < 3; margin++)
        editor->SetMarginSensitive(margin, true);
    editor->SetEdgeMode(wxSTC_EDGE_LINE);
    editor->SetEdgeColumn(80);
    editor->SetReadOnly(true);
}

// Writes the lines and draws line n in the style ids[n], so both arrays must run in parallel. The
// marker set by MarkLine() is wiped with the others, so the caller has to set it again.
void wxTavrinPrefDialogPageStyles::FillStyleEditor(wxTavrin* editor, const wxArrayString& lines,
                                                   const wxArrayInt& ids)
{
    wxCHECK_RET(editor, wxT("Invalid editor"));
    wxTavrinStyles& styles = GetEditorPrefData().GetStyles();
    styles.UpdateEditor(editor);
    // Measured after UpdateEditor(), as the width depends on the font of the line number style.
    // The sample text leaves room for three digits.
    editor->SetMarginWidth(0, editor->TextWidth(wxSTC_STYLE_LINENUMBER, wxT("_199")));
    editor->MarkerDefine(0, wxSTC_MARK_CIRCLE, *wxBLACK, *wxRED);
    editor->MarkerDefine(1, wxSTC_MARK_PLUS, *wxBLACK, *wxWHITE);

    // A read-only control also ignores changes made by the program.
    editor->SetReadOnly(false);
    editor->ClearAll();
    // With -1 the markers of all numbers go, including the fold markers of the previous contents.
    editor->MarkerDeleteAll(-1);
    wxString text;
    // The newline goes in front of each line but the first, so three entries give two newlines and
    // exactly three lines, with no empty line at the end that has no id.
    for (size_t n = 0; n < lines.GetCount(); n++)
        text << (n ? wxT("\n") : wxT("")) << lines[n];
    editor->SetText(text);

    for (int line = 0; line < (int)ids.GetCount(); line++)
    {
        const int style_n = ids[line];
        const int editorStyle = LineEditorStyle(line);
        // The control style is chosen by line and not by style_n, so a style that appears on
        // several lines of a language is simply defined once for each of them.
        styles.SetEditorStyle(editorStyle, style_n, editor, false);
        const int start = editor->PositionFromLine(line);
        // Positions count bytes, not characters, and SetStyling() expects the same unit. The line
        // end is left out.
        const int length = editor->GetLineEndPosition(line) - start;
        editor->StartStyling(start);
        editor->SetStyling(length, editorStyle);
        // An indicator is drawn on top of the text and is not a text style, so it has to be filled
        // separately. The first indicator style gives indicator 0, the next one 1.
        if (style_n >= TAVRIN_STYLE_INDIC__FIRST && style_n <= TAVRIN_STYLE_INDIC__LAST)
        {
            editor->SetIndicatorCurrent(style_n - TAVRIN_STYLE_INDIC__FIRST);
            editor->IndicatorFillRange(start, length);
        }
        const int marker_n = style_n - TAVRIN_STYLE_MARKER__FIRST;
        // Only the fold markers, 25 to 31, are put on their lines. A style below the marker range
        // gives a negative marker_n and fails this test too.
        if (marker_n >= wxSTC_MARKNUM_FOLDEREND && marker_n <= wxSTC_MARKNUM_FOLDEROPEN)
            editor->MarkerAdd(line, marker_n);
    }
    editor->SetReadOnly(true);
    // Drops the undo steps recorded by the fill, which would otherwise pile up with each repaint.
    editor->EmptyUndoBuffer();
}

// Rebuilds both lists from the working set. It does not touch m_current_style, so a caller that
// changes what a line stands for, such as OnLanguageChoice(), has to call GetControlValues()
// afterwards.
void wxTavrinPrefDialogPageStyles::RepaintStyleEditors()
{
    wxCHECK_RET(m_colourEditor && m_styleEditor, wxT("Invalid editor"));
    const wxTavrinStyles& styles = GetEditorPrefData().GetStyles();
    const wxArrayInt all = styles.GetStylesArray(true);

    wxArrayString lines;
    m_colourStyles.Clear();
    size_t longest = 0;
    for (size_t n = 0; n < all.GetCount(); n++)
    {
        // Taken over all styles, not just those listed here, because the language list below uses
        // it to line up its columns.
        longest = wxMax(longest, styles.GetStyleName(all[n]).length());
        if (all[n] >= TAVRIN_STYLE_GUI__FIRST)
        {
            m_colourStyles.Add(all[n]);
            lines.Add(styles.GetStyleName(all[n]));
        }
    }
    FillStyleEditor(m_colourEditor, lines, m_colourStyles);

    // The generic styles, or the style map of the chosen language.
    lines.Clear();
    m_lexerStyles.Clear();
    const int sel = m_langChoice->GetSelection();
    // Entry 0 shows all styles and wxNOT_FOUND is negative, so both give -1 and lead to the
    // generic list.
    const int lang_n = sel > 0 ? (int)(wxIntPtr)m_langChoice->GetClientData(sel) : -1;
    const wxTavrinLangs& langs = GetEditorPrefData().GetLangs();
    if (lang_n >= 0 && langs.IsOk())
    {
        // The column where the descriptions start. With a longest name of 20 it is 22: "Comment"
        // gets 15 spaces and the longest name two. A name that reaches the width still gets one
        // space.
        const size_t width = wxMax(longest + 2, 10);
        for (int entry = 0; entry < langs.GetStyleCount(lang_n); entry++)
        {
            const int style_n = langs.GetTAVRINStyle(lang_n, entry);
            wxString line = styles.GetStyleName(style_n);
            line.Pad(width > line.length() ? width - line.length() : 1);
            lines.Add(line + langs.GetStyleDescription(lang_n, entry));
            // Added for every entry, even if the style is in the array already, to keep line and
            // index equal. SelectStyle() then finds the first of the repeats.
            m_lexerStyles.Add(style_n);
        }
    }
    else
    {
        const wxArrayInt generic = styles.GetStylesArray(false);
        for (size_t n = 0; n < generic.GetCount(); n++)
        {
            m_lexerStyles.Add(generic[n]);
            lines.Add(styles.GetStyleName(generic[n]));
        }
    }
    FillStyleEditor(m_styleEditor, lines, m_lexerStyles);

    // The new list may be shorter than the old one. For an empty list the line becomes 0 as well,
    // and MarkLine() returns without marking anything.
    if (m_colourLine >= (int)m_colourStyles.GetCount())
        m_colourLine = 0;
    if (m_lexerLine >= (int)m_lexerStyles.GetCount())
        m_lexerLine = 0;
    MarkLine(m_colourEditor, m_colourLine);
    MarkLine(m_styleEditor, m_lexerLine);
}

// Anything but m_colourEditor gets the ids of the lexer list, so pass one of the two lists.
const wxArrayInt& wxTavrinPrefDialogPageStyles::GetListStyles(wxTavrin* editor) const
{
    return editor == m_colourEditor ? m_colourStyles : m_lexerStyles;
}

// Returns NULL on the help page and when there is no notebook; GetControlValues() then keeps the
// current style.
wxTavrin* wxTavrinPrefDialogPageStyles::GetVisibleList() const
{
    switch (m_notebook ? m_notebook->GetSelection() : wxNOT_FOUND)
    {
        case LIST_COLOURS:
            return m_colourEditor;
        case LIST_LEXER:
            return m_styleEditor;
    }
    return NULL;
}

// Moves the marker and remembers the line for this list. A line without a style id changes
// nothing. m_current_style follows only when GetControlValues() runs.
void wxTavrinPrefDialogPageStyles::MarkLine(wxTavrin* editor, int line)
{
    if (line < 0 || line >= (int)GetListStyles(editor).GetCount())
        return;
    // Deletes marker number 0 alone, so the fold markers stay.
    editor->MarkerDeleteAll(0);
    editor->MarkerAdd(line, 0);
    (editor == m_colourEditor ? m_colourLine : m_lexerLine) = line;
}

// Makes style_n the current style and shows the list it is in. Returns false and changes nothing
// if that list lacks it, as when the chosen language does not use the style.
bool wxTavrinPrefDialogPageStyles::SelectStyle(int style_n)
{
    wxCHECK_MSG(m_notebook, false, wxT("Invalid styles"));
    const bool gui = style_n >= TAVRIN_STYLE_GUI__FIRST;
    wxTavrin* list = gui ? m_colourEditor : m_styleEditor;
    const int line = GetListStyles(list).Index(style_n);
    if (line == wxNOT_FOUND)
        return false;
    // Changing the page can raise OnNotebookPageChanged(), which still reads the old marked line.
    // Marking the new line and reading again afterwards makes style_n the final choice.
    m_notebook->SetSelection(gui ? LIST_COLOURS : LIST_LEXER);
    MarkLine(list, line);
    GetControlValues();
    SetControlValues();
    return true;
}

void wxTavrinPrefDialogPageStyles::GetControlValues()
{
    // The controls change the working set as they are used: only the
    // current style is read here.
    wxTavrin* list = GetVisibleList();
    if (!list)
        return;
    const wxArrayInt& ids = GetListStyles(list);
    const int line = list == m_colourEditor ? m_colourLine : m_lexerLine;
    // With an empty list the current style stays as it was.
    if (line >= 0 && line < (int)ids.GetCount())
        m_current_style = ids[line];
}

// Shows the settings of m_current_style and enables the controls that apply to it. Nothing is
// written to the styles: wxCheckBox::SetValue() and wxChoice::SetSelection() raise no events that
// would lead back into OnControl().
void wxTavrinPrefDialogPageStyles::SetControlValues()
{
    const wxTavrinStyles& styles = GetEditorPrefData().GetStyles();
    if (!m_notebook || !styles.IsOk())
        return;
    const int style_n = m_current_style;
    const int uses = styles.GetStyleUses(style_n);
    const int useDefault = styles.GetUseDefault(style_n);
    const bool help = m_notebook->GetSelection() == LIST_HELP;
    const bool isDefault = style_n == TAVRIN_STYLE_DEFAULT;

    // One attribute group: its check and the controls that depend on it.
    const auto group = [&](int uses_bit, int use_default_bit, wxCheckBox* check,
                           std::initializer_list<wxWindow*> dependents)
    {
        const bool used = !help && (uses & uses_bit) != 0;
        // A cleared bit means the style has its own value. A style that uses a face name and has
        // the bit set gets an enabled, unchecked box and disabled font controls; checking the box
        // clears the bit and enables them. The default style has nothing to fall back on, so its
        // box is checked and disabled while its controls stay usable. On the help page everything
        // is disabled.
        const bool own = isDefault || !(useDefault & use_default_bit);
        check->SetValue(own);
        check->Enable(used && !isDefault);
        for (wxWindow* win : dependents)
            win->Enable(used && own);
    };
    group(TAVRIN_STYLE_USES_FACENAME, TAVRIN_STYLE_USEDEFAULT_FACENAME, m_fontCheck,
          {m_fontButton, m_faceChoice});
    group(TAVRIN_STYLE_USES_FONTSIZE, TAVRIN_STYLE_USEDEFAULT_FONTSIZE, m_sizeCheck, {m_sizeSpin});
    group(TAVRIN_STYLE_USES_FONTSTYLE, TAVRIN_STYLE_USEDEFAULT_FONTSTYLE, m_attrCheck,
          {m_boldCheck, m_italicCheck, m_underlineCheck, m_eolFillCheck});
    group(TAVRIN_STYLE_USES_FORECOLOUR, TAVRIN_STYLE_USEDEFAULT_FORECOLOUR, m_foreCheck,
          {m_foreButton});
    group(TAVRIN_STYLE_USES_BACKCOLOUR, TAVRIN_STYLE_USEDEFAULT_BACKCOLOUR, m_backCheck,
          {m_backButton});

    // The face as listed, or marked fixed width; a face the system does
    // not list is added, so the style's own setting is shown.
    const wxString face = styles.GetFaceName(style_n, false);
    int face_n = m_faceChoice->FindString(face, true);
    if (face_n == wxNOT_FOUND)
        face_n = m_faceChoice->FindString(wxT("*") + face, true);
    if (face_n == wxNOT_FOUND && !face.empty())
        face_n = m_faceChoice->Append(face);
    // An empty face that is not in the list leaves wxNOT_FOUND here, which clears the selection.
    m_faceChoice->SetSelection(face_n);

    m_sizeSpin->SetValue(styles.GetSize(style_n, false));
    const int fontStyle = styles.GetFontStyle(style_n, false);
    m_boldCheck->SetValue((fontStyle & TAVRIN_STYLE_FONT_BOLD) != 0);
    m_italicCheck->SetValue((fontStyle & TAVRIN_STYLE_FONT_ITALIC) != 0);
    m_underlineCheck->SetValue((fontStyle & TAVRIN_STYLE_FONT_UNDERLINED) != 0);
    m_eolFillCheck->SetValue((fontStyle & TAVRIN_STYLE_FONT_EOLFILLED) != 0);
}

// Asks for a colour and stores it in the working set. If the dialog is cancelled the style keeps
// its colour. Repainting is left to OnControl().
void wxTavrinPrefDialogPageStyles::ChooseColour(bool foreground)
{
    wxTavrinStyles& styles = GetEditorPrefData().GetStyles();
    const int style_n = m_current_style;
    wxColourData& data = GetColourData();
    // The shared data still holds the colour of the previous dialog, so the style's colour has to
    // be put in first.
    data.SetColour(foreground ? styles.GetForegroundColour(style_n, false)
                              : styles.GetBackgroundColour(style_n, false));
    wxColourDialog dialog(this, &data);
    dialog.SetTitle(foreground ? _("Choose the font's foreground color")
                               : _("Choose the font's background color"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The custom colours chosen stay for the next dialog.
    data = dialog.GetColourData();
    if (!data.GetColour().IsOk())
        return;
    if (foreground)
        styles.SetForegroundColour(style_n, data.GetColour());
    else
        styles.SetBackgroundColour(style_n, data.GetColour());
}

// Stores the change of one control in the working set, then refreshes the controls and both
// previews.
void wxTavrinPrefDialogPageStyles::OnControl(wxCommandEvent& event)
{
    // The font and colour dialogs run an event loop inside this handler, so another control event
    // could arrive before it ends; such an event is dropped.
    wxRecursionGuard guard(m_rGuard_OnControl);
    if (guard.IsInside())
        return;

    wxTavrinStyles& styles = GetEditorPrefData().GetStyles();
    const int style_n = m_current_style;
    // Meant for the check boxes; the cases of the other controls do not use it.
    const bool on = event.IsChecked();
    switch (event.GetId())
    {
        // Checked: the style has its own value, not the default style's.
        case ID_TAVRINDLG_STYLE_FONT_CHECKBOX:
            styles.SetUseDefault(style_n, TAVRIN_STYLE_USEDEFAULT_FACENAME, !on);
            break;
        case ID_TAVRINDLG_STYLE_FONTSIZE_CHECKBOX:
            styles.SetUseDefault(style_n, TAVRIN_STYLE_USEDEFAULT_FONTSIZE, !on);
            break;
        case ID_TAVRINDLG_STYLE_ATTRIBUTES_CHECKBOX:
            styles.SetUseDefault(style_n, TAVRIN_STYLE_USEDEFAULT_FONTSTYLE, !on);
            break;
        case ID_TAVRINDLG_STYLE_FORE_CHECKBOX:
            styles.SetUseDefault(style_n, TAVRIN_STYLE_USEDEFAULT_FORECOLOUR, !on);
            break;
        case ID_TAVRINDLG_STYLE_BACK_CHECKBOX:
            styles.SetUseDefault(style_n, TAVRIN_STYLE_USEDEFAULT_BACKCOLOUR, !on);
            break;

        case ID_TAVRINDLG_STYLE_FONT_BUTTON:
        {
            wxFontData data;
            data.SetInitialFont(styles.GetFont(style_n));
            wxFontDialog dialog(this, data);
            if (dialog.ShowModal() == wxID_OK && dialog.GetFontData().GetChosenFont().IsOk())
                styles.SetFont(style_n, dialog.GetFontData().GetChosenFont());
            break;
        }
        case ID_TAVRINDLG_STYLE_FACE_CHOICE:
            // Removes the fixed-width mark: "*Mono" gives "Mono". AfterLast() returns the whole
            // string if there is no star, so unmarked names pass unchanged.
            styles.SetFaceName(style_n, m_faceChoice->GetStringSelection().AfterLast(wxT('*')));
            break;
        case ID_TAVRINDLG_STYLE_FONTSIZE_SPIN:
            styles.SetSize(style_n, m_sizeSpin->GetValue());
            break;
        case ID_TAVRINDLG_STYLE_BOLD_CHECKBOX:
            styles.SetBold(style_n, on);
            break;
        case ID_TAVRINDLG_STYLE_ITALICS_CHECKBOX:
            styles.SetItalic(style_n, on);
            break;
        case ID_TAVRINDLG_STYLE_UNDERLINE_CHECKBOX:
            styles.SetUnderlined(style_n, on);
            break;
        case ID_TAVRINDLG_STYLE_EOLFILL_CHECKBOX:
            styles.SetEOLFilled(style_n, on);
            break;
        case ID_TAVRINDLG_STYLE_FORE_BUTTON:
        case ID_TAVRINDLG_STYLE_BACK_BUTTON:
            ChooseColour(event.GetId() == ID_TAVRINDLG_STYLE_FORE_BUTTON);
            break;
        default:
            // Other ids are passed on, without a repaint.
            event.Skip();
            return;
    }
    GetControlValues();
    SetControlValues();
    // Both lists are redrawn in full, since a change to the default style shows in the styles that
    // take values from it.
    RepaintStyleEditors();
}

// Handles a click in a sensitive margin. The line comes from the event's position, and lines
// without a style id or text are ignored.
void wxTavrinPrefDialogPageStyles::OnListClick(wxStyledTextEvent& event)
{
    wxTavrin* list = static_cast<wxTavrin*>(event.GetEventObject());
    const int line = list->LineFromPosition(event.GetPosition());
    if (line < 0 || line >= (int)GetListStyles(list).GetCount() || list->GetLineText(line).empty())
        return;
    MarkLine(list, line);
    GetControlValues();
    SetControlValues();
}

void wxTavrinPrefDialogPageStyles::OnListDClick(wxStyledTextEvent& event)
{
    wxTavrin* list = static_cast<wxTavrin*>(event.GetEventObject());
    // Taken from the caret, which the double click has placed on the line.
    const int line = list->GetCurrentLine();
    if (line < 0 || line >= (int)GetListStyles(list).GetCount() || list->GetLineText(line).empty())
        return;
    MarkLine(list, line);
    GetControlValues();
    SetControlValues();
}

void wxTavrinPrefDialogPageStyles::OnNotebookPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    // Book events are command events and travel up to parent windows, so those of another notebook
    // are ignored.
    if (event.GetEventObject() != m_notebook)
        return;
    // On the help page this keeps the current style and disables the controls.
    GetControlValues();
    SetControlValues();
}

void wxTavrinPrefDialogPageStyles::OnLanguageChoice(wxCommandEvent& WXUNUSED(event))
{
    // The same line number means another style in another language, so the old one is of no use.
    // If the editor colours are showing, the controls stay with the line marked there.
    m_lexerLine = 0;
    RepaintStyleEditors();
    GetControlValues();
    SetControlValues();
}

void wxTavrinPrefDialogPageStyles::Apply()
{
    // This only refreshes m_current_style. No setting has to be collected from the controls,
    // because OnControl() has stored each change already.
    GetControlValues();
    GetPrefData().GetStyles().Copy(GetEditorPrefData().GetStyles());
}

// Resets the working set alone; Apply() is still needed to carry the result over. The marked lines
// stay where they are as long as they are in range.
void wxTavrinPrefDialogPageStyles::Reset()
{
    GetEditorPrefData().GetStyles().Reset();
    RepaintStyleEditors();
    GetControlValues();
    SetControlValues();
}

// Compares the contents of the sets and keeps no "changed" flag, so a setting changed and then set
// back by hand does not count as modified.
bool wxTavrinPrefDialogPageStyles::IsModified()
{
    GetControlValues();
    return !GetEditorPrefData().GetStyles().IsEqualTo(GetPrefData().GetStyles());
}
