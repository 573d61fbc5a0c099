/*
 * Looks up the command line's course in the settings to get its database path, then opens and
 * closes that database through the shared EditorCourseDB handle and reads its version.
 * CheckCommandLineCourse gates start-up: when it returns false the program has already been told
 * to end. OpenCourseDatabase must come before GetDBVersion, because the version query runs on the
 * open handle.
 */
#include "course_database.h"

#include "editor_state.h"
#include "runtime/command_line.h"
#include "runtime/dao/engine.h"
#include "runtime/error.h"
#include "runtime/message_box.h"
#include "runtime/strings.h"
#include "shared/installed_course.h"

#include <exception>

bool CheckCommandLineCourse(Editor& editor) {
    try {
        if (!GetCourseValue(editor.settings, rt::commandLine(), QStringLiteral("Path")).isEmpty())
            return true;
        // Reached only when the lookup succeeds with an empty path. A failed lookup lands in the
        // catch instead, and both cases fall through to ending the program.
        editor.msg.show(
            {rt::StringTable::get(1045) + rt::commandLine() + rt::StringTable::get(1046), std::nullopt});
    } catch (const rt::RuntimeError& e) {
        // A settings file that cannot be read installs no course, but the user is told which and why.
        editor.msg.show({e.description, std::nullopt});
    }
    editor.endProgram();
    return false;
}

QString GetCoursePath(Editor& editor) {
    try {
        return GetCourseValue(editor.settings, rt::commandLine(), QStringLiteral("Path"));
    } catch (const std::exception&) {
        // Any std::exception from the lookup becomes an empty path, so a caller cannot tell a
        // missing course from unreadable settings.
        return {};
    }
}

void GetDatabasePath(Editor& editor) {
    CourseDatabasePath = GetCoursePath(editor);
}

void OpenCourseDatabase(Editor& editor) {
    GetDatabasePath(editor);
    EditorCourseDB = rt::DBEngine::instance().workspace().openDatabase(CourseDatabasePath);
}

void CloseDatabase() {
    if (EditorCourseDB.isOpen()) EditorCourseDB.close();
    // Assigning a default-constructed database drops the old handle whether or not it was open, so
    // a later open starts fresh.
    EditorCourseDB = rt::Database();
}

QString GetDBVersion() {
    rt::QueryDef q = EditorCourseDB.queryDef(QStringLiteral("DBInformation"));
    rt::Recordset rs = q.open(rt::RecordsetType::Snapshot);
    const QString version = rs.field("DBVersion").toString();
    rs.close();
    return version;
}
