// Both programs on a real X display with a window manager, as on a teacher's desktop: Xvfb with openbox.
// At each step the screen itself is read (the root window, what a person sees): the window shown is drawn
// there as it draws itself, and a dialog, file dialog or message box belongs to the window that asks for
// it, as the window manager reads it (WM_TRANSIENT_FOR), centred over it. A program that hangs or ends
// fails the test: every step waits for the program's own answer.
#include "runtime/settings.h"
#include "tests/support/program_fixture.h"
#include "tests/support/reported_program.h"
#include "tests/support/virtual_display.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <algorithm>
#include <memory>

namespace {

QRect rectOf(const QString& line) {
    const QStringList n = line.section(u'\t', 2).split(u' ');
    return n.size() == 4 ? QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt()) : QRect();
}

// The share of the pixels of `area` on the screen that equal the window's own picture, and of black ones.
struct Seen {
    double same = 0, black = 0;
};
Seen compare(const QImage& screen, const QRect& area, const QImage& own) {
    Seen seen;
    const int w = std::min(area.width(), own.width()), h = std::min(area.height(), own.height());
    if (w <= 0 || h <= 0 || !screen.rect().contains(area)) return seen;
    qint64 same = 0, black = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb s = screen.pixel(area.x() + x, area.y() + y);
            same += (s & 0xffffff) == (own.pixel(x, y) & 0xffffff);
            black += (s & 0xffffff) == 0;
        }
    seen.same = double(same) / (qint64(w) * h);
    seen.black = double(black) / (qint64(w) * h);
    return seen;
}

class RealDisplay : public ProgramFixture {
protected:
    RealDisplay() : ProgramFixture({CVCELL_OCX, CVTAB_OCX, CVTREE_OCX}) {}

    void SetUp() override {
        ProgramFixture::SetUp();
        import_ = x_.program("import", "imagemagick");
        xprop_ = x_.program("xprop", "x11-utils");
        ASSERT_EQ(x_.error(), QString());
        environment.insert("DISPLAY", x_.display());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("LARKSPAN_PRINT_TO_PDF", dir.filePath("printed"));
    }

    QImage screen() {
        const QString file = dir.filePath("screen.png");
        QProcess shot;
        shot.start(import_, {"-display", x_.display(), "-window", "root", file});
        if (!shot.waitForFinished(ReportedProgram::waitMs)) return {};
        return QImage(file);
    }

    QRect placeOf(ReportedProgram& program, const QString& name) {
        program.send("geometry " + name);
        return rectOf(program.lineStarting("geometry\t"));
    }

    // The window system's id of the window NAME, 0 when the program does not answer.
    quint64 windowOf(ReportedProgram& program, const QString& name) {
        program.send("window " + name);
        return program.lineStarting("window\t").section(u'\t', 2).toULongLong();
    }

    // A property of a window as the window manager reads it: its values (numbers, in decimal or hex).
    QStringList xProperty(quint64 window, const char* property) {
        QProcess xprop;
        xprop.start(xprop_,
                    {"-display", x_.display(), "-id", QString::number(window), QLatin1String(property)});
        if (!xprop.waitForFinished(ReportedProgram::waitMs)) return {};
        const QString out = QString::fromLatin1(xprop.readAllStandardOutput()).trimmed();
        const int values = std::max(out.indexOf(u'#'), out.indexOf(u'='));
        if (values < 0) return {};
        return out.mid(values + 1).split(u',', Qt::SkipEmptyParts);
    }
    quint64 transientFor(quint64 window) {
        const QStringList values = xProperty(window, "WM_TRANSIENT_FOR");
        return values.isEmpty() ? 0 : values[0].trimmed().toULongLong(nullptr, 0);
    }

    // The window NAME as the screen shows it once it is drawn; when OWNER is named, NAME is a window of
    // OWNER's and lies centred over it.
    void seenOnScreen(ReportedProgram& program, const QString& name, const QString& owner = {}) {
        SCOPED_TRACE(name.toStdString());
        const QString file = dir.filePath(name + ".png");
        // Drawn once the window manager has placed and mapped it and the program has painted it: read its
        // place, its own picture and the screen until then, a bounded number of times.
        QRect area;
        Seen seen;
        for (int look = 0; look < 40 && seen.same < 0.9; ++look) {
            area = placeOf(program, name);
            program.send(QStringLiteral("grab %1 %2").arg(name, file));
            ASSERT_EQ(program.lineStarting("grabbed\t"), "grabbed\t" + file);
            seen = compare(screen(), area, QImage(file));
        }
        EXPECT_GE(seen.same, 0.9) << "the window is not drawn on the screen as it draws itself";
        EXPECT_LT(seen.black, 0.5) << "a black window";
        if (owner.isEmpty()) return;
        const quint64 window = windowOf(program, name), ownerWindow = windowOf(program, owner);
        ASSERT_NE(window, 0u);
        ASSERT_NE(ownerWindow, 0u);
        EXPECT_EQ(transientFor(window), ownerWindow) << "not a window of its owner's";
        const QRect under = placeOf(program, owner);
        const QPoint off = area.center() - under.center();
        EXPECT_LT(off.manhattanLength(), (under.width() + under.height()) / 4) << "not centred on its owner";
    }
    // A command runs when the program yields to its event loop, so long work may still go on after it:
    // asks until the property has the value, a bounded number of times.
    bool becomes(ReportedProgram& program, const QString& name, const QString& property,
                 const QString& value) {
        for (int ask = 0; ask < 200; ++ask)
            if (program.property(name, property) == value) return true;
        return false;
    }
    // Whether the window NAME has gone, hidden or unloaded, as the program itself answers: a program that
    // hangs or has ended gives no answer.
    bool gone(ReportedProgram& program, const QString& name) {
        program.send("property " + name + " visible");
        for (QString line = program.nextLine(); !line.isEmpty(); line = program.nextLine()) {
            if (line == "property\t" + name + "\tvisible\tfalse") return true;
            if (line.startsWith("property\t" + name + "\t")) return false;
            if (line.startsWith(QLatin1String("missing\tproperty ") + name + u' ')) return true;
        }
        return false;
    }
    // Presses the button of the modal window NAME, which closes it.
    void press(ReportedProgram& program, const QString& button, const QString& name) {
        program.send("press " + button);
        EXPECT_TRUE(gone(program, name)) << name.toStdString() << " stays after " << button.toStdString();
    }
    // Shows the window that COMMAND opens, and sees it drawn as a window of OWNER's.
    void opens(ReportedProgram& program, const QString& command, const QString& name, const QString& owner) {
        program.send(command);
        ASSERT_TRUE(program.lineStarting("shown\t" + name + u'\t').size()) << name.toStdString();
        seenOnScreen(program, name, owner);
    }
    VirtualDisplay x_;

private:
    QString import_, xprop_;
};

TEST_F(RealDisplay, EachWindowIsDrawnAndEachDialogLiesOverItsOwner) {
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(LK_COURSE_DIR "/fixtures/sample1.lkc"), dir.filePath("sample1.lkc")));
    {
        // The worked class as the first recently used one.
        rt::IniSettings settings(environment.value("LARKSPAN_SETTINGS"));
        settings.set("Brackwell Larkspan 2.0 Engine", "MRU", "MRU1", "sample1.lkc");
        settings.set("Brackwell Larkspan 2.0 Engine", "MRUFiles", "MRUFile1", dir.filePath("sample1.lkc"));
    }
    ReportedProgram larkspan(QStringLiteral(LK_PROGRAM_DIR "/Larkspan"), environment);
    larkspan.start("SAMPLE1");
    ASSERT_TRUE(larkspan.lineStarting("shown\tOpenApp").startsWith("shown\tOpenApp"));
    seenOnScreen(larkspan, "OpenApp", "PlanX");
    press(larkspan, "Cancel", "OpenApp");

    larkspan.send("trigger mnuLRU1");
    EXPECT_TRUE(becomes(larkspan, "mnuFilePrint", "enabled", "true")) << "the worked class opens";
    EXPECT_EQ(larkspan.property("opDayView", "checked"), "true");
    seenOnScreen(larkspan, "PlanX");
    for (const char* view : {"mnuViewWeek", "mnuViewMonth", "mnuViewDay"}) {
        larkspan.send(QStringLiteral("trigger ") + view);
        EXPECT_TRUE(becomes(larkspan, "PlanX", "enabled", "true"));
        seenOnScreen(larkspan, "PlanX");
    }
    larkspan.send("click QMenuBar Edit");
    ASSERT_TRUE(larkspan.lineStarting("shown\tQMenu").startsWith("shown\tQMenu"));
    seenOnScreen(larkspan, "QMenu");
    larkspan.send("click QMenuBar Edit"); // closes it again
    ASSERT_EQ(larkspan.lineStarting("clicked\t"), "clicked\tEdit");
    EXPECT_EQ(larkspan.property("QMenu", "visible"), "false");

    const std::pair<const char*, const char*> dialogs[] = {{"click cmdInsertSpecial", "Special"},
                                                           {"click cmdScheduleLessons", "Schedule"},
                                                           {"trigger mnuFilePrint", "PrintOptions"},
                                                           {"trigger mnuFileOpen", "QFileDialog"}};
    for (const auto& [command, dialog] : dialogs) {
        opens(larkspan, command, dialog, "PlanX");
        press(larkspan, dialog == QLatin1String("Special") ? "Close" : "Cancel", dialog);
    }

    // A new class named without an extension, with its class calendar: the save dialog, the special-day
    // dialog, the box it shows over itself and the one the main window shows after it.
    opens(larkspan, "trigger mnuFileNewClass", "NewClass", "PlanX");
    larkspan.send("press Class Calendar");
    ASSERT_TRUE(larkspan.lineStarting("shown\tQFileDialog\t").size());
    seenOnScreen(larkspan, "QFileDialog", "PlanX");
    larkspan.send("type fileNameEdit " + dir.filePath("newclass"));
    larkspan.send("press Save");
    ASSERT_TRUE(larkspan.lineStarting("shown\tSpecial\t").size());
    seenOnScreen(larkspan, "Special", "PlanX");
    opens(larkspan, "press Add", "QMessageBox", "Special");
    press(larkspan, "OK", "QMessageBox");
    opens(larkspan, "press Close", "QMessageBox", "PlanX");
    press(larkspan, "OK", "QMessageBox");
    EXPECT_TRUE(QFileInfo(dir.filePath("newclass.lkc")).isFile()) << "saved as a class file";
    EXPECT_TRUE(larkspan.property("lblUnit", "text").startsWith("Assembly")) << "the special day is shown";

    larkspan.send("trigger mnuFileExit");
    EXPECT_EQ(larkspan.exitCode(), 0);

    ReportedProgram trd(QStringLiteral(LK_PROGRAM_DIR "/TRD"), environment);
    trd.start("SAMPLE1");
    ASSERT_TRUE(trd.lineStarting("shown\tfrmMenu").size());
    seenOnScreen(trd, "frmMenu");
    opens(trd, "trigger mnuEdit", "frmTRD", "frmMenu");
    press(trd, "Close", "frmTRD");
    opens(trd, "trigger mnuImport", "QFileDialog", "frmMenu");
    press(trd, "Cancel", "QFileDialog");

    // Help in the program's own reader, on a desktop without a PDF program: within the screen, frame and
    // all.
    trd.send("trigger mnuLocalHelp");
    ASSERT_TRUE(trd.lineStarting("shown\tPdfViewer\t").size());
    seenOnScreen(trd, "PdfViewer");
    // The reader fits itself again once the window manager has framed it: asks until then, a bounded
    // number of times.
    const quint64 reader = windowOf(trd, "PdfViewer");
    QRect framed;
    const auto fits = [&framed] { return QRect(0, 0, 1024, 768).contains(framed) && framed.height() > 700; };
    for (int ask = 0; ask < 40 && !fits(); ++ask) {
        const QStringList frame = xProperty(reader, "_NET_FRAME_EXTENTS");
        ASSERT_EQ(frame.size(), 4);
        framed = placeOf(trd, "PdfViewer")
                     .adjusted(-frame[0].toInt(), -frame[2].toInt(), frame[1].toInt(), frame[3].toInt());
    }
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(framed)) << "off the screen";
    EXPECT_GT(framed.height(), 700) << "a page high";
    trd.send("trigger mnuExit");
    EXPECT_EQ(trd.exitCode(), 0);
}

} // namespace
