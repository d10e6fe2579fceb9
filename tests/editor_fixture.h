/////////////////////////////////////////////////////////////////////////////
// Name:        tests/editor_fixture.h
// Purpose:     Editors in the test frame given one option set whose settings
//              sets are fresh, so no test changes the process-wide sets
/////////////////////////////////////////////////////////////////////////////

#ifndef _TAVRIN_TESTS_EDITOR_FIXTURE_H_
#define _TAVRIN_TESTS_EDITOR_FIXTURE_H_

#include "harness.h"

#include <wx/tavrin/tavrin.h>

#include <algorithm>
#include <vector>

class EditorsTest : public ::testing::Test
{
protected:
    // Which of the option set's sets get fresh data of their own.
    enum
    {
        FRESH_PREFS = 1,
        FRESH_STYLES = 2,
        FRESH_LANGS = 4
    };
    explicit EditorsTest(int fresh = FRESH_PREFS | FRESH_STYLES) : m_fresh(fresh) {}

    void SetUp() override
    {
        if (m_fresh & FRESH_PREFS)
            m_options.GetEditorPrefs().Create();
        if (m_fresh & FRESH_STYLES)
            m_options.GetEditorStyles().Create();
        if (m_fresh & FRESH_LANGS)
            m_options.GetEditorLangs().Create();
    }
    void TearDown() override
    {
        for (wxTavrin* editor : m_editors)
            delete editor;
        m_editors.clear();
        tavrin::test::ProcessEvents();
    }

    // An editor given the option set, so registered with its sets.
    wxTavrin* NewEditor(const wxSize& size = wxSize(400, 300))
    {
        wxTavrin* editor =
            new wxTavrin(tavrin::test::GetTestFrame(), wxID_ANY, wxDefaultPosition, size);
        editor->CreateOptions(m_options);
        m_editors.push_back(editor);
        return editor;
    }
    // Stop owning an editor that the test deletes itself.
    void Forget(wxTavrin* editor)
    {
        m_editors.erase(std::find(m_editors.begin(), m_editors.end(), editor));
    }
    void DeleteEditor(wxTavrin* editor)
    {
        Forget(editor);
        delete editor;
    }

    wxTavrinPrefs& Prefs() { return m_options.GetEditorPrefs(); }
    wxTavrinStyles& Styles() { return m_options.GetEditorStyles(); }
    wxTavrinLangs& Langs() { return m_options.GetEditorLangs(); }

    wxTavrinOptions m_options;
    std::vector<wxTavrin*> m_editors;

private:
    int m_fresh;
};

typedef EditorsTest SetsTest;

// The number of entries in a configuration group.
inline size_t CountEntries(wxConfigBase& config, const wxString& path)
{
    const wxString old = config.GetPath();
    config.SetPath(path);
    const size_t count = config.GetNumberOfEntries();
    config.SetPath(old);
    return count;
}

#endif // _TAVRIN_TESTS_EDITOR_FIXTURE_H_
