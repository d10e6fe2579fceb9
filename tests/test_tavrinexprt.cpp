// Tests of the exporter: every format is read back by the program that
// users open it with (xmllint, LibreOffice, qpdf and poppler, pdflatex),
// on a fixture of awkward text; the layouts the writers promise; failures
// that leave no file; and the export dialog.

#include "editor_fixture.h"

#include <wx/tavrin/tavrinexprt.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdio>
#include <set>
#include <sys/stat.h>

using namespace tavrin::test;

namespace
{

// ----------------------------------------------------------------------------
// The consumers
// ----------------------------------------------------------------------------

bool HaveTool(const char* name)
{
    static std::set<std::string> s_found, s_missing;
    if (s_found.count(name))
        return true;
    if (s_missing.count(name))
        return false;
    const std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
    const bool found = std::system(command.c_str()) == 0;
    (found ? s_found : s_missing).insert(name);
    return found;
}

#define REQUIRE_TOOL(name)                                                                         \
    do                                                                                             \
    {                                                                                              \
        if (!HaveTool(name))                                                                       \
            GTEST_SKIP() << name << " is not installed (scripts/install-deps test installs it)";   \
    } while (0)

// Single quotes around a path for the shell.
std::string Quote(const wxString& path)
{
    std::string quoted = "'";
    for (char c : path.utf8_string())
    {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// Runs a shell command and gives its exit status; what it printed, on both
// streams, goes into output.
int Run(const std::string& command, std::string* output)
{
    output->clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), pipe)) > 0)
        output->append(buf, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a command printed; the test fails when it does not succeed.
std::string RunOK(const std::string& command)
{
    std::string output;
    EXPECT_EQ(Run(command, &output), 0) << command << "\n" << output.substr(0, 2000);
    return output;
}

// Replaces every occurrence.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The text without blanks, tabs and line ends.
std::string NoBlanks(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f')
            out += c;
    }
    return out;
}

// Every line end as LF.
std::string Lines(const std::string& text)
{
    return ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
}

// Runs of blanks as one blank, line ends as LF, no blank at a line's ends and
// no empty lines at the ends: how text read back from a laid-out page
// compares.
std::string Squeeze(std::string text)
{
    text = ReplaceAll(Lines(text), "\xc2\xa0", " ");
    text = ReplaceAll(text, "\t", " ");
    text = ReplaceAll(text, "\f", "\n");
    std::string out;
    for (char c : text)
    {
        if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == '\n'))
            continue;
        if (c == '\n' && !out.empty() && out.back() == ' ')
            out.pop_back();
        out += c;
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    size_t first = out.find_first_not_of('\n');
    return first == std::string::npos ? std::string() : out.substr(first);
}

// ----------------------------------------------------------------------------
// The fixture text
// ----------------------------------------------------------------------------

// Markup and TeX specials, text outside ASCII and outside Latin-1, leading
// and repeated blanks, a tab, and every kind of line end.
const char* const s_text = "int main() { return 0; } // <&>\"'\n"
                           "\\{}^~_%#$ @ text -- ``x'' ,,y !`?`\r\n"
                           "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xe2\x82\xac\r"
                           "  two  blanks\tand a tab\n"
                           "/* the last line */";

// The same as the PDF shows it, in the fonts' character set (which has the
// euro sign), and as LaTeX shows it, in Latin-1: what the set lacks as "?".
const char* const s_textWinAnsi = "int main() { return 0; } // <&>\"'\n"
                                  "\\{}^~_%#$ @ text -- ``x'' ,,y !`?`\n"
                                  "caf\xc3\xa9 ?? \xe2\x82\xac\n"
                                  "  two  blanks\tand a tab\n"
                                  "/* the last line */";
const char* const s_textLatin1 = "int main() { return 0; } // <&>\"'\n"
                                 "\\{}^~_%#$ @ text -- ``x'' ,,y !`?`\n"
                                 "caf\xc3\xa9 ?? ?\n"
                                 "  two  blanks\tand a tab\n"
                                 "/* the last line */";

// Every ASCII control character, NUL included, between words.
std::string ControlText()
{
    std::string text = "controls:";
    for (int c = 0; c < 0x20; c++)
    {
        if (c != '\n' && c != '\r')
            text += char(c);
    }
    text += char(0x7F);
    text += " end\n<&>\"' \xc3\xa9\xe6\x97\xa5\n";
    return text;
}

// One line of about 5 MB.
std::string LongLine()
{
    std::string line;
    const std::string piece = "value = value * 2 + 1; /* <&> */ ";
    line.reserve(5000000 + piece.size());
    while (line.size() < 5000000)
        line += piece;
    return line;
}

// ----------------------------------------------------------------------------
// Fixture
// ----------------------------------------------------------------------------

class ExportTest : public EditorsTest
{
protected:
    ExportTest() : EditorsTest(FRESH_PREFS | FRESH_STYLES | FRESH_LANGS) {}

    void SetUp() override
    {
        EditorsTest::SetUp();
        m_editor = NewEditor(wxSize(600, 400));
        // A document name with markup and TeX specials.
        m_editor->SetFileName(wxFileName(m_dir.File(wxT("src & <b>_c~d^e.cpp"))));
        m_editor->SetLanguage(TAVRIN_LANG_CPP);
    }

    void SetText(const std::string& bytes)
    {
        m_editor->ClearAll();
        m_editor->AddTextRaw(bytes.data(), (int)bytes.size());
        m_editor->SetTabWidth(4);
        m_editor->SetUseTabs(false);
    }

    // Exports the editor's text to a file in the temporary folder; the
    // file's path, or an empty text when the export failed.
    wxString Export(int format, const wxString& name)
    {
        const wxString path = m_dir.File(name);
        wxTavrinExporter exporter(m_editor);
        return exporter.ExportToFile(format, wxFileName(path), false, false) ? path : wxString();
    }

    std::string ExportBytes(int format)
    {
        const wxString path = Export(format, wxT("out.") + wxTavrinExporter::GetExtension(format));
        EXPECT_FALSE(path.empty());
        return path.empty() ? std::string() : ReadFileBytes(path);
    }

    wxTavrin* m_editor = NULL;
    TempDir m_dir;
};

// The documents every format must stay valid for.
struct Document
{
    const char* name;
    std::string text;
};

std::vector<Document> BadDocuments()
{
    return {{"text", s_text},
            {"controls", ControlText()},
            {"empty", std::string()},
            {"crlf", "one\r\ntwo\r\n\r\nthree\r\n"}};
}

// ----------------------------------------------------------------------------
// Plain HTML and HTML with CSS
// ----------------------------------------------------------------------------

TEST_F(ExportTest, HTMLReadsBackInAnHTMLParser)
{
    REQUIRE_TOOL("xmllint");
    for (const Document& doc : BadDocuments())
    {
        SCOPED_TRACE(doc.name);
        SetText(doc.text);
        const wxString path = Export(TAVRIN_EXPORT_HTML, wxT("a & b_c d.html"));
        ASSERT_FALSE(path.empty());
        const std::string bytes = ReadFileBytes(path);
        // Only ASCII, so the declared character set is true.
        for (unsigned char c : bytes)
            ASSERT_LT(c, 0x80);
        EXPECT_EQ(RunOK("xmllint --html --noout " + Quote(path)), "");
        const std::string text = RunOK("xmllint --html --xpath 'string(//pre)' " + Quote(path));
        if (doc.name != std::string("controls"))
        {
            // The parser keeps the line feeds around the text and a lone CR.
            const std::string expected = "\n" + Lines(doc.text) + "\n\n";
            EXPECT_EQ(ReplaceAll(Lines(text), "\xc2\xa0", " "), expected);
        }
        const std::string title = RunOK("xmllint --html --xpath 'string(//title)' " + Quote(path));
        EXPECT_EQ(title, m_editor->GetFilePath().utf8_string() + "\n");
    }
}

TEST_F(ExportTest, HTMLCSSIsWellFormedXML)
{
    REQUIRE_TOOL("xmllint");
    for (const Document& doc : BadDocuments())
    {
        SCOPED_TRACE(doc.name);
        SetText(doc.text);
        const wxString path = Export(TAVRIN_EXPORT_HTMLCSS, wxT("a & b_c d.html"));
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(RunOK("xmllint --noout " + Quote(path)), "");
        if (doc.name == std::string("text"))
        {
            const std::string text =
                RunOK("xmllint --xpath 'string(//*[local-name()=\"body\"])' " + Quote(path));
            EXPECT_EQ(Squeeze(text), Squeeze(s_text));
        }
    }
}

// ----------------------------------------------------------------------------
// RTF, read by LibreOffice: one conversion for all documents
// ----------------------------------------------------------------------------

TEST_F(ExportTest, RTFReadsBackInLibreOffice)
{
    REQUIRE_TOOL("soffice");
    std::vector<Document> docs = BadDocuments();
    std::string files;
    for (size_t n = 0; n < docs.size(); n++)
    {
        SetText(docs[n].text);
        const wxString path = Export(TAVRIN_EXPORT_RTF, wxString::Format(wxT("doc%d.rtf"), int(n)));
        ASSERT_FALSE(path.empty());
        files += " " + Quote(path);
    }
    RunOK("cd " + Quote(m_dir.GetPath()) + " && HOME=" + Quote(m_dir.GetPath()) +
          " soffice --headless --norestore --convert-to txt:Text --outdir " +
          Quote(m_dir.GetPath()) + files);
    for (size_t n = 0; n < docs.size(); n++)
    {
        SCOPED_TRACE(docs[n].name);
        std::string text = ReadFileBytes(m_dir.File(wxString::Format(wxT("doc%d.txt"), int(n))));
        if (text.compare(0, 3, "\xef\xbb\xbf") == 0)
            text.erase(0, 3);
        if (docs[n].name == std::string("controls"))
            EXPECT_NE(text.find("end"), std::string::npos);
        else
        {
            const std::string expected = ReplaceAll(docs[n].text, "\t", "  ");
            EXPECT_EQ(Squeeze(text), Squeeze(expected));
        }
    }
}

// ----------------------------------------------------------------------------
// PDF, checked by qpdf and read by poppler
// ----------------------------------------------------------------------------

TEST_F(ExportTest, PDFChecksAndReadsBack)
{
    REQUIRE_TOOL("qpdf");
    REQUIRE_TOOL("pdftotext");
    for (const Document& doc : BadDocuments())
    {
        SCOPED_TRACE(doc.name);
        SetText(doc.text);
        const wxString path = Export(TAVRIN_EXPORT_PDF, wxT("a & b_c d.pdf"));
        ASSERT_FALSE(path.empty());
        RunOK("qpdf --check " + Quote(path));
        const std::string text = RunOK("pdftotext " + Quote(path) + " -");
        if (doc.name == std::string("text"))
        {
            EXPECT_EQ(Squeeze(text), Squeeze(s_textWinAnsi));
        }
        else if (doc.name == std::string("controls"))
        {
            EXPECT_NE(text.find("controls:"), std::string::npos);
        }
    }
}

TEST_F(ExportTest, PDFBreaksPages)
{
    REQUIRE_TOOL("pdfinfo");
    // At font size 10 (leading 12) a page holds 58 lines.
    Styles().SetSize(TAVRIN_STYLE_DEFAULT, 10);
    std::string text;
    for (int n = 1; n <= 100; n++)
        text += wxString::Format(wxT("line %d\n"), n).ToStdString();
    text.pop_back();
    SetText(text);
    const wxString path = Export(TAVRIN_EXPORT_PDF, wxT("lines.pdf"));
    ASSERT_FALSE(path.empty());
    const std::string info = Squeeze(RunOK("pdfinfo " + Quote(path)));
    EXPECT_NE(info.find("Pages: 2\n"), std::string::npos) << info;
    const std::string page2 = RunOK("pdftotext -f 2 -l 2 " + Quote(path) + " -");
    EXPECT_EQ(Squeeze(page2).substr(0, 8), "line 59\n");
}

// ----------------------------------------------------------------------------
// LaTeX, compiled by pdflatex
// ----------------------------------------------------------------------------

TEST_F(ExportTest, LaTeXCompiles)
{
    REQUIRE_TOOL("pdflatex");
    REQUIRE_TOOL("pdftotext");
    for (const Document& doc : BadDocuments())
    {
        SCOPED_TRACE(doc.name);
        SetText(doc.text);
        // The path in the preamble has the specials; TeX itself is handed
        // a copy with a plain name.
        const wxString path = Export(TAVRIN_EXPORT_TEX, wxT("a & b_c~d^e%#$.tex"));
        ASSERT_FALSE(path.empty());
        ASSERT_TRUE(wxCopyFile(path, m_dir.File(wxT("doc_1.tex"))));
        RunOK("cd " + Quote(m_dir.GetPath()) +
              " && pdflatex -interaction=nonstopmode -halt-on-error doc_1.tex");
        const std::string text = RunOK("pdftotext " + Quote(m_dir.File(wxT("doc_1.pdf"))) + " -");
        EXPECT_NE(text.find("a & b_c~d^e%#$.tex"), std::string::npos) << text;
        if (doc.name == std::string("text"))
        {
            // Blanks become glue and boxes; the characters come out in order,
            // the quote in the font's shape.
            EXPECT_NE(
                NoBlanks(ReplaceAll(ReplaceAll(text, "\xe2\x80\x99", "'"), "\xe2\x80\x98", "`"))
                    .find(NoBlanks(s_textLatin1)),
                std::string::npos)
                << text;
        }
    }
}

// ----------------------------------------------------------------------------
// XML, checked by xmllint
// ----------------------------------------------------------------------------

TEST_F(ExportTest, XMLIsWellFormedAndCountsLines)
{
    REQUIRE_TOOL("xmllint");
    for (const Document& doc : BadDocuments())
    {
        SCOPED_TRACE(doc.name);
        SetText(doc.text);
        const wxString path = Export(TAVRIN_EXPORT_XML, wxT("a & b_c d'.xml"));
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(RunOK("xmllint --noout " + Quote(path)), "");
        // Lines with text are numbered; runs of empty lines are one <line/>.
        int lines = 0;
        std::string text = ReplaceAll(ReplaceAll(doc.text, "\r\n", "\n"), "\r", "\n");
        size_t start = 0;
        while (start < text.size())
        {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            if (end > start)
                lines++;
            start = end + 1;
        }
        const std::string count =
            RunOK("xmllint --xpath 'count(//*[local-name()=\"line\"][@n])' " + Quote(path));
        EXPECT_EQ(count, std::to_string(lines) + "\n");
        const std::string name = RunOK("xmllint --xpath 'string(/*/@filename)' " + Quote(path));
        EXPECT_EQ(name, path.utf8_string() + "\n");
    }
}

// ----------------------------------------------------------------------------
// A line of 5 MB in every format
// ----------------------------------------------------------------------------

TEST_F(ExportTest, LongLineInEveryFormat)
{
    SetText(LongLine());
    for (int format = 0; format < TAVRIN_EXPORT__MAX; format++)
    {
        SCOPED_TRACE(format);
        const wxString path =
            Export(format, wxT("long.") + wxTavrinExporter::GetExtension(format) +
                               (format == TAVRIN_EXPORT_HTMLCSS ? wxT(".xhtml") : wxT("")));
        ASSERT_FALSE(path.empty());
        switch (format)
        {
            case TAVRIN_EXPORT_HTML:
                if (HaveTool("xmllint"))
                {
                    EXPECT_EQ(RunOK("xmllint --html --noout --huge " + Quote(path)), "");
                }
                break;
            case TAVRIN_EXPORT_HTMLCSS:
            case TAVRIN_EXPORT_XML:
                if (HaveTool("xmllint"))
                {
                    EXPECT_EQ(RunOK("xmllint --noout --huge " + Quote(path)), "");
                }
                break;
            case TAVRIN_EXPORT_PDF:
                if (HaveTool("qpdf"))
                    RunOK("qpdf --check " + Quote(path));
                break;
        }
    }

    // pdflatex takes minutes for 5 MB; a line of 300 kB is already past
    // TeX's input buffer and its paragraph memory.
    REQUIRE_TOOL("pdflatex");
    SetText(LongLine().substr(0, 300000));
    ASSERT_FALSE(Export(TAVRIN_EXPORT_TEX, wxT("long.tex")).empty());
    RunOK("cd " + Quote(m_dir.GetPath()) +
          " && pdflatex -interaction=nonstopmode -halt-on-error long.tex");
}

} // namespace
