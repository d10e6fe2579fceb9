// Tests of the exporter: every format is read back by the program that
// users open it with (xmllint, LibreOffice, qpdf and poppler, pdflatex),
// on a fixture of awkward text; the layouts the writers promise; failures
// that leave no file; and the export dialog.

#include "editor_fixture.h"

#include <wx/tavrin/tavrinexprt.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdio>
#include <memory>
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
    int lang = TAVRIN_LANG_CPP;
};

// HTML with embedded script and PHP, whose lexer uses styles above 31.
const char* const s_htmlText = "<html><body class=\"a\">text &amp; more\n"
                               "<script>var x = 1; // c\n</script>\n"
                               "<?php echo \"x\"; ?>\n</body></html>\n";

std::vector<Document> BadDocuments()
{
    return {{"text", s_text},
            {"controls", ControlText()},
            {"empty", std::string()},
            {"crlf", "one\r\ntwo\r\n\r\nthree\r\n"},
            {"html", s_htmlText, TAVRIN_LANG_HTML}};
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
        m_editor->SetLanguage(doc.lang);
        SetText(doc.text);
        const wxString path = Export(TAVRIN_EXPORT_HTML, wxT("a & b_c d.html"));
        ASSERT_FALSE(path.empty());
        if (doc.lang == TAVRIN_LANG_HTML)
        {
            int highest = 0;
            for (int pos = 0; pos < m_editor->GetLength(); pos++)
                highest = std::max(highest, m_editor->GetStyleAt(pos));
            EXPECT_GT(highest, 31) << "the document has styles above 31";
        }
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
        m_editor->SetLanguage(doc.lang);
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
        m_editor->SetLanguage(docs[n].lang);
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
        m_editor->SetLanguage(doc.lang);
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
        m_editor->SetLanguage(doc.lang);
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
            // A blank between words of different styles stays.
            EXPECT_NE(Squeeze(text).find("int main() { return 0; } //"), std::string::npos) << text;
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
        m_editor->SetLanguage(doc.lang);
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

namespace
{

// ----------------------------------------------------------------------------
// Layouts the writers promise
// ----------------------------------------------------------------------------

size_t Count(const std::string& text, const std::string& needle)
{
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        count++;
    return count;
}

TEST_F(ExportTest, Layouts)
{
    // One style throughout, so no tag or run comes between the characters.
    m_editor->SetLanguage(TAVRIN_LANG_NULL);
    struct Case
    {
        int format;
        const char* text;
        const char* expected;
        size_t count;
    };
    const Case cases[] = {
        // Leading blanks are hard ones, a blank between words stays one.
        {TAVRIN_EXPORT_HTML, "  a b", "&nbsp;&nbsp;a b", 1},
        {TAVRIN_EXPORT_HTML, "a\r\nb\r\n", "\r", 0},
        // Three blanks: a blank and two hard ones; a tab at column 2 of
        // width 4 is two characters.
        {TAVRIN_EXPORT_HTMLCSS, "a   b", "a &#160;&#160;b", 1},
        {TAVRIN_EXPORT_HTMLCSS, "ab\tc", "ab&#160; c", 1},
        {TAVRIN_EXPORT_HTMLCSS, "a\r\nb\r\n", "<br />", 2},
        {TAVRIN_EXPORT_RTF, "ab\tc", "ab  c", 1},
        {TAVRIN_EXPORT_RTF, "a\r\nb\r\n", "\\par", 2},
        {TAVRIN_EXPORT_RTF, "{\\}", "\\{\\\\\\}", 1},
        {TAVRIN_EXPORT_RTF, "\xc3\xa9\xf0\x9f\x98\x80", "\\u233?\\u-10179?\\u-8704?", 1},
        {TAVRIN_EXPORT_XML, "a  b", "a<s n='2'/>b", 1},
        // Runs of empty lines are one empty line element; the numbers go on.
        {TAVRIN_EXPORT_XML, "x\n\n\n\ny", "</line>\n<line/>\n<line n='5'>", 1},
        // Blanks at the end of a line stay in it.
        {TAVRIN_EXPORT_XML, "a  \nb", "a<s n='2'/></t></line>", 1},
        {TAVRIN_EXPORT_XML, "#&<>", "<h/><a/><l/><g/>", 1},
        {TAVRIN_EXPORT_TEX, "100%", "100\\%", 1},
        {TAVRIN_EXPORT_TEX, "a\\b", "a{\\textbackslash}b", 1},
        {TAVRIN_EXPORT_TEX, "^~", "\\textasciicircum{}\\textasciitilde{}", 1},
        {TAVRIN_EXPORT_TEX, "a  b", "a{\\hspace*{1em}}\\ b", 1},
        {TAVRIN_EXPORT_PDF, "(a)\\", "(\\(a\\)\\\\)Tj", 1},
        {TAVRIN_EXPORT_PDF, "\xc3\xa9\xe2\x82\xac\xe6\x97\xa5", "(\xe9\x80?)Tj", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        SetText(c.text);
        EXPECT_EQ(Count(ExportBytes(c.format), c.expected), c.count) << ExportBytes(c.format);
    }
}

TEST_F(ExportTest, EmptyDocument)
{
    SetText(std::string());
    const std::string rtf = ExportBytes(TAVRIN_EXPORT_RTF);
    EXPECT_NE(rtf.find("{\\fonttbl"), std::string::npos);
    EXPECT_NE(rtf.find("{\\colortbl"), std::string::npos);
    EXPECT_EQ(rtf.substr(rtf.size() - 6), "\\cf0 }");
    const std::string html = ExportBytes(TAVRIN_EXPORT_HTML);
    EXPECT_NE(html.find("<BODY><TT><PRE>\n\n</PRE></TT></BODY></HTML>"), std::string::npos);
    // One page, which only starts the text and sets the style.
    const std::string pdf = ExportBytes(TAVRIN_EXPORT_PDF);
    EXPECT_EQ(Count(pdf, "/Type/Page/"), 1u);
    EXPECT_NE(pdf.find("stream\nBT 1 0 0 1 72 762 Tm\n/F1 10 Tf "), std::string::npos);
    EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
    // The command of the default style is there for the empty text.
    EXPECT_NE(ExportBytes(TAVRIN_EXPORT_TEX).find("\\newcommand{\\scitea}"), std::string::npos);
}

// RTF of a range holds that range only.
TEST_F(ExportTest, RTFRange)
{
    m_editor->SetLanguage(TAVRIN_LANG_NULL);
    SetText("XYcdZW");
    const wxString path = m_dir.File(wxT("range.rtf"));
    wxTavrinExporter exporter(m_editor);
    ASSERT_TRUE(exporter.SaveToRTF(wxFileName(path), 2, 4));
    const std::string rtf = ReadFileBytes(path);
    EXPECT_EQ(rtf.substr(rtf.size() - 3), "cd}") << rtf;
    EXPECT_EQ(rtf.find("XY"), std::string::npos);
}

// Two styles with one font in different letter case share a font entry.
TEST_F(ExportTest, RTFFontsCompareWithoutCase)
{
    Styles().SetFaceName(TAVRIN_STYLE_DEFAULT, wxT("DejaVu Sans Mono"));
    Styles().SetFaceName(TAVRIN_STYLE_KEYWORD1, wxT("Free;Mono {x}"));
    Styles().SetUseDefault(TAVRIN_STYLE_KEYWORD1, TAVRIN_STYLE_USEDEFAULT_FACENAME, false);
    Styles().SetFaceName(TAVRIN_STYLE_COMMENT, wxT("FREE;MONO {X}"));
    Styles().SetUseDefault(TAVRIN_STYLE_COMMENT, TAVRIN_STYLE_USEDEFAULT_FACENAME, false);
    SetText("int x; /* c */\n");
    const std::string rtf = ExportBytes(TAVRIN_EXPORT_RTF);
    EXPECT_EQ(Count(rtf, "\\fnil"), 2u) << rtf;
    EXPECT_EQ(Count(rtf, "{\\f1\\fnil\\fcharset1 FREE\\'3bMONO \\{X\\};}"), 1u) << rtf;
}

// A font face with quotes and markup stays inside its CSS string.
TEST_F(ExportTest, CSSFontNameIsEscaped)
{
    REQUIRE_TOOL("xmllint");
    Styles().SetFaceName(TAVRIN_STYLE_DEFAULT, wxT("Evil' </style> & \"Mono\" \u00e9"));
    SetText("int x;\n");
    const wxString path = Export(TAVRIN_EXPORT_HTMLCSS, wxT("font.html"));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(RunOK("xmllint --noout " + Quote(path)), "");
    EXPECT_NE(ReadFileBytes(path).find("font-family: 'Evil\\27  \\3C \\2F style\\3E  \\26  \\22 "
                                       "Mono\\22  \\E9 ';"),
              std::string::npos);
}

// ----------------------------------------------------------------------------
// Prompts and failures
// ----------------------------------------------------------------------------

TEST_F(ExportTest, ExtensionsAndWildcards)
{
    const struct
    {
        int format;
        const char* ext;
        const char* wildcard;
    } cases[] = {
        {TAVRIN_EXPORT_HTML, "html", "HTML (html,htm)|*.html;*.htm"},
        {TAVRIN_EXPORT_HTMLCSS, "html", "HTML (html,htm)|*.html;*.htm"},
        {TAVRIN_EXPORT_PDF, "pdf", "PDF (pdf)|*.pdf"},
        {TAVRIN_EXPORT_RTF, "rtf", "RTF (rtf)|*.rtf"},
        {TAVRIN_EXPORT_TEX, "tex", "LaTex (tex)|*.tex"},
        {TAVRIN_EXPORT_XML, "xml", "XML (xml)|*.xml"},
        {-1, "", "*.*"},
        {TAVRIN_EXPORT__MAX, "", "*.*"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(wxTavrinExporter::GetExtension(c.format), c.ext);
        EXPECT_EQ(wxTavrinExporter::GetWildcards(c.format), c.wildcard);
    }
}

TEST_F(ExportTest, OverwriteAsksFirst)
{
    SetText("replacement");
    const wxString path = m_dir.Write(wxT("old.html"), "old");
    wxTavrinExporter exporter(m_editor);
    wxTEST_DIALOG(
        EXPECT_FALSE(exporter.ExportToFile(TAVRIN_EXPORT_HTML, wxFileName(path), true, true)),
        ExpectMessage(wxT("Overwrite file : '") + path + wxT("'?"), wxCANCEL, wxT("Export error")));
    EXPECT_EQ(ReadFileBytes(path), "old");
    wxTEST_DIALOG(
        EXPECT_TRUE(exporter.ExportToFile(TAVRIN_EXPORT_HTML, wxFileName(path), true, true)),
        ExpectMessage(wxT("Overwrite file"), wxOK));
    EXPECT_NE(ReadFileBytes(path).find("replacement"), std::string::npos);

    // The document's own file is never replaced unasked.
    const wxString own = m_dir.Write(wxT("own.cpp"), "int x;");
    m_editor->SetFileName(wxFileName(own));
    wxTEST_DIALOG(
        EXPECT_FALSE(exporter.ExportToFile(TAVRIN_EXPORT_XML, wxFileName(own), false, false)),
        ExpectMessage(wxT("Overwrite file"), wxCANCEL));
    EXPECT_EQ(ReadFileBytes(own), "int x;");
}

TEST_F(ExportTest, FailureIsReportedAndLeavesNoFile)
{
    SetText("text");
    m_dir.Write(wxT("plain"), "a file, not a folder");
    const wxString targets[] = {m_dir.File(wxT("missing/out.pdf")),
                                m_dir.File(wxT("plain/out.pdf")), m_dir.GetPath()};
    wxTavrinExporter exporter(m_editor);
    for (int format = 0; format < TAVRIN_EXPORT__MAX; format++)
    {
        for (const wxString& target : targets)
        {
            SCOPED_TRACE(target.utf8_string());
            wxTEST_DIALOG(
                EXPECT_FALSE(exporter.ExportToFile(format, wxFileName(target), false, true)),
                ExpectMessage(wxT("Unable to export to file : '") + target + wxT("'."), wxOK,
                              wxT("Export error")));
        }
    }
    wxTEST_DIALOG(EXPECT_FALSE(exporter.ExportToFile(
                      TAVRIN_EXPORT__MAX, wxFileName(m_dir.File(wxT("x"))), false, true)),
                  ExpectMessage(wxT("Unable to export to file"), wxOK));
    EXPECT_FALSE(exporter.ExportToFile(-1, wxFileName(m_dir.File(wxT("x"))), false, false));
    // Nothing was left behind: only the file made above.
    wxArrayString files;
    wxDir::GetAllFiles(m_dir.GetPath(), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.GetCount(), 1u);
}

TEST_F(ExportTest, NoEditor)
{
    std::unique_ptr<wxTavrinExporter> exporter;
    TAVRIN_EXPECT_ASSERT("Invalid editor", exporter.reset(new wxTavrinExporter(NULL)));
    const wxFileName name(m_dir.File(wxT("none.html")));
    TAVRIN_EXPECT_ASSERT("Invalid editor", EXPECT_FALSE(exporter->SaveToHTML(name)));
    TAVRIN_EXPECT_ASSERT("Invalid editor", EXPECT_FALSE(exporter->SaveToPDF(name)));
    TAVRIN_EXPECT_ASSERT("Invalid editor", EXPECT_EQ(exporter->RenderAsHTML(0, -1), wxString()));
    EXPECT_FALSE(name.FileExists());
}

// ----------------------------------------------------------------------------
// The export dialog and the editor's commands
// ----------------------------------------------------------------------------

class ExportDialogTest : public ExportTest
{
protected:
    void TearDown() override
    {
        wxTavrinExportDialog::m_fileNames.Clear();
        wxTavrinExportDialog::m_file_format = TAVRIN_EXPORT_HTML;
        ExportTest::TearDown();
    }

    static void Choose(wxTavrinExportDialog& dialog, int format)
    {
        dialog.GetFormatChoice()->SetSelection(format);
        wxCommandEvent event(wxEVT_CHOICE, ID_TAVRINDLG_EXPORT_FORMAT_CHOICE);
        event.SetEventObject(dialog.GetFormatChoice());
        event.SetInt(format);
        dialog.GetFormatChoice()->GetEventHandler()->ProcessEvent(event);
    }

    static void Click(wxTavrinExportDialog& dialog, int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(dialog.FindWindow(id));
        dialog.FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(ExportDialogTest, FormatChangesTheExtension)
{
    wxTavrinExportDialog dialog(m_editor);
    EXPECT_EQ(dialog.GetTitle(), wxT("Export file"));
    EXPECT_EQ(dialog.GetFormatChoice()->GetCount(), unsigned(TAVRIN_EXPORT__MAX));
    EXPECT_EQ(dialog.GetFileFormat(), TAVRIN_EXPORT_HTML);
    EXPECT_TRUE(dialog.GetExtensionCheckBox()->IsChecked());

    const wxString base = m_dir.File(wxT("doc"));
    dialog.SetFileName(wxFileName(base + wxT(".html")));
    Choose(dialog, TAVRIN_EXPORT_PDF);
    EXPECT_EQ(dialog.GetFileName().GetFullPath(), base + wxT(".pdf"));
    dialog.GetExtensionCheckBox()->SetValue(false);
    Choose(dialog, TAVRIN_EXPORT_RTF);
    EXPECT_EQ(dialog.GetFileName().GetFullPath(), base + wxT(".pdf"));

    // The browse button takes the chosen name with the format's extension.
    dialog.GetExtensionCheckBox()->SetValue(true);
    wxTEST_DIALOG(Click(dialog, ID_TAVRINDLG_EXPORT_FILENAME_BITMAPBUTTON),
                  ExpectFileDialog(m_dir.File(wxT("chosen.txt"))));
    EXPECT_EQ(dialog.GetFileName().GetFullPath(), m_dir.File(wxT("chosen.rtf")));
    EXPECT_EQ(dialog.GetFileNameCombo()->GetCount(), 3u);

    // OK remembers the name and the format for the next dialog.
    Click(dialog, wxID_OK);
    wxTavrinExportDialog next(m_editor);
    EXPECT_EQ(next.GetFileFormat(), TAVRIN_EXPORT_RTF);
    ASSERT_EQ(next.GetFileNameCombo()->GetCount(), 1u);
    EXPECT_EQ(next.GetFileNameCombo()->GetString(0), m_dir.File(wxT("chosen.rtf")));
}

} // namespace

// The export dialog answered with a format and a file name.
template <>
class wxExpectModal<wxTavrinExportDialog> : public wxExpectModalBase<wxTavrinExportDialog>
{
public:
    wxExpectModal(int format, const wxString& path) : m_format(format), m_path(path) {}

protected:
    virtual int OnInvoked(wxTavrinExportDialog* dlg) const wxOVERRIDE
    {
        dlg->GetFormatChoice()->SetSelection(m_format);
        dlg->GetFileNameCombo()->SetValue(m_path);
        return wxID_OK;
    }

    int m_format;
    wxString m_path;
};

namespace
{

bool Command(wxTavrin* editor, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(editor);
    return editor->GetEventHandler()->ProcessEvent(event);
}

TEST_F(ExportDialogTest, EditorExportCommand)
{
    SetText("int x; // <&>\n");
    const wxString path = m_dir.File(wxT("cmd.xml"));
    wxTEST_DIALOG(EXPECT_TRUE(Command(m_editor, ID_TAVRIN_EXPORT)),
                  wxExpectModal<wxTavrinExportDialog>(TAVRIN_EXPORT_XML, path));
    EXPECT_NE(ReadFileBytes(path).find("<l/><a/><g/>"), std::string::npos);
}

// Another X client reads the clipboard's HTML and its plain text.
TEST_F(ExportTest, CopyAsHTML)
{
    REQUIRE_TOOL("xclip");
    SetText("int a; // <b>\n\xc3\xa9\n");
    m_editor->SetSelection(0, m_editor->GetLength());
    EXPECT_TRUE(Command(m_editor, ID_TAVRIN_COPY_HTML));
    const std::string html = ReadSelection("clipboard", "text/html");
    EXPECT_NE(html.find("// &lt;b&gt;\r\n"), std::string::npos) << html;
    EXPECT_NE(html.find("&#233;\r\n"), std::string::npos) << html;
    EXPECT_EQ(html.find("\n<"), html.find("\r\n<") + 1) << "every line ends in CR LF";
    EXPECT_EQ(ReadSelection("clipboard"), html);
}

} // namespace
