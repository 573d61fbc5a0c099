/*
 * Holds the settings stores to one contract. A typed suite runs the same checks on IniSettings,
 * which keeps a file in a temporary folder, and on MemorySettings. IniSettings alone is then
 * checked for writes and reads that fail, for seeing another instance's writes, and for where its
 * file lies. Values are addressed by application name, section and key. A missing key reads as
 * empty text, while a file that cannot be read or written throws RuntimeError with number 75.
 */
#include "runtime/settings.h"
#include "runtime/testing/error_of.h"
#include "runtime/testing/memory_settings.h"
#include "tests/support/environment_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

const QString app = QStringLiteral("Brackwell Larkspan 2.0 Engine");

// The INI store and its in-memory double must agree on everything the programs rely on.
template <class T> class SettingsContract : public ::testing::Test {
protected:
    // Each call makes a new store; for IniSettings, stores made in one test share the same file.
    std::unique_ptr<rt::SettingsStore> make() {
        if constexpr (std::is_same_v<T, rt::IniSettings>)
            return std::make_unique<rt::IniSettings>(dir.filePath("settings.ini"));
        else
            return std::make_unique<rt::MemorySettings>();
    }
    QTemporaryDir dir;
};

using Stores = ::testing::Types<rt::IniSettings, rt::MemorySettings>;
TYPED_TEST_SUITE(SettingsContract, Stores);

// A trailing backslash, inner blanks or a case difference each make a separate section, and keys
// are case sensitive, so "mru1" misses "MRU1". "Installed Courses" reads empty although "Installed
// Courses\" holds a value, and another application name sees nothing.
TYPED_TEST(SettingsContract, SectionsWithBackslashesRoundTripExactly) {
    auto s = this->make();
    s->set(app, "Installed Courses\\SAMPLE1", "Path", "/data/sample1.mdb");
    s->set(app, "Installed Courses\\sample1", "Path", "/other");
    s->set(app, "Installed Courses\\", "Path", "/empty-key");
    s->set(app, "Installed Courses\\ SAMPLE1 ", "Path", "/blanks");
    s->set(app, "MRU", "MRU1", "a 50% / b\\c");
    EXPECT_EQ(s->get(app, "Installed Courses\\SAMPLE1", "Path"), "/data/sample1.mdb");
    EXPECT_EQ(s->get(app, "Installed Courses\\sample1", "Path"), "/other");
    EXPECT_EQ(s->get(app, "Installed Courses\\", "Path"), "/empty-key");
    EXPECT_EQ(s->get(app, "Installed Courses", "Path"), "");
    EXPECT_EQ(s->get(app, "Installed Courses\\ SAMPLE1 ", "Path"), "/blanks");
    EXPECT_EQ(s->get(app, "MRU", "MRU1"), "a 50% / b\\c");
    EXPECT_EQ(s->get(app, "MRU", "mru1"), "");
    EXPECT_EQ(s->get("Other", "MRU", "MRU1"), "");
}

// A recent file's path comes back exactly: blanks, tabs and line ends are part of a file's name.
TYPED_TEST(SettingsContract, ValuesKeepTheirBlanksTabsAndLineEnds) {
    auto s = this->make();
    // The values cover a trailing blank, a leading blank, a tab, a line end, and quotes, "=", a
    // backslash, an accented letter and CRLF together.
    for (const QString& value :
         {QStringLiteral("/c/a.lkc "), QStringLiteral(" /c/a.lkc"), QStringLiteral("/c/a.lkc\t"),
          QStringLiteral("/c/a.lkc\n"), QStringLiteral("/c/\"a\" = b\\c\u00e9.lkc\r\n")}) {
        s->set(app, "MRUFiles", "MRUFile1", value);
        EXPECT_EQ(s->get(app, "MRUFiles", "MRUFile1"), value);
    }
}

TYPED_TEST(SettingsContract, MissingAndRemovedGiveEmptyText) {
    auto s = this->make();
    EXPECT_EQ(s->get(app, "MRUFiles", "MRUFile1"), "");
    s->set(app, "MRUFiles", "MRUFile1", "x.lkc");
    // After remove, a read gives the same empty text as a key that was never set.
    s->remove(app, "MRUFiles", "MRUFile1");
    EXPECT_EQ(s->get(app, "MRUFiles", "MRUFile1"), "");
}

TEST(IniSettings, AWriteThatCannotReachTheFileFails) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A settings path that is a folder, and one that lies under a plain file, both make set throw
    // error 75.
    for (const QString& file : {dir.filePath("folder"), dir.filePath("plain/settings.ini")}) {
        SCOPED_TRACE(file.toStdString());
        rt::IniSettings s(file);
        EXPECT_EQ(rt::errorOf([&] { s.set(app, "MRU", "MRU1", "a.lkc"); }), 75);
    }
    rt::IniSettings taken(dir.filePath("folder"));
    // remove fails in the same way, and no failure changes the folder or the still empty plain
    // file.
    EXPECT_EQ(rt::errorOf([&] { taken.remove(app, "MRU", "MRU1"); }), 75);
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
    EXPECT_EQ(QFileInfo(dir.filePath("plain")).size(), 0);
}

// Unreadable is not empty: every course would read as not installed, and nothing would say why.
TEST(IniSettings, AFileThatCannotBeReadFailsNamingItAndWhy) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("folder"), locked = dir.filePath("locked.ini");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // The file is written first, then its read permission is removed, which leaves it writable
    // only.
    rt::IniSettings(locked).set(app, "Installed Courses\\SAMPLE1", "Path", "/data/sample1.mdb");
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    std::vector<std::pair<QString, QString>> cases{{folder, "it is a folder"}};
    // One who may read every file (root) cannot be refused by permissions.
    if (QFile f(locked); !f.open(QIODevice::ReadOnly)) cases.push_back({locked, f.errorString()});
    for (const auto& [file, why] : cases) {
        SCOPED_TRACE(file.toStdString());
        try {
            rt::IniSettings(file).get(app, "Installed Courses\\SAMPLE1", "Path");
            ADD_FAILURE();
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number, 75);
            // The message names the file and gives the reason, for a locked file the system's own
            // text from QFile::errorString.
            EXPECT_EQ(e.description, "The settings file " + file + " cannot be read: " + why + ".");
        }
    }
    EXPECT_EQ(rt::IniSettings(dir.filePath("none.ini")).get(app, "MRU", "MRU1"), ""); // none yet: empty
}

TEST(IniSettings, SeesWhatAnotherWriterStored) {
    QTemporaryDir dir;
    // Two instances share one file; the reader's second get returns what the writer stored after
    // the first get, so a value read once is not kept.
    rt::IniSettings reader(dir.filePath("s.ini"));
    rt::IniSettings writer(dir.filePath("s.ini"));
    EXPECT_EQ(reader.get(app, "MRU", "MRU1"), "");
    writer.set(app, "MRU", "MRU1", "first");
    EXPECT_EQ(reader.get(app, "MRU", "MRU1"), "first");
}

TEST(IniSettings, FileChosenByEnvironment) {
    EnvironmentGuard environment;
    // When the environment variable is set, its path is the file as it stands; when unset, the
    // path ends in a fixed folder and file name.
    environment.set("LARKSPAN_SETTINGS", "/tmp/chosen.ini");
    EXPECT_EQ(rt::IniSettings::defaultFile(), "/tmp/chosen.ini");
    environment.unset("LARKSPAN_SETTINGS");
    EXPECT_TRUE(rt::IniSettings::defaultFile().endsWith("/Larkspan/settings.ini"));
}

} // namespace
