/*
 * Checks LinuxShell's result codes and how it passes programs, arguments and files to the desktop.
 * The plain tests use missing files, folders and programs, and a script that echoes its arguments.
 * The DesktopShell fixture puts shell scripts named xdg-open, lp and xdg-mime ahead on PATH, each
 * appending its name and arguments to one shared log, and points XDG_DATA_HOME at a temporary data
 * folder that holds a desktop entry. Each test compares that log, in call order, and the calls
 * RecordingPdfReader records with what execute, findExecutable or a print should cause.
 */
#include "runtime/error.h"
#include "runtime/shell/shell.h"
#include "runtime/testing/recording_pdf_reader.h"
#include "tests/support/environment_guard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Code 2 is a missing file and 3 a missing folder, whether the folder comes from `dir` or from the
// file's own path. An empty file name counts as a missing file, with or without a folder. None of
// these cases reaches the own reader, as the empty call list shows.
TEST(LinuxShell, CodesForMissingFilesAndFolders) {
    QTemporaryDir dir;
    rt::RecordingPdfReader reader;
    rt::LinuxShell shell(reader);
    EXPECT_EQ(shell.execute("open", "none.pdf", {}, dir.path(), 1), 2);
    EXPECT_EQ(shell.execute("open", "none.pdf", {}, dir.filePath("no-folder"), 1), 3);
    EXPECT_EQ(shell.execute("open", dir.filePath("no-folder/x.pdf"), {}, {}, 1), 3);
    EXPECT_EQ(shell.execute("print", "none.pdf", {}, dir.path(), 1), 2);
    EXPECT_EQ(shell.execute("open", "", {}, dir.path(), 1), 2);
    EXPECT_EQ(shell.execute("open", "", {}, {}, 1), 2);
    QString program;
    EXPECT_EQ(shell.findExecutable("none.pdf", dir.path(), &program), 2);
    EXPECT_TRUE(reader.calls.isEmpty());
}

// The program's path, its folder and each argument hold blanks or quotes, so the bracketed output
// only matches when runAndWait hands them over as separate arguments.
TEST(LinuxShell, ProgramAndArgumentsTravelApart) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("a folder");
    QDir().mkpath(folder);
    const QString program = folder + "/echo args";
    const QString out = folder + "/out \"1\".txt";
    QFile script(program);
    script.open(QIODevice::WriteOnly);
    // The script writes each of its arguments as [arg] into the file named by its first argument,
    // so the output path itself comes first in the result.
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > \"$1\"\n");
    script.close();
    // Execute permission for the owner only, which is enough for runAndWait to start the script.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    rt::RecordingPdfReader reader;
    rt::LinuxShell shell(reader);
    EXPECT_EQ(shell.runAndWait(program, {out, "it's \"quoted\"", "a b"}), 0);
    QFile result(out);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(result.readAll()), "[" + out + "][it's \"quoted\"][a b]");
    EXPECT_EQ(shell.runAndWait(folder + "/missing", {}), -1);
}

// startProgram reports a missing program by throwing rt::RuntimeError rather than by returning a
// code; FAIL catches the case where it returns.
TEST(LinuxShell, StartingAMissingProgramIsError53) {
    rt::RecordingPdfReader reader;
    rt::LinuxShell shell(reader);
    try {
        shell.startProgram("/nonexistent/Guided Tour.exe", {});
        FAIL();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number, 53);
    }
}

} // namespace

// Stand-ins for the desktop's programs on PATH: each logs its name and arguments, one per line, and
// exits with the number in its ".exit" file; xdg-mime answers a query with its ".type" or ".default"
// file. Desktop entries are looked up in a data folder of the test's own.
class DesktopShell : public ::testing::Test {
protected:
    // By default the document has the type application/pdf, its default entry is lkreader.desktop,
    // and that entry's program lkreader is found in bin on PATH; single tests rewrite these answer
    // files per case.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(bin);
        QDir().mkpath(applications);
        fake("xdg-open", "");
        fake("lp", "");
        // In "xdg-mime query filetype FILE" and "xdg-mime query default TYPE" the kind is $2, and
        // $0 is the script's own path, so the answers come from the .type and .default files
        // beside it.
        fake("xdg-mime", "case \"$2\" in filetype) cat \"$0.type\";; default) cat \"$0.default\";; esac\n");
        // bin goes ahead of the existing PATH, so its scripts are found before any other program
        // of the same name.
        environment.set("PATH", (bin + ':' + qEnvironmentVariable("PATH")).toStdString());
        environment.set("XDG_DATA_HOME", dir.filePath("data").toStdString());
        // XDG_DATA_DIRS names a folder that is never made, so desktop entries come only from the
        // test's own data folder.
        environment.set("XDG_DATA_DIRS", dir.filePath("none").toStdString());
        QDir().mkpath(dir.filePath("Docs/Unit 1"));
        // The folder and file name hold blanks and quotes, so a path that is split or quoted again
        // would log a different line.
        document = dir.filePath("Docs/Unit 1/it's \"a\" b.pdf");
        write(document, "%PDF-1.4\n");
        write(bin + "/xdg-mime.type", "application/pdf\n");
        write(bin + "/xdg-mime.default", "lkreader.desktop\n");
        entry("lkreader.desktop", "lkreader %f");
        program(bin + "/lkreader");
    }
    static void write(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(text);
    }
    // A shell script that its owner may read, write and run; by default it only exits 0.
    static void program(const QString& path, const QByteArray& body = "exit 0\n") {
        write(path, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Each call appends the program's name, then each argument on a line of its own, to the shared
    // log, runs `answer`, and exits with the number in <name>.exit, or 0 when that file is absent.
    void fake(const QString& name, const QByteArray& answer) {
        program(bin + '/' + name, "{ echo " + name.toUtf8() +
                                      "; for a in \"$@\"; do echo \"$a\"; done; } >> \"" +
                                      dir.filePath("log").toUtf8() + "\"\n" + answer +
                                      "exit $(cat \"$0.exit\" 2>/dev/null || echo 0)\n");
    }
    // Besides the main Exec line, the entry has a Print action with an Exec line of its own, so
    // the file holds two Exec= lines.
    void entry(const QString& id, const QByteArray& exec) {
        write(applications + '/' + id, "[Desktop Entry]\nType=Application\nName=Reader\nExec=" + exec +
                                           "\n[Desktop Action Print]\nExec=other --print %f\n");
    }
    // The shared log's lines with empty lines dropped; before any program has logged, the list is
    // empty.
    QStringList log() const {
        QFile file(dir.filePath("log"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // The log once a started program has written its whole `entry` at the end of it (or as it stands when
    // the program has had its time).
    QStringList logEndingWith(const QStringList& entry) const {
        // Polls every 10 ms for up to 10000 ms, because a started program may still be writing
        // when execute returns.
        for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(10)) {
            const QStringList lines = log();
            // Compares the last entry.size() lines with `entry`: for {xdg-open, doc}, a log of ten
            // lines matches on its ninth and tenth.
            if (lines.size() >= entry.size() && lines.sliced(lines.size() - entry.size()) == entry) break;
        }
        return log();
    }

    // Declared first, so it is built before bin and applications, which take their paths from it.
    QTemporaryDir dir;
    const QString bin = dir.filePath("bin"), applications = dir.filePath("data/applications");
    QString document;
    EnvironmentGuard environment;
    rt::RecordingPdfReader ownReader;
    rt::LinuxShell shell{ownReader};
};

// The name uses a backslash and other letter case, and the folder is "docs" against the real
// "Docs". The shell must still resolve the real document, ask xdg-mime for its type and then for
// that type's default entry, and call xdg-open with the whole path as one argument. 42 is above 32
// and so a success.
TEST_F(DesktopShell, OpensTheFileThroughTheAssociationAsOneArgument) {
    EXPECT_EQ(shell.execute("open", "unit 1\\IT'S \"A\" B.PDF", {}, dir.filePath("docs"), 1), 42);
    EXPECT_EQ(logEndingWith({"xdg-open", document}),
              (QStringList{"xdg-mime", "query", "filetype", document, "xdg-mime", "query", "default",
                           "application/pdf", "xdg-open", document}));
}

// The whole log equals the entry, so a URL causes no xdg-mime query, and its query string reaches
// xdg-open unchanged.
TEST_F(DesktopShell, AUrlGoesStraightToTheDesktop) {
    EXPECT_EQ(shell.execute("open", "https://example.org/help?a=1&b=2", {}, {}, 1), 42);
    const QStringList entry{"xdg-open", "https://example.org/help?a=1&b=2"};
    EXPECT_EQ(logEndingWith(entry), entry);
}

// A missing or broken association has its code and the desktop opens nothing; a PDF file that no desktop
// program opens is shown in the program's own reader.
TEST_F(DesktopShell, AMissingOrBrokenAssociationHasItsCodeAndOpensNothing) {
    // Each case gives the type answer, the default entry id, the entry's Exec line and the code
    // that both findExecutable and execute must return. An empty type or entry id gives 31. A
    // missing entry, an empty Exec or a program not found gives 27. An Exec that quotes the
    // document's own path, a file that exists but cannot run, gives 11.
    const struct {
        const char* what;
        QByteArray type, entryId, exec;
        int code;
    } cases[] = {
        {"type unknown", "", "lkreader.desktop", "lkreader %f", 31},
        {"no default program", "application/pdf", "", "lkreader %f", 31},
        {"entry not there", "application/pdf", "gone.desktop", "lkreader %f", 27},
        {"entry without Exec", "application/pdf", "lkreader.desktop", "", 27},
        {"program not there", "application/pdf", "lkreader.desktop", "lk-missing %f", 27},
        {"program not runnable", "application/pdf", "lkreader.desktop",
         "\"" + dir.filePath("Docs").toUtf8() + "/Unit 1/it's \\\\\"a\\\\\" b.pdf\" %f", 11},
    };
    // The own reader receives the application name as the program, so the expected calls carry it.
    const QString program = QCoreApplication::applicationName();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(bin + "/xdg-mime.type", c.type);
        write(bin + "/xdg-mime.default", c.entryId);
        entry("lkreader.desktop", c.exec);
        // A failing findExecutable must leave *program as it was.
        QString found = "untouched";
        EXPECT_EQ(shell.findExecutable(document, {}, &found), c.code);
        EXPECT_EQ(found, "untouched");
        ownReader.calls.clear();
        const bool noProgram = c.code == 31;
        // When no program is associated (31), execute still succeeds for a PDF by showing it in
        // the own reader; the other failures keep their code and leave the reader alone.
        EXPECT_EQ(shell.execute("open", document, {}, {}, 1), noProgram ? 42 : c.code);
        // The calls the own reader records while showing a document, in order.
        const QStringList shown{"create", "activeDoc", "open(" + document + ", " + program + ")", "show"};
        EXPECT_EQ(ownReader.calls, noProgram ? shown : QStringList());
    }
    // A page opened afterwards is the only one the desktop is asked for: an open started by one of the
    // failures above would have logged before it.
    EXPECT_EQ(shell.execute("open", "https://example.org/", {}, {}, 1), 42);
    // The log holds exactly one xdg-open line, so none of the failing cases started the desktop's
    // opener.
    EXPECT_EQ(logEndingWith({"xdg-open", "https://example.org/"}).count("xdg-open"), 1);
}

// Only a PDF file goes to the program's own reader, and one it cannot load either has no program.
TEST_F(DesktopShell, WithoutADesktopProgramOtherFilesAndUnreadablePdfFilesHaveNoAssociation) {
    // An empty type answer leaves every file without an association.
    write(bin + "/xdg-mime.type", "");
    const QString notes = dir.filePath("Docs/notes.txt");
    write(notes, "notes");
    // A text file with no association gives 31 and never reaches the own reader.
    EXPECT_EQ(shell.execute("open", notes, {}, {}, 1), 31);
    EXPECT_TRUE(ownReader.calls.isEmpty());
    // The own reader's open fails with error 75; execute then gives 31, and the document is never
    // shown.
    ownReader.failAt("open", 75);
    EXPECT_EQ(shell.execute("open", document, {}, {}, 1), 31);
    EXPECT_FALSE(ownReader.calls.contains("show"));
}

TEST_F(DesktopShell, FindsTheAssociatedProgramWholeWhenItsPathHasBlanks) {
    // The first case finds a program whose folder has a blank and whose name has quotes, from a
    // quoted Exec line; the second has leading blanks and a bare name that is found on PATH.
    const QString reader = dir.filePath("a folder/Lesson \"Reader\"");
    QDir().mkpath(dir.filePath("a folder"));
    program(reader);
    const struct {
        QByteArray exec;
        QString program;
    } cases[] = {
        {"\"" + dir.filePath("a folder").toUtf8() + "/Lesson \\\\\"Reader\\\\\"\" --print %f", reader},
        {"  lkreader --page=1 %U", bin + "/lkreader"},
    };
    for (const auto& c : cases) {
        entry("lkreader.desktop", c.exec);
        QString found;
        // The file name is resolved in `dir`, and the result is the program's full path without
        // the Exec line's arguments.
        EXPECT_EQ(shell.findExecutable("it's \"a\" b.pdf", dir.filePath("Docs/Unit 1"), &found), 42);
        EXPECT_EQ(found, c.program);
    }
}

TEST_F(DesktopShell, PrintingHandsTheFileToLp) {
    // Printing runs lp with "--" ahead of the path, so a path that begins with "-" is not taken as
    // an option. lp's exit code of 1 turns the second print into 31, and the log shows that no
    // xdg-mime query ran.
    EXPECT_EQ(shell.execute("print", document, {}, {}, 1), 42);
    write(bin + "/lp.exit", "1");
    EXPECT_EQ(shell.execute("print", document, {}, {}, 1), 31);
    EXPECT_EQ(log(), (QStringList{"lp", "--", document, "lp", "--", document}));
}
