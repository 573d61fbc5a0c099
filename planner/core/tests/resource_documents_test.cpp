/*
 * Checks how ViewResource, PrintResource and OpenDocument reach a resource's PDF. For SAMPLE0,
 * which keeps one file per resource, they go through the desktop shell. For SAMPLE1, whose
 * resources are page ranges of shared files, they go through the scripted PDF reader. The fixture
 * loads a sample course's configuration and scripts the planner's dialogs; the fakes record shell
 * calls, reader calls and message boxes, and each test compares them in order. Cases cover shell
 * result codes, the language prompt for Spanish documents, the CD prompt loop, reader failures,
 * and how Windows-style names in course data are matched to files on disk.
 */
#include "planner/core/resource_documents.h"
#include "planner/core/testing/scripted_dialogs.h"
#include "planner/data/course_database.h"
#include "planner/data/testing/course_fixture.h"
#include "runtime/program_folder.h"
#include "runtime/shell/shell.h"
#include "runtime/strings.h"
#include "shared/course_settings.h"
#include "tests/support/environment_guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <functional>

namespace {

using Call = rt::ScriptedShell::Call;

// Builds a record with ResourceID 1; page numbers here start at 1, while the reader calls start at
// 0, so pages 3 to 5 become goTo(2) and printPagesSilent(2, 4, ...).
ResourceRecord resource(const QString& title, const QString& file, const QString& spanish = {},
                        qint16 first = 0, qint16 last = 0) {
    ResourceRecord res;
    res.ResourceID = 1;
    res.Title = title;
    res.PDFFile = file;
    res.PDFSpanish = spanish;
    res.pdfpagestart = first;
    res.pdfpageend = last;
    return res;
}

// airSky has a Spanish variant and a page range, as SAMPLE1 resources do; bundles has neither, as
// SAMPLE0 resources open whole.
const ResourceRecord airSky =
    resource("Air Takes Up Space: Teacher Notes", "airsky.pdf", "airsky_es.pdf", 3, 5);
const ResourceRecord bundles = resource("Bundles of Ten: Teacher Notes", "bundles.pdf");

// A request with the text alone and no title or buttons.
rt::MbRequest plain(const QString& text) {
    return {text, std::nullopt};
}

// The sample courses as installed, with the planner's dialogs scripted. SAMPLE1 keeps its resources as
// page ranges of shared files, SAMPLE0 one file per resource.
class ResourceDocuments : public CourseFixture {
protected:
    // Tests start on SAMPLE1 unless they switch course.
    void SetUp() override {
        CourseFixture::SetUp();
        useCourse("SAMPLE1");
    }
    // Reads the course's .cfg from the installed course folder. The assertion fails the test if
    // reading shows a message, or if messages from earlier in the test were not cleared first.
    void useCourse(const QString& key) {
        LoadedCourse = key;
        ReadCourseConfig(msg, QStringLiteral(LK_COURSE_DIR "/") + key + u'/' + key + QStringLiteral(".cfg"));
        ASSERT_TRUE(msg.shown.isEmpty());
    }
    // The folder that the course's installation names for its documents.
    void installDocumentsIn(const QString& folder) {
        // Stores the folder as PDFDir under the settings key that string-table entries 100 and 104
        // build for SAMPLE1.
        settings.set(rt::StringTable::get(100), rt::StringTable::get(104) + "\\SAMPLE1", "PDFDir", folder);
    }
    // The folder the documents are expected in, with a trailing slash so a file name can be
    // appended.
    static QString documents(const QString& course) {
        return QStringLiteral(LK_COURSE_DIR "/") + course + "/pdf/";
    }
    // The reader's open call as recorded, with the program title as its second argument.
    QString opened(const QString& path) const {
        return "open(" + path + ", " + CourseSettings.AppTitle + ")";
    }

    ScriptedDialogs plannerDialogs;
    // Built on the fixture's platform, so shell, reader and message calls land in the fixture's
    // recorders.
    Planner planner{platform, plannerDialogs, nullptr, {}};
};

TEST_F(ResourceDocuments, EveryShellCodeShowsItsText) {
    useCourse("SAMPLE0");
    const QString missing = "File not found.  Make sure the correct CD-ROM is in the drive.";
    const QString unknown = "Unknown error";
    // text is what a failing resource shows and helpText what the help document shows, which is
    // text again when helpText is empty; only code 2 differs. An empty text means no message at
    // all, as for 33 and 42.
    const struct {
        int code;
        QString text, helpText;
    } cases[] = {
        {2, missing, "File not found.  Make sure the Kitbright CD-ROM is in the drive."},
        {3, "Path not found", {}},
        {5, "Access denied", {}},
        {8, "Out of memory", {}},
        {11, "Invalid EXE file or error in EXE image.  Please re-install Adobe Acrobat Reader.", {}},
        {26, "A sharing violation occurred", {}},
        {27, "Incomplete or invalid file association. Please re-install Adobe Acrobat Reader.", {}},
        {28, "DDE Time out", {}},
        {29, "DDE transaction failed", {}},
        {30, "DDE busy", {}},
        {31,
         "No association for file extension.  You must install Adobe Acrobat Reader to view resources.",
         {}},
        {32, "DLL not found", {}},
        {0, unknown, {}},
        {1, unknown, {}},
        {4, unknown, {}},
        {25, unknown, {}},
        {-1, unknown, {}},
        {33, {}, {}},
        {42, {}, {}},
    };
    // A help document that is not there, so that the shell's every answer is told.
    const QString help = rt::programFolder() + "/NoSuchHelp.pdf";
    // Both calls get the same code. The resource is opened by its bare name with the course's pdf
    // folder as the working folder; the help document is opened by its full path.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        msg.shown.clear();
        shell.calls.clear();
        shell.codes = {c.code, c.code};
        ViewResource(planner, bundles);
        OpenDocument(planner, help);
        EXPECT_EQ(shell.calls, (QList<Call>{{"open", "bundles.pdf", {}, documents("SAMPLE0"), {}, 1},
                                            {"open", help, {}, {}, {}, 1}}));
        QList<rt::MbRequest> expected;
        if (!c.text.isEmpty()) expected = {plain(c.text), plain(c.helpText.isEmpty() ? c.text : c.helpText)};
        EXPECT_EQ(msg.shown, expected);
    }
    // A SAMPLE0 resource with no Spanish file never touches the reader or the planner's dialogs.
    EXPECT_TRUE(pdf.calls.isEmpty());
    EXPECT_TRUE(plannerDialogs.log.isEmpty());
}

// A desktop with no program for PDF files: the help documents open in the program's own reader, by
// the name found on disk; a document that is missing is told as the shell tells it.
TEST_F(ResourceDocuments, HelpOpensInTheOwnReaderWhenTheDesktopHasNoPdfProgram) {
    // Points every XDG data and config folder and HOME at one empty folder, and clears the desktop
    // name, so the real shell finds no program for PDF files.
    EnvironmentGuard environment;
    for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        environment.set(name, path("empty-desktop").toStdString());
    environment.set("HOME", path("empty-desktop").toStdString());
    environment.unset("XDG_CURRENT_DESKTOP");
    QDir().mkpath(path("empty-desktop"));
    // The file is copied in lower case and opened by a mixed-case name, so the open call must use
    // the name found on disk.
    ASSERT_TRUE(QFile::copy(documents("SAMPLE1") + "water.pdf", path("makelp.pdf")));
    rt::LinuxShell desktop(pdf);
    // The same platform, except that the real desktop shell, backed by the scripted reader,
    // replaces the recorder.
    rt::Platform withDesktop{msg, settings, dialogs, clipboard, desktop, pdf, printers, loop, cursor};
    Planner onDesktop{withDesktop, plannerDialogs, nullptr, {}};

    OpenDocument(onDesktop, path("MakeLP.PDF"));
    EXPECT_TRUE(msg.shown.isEmpty());
    // The own reader is opened with the application's name, not the course's title.
    EXPECT_EQ(pdf.calls,
              (QStringList{"create", "activeDoc",
                           "open(" + path("makelp.pdf") + ", " + QCoreApplication::applicationName() + ")",
                           "show"}));

    pdf.calls.clear();
    // A name with no file on disk gives code 2's help wording and no reader call.
    OpenDocument(onDesktop, path("Month.pdf"));
    EXPECT_EQ(msg.shown, QList<rt::MbRequest>{
                             plain("File not found.  Make sure the Kitbright CD-ROM is in the drive.")});
    EXPECT_TRUE(pdf.calls.isEmpty());
}

// An empty or blank Spanish name opens the English file without asking. Answer 1 opens the English
// file, 2 the Spanish file with its leading blank kept, and 0 opens nothing.
TEST_F(ResourceDocuments, OnlyASpanishDocumentAsksForTheLanguage) {
    useCourse("SAMPLE0");
    const struct {
        QString spanish;
        std::deque<qint16> answers;
        QString opened; // empty: nothing is opened
    } cases[] = {
        {"", {}, "bundles.pdf"},
        {"    ", {}, "bundles.pdf"},
        {"bundles_es.pdf", {1}, "bundles.pdf"},
        {"bundles_es.pdf", {2}, "bundles_es.pdf"},
        {" bundles_es.pdf", {2}, " bundles_es.pdf"},
        {"bundles_es.pdf", {0}, {}},
    };
    // Resets every recorder, so each case sees only its own calls.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spanish.toStdString());
        shell.calls.clear();
        plannerDialogs.log.clear();
        plannerDialogs.resourceTitles.clear();
        plannerDialogs.languageResults = c.answers;
        ResourceRecord res = bundles;
        res.PDFSpanish = c.spanish;
        ViewResource(planner, res);
        // The language dialog is asked exactly when the case scripts an answer, and it receives
        // the resource's title.
        const bool asked = !c.answers.empty();
        EXPECT_EQ(plannerDialogs.log, asked ? QStringList{"Language"} : QStringList{});
        EXPECT_EQ(plannerDialogs.resourceTitles, asked ? QStringList{bundles.Title} : QStringList{});
        const QList<Call> opened{{"open", c.opened, {}, documents("SAMPLE0"), {}, 1}};
        EXPECT_EQ(shell.calls, c.opened.isEmpty() ? QList<Call>{} : opened);
    }
    EXPECT_TRUE(msg.shown.isEmpty());
}

// Answer 0 stops both procedures on both course layouts before any shell or reader call: four
// language prompts and nothing else.
TEST_F(ResourceDocuments, CancelInTheLanguageDialogDoesNothing) {
    ResourceRecord withSpanish = bundles;
    withSpanish.PDFSpanish = "bundles_es.pdf";
    for (const QString course : {"SAMPLE1", "SAMPLE0"}) {
        useCourse(course);
        // Both procedures share one signature, so they run from one list.
        for (const auto& procedure : {ViewResource, PrintResource}) {
            plannerDialogs.languageResults = {0};
            procedure(planner, course == "SAMPLE1" ? airSky : withSpanish);
        }
    }
    EXPECT_EQ(plannerDialogs.log, QStringList(4, "Language"));
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_TRUE(pdf.calls.isEmpty());
    EXPECT_TRUE(msg.shown.isEmpty());
}

// Answers 1, then 2. Viewing opens the English file and goes to page 2, which is resource page 3
// counted from zero. Printing opens the Spanish file, prints pages 2 to 4 and tells the reader to
// exit. Only viewing shows the reader, and it does so before opening.
TEST_F(ResourceDocuments, SharedFilesShowAndPrintTheResourcesPagesCountedFromZero) {
    plannerDialogs.languageResults = {1, 2};
    ViewResource(planner, airSky);
    EXPECT_EQ(pdf.calls, (QStringList{"create", "show", "activeDoc",
                                      opened(documents("SAMPLE1") + "airsky.pdf"), "goTo(2)"}));
    pdf.calls.clear();
    PrintResource(planner, airSky);
    EXPECT_EQ(pdf.calls, (QStringList{"create", "activeDoc", opened(documents("SAMPLE1") + "airsky_es.pdf"),
                                      "printPagesSilent(2, 4, 1, true, true)", "exit"}));
    EXPECT_EQ(plannerDialogs.resourceTitles, QStringList(2, airSky.Title));
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_TRUE(msg.shown.isEmpty());
}

// A message box that runs a step when it has been answered a given number of times.
class CdDrive : public rt::RecordingMessageBox {
public:
    // Records the request first, then runs insert once the recorded count reaches insertAfter; the
    // document thus appears after that prompt and before the procedure checks again.
    rt::MbAnswer show(const rt::MbRequest& request) override {
        const rt::MbAnswer answer = RecordingMessageBox::show(request);
        if (shown.size() == insertAfter && insert) insert();
        return answer;
    }
    // With 0 the insert never runs, since the count is at least 1 after any show.
    qsizetype insertAfter = 0;
    std::function<void()> insert;
};

// With the documents folder pointed at an empty cd folder, each procedure prompts for the CD and
// checks for the file again after each Ok, until the file is there or the user cancels.
TEST_F(ResourceDocuments, TheCdPromptRepeatsUntilTheDocumentIsThereOrCancel) {
    CdDrive drive;
    rt::Platform withDrive{drive, settings, dialogs, clipboard, shell, pdf, printers, loop, cursor};
    Planner onDrive{withDrive, plannerDialogs, nullptr, {}};
    const QString cd = path("cd/");
    installDocumentsIn(cd);
    const QString document = cd + "pdf/airsky.pdf";
    const rt::MbRequest prompt{"Please insert the correct CD-ROM.", CourseSettings.AppTitle,
                               rt::MbButtons::OkCancel};
    const struct {
        void (*procedure)(Planner&, const ResourceRecord&);
        std::deque<rt::MbAnswer> answers;
        qsizetype insertAfter; // 0: the CD never comes
        QStringList reader;
    } cases[] = {
        {ViewResource,
         {rt::MbAnswer::Ok, rt::MbAnswer::Ok, rt::MbAnswer::Ok},
         3,
         {"create", "show", "activeDoc", opened(document), "goTo(2)"}},
        {PrintResource,
         {rt::MbAnswer::Ok},
         1,
         {"create", "activeDoc", opened(document), "printPagesSilent(2, 4, 1, true, true)", "exit"}},
        {ViewResource, {rt::MbAnswer::Ok, rt::MbAnswer::Ok, rt::MbAnswer::Cancel}, 0, {}},
        {PrintResource, {rt::MbAnswer::Cancel}, 0, {}},
    };
    // Each case starts without the folder, so the first check always fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers.size());
        QDir(cd).removeRecursively();
        drive.shown.clear();
        drive.answers = c.answers;
        drive.insertAfter = c.insertAfter;
        drive.insert = [&] {
            QDir().mkpath(cd + "pdf");
            QFile::copy(documents("SAMPLE1") + "airsky.pdf", document);
        };
        pdf.calls.clear();
        plannerDialogs.languageResults = {1};
        c.procedure(onDrive, airSky);
        // The expected prompt count is the larger of insertAfter and the number of scripted
        // answers. For example, three Oks with the file copied after the third prompt give 3
        // prompts and then the view. A Cancel ends the loop with no reader call.
        EXPECT_EQ(drive.shown,
                  QList<rt::MbRequest>(qMax(c.insertAfter, qsizetype(c.answers.size())), prompt));
        EXPECT_EQ(pdf.calls, c.reader);
    }
}

// Fails one reader call per case. For SAMPLE1, error 429 in any call gives the install text. A bad
// open shows its number and description only when viewing, and other print failures show nothing.
// For SAMPLE0, every print failure shows one text. No failure lets the reader be told to exit.
TEST_F(ResourceDocuments, ReaderFailuresAreToldAsEachProcedureTellsThem) {
    const QString install = "You must install Acrobat Exchange to view or print resources.";
    const struct {
        QString course;
        void (*procedure)(Planner&, const ResourceRecord&);
        QString member;
        int number;
        QString description;
        QList<rt::MbRequest> shown;
    } cases[] = {
        {"SAMPLE1", ViewResource, "create", 429, {}, {plain(install)}},
        {"SAMPLE1", PrintResource, "create", 429, {}, {plain(install)}},
        {"SAMPLE1", ViewResource, "goTo", 429, {}, {plain(install)}},
        {"SAMPLE1",
         ViewResource,
         "open",
         75,
         "Invalid file format",
         {plain("Error: 75 :Invalid file format")}},
        {"SAMPLE1", PrintResource, "open", 75, "Invalid file format", {}},
        {"SAMPLE1", PrintResource, "printPagesSilent", 5, {}, {}},
        {"SAMPLE0", PrintResource, "create", 429, {}, {plain("Unable to connect to Acrobat.")}},
        {"SAMPLE0",
         PrintResource,
         "open",
         75,
         "Invalid file format",
         {plain("Unable to connect to Acrobat.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.course + " " + c.member).toStdString());
        msg.shown.clear();
        useCourse(c.course);
        pdf.calls.clear();
        pdf.failAt(c.member, c.number, c.description);
        plannerDialogs.languageResults = {1};
        // SAMPLE0 takes bundles and SAMPLE1 takes airSky, matching each course's layout.
        c.procedure(planner, c.course == "SAMPLE1" ? airSky : bundles);
        EXPECT_EQ(msg.shown, c.shown);
        EXPECT_FALSE(pdf.calls.contains("exit"));
    }
}

// A SAMPLE0 resource prints only after the shell's find call, made from the program folder with
// flag 0, gives no scripted code. The whole file then prints, from page 0 to rt::lastPage.
TEST_F(ResourceDocuments, SingleFilesPrintWholeOnceAProgramIsAssociated) {
    useCourse("SAMPLE0");
    PrintResource(planner, bundles);
    const QString file = documents("SAMPLE0") + "bundles.pdf";
    EXPECT_EQ(shell.calls, (QList<Call>{{"find", file, {}, rt::programFolder(), {}, 0}}));
    EXPECT_EQ(
        pdf.calls,
        (QStringList{"create", "activeDoc", opened(file),
                     "printPagesSilent(0, " + QString::number(rt::lastPage) + ", 1, true, true)", "exit"}));
    EXPECT_TRUE(msg.shown.isEmpty());

    // Each of the scripted find codes 31, 2 and 0 shows "Unknown error" and stops before the
    // reader.
    for (const int code : {31, 2, 0}) {
        pdf.calls.clear();
        shell.codes = {code};
        PrintResource(planner, bundles);
        EXPECT_EQ(msg.shown.takeLast(), plain("Unknown error"));
        EXPECT_TRUE(pdf.calls.isEmpty());
    }
}

// Configured folders and course data written for Windows, and names with quotes and blanks, reach the
// reader as the one file they name.
TEST_F(ResourceDocuments, DocumentsAreFoundAsTheShellFindsThem) {
    const QString cd = path("Course CD/");
    QDir().mkpath(cd + "Pdf");
    const QString quoted = cd + "Pdf/Unit \"1\" it's.pdf";
    ASSERT_TRUE(QFile::copy(documents("SAMPLE1") + "airsky.pdf", quoted));
    installDocumentsIn(cd);
    // The course's root path uses a Windows separator and differs in case from the Pdf folder on
    // disk.
    CourseSettings.ResPDFRootPath = "pdf\\";
    // Both spellings must reach the same file; page range 1 to 1 becomes goTo(0) and
    // printPagesSilent(0, 0, ...).
    for (const QString& name : {QString("UNIT \"1\" IT'S.PDF"), QString("Unit \"1\" it's.pdf")}) {
        pdf.calls.clear();
        ResourceRecord res = resource("Unit 1", name, {}, 1, 1);
        ViewResource(planner, res);
        PrintResource(planner, res);
        EXPECT_EQ(pdf.calls, (QStringList{"create", "show", "activeDoc", opened(quoted), "goTo(0)", "create",
                                          "activeDoc", opened(quoted),
                                          "printPagesSilent(0, 0, 1, true, true)", "exit"}));
    }
    EXPECT_TRUE(msg.shown.isEmpty());
}

} // namespace
