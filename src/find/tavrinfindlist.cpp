/////////////////////////////////////////////////////////////////////////////
// Name:        src/find/tavrinfindlist.cpp
// Purpose:     The find-all result list of wxTavrinFindReplacePanel: a
//              read-only editor with one line per match, from which a double
//              click or a margin click goes to the match
/////////////////////////////////////////////////////////////////////////////

#include <wx/tavrin/tavrin.h>
#include <wx/tavrin/tavrinfindr.h>
#include <wx/tavrin/tavrinlangs.h>
#include <wx/tavrin/tavrinstyls.h>

#include <wx/combobox.h>
#include <wx/sizer.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The control styles of the file names and of the line numbers.
const int RESULT_STYLE_FILENAME = 3;
const int RESULT_STYLE_LINENUMBER = 4;

// How many lines of the result list are coloured at a time.
const size_t RESULT_LINES_STEP = 5000;

// The four numbers of m_resultLayout for each line.
enum
{
    LAYOUT_START,
    LAYOUT_NAME_LENGTH,
    LAYOUT_NUMBER_START,
    LAYOUT_NUMBER_LENGTH,
    LAYOUT_SIZE
};

// The line number of a result shows as "(" spaces and digits ")"; the file
// name before it may hold parentheses of its own.
size_t FindLineNumber(const std::string& text, size_t from, size_t end, size_t* length)
{
    for (size_t open = text.find('(', from); open != std::string::npos && open < end;
         open = text.find('(', open + 1))
    {
        size_t close = open + 1;
        while (close < end && (text[close] == ' ' || (text[close] >= '0' && text[close] <= '9')))
            close++;
        if (close < end && text[close] == ')' && close > open + 1)
        {
            *length = close + 1 - open;
            return open;
        }
    }
    return std::string::npos;
}
} // namespace

void wxTavrinFindReplacePanel::CreateResultEditor()
{
    m_resultEditor = new wxTavrin;
    m_resultEditor->Hide();
    m_resultEditor->Create(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxT("wxTavrin"));
    m_resultEditor->SetMinSize(wxSize(-1, 150));
    m_resultEditor->RegisterStyles(wxTavrinStyles::GetGlobalEditorStyles());
    m_resultEditor->RegisterLangs(wxTavrinLangs::GetGlobalEditorLangs());
    // Its searches (marking the matches) use the panel's settings.
    if (m_data)
        m_resultEditor->GetOptions().SetFindReplaceData(m_data, true);

    m_resultEditor->SetMarginType(0, wxSTC_MARGIN_NUMBER);
    m_resultEditor->SetMarginWidth(0,
                                   m_resultEditor->TextWidth(wxSTC_STYLE_LINENUMBER, wxT("_9999")));
    m_resultEditor->SetMarginType(1, wxSTC_MARGIN_SYMBOL);
    m_resultEditor->SetMarginWidth(1, 16);
    m_resultEditor->SetMarginWidth(2, 0);
    m_resultEditor->SetMarginSensitive(0, true);
    m_resultEditor->SetMarginSensitive(1, true);
    // A list to look at: no undo, no folds, and nothing listens to its
    // changes, which makes filling it with many results fast.
    m_resultEditor->SetUndoCollection(false);
    m_resultEditor->SetProperty(wxT("fold"), wxT("0"));
    m_resultEditor->SetModEventMask(0);
    m_resultEditor->SetReadOnly(true);
}

void wxTavrinFindReplacePanel::ShowResultEditor(bool show)
{
    wxSizer* sizer = GetSizer();
    InvalidateBestSize();
    SetMinSize(wxSize(10, 10));
    if (sizer)
    {
        sizer->SetMinSize(wxSize(10, 10));
        sizer->Show(m_resultEditor, show);
        sizer->Layout();
        sizer->SetSizeHints(this);
    }
    else
        m_resultEditor->Show(show);
}

void wxTavrinFindReplacePanel::ClearResults()
{
    m_resultLayout.clear();
    m_resultMatchStarts.Clear();
    m_resultMatchEnds.Clear();
    m_resultsStyled = m_resultsMarked = 0;
    m_resultEditor->SetReadOnly(false);
    m_resultEditor->ClearAll();
    m_resultEditor->SetReadOnly(true);
}

void wxTavrinFindReplacePanel::FillResults()
{
    ClearResults();
    wxTavrin* list = m_resultEditor;
    wxTavrin* editor = GetEditor();
    if (editor)
        list->SetLanguage(editor->GetLanguageId());

    // The shown part of every result, one line each, built as one text.
    const wxArrayString& results = m_data->GetFindAllStrings();
    std::string text;
    m_resultLayout.reserve(LAYOUT_SIZE * results.GetCount());
    for (size_t n = 0; n < results.GetCount(); n++)
    {
        // The part before "|" is ASCII: its characters are its bytes.
        const wxString& result = results[n];
        const size_t bar = result.find(wxT('|'));
        const std::string bytes(result.utf8_string());

        const size_t start = text.size();
        text.append(bytes, bar == wxString::npos ? 0 : bar + 1, std::string::npos);
        size_t numberLength = 0;
        const size_t number = FindLineNumber(text, start, text.size(), &numberLength);
        const bool found = number != std::string::npos;
        m_resultLayout.push_back(start);
        m_resultLayout.push_back(found && number > start ? number - start - 1 : 0);
        m_resultLayout.push_back(found ? number - start : 0);
        m_resultLayout.push_back(found ? numberLength : 0);
    }

    list->SetReadOnly(false);
    list->Allocate((int)text.size() + 1);
    list->AddTextRaw(text.data(), (int)text.size());
    list->SetReadOnly(true);

    wxTavrinStyles& styles = list->GetEditorStyles();
    if (styles.IsOk())
    {
        styles.SetEditorStyle(RESULT_STYLE_FILENAME, TAVRIN_STYLE_STRING, list);
        styles.SetEditorStyle(RESULT_STYLE_LINENUMBER, TAVRIN_STYLE_NUMBER, list);
    }
    // Every match of the find string in the list, marked as its lines are
    // coloured.
    list->FindAllStrings(m_data->GetFindString(), (int)m_data->GetFlags(), &m_resultMatchStarts,
                         &m_resultMatchEnds);
    ContinueResults();
}

bool wxTavrinFindReplacePanel::ContinueResults()
{
    wxTavrin* list = m_resultEditor;
    const size_t lineCount = m_resultLayout.size() / LAYOUT_SIZE;
    if (m_resultsStyled >= lineCount && m_resultsMarked >= m_resultMatchStarts.GetCount())
        return false;

    // The lexer's styles of the next lines with the file names and numbers
    // put over them, set in one go. Colouring ends at the start of a line,
    // so the lexer takes up there the next time.
    const size_t first = m_resultsStyled;
    const size_t last = wxMin(lineCount, first + RESULT_LINES_STEP);
    const int from =
        first < lineCount ? (int)m_resultLayout[LAYOUT_SIZE * first] : list->GetLength();
    const int to = last < lineCount ? (int)m_resultLayout[LAYOUT_SIZE * last] : list->GetLength();
    if (to > from)
    {
        list->Colourise(from, to);
        const wxMemoryBuffer styled(list->GetStyledText(from, to));
        const char* pairs = (const char*)styled.GetData();
        std::vector<char> styleBytes(to - from);
        for (int n = 0; n < to - from && 2 * n + 1 < (int)styled.GetDataLen(); n++)
            styleBytes[n] = pairs[2 * n + 1];
        for (size_t line = first; line < last; line++)
        {
            const size_t* layout = &m_resultLayout[LAYOUT_SIZE * line];
            const size_t start = layout[LAYOUT_START] - from;
            std::fill_n(styleBytes.begin() + start, layout[LAYOUT_NAME_LENGTH],
                        (char)RESULT_STYLE_FILENAME);
            std::fill_n(styleBytes.begin() + start + layout[LAYOUT_NUMBER_START],
                        layout[LAYOUT_NUMBER_LENGTH], (char)RESULT_STYLE_LINENUMBER);
        }
        list->StartStyling(from);
        list->SetStyleBytes(to - from, styleBytes.data());
    }
    m_resultsStyled = last;

    // The matches of those lines.
    list->SetIndicatorCurrent(0);
    while (m_resultsMarked < m_resultMatchStarts.GetCount() &&
           (m_resultMatchStarts[m_resultsMarked] < to || last >= lineCount))
    {
        const int start = m_resultMatchStarts[m_resultsMarked];
        list->IndicatorFillRange(start, m_resultMatchEnds[m_resultsMarked] - start);
        m_resultsMarked++;
    }
    return m_resultsStyled < lineCount || m_resultsMarked < m_resultMatchStarts.GetCount();
}

void wxTavrinFindReplacePanel::OnResultEvent(wxStyledTextEvent& event)
{
    if (!m_resultEditor || event.GetEventObject() != m_resultEditor)
    {
        event.Skip();
        return;
    }
    // A margin double click would toggle a bookmark in a document.
    if (event.GetEventType() == wxEVT_TAVRIN_MARGINDCLICK)
        return;

    const int pos = event.GetEventType() == wxEVT_STC_DOUBLECLICK ? m_resultEditor->GetCurrentPos()
                                                                  : event.GetPosition();
    const int line = m_resultEditor->LineFromPosition(pos);
    if (m_resultEditor->GetLine(line).Strip(wxString::both).empty() || !m_data ||
        line >= (int)m_data->GetFindAllStrings().GetCount())
        return;

    m_resultEditor->MarkerDeleteAll(0);
    m_resultEditor->MarkerAdd(line, 0);

    wxFindDialogEvent findEvent(wxEVT_FIND_NEXT, GetId());
    findEvent.SetEventObject(this);
    findEvent.SetFindString(m_findCombo->GetValue());
    findEvent.SetFlags(m_flags);
    findEvent.SetExtraLong(line);
    Send(findEvent);
}
